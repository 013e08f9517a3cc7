#include "app/tkorvane_oik01.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/parameter_commands.h"
#include "common/cp1253.h"
#include "report/qt/cp1253_text.h"

namespace app {
namespace {

using report::FromCp;

QString Name(const char* pattern, int a) {
    return QString::asprintf(pattern, a);
}
QString Name(const char* pattern, int a, int b, int c) {
    return QString::asprintf(pattern, a, b, c);
}

// The scroll box content of a page column: rows at fixed places, a heading across the top.
class RowBox : public QWidget {
public:
    explicit RowBox(QLabel* heading) : m_heading(heading) { heading->setParent(this); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_heading->setGeometry(0, 0, width(), m_heading->sizeHint().height());
    }

private:
    QLabel* m_heading;
};

QScrollArea* ScrollBox(QWidget* content) {
    auto* box = new QScrollArea;
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setWidget(content);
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

// Puts a widget at (left, top) with the given width (its own width when 0).
void Place(QWidget* w, int left, int top, int width = 0) {
    const QSize hint = w->sizeHint();
    w->setGeometry(left, top, width > 0 ? width : hint.width(), hint.height());
}

int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

void CentreVerticallyOn(const QWidget* reference, QWidget* w) {
    w->move(w->x(), reference->y() + (reference->height() - w->height()) / 2);
}

// Room for every child of a row box, so that its scroll box can scroll to all of them.
void FitContent(QWidget* content, const std::vector<QWidget*>& rows) {
    int right = 0;
    int bottom = 0;
    for (const QWidget* w : rows) {
        right = std::max(right, w->x() + w->width());
        bottom = std::max(bottom, w->y() + w->height());
    }
    content->setMinimumSize(right + 4, bottom + 4);
}

}  // namespace

TkorvaneOIK01::TkorvaneOIK01(const common::ProgramFolder& folder, WindowServices& services)
    : Tkorvane0000(folder, services) {
    m_Label1 = new QLabel;
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_SpinKtiriaN = new QSpinBox;
    m_SpinKtiriaN->setObjectName(QStringLiteral("SpinKtiriaN"));
    auto* number = new QHBoxLayout(m_PnlKtiriaNumber);
    number->setContentsMargins(4, 0, 4, 0);
    number->addWidget(m_Label1);
    number->addWidget(m_SpinKtiriaN);

    m_KtirioTab = new QTabWidget;
    m_KtirioTab->setObjectName(QStringLiteral("KtirioTab"));
    auto* editor = new QVBoxLayout(m_Panel1);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(m_KtirioTab);

    BuildFloatingPanel(EditorPanel::Uses, "PnlKtiria", "LbXrisisTop", "ListKtiria", "PnlKtiriaBot", "OKXriseisBtn",
                       "CloseXriseisBtn");
    BuildFloatingPanel(EditorPanel::Studies, "PnlMeletes", "LbMeletesTop", "ListMeletes", "PnlMeletesBot",
                       "OKMeletesBtn", "CloseMeletesBtn");
    BuildFloatingPanel(EditorPanel::UseStudies, "PnlMeletesXrisis", "LbMeletesXrTop", "ListMeletesXrisis",
                       "PnlMeletesXrisisBot", "OKMeletesXrisisBtn", "CloseMeletesXrisisBtn");
}

TkorvaneOIK01::~TkorvaneOIK01() = default;

void TkorvaneOIK01::BuildFloatingPanel(EditorPanel which, const char* panelName, const char* titleName,
                                       const char* listName, const char* bottomName, const char* okName,
                                       const char* closeName) {
    FloatingPanel& p = Panel(which);
    p.panel = new QFrame(m_Panel1);
    p.panel->setObjectName(QString::fromLatin1(panelName));
    p.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p.panel->setLineWidth(2);
    p.panel->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(p.panel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    auto* titleRow = new QHBoxLayout;
    p.title = new QLabel;
    p.title->setObjectName(QString::fromLatin1(titleName));
    QFont bold = p.title->font();
    bold.setBold(true);
    bold.setUnderline(true);
    p.title->setFont(bold);
    p.title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p.closeButton = new QPushButton;
    p.closeButton->setObjectName(QString::fromLatin1(closeName));
    p.closeButton->setFixedWidth(p.closeButton->fontMetrics().horizontalAdvance(QStringLiteral("XXX")) + 8);
    titleRow->addWidget(p.title, 1);
    titleRow->addWidget(p.closeButton, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    p.list = new QListWidget;
    p.list->setObjectName(QString::fromLatin1(listName));
    p.list->setCursor(Qt::PointingHandCursor);
    p.list->setBackgroundRole(QPalette::Button);
    column->addWidget(p.list, 1);

    p.bottomBar = new QWidget;
    p.bottomBar->setObjectName(QString::fromLatin1(bottomName));
    auto* bottom = new QHBoxLayout(p.bottomBar);
    bottom->setContentsMargins(0, 2, 0, 2);
    p.okButton = new QPushButton;
    p.okButton->setObjectName(QString::fromLatin1(okName));
    bottom->addStretch(1);
    bottom->addWidget(p.okButton);
    bottom->addStretch(1);
    column->addWidget(p.bottomBar);

    for (QWidget* w : {static_cast<QWidget*>(p.panel), static_cast<QWidget*>(p.title), p.bottomBar})
        w->installEventFilter(this);
    connect(p.list, &QListWidget::itemChanged, this, [this, which](QListWidgetItem* item) {
        const FloatingPanel& fp = Panel(which);
        m_editor->setPanelItemChecked(which, fp.list->row(item), item->checkState() == Qt::Checked);
    });
    p.panel->hide();
}

void TkorvaneOIK01::FormCreate() {
    Tkorvane0000::FormCreate();
    for (FloatingPanel& p : m_panels) p.dragging = false;
    m_SpinKtiriaN->setRange(1, 10);

    m_Project = std::make_unique<Project>(m_tables);
    m_Project->Clear();
    m_editor = std::make_unique<BuildingEditor>(*m_Project);
    {
        const QSignalBlocker block(m_SpinKtiriaN);
        m_SpinKtiriaN->setValue(1);
    }
    m_EventsOn = true;
    SpinKtiriaNChange();

    for (FloatingPanel& p : m_panels) p.panel->hide();
    PlacePanels();
    for (FloatingPanel& p : m_panels) p.title->setFixedHeight(2 * m_layout.LayoutH115);

    connect(m_SpinKtiriaN, &QSpinBox::valueChanged, this, [this] { SpinKtiriaNChange(); });
    connect(m_KtirioTab, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_editor->pageCount()) m_editor->setActivePage(index);
    });
    m_KtirioTab->installEventFilter(this);
    connect(Panel(EditorPanel::Uses).closeButton, &QPushButton::clicked, this, [this] { CloseXriseisBtnClick(); });
    connect(Panel(EditorPanel::Uses).okButton, &QPushButton::clicked, this, [this] { CloseXriseisBtnClick(); });

    connect(m_ParametersArxmenu, &QAction::triggered, this,
            [this] { EditArchitecturalParameters(this, m_services, m_tables, m_sink, m_SetFileName); });
    connect(m_ParametersEgkmenu, &QAction::triggered, this,
            [this] { EditInstallationParameters(this, m_services, m_tables, m_sink, m_SetFileName); });
    connect(m_Parameterskm, &QAction::triggered, this,
            [this] { EditKmParameters(this, m_services, m_tables, m_sink, m_KmdFileName); });
    connect(m_EuroSymbolmenu, &QAction::triggered, this, [this] {
        m_EuroIndex = ChooseEuroIndex(this, m_services, m_EuroIndex);
        // Kept at once, not only when the program ends.
        m_ini.WriteIniInteger("", "EURO", "INDEX", m_EuroIndex);
    });
}

void TkorvaneOIK01::PlacePanels() {
    // The window is not shown yet: settle the layouts so that the editor area has its size.
    if (layout()) layout()->activate();
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
    if (m_Panel1->layout()) m_Panel1->layout()->activate();
    EditorArea area;
    area.width = m_Panel1->width();
    area.clientHeight = m_Panel1->contentsRect().height();
    area.left = 0;
    area.tabTop = m_KtirioTab->y();
    area.tabWidth = m_KtirioTab->width();
    area.topBarHeight = m_PnlTop->height();
    area.usesBottomBarHeight = Panel(EditorPanel::Uses).bottomBar->sizeHint().height();
    const FloatingPanelGeometry g = PlaceFloatingPanels(m_layout, area);
    Panel(EditorPanel::Uses).panel->setGeometry(g.uses);
    Panel(EditorPanel::Studies).panel->setGeometry(g.studies);
    Panel(EditorPanel::UseStudies).panel->setGeometry(g.useStudies);
}

void TkorvaneOIK01::FormDestroy() {
    if (!m_projectSavedAtClose) SaveProject();
    m_EventsOn = false;
    Tkorvane0000::FormDestroy();
}

void TkorvaneOIK01::SetCaptions() {
    Tkorvane0000::SetCaptions();
    m_Label1->setText(QStringLiteral("Αριθμ. Συγκροτημάτων Κτιρίων"));
    m_Parametersmenu->setTitle(QStringLiteral("Παράμετροι"));
    m_ParametersArxmenu->setText(QStringLiteral("Αρχιτεκτονικές-Στατικές μελέτες"));
    m_ParametersEgkmenu->setText(QStringLiteral("Μελέτες εγκαταστάσεων"));
    m_Parameterskm->setText(QStringLiteral("Συντελεστές κ μ μελετών"));
    m_EuroSymbolmenu->setText(QStringLiteral("Σύμβολο Ευρώ"));
    Panel(EditorPanel::Uses).title->setText(QStringLiteral("     ΧΡΗΣΕΙΣ"));
    Panel(EditorPanel::Studies).title->setText(QStringLiteral("     ΜΕΛΕΤΕΣ"));
    Panel(EditorPanel::UseStudies).title->setText(QStringLiteral("     ΜΕΛΕΤΕΣ"));
    for (FloatingPanel& p : m_panels) {
        p.okButton->setText(QStringLiteral("OK"));
        p.closeButton->setText(QStringLiteral("X"));
    }
}

QString TkorvaneOIK01::PageSuffix(int page) const {
    return page == 0 ? QString() : QStringLiteral("ΚΤΙΡΙΟ %1").arg(page + 1);
}

int TkorvaneOIK01::RightPanelWidth() const {
    return RoundHalfEven((m_KtirioTab->width() - m_layout.LayoutW625) * 0.45);
}

void TkorvaneOIK01::FormResize() {
    const int width = std::max(RightPanelWidth(), 0);
    for (PageView& v : m_pages) v.rightPanel->setFixedWidth(width);
    for (int p = 0; p < static_cast<int>(m_pages.size()); ++p) PlaceRows(p);
}

bool TkorvaneOIK01::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_KtirioTab && event->type() == QEvent::Resize) {
        if (m_EventsOn) FormResize();
        return false;
    }
    for (FloatingPanel& p : m_panels) {
        if (watched != p.panel && watched != p.title && watched != p.bottomBar) continue;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                p.dragging = true;
                p.dragStart = static_cast<QMouseEvent*>(event)->position().toPoint();
                return true;
            case QEvent::MouseMove:
                if (p.dragging) {
                    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                    MoveControlBy(p.panel, p.dragStart.x() - at.x(), p.dragStart.y() - at.y());
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease:
                p.dragging = false;
                return true;
            default:
                break;
        }
        break;
    }
    return Tkorvane0000::eventFilter(watched, event);
}

void TkorvaneOIK01::BuildPage(int p) {
    PageView v;
    const QString caption = QStringLiteral("ΚΤΙΡΙΟ %1").arg(p + 1);
    const QString x = PageSuffix(p);
    const int g = 6;  // pixels between the controls of the left column

    v.page = new QWidget;
    v.page->setObjectName(Name("KtirioPage_%d", p));
    auto* columns = new QHBoxLayout(v.page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* leftContent = new QWidget;
    v.leftPanel = new QWidget;
    v.leftPanel->setFixedWidth(m_layout.LayoutW625);
    v.leftBox = ScrollBox(leftContent);
    v.leftBox->setObjectName(Name("LeftBox_%d", p));
    (new QVBoxLayout(v.leftPanel))->addWidget(v.leftBox);
    v.leftPanel->layout()->setContentsMargins(0, 0, 0, 0);

    v.useContent = new RowBox(Heading(QStringLiteral("Χρήσεις ") + x));
    v.middlePanel = new QWidget;
    v.useBox = ScrollBox(v.useContent);
    v.useBox->setObjectName(Name("UseBox_%d", p));
    (new QVBoxLayout(v.middlePanel))->addWidget(v.useBox);
    v.middlePanel->layout()->setContentsMargins(0, 0, 0, 0);

    v.studyContent = new RowBox(Heading(QStringLiteral("Μελέτες ") + x));
    v.rightPanel = new QWidget;
    v.rightPanel->setFixedWidth(std::max(RightPanelWidth(), 0));
    v.studyBox = ScrollBox(v.studyContent);
    v.studyBox->setObjectName(Name("StudyBox_%d", p));
    (new QVBoxLayout(v.rightPanel))->addWidget(v.studyBox);
    v.rightPanel->layout()->setContentsMargins(0, 0, 0, 0);

    columns->addWidget(v.leftPanel);
    columns->addWidget(v.middlePanel, 1);
    columns->addWidget(v.rightPanel);

    const int left = 4;
    const int w5 = m_layout.LayoutW5;
    std::vector<QWidget*> placed;
    auto add = [&](QWidget* w, int top, int width = 0) {
        w->setParent(leftContent);
        Place(w, left, top, width);
        placed.push_back(w);
        return w;
    };

    v.usesButton = new QPushButton(QStringLiteral("ΧΡΗΣΕΙΣ ") + x);
    v.usesButton->setToolTip(QStringLiteral("Επιλογή χρήσεων ") + caption);
    add(v.usesButton, m_PnlKtiriaNumber->sizeHint().height() / 2, w5);
    v.studiesButton = new QPushButton(QStringLiteral("ΜΕΛΕΤΕΣ ") + x);
    v.studiesButton->setToolTip(QStringLiteral("Επιλογή μελετών ") + caption);
    add(v.studiesButton, Bottom(v.usesButton) + g, w5);

    auto* kindLabel = new QLabel(QStringLiteral("Είδος Μελέτης ") + x);
    add(kindLabel, Bottom(v.studiesButton) + g);
    v.kindCombo = new QComboBox;
    v.kindCombo->setObjectName(Name("cmelkind_%d", p));
    for (const fees::NamedFactor& kind : fees::KindTable()) v.kindCombo->addItem(FromCp(kind.Name.text()));
    v.kindCombo->setCurrentIndex(0);
    add(v.kindCombo, Bottom(kindLabel) + 1, w5);

    auto* stageLabel = new QLabel(QStringLiteral("Στάδιο Μελέτης ") + x);
    add(stageLabel, Bottom(v.kindCombo) + g);
    v.stageCombo = new QComboBox;
    v.stageCombo->setObjectName(Name("cmelstadia_%d", p));
    for (const fees::NamedFactor& stage : fees::StageTable()) v.stageCombo->addItem(FromCp(stage.Name.text()));
    v.stageCombo->setCurrentIndex(0);
    add(v.stageCombo, Bottom(stageLabel) + 1, w5);

    auto* multipleLabel = new QLabel(QStringLiteral("Πολλαπλή εφαρμογή ") + x);
    add(multipleLabel, Bottom(v.stageCombo) + g);
    v.multipleSpin = new QSpinBox;
    v.multipleSpin->setObjectName(Name("cmelpolapl_%d", p));
    v.multipleSpin->setRange(1, BuildingEditor::kMaxApplications);
    v.multipleSpin->setValue(1);
    v.multipleSpin->setToolTip(QStringLiteral("Μελέτη Πολλαπλής εφαρμογής"));
    const int spinWidth = m_SpinKtiriaN->sizeHint().width();
    add(v.multipleSpin, Bottom(multipleLabel) + 1, spinWidth);
    // Its right edge lines up with the right edge of the "ΧΡΗΣΕΙΣ" button.
    v.multipleSpin->move(left + w5 - spinWidth, v.multipleSpin->y());

    v.antiseismicBox = new QCheckBox(QStringLiteral("Αντισεισμικός ΝΑΙ"));
    v.antiseismicBox->setObjectName(Name("CkSesm_%d", p));
    v.antiseismicBox->setChecked(true);
    add(v.antiseismicBox, Bottom(v.multipleSpin) + 2 * g, w5);
    v.storeyBox = new QCheckBox(QStringLiteral("Υψος ορόφων >=4.50μ"));
    v.storeyBox->setObjectName(Name("CkEgk_%d", p));
    v.storeyBox->setChecked(false);
    add(v.storeyBox, Bottom(v.antiseismicBox) + 2 * g, w5);
    v.storeyBox->hide();  // kept in its place: the project and its file carry the value
    v.safetyPlanBox = new QCheckBox(QStringLiteral("Σύνταξη ΣΑΥ-ΦΑΥ"));
    v.safetyPlanBox->setObjectName(Name("CkSay_%d", p));
    v.safetyPlanBox->setChecked(true);
    add(v.safetyPlanBox, Bottom(v.storeyBox) + 2 * g, w5);
    v.tenderBox = new QCheckBox(QStringLiteral("Τεύχη δημοπράτησης"));
    v.tenderBox->setObjectName(Name("CkTeyx_%d", p));
    v.tenderBox->setChecked(true);
    add(v.tenderBox, Bottom(v.safetyPlanBox) + 2 * g, w5);

    v.computeButton = new QPushButton(QStringLiteral("Υπολογισμός Αμοιβών"));
    v.computeButton->setToolTip(QStringLiteral("Υπολογισμός αμοιβών, τεύχος"));
    add(v.computeButton, Bottom(v.tenderBox) + 4 * g, w5);
    v.teyxosButton = new QPushButton(QStringLiteral("Τεύχος Αμοιβών"));
    v.teyxosButton->setToolTip(QStringLiteral("τεύχος αμοιβών"));
    add(v.teyxosButton, Bottom(v.computeButton) + 2 * g, w5);
    v.computeButton->setEnabled(m_computeAvailable);
    v.teyxosButton->setEnabled(m_teyxosAvailable);
    FitContent(leftContent, placed);

    connect(v.usesButton, &QPushButton::clicked, this, [this] { OnXriseisClick(); });
    connect(v.studiesButton, &QPushButton::clicked, this, [this] { OnMeletesClick(); });
    connect(v.kindCombo, &QComboBox::currentIndexChanged, this, [this, p] {
        ReadOptions(p);
        OnMelKindClick();
    });
    connect(v.stageCombo, &QComboBox::currentIndexChanged, this, [this, p] {
        ReadOptions(p);
        OnMelStadioClick();
    });
    connect(v.multipleSpin, &QSpinBox::valueChanged, this, [this, p] { ReadOptions(p); });
    for (QCheckBox* box : {v.antiseismicBox, v.storeyBox, v.safetyPlanBox, v.tenderBox})
        connect(box, &QCheckBox::toggled, this, [this, p] { ReadOptions(p); });
    connect(v.computeButton, &QPushButton::clicked, this, [this] { ComputeBtnClick(); });
    connect(v.teyxosButton, &QPushButton::clicked, this, [this] { TeyxosBtnClick(); });

    m_pages.push_back(v);
    const QSignalBlocker block(m_KtirioTab);
    m_KtirioTab->addTab(v.page, caption);
}

void TkorvaneOIK01::ReadOptions(int p) {
    const PageView& v = m_pages[p];
    fees::BuildingOptions o;
    o.Kind = std::max(v.kindCombo->currentIndex(), 0);
    o.Stage = std::max(v.stageCombo->currentIndex(), 0);
    o.Applications = v.multipleSpin->value() > 0 ? v.multipleSpin->value() : 1;
    o.Antiseismic = v.antiseismicBox->isChecked();
    o.TallStoreys = v.storeyBox->isChecked();
    o.SafetyPlan = v.safetyPlanBox->isChecked();
    o.TenderDocs = v.tenderBox->isChecked();
    m_editor->setOptions(p, o);
}

void TkorvaneOIK01::SyncOptions(int p) {
    PageView& v = m_pages[p];
    const EditorPage& page = m_editor->page(p);
    if (v.optionsRevision == page.optionsRevision) return;
    v.optionsRevision = page.optionsRevision;
    const fees::BuildingOptions& o = page.options;
    const QSignalBlocker b1(v.kindCombo), b2(v.stageCombo), b3(v.multipleSpin), b4(v.antiseismicBox), b5(v.storeyBox),
        b6(v.safetyPlanBox), b7(v.tenderBox);
    v.kindCombo->setCurrentIndex(o.Kind);
    v.stageCombo->setCurrentIndex(o.Stage);
    v.multipleSpin->setValue(o.Applications);
    v.antiseismicBox->setChecked(o.Antiseismic);
    v.storeyBox->setChecked(o.TallStoreys);
    v.safetyPlanBox->setChecked(o.SafetyPlan);
    v.tenderBox->setChecked(o.TenderDocs);
}

void TkorvaneOIK01::DiscardWidgets(std::vector<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        w->hide();
        w->setObjectName(QString());  // no longer one of the page's named controls
        w->deleteLater();
    }
    widgets.clear();
}

void TkorvaneOIK01::SyncUseRows(int p) {
    PageView& v = m_pages[p];
    const EditorPage& page = m_editor->page(p);
    if (v.useRowsRevision == page.useRowsRevision) return;
    v.useRowsRevision = page.useRowsRevision;
    DiscardWidgets(v.useRowWidgets);

    for (const UseRow& row : page.useRows) {
        const int u = row.use;
        auto* name = new QLabel(row.name, v.useContent);
        name->setObjectName(Name("lbx%d_%d_%d", p, u, 1));
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        auto* area = new QLineEdit(row.areaText, v.useContent);
        area->setObjectName(Name("edx%d_%d_%d", p, u, 1));
        area->setToolTip(QStringLiteral("Εμβαδόν χρήσης"));

        auto* equals = new QLabel(QStringLiteral("E="), v.useContent);
        equals->setObjectName(Name("lbx%d_%d_%d", p, u, 2));
        equals->adjustSize();

        auto* unit = new QLabel(QStringLiteral("m²"), v.useContent);
        unit->setObjectName(Name("lbx%d_%d_%d", p, u, 3));
        unit->adjustSize();

        auto* studies = new QPushButton(QStringLiteral("Μελέτες"), v.useContent);
        studies->setObjectName(Name("btx%d_%d_%d", p, u, 1));
        studies->setProperty("tag", u);
        studies->setToolTip(QStringLiteral("Επιλογή μελετών χρήσης "));

        connect(area, &QLineEdit::textChanged, this,
                [this, p, u](const QString& text) { m_editor->setAreaText(p, u, text); });
        connect(studies, &QPushButton::clicked, this, [this, u] { OnXriseisMeletesClick(u); });
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(area), static_cast<QWidget*>(equals),
                           static_cast<QWidget*>(unit), static_cast<QWidget*>(studies)}) {
            w->show();
            v.useRowWidgets.push_back(w);
        }
    }
    PlaceRows(p);
}

int TkorvaneOIK01::ColumnRoom(bool uses) const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right = std::max(RightPanelWidth(), 0);
    const int width = uses ? m_KtirioTab->width() - m_layout.LayoutW625 - right : right;
    return width - scrollBar - 8;
}

void TkorvaneOIK01::PlaceRows(int p) {
    PageView& v = m_pages[p];
    if (v.useRowWidgets.empty()) {
        v.useContent->setMinimumSize(0, 0);
        return;
    }
    const int labelHeight = m_Label1->sizeHint().height();
    const int left = 4;
    // The use name takes its full width where the column has room for the whole row;
    // in a narrow window it wraps sooner, so that the row stays in view.
    const int unitWidth = v.useRowWidgets[3]->width();
    const int rest = 4 + m_layout.LayoutW2 + 1 + unitWidth + 2 + m_layout.LayoutW2 + 4;
    const int nameWidth = std::clamp(ColumnRoom(true) - left - rest, m_layout.LayoutW5, m_layout.LayoutW75);
    int top = labelHeight + 4;
    for (std::size_t i = 0; i + 4 < v.useRowWidgets.size(); i += 5) {
        QWidget* name = v.useRowWidgets[i];
        QWidget* area = v.useRowWidgets[i + 1];
        QWidget* equals = v.useRowWidgets[i + 2];
        QWidget* unit = v.useRowWidgets[i + 3];
        QWidget* studies = v.useRowWidgets[i + 4];
        name->setGeometry(left, top, nameWidth, 4 * labelHeight);
        top += RoundHalfEven(1.1 * name->height());
        Place(area, left + nameWidth + 4, 0, m_layout.LayoutW2);
        CentreVerticallyOn(name, area);
        equals->move(area->x() - equals->width() - 2, 0);
        CentreVerticallyOn(area, equals);
        // The name wraps before the "E=" that overlaps its right end.
        name->setContentsMargins(0, 0, equals->width() + 2, 0);
        unit->move(area->x() + area->width() + 1, 0);
        CentreVerticallyOn(area, unit);
        Place(studies, unit->x() + unit->width() + 2, 0, m_layout.LayoutW2);
        CentreVerticallyOn(area, studies);
    }
    FitContent(v.useContent, v.useRowWidgets);
}

void TkorvaneOIK01::SyncPanel(EditorPanel which) {
    FloatingPanel& p = Panel(which);
    const EditorPanelState& state = m_editor->panel(which);
    if (p.itemsRevision != state.revision) {
        p.itemsRevision = state.revision;
        const QSignalBlocker block(p.list);
        p.list->clear();
        for (const fees::CheckListItem& item : state.items) {
            auto* row = new QListWidgetItem(FromCp(item.Name), p.list);
            Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
            if (item.Enabled) flags |= Qt::ItemIsEnabled;
            row->setFlags(flags);
            row->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    if (p.panel->isVisibleTo(this) != state.open) p.panel->setVisible(state.open);
    if (state.open) p.panel->raise();
}

void TkorvaneOIK01::SyncView() {
    while (static_cast<int>(m_pages.size()) < m_editor->pageCount()) BuildPage(static_cast<int>(m_pages.size()));
    for (int p = 0; p < m_editor->pageCount(); ++p) {
        SyncOptions(p);
        SyncUseRows(p);
    }
    {
        const QSignalBlocker block(m_KtirioTab);
        for (int p = 0; p < static_cast<int>(m_pages.size()); ++p)
            m_KtirioTab->setTabVisible(p, p < m_editor->shownCount());
        if (m_editor->activePage() >= 0) m_KtirioTab->setCurrentIndex(m_editor->activePage());
    }
    SyncPanel(EditorPanel::Uses);
}

void TkorvaneOIK01::SetControlsEnabledForReports(bool compute, bool teyxos) {
    m_computeAvailable = compute;
    m_teyxosAvailable = teyxos;
    for (PageView& v : m_pages) {
        v.computeButton->setEnabled(compute);
        v.teyxosButton->setEnabled(teyxos);
    }
}

void TkorvaneOIK01::SetBuildingCount(int count, bool addBuildings) {
    m_editor->setBuildingCount(count, addBuildings);
    // The number shown is always the number of pages shown, also after a failed load.
    if (count >= m_SpinKtiriaN->minimum() && count <= m_SpinKtiriaN->maximum()) {
        const QSignalBlocker block(m_SpinKtiriaN);
        m_SpinKtiriaN->setValue(count);
    }
    SyncView();
}

void TkorvaneOIK01::SpinKtiriaNChange() {
    if (!m_EventsOn) return;
    SetBuildingCount(m_SpinKtiriaN->value(), true);
    m_editor->setActivePage(m_SpinKtiriaN->value() - 1);
    SyncView();
}

void TkorvaneOIK01::OnXriseisClick() {
    m_editor->toggleUses();
    SyncView();
}

void TkorvaneOIK01::CloseXriseisBtnClick() {
    m_editor->closeUses();
    SyncView();
}

void TkorvaneOIK01::ClearUseRows(int page) {
    m_editor->clearUseRows(page);
    SyncView();
}

void TkorvaneOIK01::ShowBuildingUses(int building) {
    m_editor->showBuildingUses(building);
    SyncView();
}

void TkorvaneOIK01::ApplyUseChoice() {
    m_editor->applyUseChoice();
    SyncView();
}

void TkorvaneOIK01::StoreUseArea(int building, int use) {
    m_editor->storeUseArea(building, use);
}

void TkorvaneOIK01::StoreAllUseAreas(int building) {
    m_editor->storeAllUseAreas(building);
}

}  // namespace app
