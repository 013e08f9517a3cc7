#pragma once
// What the report setup dialogs' tests share: services that answer the colour,
// font, picture and printer dialogs from a script and record what the dialogs
// asked, and a program folder with its settings store.
#include <QDialog>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "common/ini_store.h"
#include "report_ui/setup_environment.h"
#include "report_ui/setup_services.h"

namespace setup_test {

class ScriptedSetupServices : public report_ui::SetupServices {
public:
    struct Message {
        common::MessageKind kind;
        QString text;
    };

    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<report_ui::ChosenFont>> fonts;
    std::deque<std::optional<QFont>> fixedFonts;
    std::deque<std::optional<QString>> pictures;
    std::deque<std::optional<QString>> pdfFiles;
    std::deque<bool> confirmations;
    bool hasPrinter = false;
    std::function<bool(QPrinter&)> printerDialog = [](QPrinter&) { return false; };
    QStringList screen = {QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Fences"), QStringLiteral("Liberation Serif")};
    QStringList printer = {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("Liberation Sans")};

    std::vector<QColor> colorRequests;
    std::vector<report_ui::ChosenFont> fontRequests;
    std::vector<QFont> fixedFontRequests;
    std::vector<std::pair<QString, QString>> pictureRequests;  // folder, file name
    std::vector<QString> pdfRequests;
    std::vector<QString> questions;
    std::vector<Message> messages;
    int printProblems = 0;
    int printerSetups = 0;

    template <class T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
        if (answers.empty()) return std::nullopt;
        const bool given = answers.front().has_value();
        T value = given ? *answers.front() : T();
        answers.pop_front();
        if (!given) return std::nullopt;
        return value;
    }

    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override {
        colorRequests.push_back(initial);
        return Next(colors);
    }
    std::optional<report_ui::ChosenFont> chooseFont(QWidget*, const report_ui::ChosenFont& initial) override {
        fontRequests.push_back(initial);
        return Next(fonts);
    }
    std::optional<QFont> chooseFixedPitchFont(QWidget*, const QFont& initial) override {
        fixedFontRequests.push_back(initial);
        return Next(fixedFonts);
    }
    std::optional<QString> choosePicture(QWidget*, const QString& folder, const QString& fileName) override {
        pictureRequests.emplace_back(folder, fileName);
        return Next(pictures);
    }
    // The offer of a PDF without a printer: its question answered from the
    // confirmations, then a name from pdfFiles.
    std::optional<QString> offerPdfFile(QWidget* parent, const QString& proposed) override {
        if (!confirm(parent, ui_common::PdfInsteadOfPrinterQuestion())) return std::nullopt;
        pdfRequests.push_back(proposed);
        return Next(pdfFiles);
    }
    bool confirm(QWidget*, const QString& text) override {
        questions.push_back(text);
        if (confirmations.empty()) return false;
        const bool answer = confirmations.front();
        confirmations.pop_front();
        return answer;
    }
    void message(QWidget*, common::MessageKind kind, const QString& text) override { messages.push_back({kind, text}); }
    void printProblem(QWidget*) override { ++printProblems; }
    bool printerInstalled() override { return hasPrinter; }
    bool printerSetup(QWidget*, QPrinter& p) override {
        ++printerSetups;
        return printerDialog(p);
    }
    QStringList screenFonts() override { return screen; }
    QStringList printerFonts() override { return printer; }
};

// Runs the dialogs of a test: each call takes the next step of the script, which
// sets the dialog up as the user would and gives its result; no dialog waits.
class DialogScript {
public:
    using Step = std::function<int(QDialog&)>;
    std::deque<Step> steps;
    std::vector<QString> ran;  // the object names of the dialogs run

    report_ui::DialogRunner runner() {
        return [this](QDialog& dialog) {
            ran.push_back(dialog.objectName());
            if (steps.empty()) return int(QDialog::Rejected);
            Step step = std::move(steps.front());
            steps.pop_front();
            return step(dialog);
        };
    }
};

}  // namespace setup_test
