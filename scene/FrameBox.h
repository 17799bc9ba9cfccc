#pragma once

#include <QColor>
#include <QWidget>

// An etched 3-D rectangle filled with its back colour, with its caption at the top left. Its
// children are placed from its outer top-left corner.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const QString &caption, QColor back, QWidget *parent);

    const QString &caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    QColor back_;
};
