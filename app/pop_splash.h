#pragma once
// The splash window shown while the program starts: borderless, one picture, centred.
#include <QPixmap>
#include <QWidget>

namespace app {

class TPopSplash : public QWidget {
    Q_OBJECT

public:
    TPopSplash();

    // The picture: 753 × 451 pixels.
    static QPixmap picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

}  // namespace app
