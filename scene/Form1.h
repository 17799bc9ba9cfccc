#pragma once

#include "Canvas.h"
#include "DisplayScheme.h"
#include "JourneyModel.h"

#include <array>
#include <cstdint>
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

    // Form-level state, kept until the program ends.
    std::int16_t StepCounter = 0; // the loop counter of every run, the instant graph and the axes
    std::int16_t NextFlag = 0;    // set by "次" and the initial screen, cleared after each pause
    std::int16_t PenDown = 0;     // 1 while the pen is down
    std::int16_t PenColor = 0;    // index into the pen's 16-colour palette
    float LastX = 0;              // last pointer position in the graph area
    float LastY = 0;

    // Light-weight objects on the window, front first.
    SceneLabel *Label12 = nullptr, *Label11 = nullptr, *Label10 = nullptr, *Label9 = nullptr;
    std::array<SceneLine *, 2> Line3{}, Line4{}; // [0] on the map, [1] in the graph area
    SceneLabel *Label8 = nullptr, *Label7 = nullptr, *Label6 = nullptr;
    SceneLine *Line2 = nullptr;
    SceneLabel *Label5 = nullptr;
    std::array<SceneLabel *, 3> Label4{}; // [0] on the map, [1] "細字" and [2] "太字" in gamen
    SceneLabel *Label3 = nullptr, *Label2 = nullptr, *Label1 = nullptr;
    std::array<SceneShape *, 2> Shape1{}; // the markers of P [0] and Q [1]
    SceneLine *Line1 = nullptr;
    SceneImage *Image1 = nullptr;
    SceneShape *Shape2 = nullptr;

    // Windowed controls on the window, front first.
    std::array<QCheckBox *, 2> Check7{};
    FaceButton *Command7 = nullptr;
    PictureBox *gamen = nullptr;
    FrameBox *Frame2 = nullptr, *Frame1 = nullptr;
    QCheckBox *Check6 = nullptr, *Check5 = nullptr, *Check4 = nullptr, *Check3 = nullptr,
              *Check2 = nullptr, *Check1 = nullptr;
    // The switches of what a step shows, Check1 to Check6.
    std::array<QCheckBox *, 6> indicatorSwitches() const {
        return {Check1, Check2, Check3, Check4, Check5, Check6};
    }
    FaceButton *Command3 = nullptr;
    QComboBox *Combo1 = nullptr;
    TextBox *Text1 = nullptr;
    FaceButton *end = nullptr;

    // In the frames: Command1 and Command2 in "自動", Command4 to Command6 in "手動".
    FaceButton *Command2 = nullptr, *Command1 = nullptr, *Command6 = nullptr, *Command5 = nullptr,
               *Command4 = nullptr;

    // Windowed controls of gamen, front first.
    TextBox *Text2 = nullptr, *Text3 = nullptr;
    std::array<QRadioButton *, 12> Option1{};
    QButtonGroup *Option1Group = nullptr;

    // Light-weight objects of gamen, front first.
    SceneLine *Line5 = nullptr, *Line9 = nullptr, *Line11 = nullptr, *Line12 = nullptr,
              *Line10 = nullptr, *Line6 = nullptr;
    SceneShape *Shape3 = nullptr;
    std::vector<SceneLine *> Line7, Line8; // element 0 is the axis; the grid lines are added once
    SceneLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    std::array<SceneLabel *, 4> Label16{};
    SceneLabel *Label17 = nullptr;

    LessonScale lessonScale() const override { return itemScale(); }

    // How the lines, the pen and the small captions are drawn; 標準 until another is chosen,
    // and kept until the program ends (the initial screen leaves it).
    const DisplayScheme &scheme() const { return *scheme_; }
    void setScheme(DisplayScheme::Kind kind);

    // The designed width the window scales to fit: the lesson's own 1024, or more with the side
    // panel open beside it.
    int shownWidth() const { return shownWidth_; }
    void setShownWidth(int designedWidth);

signals:
    // The window's close box was used (the application ends the program).
    void onClose();

    // What the display has just shown, for what follows it beside the lesson (the side panel's
    // table): a run's step, the instant graph's lines, and the initial screen of every reset.
    void stepShown(Walkers walkers, int step);
    void graphDrawn();
    void screenReset();
    // Another display scheme is shown.
    void schemeChanged(const DisplayScheme &scheme);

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

    int shownWidth_ = LessonScale::designedWidth;
    const DisplayScheme *scheme_ = &DisplayScheme::of(DisplayScheme::Kind::Standard);
};
