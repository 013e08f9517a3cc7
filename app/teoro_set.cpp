/*
 * Shows the report's currency texts as radio buttons and maps the choice to and from an index into
 * fees::CurrencyTexts. The constructor adds one radio button per text inside a group box on Panel1
 * and gives each button its table index as its id in a QButtonGroup. The buttons stay blank until
 * CreateHook. CreateHook runs the base setup, fills in each text and selects item 0. SetIndex and
 * GetIndex both go through the button ids, so a caller sets the stored index after CreateHook and
 * reads it back when the dialog closes.
 */
#include "app/teoro_set.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "fees/tables.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

// The designed size of the window and the radio group's distance from its edges, in pixels.
constexpr int kDesignWidth = 275;
constexpr int kDesignHeight = 278;
constexpr int kBorder = 5;

}  // namespace

TEoroSet::TEoroSet(QWidget* owner) : ui_common::TFormCloseHelp(owner) {
    setObjectName(QStringLiteral("EoroSet"));
    m_rdG = new QGroupBox(Panel1());
    m_rdG->setObjectName(QStringLiteral("RdG"));
    m_buttons = new QButtonGroup(this);
    auto* column = new QVBoxLayout(m_rdG);
    for (int i = 0; i < fees::kCurrencyCount; ++i) {
        auto* item = new QRadioButton(m_rdG);
        item->setObjectName(QStringLiteral("RdG%1").arg(i));
        // The id is the table index, so Item(i) finds the button by that id and checkedId in
        // GetIndex returns the index with no lookup.
        m_buttons->addButton(item, i);
        column->addWidget(item);
    }
    column->addStretch(1);
    ShowCancelButton();
    resize(kDesignWidth, kDesignHeight);
    layoutPanels();
}

void TEoroSet::layoutPanels() {
    ui_common::TFormCloseHelp::layoutPanels();
    // Keeps the box kBorder pixels inside the panel on every side: a 265×240 panel gives a 255×230
    // box at (5,5).
    if (m_rdG) m_rdG->setGeometry(Panel1()->rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
}

void TEoroSet::CreateHook() {
    ui_common::TFormCloseHelp::CreateHook();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA717"));
    setHelpTopic(QStringLiteral("EuroSymbol"));
    for (int i = 0; i < fees::kCurrencyCount; ++i) {
        const QString text = ui_common::FromCp(fees::CurrencyTexts()[i].text());
        Item(i)->setText(text);
        Item(i)->setAccessibleName(text);
    }
    // The first text is the default; a caller that has a stored index calls SetIndex after this to
    // replace it.
    SetIndex(0);
}

void TEoroSet::SetCaptions() {
    setWindowTitle(QStringLiteral("Σύμβολο Ευρώ"));
    m_rdG->setTitle(QStringLiteral("Σύμβολο Ευρώ"));
    m_rdG->setAccessibleName(QStringLiteral("Σύμβολο Ευρώ"));
}

QRadioButton* TEoroSet::Item(int index) const {
    return qobject_cast<QRadioButton*>(m_buttons->button(index));
}

void TEoroSet::SetIndex(int index) {
    // The report takes an index outside the list as the first text; so does the dialog.
    QRadioButton* item = Item(index);
    if (!item) item = Item(0);
    item->setChecked(true);
}

int TEoroSet::GetIndex() const {
    // Qt's checkedId is -1 while no button is checked, as before CreateHook has run SetIndex.
    return m_buttons->checkedId();
}

}  // namespace app
