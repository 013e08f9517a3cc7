#pragma once
// One of the building editor's floating check lists (the uses, the building's
// studies, the studies of one use): a bold title with a close button "X", the
// check list, and a bottom bar with "OK". The user drags the panel by its frame,
// its title or its bottom bar; how far it may go is the main window's rule, so the
// panel only reports each drag step.
#include <QFrame>
#include <QPoint>
#include <vector>

#include "fees/project0.h"

class QLabel;
class QListWidget;
class QMouseEvent;
class QPushButton;

namespace app {

class FloatingCheckPanel : public QFrame {
    Q_OBJECT

public:
    // The object names of the panel and of its parts.
    struct Names {
        const char* panel;
        const char* title;
        const char* list;
        const char* bottomBar;
        const char* okButton;
        const char* closeButton;
    };

    FloatingCheckPanel(const Names& names, QWidget* parent);

    QLabel* title() const { return m_title; }
    QListWidget* list() const { return m_list; }
    QWidget* bottomBar() const { return m_bottomBar; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* closeButton() const { return m_closeButton; }

    // The list filled again with the items, ticked and enabled as they say.
    void setItems(const std::vector<fees::CheckListItem>& items);

signals:
    // The user ticked or cleared the item in this row.
    void itemChecked(int row, bool checked);
    // A drag step of (dx, dy): the mouse stands (-dx, -dy) away from where the drag began.
    void dragStep(int dx, int dy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Press, move and release on the panel, its title or its bottom bar, in the
    // coordinates of the part that has the mouse; true when the event was the drag's.
    bool dragMouse(const QMouseEvent& event);

    QLabel* m_title = nullptr;
    QListWidget* m_list = nullptr;
    QWidget* m_bottomBar = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    bool m_dragging = false;
    QPoint m_dragStart;  // where the mouse was pressed, in the part it was pressed on
};

}  // namespace app
