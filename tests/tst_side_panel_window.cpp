// How opening the side panel changes the window on a 1920 x 1080 screen: a normal window with
// room grows by the panel's width at the lesson's scale, and shrinks again when it closes; a
// window without room, a maximised one and the full screen keep their size and scale the lesson
// and the panel to fit.
#include "Form1.h"
#include "Lesson.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "TestKit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSidePanelWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    // Ctrl+0 gives the designed whole where the screen holds it, as this one does.
    void ctrl0GivesTheDesignedWholeWithThePanelOpen() {
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        lesson->sidePanel().setOpen(true);
        f.resize(900, 500);
        QTRY_COMPARE(f.size(), QSize(900, 500));
        // Lesson and panel are reduced together to fit the window.
        QCOMPARE(f.lessonScale(), LessonScale::fit(QSize(900, 500), 1221));
        QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(f.size(), QSize(1221, 687));
        QCOMPARE(f.lessonScale().factor, 1.0);
        QCOMPARE(lesson->sidePanel().panel()->geometry(), QRect(1024, 0, 197, 687));
        lesson->sidePanel().setOpen(false);
        QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(f.size(), QSize(1024, 687));
        QCOMPARE(f.lessonScale().factor, 1.0);
    }

    void aNormalWindowWithRoomGrowsByThePanelsWidth_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("open");
        QTest::newRow("the designed size")
            << QSize(1024, 687) << QPoint(100, 100) << QSize(1221, 687);
        QTest::newRow("half as large again")
            << QSize(1536, 1031) << QPoint(0, 0) << QSize(1536 + 296, 1031);
        QTest::newRow("near the screen's right edge, moved left to keep on it")
            << QSize(1024, 687) << QPoint(800, 100) << QSize(1221, 687);
    }

    void aNormalWindowWithRoomGrowsByThePanelsWidth() {
        QFETCH(QSize, client);
        QFETCH(QPoint, corner);
        QFETCH(QSize, open);
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.move(corner);
        f.resize(client);
        QTRY_COMPARE(f.size(), client);
        const double scale = f.lessonScale().factor;
        lesson->sidePanel().setOpen(true);
        QTRY_COMPARE(f.size(), open);
        QVERIFY(f.frameGeometry().right() <= f.screen()->availableGeometry().right());
        // The lesson keeps its size: the panel comes beside it.
        QVERIFY(std::abs(f.lessonScale().factor - scale) < 1e-3);
        lesson->sidePanel().setOpen(false);
        QTRY_COMPARE(f.size(), client);
        QCOMPARE(f.lessonScale().factor, scale);
    }

    void withoutRoomTheWholeIsScaledToFit_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QSize>("client");
        QTest::newRow("a normal window too wide for the panel")
            << int(Qt::WindowNoState) << QSize(1800, 1000);
        // The window system's frame, if any, comes off the screen's size.
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << QSize();
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << QSize();
    }

    void withoutRoomTheWholeIsScaledToFit() {
        QFETCH(int, state);
        QFETCH(QSize, client);
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (state == Qt::WindowNoState) {
            f.move(0, 0);
            f.resize(client);
            QTRY_COMPARE(f.size(), client);
        } else {
            f.setWindowState(Qt::WindowStates(state));
            QTRY_VERIFY(f.width() > 1900 && f.height() > 1050);
            client = f.size();
        }
        lesson->sidePanel().setOpen(true);
        QCoreApplication::processEvents();
        QCOMPARE(f.size(), client);
        QCOMPARE(f.lessonScale(), LessonScale::fit(client, 1221));
        lesson->sidePanel().setOpen(false);
        QCoreApplication::processEvents();
        QCOMPARE(f.size(), client);
        QCOMPARE(f.lessonScale(), LessonScale::fit(client));
    }
};

int main(int argc, char **argv) {
    // Before the application exists: one screen of a 1920 x 1080 projector.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "projector", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestSidePanelWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_side_panel_window.moc"
