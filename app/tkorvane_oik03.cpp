#include "app/tkorvane_oik03.h"
