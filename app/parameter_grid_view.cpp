/*
 * A QTableWidget that shows one ParameterSheet. The sheet's row 0 and column 0 become the column
 * headings and the row names, and the other sheet positions become items. A sheet position (row,
 * column) is therefore table item (row − 1, column − 1). Fill loads the sheet's texts, and Texts
 * reads everything back in cp1253. Each edit is read through ReadParameterCell, which marks a cell
 * that is no number and emits the status and change signals that the dialog follows. The free
 * functions at the end give the reset question and a dialog size that fits the screen.
 */
#include "app/parameter_grid_view.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui_common/qt_text.h"

namespace app {
namespace {

using ui_common::FromCp;
using ui_common::ToCp;

// A role of its own holds the mark, apart from Qt's built-in roles; the delegate and IsMarked read
// it.
constexpr int kMarkRole = Qt::UserRole + 1;
// The background of a cell whose text is no number.
const QColor kMarkColour(255, 200, 200);

// A marked cell keeps a red frame also while it is selected (the selection hides its background).
class MarkedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The normal painting runs first, so the frame lies over the selection highlight; an
        // unmarked cell stops here.
        if (!index.data(kMarkRole).toBool()) return;
        painter->save();
        painter->setPen(QPen(Qt::red, 2));
        // Moving the rectangle one pixel inward keeps the 2-pixel pen inside the cell.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// Room the window frame takes around a dialog's client area, in pixels.
constexpr int kFrameAllowanceWidth = 16;
// Taken off the screen's available area in FittedDialogSize: a 1000 x 800 dialog on a 1280 x 800
// area becomes 1000 x 760.
constexpr int kFrameAllowanceHeight = 40;

}  // namespace

// The heading row and the names column are headers, not cells, so the table has one row and one
// column fewer: a 5 x 4 sheet gives a 4 x 3 table.
ParameterGridView::ParameterGridView(const ParameterSheet& sheet, QWidget* parent)
    : QTableWidget(sheet.rowCount() - 1, sheet.columnCount() - 1, parent), m_sheet(sheet) {
    // Typing into a cell starts editing it, as in a spreadsheet.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    // The corner button is off; the heading label made below covers that place.
    setCornerButtonEnabled(false);
    setItemDelegate(new MarkedCellDelegate(this));

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setHighlightSections(false);
    QHeaderView* rows = verticalHeader();
    // Rows keep a fixed height, set in Fill from the font, which lets ClientWidth multiply the row
    // count by the default section size.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->setHighlightSections(false);

    // The heading of the names column stands where the two headers meet.
    m_corner = new QLabel(this);
    m_corner->setObjectName(QStringLiteral("CornerHeading"));
    // The label fills its background with the button colour, so it looks like a header section and
    // hides what lies under it.
    m_corner->setAutoFillBackground(true);
    m_corner->setBackgroundRole(QPalette::Button);
    m_corner->setIndent(4);
    m_corner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // itemChanged also fires for the items that Fill creates; cellEdited uses m_filling to ignore
    // them.
    connect(this, &QTableWidget::itemChanged, this, &ParameterGridView::cellEdited);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Qt gives −1 when there is no current cell; otherwise the table position is turned back
        // into sheet coordinates.
        if (row >= 0 && column >= 0) currentMoved(row + 1, column + 1);
    });
}

void ParameterGridView::SetStatusNames(const QString& rowPrefix, const QStringList& columnNames) {
    m_rowPrefix = rowPrefix;
    m_columnNames = columnNames;
}

void ParameterGridView::Fill() {
    // Set for the whole fill, so the signals raised while the items are created are ignored.
    m_filling = true;
    // The dialog's font is in force by now.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    const GridTexts texts = m_sheet.Fill();
    QStringList headings;
    // texts[0] holds the headings from column 1 on and texts[r][0] the row names; texts[0][0] goes
    // to the corner label.
    for (int c = 1; c < m_sheet.columnCount(); ++c) headings << FromCp(texts[0][c]);
    setHorizontalHeaderLabels(headings);
    QStringList names;
    for (int r = 1; r < m_sheet.rowCount(); ++r) names << FromCp(texts[r][0]);
    setVerticalHeaderLabels(names);
    for (int r = 1; r < m_sheet.rowCount(); ++r) {
        // The full name where the column is too narrow for it.
        verticalHeaderItem(r - 1)->setToolTip(names[r - 1]);
        for (int c = 1; c < m_sheet.columnCount(); ++c) {
            auto* item = new QTableWidgetItem(FromCp(texts[r][c]));
            // A sheet position with no Cell behind it is shown read-only.
            if (!m_sheet.cellAt(r, c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(r - 1, c - 1, item);
        }
    }
    m_corner->setText(FromCp(texts[0][0]));
    m_filling = false;
}

GridTexts ParameterGridView::Texts() const {
    // Includes row 0 and column 0, which CellText reads from the corner label and the headers.
    GridTexts texts(static_cast<std::size_t>(m_sheet.rowCount()),
                    std::vector<std::string>(static_cast<std::size_t>(m_sheet.columnCount())));
    for (int r = 0; r < m_sheet.rowCount(); ++r)
        for (int c = 0; c < m_sheet.columnCount(); ++c) texts[r][c] = ToCp(CellText(r, c));
    return texts;
}

void ParameterGridView::CommitEdit() {
    // Nothing to commit unless a cell editor is open.
    if (state() != QAbstractItemView::EditingState) return;
    // The editor is a child of the viewport; commitData ignores any other child.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) commitData(editor);
}

QTableWidgetItem* ParameterGridView::cellItem(int row, int column) const {
    // Row 0 and column 0 are headers, so they have no item.
    if (row < 1 || column < 1) return nullptr;
    return item(row - 1, column - 1);
}

QString ParameterGridView::CellText(int row, int column) const {
    if (row == 0 && column == 0) return m_corner->text();
    if (row == 0) {
        const QTableWidgetItem* heading = horizontalHeaderItem(column - 1);
        return heading ? heading->text() : QString();
    }
    if (column == 0) {
        const QTableWidgetItem* name = verticalHeaderItem(row - 1);
        return name ? name->text() : QString();
    }
    const QTableWidgetItem* cell = cellItem(row, column);
    return cell ? cell->text() : QString();
}

void ParameterGridView::SetCellText(int row, int column, const QString& text) {
    QTableWidgetItem* cell = cellItem(row, column);
    // Headers, names and read-only cells are ignored. Making the cell current first means the
    // status emitted by the edit belongs to the current cell.
    if (!cell || !(cell->flags() & Qt::ItemIsEditable)) return;
    setCurrentCell(row - 1, column - 1);
    cell->setText(text);
}

bool ParameterGridView::IsMarked(int row, int column) const {
    const QTableWidgetItem* cell = cellItem(row, column);
    return cell && cell->data(kMarkRole).toBool();
}

bool ParameterGridView::FindCellThatIsNoNumber(int& row, int& column) const {
    for (int r = 1; r < m_sheet.rowCount(); ++r) {
        for (int c = 1; c < m_sheet.columnCount(); ++c) {
            const ParameterSheet::Cell* cell = m_sheet.cellAt(r, c);
            // Only positions with a Cell are checked, each text read against the sheet's value for
            // that cell. The scan goes row by row, so the first wrong cell in reading order is
            // reported.
            if (cell && !ReadParameterCell(ToCp(CellText(r, c)), *cell->value).isNumber) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

void ParameterGridView::EditCell(int row, int column) {
    QTableWidgetItem* cell = cellItem(row, column);
    if (!cell) return;
    // Makes the cell current, scrolls it into view, takes the focus and opens its editor, so the
    // user can retype it at once.
    setCurrentItem(cell);
    scrollToItem(cell);
    setFocus();
    editItem(cell);
}

int ParameterGridView::TextColumnWidth(const QString& text) const {
    // One focus-frame margin plus a pixel on each side, then one pixel more: with a style margin
    // of 2, a 40-pixel text gives 40 + 6 + 1 = 47.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 1;
}

int ParameterGridView::NameWidth(int firstRow, int lastRow) const {
    // A negative or too large lastRow means the last row, and a firstRow below 1 starts at row 1,
    // because row 0 is the headings row.
    if (lastRow < 0 || lastRow > rowCount()) lastRow = rowCount();
    // Header sections keep a wider margin than cells.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QFontMetrics metrics = verticalHeader()->fontMetrics();
    int widest = 0;
    for (int r = std::max(firstRow, 1); r <= lastRow; ++r)
        widest = std::max(widest, metrics.horizontalAdvance(CellText(r, 0)) + margin);
    return widest;
}

void ParameterGridView::SetNameColumnWidth(int width) {
    // A negative width becomes 0; updateGeometries then fits the corner label to the new header
    // width.
    verticalHeader()->setFixedWidth(std::max(width, 0));
    updateGeometries();
}

int ParameterGridView::NameColumnWidth() const {
    return verticalHeader()->width();
}

void ParameterGridView::SetNumberColumnWidth(int column, int width) {
    // Takes a sheet column, so column 1 is the table's first column.
    setColumnWidth(column - 1, width);
}

int ParameterGridView::HeadingHeight() const {
    // What the table gives its header, also before the table is laid out.
    return horizontalHeader()->sizeHint().height();
}

int ParameterGridView::ClientWidth() const {
    int client = width() - 2 * frameWidth();
    // Each row has the fixed default height, so the total is known before layout. When it is
    // taller than the inside height, the width of a vertical scroll bar is taken off.
    const int rowsHeight = HeadingHeight() + rowCount() * verticalHeader()->defaultSectionSize();
    if (rowsHeight > height() - 2 * frameWidth()) client -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return client;
}

void ParameterGridView::updateGeometries() {
    // Runs after the base class has placed the headers, so the label takes their current geometry.
    // m_corner is null until the constructor creates it.
    QTableWidget::updateGeometries();
    if (!m_corner) return;
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    m_corner->setGeometry(rows->geometry().x(), columns->geometry().y(), rows->width(), columns->height());
    // Raised so that it stays above the headers.
    m_corner->raise();
}

void ParameterGridView::cellEdited(QTableWidgetItem* item) {
    if (m_filling || !item) return;
    const int row = item->row() + 1;
    const int column = item->column() + 1;
    const ParameterSheet::Cell* cell = m_sheet.cellAt(row, column);
    if (!cell) return;
    // The text is read against the sheet's value for this cell; the reading says whether it is a
    // number and, through changed, whether valueChanged is emitted below.
    const CellReading reading = ReadParameterCell(ToCp(item->text()), *cell->value);
    const QString status = CellStatus(row, column);
    {
        // Marking the cell is no edit of it.
        const QSignalBlocker block(this);
        // A wrong cell gets the mark, the red background and its status as tool tip; a number
        // clears all three.
        item->setData(kMarkRole, !reading.isNumber);
        item->setData(Qt::BackgroundRole, reading.isNumber ? QVariant() : QVariant(kMarkColour));
        item->setToolTip(reading.isNumber ? QString() : status);
    }
    // The delegate's frame depends on the mark, so the cell is repainted at once.
    viewport()->update(visualItemRect(item));
    emit statusChanged(status);
    if (reading.changed) emit valueChanged();
}

void ParameterGridView::currentMoved(int row, int column) {
    if (m_filling) return;
    emit statusChanged(CellStatus(row, column));
}

QString ParameterGridView::CellStatus(int row, int column) const {
    const ParameterSheet::Cell* cell = m_sheet.cellAt(row, column);
    const QTableWidgetItem* item = cellItem(row, column);
    if (!cell || !item) return QString();
    // The row name carries m_rowPrefix when one is set. The column name comes from m_columnNames
    // when it has an entry for this column, and from the heading otherwise.
    QString rowName = CellText(row, 0).trimmed();
    if (!m_rowPrefix.isEmpty()) rowName = m_rowPrefix + QLatin1Char(' ') + rowName;
    const QString columnName =
        column - 1 < m_columnNames.size() ? m_columnNames[column - 1] : CellText(0, column).trimmed();
    const std::string text = ToCp(item->text());
    // A cell as the table holds it says only its value.
    if (text == m_sheet.FormatValue(*cell->value))
        return QStringLiteral("«%1» %2: %3").arg(rowName, columnName, item->text().trimmed());
    // Otherwise CellStatusText says how the typed text reads, using the sheet's number of
    // decimals.
    const CellReading reading = ReadParameterCell(text, *cell->value);
    return FromCp(CellStatusText(ToCp(rowName), ToCp(columnName), text, *cell->value, reading, m_sheet.decimals()));
}

QString ResetQuestionText() {
    return QStringLiteral("Κλικ ΟΚ για επαναφορά αρχικών τιμών προγράμματος ");
}

bool AskResetQuestion(QWidget* parent, const QString& text) {
    // True only for OK; Cancel, Esc or closing the box count as no.
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setAccessibleName(QStringLiteral("Επαναφορά αρχικών τιμών"));
    return box.exec() == QMessageBox::Ok;
}

QSize FittedDialogSize(const QSize& designed) {
    // Without a primary screen, the designed size is kept.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return designed;
    // availableGeometry leaves out the task bars, so a size is capped at the room a window can
    // actually use.
    const QRect area = screen->availableGeometry();
    return {std::min(designed.width(), area.width() - kFrameAllowanceWidth),
            std::min(designed.height(), area.height() - kFrameAllowanceHeight)};
}

}  // namespace app
