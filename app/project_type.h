#pragma once
// The fee project the main window owns.
#include "fees/project0.h"

namespace app {
using Project = fees::TkvrPROJECT0;
}
