/*
 * Builds a raised frame holding a bold, underlined title with a close button, a check list that
 * scrolls by pixels, and a bottom bar with a centred OK button, and starts it hidden. A tick or
 * clear in the list becomes an itemChecked signal. setItems refills the list with its signals
 * blocked, so a refill reports no ticks. Press, move and release on the frame itself, or on the
 * title and bottom bar through the event filter, all go to dragMouse. dragMouse keeps the drag
 * state and emits each step for the main window to apply.
 */
#include "app/floating_check_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui_common/qt_text.h"

namespace app {

FloatingCheckPanel::FloatingCheckPanel(const Names& names, QWidget* parent) : QFrame(parent) {
    setObjectName(QString::fromLatin1(names.panel));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    auto* titleRow = new QHBoxLayout;
    m_title = new QLabel;
    m_title->setObjectName(QString::fromLatin1(names.title));
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setUnderline(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_closeButton = new QPushButton;
    m_closeButton->setObjectName(QString::fromLatin1(names.closeButton));
    // Wide enough for three "X" in the button's font plus 8 pixels of padding.
    m_closeButton->setFixedWidth(m_closeButton->fontMetrics().horizontalAdvance(QStringLiteral("XXX")) + 8);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_closeButton, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    m_list = new QListWidget;
    m_list->setObjectName(QString::fromLatin1(names.list));
    m_list->setCursor(Qt::PointingHandCursor);
    m_list->setBackgroundRole(QPalette::Button);
    // The wheel moves the long list of uses evenly, not a whole item at a time.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    column->addWidget(m_list, 1);

    m_bottomBar = new QWidget;
    m_bottomBar->setObjectName(QString::fromLatin1(names.bottomBar));
    auto* bottom = new QHBoxLayout(m_bottomBar);
    bottom->setContentsMargins(0, 2, 0, 2);
    m_okButton = new QPushButton;
    m_okButton->setObjectName(QString::fromLatin1(names.okButton));
    bottom->addStretch(1);
    bottom->addWidget(m_okButton);
    bottom->addStretch(1);
    column->addWidget(m_bottomBar);

    // The title and the bottom bar are child widgets that would take the mouse events themselves;
    // the filter sends those events to the drag instead.
    m_title->installEventFilter(this);
    m_bottomBar->installEventFilter(this);
    connect(m_list, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { emit itemChecked(m_list->row(item), item->checkState() == Qt::Checked); });
    hide();
}

void FloatingCheckPanel::setItems(const std::vector<fees::CheckListItem>& items) {
    // Blocks itemChanged during clear and setCheckState, so refilling the list emits no
    // itemChecked.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const fees::CheckListItem& item : items) {
        auto* row = new QListWidgetItem(ui_common::FromCp(item.Name), m_list);
        // Only user-checkable, not selectable; without ItemIsEnabled a row still shows its tick
        // but cannot be changed.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
        if (item.Enabled) flags |= Qt::ItemIsEnabled;
        row->setFlags(flags);
        row->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool FloatingCheckPanel::dragMouse(const QMouseEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            m_dragging = true;
            // Kept in the pressed widget's coordinates, which move with the panel, so each move
            // compares against the same local point. Pressing at (10, 5) and moving to (14, 5)
            // emits dragStep(-4, 0), and the panel goes 4 pixels right.
            m_dragStart = event.position().toPoint();
            return true;
        case QEvent::MouseMove: {
            // A move with no button pressed is not a drag and is left to the normal handling.
            if (!m_dragging) return false;
            const QPoint at = event.position().toPoint();
            emit dragStep(m_dragStart.x() - at.x(), m_dragStart.y() - at.y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return true;
        default:
            return false;
    }
}

bool FloatingCheckPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_title || watched == m_bottomBar) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                // A plain hover move returns false and falls through to QFrame's filter.
                if (dragMouse(*static_cast<QMouseEvent*>(event))) return true;
                break;
            default:
                break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void FloatingCheckPanel::mousePressEvent(QMouseEvent* event) {
    dragMouse(*event);
    // Accepted even when no drag starts, so the press does not travel on to the parent.
    event->accept();
}

void FloatingCheckPanel::mouseMoveEvent(QMouseEvent* event) {
    if (dragMouse(*event))
        event->accept();
    else
        QFrame::mouseMoveEvent(event);
}

void FloatingCheckPanel::mouseReleaseEvent(QMouseEvent* event) {
    dragMouse(*event);
    event->accept();
}

}  // namespace app
