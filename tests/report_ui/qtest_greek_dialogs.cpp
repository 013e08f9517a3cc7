// Every dialog speaks Greek whatever the system's language. The test runs with an
// English system locale (set in its environment by CMake), starts the dialog
// settings as the program does, and reads every text the dialogs show: captions,
// buttons, labels, group titles, tabs, hints and the questions they ask.
#include <QAbstractButton>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/teoro_set.h"
#include "app/tkvr_parameters_a.h"
#include "app/tkvr_parameters_km.h"
#include "app/tkvr_prj_data.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "common/program_folder.h"
#include "report/page_choice_texts.h"
#include "report_ui/setup_services.h"
#include "report_ui/tprint_setup.h"
#include "report_ui/tprint_test.h"
#include "report_ui/trep_ask_pages.h"
#include "report_ui/treport_bottom_setup.h"
#include "report_ui/treport_cover.h"
#include "report_ui/treport_main_setup.h"
#include "report_ui/treport_top_setup.h"
#include "tests/report_ui/setup_fixture.h"
#include "tests/ui_common/greek_wording.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/qt_translation.h"

using namespace report_ui;

class GreekDialogsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<common::IniStore> m_ini;
    setup_test::ScriptedSetupServices m_services;
    QPrinter m_printer;
    fees::RegulationTables m_tables;
    common::CollectingSink m_sink;

    SetupEnvironment Environment() {
        SetupEnvironment e;
        e.services = &m_services;
        e.printer = &m_printer;
        e.programFolder = std::filesystem::path(m_dir.path().toStdString());
        e.run = [](QDialog&) { return int(QDialog::Rejected); };
        return e;
    }

    static void CheckGreek(const QString& where, const QStringList& texts) {
        for (const QString& text : texts) {
            const QStringList faults = test::WordingFaults(text);
            QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": «") + text + QStringLiteral("» has ") +
                                                  faults.join(QLatin1Char(' '))));
        }
    }

private slots:
    void initTestCase() {
        // The test means something only on a system that does not speak Greek.
        QVERIFY(QLocale::system().language() != QLocale::Greek);
        m_ini = std::make_unique<common::IniStore>(common::ProgramFolder(m_dir.path().toStdString()));
        // What the program does at start.
        ui_common::InitDialogShared(*m_ini);
        QVERIFY(ui_common::InstallQtGreek(*QCoreApplication::instance()));
    }

    void dialogs_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* name :
             {"report setup", "margins and font", "header", "footer", "cover", "printer test", "pages of PDF",
              "pages of Word", "pages of print", "ΣΒν", "κμ", "currency", "project names"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    // Regression: under an English system the report setup said "Report setup",
    // "Portrait", "Reset", the font dialogs "Fixed Pitch Fonts" and "Font"; the
    // report setup named "Acrobat" and "Word", Άκυρο and όχι lacked their accents.
    void dialogs() {
        QFETCH(QString, dialog);
        using ui_common::TSaveIniForm;
        ui_common::FormPtr<ui_common::TSaveIniForm> form;
        const SetupEnvironment e = Environment();
        if (dialog == u"report setup") form = TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, e, *m_ini);
        if (dialog == u"margins and font") form = TSaveIniForm::CreateAt<TReportMainSetup>(nullptr, 0, 0, e);
        if (dialog == u"header") form = TSaveIniForm::CreateAt<TReportTopSetup>(nullptr, 0, 0, e);
        if (dialog == u"footer") form = TSaveIniForm::CreateAt<TReportBottomSetup>(nullptr, 0, 0, e);
        if (dialog == u"cover") form = TSaveIniForm::CreateAt<TReportCover>(nullptr, 0, 0, e);
        if (dialog == u"printer test") form = TSaveIniForm::CreateAt<TPrintTest>(nullptr, 0, 0, e);
        if (dialog == u"pages of PDF")
            form = TSaveIniForm::CreateAt<TRepAskPages>(nullptr, 0, 0, report::PageChoiceKind::Pdf);
        if (dialog == u"pages of Word")
            form = TSaveIniForm::CreateAt<TRepAskPages>(nullptr, 0, 0, report::PageChoiceKind::Word);
        if (dialog == u"pages of print")
            form = TSaveIniForm::CreateAt<TRepAskPages>(nullptr, 0, 0, report::PageChoiceKind::Print);
        if (dialog == u"ΣΒν") form = TSaveIniForm::CreateAt<app::TkvrParametersA>(nullptr, 0, 0, m_tables, m_sink);
        if (dialog == u"κμ") form = TSaveIniForm::CreateAt<app::TkvrParametersKM>(nullptr, 0, 0, m_tables, m_sink);
        if (dialog == u"currency") form = TSaveIniForm::CreateAt<app::TEoroSet>(nullptr, 0, 0);
        if (dialog == u"project names") form = TSaveIniForm::CreateAt<app::TkvrPrjData>(nullptr, 0, 0, *m_ini);
        QVERIFY(form);
        form->show();
        QVERIFY(!form->windowTitle().trimmed().isEmpty());
        CheckGreek(dialog, test::ShownTexts(*form));
    }

    void questionsOfTheReportSetup() {
        auto setup = ui_common::TSaveIniForm::CreateAt<TPrintSetUp>(nullptr, 0, 0, Environment(), *m_ini);
        setup->ResetBtnClick();
        QPrinter printer;
        QVERIFY(!PrepareSetupPrinter(nullptr, Environment(), printer, QStringLiteral("sample.pdf")));
        QCOMPARE(m_services.questions.size(), std::size_t(2));
        CheckGreek(QStringLiteral("questions"), QStringList(m_services.questions.begin(), m_services.questions.end()));
    }

    // The fixed-pitch font dialog: its caption the program's, the rest Qt's in Greek.
    void fixedPitchFontDialog() {
        QFontDialog dialog(QFont(QStringLiteral("Courier New")));
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setWindowTitle(FixedPitchFontsTitle());
        dialog.show();
        CheckGreek(QStringLiteral("font dialog"), test::ShownTexts(dialog));
    }
};

QTEST_MAIN(GreekDialogsTest)
#include "qtest_greek_dialogs.moc"
