// The report setup dialog: showing and writing the settings, the rules of its
// controls, the sub-dialogs' hand-over and take-back, reset, the settings file's
// round trip, and the main window's command.
#include <QAction>
#include <QPrinter>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/tkorvane_oik.h"
#include "cli/qt/qt_page_backend.h"
#include "common/files.h"
#include "common/json.h"
#include "common/program_folder.h"
#include "report/export_options.h"
#include "report/print_utilities.h"
#include "report/report.h"
#include "report_ui/hf_settings.h"
#include "report_ui/report_setup_command.h"
#include "report_ui/setup_widgets.h"
#include "report_ui/tprint_setup.h"
#include "report_ui/treport_bottom_setup.h"
#include "report_ui/treport_cover.h"
#include "report_ui/treport_main_setup.h"
#include "report_ui/treport_top_setup.h"
#include "tests/app/window_fixture.h"
#include "tests/cli/cli_runner.h"
#include "tests/report_ui/report_window_fixture.h"
#include "tests/report_ui/setup_fixture.h"
#include "ui_common/qt_text.h"

using namespace report_ui;
using setup_test::DialogScript;
using setup_test::ScriptedSetupServices;

namespace {

namespace fs = std::filesystem;

// Casts the dialog a script step receives to the type the step expects. A mismatch stops the whole
// run through qFatal, naming the dialog's object name, instead of handing back null, so a step
// that meets the wrong dialog fails at once.
template <class T>
T& As(QDialog& dialog) {
    T* d = qobject_cast<T*>(&dialog);
    if (!d) qFatal("unexpected dialog %s", qPrintable(dialog.objectName()));
    return *d;
}

// A program folder with its settings store and a report settings file name.
struct Folder {
    // Each test gets a new temporary folder from init(), so settings and report files written by
    // one test never reach the next.
    QTemporaryDir dir;
    common::IniStore ini{dir.filePath(QStringLiteral("korvane.INI")).toStdString(),
                         dir.filePath(QStringLiteral("korvane.DefaultINI")).toStdString()};
    // Collects the messages the report reports while loading and saving; load() and write() both
    // pass it to their reports.
    common::CollectingSink sink;
    // The report settings file sits next to the settings store; Open() and the print utilities are
    // both pointed at this path.
    fs::path prn() const { return fs::path(dir.filePath(QStringLiteral("korvane.PRN")).toStdString()); }

    // The settings a file holds, as a fresh report loads them.
    std::unique_ptr<report::TReport> load() {
        // A new report reads the file, so the checks see what was written to disk and not what the
        // dialog holds in memory.
        auto r = std::make_unique<report::TReport>(sink, ini);
        r->LoadSettings(prn());
        return r;
    }
    // Writes a settings file with the defaults changed by edit.
    template <class F>
    void write(F edit) {
        // Starts from the defaults, so only the fields that edit sets differ from them.
        report::TReport r(sink, ini);
        r.ResetToDefaults();
        edit(r);
        r.SaveSettings(prn());
    }
};

}  // namespace

// Each private slot is one test case; QtTest calls init() before each of them.
class PrintSetupTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Folder> m_folder;
    // Stands in for the user: it records messages, questions, colour requests and printer setups,
    // and returns the colours, fonts and confirmations queued in it, in order.
    ScriptedSetupServices m_services;
    // Holds the steps that run in place of each modal dialog, taken from the front, and records in
    // `ran` the dialogs it ran.
    DialogScript m_script;
    QPrinter m_printer;

    // Built again on each call, so it always points at the folder that the latest init() created.
    SetupEnvironment Environment() {
        SetupEnvironment e;
        e.services = &m_services;
        e.printer = &m_printer;
        e.programFolder = fs::path(m_folder->dir.path().toStdString());
        e.run = m_script.runner();
        return e;
    }
    // The dialog as the print utilities open it, loaded from the settings file.
    ui_common::FormPtr<TPrintSetUp> Open() {
        auto dialog = ui_common::TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, Environment(), m_folder->ini);
        // The order matters: the settings file and folder are set first, and only then does
        // LoadSetup read them into the controls.
        dialog->UseSettingsFile(m_folder->prn());
        dialog->SetSettingsFolder(m_folder->prn().parent_path());
        dialog->LoadSetup();
        return dialog;
    }
    // Copies only the ReportPageProperties part of the edited report, giving a value that can be
    // compared after a sub-dialog closes.
    static report::ReportPageProperties Snapshot(TPrintSetUp& dialog) {
        return static_cast<report::ReportPageProperties&>(dialog.EditedReport());
    }

private slots:
    void init() {
        m_folder = std::make_unique<Folder>();
        // Resetting the services and the script drops any queued answers and unused steps that a
        // previous test left behind.
        m_services = ScriptedSetupServices();
        m_script = DialogScript();
    }

    // Runs the whole setup twice, once closing with the close button and once with the window's
    // close box, and expects the two settings files to be byte for byte equal.
    void closeBoxWritesAsOkDoes() {
        QByteArray files[2];
        for (int closeBox = 0; closeBox < 2; ++closeBox) {
            // Each pass starts in a new folder, so the second file cannot inherit anything from
            // the first.
            init();
            report::TPrintUtilities utilities(m_folder->sink, m_folder->ini, {1024, 768});
            utilities.SetSettingsFile(m_folder->prn());
            // This step stands in for the modal run of the setup dialog: it changes spin 1 to 7
            // and clears CheckBox6, then closes the dialog in one of the two ways and returns its
            // result.
            m_script.steps.push_back([closeBox](QDialog& d) {
                auto& setup = As<TPrintSetUp>(d);
                setup.SpinEdit(1)->setValue(7);
                setup.CheckBox6()->setChecked(false);
                setup.show();
                if (closeBox)
                    setup.close();
                else
                    setup.CloseBtn()->click();
                return setup.result();
            });
            ReportSetup(utilities, Environment());
            // Only the setup dialog ran; neither way of closing opened a sub-dialog.
            QCOMPARE(m_script.ran.size(), std::size_t(1));
            QCOMPARE(utilities.report().LineDistanceMM, std::uint8_t(7));
            // With CheckBox6 cleared, RepInt1 is saved as 1, matching duplexAndTheYesNoWords,
            // where a loaded 1 shows the box unchecked.
            QCOMPARE(utilities.report().RepInt1, 1);
            std::string bytes;
            QVERIFY(common::ReadWholeFile(m_folder->prn(), bytes));
            files[closeBox] = QByteArray::fromStdString(bytes);
        }
        QCOMPARE(files[1], files[0]);
    }

    void contentsFlagReadWithoutASettingsFile() {
        // No settings file yet, the contents page switched off in the program's settings.
        m_folder->ini.WriteIniInteger("", "REPORTSET", "CONTENTSYES", 7);
        auto dialog = Open();
        QVERIFY(!dialog->ChkBCont()->isChecked());
        dialog->SaveSetup();
        // Saving leaves the store's value as it was and still creates the settings file.
        QCOMPARE(m_folder->ini.ReadIniInteger("", "REPORTSET", "CONTENTSYES", 0), 7);
        QVERIFY(fs::exists(m_folder->prn()));
        QVERIFY(m_services.messages.empty());
    }

    void unusableSettingsFile() {
        auto dialog = ui_common::TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, Environment(), m_folder->ini);
        // The file lies in a folder that does not exist, so it can be neither read nor written.
        dialog->UseSettingsFile(fs::path(m_folder->dir.path().toStdString()) / "missing" / "korvane.PRN");
        QVERIFY(!dialog->SettingsFileValid());
        dialog->LoadSetup();
        dialog->SaveSetup();
        // Loading and saving each report one message, in that order: 001 from the load and 002
        // from the save.
        QCOMPARE(m_services.messages.size(), std::size_t(2));
        QVERIFY(m_services.messages[0].text.startsWith(QStringLiteral("Internal error-PrintUtil-001")));
        QVERIFY(m_services.messages[1].text.startsWith(QStringLiteral("Internal error-PrintUtil-002")));
        // The defaults are shown.
        QCOMPARE(dialog->SpinEdit(1)->value(), 4);
    }

    void errorColour() {
        // The stored word is 1000 plus the colour; 65280 is expected to show as pure green.
        m_folder->write([](report::TReport& r) { r.RepInt3 = 1000 + 65280; });
        auto dialog = Open();
        QCOMPARE(dialog->Shape1()->color(), QColor(0, 255, 0));
        // The panel, the small button and a right click on the shape all open the colour dialog.
        m_services.colors = {QColor(Qt::white), std::nullopt, QColor(0, 0, 255)};
        QTest::mouseClick(dialog->PanelClBlind(), Qt::LeftButton, {}, QPoint(48, 20));
        // Each request starts the colour dialog at the colour currently shown.
        QCOMPARE(m_services.colorRequests.back(), QColor(0, 255, 0));
        // Takes the nullopt answer, so the colour stays white.
        dialog->SpeedButton1()->click();
        dialog->SaveSetup();
        QCOMPARE(m_folder->load()->RepInt3, 0);  // white is kept as red

        // The right click takes the third answer, blue.
        QTest::mouseClick(dialog->Shape1(), Qt::RightButton);
        QCOMPARE(m_services.colorRequests.size(), std::size_t(3));
        dialog->SaveSetup();
        // Blue is saved as 1000 + 0xFF0000 and green was read from 65280, so the colour word holds
        // blue in its high byte and red in its low byte.
        QCOMPARE(m_folder->load()->RepInt3, 1000 + 0xFF0000);
    }

    void duplexAndTheYesNoWords() {
        // Duplex 1 shows as the box checked with spin value 0. Saving with spin 2 gives 3, so the
        // byte is the spin value plus one while the box is checked and 0 once it is cleared.
        m_folder->write([](report::TReport& r) {
            r.Duplex = 1;
            r.RepInt1 = 1;
            // RepInt1 1 shows CheckBox6 unchecked, and RepInt4 0 shows CheckBox7 checked; the two
            // words read in opposite senses.
            r.RepInt4 = 0;
        });
        auto dialog = Open();
        QVERIFY(dialog->CheckBoxDoublex()->isChecked());
        QCOMPARE(dialog->printDoublexSpin()->value(), 0);
        QVERIFY(!dialog->CheckBox6()->isChecked());
        QVERIFY(dialog->CheckBox7()->isChecked());
        dialog->printDoublexSpin()->setValue(2);
        dialog->CheckBox6()->setChecked(true);
        dialog->SaveSetup();
        auto loaded = m_folder->load();
        QCOMPARE(loaded->Duplex, std::uint8_t(3));
        QCOMPARE(loaded->RepInt1, 0);
        dialog->CheckBoxDoublex()->setChecked(false);
        dialog->SaveSetup();
        QCOMPARE(m_folder->load()->Duplex, std::uint8_t(0));
    }

    // The summary box: on in a file that never knew it (RepInt5 0), and the other
    // bits of RepInt5 kept through a save.
    void summaryBox() {
        // Without a settings file, RepInt5 is 0 and the box is on.
        QVERIFY(Open()->summaryBox()->isChecked());
        // Bit 0 set means the summary is off; 0x40 is an unrelated bit that has to survive the
        // save.
        m_folder->write([](report::TReport& r) { r.RepInt5 = 0x40 | 1; });
        auto dialog = Open();
        QVERIFY(!dialog->summaryBox()->isChecked());
        QVERIFY(!dialog->summaryBox()->accessibleName().isEmpty());
        // Checking the box clears only bit 0, giving 0x40; unchecking it sets bit 0 again, giving
        // 0x41, and 0x40 stays set both times.
        dialog->summaryBox()->click();
        dialog->SaveSetup();
        QCOMPARE(m_folder->load()->RepInt5, 0x40);
        dialog->summaryBox()->click();
        dialog->SaveSetup();
        QCOMPARE(m_folder->load()->RepInt5, 0x41);
    }

    void exportWord() {
        auto dialog = Open();
        // The defaults: maximum compression, partial fonts, both viewers, blocks.
        QCOMPARE(dialog->RdPDF01()->itemIndex(), report::kCompressionMaximum);
        QCOMPARE(dialog->RdPDF02()->itemIndex(), report::kFontsPartial);
        QVERIFY(dialog->CheckBoxPDF()->isChecked() && dialog->CheckBoxRTF()->isChecked());
        QCOMPARE(dialog->RDrtf()->itemIndex(), report::kTextBlocks);

        // Each control is changed away from its default, so all of them show up in the single
        // saved word checked below.
        dialog->RdPDF02()->item(report::kFontsFull)->click();
        dialog->RdPDF01()->item(report::kCompressionNormal)->click();
        dialog->CheckBoxPDF()->click();
        dialog->RDrtf()->item(report::kTextEditMode)->click();
        dialog->SaveSetup();
        QCOMPARE(m_folder->load()->RepInt2, 901102);
    }

    void exportCouplings() {
        // RepInt2 2 is shown as normal compression with partial fonts.
        m_folder->write([](report::TReport& r) { r.RepInt2 = 2; });
        auto dialog = Open();
        // Showing the word does not couple: "normal" stays although the fonts are "partial".
        QCOMPARE(dialog->RdPDF01()->itemIndex(), report::kCompressionNormal);

        // Choosing "all" fonts clears both viewer boxes and moves compression to none.
        dialog->RdPDF02()->item(report::kFontsAll)->click();
        QVERIFY(!dialog->CheckBoxPDF()->isChecked());
        QVERIFY(!dialog->CheckBoxRTF()->isChecked());
        QCOMPARE(dialog->RdPDF01()->itemIndex(), report::kCompressionNone);
        // A compression chosen while the fonts are "all" leaves the viewers alone.
        dialog->RdPDF01()->item(report::kCompressionNormal)->click();
        QVERIFY(!dialog->CheckBoxPDF()->isChecked());

        // Choosing "full" fonts checks both viewers again and moves compression to maximum.
        dialog->RdPDF02()->item(report::kFontsFull)->click();
        QVERIFY(dialog->CheckBoxPDF()->isChecked() && dialog->CheckBoxRTF()->isChecked());
        QCOMPARE(dialog->RdPDF01()->itemIndex(), report::kCompressionMaximum);

        // The two viewer boxes are linked: clearing RTF clears PDF, and checking PDF checks RTF.
        dialog->CheckBoxRTF()->click();
        QVERIFY(!dialog->CheckBoxPDF()->isChecked());
        dialog->CheckBoxPDF()->click();
        QVERIFY(dialog->CheckBoxRTF()->isChecked());
        dialog->CheckBoxPDF()->click();
        // With "full" fonts, choosing a compression checks both viewers again, although PDF was
        // just cleared.
        dialog->RdPDF01()->item(report::kCompressionNone)->click();
        QVERIFY(dialog->CheckBoxPDF()->isChecked() && dialog->CheckBoxRTF()->isChecked());
    }

    void marginsAndFontOnlyAfterOk() {
        auto dialog = Open();
        const report::ReportPageProperties before = Snapshot(*dialog);
        // The same edits run twice: first the dialog is cancelled, which must leave the report as
        // it was, then it is accepted.
        for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            // Queued again on each pass, because the cancelled pass uses up the font it was given.
            m_services.fixedFonts = {QFont(QStringLiteral("Liberation Mono"), 12)};
            m_script.steps.push_back([result](QDialog& d) {
                auto& margins = As<TReportMainSetup>(d);
                // A negative left margin is accepted and saved as it is.
                margins.SpinEdit1()->setValue(-4);
                margins.SpinEdit2()->setValue(12);
                margins.SpinEdit3()->setValue(13);
                margins.SpinEdit4()->setValue(14);
                margins.FixeFontsBtnClick();
                return result;
            });
            dialog->BitBtn2Click();
            // Only checked after the cancel; after OK the changes are checked below the loop.
            if (result == QDialog::Rejected) QVERIFY(Snapshot(*dialog) == before);
        }
        const report::TReport& r = dialog->EditedReport();
        QCOMPARE(r.LeftMarginMM, -4);
        QCOMPARE(r.RightMarginMM, 12);
        QCOMPARE(r.TopMarginMM, 13);
        QCOMPARE(r.BottomMarginMM, 14);
        QCOMPARE(ui_common::FromCp(r.Font.name), QStringLiteral("Liberation Mono"));
        // 12 points chosen: the nearest of the report's sizes is 9 points, index 2.
        QCOMPARE(r.FontSize123, std::uint8_t(2));
        QCOMPARE(r.Font.size(), 9);
    }

    void headerOnlyAfterOk() {
        auto dialog = Open();
        const report::ReportPageProperties before = Snapshot(*dialog);
        // Pairs of row and distance in mm. Row 1 holds the line, row 2 the project, row 3 the
        // chapter title and row 4 the page number, as the checks below show.
        const std::pair<int, int> distances[] = {{0, 0}, {1, 3}, {2, 7}, {3, 2}, {4, 0}};
        for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            // Refilled on each pass, because the cancelled pass uses up the colour and font
            // answers.
            m_services.colors = {QColor(0, 0, 255)};
            m_services.fonts = {ChosenFont{QFont(QStringLiteral("Liberation Serif"), 11), QColor(255, 0, 0)}};
            m_script.steps.push_back([result, distances](QDialog& d) {
                auto& header = As<TReportTopSetup>(d);
                for (const auto& [row, mm] : distances) header.DistanceBox(row)->setValue(mm);
                header.VisibleBox(2)->setChecked(false);  // the 7 mm part, hidden
                header.LeftBox(4)->setValue(150);
                header.Edit1()->setText(QStringLiteral("Σελίδα"));
                header.RowButtonClick(1);  // the line's colour
                header.RowButtonClick(3);  // the chapter title's font
                return result;
            });
            dialog->BitBtn1Click();
            if (result == QDialog::Rejected) QVERIFY(Snapshot(*dialog) == before);
        }
        const report::TReport& r = dialog->EditedReport();
        // The band is 8 mm, one more than the largest distance set. That distance is the 7 of the
        // hidden project row, so hidden rows still count.
        QCOMPARE(r.TopBandMM, 8);
        QVERIFY(!r.TopProject.visible);
        QCOMPARE(r.TopProject.BottomMM, 7);
        QCOMPARE(r.TopTitle.BottomMM, 2);
        QCOMPARE(r.TopLine.BottomMM, 3);
        QCOMPARE(r.TopLine.color, report::clBlue);
        QCOMPARE(r.TopPage.leftMM, 150);
        QCOMPARE(ui_common::FromCp(r.TopPage.text), QStringLiteral("Σελίδα"));
        QCOMPARE(ui_common::FromCp(r.TopTitle.font.name), QStringLiteral("Liberation Serif"));
        QCOMPARE(r.TopTitle.font.color, report::clRed);
        QCOMPARE(r.TopTitle.font.size(), 11);
        QCOMPARE(r.TopTitle.font.charset, report::GREEK_CHARSET);
        // Parts the dialog does not edit stay as they were.
        QVERIFY(r.BottomLogo == before.BottomLogo);
    }

    void footerOnlyAfterOkAndFiftyMillimetresFromTheLeft() {
        m_folder->write([](report::TReport& r) { r.BottomLogo.leftMM = 40; });
        auto dialog = Open();
        const report::ReportPageProperties before = Snapshot(*dialog);
        for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            m_script.steps.push_back([result](QDialog& d) {
                auto& footer = As<TReportBottomSetup>(d);
                // The office line handed over at 40 mm shows 50.
                if (footer.LeftBox(1)->value() != 50) return int(QDialog::Rejected);
                // Row 2 of the footer maps to Bottomfile.TopMM.
                footer.DistanceBox(2)->setValue(10);
                footer.Edit1()->setText(QStringLiteral("Γραφείο Μελετών"));
                footer.VisibleBox(2)->setChecked(true);
                return result;
            });
            dialog->BitBtn3Click();
            // A cancelled footer dialog must leave every page property as it was, including the 40
            // mm that the check inside the step only looked at.
            if (result == QDialog::Rejected) QVERIFY(Snapshot(*dialog) == before);
        }
        const report::TReport& r = dialog->EditedReport();
        QCOMPARE(r.BottomLogo.leftMM, 50);
        QCOMPARE(r.BottomBandMM, 13);
        QCOMPARE(r.Bottomfile.TopMM, 10);
        QVERIFY(r.Bottomfile.visible);
        QCOMPARE(ui_common::FromCp(r.BottomLogo.text), QStringLiteral("Γραφείο Μελετών"));
    }

    void coverKeptWithOkLeftAsItWasOtherwise_data() {
        // The ways to close the cover dialog; only OK keeps its edits.
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << QStringLiteral("OK") << true;
        QTest::newRow("Άκυρο") << QStringLiteral("Άκυρο") << false;
        QTest::newRow("Esc") << QStringLiteral("Esc") << false;
        QTest::newRow("close box") << QStringLiteral("close box") << false;
    }

    // Regression: the cover had only OK and Βοήθεια, and however it was closed its
    // edits were kept.
    void coverKeptWithOkLeftAsItWasOtherwise() {
        QFETCH(QString, close);
        QFETCH(bool, kept);
        auto dialog = Open();
        // Converts to the base ReportPageProperties, so only those fields are compared after the
        // dialog closes.
        const report::ReportPageProperties before = dialog->EditedReport();
        bool cancelShown = false;
        m_script.steps.push_back([close, &cancelShown](QDialog& d) {
            auto& cover = As<TReportCover>(d);
            cover.show();
            cover.EditT1()->setText(QStringLiteral("ΤΕΥΧΟΣ ΑΜΟΙΒΩΝ"));
            cover.EditW2()->setText(QStringLiteral("100"));
            cover.EditX2()->setText(QStringLiteral("40"));
            cover.CheckBox1()->setChecked(false);
            // Checked inside the step, while the dialog is open, because the cancel button has to
            // be there for the user to see.
            cancelShown = cover.CancelBtn()->isVisibleTo(&cover);
            if (close == u"OK") cover.CloseBtn()->click();
            if (close == u"Άκυρο") cover.CancelBtn()->click();
            if (close == u"Esc") QTest::keyClick(&cover, Qt::Key_Escape);
            if (close == u"close box") cover.close();
            return cover.result();
        });
        dialog->CoverBtnClick();
        QVERIFY(cancelShown);
        const report::TReport& r = dialog->EditedReport();
        if (!kept) {
            QVERIFY(static_cast<const report::ReportPageProperties&>(r) == before);
            return;
        }
        QCOMPARE(ui_common::FromCp(r.CoverText1.text), QStringLiteral("ΤΕΥΧΟΣ ΑΜΟΙΒΩΝ"));
        // The expected 140 is the sum of the two entries, 100 in EditW2 and 40 in EditX2.
        QCOMPARE(r.CoverText1.RightMM, 140);
        QVERIFY(!r.CoverPerigramma.visible);
    }

    void printerProperties() {
        auto dialog = Open();
        // With no printer installed, no printer dialog opens; one message explains this instead.
        dialog->PrinterBtnClick();
        QCOMPARE(m_services.printerSetups, 0);
        QCOMPARE(m_services.messages.size(), std::size_t(1));
        QVERIFY(m_services.messages[0].text.contains(QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής")));

        m_services.hasPrinter = true;
        // Starts as Landscape so that the check below proves the dialog passed Portrait.
        QPageLayout::Orientation seen = QPageLayout::Landscape;
        m_services.printerDialog = [&seen](QPrinter& p) {
            seen = p.pageLayout().orientation();
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
        dialog->PrinterBtnClick();
        QCOMPARE(seen, QPageLayout::Portrait);
        // The orientation chosen in the printer dialog reaches the dialog: Landscape is item 1.
        QCOMPARE(dialog->RadioGroup2()->itemIndex(), 1);
        // Cancelled: the orientation stays.
        m_services.printerDialog = [](QPrinter& p) {
            p.setPageOrientation(QPageLayout::Portrait);
            return false;
        };
        dialog->PrinterBtnClick();
        QCOMPARE(dialog->RadioGroup2()->itemIndex(), 1);
    }

    void resetThenClose() {
        m_folder->write([](report::TReport& r) {
            r.LineDistanceMM = 9;
            r.TopPage.text = "Page";
            r.RepInt2 = 901102;
        });
        auto dialog = Open();
        QCOMPARE(dialog->SpinEdit(1)->value(), 9);
        dialog->ChkBCont()->setChecked(false);

        // The reset is declined first, then accepted; each attempt asks one question, two in all.
        m_services.confirmations = {false};
        dialog->ResetBtnClick();
        QCOMPARE(dialog->SpinEdit(1)->value(), 9);

        m_services.confirmations = {true};
        dialog->ResetBtnClick();
        QCOMPARE(m_services.questions.size(), std::size_t(2));
        QCOMPARE(dialog->SpinEdit(1)->value(), 4);
        // The reset restores the report's settings but leaves the contents box unchecked as the
        // user set it.
        QVERIFY(!dialog->ChkBCont()->isChecked());
        dialog->SaveSetup();

        // The defaults, with the margins in force while the user has saved none.
        report::TReport defaults(m_folder->sink, m_folder->ini);
        defaults.ResetToDefaults();
        defaults.LeftMarginMM = report::kStartLeftMarginMM;
        defaults.RightMarginMM = report::kStartRightMarginMM;
        auto loaded = m_folder->load();
        // The saved file equals the defaults with the start-up margins in place of the default
        // margins.
        QVERIFY(static_cast<report::ReportPageProperties&>(*loaded) == defaults);
        QCOMPARE(loaded->contentsFlag(), report::TReportPage::kContentsNotWanted);
    }

    void settingsFileRoundTrip() {
        auto dialog = Open();
        // Each radio group is moved, and each spin is set to its maximum less n % 3: n = 1 gives
        // maximum - 1, n = 2 gives maximum - 2, and n = 3 gives the maximum.
        dialog->RadioGroup1()->item(3)->click();
        dialog->RadioGroup2()->item(1)->click();
        dialog->RadioGroup3()->item(0)->click();
        for (int n = 1; n <= 10; ++n) dialog->SpinEdit(n)->setValue(dialog->SpinEdit(n)->maximum() - n % 3);
        // A click toggles each box from whatever was loaded, so every box changes.
        for (QCheckBox* box : {dialog->CheckBox1(), dialog->CheckBox2(), dialog->CheckBox3(), dialog->CheckBox4(),
                               dialog->CheckBox5(), dialog->CheckBox6(), dialog->CheckBox7(), dialog->ChkBCont()})
            box->click();
        dialog->CheckBoxDoublex()->setChecked(true);
        dialog->printDoublexSpin()->setValue(1);
        m_services.colors = {QColor(0x12, 0x34, 0x56)};
        // Takes the single queued colour, 0x12 0x34 0x56.
        dialog->ChooseErrorColor();
        dialog->RdPDF02()->item(report::kFontsAll)->click();
        dialog->RDrtf()->item(report::kTextEditMode)->click();
        m_script.steps.push_back([](QDialog& d) {
            auto& margins = As<TReportMainSetup>(d);
            margins.SetMargins(25, 7, 15, 16);
            margins.TrackBar1()->setValue(3);
            return int(QDialog::Accepted);
        });
        dialog->BitBtn2Click();
        m_services.fonts = {ChosenFont{QFont(QStringLiteral("Liberation Sans"), 9), QColor(0, 128, 0)}};
        // Row 2 is the project row: its font button takes the queued font, and its left box
        // becomes TopProject.leftMM, 20.
        m_script.steps.push_back([](QDialog& d) {
            auto& header = As<TReportTopSetup>(d);
            header.RowButtonClick(2);
            header.LeftBox(2)->setValue(20);
            header.ThicknessBox()->setValue(3);
            return int(QDialog::Accepted);
        });
        dialog->BitBtn1Click();
        m_script.steps.push_back([](QDialog& d) {
            auto& cover = As<TReportCover>(d);
            cover.EditT2()->setText(QStringLiteral("Αθήνα 2026"));
            cover.SpinEdit1()->setValue(5);
            return int(QDialog::Accepted);
        });
        dialog->CoverBtnClick();
        dialog->SaveSetup();

        auto loaded = m_folder->load();
        const report::ReportPageProperties& edited = dialog->EditedReport();
        // Everything set through the dialog and its sub-dialogs survives a save and a new load
        // unchanged.
        QVERIFY(static_cast<const report::ReportPageProperties&>(*loaded) == edited);
        QCOMPARE(loaded->contentsFlag(), dialog->EditedReport().contentsFlag());
        // Item 3 of the first radio group is Letter paper.
        QCOMPARE(loaded->Paper, report::TPaperType::rpLetter);
        QCOMPARE(loaded->Font.size(), 10);
        QCOMPARE(loaded->TopProject.leftMM, 20);
        // The cover's SpinEdit1 value, 5, is the frame line thickness.
        QCOMPARE(loaded->CoverPerigramma.LineThickness, 5);

        // Shown again and written unchanged, the file holds the same settings.
        auto again = Open();
        again->SaveSetup();
        QVERIFY(static_cast<const report::ReportPageProperties&>(*m_folder->load()) == edited);
    }

    // Checks a whole run: the command-line report is laid out before and after the setup, and the
    // first page of each is compared.
    void changesReachThePrintedReport() {
        // A project in the folder, its report laid out as the program prints it.
        fees::RegulationTables tables;
        fees::TkvrPROJECT project(tables);
        report_ui_test::FillSmallProject(project);
        const fs::path folder = m_folder->prn().parent_path();
        common::CollectingSink sink;
        QVERIFY(project.SaveToFile(folder / "house.OIKKvrData", sink));
        cli::QtPageBackend backend;
        const auto firstPage = [&]() {
            // A fixed date and the "pages" format make the output depend only on the project and
            // the settings file.
            const clitest::Result r = clitest::RunCli(
                {"report", (folder / "house.OIKKvrData").string(), "--format", "pages", "--date", "2026-12-13 10:30"},
                folder, &backend);
            common::JsonValue pages;
            std::string error;
            // Any failure aborts the run, printing what the command wrote to its error stream.
            if (r.code != 0 || !common::ParseJson(r.out, pages, error)) qFatal("%s", r.err.c_str());
            return pages.find("pages")->asArray().at(0);
        };
        // Finds the first item on the page whose text equals the given text exactly, or null if
        // none does.
        const auto itemWith = [](const common::JsonValue& page, const std::string& text) -> const common::JsonValue* {
            for (const common::JsonValue& item : page.find("items")->asArray())
                if (const common::JsonValue* t = item.find("text"); t && t->asString() == text) return &item;
            return nullptr;
        };
        const common::JsonValue before = firstPage();
        // Before any setup, the default header shows the page number as "Σελ. 1".
        QVERIFY(itemWith(before, "Σελ. 1"));

        report::TPrintUtilities utilities(m_folder->sink, m_folder->ini, {1024, 768});
        utilities.SetSettingsFile(m_folder->prn());
        m_services.fixedFonts = {QFont(QStringLiteral("Liberation Mono"), 10)};
        // The outer step stands for the setup dialog. Before opening each sub-dialog it puts that
        // sub-dialog's step at the front of the queue, so that step runs next.
        m_script.steps.push_back([this](QDialog& d) {
            auto& setup = As<TPrintSetUp>(d);
            m_script.steps.push_front([](QDialog& m) {
                auto& margins = As<TReportMainSetup>(m);
                margins.SpinEdit3()->setValue(25);  // top margin
                margins.FixeFontsBtnClick();
                return int(QDialog::Accepted);
            });
            setup.BitBtn2Click();
            m_script.steps.push_front([](QDialog& h) {
                auto& header = As<TReportTopSetup>(h);
                header.Edit1()->setText(QStringLiteral("Σελίδα"));
                // Row 4 is the page-number row.
                header.DistanceBox(4)->setValue(8);  // the page number 8 mm above the band's bottom
                return int(QDialog::Accepted);
            });
            setup.BitBtn1Click();
            return int(QDialog::Accepted);
        });
        ReportSetup(utilities, Environment());

        const common::JsonValue after = firstPage();
        // The old page label is gone, replaced by the text typed in the header dialog.
        QVERIFY(!itemWith(after, "Σελ. 1"));
        const common::JsonValue* number = itemWith(after, "Σελίδα 1");
        QVERIFY(number);
        // The header band is 9 mm now (8 + 1) and starts at the new top margin: 25 + 9 - 8.
        QCOMPARE(number->find("y")->asNumber(), 26.0);
        // The report's text is in the chosen font at 9 points (the size nearest 10 of the four).
        bool reportFont = false;
        // At least one item must use the chosen fixed font at 9 points.
        for (const common::JsonValue& item : after.find("items")->asArray()) {
            const common::JsonValue* font = item.find("font");
            if (font && font->asString() == "Liberation Mono" && item.find("size")->asNumber() == 9) reportFont = true;
        }
        QVERIFY(reportFont);
    }

    void mainWindowCommand() {
        test::WindowFixture fixture;
        QAction* menu = fixture.action("ReportSetupMenu");
        // The menu command stays disabled until a handler is set.
        QVERIFY(!menu->isEnabled());
        fixture.window->setReportSetupHandler(ReportSetupHandler(m_services, nullptr, m_script.runner()));
        QVERIFY(menu->isEnabled());

        // A first run: the start-up margins, in force and shown.
        QCOMPARE(fixture.window->PrintUtilities().report().LeftMarginMM, report::kStartLeftMarginMM);
        QCOMPARE(fixture.window->PrintUtilities().report().RightMarginMM, report::kStartRightMarginMM);
        std::pair<int, int> shown;
        m_services.fixedFonts = {QFont(QStringLiteral("Liberation Mono"), 10)};
        // The setup step returns Rejected, yet the changes accepted in the margins sub-dialog are
        // still applied and written to the file.
        m_script.steps.push_back([this, &shown](QDialog& d) {
            auto& setup = As<TPrintSetUp>(d);
            m_script.steps.push_front([&shown](QDialog& m) {
                auto& margins = As<TReportMainSetup>(m);
                // Records what the margins dialog shows on a first run, before the left margin is
                // changed.
                shown = {margins.SpinEdit1()->value(), margins.SpinEdit2()->value()};
                margins.SpinEdit1()->setValue(30);
                margins.FixeFontsBtnClick();
                return int(QDialog::Accepted);
            });
            setup.BitBtn2Click();
            return int(QDialog::Rejected);
        });
        menu->trigger();
        const report::TReport& report = fixture.window->PrintUtilities().report();
        QCOMPARE(report.LeftMarginMM, 30);
        // The window's printer font follows the setup: the fixed font, at 9 points for the 10
        // chosen.
        QCOMPARE(fixture.window->printerFontName(), QStringLiteral("Liberation Mono"));
        QCOMPARE(fixture.window->printerFontPoints(), 9);
        QVERIFY(QFileInfo::exists(fixture.path(QStringLiteral("korvane.PRN"))));
        // The margins dialog shows the start-up margins, 15 and 10.
        QCOMPARE(shown, std::make_pair(15, 10));
        // Saved in the setup, the margins hold at the next start.
        fixture.reopen();
        QCOMPARE(fixture.window->PrintUtilities().report().LeftMarginMM, 30);
        QCOMPARE(fixture.window->PrintUtilities().report().RightMarginMM, 10);
    }
};

QTEST_MAIN(PrintSetupTest)
#include "qtest_print_setup.moc"
