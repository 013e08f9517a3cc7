#include "fees/tables.h"

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <system_error>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "common/files.h"
#include "common/message_sink.h"

namespace fees {
namespace {

using common::Cp;

// The regulation's rows as written; texts in UTF-8, turned into cp1253 records below.
struct InstallationShare {
    int k;
    float percent;
};

struct UseRow {
    int group;
    const char* name;
    float sbn, sa, sst, shmTotal;
    int archCategory;
    const char* longName1;
    const char* longName2;
    std::initializer_list<InstallationShare> shm;
};

struct StudyRow {
    const char* name;
    const char* article;
    int byte71;
    int defaultCategory;
    float percent;
    int installationIndex;
    int heightSurcharge;
};

// ΤΑο of every use, in money per m².
constexpr float kTAo = 9.75f;

// Rows: Group, Name, ΣΒν, ΣΑ, Σστ, SHMTotal, ArchCategory, LongName1 (empty: filled from Name), LongName2, ΣΗΜ {k, %}.
const UseRow kUseRows[kUseCount] = {
    {1, "ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)", 1.0f, 1.0f, 0.35f, 0.3f, 3, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 1.5f}, {4, 0.5f}, {6, 6.0f}, {7, 10.0f}, {8, 6.0f}, {10, 1.0f}, {11, 0.5f}, {14, 4.0f}, {15, 1.0f}, {16, 0.5f}, {20, 30.0f}}},
    {1, "ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ", 1.4f, 1.0f, 0.3f, 0.37f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {4, 1.5f}, {6, 7.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 2.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 3.5f}, {15, 1.0f}, {16, 1.0f}, {20, 37.0f}}},
    {1, "ΚΑΤΑΣΤΗΜΑΤΑ", 1.0f, 1.0f, 0.3f, 0.4f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 3.0f}, {4, 3.0f}, {6, 9.0f}, {7, 14.0f}, {8, 10.0f}, {10, 2.0f}, {11, 0.5f}, {12, 1.5f}, {16, 2.0f}, {20, 40.0f}}},
    {2, "ΝΗΠΙΑΓΩΓΕΙΑ", 1.0f, 1.0f, 0.3f, 0.27f, 3, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.0f}, {4, 1.5f}, {6, 6.0f}, {7, 9.5f}, {8, 6.0f}, {10, 1.0f}, {11, 0.5f}, {15, 1.0f}, {16, 0.5f}, {20, 27.0f}}},
    {2, "ΜΙΚΡΗΣ ΚΛΙΜΑΚΑΣ ΚΤΙΡΙΑ ΠΡΟΝΟΙΑΚΟΥ ΧΑΡΑΚΤΗΡΑ", 1.0f, 1.0f, 0.3f, 0.27f, 3, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.0f}, {4, 1.5f}, {6, 6.0f}, {7, 9.5f}, {8, 6.0f}, {10, 1.0f}, {11, 0.5f}, {15, 1.0f}, {16, 0.5f}, {20, 27.0f}}},
    {2, "ΣΧΟΛΙΚΑ ΚΤΙΡΙΑ ΣΤΟΙΧΕΙΩΔΟΥΣ ΚΑΙ ΜΕΣΗΣ ΕΚΠΑΙΔΕΥΣΗΣ", 1.0f, 1.0f, 0.3f, 0.35f, 3, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.0f}, {4, 1.5f}, {6, 6.0f}, {7, 10.0f}, {8, 6.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 0.5f}, {14, 3.0f}, {15, 1.0f}, {16, 0.5f}, {20, 33.0f}}},
    {2, "ΚΤΙΡΙΑ ΑΝΩΤΑΤΗΣ ΚΑΙ ΑΝΩΤΕΡΗΣ ΕΚΠΑΙΔΕΥΣΗΣ", 1.71f, 1.0f, 0.27f, 0.39f, 4, "", "",
     {{1, 3.5f}, {2, 3.5f}, {3, 2.0f}, {4, 1.5f}, {5, 1.5f}, {6, 7.0f}, {7, 10.0f}, {8, 6.0f}, {9, 2.0f}, {10, 2.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 3.5f}, {15, 1.0f}, {16, 0.5f}, {20, 39.0f}}},
    {3, "ΒΙΟΜΗΧΑΝΙΚΑ ΚΤΙΡΙΑ", 0.9f, 1.0f, 0.35f, 0.3f, 3, "", "",
     {{1, 3.0f}, {2, 3.0f}, {3, 2.5f}, {4, 1.5f}, {5, 2.0f}, {6, 5.0f}, {7, 5.0f}, {8, 6.5f}, {9, 2.0f}, {10, 0.5f}, {12, 0.5f}, {13, 0.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {18, 2.0f}, {20, 35.0f}}},
    {3, "ΒΙΟΤΕΧΝΙΚΑ ΚΤΙΡΙΑ", 0.85f, 1.0f, 0.35f, 0.35f, 3, "", "",
     {{1, 3.0f}, {2, 3.0f}, {3, 2.5f}, {4, 1.5f}, {5, 1.5f}, {6, 5.0f}, {7, 5.0f}, {8, 7.0f}, {9, 2.0f}, {10, 0.5f}, {12, 0.5f}, {13, 0.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {18, 2.0f}, {20, 35.0f}}},
    {3, "ΕΜΠΟΡΙΚΕΣ ΚΑΙ ΒΙΟΜΗΧΑΝΙΚΕΣ ΑΠΟΘΗΚΕΣ", 0.65f, 1.0f, 0.4f, 0.25f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.5f}, {4, 1.5f}, {7, 3.0f}, {8, 4.0f}, {10, 1.5f}, {11, 0.5f}, {12, 0.5f}, {13, 1.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {20, 25.0f}}},
    {4, "ΤΟΥΡΙΣΤΙΚΕΣ ΕΓΚΑΤΑΣΤΑΣΕΙΣ ΜΕΧΡΙ ΚΑΙ Β ΤΑΞΗΣ", 1.27f, 1.0f, 0.28f, 0.38f, 3, "", "",
     {{1, 3.0f}, {2, 3.0f}, {3, 1.5f}, {4, 1.5f}, {5, 1.5f}, {6, 6.0f}, {7, 10.0f}, {8, 6.0f}, {9, 2.0f}, {10, 1.0f}, {11, 1.0f}, {12, 0.5f}, {13, 1.0f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {20, 38.0f}}},
    {4, "ΤΟΥΡΙΣΤΙΚΕΣ ΕΓΚΑΤΑΣΤΑΣΕΙΣ Α ΤΑΞΗΣ", 1.7f, 1.0f, 0.28f, 0.4f, 4, "", "",
     {{1, 3.5f}, {2, 3.0f}, {3, 1.5f}, {4, 1.5f}, {5, 1.5f}, {6, 7.0f}, {7, 11.0f}, {8, 6.5f}, {9, 2.0f}, {10, 1.0f}, {11, 1.0f}, {12, 0.5f}, {13, 1.0f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {20, 40.0f}}},
    {4, "ΤΟΥΡΙΣΤΙΚΕΣ ΕΓΚΑΤΑΣΤΑΣΕΙΣ ΠΟΛΥΤΕΛΕΙΑΣ", 2.17f, 1.0f, 0.28f, 0.4f, 4, "", "",
     {{1, 3.5f}, {2, 3.0f}, {3, 1.5f}, {4, 1.5f}, {5, 1.5f}, {6, 8.0f}, {7, 12.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.0f}, {11, 1.0f}, {12, 0.5f}, {13, 1.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {20, 42.0f}}},
    {5, "ΑΝΟΙΚΤΕΣ ΑΘΛΗΤΙΚΕΣ ΕΓΚΑΤΑΣΤΑΣΕΙΣ", 0.0f, 1.0f, 0.0f, 0.0f, 3, "", "",
     {}},
    {5, "ΚΛΕΙΣΤΕΣ ΑΘΛΗΤΙΚΕΣ ΕΓΚΑΤΑΣΤΑΣΕΙΣ", 1.6f, 1.0f, 0.32f, 0.38f, 4, "", "",
     {{1, 2.5f}, {2, 2.0f}, {3, 2.0f}, {4, 1.0f}, {5, 1.5f}, {6, 9.0f}, {7, 13.0f}, {8, 7.0f}, {9, 2.0f}, {10, 0.5f}, {11, 0.5f}, {12, 1.0f}, {13, 1.0f}, {14, 1.5f}, {15, 1.0f}, {16, 0.5f}, {19, 1.0f}, {20, 38.0f}}},
    {5, "ΚΛΕΙΣΤΑ ΚΟΛΥΜΒΗΤΗΡΙΑ", 1.6f, 1.0f, 0.32f, 0.38f, 4, "", "",
     {{1, 3.5f}, {2, 2.0f}, {3, 2.0f}, {4, 1.0f}, {5, 1.5f}, {6, 8.0f}, {7, 12.0f}, {8, 7.0f}, {9, 2.0f}, {10, 0.5f}, {11, 0.5f}, {12, 1.0f}, {13, 1.0f}, {14, 1.5f}, {15, 1.0f}, {16, 0.5f}, {19, 1.0f}, {20, 38.0f}}},
    {6, "ΝΟΣΟΚΟΜΕΙΑ", 3.13f, 1.0f, 0.24f, 0.46f, 4, "", "",
     {{1, 3.0f}, {2, 3.0f}, {3, 2.5f}, {4, 1.5f}, {5, 1.5f}, {6, 9.0f}, {7, 12.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.5f}, {17, 3.0f}, {18, 0.5f}, {20, 46.0f}}},
    {6, "ΥΔΡΟΘΕΡΑΠΕΥΤΗΡΙΑ", 3.37f, 1.0f, 0.3f, 0.4f, 4, "", "",
     {{1, 4.0f}, {2, 3.5f}, {3, 2.0f}, {4, 1.0f}, {5, 1.0f}, {6, 8.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 0.5f}, {11, 0.5f}, {13, 1.5f}, {14, 3.0f}, {15, 1.0f}, {16, 0.5f}, {19, 1.5f}, {20, 40.0f}}},
    {6, "ΠΟΛΥΙΑΤΡΙΑ ΙΚΑ- ΚΕΝΤΡΑ ΥΓΕΙΑΣ", 1.45f, 1.0f, 0.3f, 0.36f, 4, "", "",
     {{1, 3.0f}, {2, 3.0f}, {3, 2.5f}, {4, 1.5f}, {5, 1.5f}, {6, 9.0f}, {7, 12.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.5f}, {17, 3.0f}, {18, 0.5f}, {20, 46.0f}}},
    {7, "ΣΙΔΗΡΟΔΡΟΜΙΚΟΙ ΣΤΑΘΜΟΙ", 1.71f, 1.0f, 0.35f, 0.34f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {4, 1.0f}, {6, 8.0f}, {7, 12.0f}, {8, 7.0f}, {10, 1.0f}, {11, 0.5f}, {12, 0.5f}, {13, 2.0f}, {14, 2.0f}, {15, 1.0f}, {16, 1.0f}, {20, 34.0f}}},
    {7, "ΣΤΑΘΜΟΙ ΥΠΕΡΑΣΤΙΚΩΝ ΛΕΩΦΟΡΕΙΩΝ", 1.32f, 1.0f, 0.3f, 0.3f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {4, 1.0f}, {6, 8.0f}, {7, 12.0f}, {8, 6.5f}, {10, 0.5f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 1.0f}, {15, 1.0f}, {20, 30.0f}}},
    {7, "ΥΠΟΓΕΙΑ ΚΤΙΡΙΑ ΣΤΑΘΜΕΥΣΗΣ ΑΥΤΟΚΙΝΗΤΩΝ", 0.71f, 1.0f, 0.55f, 0.3f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.5f}, {4, 2.5f}, {7, 8.0f}, {8, 5.0f}, {9, 2.0f}, {10, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 3.0f}, {15, 1.0f}, {20, 30.0f}}},
    {7, "ΑΕΡΟΣΤΑΘΜΟΙ", 2.2f, 1.0f, 0.3f, 0.4f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.0f}, {4, 1.5f}, {5, 1.5f}, {6, 9.0f}, {7, 13.0f}, {8, 7.0f}, {9, 2.0f}, {10, 0.5f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 4.0f}, {15, 1.0f}, {16, 0.5f}, {20, 40.0f}}},
    {7, "ΕΠΙΒΑΤΙΚΟΙ ΣΤΑΘΜΟΙ ΛΙΜΕΝΩΝ", 1.77f, 1.0f, 0.3f, 0.4f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.0f}, {4, 1.5f}, {5, 1.5f}, {6, 9.0f}, {7, 13.0f}, {8, 7.0f}, {9, 2.0f}, {10, 0.5f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 4.0f}, {15, 1.0f}, {16, 0.5f}, {20, 40.0f}}},
    {8, "ΚΙΝΗΜΑΤΟΓΡΑΦΟΙ", 2.4f, 1.0f, 0.28f, 0.42f, 3, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.5f}, {4, 1.5f}, {5, 0.5f}, {6, 9.0f}, {7, 13.0f}, {8, 8.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 2.0f}, {13, 1.0f}, {14, 3.0f}, {15, 1.0f}, {16, 1.0f}, {20, 42.0f}}},
    {8, "ΘΕΑΤΡΑ ΚΛΕΙΣΤΑ", 3.25f, 1.0f, 0.28f, 0.42f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.5f}, {4, 1.5f}, {5, 0.5f}, {6, 9.0f}, {7, 13.0f}, {8, 8.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 2.0f}, {13, 1.0f}, {14, 3.0f}, {15, 1.0f}, {16, 1.0f}, {20, 42.0f}}},
    {8, "ΧΩΡΟΙ ΜΟYΣΙΚΗΣ", 3.25f, 1.0f, 0.28f, 0.42f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.5f}, {4, 1.5f}, {5, 0.5f}, {6, 9.0f}, {7, 13.0f}, {8, 8.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 2.0f}, {13, 1.0f}, {14, 3.0f}, {15, 1.0f}, {16, 1.0f}, {20, 42.0f}}},
    {8, "ΘΕΑΤΡΑ ΑΝΟΙΧΤΑ", 0.0f, 1.0f, 0.0f, 0.0f, 4, "", "",
     {}},
    {8, "ΕΚΚΛΗΣΙΕΣ", 0.0f, 1.0f, 0.0f, 0.0f, 4, "", "",
     {}},
    {8, "ΔΙΟΙΚΗΤΙΚΑ ΚΤΙΡΙΑ", 1.54f, 1.0f, 0.27f, 0.37f, 4, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {4, 1.5f}, {6, 7.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 2.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 3.5f}, {15, 1.0f}, {16, 1.0f}, {20, 37.0f}}},
    {8, "ΜΟΥΣΕΙΑ", 2.75f, 1.0f, 0.3f, 0.38f, 4, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {4, 1.5f}, {5, 0.5f}, {6, 8.0f}, {7, 12.0f}, {8, 6.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.5f}, {14, 3.0f}, {15, 1.0f}, {16, 1.5f}, {19, 1.0f}, {20, 38.0f}}},
    {8, "ΠΝΕΥΜΑΤΙΚΑ ΚΕΝΤΡΑ", 1.4f, 1.0f, 0.3f, 0.4f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.5f}, {4, 1.5f}, {5, 0.5f}, {6, 9.0f}, {7, 13.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 1.5f}, {13, 1.0f}, {14, 3.0f}, {15, 1.0f}, {16, 0.5f}, {20, 40.0f}}},
    {8, "ΒΙΒΛΙΟΘΗΚΕΣ", 1.4f, 1.0f, 0.3f, 0.38f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.5f}, {4, 1.5f}, {6, 8.0f}, {7, 12.0f}, {8, 6.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 0.5f}, {13, 1.0f}, {14, 3.0f}, {15, 1.0f}, {16, 1.0f}, {19, 1.0f}, {20, 38.0f}}},
    {8, "ΣΥΝΕΔΡΙΑΚΑ ΚΕΝΤΡΑ", 1.64f, 1.0f, 0.28f, 0.42f, 4, "", "",
     {{1, 2.5f}, {2, 2.5f}, {3, 2.5f}, {4, 1.5f}, {5, 0.5f}, {6, 9.0f}, {7, 13.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.0f}, {11, 0.5f}, {12, 1.5f}, {13, 1.0f}, {14, 4.0f}, {15, 1.0f}, {16, 1.5f}, {20, 42.0f}}},
    {8, "ΑΙΘΟΥΣΕΣ ΠΟΛΛΑΠΛΩΝ ΧΡΗΣΕΩΝ", 1.32f, 1.0f, 0.32f, 0.38f, 4, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.5f}, {4, 1.5f}, {5, 1.0f}, {6, 7.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.5f}, {11, 0.5f}, {12, 1.0f}, {13, 1.5f}, {14, 2.0f}, {15, 1.0f}, {16, 1.0f}, {19, 0.5f}, {20, 38.0f}}},
    {8, "ΕΜΠΟΡΙΚΑ ΚΕΝΤΡΑ", 1.32f, 1.0f, 0.3f, 0.4f, 4, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.5f}, {4, 1.5f}, {5, 1.0f}, {6, 7.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.5f}, {11, 0.5f}, {12, 1.0f}, {13, 1.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {19, 0.5f}, {20, 40.0f}}},
    {8, "ΠΟΛΥΚΑΤΑΣΤΗΜΑΤΑ", 1.13f, 1.0f, 0.3f, 0.4f, 4, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.5f}, {4, 1.5f}, {5, 1.0f}, {6, 7.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 1.5f}, {11, 0.5f}, {12, 1.0f}, {13, 1.5f}, {14, 4.0f}, {15, 1.0f}, {16, 1.0f}, {19, 0.5f}, {20, 40.0f}}},
    {8, "ΠΕΡΙΠΤΕΡΑ ΕΚΘΕΣΕΩΝ", 0.0f, 1.0f, 0.0f, 0.0f, 5, "", "",
     {}},
    {9, "ΔΕΞΑΜΕΝΕΣ ΥΠΟΓΕΙΕΣ", 0.5f, 1.0f, 0.7f, 0.3f, 1, "", "",
     {{1, 20.0f}, {2, 10.0f}, {20, 30.0f}}},
    {9, "ΔΕΞΑΜΕΝΕΣ ΥΠΕΡΓΕΙΕΣ", 0.51f, 1.0f, 0.7f, 0.3f, 2, "", "",
     {{1, 20.0f}, {2, 10.0f}, {20, 30.0f}}},
    {9, "ΥΔΑΤΟΠΥΡΓΟΙ", 3.5f, 1.0f, 0.7f, 0.3f, 3, "", "",
     {{1, 30.0f}, {20, 30.0f}}},
    {10, "ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΤΕΚΜΗΡΙΩΣΗ ΚΤΙΡΙΩΝ", 0.0f, 1.0f, 0.0f, 0.0f, 5,
     "ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΤΕΚΜΗΡΙΩΣΗ ΚΤΙΡΙΩΝ",
     " ΧΑΡΑΚΤΗΡΙΣΜΕΝΩΝ ΩΣ ΜΝΗΜΕΙΩΝ ΔΙΑΤΗΡΗΤΕΩΝ Η ΠΑΡΑΔΟΣΙΑΚΩΝ",
     {}},
    {10, "ΕΡΓΑΣΙΕΣ ΣΥΝΤΗΡΗΣΗΣ ΑΠΟΚΑΤΑΣΤΑΣΗΣ", 0.0f, 1.0f, 0.0f, 0.0f, 5,
     "ΕΡΓΑΣΙΕΣ ΣΥΝΤΗΡΗΣΗΣ ΑΠΟΚΑΤΑΣΤΑΣΗΣ Η ΕΠΕΜΒΑΣΗΣ",
     " ΣΕ ΚΤΙΡΙΑ ΧΑΡΑΚΤΗΡΙΣΜΕΝΑ ΩΣ ΜΝΗΜΕΙΑ ΔΙΑΤΗΡΗΤΕΑ ΠΑΡΑΔΟΣΙΑΚΑ",
     {}},
    {11, "ΔΙΑΜΟΡΦΩΣΕΙΣ ΤΟΠΙΟΥ ΚΑΙ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ (1)", 0.1f, 1.0f, 0.0f, 0.0f, 5,
     "ΔΙΑΜΟΡΦΩΣΕΙΣ ΤΟΠΙΟΥ ΚΑΙ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ (ΠΛΑΤΕΙΩΝ, ΚΗΠΩΝ, ΠΑΡΚΩΝ,",
     " ΠΕΡΙΒΑΛΛΟΝΤΟΣ ΧΩΡΟΥ ΚΤΙΡΙΟΥ) ΑΝΑ ΑΥΤΟΤΕΛΗ ΧΩΡΙΚΗ ΕΝΟΤΗΤΑ",
     {}},
    {11, "ΔΙΑΜΟΡΦΩΣΕΙΣ ΤΟΠΙΟΥ ΚΑΙ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ (2)", 0.14f, 1.0f, 0.0f, 0.0f, 5,
     "ΔΙΑΜΟΡΦΩΣΕΙΣ ΤΟΠΙΟΥ ΚΑΙ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ (ΠΛΑΤΕΙΩΝ, ΚΗΠΩΝ, ΠΑΡΚΩΝ, ΠΕΡΙΒΑΛΛΟΝΤΟΣ ΧΩΡΟΥ ΚΤΙΡΙΟΥ)",
     " ΜΕ ΑΥΞΗΜΕΝΕΣ ΑΠΑΙΤΗΣΕΙΣ ΣΕ ΣΚΛΗΡΕΣ ΕΠΙΦΑΝΕΙΕΣ (ΠΛΑΚΟΣΤΡΩΣΕΙΣ, ΕΠΙΚΑΛΥΨΕΙΣ, ΔΙΑΣΤΡΩΣΕΙΣ, ΧΥΤΕΥΣΕΙΣ ΚΛΠ.)",
     {}},
    {11, "ΔΙΑΜΟΡΦΩΣΕΙΣ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ ΠΡΩΤΕΥΟΝΤΟΣ ΑΣΤΙΚΟΥ ΕΝΔΙΑΦΕΡΟΝΤΟΣ (1)", 0.2f, 1.0f, 0.0f, 0.0f, 5,
     "ΔΙΑΜΟΡΦΩΣΕΙΣ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ ΠΡΩΤΕΥΟΝΤΟΣ ΑΣΤΙΚΟΥ ΕΝΔΙΑΦΕΡΟΝΤΟΣ Η ΥΠΕΡΤΟΠΙΚΟΥ",
     " Η ΙΣΤΟΡΙΚΟΥ ΧΑΡΑΚΤΗΡΑ, ΚΑΘΩΣ ΚΑΙ Ο ΠΕΡΙΒΑΛΛΩΝ ΧΩΡΟΣ ΣΗΜΑΝΤΙΚΩΝ ΕΡΓΩΝ Η ΜΝΗΜΕΙΩΝ",
     {}},
    {11, "ΔΙΑΜΟΡΦΩΣΕΙΣ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ ΠΡΩΤΕΥΟΝΤΟΣ ΑΣΤΙΚΟΥ ΕΝΔΙΑΦΕΡΟΝΤΟΣ (2)", 0.25f, 1.0f, 0.0f, 0.0f, 5,
     "ΔΙΑΜΟΡΦΩΣΕΙΣ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ ΠΡΩΤΕΥΟΝΤΟΣ ΑΣΤΙΚΟΥ ΕΝΔΙΑΦΕΡΟΝΤΟΣ Η ΥΠΕΡΤΟΠΙΚΟΥ Η ΙΣΤΟΡΙΚΟΥ ΧΑΡΑΚΤΗΡΑ,",
     " ΚΑΘΩΣ ΚΑΙ Ο ΠΕΡΙΒΑΛΛΩΝ ΧΩΡΟΣ ΣΗΜΑΝΤΙΚΩΝ ΕΡΓΩΝ Η ΜΝΗΜΕΙΩΝ ΜΕ ΑΥΞΗΜΕΝΕΣ ΑΠΑΙΤΗΣΕΙΣ ΣΕ ΣΚΛΗΡΕΣ ΕΠΙΦΑΝΕΙΕΣ",
     {}},
    {12, "ΓΕΝΙΚΑ ΚΑΘΕ ΦΥΣΕΩΣ ΕΡΓΑ ΠΟΥ ΔΕΝ ΕΜΠΙΠΤΟΥΝ ΣΤΙΣ ΑΛΛΕΣ ΚΑΤΗΓΟΡΙΕΣ", 0.0f, 1.0f, 0.0f, 0.0f, 3, "", "",
     {{1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {4, 1.5f}, {6, 7.0f}, {7, 11.0f}, {8, 7.0f}, {9, 2.0f}, {10, 2.0f}, {11, 0.5f}, {12, 0.9f}, {13, 1.0f}, {14, 3.5f}, {15, 1.0f}, {16, 1.0f}, {20, 37.0f}}},
    {12, "ΕΠΙΠΛΩΣΗ Η ΕΞΩΠΛΙΣΜΟΙ ΧΩΡΩΝ", 0.0f, 1.0f, 0.0f, 0.0f, 5, "", "",
     {}},
    {12, "ΕΣΩΤΕΡΙΚΕΣ ΔΙΑΚΟΣΜΗΣΕΙΣ", 0.0f, 1.0f, 0.0f, 0.0f, 5, "", "",
     {}},
    {12, "ΙΚΡΙΩΜΑΤΑ ΑΝΤΙΣΤΗΡΙΞΗΣ ΥΦΙΣΤΑΜΕΝΩΝ ΔΟΜΗΜΑΤΩΝ", 0.0f, 0.0f, 0.0f, 0.3f, 4, "", "",
     {}},
};

// Rows: Name, Article, byte 71, DefaultCategory, Percent, InstallationIndex, HeightSurcharge.
const StudyRow kStudyRows[kStudyCount] = {
    {"ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", "1.1", 0, 0, 0.0f, 0, 0},
    {"ΣΤΑΤΙΚΗ ΜΕΛΕΤΗ", "2.1", 2, 0, 0.0f, 0, 0},
    {"ΜΕΛΕΤΗ ΠΑΘΗΤΙΚΗΣ ΠΥΡΟΠΡΟΣΤΑΣΙΑΣ", "1.2", 2, 2, 2.0f, 0, 0},
    {"ΜΕΛΕΤΗ ΕΝΕΡΓΗΤΙΚΗΣ ΠΥΡΟΠΡΟΣΤΑΣΙΑΣ", "3.2", 2, 3, 3.0f, 0, 0},
    {"ΜΕΛΕΤΗ ΕΝΕΡΓΕΙΑΚΗΣ ΑΠΟΔΟΣΗΣ ΚΕΝΑΚ", "4.1", 2, 2, 5.0f, 0, 0},
    {"ΜΕΛΕΤΗ ΧΡΟΝΙΚΟΥ ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΥ", "4.2", 2, 3, 20.0f, 0, 0},
    {"ΜΕΛΕΤΗ ΔΙΟΙΚΗΣΗΣ ΕΡΓΟΥ", "4.3", 2, 3, 70.0f, 0, 0},
    {"ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΥΔΡΕΥΣΗΣ", "3.1", 2, 3, 0.0f, 1, 0},
    {"ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΑΠΟΧΕΤΕΥΣΗΣ", "3.1", 2, 2, 0.0f, 2, 0},
    {"ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΠΥΡΟΣΒΕΣΗΣ", "3.1", 2, 2, 0.0f, 3, 0},
    {"ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΠΥΡΑΝΙΧΝΕΥΣΗΣ", "3.1", 2, 2, 0.0f, 4, 1},
    {"ΜΕΛΕΤΗ ΑΤΜΟΥ, ΥΠΕΡΘΕΡΜΟ ΝΕΡΟ", "3.1", 2, 3, 0.0f, 5, 0},
    {"ΜΕΛΕΤΗ  ΘΕΡΜΑΝΣΗΣ", "3.1", 2, 3, 0.0f, 6, 1},
    {"ΜΕΛΕΤΗ ΚΛΙΜΑΤΙΣΜΟΥ-ΑΕΡΙΣΜΟΥ", "3.1", 2, 4, 0.0f, 7, 1},
    {"ΜΕΛΕΤΗ ΗΛΕΚΤΡΙΚΩΝ ΙΣΧΥΡΩΝ ΡΕΥΜΑΤΩΝ", "3.1", 2, 3, 0.0f, 8, 0},
    {"ΜΕΛΕΤΗ ΥΠΟΣΤΑΘΜΟΥ", "3.1", 2, 3, 0.0f, 9, 0},
    {"ΜΕΛΕΤΗ ΤΗΛΕΦΩΝΩΝ-DATA", "3.1", 2, 2, 0.0f, 10, 0},
    {"ΜΕΛΕΤΗ T.V.", "3.1", 2, 2, 0.0f, 11, 0},
    {"ΜΕΛΕΤΗ ΜΕΓΑΦΩΝΩΝ", "3.1", 2, 2, 0.0f, 12, 1},
    {"ΜΕΛΕΤΗ BMS", "3.1", 2, 2, 0.0f, 13, 0},
    {"ΜΕΛΕΤΗ ΑΝΕΛΚΥΣΤΗΡΑ", "3.1", 2, 2, 0.0f, 14, 1},
    {"ΜΕΛΕΤΗ ΑΛΕΞΙΚΕΡΑΥΝΟΥ-ΓΕΙΩΣΕΩΝ", "3.1", 2, 3, 0.0f, 15, 0},
    {"ΜΕΛΕΤΗ ΛΟΙΠΩΝ ΑΣΘ. ΡΕΥΜΑΤΩΝ", "3.1", 2, 3, 0.0f, 16, 1},
    {"ΜΕΛΕΤΗ ΙΑΤΡΙΚΩΝ ΑΕΡΙΩΝ", "3.1", 2, 3, 0.0f, 17, 0},
    {"ΜΕΛΕΤΗ ΒΙΟΜΗΧΑΝΙΚΩΝ ΑΕΡΙΩΝ", "3.1", 2, 3, 0.0f, 18, 0},
    {"ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΕΩΝ ΑΥΤΟΜΑΤΙΣΜΟΥ", "3.1", 2, 3, 0.0f, 19, 0},
    {"ΜΕΛΕΤΗ ΣΥΝΟΛΟΥ ΜΕ ΚΛΙΜΑΤΙΣΜΟ", "3.1", 2, 4, 0.0f, 20, 1},
};

UseRecord MakeUseRecord(const UseRow& row) {
    UseRecord r;
    r.Name.set(Cp(row.name));
    r.Group = static_cast<std::uint8_t>(row.group);
    r.TAo = kTAo;
    r.SBn = row.sbn;
    r.SA = row.sa;
    r.Sst = row.sst;
    r.SHMTotal = row.shmTotal;
    for (const InstallationShare& s : row.shm) r.SHM[s.k - 1] = s.percent;
    r.ArchCategory = static_cast<std::uint8_t>(row.archCategory);
    r.Bytes225 = {3, 2};
    r.LongName1.set(Cp(row.longName1));
    r.LongName2.set(Cp(row.longName2));
    return r;
}

StudyRecord MakeStudyRecord(const StudyRow& row) {
    StudyRecord r;
    r.Name.set(Cp(row.name));
    r.Article.set(row.article);
    r.Byte71 = static_cast<std::uint8_t>(row.byte71);
    r.DefaultCategory = static_cast<std::uint8_t>(row.defaultCategory);
    r.Percent = row.percent;
    r.InstallationIndex = static_cast<std::uint8_t>(row.installationIndex);
    r.HeightSurcharge = static_cast<std::uint8_t>(row.heightSurcharge);
    return r;
}

NamedFactor Named(const char* utf8, float factor) { return NamedFactor{ShortText<32>(Cp(utf8)), factor}; }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

// Moves a parameter file that could not be read out of the way, so that the next
// save writes a fresh file and the damaged one is still there for the user.
// An earlier "<name>.bad" is kept: the later ones are numbered.
void MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;  // a folder in the way is not ours to move
    std::filesystem::path bad = path;
    bad += ".bad";
    for (int n = 1; std::filesystem::exists(bad, ec) && n < 100; ++n) {
        bad = path;
        bad += ".bad" + std::to_string(n);
    }
    // When even this fails the file stays where it is; the built-in values hold anyway.
    std::filesystem::rename(path, bad, ec);
}

// Reads a parameter file. Missing file: false and no change, silently. Any
// failure: the read message, the built-in values, the file moved aside.
template <typename ReadBytes, typename Reset>
bool LoadParameterFile(const std::filesystem::path& path, common::MessageSink& sink, ReadBytes readBytes,
                       Reset reset) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return false;
    std::string bytes;
    const common::ReadFailure failure = common::ReadFileWithin(path, kMaxParameterFileBytes, bytes);
    if (failure == common::ReadFailure::None && readBytes(bytes)) return true;
    sink.error(ReadErrorText(path, failure, kMaxParameterFileBytes));
    reset();
    MoveAside(path);
    return false;
}

bool SaveParameterFile(const std::filesystem::path& path, const std::string& bytes, common::MessageSink& sink) {
    if (path.empty()) return false;
    if (common::WriteFileAtomically(path, bytes)) return true;
    sink.error(WriteErrorText(path));
    return false;
}

}  // namespace

void UseRecord::read(FieldReader& in) {
    Name.read(in);
    Group = in.get<std::uint8_t>();
    Reserved122 = in.get<decltype(Reserved122)>();
    TAo = in.get<float>();
    SBn = in.get<float>();
    SA = in.get<float>();
    Sst = in.get<float>();
    SHMTotal = in.get<float>();
    SHM = in.get<decltype(SHM)>();
    ArchCategory = in.get<std::uint8_t>();
    Bytes225 = in.get<decltype(Bytes225)>();
    LongName1.read(in);
    LongName2.read(in);
    Reserved739 = in.get<std::uint8_t>();
}

void UseRecord::write(FieldWriter& out) const {
    Name.write(out);
    out.put(Group);
    out.put(Reserved122);
    out.put(TAo);
    out.put(SBn);
    out.put(SA);
    out.put(Sst);
    out.put(SHMTotal);
    out.put(SHM);
    out.put(ArchCategory);
    out.put(Bytes225);
    LongName1.write(out);
    LongName2.write(out);
    out.put(Reserved739);
}

void StudyRecord::read(FieldReader& in) {
    Name.read(in);
    Article.read(in);
    Byte71 = in.get<std::uint8_t>();
    DefaultCategory = in.get<std::uint8_t>();
    Reserved73 = in.get<decltype(Reserved73)>();
    Percent = in.get<float>();
    InstallationIndex = in.get<std::uint8_t>();
    HeightSurcharge = in.get<std::uint8_t>();
    Reserved82 = in.get<decltype(Reserved82)>();
}

void StudyRecord::write(FieldWriter& out) const {
    Name.write(out);
    Article.write(out);
    out.put(Byte71);
    out.put(DefaultCategory);
    out.put(Reserved73);
    out.put(Percent);
    out.put(InstallationIndex);
    out.put(HeightSurcharge);
    out.put(Reserved82);
}

void UseRecord::read(common::ByteReader& in) {
    FieldReader fields(in.view(kUseRecordSize));
    read(fields);
}

void UseRecord::write(common::ByteWriter& out) const {
    char image[kUseRecordSize];
    FieldWriter fields(image, sizeof image);
    write(fields);
    out.bytes(std::string_view(image, sizeof image));
}

void StudyRecord::read(common::ByteReader& in) {
    FieldReader fields(in.view(kStudyRecordSize));
    read(fields);
}

void StudyRecord::write(common::ByteWriter& out) const {
    char image[kStudyRecordSize];
    FieldWriter fields(image, sizeof image);
    write(fields);
    out.bytes(std::string_view(image, sizeof image));
}

int KmGroupOfStudy(int study) {
    if (study == kArchitecturalStudy) return 0;
    if (study == kStructuralStudy) return 1;
    if (study >= kFirstInstallationStudy && study < kStudyCount) return 2;
    return -1;
}

const UseRows& RawUseCatalogue() {
    static const UseRows rows = [] {
        UseRows r;
        for (int i = 0; i < kUseCount; ++i) r[i] = MakeUseRecord(kUseRows[i]);
        return r;
    }();
    return rows;
}

void FillLongNames(UseRows& rows) {
    for (UseRecord& r : rows)
        if (r.LongName1.empty()) r.LongName1 = ShortText<255>(r.Name.text());
}

const UseRows& UseCatalogue() {
    static const UseRows rows = [] {
        UseRows r = RawUseCatalogue();
        FillLongNames(r);
        return r;
    }();
    return rows;
}

const StudyRows& StudyCatalogue() {
    static const StudyRows rows = [] {
        StudyRows r;
        for (int i = 0; i < kStudyCount; ++i) r[i] = MakeStudyRecord(kStudyRows[i]);
        return r;
    }();
    return rows;
}

const KmPairs& KmDefaults() {
    // Groups: architectural, structural, installations; categories I..V in each.
    static const KmPairs pairs = {{
        {0.8f, 29.0f}, {1.0f, 36.0f}, {2.1f, 50.0f}, {2.4f, 52.0f}, {2.9f, 63.0f},
        {2.0f, 26.0f}, {2.4f, 28.0f}, {3.0f, 37.0f}, {3.7f, 35.0f}, {3.7f, 35.0f},
        {1.5f, 20.0f}, {2.0f, 35.0f}, {2.3f, 45.0f}, {2.5f, 45.0f}, {2.5f, 45.0f},
    }};
    return pairs;
}

const std::array<NamedFactor, kKindCount>& KindTable() {
    static const std::array<NamedFactor, kKindCount> table = {
        Named("Νέο Κτίριο", 1.0f), Named("Προσθήκη", 1.3f), Named("Διαρρύθμιση", 1.5f),
        Named("Αποτύπωση", 0.75f), Named("Ελεγχος μελέτης", 0.2f),
    };
    return table;
}

const std::array<NamedFactor, kStageCount>& StageTable() {
    static const std::array<NamedFactor, kStageCount> table = {
        Named("Πλήρης", 1.0f),           Named("Προμελέτη", 0.35f),   Named("Οριστική μελέτη", 0.25f),
        Named("Μελέτη εφαρμογής", 0.40f), Named("Προκαταρτική", 0.15f), Named("Μελέτη Σκοπιμότητας", 0.05f),
        Named("Προσχέδιο", 0.20f),
    };
    return table;
}

const std::array<ShortText<3>, kCategoryCount + 1>& CategoryNames() {
    static const std::array<ShortText<3>, kCategoryCount + 1> names = {
        ShortText<3>(" 0 "), ShortText<3>(" I "), ShortText<3>(" II"),
        ShortText<3>("III"), ShortText<3>(" IV"), ShortText<3>(" V "),
    };
    return names;
}

const std::array<TkEntry, kTkCount>& TkTable() {
    // τκ per year from 2005, in thousandths.
    static constexpr int kThousandths[kTkCount] = {1000, 1036, 1066, 1108, 1130, 1159, 1219, 1249, 1259, 1237, 1205,
                                                   1203, 1203, 1211, 1218, 1227, 1199, 1260, 1351, 1399, 1435};
    static const std::array<TkEntry, kTkCount> table = [] {
        std::array<TkEntry, kTkCount> t;
        for (int i = 0; i < kTkCount; ++i) {
            char label[32];
            std::snprintf(label, sizeof label, "%d %s%d.%03d", 2005 + i, Cp("τκ=").c_str(), kThousandths[i] / 1000,
                          kThousandths[i] % 1000);
            // The nearest float to the decimal value: both operands are exact floats.
            t[i] = TkEntry{ShortText<16>(label), static_cast<float>(kThousandths[i]) / 1000.0f};
        }
        return t;
    }();
    return table;
}

const std::array<ShortText<5>, kCurrencyCount>& CurrencyTexts() {
    static const std::array<ShortText<5>, kCurrencyCount> texts = {
        ShortText<5>(Cp("€")), ShortText<5>("E"), ShortText<5>("Euro"), ShortText<5>(Cp("Ευρώ")),
    };
    return texts;
}

std::string CurrencyText(int index) {
    if (index < 0 || index >= kCurrencyCount) index = 0;
    return CurrencyTexts()[index].text();
}

const std::array<TenderShare, kTenderShareCount>& TenderShares() {
    static const std::array<TenderShare, kTenderShareCount> shares = [] {
        const std::pair<const char*, float> rows[kTenderShareCount] = {
            {"Για τεχνική περιγραφή", 10.0f},         {"Για τις τεχνικές προδιαγραφές", 30.0f},
            {"Για την ανάλυση τιμών", 25.0f},         {"Για το τιμολόγιο μελέτης", 13.0f},
            {"Για το τιμολόγιο προσφοράς", 1.0f},     {"Για τη συγγραφή υποχρεώσεων", 10.0f},
            {"Για τον προυπολογισμό μελέτης", 5.0f},  {"Για τον προυπολογισμό προσφοράς", 1.0f},
            {"Για τη διακήρυξη δημοπρασίας", 5.0f},
        };
        std::array<TenderShare, kTenderShareCount> s;
        for (int i = 0; i < kTenderShareCount; ++i) s[i] = TenderShare{ShortText<64>(Cp(rows[i].first)), rows[i].second};
        return s;
    }();
    return shares;
}

std::string ReadErrorText(const std::filesystem::path& path, const std::string& reason) {
    return "Λάθος, δεν μπορεί να διαβάσει αρχείο: " + PathText(path) + (reason.empty() ? "" : " (" + reason + ")");
}

std::string ReadErrorText(const std::filesystem::path& path, common::ReadFailure failure, std::uintmax_t maxBytes) {
    // Damaged contents and an unreadable file have no reason worth adding.
    const bool refused = failure == common::ReadFailure::NotRegularFile || failure == common::ReadFailure::TooLarge;
    return ReadErrorText(path, refused ? common::ReadFailureText(failure, maxBytes) : std::string());
}

std::string WriteErrorText(const std::filesystem::path& path) {
    return "Λάθος, δεν μπορεί να γράψει αρχείο: " + PathText(path);
}

RegulationTables::RegulationTables() {
    ResetUseTable();
    ResetKmTable();
}

void RegulationTables::ResetUseTable() {
    // Group by group, keeping the catalogue's order within a group.
    const UseRows& catalogue = UseCatalogue();
    int placed = 0;
    for (int group = 1; group <= 12 && placed < kUseCount; ++group)
        for (const UseRecord& r : catalogue)
            if (r.Group == group && placed < kUseCount) m_useTable[placed++] = r;
}

void RegulationTables::ResetKmTable() { m_kmTable = KmDefaults(); }

std::string RegulationTables::UseFileBytes() const {
    common::ByteWriter out;
    out.bytes(ParamFileTag);
    for (const UseRecord& r : m_useTable) r.write(out);
    return out.take();
}

std::string RegulationTables::KmFileBytes() const {
    common::ByteWriter out;
    out.bytes(ParamFileTag);
    for (const KmPair& p : m_kmTable) {
        out.float32(p.Kappa);
        out.float32(p.Mu);
    }
    return out.take();
}

bool RegulationTables::ReadUseFileBytes(std::string_view bytes) {
    if (bytes.size() < kUseFileSize) return false;
    common::ByteReader in(bytes);
    in.skip(ParamFileTag.size());
    for (UseRecord& r : m_useTable) r.read(in);
    return !in.failed();
}

bool RegulationTables::ReadKmFileBytes(std::string_view bytes) {
    if (bytes.size() < kKmFileSize) return false;
    common::ByteReader in(bytes);
    in.skip(ParamFileTag.size());
    for (KmPair& p : m_kmTable) {
        p.Kappa = in.float32();
        p.Mu = in.float32();
    }
    return !in.failed();
}

bool RegulationTables::LoadUseTable(const std::filesystem::path& path, common::MessageSink& sink) {
    return LoadParameterFile(
        path, sink, [this](std::string_view bytes) { return ReadUseFileBytes(bytes); }, [this] { ResetUseTable(); });
}

bool RegulationTables::LoadKmTable(const std::filesystem::path& path, common::MessageSink& sink) {
    return LoadParameterFile(
        path, sink, [this](std::string_view bytes) { return ReadKmFileBytes(bytes); }, [this] { ResetKmTable(); });
}

bool RegulationTables::SaveUseTable(const std::filesystem::path& path, common::MessageSink& sink) const {
    return SaveParameterFile(path, UseFileBytes(), sink);
}

bool RegulationTables::SaveKmTable(const std::filesystem::path& path, common::MessageSink& sink) const {
    return SaveParameterFile(path, KmFileBytes(), sink);
}

}  // namespace fees
