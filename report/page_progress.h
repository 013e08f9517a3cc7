#pragma once
// Told by the page outputs (print, PDF, RTF) after every page.
#include <functional>

namespace report {

// Pages done and pages in all; returning false stops the output.
using PageProgress = std::function<bool(int done, int total)>;

}  // namespace report
