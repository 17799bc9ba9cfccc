#pragma once

#include <QObject>
#include <QRect>

#include <optional>

class FaceButton;
class QSlider;
class QWidget;

// The story's time for a finger, at the foot of the side panel: ◀ and ▶ go to the five-minute
// mark before and after the moment shown, and a slider goes to any tenth of a minute. The
// buttons take no focus from a click, so the focus stays where it was; they say what they would
// do, and after a move each of the three describes the moment shown.
class TimeControls : public QObject {
    Q_OBJECT
public:
    // Where they stand in the panel, in its designed units.
    static constexpr QRect designedBox{4, 622, 189, 36};

    explicit TimeControls(QWidget *panel);

    FaceButton *back = nullptr;    // ◀
    QSlider *slider = nullptr;     // 0 to 500 tenths of a minute
    FaceButton *forward = nullptr; // ▶

    // The step the window shows, which the slider follows without moving anything; nothing
    // shown puts it at the start.
    void follow(std::optional<int> step);
    // The sentence of the moment shown, as each control's description.
    void describe(const QString &sentence);

signals:
    // The teacher has slid to step `step`.
    void slid(int step);
};
