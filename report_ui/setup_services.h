#pragma once
// What the report setup dialogs ask of the user or of the desktop: the colour,
// font and picture dialogs, the printer set-up, questions and messages, the
// lists of fonts and the printer itself. The program uses the Qt implementation;
// tests put a scripted one in its place, so that no dialog waits for a click.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/message_sink.h"

class QPrinter;
class QWidget;

namespace report_ui {

struct ChosenFont {
    QFont font;    // family, point size, bold, italic, underline, strike-out
    QColor color;  // the text colour
};

class SetupServices {
public:
    virtual ~SetupServices() = default;

    // A solid colour; nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    // A font with its colour; nothing when cancelled.
    virtual std::optional<ChosenFont> chooseFont(QWidget* parent, const ChosenFont& initial) = 0;
    // A fixed-pitch font (the report's tables are aligned by characters); nothing when cancelled.
    virtual std::optional<QFont> chooseFixedPitchFont(QWidget* parent, const QFont& initial) = 0;
    // An existing picture file; folder and fileName propose where to start.
    virtual std::optional<QString> choosePicture(QWidget* parent, const QString& folder, const QString& fileName) = 0;
    // A PDF file to write, for a print where no printer is installed.
    virtual std::optional<QString> choosePdfFile(QWidget* parent, const QString& proposed) = 0;
    // A question with an information icon and the buttons OK and Cancel; true for OK.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    virtual void message(QWidget* parent, common::MessageKind kind, const QString& text) = 0;
    // The one warning shown when printing is impossible.
    virtual void printProblem(QWidget* parent) = 0;

    // Whether the system has a printer at all.
    virtual bool printerInstalled() = 0;
    // The printer's set-up dialog on the printer; true when confirmed.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;
    // The font names of the screen and of the printer, in the system's order.
    virtual QStringList screenFonts() = 0;
    virtual QStringList printerFonts() = 0;
};

class QtSetupServices : public SetupServices {
public:
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<ChosenFont> chooseFont(QWidget* parent, const ChosenFont& initial) override;
    std::optional<QFont> chooseFixedPitchFont(QWidget* parent, const QFont& initial) override;
    std::optional<QString> choosePicture(QWidget* parent, const QString& folder, const QString& fileName) override;
    std::optional<QString> choosePdfFile(QWidget* parent, const QString& proposed) override;
    bool confirm(QWidget* parent, const QString& text) override;
    void message(QWidget* parent, common::MessageKind kind, const QString& text) override;
    void printProblem(QWidget* parent) override;
    bool printerInstalled() override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    QStringList screenFonts() override;
    QStringList printerFonts() override;
};

// The core's messages (UTF-8) shown through the services.
class SetupServicesSink : public common::MessageSink {
public:
    SetupServicesSink(SetupServices& services, QWidget* parent) : m_services(services), m_parent(parent) {}
    void show(common::MessageKind kind, const std::string& text) override;
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    SetupServices& m_services;
    QWidget* m_parent;
};

// The file filter of the picture dialogs: every picture format the program reads.
QString PictureFileFilter();
// The caption of the fixed-pitch font button and of its font dialog.
QString FixedPitchFontsTitle();

}  // namespace report_ui
