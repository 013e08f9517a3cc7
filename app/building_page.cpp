#include "app/building_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/number_fields.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

using ui_common::CenterVerticallyOn;
using ui_common::FromCp;

QString Name(const char* pattern, int a) {
    return QString::asprintf(pattern, a);
}
QString Name(const char* pattern, int a, int b, int c) {
    return QString::asprintf(pattern, a, b, c);
}

// The scroll box content of a page column: rows at fixed places, a heading centred
// over them (over the whole column its rows would sit far below the heading's
// middle in a wide window).
class RowBox : public QWidget {
public:
    explicit RowBox(QLabel* heading) : m_heading(heading) { heading->setParent(this); }

    // The width the rows take from the left edge, in pixels.
    void setRowSpan(int span) {
        m_span = span;
        placeHeading();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        placeHeading();
    }

private:
    void placeHeading() {
        const int span = m_span > 0 ? std::min(m_span, width()) : width();
        m_heading->setGeometry(0, 0, span, m_heading->sizeHint().height());
    }

    QLabel* m_heading;
    int m_span = 0;
};

QScrollArea* ScrollBox(QWidget* content) {
    auto* box = new QScrollArea;
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setWidget(content);
    // The controls in it take the focus; the box itself shows no mark of it, and
    // scrolls to whichever control has it.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    return label;
}

// A column panel filled by its scroll box.
QWidget* Column(QScrollArea* box) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(box);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

// A drop-down list of the names of a table, its first entry selected.
template <std::size_t N>
QComboBox* NameList(const std::array<fees::NamedFactor, N>& table, const QString& objectName) {
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    for (const fees::NamedFactor& entry : table) list->addItem(FromCp(entry.Name.text()));
    list->setCurrentIndex(0);
    return list;
}

// Puts a widget at (left, top) with the given width (its own width when 0).
void Place(QWidget* w, int left, int top, int width = 0) {
    const QSize hint = w->sizeHint();
    w->setGeometry(left, top, width > 0 ? width : hint.width(), hint.height());
}

int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

// Room for every child of a row box, so that its scroll box can scroll to all of them.
void FitContent(QWidget* content, const std::vector<QWidget*>& rows) {
    if (rows.empty()) {
        content->setMinimumSize(0, 0);
        return;
    }
    int right = 0;
    int bottom = 0;
    for (const QWidget* w : rows) {
        right = std::max(right, w->x() + w->width());
        bottom = std::max(bottom, w->y() + w->height());
    }
    content->setMinimumSize(right + 4, bottom + 4);
}

constexpr int kRowLeft = 4;  // pixels from the column's left edge
const QString kAreaHint = QStringLiteral("Εμβαδόν χρήσης");

}  // namespace

std::vector<QWidget*> BuildingPage::UseRowView::widgets() const {
    return {name, area, equals, unit, studies};
}

std::vector<QWidget*> BuildingPage::StudyRowView::widgets() const {
    return {name, kat, category};
}

QString BuildingPage::captionOf(int page) {
    return QStringLiteral("ΚΤΙΡΙΟ %1").arg(page + 1);
}

BuildingPage::BuildingPage(int page, const Metrics& metrics, int rightColumnWidth) : m_metrics(metrics), m_page(page) {
    setObjectName(Name("KtirioPage_%d", page));
    // The first page's texts have no suffix; the others end with the page's caption.
    const QString x = page == 0 ? QString() : captionOf(page);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* leftContent = new QWidget;
    m_leftBox = ScrollBox(leftContent);
    m_leftBox->setObjectName(Name("LeftBox_%d", page));
    QWidget* leftPanel = Column(m_leftBox);
    leftPanel->setFixedWidth(m_metrics.layout.LayoutW625);

    m_useContent = new RowBox(Heading(QStringLiteral("Χρήσεις ") + x));
    m_useBox = ScrollBox(m_useContent);
    m_useBox->setObjectName(Name("UseBox_%d", page));
    QWidget* middlePanel = Column(m_useBox);

    m_studyContent = new RowBox(Heading(QStringLiteral("Μελέτες ") + x));
    m_studyBox = ScrollBox(m_studyContent);
    m_studyBox->setObjectName(Name("StudyBox_%d", page));
    m_rightPanel = Column(m_studyBox);
    m_rightPanel->setFixedWidth(std::max(rightColumnWidth, 0));

    columns->addWidget(leftPanel);
    columns->addWidget(middlePanel, 1);
    columns->addWidget(m_rightPanel);

    buildLeftColumn(leftContent, x);
}

void BuildingPage::buildLeftColumn(QWidget* content, const QString& x) {
    const QString caption = captionOf(m_page);
    const int g = 6;  // pixels between the controls of the left column
    const int w5 = m_metrics.layout.LayoutW5;
    std::vector<QWidget*> placed;
    auto add = [&](QWidget* w, int top, int width = 0) {
        w->setParent(content);
        Place(w, kRowLeft, top, width);
        placed.push_back(w);
        return w;
    };
    const int p = m_page;

    m_usesButton = new QPushButton(QStringLiteral("ΧΡΗΣΕΙΣ ") + x);
    m_usesButton->setToolTip(QStringLiteral("Επιλογή χρήσεων ") + caption);
    add(m_usesButton, m_metrics.firstButtonTop, w5);
    m_studiesButton = new QPushButton(QStringLiteral("ΜΕΛΕΤΕΣ ") + x);
    m_studiesButton->setToolTip(QStringLiteral("Επιλογή μελετών ") + caption);
    add(m_studiesButton, Bottom(m_usesButton) + g, w5);

    auto* kindLabel = new QLabel(QStringLiteral("Είδος Μελέτης ") + x);
    add(kindLabel, Bottom(m_studiesButton) + g);
    m_kindCombo = NameList(fees::KindTable(), Name("cmelkind_%d", p));
    add(m_kindCombo, Bottom(kindLabel) + 1, w5);

    auto* stageLabel = new QLabel(QStringLiteral("Στάδιο Μελέτης ") + x);
    add(stageLabel, Bottom(m_kindCombo) + g);
    m_stageCombo = NameList(fees::StageTable(), Name("cmelstadia_%d", p));
    add(m_stageCombo, Bottom(stageLabel) + 1, w5);

    auto* multipleLabel = new QLabel(QStringLiteral("Πολλαπλή εφαρμογή ") + x);
    add(multipleLabel, Bottom(m_stageCombo) + g);
    m_multipleSpin = new QSpinBox;
    m_multipleSpin->setObjectName(Name("cmelpolapl_%d", p));
    m_multipleSpin->setRange(1, BuildingEditor::kMaxApplications);
    m_multipleSpin->setValue(1);
    m_multipleSpin->setToolTip(QStringLiteral("Μελέτη Πολλαπλής εφαρμογής"));
    add(m_multipleSpin, Bottom(multipleLabel) + 1, m_metrics.spinWidth);
    // Its right edge lines up with the right edge of the "ΧΡΗΣΕΙΣ" button.
    m_multipleSpin->move(kRowLeft + w5 - m_metrics.spinWidth, m_multipleSpin->y());

    m_antiseismicBox = new QCheckBox(QStringLiteral("Αντισεισμικός ΝΑΙ"));
    m_antiseismicBox->setObjectName(Name("CkSesm_%d", p));
    m_antiseismicBox->setChecked(true);
    add(m_antiseismicBox, Bottom(m_multipleSpin) + 2 * g, w5);
    m_storeyBox = new QCheckBox(QStringLiteral("Ύψος ορόφων >=4.50μ"));
    m_storeyBox->setObjectName(Name("CkEgk_%d", p));
    m_storeyBox->setChecked(false);
    add(m_storeyBox, Bottom(m_antiseismicBox) + 2 * g, w5);
    m_storeyBox->hide();  // kept in its place: the project and its file carry the value
    m_safetyPlanBox = new QCheckBox(QStringLiteral("Σύνταξη ΣΑΥ-ΦΑΥ"));
    m_safetyPlanBox->setObjectName(Name("CkSay_%d", p));
    m_safetyPlanBox->setChecked(true);
    add(m_safetyPlanBox, Bottom(m_storeyBox) + 2 * g, w5);
    m_tenderBox = new QCheckBox(QStringLiteral("Τεύχη δημοπράτησης"));
    m_tenderBox->setObjectName(Name("CkTeyx_%d", p));
    m_tenderBox->setChecked(true);
    add(m_tenderBox, Bottom(m_safetyPlanBox) + 2 * g, w5);

    m_computeButton = new QPushButton(QStringLiteral("Υπολογισμός Αμοιβών"));
    m_computeButton->setToolTip(QStringLiteral("Υπολογισμός αμοιβών, τεύχος"));
    add(m_computeButton, Bottom(m_tenderBox) + 4 * g, w5);
    m_teyxosButton = new QPushButton(QStringLiteral("Τεύχος Αμοιβών"));
    m_teyxosButton->setToolTip(QStringLiteral("τεύχος αμοιβών"));
    add(m_teyxosButton, Bottom(m_computeButton) + 2 * g, w5);
    FitContent(content, placed);

    connect(m_usesButton, &QPushButton::clicked, this, &BuildingPage::usesClicked);
    connect(m_studiesButton, &QPushButton::clicked, this, &BuildingPage::studiesClicked);
    connect(m_kindCombo, &QComboBox::currentIndexChanged, this, &BuildingPage::kindChanged);
    connect(m_stageCombo, &QComboBox::currentIndexChanged, this, &BuildingPage::stageChanged);
    connect(m_multipleSpin, &QSpinBox::valueChanged, this, &BuildingPage::optionsEdited);
    for (QCheckBox* box : {m_antiseismicBox, m_storeyBox, m_safetyPlanBox, m_tenderBox})
        connect(box, &QCheckBox::toggled, this, &BuildingPage::optionsEdited);
    connect(m_computeButton, &QPushButton::clicked, this, &BuildingPage::computeClicked);
    connect(m_teyxosButton, &QPushButton::clicked, this, &BuildingPage::teyxosClicked);
}

fees::BuildingOptions BuildingPage::options() const {
    fees::BuildingOptions o;
    o.Kind = std::max(m_kindCombo->currentIndex(), 0);
    o.Stage = std::max(m_stageCombo->currentIndex(), 0);
    o.Applications = m_multipleSpin->value() > 0 ? m_multipleSpin->value() : 1;
    o.Antiseismic = m_antiseismicBox->isChecked();
    o.TallStoreys = m_storeyBox->isChecked();
    o.SafetyPlan = m_safetyPlanBox->isChecked();
    o.TenderDocs = m_tenderBox->isChecked();
    return o;
}

void BuildingPage::showOptions(const fees::BuildingOptions& o) {
    const QSignalBlocker b1(m_kindCombo), b2(m_stageCombo), b3(m_multipleSpin), b4(m_antiseismicBox), b5(m_storeyBox),
        b6(m_safetyPlanBox), b7(m_tenderBox);
    m_kindCombo->setCurrentIndex(o.Kind);
    m_stageCombo->setCurrentIndex(o.Stage);
    m_multipleSpin->setValue(o.Applications);
    m_antiseismicBox->setChecked(o.Antiseismic);
    m_storeyBox->setChecked(o.TallStoreys);
    m_safetyPlanBox->setChecked(o.SafetyPlan);
    m_tenderBox->setChecked(o.TenderDocs);
}

void BuildingPage::discard(const std::vector<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        w->hide();
        w->setObjectName(QString());  // no longer one of the page's named controls
        w->deleteLater();
    }
}

void BuildingPage::setUseRows(const std::vector<UseRow>& rows) {
    for (const UseRowView& row : m_useRows) discard(row.widgets());
    m_useRows.clear();
    const int p = m_page;
    for (const UseRow& row : rows) {
        const int u = row.use;
        UseRowView v;
        v.use = u;
        v.name = new QLabel(row.name, m_useContent);
        v.name->setObjectName(Name("lbx%d_%d_%d", p, u, 1));
        v.name->setWordWrap(true);
        v.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (row.noFee) {
            // Its studies come out 0.00 for it: said where the use is chosen.
            const QString noFee = QStringLiteral("ο Κανονισμός δεν δίνει αμοιβή με τον τύπο για αυτή τη χρήση");
            v.name->setToolTip(noFee);
            v.name->setAccessibleDescription(noFee);
        }

        v.area = new QLineEdit(row.areaText, m_useContent);
        v.area->setObjectName(Name("edx%d_%d_%d", p, u, 1));
        v.area->setToolTip(kAreaHint);
        v.area->setAccessibleName(QStringLiteral("Εμβαδόν ") + row.name);
        ShowNumberCheck(*v.area, CheckArea(row.areaText), kAreaHint);
        KeepFocusWhileAmbiguous(*v.area, CheckArea);

        v.equals = new QLabel(QStringLiteral("E="), m_useContent);
        v.equals->setObjectName(Name("lbx%d_%d_%d", p, u, 2));
        v.equals->adjustSize();

        v.unit = new QLabel(QStringLiteral("m²"), m_useContent);
        v.unit->setObjectName(Name("lbx%d_%d_%d", p, u, 3));
        v.unit->adjustSize();

        v.studies = new QPushButton(QStringLiteral("Μελέτες"), m_useContent);
        v.studies->setObjectName(Name("btx%d_%d_%d", p, u, 1));
        v.studies->setProperty("tag", u);
        v.studies->setToolTip(QStringLiteral("Επιλογή μελετών χρήσης "));

        QLineEdit* area = v.area;
        connect(v.area, &QLineEdit::textChanged, this, [this, u, area](const QString& text) {
            ShowNumberCheck(*area, CheckArea(text), kAreaHint);
            emit areaEdited(u, text);
        });
        connect(v.studies, &QPushButton::clicked, this, [this, u] { emit useStudiesClicked(u); });
        for (QWidget* w : v.widgets()) w->show();
        m_useRows.push_back(v);
    }
    orderTabs();
}

void BuildingPage::orderTabs() {
    // The left column, then the use rows, then the study rows, each row left to right:
    // rows built later would otherwise come after those built before them.
    QWidget* previous = m_teyxosButton;
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const UseRowView& row : m_useRows) {
        chain(row.area);
        chain(row.studies);
    }
    for (const StudyRowView& row : m_studyRows) chain(row.category);
}

void BuildingPage::placeUseRows(int room) {
    std::vector<QWidget*> placed;
    if (!m_useRows.empty()) {
        const LayoutMetrics& m = m_metrics.layout;
        const int labelHeight = m_metrics.labelHeight;
        // The use name takes its full width where the column has room for the whole row;
        // in a narrow window it wraps sooner, so that the row stays in view.
        const int unitWidth = m_useRows.front().unit->width();
        const int rest = 4 + m.LayoutW2 + 1 + unitWidth + 2 + m.LayoutW2 + 4;
        const int nameWidth = std::clamp(room - kRowLeft - rest, m.LayoutW5, m.LayoutW75);
        int top = labelHeight + 4;
        for (const UseRowView& row : m_useRows) {
            // The name wraps before the "E=" that overlaps its right end.
            row.name->setContentsMargins(0, 0, row.equals->width() + 2, 0);
            // As high as its lines (one or two for most names), at least as the area field.
            const int nameHeight = std::max(row.name->heightForWidth(nameWidth), row.area->sizeHint().height());
            row.name->setGeometry(kRowLeft, top, nameWidth, nameHeight);
            top += RoundHalfEven(1.1 * row.name->height());
            Place(row.area, kRowLeft + nameWidth + 4, 0, m.LayoutW2);
            CenterVerticallyOn(row.name, row.area);
            row.equals->move(row.area->x() - row.equals->width() - 2, 0);
            CenterVerticallyOn(row.area, row.equals);
            row.unit->move(row.area->x() + row.area->width() + 1, 0);
            CenterVerticallyOn(row.area, row.unit);
            Place(row.studies, row.unit->x() + row.unit->width() + 2, 0, m.LayoutW2);
            CenterVerticallyOn(row.area, row.studies);
            for (QWidget* w : row.widgets()) placed.push_back(w);
        }
        static_cast<RowBox*>(m_useContent)->setRowSpan(kRowLeft + nameWidth + rest);
        // A turn of the wheel moves the rows by whole rows, not by a fixed number of pixels.
        m_useBox->verticalScrollBar()->setSingleStep(std::max(1, m_useRows.front().area->sizeHint().height()));
    } else {
        static_cast<RowBox*>(m_useContent)->setRowSpan(0);
    }
    FitContent(m_useContent, placed);
}

void BuildingPage::setStudyRows(const std::vector<StudyRow>& rows) {
    for (const StudyRowView& row : m_studyRows) discard(row.widgets());
    m_studyRows.clear();
    const int p = m_page;
    for (const StudyRow& row : rows) {
        const int s = row.study;
        StudyRowView v;
        v.study = s;
        v.fullName = row.name;
        v.name = new QLabel(m_studyContent);
        v.name->setObjectName(Name("lbm%d_%d_%d", p, s, 1));

        v.kat = new QLabel(QStringLiteral("κατ."), m_studyContent);
        v.kat->setObjectName(Name("lbm%d_%d_%d", p, s, 2));
        v.kat->adjustSize();

        v.category = new QSpinBox(m_studyContent);
        v.category->setObjectName(Name("cmelKat_%d_%d_%d", p, s, 1));
        v.category->setRange(1, row.maxCategory);
        v.category->setValue(row.category);
        v.category->setToolTip(QStringLiteral("Κατηγορία μελέτης"));

        connect(v.category, &QSpinBox::valueChanged, this, [this, s](int value) { emit categoryChanged(s, value); });
        for (QWidget* w : v.widgets()) w->show();
        m_studyRows.push_back(v);
    }
    orderTabs();
}

void BuildingPage::placeStudyRows(int room) {
    const LayoutMetrics& m = m_metrics.layout;
    int top = m_metrics.labelHeight + 4;
    const int spinWidth = m_metrics.spinWidth;
    const int step = RoundHalfEven(1.2 * m_metrics.spinHeight);
    // "κατ." stands LayoutW75 right of the name where the column has room for it.
    const int katOffset = std::clamp(room - kRowLeft - m.LayoutW - spinWidth, m.LayoutW5, m.LayoutW75);
    std::vector<QWidget*> placed;
    for (const StudyRowView& row : m_studyRows) {
        // A name longer than its room is shortened; the whole name is its tool tip.
        row.name->setText(row.name->fontMetrics().elidedText(row.fullName, Qt::ElideRight, katOffset - 4));
        row.name->setToolTip(row.name->text() != row.fullName ? row.fullName : QString());
        row.name->adjustSize();
        row.name->move(kRowLeft, top);
        row.kat->move(kRowLeft + katOffset, top);
        row.category->setGeometry(row.kat->x() + m.LayoutW, 0, spinWidth, row.category->sizeHint().height());
        row.category->move(row.category->x(), row.name->y() + (row.name->height() - row.category->height()) / 2);
        top += step;
        for (QWidget* w : row.widgets()) placed.push_back(w);
    }
    static_cast<RowBox*>(m_studyContent)->setRowSpan(kRowLeft + katOffset + m.LayoutW + spinWidth);
    m_studyBox->verticalScrollBar()->setSingleStep(std::max(1, step));
    FitContent(m_studyContent, placed);
}

void BuildingPage::setRightColumnWidth(int width) {
    m_rightPanel->setFixedWidth(std::max(width, 0));
}

void BuildingPage::setReportButtonsEnabled(bool compute, bool teyxos) {
    m_computeButton->setEnabled(compute);
    m_teyxosButton->setEnabled(teyxos);
}

}  // namespace app
