#pragma once

#include "Canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class FaceButton;
class FrameBox;
class GraphCanvas;
class PictureBox;
class SceneImage;
class SceneLabel;
class SceneLine;
class SceneShape;
class TextBox;

// The lesson's one window and every control in it, at the places, sizes, colours, captions and
// fonts of its fixed layout, reachable by name and index (Line3[1], Option1[7]). It holds the
// form-level state that the handlers share, and no behaviour of its own: the handlers live in the
// scene, journey and pen code and are wired by the application.
//
// Window coordinates run from the top-left corner of the designed client area (1024 x 687);
// graph-area coordinates from the inner top-left corner of `gamen`, which lies at window
// (282, 98). A window of another size shows the whole layout scaled to fit, centred, and every
// coordinate stays in designed units.
class Form1 : public Canvas, public LessonScale::Host {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The graph area's inner canvas, where its children, its objects and its drawing surface live.
    GraphCanvas *graph() const;

    // What closing the window with its frame's close box does (the application ends the program).
    std::function<void()> onClose;

    // Form-level state, kept until the program ends.
    std::int16_t StepCounter = 0; // the loop counter of every run, the instant graph and the axes
    std::int16_t NextFlag = 0;    // set by "次" and the initial screen, cleared after each pause
    std::int16_t PenDown = 0;     // 1 while the pen is down
    std::int16_t PenColor = 0;    // index into the pen's 16-colour palette
    float LastX = 0;              // last pointer position in the graph area
    float LastY = 0;

    // Light-weight objects on the window, front first.
    SceneLabel *Label12, *Label11, *Label10, *Label9;
    std::array<SceneLine *, 2> Line3{}, Line4{}; // [0] on the map, [1] in the graph area
    SceneLabel *Label8, *Label7, *Label6;
    SceneLine *Line2;
    SceneLabel *Label5;
    std::array<SceneLabel *, 3> Label4{}; // [0] on the map, [1] "細字" and [2] "太字" in gamen
    SceneLabel *Label3, *Label2, *Label1;
    std::array<SceneShape *, 2> Shape1{}; // the markers of P [0] and Q [1]
    SceneLine *Line1;
    SceneImage *Image1;
    SceneShape *Shape2;

    // Windowed controls on the window, front first.
    std::array<QCheckBox *, 2> Check7{};
    FaceButton *Command7;
    PictureBox *gamen;
    FrameBox *Frame2, *Frame1;
    QCheckBox *Check6, *Check5, *Check4, *Check3, *Check2, *Check1;
    // The switches of what a step shows, Check1 to Check6.
    std::array<QCheckBox *, 6> indicatorSwitches() const {
        return {Check1, Check2, Check3, Check4, Check5, Check6};
    }
    FaceButton *Command3;
    QComboBox *Combo1;
    TextBox *Text1;
    FaceButton *end;

    // In the frames: Command1 and Command2 in "自動", Command4 to Command6 in "手動".
    FaceButton *Command2, *Command1, *Command6, *Command5, *Command4;

    // Windowed controls of gamen, front first.
    TextBox *Text2, *Text3;
    std::array<QRadioButton *, 12> Option1{};
    QButtonGroup *Option1Group;

    // Light-weight objects of gamen, front first.
    SceneLine *Line5, *Line9, *Line11, *Line12, *Line10, *Line6;
    SceneShape *Shape3;
    std::vector<SceneLine *> Line7, Line8; // element 0 is the axis; the grid lines are added once
    SceneLabel *Label13, *Label14, *Label15;
    std::array<SceneLabel *, 4> Label16{};
    SceneLabel *Label17;

    LessonScale lessonScale() const override { return itemScale(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildWindowObjects();
    void buildWindowControls();
    void buildFrames();
    void buildGraphArea();
    void setTabOrder();
    void nameForScreenReaders();
    void applyScale(const LessonScale &scale);
};

// A switch counts as on when its Value is 1 (ticked).
int Value(const QAbstractButton *box);
