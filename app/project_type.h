#pragma once
// The fee project the main window owns.
#include "fees/project.h"

namespace app {
using Project = fees::TkvrPROJECT;
}
