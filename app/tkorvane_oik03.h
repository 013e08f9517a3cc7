#pragma once
// The layer between the editor and the final window; it adds nothing of its own.
#include "app/tkorvane_oik02.h"

namespace app {

class TkorvaneOIK03 : public TkorvaneOIK02 {
    Q_OBJECT

protected:
    using TkorvaneOIK02::TkorvaneOIK02;
};

}  // namespace app
