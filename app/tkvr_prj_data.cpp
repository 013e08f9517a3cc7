/*
 * Builds the project naming dialog: nine line edits in three groups of three, each group under an
 * underlined label, and two buttons that copy the six office and address lines between the edits
 * and the settings file through m_ini. SetTexts fills all nine edits and records the office lines
 * as given; GetTexts reads all nine back. Captions and button texts are set in CreateHook and
 * SetCaptions, not in the constructor. On close, DestroyHook passes on only the office lines that
 * differ from the given ones.
 */
#include "app/tkvr_prj_data.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/office_defaults.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

using ui_common::FromCp;
using ui_common::ToCp;

// The designed size of the window and the places of its controls, in pixels.
constexpr int kDesignWidth = 610;
constexpr int kDesignHeight = 387;
constexpr int kEditLeft = 166;
constexpr int kEditWidth = 401;
constexpr int kEditHeight = 21;
// Three tops per group; the larger gaps (62 to 120, 168 to 208) leave room for each group's label,
// whose tops in kLabelPlaces (16, 120, 212) sit level with the first edit of its group.
constexpr int kEditTops[] = {14, 38, 62, 120, 144, 168, 208, 232, 256};
constexpr QPoint kLabelPlaces[] = {{12, 16}, {12, 120}, {12, 212}};
// A name text holds at most this many characters.
constexpr int kTextLength = 100;

// Same order as m_edits: indices 0 to 2 are the project lines, 3 to 5 the office lines, 6 to 8 the
// address lines.
const char* const kEditNames[] = {"Edit1",  "Edit2",  "Edit3",  "Edit11", "Edit12",
                                  "Edit13", "Edit21", "Edit22", "Edit23"};
// The first office edit; the six office and address edits follow it.
constexpr int kFirstOfficeEdit = 3;

// Used both for a label's text and for the accessible names of its group's three edits; any group
// past 1 gets the address caption.
QString GroupCaption(int group) {
    switch (group) {
        case 0:
            return QStringLiteral("Έργο");
        case 1:
            return QStringLiteral("Τεχνικό Γραφείο");
        default:
            return QStringLiteral("Διεύθυνση");
    }
}

}  // namespace

TkvrPrjData::TkvrPrjData(QWidget* owner, const common::IniStore& ini) : ui_common::TFormCloseHelp(owner), m_ini(ini) {
    setObjectName(QStringLiteral("kvrPrjData"));
    resize(kDesignWidth, kDesignHeight);
    layoutPanels();
    for (int g = 0; g < 3; ++g) {
        m_labels[g] = new QLabel(Panel1());
        m_labels[g]->setObjectName(QStringLiteral("Label%1").arg(g + 1));
        QFont underlined = m_labels[g]->font();
        underlined.setUnderline(true);
        m_labels[g]->setFont(underlined);
        m_labels[g]->move(kLabelPlaces[g]);
    }
    // Height example: with a sizeHint of 25 the edit is 25 high; with 19 it keeps the designed 21.
    for (int i = 0; i < 9; ++i) {
        auto* edit = new QLineEdit(Panel1());
        edit->setObjectName(QString::fromLatin1(kEditNames[i]));
        edit->setMaxLength(kTextLength);
        // No shorter than the font needs, so that no letter is cut.
        edit->setGeometry(kEditLeft, kEditTops[i], kEditWidth, std::max(kEditHeight, edit->sizeHint().height()));
        m_edits[i] = edit;
    }
    // Each label's mnemonic focuses the first edit of its group: m_edits[0], [3] and [6].
    for (int g = 0; g < 3; ++g) m_labels[g]->setBuddy(m_edits[3 * g]);

    m_fromFileBtn = new QPushButton(Panel2());
    m_fromFileBtn->setObjectName(QStringLiteral("FromFileBtn"));
    m_fromFileBtn->setGeometry(10, 10, 75, 25);
    m_toFileBtn = new QPushButton(Panel2());
    m_toFileBtn->setObjectName(QStringLiteral("ToFileBtn"));
    m_toFileBtn->setGeometry(98, 10, 75, 25);
    connect(m_fromFileBtn, &QPushButton::clicked, this, [this] { FromFileBtnClick(); });
    connect(m_toFileBtn, &QPushButton::clicked, this, [this] { ToFileBtnClick(); });
}

void TkvrPrjData::CreateHook() {
    ui_common::TFormCloseHelp::CreateHook();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA717"));
    setHelpTopic(QStringLiteral("UserData"));
    m_fromFileBtn->setText(QStringLiteral("από αρχείο"));
    m_fromFileBtn->setToolTip(QStringLiteral("τεχνικό γραφείο και διεύθυνση από το αρχείο ρυθμίσεων"));
    m_toFileBtn->setText(QStringLiteral("σε αρχείο"));
    m_toFileBtn->setToolTip(QStringLiteral("τεχνικό γραφείο και διεύθυνση στο αρχείο ρυθμίσεων"));
}

void TkvrPrjData::SetCaptions() {
    setWindowTitle(QStringLiteral("Έργο Ονομασίες"));
    for (int g = 0; g < 3; ++g) {
        m_labels[g]->setText(GroupCaption(g));
        m_labels[g]->adjustSize();
        for (int line = 0; line < 3; ++line)
            m_edits[3 * g + line]->setAccessibleName(GroupCaption(g) + QStringLiteral(", γραμμή %1").arg(line + 1));
    }
}

// Call before the dialog closes; if it never is, m_givenOffice stays all empty and DestroyHook
// counts every non-empty office line as typed.
void TkvrPrjData::SetTexts(const std::array<std::string, 9>& texts) {
    for (int i = 0; i < 9; ++i) m_edits[i]->setText(FromCp(texts[i]));
    // As the texts read back from the edits (a text too long for them is cut).
    m_givenOffice = officeTexts();
}

std::array<std::string, 9> TkvrPrjData::GetTexts() const {
    std::array<std::string, 9> texts;
    for (int i = 0; i < 9; ++i) texts[i] = ToCp(m_edits[i]->text());
    return texts;
}

// Empty when setSettingsFile was never called.
std::string TkvrPrjData::settingsFile() const {
    return m_settingsFile.toStdString();
}

// Fills only edits 3 to 8 and leaves m_givenOffice as it was, so lines loaded here that differ
// from the given ones are stored by DestroyHook as if typed.
void TkvrPrjData::FromFileBtnClick() {
    const OfficeTexts texts = ReadOfficeTexts(m_ini, settingsFile());
    for (std::size_t i = 0; i < texts.size(); ++i) m_edits[kFirstOfficeEdit + i]->setText(FromCp(texts[i]));
}

std::array<std::string, 6> TkvrPrjData::officeTexts() const {
    OfficeTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ToCp(m_edits[kFirstOfficeEdit + i]->text());
    return texts;
}

// Writes the six current lines whether or not they changed.
void TkvrPrjData::ToFileBtnClick() {
    WriteOfficeTexts(m_ini, settingsFile(), officeTexts());
}

void TkvrPrjData::DestroyHook() {
    // The defaults are the office's own: only lines the user typed here, never an
    // opened project's (or another office's) lines shown unchanged.
    OfficeTexts typed = officeTexts();
    // Example: given {"A","B",...} and edits {"A","C",...} give typed {"", "C", ...} and anyTyped
    // true; if all six match, nothing is stored.
    bool anyTyped = false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == m_givenOffice[i]) typed[i].clear();
        anyTyped = anyTyped || !typed[i].empty();
    }
    if (anyTyped) StoreFirstOfficeTexts(m_ini, settingsFile(), typed);
    // The base hook runs last, after the edits have been read.
    ui_common::TFormCloseHelp::DestroyHook();
}

}  // namespace app
