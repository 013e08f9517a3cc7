#include "report/fee_workbook.h"

// Builds for a system without libxlsxwriter (the Windows cross build of the core):
// the sheets are still made, only the file cannot be written.
namespace report {

bool WorkbookWriterAvailable() {
    return false;
}

bool WriteWorkbook(const std::vector<Sheet>&, std::string& bytes, std::string& error) {
    bytes.clear();
    error = "Λάθος, αυτή η έκδοση του προγράμματος δεν γράφει λογιστικά φύλλα (.xlsx)";
    return false;
}

}  // namespace report
