#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "OffscreenScreens.h"
#include "TestKit.h"

#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <memory>

// The pen on a display scaled to 200 %: the writing is kept at the screen's own resolution, so a
// stroke's edges fall on device pixels instead of being blurred by enlarging a 100 % picture.
// Two screens stand side by side, one at 200 % and one at 100 %, to move the window between.
class TestPenScaled : public QObject {
    Q_OBJECT

    std::unique_ptr<Lesson> lesson;
    Form1 &form() { return lesson->form(); }

    static QScreen *screenAt(qreal ratio) {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() == ratio)
                return screen;
        return nullptr;
    }

    void moveTo(QScreen *screen) {
        form().windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
    }

    void write(std::initializer_list<QPoint> graphPoints) {
        QWindow *window = form().windowHandle();
        const QPoint offset = TestKit::graphOrigin(form());
        QTest::mousePress(window, Qt::LeftButton, {}, *graphPoints.begin() + offset);
        for (auto it = graphPoints.begin() + 1; it != graphPoints.end(); ++it)
            QTest::mouseMove(window, *it + offset);
        QTest::mouseRelease(window, Qt::LeftButton, {}, *(graphPoints.end() - 1) + offset);
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void init() {
        lesson = std::make_unique<Lesson>();
        lesson->quit = [] {};
        QVERIFY(screenAt(2) && screenAt(1));
        form().setScreen(screenAt(2));
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }

    void cleanup() { lesson.reset(); }

    void theSurfaceHasTheScreensResolution() {
        QCOMPARE(form().devicePixelRatioF(), 2.0);
        const QImage &surface = form().graph()->surface();
        QCOMPARE(surface.devicePixelRatio(), 2.0);
        QCOMPARE(surface.size(), QSize(1450, 1146));
    }

    void aStrokeHasSharpEdges() {
        Form1 &f = form();
        QTest::mouseClick(f.Option1[4], Qt::LeftButton);
        QTest::mouseClick(f.Option1[0], Qt::LeftButton); // red, 3 px
        write({{130, 229}, {145, 229}, {160, 229}});
        const TestKit::Rendering picture = TestKit::render(f);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // Graph y 229 is window y 327, device row 654; 3 px are 6 device rows, 651 to 656.
        const int x = (TestKit::graphOrigin(f).x() + 145) * 2;
        QCOMPARE(picture.pixelColor(x, 650).name(), QStringLiteral("#ffffff"));
        for (int y = 651; y <= 656; ++y)
            QCOMPARE(picture.pixelColor(x, y).name(), QStringLiteral("#ff0000"));
        QCOMPARE(picture.pixelColor(x, 657).name(), QStringLiteral("#ffffff"));
    }

    void writingStaysWhenTheWindowMovesToAnotherScale() {
        Form1 &f = form();
        QTest::mouseClick(f.Option1[4], Qt::LeftButton); // red, 6 px
        write({{130, 229}, {160, 229}});
        moveTo(screenAt(1));
        QCOMPARE(f.graph()->surface().devicePixelRatio(), 1.0);
        QCOMPARE(f.graph()->surface().size(), QSize(725, 573));
        write({{130, 279}, {160, 279}});
        moveTo(screenAt(2));
        QCOMPARE(f.graph()->surface().devicePixelRatio(), 2.0);
        write({{130, 329}, {160, 329}});
        const TestKit::Rendering picture = TestKit::render(f);
        for (int y : {229, 279, 329})
            QCOMPARE(TestKit::graphPixel(picture, 145, y).name(), QStringLiteral("#ff0000"));
    }
};

int main(int argc, char **argv) {
    // Before the application exists: a screen at 200 % and one at 100 %, side by side.
    const OffscreenScreens screens{{"scaled", {0, 0, 1280, 800}, 2},
                                   {"plain", {1280, 0, 1280, 800}, 1}};
    if (!screens.isReady())
        return 1;
    QApplication app(argc, argv);
    TestPenScaled test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pen_scaled.moc"
