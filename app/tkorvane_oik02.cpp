#include "app/tkorvane_oik02.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace app {

void TkorvaneOIK02::FormCreate() {
    TkorvaneOIK01::FormCreate();
    connect(Panel(EditorPanel::Studies).closeButton, &QPushButton::clicked, this, [this] { CloseMeletesBtnClick(); });
    connect(Panel(EditorPanel::Studies).okButton, &QPushButton::clicked, this, [this] { CloseMeletesBtnClick(); });
    connect(Panel(EditorPanel::UseStudies).closeButton, &QPushButton::clicked, this,
            [this] { CloseMeletesXrisisBtnClick(); });
    connect(Panel(EditorPanel::UseStudies).okButton, &QPushButton::clicked, this,
            [this] { CloseMeletesXrisisBtnClick(); });
}

void TkorvaneOIK02::OnMeletesClick() {
    m_editor->toggleStudies();
    SyncView();
}

void TkorvaneOIK02::OnXriseisMeletesClick(int use) {
    m_editor->toggleUseStudies(use);
    SyncView();
}

void TkorvaneOIK02::CloseMeletesBtnClick() {
    m_editor->closeStudies();
    SyncView();
}

void TkorvaneOIK02::CloseMeletesXrisisBtnClick() {
    m_editor->closeUseStudies();
    SyncView();
}

void TkorvaneOIK02::RefreshCategories(int building) {
    m_editor->refreshCategories(building);
    SyncView();
}

void TkorvaneOIK02::ClearStudyRows(int page) {
    m_editor->clearStudyRows(page);
    SyncView();
}

void TkorvaneOIK02::ShowBuildingStudies(int building) {
    m_editor->showBuildingStudies(building);
    SyncView();
}

void TkorvaneOIK02::ApplyStudyChoice() {
    m_editor->applyStudyChoice();
    SyncView();
}

void TkorvaneOIK02::ApplyUseStudyChoice() {
    m_editor->applyUseStudyChoice();
    SyncView();
}

void TkorvaneOIK02::StoreStudyCategory(int building, int study) {
    m_editor->storeStudyCategory(building, study);
}

void TkorvaneOIK02::StoreAllStudyCategories(int building) {
    m_editor->storeAllStudyCategories(building);
}

void TkorvaneOIK02::SyncView() {
    TkorvaneOIK01::SyncView();
    for (int p = 0; p < m_editor->pageCount(); ++p) SyncStudyRows(p);
    SyncPanel(EditorPanel::Studies);
    SyncPanel(EditorPanel::UseStudies);
}

void TkorvaneOIK02::SyncStudyRows(int p) {
    PageView& v = m_pages[p];
    const EditorPage& page = m_editor->page(p);
    if (v.studyRowsRevision == page.studyRowsRevision) return;
    v.studyRowsRevision = page.studyRowsRevision;
    DiscardWidgets(v.studyRowWidgets);

    for (const StudyRow& row : page.studyRows) {
        const int s = row.study;
        auto* name = new QLabel(v.studyContent);
        name->setObjectName(QString::asprintf("lbm%d_%d_%d", p, s, 1));
        name->setProperty("fullName", row.name);

        auto* kat = new QLabel(QStringLiteral("κατ."), v.studyContent);
        kat->setObjectName(QString::asprintf("lbm%d_%d_%d", p, s, 2));
        kat->adjustSize();

        auto* category = new QSpinBox(v.studyContent);
        category->setObjectName(QString::asprintf("cmelKat_%d_%d_%d", p, s, 1));
        category->setRange(1, row.maxCategory);
        category->setValue(row.category);
        category->setToolTip(QStringLiteral("Κατηγορία μελέτης"));

        connect(category, &QSpinBox::valueChanged, this,
                [this, p, s](int value) { m_editor->setCategory(p, s, value); });
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(kat), static_cast<QWidget*>(category)}) {
            w->show();
            v.studyRowWidgets.push_back(w);
        }
    }
    PlaceRows(p);
}

void TkorvaneOIK02::PlaceRows(int p) {
    TkorvaneOIK01::PlaceRows(p);
    PageView& v = m_pages[p];
    const int left = 4;
    int top = m_Label1->sizeHint().height() + 4;
    const int spinWidth = m_SpinKtiriaN->sizeHint().width();
    const int step = RoundHalfEven(1.2 * m_SpinKtiriaN->sizeHint().height());
    // "κατ." stands LayoutW75 right of the name where the column has room for it.
    const int katOffset =
        std::clamp(ColumnRoom(false) - left - m_layout.LayoutW - spinWidth, m_layout.LayoutW5, m_layout.LayoutW75);
    int right = 0;
    int bottom = 0;
    for (std::size_t i = 0; i + 2 < v.studyRowWidgets.size(); i += 3) {
        auto* name = static_cast<QLabel*>(v.studyRowWidgets[i]);
        QWidget* kat = v.studyRowWidgets[i + 1];
        QWidget* category = v.studyRowWidgets[i + 2];
        // A name longer than its room is shortened; the whole name is its tool tip.
        const QString full = name->property("fullName").toString();
        name->setText(name->fontMetrics().elidedText(full, Qt::ElideRight, katOffset - 4));
        name->setToolTip(name->text() != full ? full : QString());
        name->adjustSize();
        name->move(left, top);
        kat->move(left + katOffset, top);
        category->setGeometry(kat->x() + m_layout.LayoutW, 0, spinWidth, category->sizeHint().height());
        category->move(category->x(), name->y() + (name->height() - category->height()) / 2);
        top += step;
        for (const QWidget* w : {static_cast<QWidget*>(name), kat, category}) {
            right = std::max(right, w->x() + w->width());
            bottom = std::max(bottom, w->y() + w->height());
        }
    }
    v.studyContent->setMinimumSize(v.studyRowWidgets.empty() ? 0 : right + 4,
                                   v.studyRowWidgets.empty() ? 0 : bottom + 4);
}

}  // namespace app
