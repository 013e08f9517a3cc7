// The dialogs opened from the report setup: margins and font, the page header and
// footer with their live layout, the cover, the printer test; their sample pages;
// and the accessible names of every control.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "common/cp1253.h"
#include "report/report.h"
#include "report_ui/hf_settings.h"
#include "report_ui/sample_output.h"
#include "report_ui/setup_widgets.h"
#include "report_ui/tprint_setup.h"
#include "report_ui/tprint_test.h"
#include "report_ui/treport_bottom_setup.h"
#include "report_ui/treport_cover.h"
#include "report_ui/treport_main_setup.h"
#include "report_ui/treport_top_setup.h"
#include "tests/report_ui/setup_fixture.h"
#include "ui_common/qt_text.h"

using namespace report_ui;
using setup_test::ScriptedSetupServices;

namespace {

namespace fs = std::filesystem;

class RecordingOutput : public SampleOutput {
public:
    std::vector<report::PageSet> shown;
    std::vector<QString> titles;
    void previewPages(QWidget*, const report::PageSet& pages, const QString& title) override {
        shown.push_back(pages);
        titles.push_back(title);
    }
    // The texts of the last page shown.
    QStringList texts() const {
        QStringList out;
        if (shown.empty() || shown.back().pages.empty()) return out;
        for (const report::PageItem& item : shown.back().pages.front().items)
            if (item.kind == report::PageItemKind::Text) out << QString::fromStdString(item.text);
        return out;
    }
};

QString WritePicture(const QString& path, const char* format, QColor color = Qt::darkGreen) {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path, format);
    return path;
}

}  // namespace

class SetupDialogsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedSetupServices m_services;
    RecordingOutput m_output;
    common::SilentSink m_sink;
    common::IniStore m_ini{std::string(), std::string()};
    std::unique_ptr<report::TReport> m_settings;

    SetupEnvironment Environment() {
        SetupEnvironment e;
        e.services = &m_services;
        e.output = &m_output;
        e.programFolder = fs::path(m_dir->path().toStdString());
        e.run = [](QDialog&) { return int(QDialog::Rejected); };
        return e;
    }
    template <class T>
    ui_common::FormPtr<T> Create() {
        return ui_common::TSaveIniForm::CreateAt<T>(nullptr, 0, 0, Environment());
    }
    ui_common::FormPtr<TReportTopSetup> Header() {
        auto header = Create<TReportTopSetup>();
        header->SetPrintableWidth(187);
        header->SetBandHeight(m_settings->TopBandMM);
        header->SetParts(*m_settings);
        return header;
    }
    // Every control shows a text or carries an accessible name.
    static void CheckNamed(QWidget* window) {
        QVERIFY2(!window->accessibleName().isEmpty(), qPrintable(window->objectName()));
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
                                 qobject_cast<QAbstractSlider*>(w) || qobject_cast<THFSettings*>(w) ||
                                 qobject_cast<ColorShape*>(w) || qobject_cast<QTabWidget*>(w);
            // The parts of composite controls (a spin box's editor, a list's scroll bars) are named by them.
            if (!control || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QScrollBar*>(w))
                continue;
            if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
            const auto* button = qobject_cast<QAbstractButton*>(w);
            const bool named = !w->accessibleName().isEmpty() || (button && !button->text().isEmpty());
            QVERIFY2(named, qPrintable(window->objectName() + QStringLiteral(": ") + w->objectName()));
        }
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_services = ScriptedSetupServices();
        m_output = RecordingOutput();
        m_settings = std::make_unique<report::TReport>(m_sink, m_ini);
        m_settings->ResetToDefaults();
    }

    void marginsAndFont() {
        auto dialog = Create<TReportMainSetup>();
        QCOMPARE(dialog->ReportFontLBx()->count(), m_services.printer.size());
        dialog->SetMargins(20, -3, 10, 10);
        dialog->SetReportFont(m_settings->Font);
        dialog->SetSizeIndex(3);
        QCOMPARE(dialog->TrackBar1()->value(), 3);
        QCOMPARE(dialog->Label3()->font().pointSize(), 10);
        QCOMPARE(dialog->Label3()->text(), QStringLiteral("Courier New"));
        QCOMPARE(dialog->ReportFontLBx()->currentItem()->text(), QStringLiteral("Courier New"));
        QCOMPARE(dialog->RightMargin(), -3);

        // Regression: a single click and OK left the font as it was; only a double click took it.
        dialog->show();
        QListWidget* list = dialog->ReportFontLBx();
        list->scrollToItem(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(ui_common::FromCp(dialog->ReportFont().name), QStringLiteral("Liberation Sans"));
        QCOMPARE(dialog->Label3()->text(), QStringLiteral("Liberation Sans"));
        // The arrow keys choose as well.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(ui_common::FromCp(dialog->ReportFont().name), list->item(1)->text());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::mouseClick(dialog->OKBtn(), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(ui_common::FromCp(dialog->ReportFont().name), QStringLiteral("Liberation Sans"));

        dialog->TrackBar1()->setValue(0);
        QCOMPARE(dialog->ReportFont().size(), 7);
        // The slider's four steps say their size in points (στιγμές), beside it, in its tooltip and its name.
        for (const auto& [index, points] : {std::pair{0, 7}, {1, 8}, {2, 9}, {3, 10}}) {
            dialog->TrackBar1()->setValue(index);
            const QString shown = QStringLiteral("%1 στιγμές").arg(points);
            QCOMPARE(dialog->SizePoints()->text(), shown);
            QVERIFY(dialog->TrackBar1()->toolTip().endsWith(QStringLiteral(": ") + shown));
            QCOMPARE(dialog->TrackBar1()->accessibleName(), dialog->TrackBar1()->toolTip());
        }
        dialog->SetSizeIndex(2);
        QCOMPARE(dialog->SizePoints()->text(), QStringLiteral("9 στιγμές"));
        dialog->TrackBar1()->setValue(0);

        // The fixed-pitch font dialog starts at Courier New; its size picks the nearest index.
        for (const auto& [points, index] : {std::pair{8, 1}, {10, 2}, {6, 0}}) {
            m_services.fixedFonts = {QFont(QStringLiteral("Liberation Mono"), points)};
            dialog->FixeFontsBtnClick();
            QCOMPARE(m_services.fixedFontRequests.back().family(), QStringLiteral("Courier New"));
            QCOMPARE(dialog->SizeIndex(), index);
            QCOMPARE(dialog->TrackBar1()->value(), index);
            QCOMPARE(dialog->ReportFont().size(), report::ReportFontPoints(index));
            QCOMPARE(dialog->ReportFontLBx()->currentItem()->text(), QStringLiteral("Liberation Mono"));
        }
        dialog->FixeFontsBtnClick();  // cancelled: nothing changes
        QCOMPARE(dialog->SizeIndex(), 0);

        // A name the printer does not offer: no selection, the font stays.
        report::FontRecord unknown = m_settings->Font;
        unknown.name = "Lucida Console";
        dialog->SetReportFont(unknown);
        QVERIFY(dialog->ReportFontLBx()->selectedItems().isEmpty());
        QCOMPARE(ui_common::FromCp(dialog->ReportFont().name), QStringLiteral("Lucida Console"));
    }

    void headerLiveLayout() {
        auto header = Header();
        THFSettings* preview = header->Preview();
        const report::BandPreviewScale scale(report::BandPreviewScale::Edge::Bottom, preview->width(),
                                             preview->height(), 187, m_settings->TopBandMM);
        // Items in row order: picture, line, project, chapter, page number.
        QVERIFY(!preview->item(0)->Visible());  // TopImg is hidden by default
        QCOMPARE(preview->item(4)->Caption(), QStringLiteral("σελίδα#"));
        QCOMPARE(preview->item(4)->Left(), scale.x(145));
        QCOMPARE(preview->item(2)->Top(), scale.y(5));
        QCOMPARE(preview->item(1)->Width(), preview->width() - 10);
        QCOMPARE(header->Edit1()->text(), QStringLiteral("Σελ."));

        header->LeftBox(3)->setValue(60);
        QCOMPARE(preview->item(3)->Left(), scale.x(60));
        header->DistanceBox(3)->setValue(2);
        QCOMPARE(preview->item(3)->Top(), scale.y(2));
        header->VisibleBox(4)->setChecked(false);
        QVERIFY(!preview->item(4)->Visible());
        header->DistanceBox(2)->setValue(900);  // out of range: brought into it
        QCOMPARE(header->WorkingPart(2).BottomMM, 500);

        // The line's thickness and colour redraw the sample line and the live line.
        header->ThicknessBox()->setValue(6);
        QCOMPARE(header->WorkingPart(1).LineThickness, 6);
        m_services.colors = {QColor(255, 0, 0)};
        header->RowButtonClick(1);
        QCOMPARE(preview->item(1)->BorderPen().color(), QColor(255, 0, 0));
        QCOMPARE(header->SampleLine()->pixmap().toImage().pixelColor(header->SampleLine()->pixmap().width() / 2,
                                                                     header->SampleLine()->pixmap().height() / 2),
                 QColor(255, 0, 0));

        // A text's font: the live item and the font sample take it.
        m_services.fonts = {ChosenFont{QFont(QStringLiteral("Liberation Serif"), 12), QColor(0, 0, 255)}};
        header->RowButtonClick(2);
        QCOMPARE(preview->item(2)->Font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(header->FontLabel(2)->font().pointSize(), 12);
        QCOMPARE(header->WorkingPart(2).font.charset, report::GREEK_CHARSET);
    }

    void headerPicture() {
        auto header = Header();
        header->SetSettingsFolder(m_dir->path());
        const QString png = WritePicture(m_dir->filePath(QStringLiteral("logo.png")), "PNG");
        const QString broken = m_dir->filePath(QStringLiteral("sub/broken.bmp"));
        QDir(m_dir->path()).mkdir(QStringLiteral("sub"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BM not a picture");
        file.close();

        m_services.pictures = {png, broken, std::nullopt};
        header->RowButtonClick(0);
        QCOMPARE(m_services.pictureRequests.back().first, m_dir->path());
        const report::PictureRecord& picture = header->WorkingPart(0).Picture;
        QCOMPARE(QString::fromStdString(picture.className), QStringLiteral("TBitmap"));  // kept as a bitmap
        QCOMPARE(header->Preview()->item(0)->Picture().size(), QSize(40, 20));
        QCOMPARE(header->Preview()->item(0)->Width(), 40);

        // An unreadable file leaves the picture, without a message; the folder moves on.
        header->RowButtonClick(0);
        QVERIFY(header->WorkingPart(0).Picture == picture);
        QVERIFY(m_services.messages.empty());
        header->RowButtonClick(0);
        QCOMPARE(m_services.pictureRequests.back().first, QFileInfo(broken).absolutePath());
    }

    void headerSamplePage() {
        auto header = Header();
        header->Edit1()->setText(QStringLiteral("Σελίδα"));
        header->ShowBtnClick(false);
        QCOMPARE(m_output.shown.size(), std::size_t(1));
        const QStringList texts = m_output.texts();
        QVERIFY2(texts.contains(QStringLiteral("Τίτλος Έργου ")), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("Σελίδα 1")));
        QVERIFY(!texts.join(u'|').contains(QStringLiteral("Τίτλος Κεφαλαίου")));

        // Printed where no printer is installed: into the PDF file the user names.
        const QString pdf = m_dir->filePath(QStringLiteral("header.pdf"));
        m_services.confirmations = {true};
        m_services.pdfFiles = {pdf};
        header->ShowBtnClick(true);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // Declined: nothing is printed, no warning.
        m_services.confirmations = {false};
        header->ShowBtnClick(true);
        QCOMPARE(m_services.printProblems, 0);
    }

    void footerRowsAndSample() {
        m_settings->BottomLogo.leftMM = 10;
        auto footer = Create<TReportBottomSetup>();
        footer->SetPrintableWidth(60);  // narrower than 100 mm: scaled as 100
        footer->SetBandHeight(3);       // lower than 9 mm: scaled as 9
        footer->SetParts(*m_settings);
        QCOMPARE(footer->LeftBox(1)->value(), 50);
        QCOMPARE(footer->Edit1()->text(), QStringLiteral("Τεχνικό Γραφείο .........."));
        const report::BandPreviewScale scale(report::BandPreviewScale::Edge::Top, footer->Preview()->width(),
                                             footer->Preview()->height(), 100, 9);
        QCOMPARE(footer->Preview()->item(3)->Top(), scale.y(5));
        QCOMPARE(footer->Preview()->item(3)->Left(), scale.x(130));

        footer->Edit1()->setText(QString(130, QChar(u'Ω')));
        QCOMPARE(footer->WorkingPart(1).text.size(), std::size_t(120));
        footer->Edit1()->setText(QStringLiteral("Γραφείο Μελετών"));
        QCOMPARE(footer->BandHeight(), 9);
        footer->ShowBtnClick(false);
        const QStringList texts = m_output.texts();
        QVERIFY2(texts.contains(QStringLiteral("Γραφείο Μελετών")), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("Υπότιτλος Τεύχους- 1")));
        QCOMPARE(m_output.titles.back(), QStringLiteral("Δείγμα Υποσελίδας"));
    }

    void coverRows() {
        auto cover = Create<TReportCover>();
        cover->SetParts(*m_settings);
        QCOMPARE(cover->EditW()->text(), QStringLiteral("   10"));
        QCOMPARE(cover->EditW2()->text(), QStringLiteral("  100"));
        QVERIFY(!cover->Shape1()->isHidden());

        cover->CheckBox1()->setChecked(false);
        QVERIFY(cover->Shape1()->isHidden());
        cover->CheckBox3()->setChecked(false);
        QVERIFY(cover->Label1()->isHidden());
        QVERIFY(!cover->Text1().visible);  // the text's part follows at once
        cover->SpinEdit1()->setValue(7);
        QCOMPARE(cover->Shape1()->penWidth(), 7);

        m_services.colors = {QColor(0, 0, 255)};
        cover->ColorBtn1Click();
        m_services.fonts = {ChosenFont{QFont(QStringLiteral("Liberation Serif"), 20), QColor(128, 0, 0)}};
        cover->FontBtnClick(2);
        QCOMPARE(cover->Label2()->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(cover->Label2()->palette().color(QPalette::WindowText), QColor(128, 0, 0));

        // A number that is no whole number is reported and keeps the part's value.
        cover->EditX2()->setText(QStringLiteral("1e2"));
        cover->EditW2()->setText(QStringLiteral("90"));
        cover->ReadBack();
        QCOMPARE(m_services.messages.size(), std::size_t(1));
        QCOMPARE(m_services.messages[0].text, QStringLiteral("Προσοχή!, αριθμητικά δεδομένα[1e2]"));
        QCOMPARE(cover->Text1().leftMM, 40);
        QCOMPARE(cover->Text1().RightMM, 130);
        QCOMPARE(cover->Frame().color, report::clBlue);
        QCOMPARE(cover->Frame().LineThickness, 7);
        QCOMPARE(cover->Text2().font.size(), 20);
    }

    void coverPicture() {
        auto cover = Create<TReportCover>();
        cover->SetParts(*m_settings);
        // No picture yet: the dialog opens in "Covers" beside the program at Cover1.bmp.
        cover->DrawingBtnClick();
        QCOMPARE(m_services.pictureRequests.back(),
                 std::make_pair(QDir(m_dir->path()).filePath(QStringLiteral("Covers")), QStringLiteral("Cover1.bmp")));

        const QString jpeg = WritePicture(m_dir->filePath(QStringLiteral("εξώφυλλο.jpg")), "JPG", Qt::blue);
        m_services.pictures = {m_dir->filePath(QStringLiteral("missing.png")), jpeg};
        cover->DrawingBtnClick();
        QVERIFY(cover->Picture().text.empty());  // a file that is not there changes nothing
        cover->DrawingBtnClick();
        QCOMPARE(ui_common::FromCp(cover->Picture().text), jpeg);
        QVERIFY(!cover->Image1()->pixmap().isNull());
        cover->DrawingBtnClick();
        QCOMPARE(m_services.pictureRequests.back(), std::make_pair(m_dir->path(), QFileInfo(jpeg).fileName()));

        cover->EditT1()->setText(QStringLiteral("ΤΕΥΧΟΣ ΑΜΟΙΒΩΝ"));
        cover->ShowBtnClick(false);
        QVERIFY(m_output.texts().contains(QStringLiteral("ΤΕΥΧΟΣ ΑΜΟΙΒΩΝ")));
        const report::PageSet& page = m_output.shown.back();
        QCOMPARE(page.pages.size(), std::size_t(1));
        QCOMPARE(page.pictures.size(), std::size_t(1));

        // The picture gone from its folder: the cover prints without it and says nothing.
        QVERIFY(QFile::remove(jpeg));
        cover->ShowBtnClick(false);
        QVERIFY(m_output.shown.back().pictures.empty());
        QVERIFY(m_services.messages.empty());
    }

    void printTest() {
        auto dialog = Create<TPrintTest>();
        QCOMPARE(dialog->ListBox1()->count(), m_services.screen.size());
        QCOMPARE(dialog->RadioGroup1()->itemIndex(), 0);
        dialog->ListBox1()->item(2)->setSelected(true);  // Fences only
        dialog->PrintBtnClick();
        QVERIFY(m_services.questions.empty());  // no print job at all
        QVERIFY(m_services.pdfRequests.empty());

        dialog->RadioGroup1()->item(1)->click();
        QCOMPARE(dialog->ListBox1()->count(), m_services.printer.size());
        QVERIFY(dialog->ListBox1()->selectedItems().isEmpty());
        dialog->RadioGroup1()->item(0)->click();
        for (int row : {0, 2, 3}) dialog->ListBox1()->item(row)->setSelected(true);
        QCOMPARE(dialog->FontsToPrint(),
                 QStringList({QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Serif")}));

        // Without a printer: a PDF file the user names.
        const QString pdf = m_dir->filePath(QStringLiteral("test.pdf"));
        m_services.confirmations = {true};
        m_services.pdfFiles = {pdf};
        dialog->PrintBtnClick();
        QVERIFY(m_services.questions.back().contains(QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής")));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void fontSamplesOnOnePage() {
        QImage page(800, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        const QStringList fonts = {QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Liberation Serif")};
        const std::vector<FontSampleLine> lines = PrintFontSamples(painter, fonts, page.height());
        QCOMPARE(lines.size(), std::size_t(3));
        QCOMPARE(lines[0].y, 10);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            QFont font(lines[i - 1].font);
            font.setPointSize(10);
            const int step = qRound(1.2 * QFontMetrics(font, &page).height());
            QCOMPARE(lines[i].y, lines[i - 1].y + step);
        }
        // A page with room for two lines: the third is not printed.
        const int two = lines[2].y + 1;
        QCOMPARE(PrintFontSamples(painter, fonts, two).size(), std::size_t(2));
        QCOMPARE(FontSampleText(QStringLiteral("Arial")),
                 QStringLiteral("Arial ΑΒΨΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρστυφχψω"));
    }

    void liveLayoutControl() {
        THFSettings control;
        control.resize(300, 60);
        THFItem* first = control.addItem();
        THFItem* second = control.addItem();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        second->setFont(font);
        second->setCaption(QStringLiteral("Τίτλος"));
        QVERIFY(second->AutoSize());
        QCOMPARE(second->Width(), QFontMetrics(font).size(0, QStringLiteral("Τίτλος")).width());
        first->setLeft(10);
        first->setWidth(100);
        first->setHeight(30);
        QVERIFY(!first->AutoSize());
        second->setLeft(20);
        second->setTop(5);
        // The first item in collection order under the mouse is reported.
        QSignalSpy clicks(&control, &THFSettings::itemClick);
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(25, 8));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].value<THFItem*>(), first);
        first->setVisible(false);
        QCOMPARE(control.itemAt(QPoint(25, 8)), second);
        control.setScale(2);
        control.setOffsetX(5);
        QCOMPARE(control.drawnRect(*second).topLeft(), QPoint(50, 10));
        QCOMPARE(control.itemAt(QPoint(200, 55)), nullptr);
    }

    void everyControlIsNamed() {
        CheckNamed(Create<TReportMainSetup>().get());
        CheckNamed(Header().get());
        CheckNamed(Create<TReportBottomSetup>().get());
        CheckNamed(Create<TReportCover>().get());
        CheckNamed(Create<TPrintTest>().get());
        CheckNamed(ui_common::TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, Environment(), m_ini).get());
    }
};

Q_DECLARE_METATYPE(report_ui::THFItem*)

QTEST_MAIN(SetupDialogsTest)
#include "qtest_setup_dialogs.moc"
