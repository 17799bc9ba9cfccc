#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "ScriptedSeam.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QPointingDevice>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Every surface line lies within `reach` designed pixels of the straight path from `a` to `b`.
bool allAlong(const std::vector<GraphCanvas::SurfaceLine> &lines, QPointF a, QPointF b,
              double reach) {
    auto near = [&](QPointF p) {
        const QLineF path(a, b);
        const QPointF d = b - a;
        const double t =
            std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        return QLineF(p, path.pointAt(t)).length() <= reach;
    };
    return std::all_of(lines.begin(), lines.end(),
                       [&](const auto &line) { return near(line.from) && near(line.to); });
}

} // namespace

// A finger on the graph area writes as the left button does, and a hold wipes the board as a
// right click does; the hold is timed by the runs' clock, so no test waits for it.
class TestTouch : public QObject {
    Q_OBJECT

    ScriptedSeam seam;
    std::unique_ptr<Lesson> lesson;
    QPointingDevice *screen = nullptr;
    Form1 &form() { return lesson->form(); }
    GraphCanvas &graph() { return *form().graph(); }
    QWindow *window() { return form().windowHandle(); }

    QPoint at(QPointF graphPoint) { return TestKit::windowPoint(form(), graphPoint); }
    void holdFor(std::uint32_t ms) { seam.advance(ms); }
    // A mark on the board and a value shown, to tell whether a wipe came.
    void markTheBoard() {
        graph().setDrawWidth(3);
        graph().drawSurfaceLine(QPointF(500, 400), QPointF(600, 420), Qt::blue);
        form().Text1->setText(QStringLiteral("12.0"));
    }
    bool wiped() {
        return graph().surfaceLines().empty() && form().Text1->text() == QStringLiteral("0.0");
    }

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    }

    // The test made the device, so the test lets it go.
    void cleanupTestCase() { delete screen; }

    void init() {
        lesson = TestKit::shownLesson(&seam);
        QVERIFY(TestKit::showOnTheBoard(form()));
    }

    void cleanup() { lesson.reset(); }

    void oneFingerWritesAStroke() {
        const QPointF a(100, 300), b(200, 300), c(300, 250);
        QTest::touchEvent(window(), screen).press(0, at(a));
        QTest::touchEvent(window(), screen).move(0, at(b));
        QTest::touchEvent(window(), screen).move(0, at(c));
        QTest::touchEvent(window(), screen).release(0, at(c));
        const auto &lines = graph().surfaceLines();
        QCOMPARE(int(lines.size()), 2);
        QVERIFY(QLineF(lines[0].from, a).length() < 1);
        QVERIFY(QLineF(lines[0].to, b).length() < 1);
        QVERIFY(QLineF(lines[1].to, c).length() < 1);
        QCOMPARE(lines[0].color, QColor(Qt::red));
        QCOMPARE(form().PenDown, std::int16_t(0));
    }

    void aHoldWipesTheBoard_data() {
        QTest::addColumn<QPointF>("wobble");
        QTest::addColumn<std::uint32_t>("held");
        QTest::addColumn<bool>("wipes");
        QTest::newRow("held still for 0.8 s") << QPointF(0, 0) << 800u << true;
        QTest::newRow("held with a wobble inside 8 px") << QPointF(5, -5) << 800u << true;
        QTest::newRow("held for a moment less") << QPointF(2, 0) << 799u << false;
    }
    void aHoldWipesTheBoard() {
        QFETCH(QPointF, wobble);
        QFETCH(std::uint32_t, held);
        QFETCH(bool, wipes);
        markTheBoard();
        const QPointF p(300, 200);
        QTest::touchEvent(window(), screen).press(0, at(p));
        holdFor(held);
        QTest::touchEvent(window(), screen).move(0, at(p + wobble));
        QCOMPARE(wiped(), wipes);
        if (wipes) {
            // The finger that wiped draws nothing more until it lifts.
            QTest::touchEvent(window(), screen).move(0, at(p + QPointF(150, 40)));
            QTest::touchEvent(window(), screen).release(0, at(p + QPointF(150, 40)));
            QVERIFY(graph().surfaceLines().empty());
            QCOMPARE(form().PenDown, std::int16_t(0));
        }
    }

    void aStillFingerIsWipedByTheHoldTimer() {
        // No move arrives from a finger that stays still: the timer looks at the clock.
        markTheBoard();
        QTest::touchEvent(window(), screen).press(0, at(QPointF(300, 200)));
        auto *timer = graph().findChild<QTimer *>(QStringLiteral("holdTimer"));
        QVERIFY(timer && timer->isActive());
        holdFor(800);
        timer->start(0);
        QTRY_VERIFY(wiped());
        QTest::touchEvent(window(), screen).release(0, at(QPointF(300, 200)));
    }

    void aMovingHoldWritesAndDoesNotWipe() {
        markTheBoard();
        const QPointF p(300, 200);
        QTest::touchEvent(window(), screen).press(0, at(p));
        QTest::touchEvent(window(), screen).move(0, at(p + QPointF(20, 0)));
        holdFor(2000);
        QTest::touchEvent(window(), screen).move(0, at(p + QPointF(21, 0)));
        QTest::touchEvent(window(), screen).release(0, at(p + QPointF(21, 0)));
        QVERIFY(!wiped());
        QCOMPARE(form().Text1->text(), QStringLiteral("12.0"));
        QCOMPARE(int(graph().surfaceLines().size()), 1 + 2);
    }

    void aSecondFingerDoesNotWrite() {
        const QPointF a(100, 100), b(500, 400);
        QTest::touchEvent(window(), screen).press(0, at(a)).press(1, at(b));
        QTest::touchEvent(window(), screen)
            .move(0, at(a + QPointF(50, 0)))
            .move(1, at(b + QPointF(0, 50)));
        // The first finger lifts; the second goes on moving, and a third comes down.
        QTest::touchEvent(window(), screen)
            .release(0, at(a + QPointF(50, 0)))
            .move(1, at(b + QPointF(30, 50)));
        QTest::touchEvent(window(), screen).move(1, at(b + QPointF(60, 50))).press(2, at(b));
        QTest::touchEvent(window(), screen).release(1, at(b + QPointF(60, 50))).release(2, at(b));
        QVERIFY(!graph().surfaceLines().empty());
        QVERIFY(allAlong(graph().surfaceLines(), a, a + QPointF(50, 0), 1));
        QCOMPARE(form().PenDown, std::int16_t(0));
        // Once all have lifted, a finger writes again.
        QTest::touchEvent(window(), screen).press(3, at(b));
        QTest::touchEvent(window(), screen).move(3, at(b + QPointF(0, 60)));
        QTest::touchEvent(window(), screen).release(3, at(b + QPointF(0, 60)));
        QVERIFY(!allAlong(graph().surfaceLines(), a, a + QPointF(50, 0), 1));
    }

    void aTapPressesWhatItTouches() {
        QVERIFY(!form().Check1->isChecked());
        const QRect check = form().Check1->geometry();
        const QPoint tick = check.topLeft() + QPoint(check.height() / 2, check.height() / 2);
        QTest::touchEvent(window(), screen).press(0, tick);
        QTest::touchEvent(window(), screen).release(0, tick);
        QTRY_VERIFY(form().Check1->isChecked());
        // A pen choice inside the graph area is the choice's, not a stroke.
        QRadioButton *blue = form().Option1[6];
        const QPoint choice = blue->mapTo(&form(), QPoint(blue->height() / 2, blue->height() / 2));
        QTest::touchEvent(window(), screen).press(0, choice);
        QTest::touchEvent(window(), screen).release(0, choice);
        QTRY_VERIFY(blue->isChecked());
        QVERIFY(graph().surfaceLines().empty());
    }
};

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
