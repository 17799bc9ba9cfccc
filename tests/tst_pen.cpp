#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "Runs.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedSeam.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using TestKit::graphPixel;
using TestKit::windowPixel;

namespace {

using TestKit::hex;

const QColor white = hex(0xFFFFFF);

// The teacher's mouse, through the window as the platform delivers it, in graph-area pixels.
class Hand {
public:
    explicit Hand(Form1 &form) : form_(form) {}

    void press(Qt::MouseButton button, QPoint at) {
        QTest::mousePress(form_.windowHandle(), button, {}, inWindow(at));
    }
    void move(QPoint at) { QTest::mouseMove(form_.windowHandle(), inWindow(at)); }
    void release(Qt::MouseButton button, QPoint at) {
        QTest::mouseRelease(form_.windowHandle(), button, {}, inWindow(at));
    }
    // A left-button stroke through the points: press at the first, move through the others.
    void stroke(std::initializer_list<QPoint> points) {
        press(Qt::LeftButton, *points.begin());
        for (auto it = points.begin() + 1; it != points.end(); ++it)
            move(*it);
        release(Qt::LeftButton, *(points.end() - 1));
    }

private:
    QPoint inWindow(QPoint graph) const { return graph + TestKit::graphOrigin(form_); }
    Form1 &form_;
};

// How far a pixel has gone from the back colour towards the pen colour, 0 to 1.
double coverage(QColor seen, QColor back, QColor pen) {
    double most = 0;
    const int s[] = {seen.red(), seen.green(), seen.blue()};
    const int b[] = {back.red(), back.green(), back.blue()};
    const int p[] = {pen.red(), pen.green(), pen.blue()};
    for (int c = 0; c < 3; ++c)
        if (p[c] != b[c])
            most = std::max(most, double(s[c] - b[c]) / double(p[c] - b[c]));
    return std::clamp(most, 0.0, 1.0);
}

// The width of a horizontal stroke as the picture shows it: the coverage summed down a column.
double widthDown(const TestKit::Rendering &picture, int x, int fromY, int toY, QColor back,
                 QColor pen) {
    double sum = 0;
    for (int y = fromY; y <= toY; ++y)
        sum += coverage(graphPixel(picture, x, y), back, pen);
    return sum;
}

bool isBlank(const QImage &surface) {
    for (int y = 0; y < surface.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        if (std::any_of(row, row + surface.width(),
                        [](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; }))
            return false;
    }
    return true;
}

using Gesture = std::function<void(Hand &)>;
using Press = std::function<QAbstractButton *(Form1 &)>;

} // namespace

Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Press)

class TestPen : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedSeam> seam;
    std::unique_ptr<Lesson> lesson;
    std::unique_ptr<Hand> hand;
    Form1 &form() { return lesson->form(); }

    void choose(int index) { QTest::mouseClick(form().Option1[index], Qt::LeftButton); }

    // Lays a band of colour on the surface, as a fixture for the eraser to work on.
    void paintBand(QColor colour, QPoint from, QPoint to, int width) {
        GraphCanvas *area = form().graph();
        const int kept = area->drawWidth();
        area->setDrawWidth(width);
        area->drawSurfaceLine(from, to, colour);
        area->setDrawWidth(kept);
    }

    // The automatic run of P at "5", which waits at every step.
    void runP() {
        form().Combo1->setEditText(QStringLiteral("5"));
        QTest::mouseClick(form().Command1, Qt::LeftButton);
        seam->serveUntil([this] { return lesson->runs().running() == 0; });
    }

    auto atStep(int step) {
        return [this, step] { return form().StepCounter == step; };
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void init() {
        seam = std::make_unique<ScriptedSeam>();
        lesson = std::make_unique<Lesson>(seam.get());
        lesson->quit = [] {};
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        hand = std::make_unique<Hand>(form());
    }

    void cleanup() {
        hand.reset();
        lesson.reset();
        seam.reset();
    }

    void eachChoiceSetsColourAndWidth_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("penColor");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("width");
        QTest::addRow("Option1(0) writes red, thin") << 0 << 12 << hex(0xFF0000) << 3;
        QTest::addRow("Option1(1) writes yellow, thin") << 1 << 14 << hex(0xFFFF00) << 3;
        QTest::addRow("Option1(2) writes blue, thin") << 2 << 9 << hex(0x0000FF) << 3;
        QTest::addRow("Option1(3) erases small") << 3 << 15 << white << 15;
        QTest::addRow("Option1(4) writes red, thick") << 4 << 12 << hex(0xFF0000) << 6;
        QTest::addRow("Option1(5) writes yellow, thick") << 5 << 14 << hex(0xFFFF00) << 6;
        QTest::addRow("Option1(6) writes blue, thick") << 6 << 9 << hex(0x0000FF) << 6;
        QTest::addRow("Option1(7) erases large") << 7 << 15 << white << 25;
        QTest::addRow("Option1(8) writes green, thin") << 8 << 10 << hex(0x00FF00) << 3;
        QTest::addRow("Option1(9) writes purple, thin") << 9 << 13 << hex(0xFF00FF) << 3;
        QTest::addRow("Option1(10) writes green, thick") << 10 << 10 << hex(0x00FF00) << 6;
        QTest::addRow("Option1(11) writes purple, thick") << 11 << 13 << hex(0xFF00FF) << 6;
    }

    void eachChoiceSetsColourAndWidth() {
        QFETCH(int, index);
        QFETCH(int, penColor);
        QFETCH(QColor, colour);
        QFETCH(int, width);
        Form1 &f = form();
        const bool eraser = index == 3 || index == 7;
        // Start from the other eraser, so the choice must hide the cursor or resize it.
        choose(index == 3 ? 7 : 3);
        QVERIFY(f.Shape3->isVisible());
        // The eraser shows on a blue band; the colours on the white surface.
        const QColor back = eraser ? hex(0x0000FF) : white;
        if (eraser)
            paintBand(back, {225, 329}, {265, 329}, 40);

        choose(index);
        QCOMPARE(f.PenColor, std::int16_t(penColor));
        QCOMPARE(f.Shape3->isVisible(), eraser);
        if (eraser) {
            QCOMPARE(f.Shape3->width(), float(width));
            QCOMPARE(f.Shape3->height(), 25.0f);
        }
        hand->stroke({{230, 329}, {245, 329}, {260, 329}});

        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 245, 329).name(), colour.name());
        const double seen = widthDown(picture, 238, 311, 347, back, colour);
        QVERIFY2(std::abs(seen - width) <= 0.6,
                 qPrintable(QStringLiteral("%1 px wide, chosen %2").arg(seen).arg(width)));
    }

    void consecutiveSegmentsJoinWithoutGaps_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        QTest::addRow("thin pen") << 0 << 3;
        QTest::addRow("thick pen") << 4 << 6;
        QTest::addRow("small eraser") << 3 << 15;
        QTest::addRow("large eraser") << 7 << 25;
    }

    void consecutiveSegmentsJoinWithoutGaps() {
        QFETCH(int, index);
        QFETCH(int, width);
        choose(index == 3 ? 7 : 3);
        choose(index);
        const QColor pen = form().PenColor == 15 ? white : hex(0xFF0000);
        if (pen == white)
            paintBand(hex(0x0000FF), {222, 329}, {268, 329}, 46);
        // A sharp turn at (245, 329), in a cell of the grid so that no grid line crosses it.
        const QPoint turn(245, 329);
        hand->stroke({{200, 329}, turn, {205, 349}});
        const TestKit::Rendering picture = TestKit::render(form());
        // Every pixel wholly inside the pen's circle around the turn is covered, also on the
        // outer side of the turn, where square ends would leave a notch.
        const double reach = width / 2.0 - 0.75;
        for (int y = turn.y() - width; y <= turn.y() + width; ++y)
            for (int x = turn.x() - width; x <= turn.x() + width; ++x)
                if (std::hypot(x + 0.5 - turn.x(), y + 0.5 - turn.y()) <= reach)
                    QVERIFY2(graphPixel(picture, x, y) == pen,
                             qPrintable(QStringLiteral("gap at (%1, %2)").arg(x).arg(y)));
    }

    void gesturesThatDrawNothing_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::newRow("a left click without movement") << Gesture([](Hand &h) {
            h.press(Qt::LeftButton, {300, 300});
            h.release(Qt::LeftButton, {300, 300});
        });
        QTest::newRow("moving with no button held") << Gesture([](Hand &h) {
            h.move({300, 300});
            h.move({350, 320});
        });
        QTest::newRow("moving with the middle button held") << Gesture([](Hand &h) {
            h.press(Qt::MiddleButton, {300, 300});
            h.move({350, 320});
            h.release(Qt::MiddleButton, {350, 320});
        });
        QTest::newRow("moving after a left click") << Gesture([](Hand &h) {
            h.press(Qt::LeftButton, {300, 300});
            h.release(Qt::LeftButton, {300, 300});
            h.move({350, 320});
        });
        QTest::newRow("a press on a pen choice dragged over the graph area")
            << Gesture([](Hand &h) {
                   h.press(Qt::LeftButton, {130, 32});
                   h.move({200, 200});
                   h.move({300, 300});
                   h.release(Qt::LeftButton, {300, 300});
               });
        QTest::newRow("a press on the time value box dragged over the graph area")
            << Gesture([](Hand &h) {
                   h.press(Qt::LeftButton, {600, 20});
                   h.move({500, 200});
                   h.release(Qt::LeftButton, {500, 200});
               });
    }

    void gesturesThatDrawNothing() {
        QFETCH(Gesture, gesture);
        choose(4);
        gesture(*hand);
        QVERIFY(isBlank(form().graph()->surface()));
        QCOMPARE(form().PenDown, std::int16_t(0));
    }

    void strokesLieBeneathEveryChildOfTheGraphArea_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("colour");
        // Each stroke starts on the free surface and runs across the object.
        auto row = [](const char *name, QPoint from, QPoint to, QPoint probe, unsigned c) {
            QTest::newRow(name) << from << to << probe << hex(c);
        };
        row("a grid line shows over the writing", {300, 440}, {300, 470}, {300, 454}, 0xC0C0C0);
        row("the time axis shows over the writing", {300, 490}, {300, 508}, {300, 504}, 0xC0C0C0);
        row("the distance axis shows over the writing", {55, 280}, {85, 280}, {70, 280}, 0xC0C0C0);
        row("P's graph line at rest shows over the writing", {436, 5}, {436, 24}, {436, 16},
            0x000000);
        row("the gap line at rest shows over the writing", {500, 45}, {500, 24}, {500, 32},
            0x0000FF);
        row("a distance label covers the writing", {2, 280}, {2, 300}, {2, 300}, 0xFFFFFF);
        row("the time value box covers the writing", {578, 50}, {578, 22}, {578, 22}, 0xFFFFFF);
        row("a pen choice covers the writing", {190, 50}, {190, 20}, {190, 20}, 0xFFFFFF);
    }

    void strokesLieBeneathEveryChildOfTheGraphArea() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, probe);
        QFETCH(QColor, colour);
        choose(5); // yellow, thick: no object of the graph area is yellow
        hand->stroke({from, to});
        const TestKit::Rendering picture = TestKit::render(form());
        QCOMPARE(graphPixel(picture, from.x(), from.y()).name(), hex(0xFFFF00).name());
        QCOMPARE(graphPixel(picture, probe.x(), probe.y()).name(), colour.name());
    }

    void theEraserWipesWritingButNotTheGraph() {
        Form1 &f = form();
        choose(4);
        // Along a grid line, across the grid and the distance axis, and beside " 800".
        hand->stroke({{140, 452}, {200, 452}, {260, 452}});
        hand->stroke({{62, 430}, {78, 430}});
        hand->stroke({{30, 386}, {60, 386}});
        TestKit::Rendering picture = TestKit::render(f);
        for (QPoint written : {QPoint(150, 450), QPoint(65, 430), QPoint(50, 386)})
            QCOMPARE(graphPixel(picture, written.x(), written.y()).name(), hex(0xFF0000).name());

        choose(7);
        hand->stroke({{130, 452}, {200, 452}, {270, 452}});
        hand->stroke({{55, 430}, {85, 430}});
        hand->stroke({{25, 386}, {65, 386}});
        picture = TestKit::render(f);
        for (QPoint wiped : {QPoint(150, 450), QPoint(230, 451), QPoint(65, 430), QPoint(50, 386)})
            QCOMPARE(graphPixel(picture, wiped.x(), wiped.y()).name(), white.name());
        QCOMPARE(graphPixel(picture, 150, 454).name(), hex(0xC0C0C0).name()); // grid line
        QCOMPARE(graphPixel(picture, 170, 450).name(), hex(0xC0C0C0).name()); // grid crossing
        QCOMPARE(graphPixel(picture, 70, 430).name(), hex(0xC0C0C0).name());  // distance axis
        int digits = 0; // " 800" still stands beside the erased place
        for (int y = 392; y < 418; ++y)
            for (int x = 12; x < 60; ++x)
                digits += graphPixel(picture, x, y).lightness() < 100;
        QVERIFY(digits > 30);
    }

    void theEraserCursorIsCentredOnThePointer_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("diameter");
        QTest::addRow("small eraser, 15 px across") << 3 << 15;
        QTest::addRow("large eraser, 25 px across") << 7 << 25;
    }

    void theEraserCursorIsCentredOnThePointer() {
        QFETCH(int, index);
        QFETCH(int, diameter);
        Form1 &f = form();
        choose(5);
        hand->stroke({{250, 329}, {350, 329}}); // yellow under the cursor
        hand->move({400, 200});                 // moves the hidden cursor too
        QCOMPARE(QPointF(f.Shape3->left(), f.Shape3->top()), QPointF(400 - 16.5, 200 - 12.5));

        choose(index);
        // Shown where the last move left the box, at its new width.
        QVERIFY(f.Shape3->isVisible());
        QCOMPARE(QPointF(f.Shape3->left(), f.Shape3->top()), QPointF(400 - 16.5, 200 - 12.5));
        QCOMPARE(f.Shape3->width(), float(diameter));

        hand->move({300, 329});
        QCOMPARE(QPointF(f.Shape3->left(), f.Shape3->top()),
                 QPointF(300 - diameter / 2.0, 329 - 12.5));
        const TestKit::Rendering picture = TestKit::render(f);
        int left = 1000, right = -1, top = 1000, bottom = -1;
        for (int x = 270; x <= 330; ++x)
            if (graphPixel(picture, x, 329).lightness() < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        for (int y = 300; y <= 360; ++y)
            if (graphPixel(picture, 300, y).lightness() < 80) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // A black circle over the yellow writing, as wide as the eraser and centred on the pointer.
        QVERIFY2(std::abs(right - left + 1 - diameter) <= 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(left).arg(right)));
        QVERIFY2(std::abs(bottom - top + 1 - diameter) <= 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(top).arg(bottom)));
        QVERIFY(std::abs((left + right + 1) / 2.0 - 300) <= 1);
        QVERIFY(std::abs((top + bottom + 1) / 2.0 - 329) <= 1);

        choose(2);
        QVERIFY(!f.Shape3->isVisible());
    }

    void aRightPressWipesTheWritingAndResetsTheScreen() {
        Form1 &f = form();
        choose(6);
        hand->stroke({{200, 300}, {260, 300}});
        f.Shape1[0]->setTop(350);
        f.Line9->setX1(100);
        f.Text1->setText(" 12.3");

        hand->press(Qt::RightButton, {400, 300});
        QVERIFY(isBlank(f.graph()->surface()));
        QCOMPARE(f.PenDown, std::int16_t(0));
        QCOMPARE(f.PenColor, std::int16_t(12));
        QCOMPARE(f.graph()->drawWidth(), 3);
        QVERIFY(f.Option1[0]->isChecked());
        QCOMPARE(f.Shape1[0]->top(), 600.0f);
        QCOMPARE(f.Line9->x1(), 425.0f);
        QCOMPARE(f.Text1->text(), QStringLiteral("0.0"));
        hand->release(Qt::RightButton, {400, 300});
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 230, 300).name(), white.name());
        QCOMPARE(graphPixel(picture, 300, 454).name(), hex(0xC0C0C0).name());
    }

    void aRightPressAndReleaseWhileTheLeftIsHeld() {
        Form1 &f = form();
        choose(6);
        hand->press(Qt::LeftButton, {150, 200});
        hand->move({200, 200});
        hand->press(Qt::RightButton, {250, 240});
        QCOMPARE(f.PenDown, std::int16_t(1));
        hand->move({300, 240}); // goes on in red, thin, from the right press
        hand->release(Qt::RightButton, {300, 240});
        QCOMPARE(f.PenDown, std::int16_t(0));
        hand->move({350, 240}); // the left button is still held, but the pen is up
        hand->release(Qt::LeftButton, {350, 240});

        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 175, 200).name(), white.name());
        QCOMPARE(graphPixel(picture, 275, 240).name(), hex(0xFF0000).name());
        QVERIFY(std::abs(widthDown(picture, 275, 225, 255, white, hex(0xFF0000)) - 3) <= 0.6);
        QCOMPARE(graphPixel(picture, 325, 240).name(), white.name());
    }

    void aMiddleReleaseLiftsThePen() {
        Form1 &f = form();
        choose(4);
        hand->press(Qt::LeftButton, {100, 280});
        hand->move({150, 280});
        hand->press(Qt::MiddleButton, {150, 280});
        QCOMPARE(QPointF(f.LastX, f.LastY), QPointF(150, 280));
        QCOMPARE(f.PenDown, std::int16_t(1));
        hand->move({200, 280}); // the stroke goes on while both are held
        hand->release(Qt::MiddleButton, {200, 280});
        QCOMPARE(f.PenDown, std::int16_t(0));
        hand->move({250, 280}); // the left button is still held, but the pen is up
        hand->release(Qt::LeftButton, {250, 280});

        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 125, 280).name(), hex(0xFF0000).name());
        QCOMPARE(graphPixel(picture, 185, 280).name(), hex(0xFF0000).name());
        QCOMPARE(graphPixel(picture, 230, 280).name(), white.name());
    }

    void writingIsClippedToTheGraphArea() {
        Form1 &f = form();
        const TestKit::Rendering before = TestKit::render(f);
        choose(7);
        choose(4);
        hand->stroke({{690, 300}, {720, 300}, {738, 300}});
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 723, 300).name(), hex(0xFF0000).name());
        for (int x = 1007; x < 1024; ++x)
            QCOMPARE(windowPixel(picture, x, 398).name(), windowPixel(before, x, 398).name());
    }

    void writingStaysWhenTheWindowIsHiddenAndShown() {
        Form1 &f = form();
        choose(10);
        hand->stroke({{200, 300}, {260, 310}});
        f.showMinimized();
        QCoreApplication::processEvents();
        f.showNormal();
        f.hide();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.repaint();
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 230, 305).name(), hex(0x00FF00).name());
    }

    void writingSurvivesTheResetsAndTheRuns_data() {
        QTest::addColumn<Press>("button");
        QTest::newRow("初期画面") << Press([](Form1 &f) { return f.Command3; });
        QTest::newRow("グラフ表示") << Press([](Form1 &f) { return f.Command7; });
        QTest::newRow("automatic run of P") << Press([](Form1 &f) { return f.Command1; });
        QTest::newRow("automatic run of P and Q") << Press([](Form1 &f) { return f.Command2; });
    }

    void writingSurvivesTheResetsAndTheRuns() {
        QFETCH(Press, button);
        Form1 &f = form();
        f.Combo1->setEditText(QStringLiteral("0"));
        choose(6);
        // Clear of the walkers' graph lines, which the runs draw.
        hand->stroke({{180, 129}, {210, 129}});
        f.Text1->setText(QStringLiteral("7.7"));
        QTest::mouseClick(button(f), Qt::LeftButton);
        // The button answered: each of them brings back the initial screen first.
        QVERIFY(f.Text1->text() != QStringLiteral("7.7"));
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 195, 129).name(), hex(0x0000FF).name());
        QVERIFY(std::abs(widthDown(picture, 195, 106, 152, white, hex(0x0000FF)) - 6) <= 0.6);
        QVERIFY(f.Option1[0]->isChecked());
        QCOMPARE(f.PenColor, std::int16_t(12));
        QCOMPARE(f.graph()->drawWidth(), 3);
    }

    void drawingGoesOnWhileARunWaits() {
        const float lastTop = 200; // P at the lake
        Form1 &f = form();
        float topWhenDrawn = 0;
        seam->when(atStep(550), [&] {
            hand->stroke({{200, 329}, {220, 329}, {240, 329}});
            topWhenDrawn = f.Shape1[0]->top();
        });
        runP();
        QVERIFY(topWhenDrawn > lastTop); // drawn in the middle of the run
        QCOMPARE(f.Shape1[0]->top(), lastTop);
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(graphPixel(picture, 230, 329).name(), hex(0xFF0000).name());
    }

    void aRightPressDuringARunResetsWithoutEndingIt() {
        const float lastTop = 200; // P at the lake
        Form1 &f = form();
        bool wiped = false;
        float topAfterReset = 0;
        seam->when(atStep(550), [&] { hand->stroke({{200, 329}, {240, 329}}); });
        seam->when(atStep(450), [&] {
            choose(6);
            hand->press(Qt::RightButton, {400, 300});
            wiped = isBlank(f.graph()->surface());
            topAfterReset = f.Shape1[0]->top();
        });
        seam->when(atStep(449), [&] { hand->release(Qt::RightButton, {400, 300}); });
        runP();
        QVERIFY(wiped);
        QCOMPARE(topAfterReset, 600.0f);
        QCOMPARE(f.PenColor, std::int16_t(12));
        QCOMPARE(f.PenDown, std::int16_t(0));
        // The run went on to its last step after the reset.
        QCOMPARE(f.Shape1[0]->top(), lastTop);
    }
};

QTEST_MAIN(TestPen)
#include "tst_pen.moc"
