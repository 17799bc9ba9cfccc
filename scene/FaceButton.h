#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose whole face is painted in one colour, with a raised 3-D edge and a black
// caption centred on it; greyed and inert while disabled.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QString &caption, QColor face, QWidget *parent);

    QColor face() const { return face_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};
