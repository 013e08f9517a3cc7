#pragma once
// The editing grid of the parameter dialogs: row 0 of a sheet becomes the column
// headings and column 0 the row names, both fixed (they do not scroll away and
// cannot be edited); the number cells are edited in place.
//
// A cell whose text is no number is marked, so that the user sees it before the
// dialog reads it as the table will take it; every edit reports, for the dialog's
// status line, what the cell held and what its text reads as.
#include <QString>
#include <QTableWidget>
#include <functional>

#include "app/parameter_sheet.h"

class QLabel;
class QWidget;

namespace app {

class ParameterGridView : public QTableWidget {
    Q_OBJECT
public:
    // sheet must outlive the view.
    explicit ParameterGridView(const ParameterSheet& sheet, QWidget* parent = nullptr);

    // How the status texts name a cell: rowPrefix before the row's name (the
    // κμ grids say which group), columnNames[c - 1] for number column c (the
    // trimmed heading when missing).
    void SetStatusNames(const QString& rowPrefix, const QStringList& columnNames);

    // The sheet's texts as the table holds them now; every mark is cleared.
    void Fill();
    // The texts, [row][column] as in the sheet (cp1253).
    GridTexts Texts() const;
    // Takes the text of a cell still being edited into the cell: a dialog closed
    // by its title bar while the user types must not lose what was typed.
    void CommitEdit();

    // A cell by the sheet's coordinates: row 0 the headings, column 0 the names.
    QString CellText(int row, int column) const;
    // Puts text into a number cell as the user's typing does (marks, status).
    void SetCellText(int row, int column, const QString& text);
    bool IsMarked(int row, int column) const;
    // The first number cell, row by row, whose text is no number; false when there is none.
    bool FindCellThatIsNoNumber(int& row, int& column) const;
    // Makes a cell current and starts its edit, for the user to mend it.
    void EditCell(int row, int column);
    // What the status line says of a number cell.
    QString CellStatus(int row, int column) const;

    // A column as wide as text, with the room a cell keeps around its text.
    int TextColumnWidth(const QString& text) const;
    // The widest row name (rows first..last) as a column width.
    int NameWidth(int firstRow = 1, int lastRow = -1) const;
    // The width of column 0 (the row names) and of a number column, in pixels.
    void SetNameColumnWidth(int width);
    int NameColumnWidth() const;
    void SetNumberColumnWidth(int column, int width);
    // The height of the heading row, in pixels.
    int HeadingHeight() const;
    // The width the cells have inside the frame, the vertical scroll bar excluded.
    int ClientWidth() const;

signals:
    // What the last edited or current cell says (for the status line).
    void statusChanged(const QString& status);
    // An edit gave a cell a value other than the table's.
    void valueChanged();

protected:
    void updateGeometries() override;

private:
    QTableWidgetItem* cellItem(int row, int column) const;
    void cellEdited(QTableWidgetItem* item);
    void currentMoved(int row, int column);

    const ParameterSheet& m_sheet;
    QString m_rowPrefix;
    QStringList m_columnNames;
    QLabel* m_corner = nullptr;
    bool m_filling = false;
};

// The reset question: true when the user confirms it.
using ResetQuestion = std::function<bool(QWidget* parent, const QString& text)>;
// "Κλικ ΟΚ για επαναφορά αρχικών τιμών προγράμματος " (with its trailing blank).
QString ResetQuestionText();
// The question in a message box with an information icon and the buttons OK and Cancel.
bool AskResetQuestion(QWidget* parent, const QString& text);

// A dialog's designed size, made smaller where the screen's work area is smaller
// (with room for the window frame); the grids scroll instead.
QSize FittedDialogSize(const QSize& designed);

}  // namespace app
