#include "DesignedWindowSize.h"
#include "Form1.h"
#include "Lesson.h"
#include "TestKit.h"

#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// What the window is given on a screen: the designed size, the largest of the designed shape
// that the screen's available area holds, frame and all, or, where even the smallest the lesson
// allows is too large, that smallest.
enum class Opening { Designed, Largest, Smallest };

// The screens of the test, side by side (screens.json in main), and what the window opens at
// on each: plain, and with QT_SCALE_FACTOR=2 (CTest runs both), where each screen holds half
// as many of the lesson's pixels across and down.
struct Screen {
    const char *name;
    const char *screen;
    Opening plain, atTwice;
};
constexpr Screen screens[] = {
    {"a 1366 x 768 laptop holds the designed window, at 200 % the largest of its shape", "laptop",
     Opening::Designed, Opening::Largest},
    {"a 1920 x 1080 projector holds the designed window, at 200 % the largest of its shape",
     "projector", Opening::Designed, Opening::Largest},
    {"a 1024 x 600 netbook holds the largest of its shape, at 200 % not even the smallest",
     "netbook", Opening::Largest, Opening::Smallest},
};

QScreen *screenNamed(const QString &name) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Whether the window's size is what `opening` says on its screen.
QString wrongSize(const QWidget &window, Opening opening) {
    const QSize client = window.size();
    const QRect frame = window.frameGeometry();
    const QRect room = window.screen()->availableGeometry();
    const QString seen = QStringLiteral("%1 x %2 in a frame of %3 x %4 on %5 x %6")
                             .arg(client.width())
                             .arg(client.height())
                             .arg(frame.width())
                             .arg(frame.height())
                             .arg(room.width())
                             .arg(room.height());
    switch (opening) {
    case Opening::Designed:
        return client == QSize(1024, 687) ? QString() : seen;
    case Opening::Smallest:
        return client == QSize(512, 344) ? QString() : seen;
    case Opening::Largest:
        break;
    }
    // Inside the room, touching it on one side, in the designed shape to a pixel.
    const bool inside = frame.width() <= room.width() && frame.height() <= room.height();
    const bool touching = frame.width() >= room.width() - 1 || frame.height() >= room.height() - 1;
    const bool shaped = std::abs(client.width() * 687 - client.height() * 1024) <= 1024 + 687;
    return inside && touching && shaped && client.width() < 1024 ? QString() : seen;
}

} // namespace

Q_DECLARE_METATYPE(Opening)

// The window opens, and Ctrl+0 brings it back, at the designed size where the screen's
// available area holds it, else at the largest size of the designed shape that it holds.
class TestWindowSize : public QObject {
    Q_OBJECT

    std::unique_ptr<Lesson> lesson;

    static Opening expected(const Screen &screen) {
        return qgetenv("QT_SCALE_FACTOR") == "2" ? screen.atTwice : screen.plain;
    }

    // A lesson opened as the program opens it, on the screen of that name.
    Form1 &openOn(const QString &name) {
        lesson = std::make_unique<Lesson>();
        lesson->quit = [] {};
        Form1 &f = lesson->form();
        QScreen *screen = screenNamed(name);
        f.setScreen(screen);
        f.move(screen->availableGeometry().topLeft());
        lesson->windowSize().open();
        f.show();
        return f;
    }

    static void pressCtrl0(Form1 &f) {
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }
    void cleanup() { lesson.reset(); }

    void theWindowOpensAtTheDesignedSizeOrTheLargestThatFits_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Opening>("opening");
        for (const Screen &screen : screens)
            QTest::newRow(screen.name) << QString::fromUtf8(screen.screen) << expected(screen);
    }
    void theWindowOpensAtTheDesignedSizeOrTheLargestThatFits() {
        QFETCH(QString, screen);
        QFETCH(Opening, opening);
        Form1 &f = openOn(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.screen(), screenNamed(screen));
        const QString wrong = wrongSize(f, opening);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void ctrl0BringsBackTheSameSizeFromAnyOther_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("from"); // 0 resized, 1 full screen, 2 maximised
        for (const Screen &screen : screens) {
            const QString name = QString::fromUtf8(screen.screen);
            QTest::addRow("resized, on %s", screen.name) << name << 0;
            QTest::addRow("full screen, on %s", screen.name) << name << 1;
            QTest::addRow("maximised, on %s", screen.name) << name << 2;
        }
    }
    void ctrl0BringsBackTheSameSizeFromAnyOther() {
        QFETCH(QString, screen);
        QFETCH(int, from);
        Form1 &f = openOn(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QSize client = f.size();
        if (from == 0) {
            f.resize(700, 500);
            QTRY_COMPARE(f.size(), QSize(700, 500));
        } else if (from == 1) {
            f.showFullScreen();
            QTRY_VERIFY(f.isFullScreen());
        } else {
            f.showMaximized();
            QTRY_VERIFY(f.isMaximized());
        }
        pressCtrl0(f);
        QTRY_VERIFY(!f.isFullScreen() && !f.isMaximized());
        QTRY_COMPARE(f.size(), client);
        // And the lesson fills it as at the opening.
        QCOMPARE(f.lessonScale(), LessonScale::fit(client));
    }
};

int main(int argc, char *argv[]) {
    // Before the application exists: three screens side by side.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768},
        {"name": "projector", "x": 1366, "y": 0, "width": 1920, "height": 1080},
        {"name": "netbook", "x": 3286, "y": 0, "width": 1024, "height": 600}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowSize test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_size.moc"
