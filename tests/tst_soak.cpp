#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "Runs.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

constexpr int runsInARow = 200;

// The window on a scripted clock, every switch ticked, "終了" kept from ending the test, and
// "次" pressed whenever a manual run blocks at a pause.
struct Classroom : ScriptedLesson {
    Classroom() {
        tickEverySwitch();
        form().Check7[0]->setChecked(true);
        pressNextAtEveryPause([this] { ++pausesWaited; });
    }

    int pausesWaited = 0;
};

// What a run could leave behind: objects of the window and light-weight objects of its two
// canvases, which no run creates or destroys.
struct LiveObjects {
    explicit LiveObjects(Form1 &form)
        : objects(int(form.findChildren<QObject *>().size())),
          items(int(form.items().size() + form.graph()->items().size())) {}
    friend bool operator==(const LiveObjects &, const LiveObjects &) = default;
    int objects;
    int items;
};

// Bytes in live heap blocks. Under AddressSanitizer the heap is the sanitizer's, and leaks are
// its to report; only glibc counts them (the Windows build checks the objects alone).
long long liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    return 0;
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

void verifySegment(const SceneLine *line, const QLineF &wanted, const char *name) {
    const QLineF got = TestKit::endsOf(*line);
    const std::unique_ptr<char[]> seen(toString(got));
    QVERIFY2(
        got == wanted,
        qPrintable(
            QStringLiteral("%1 runs %2").arg(QLatin1String(name), QString::fromUtf8(seen.get()))));
}

bool sameSegment(const SceneLine *line, const QLineF &s) {
    return TestKit::endsOf(*line) == s;
}

// The finished graph lines of a whole run.
const QLineF firstStretch(70, 505, 269, 305);
const QLineF restStretch(270, 304, 319, 304);
const QLineF secondStretch(320, 304, 570, 104);
const QLineF qStretch(70, 505, 570, 104);

// Graph-area points on P's first, rest and second stretch, and on Q's line under P's first,
// clear of the grid.
const QPoint graphPoints[] = {{175, 400}, {295, 302}, {447, 202}};
const QPoint qStretchPoint{175, 421};
const QColor black(0, 0, 0);
const QColor red(0xFF, 0, 0);

enum Kind { AutomaticP, AutomaticPQ, ManualP, ManualPQ, InstantGraph };

FaceButton *buttonOf(Form1 &f, int kind) {
    switch (kind) {
    case AutomaticP:
        return f.Command1;
    case AutomaticPQ:
        return f.Command2;
    case ManualP:
        return f.Command4;
    case ManualPQ:
        return f.Command5;
    default:
        return f.Command7;
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void twoHundredRunsEndAsOneRunDoes_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("automatic runs of P alone") << AutomaticP;
        QTest::newRow("automatic runs of P and Q") << AutomaticPQ;
        QTest::newRow("manual runs of P alone, 次 pressed at every pause") << ManualP;
        QTest::newRow("manual runs of P and Q, 次 pressed at every pause") << ManualPQ;
        QTest::newRow("the instant graph of both walkers") << InstantGraph;
    }

    // Back to back at speed "0", each run painted before the next: the last one leaves the
    // screen the first one did, and nothing is left over from the 199 before it.
    void twoHundredRunsEndAsOneRunDoes() {
        QFETCH(Kind, kind);
        Classroom room;
        Form1 &f = room.form();
        room.setSpeed(QStringLiteral("0"));
        const QLineF idleQLine = TestKit::endsOf(*f.Line10);
        FaceButton *button = buttonOf(f, kind);

        // One run first, so what the first paint of a run sets up once is counted before.
        room.press(button);
        QCoreApplication::processEvents();
        const LiveObjects before(f);
        const long long heapBefore = liveHeapBytes();
        room.pausesWaited = 0;
        for (int k = 1; k < runsInARow; ++k) {
            room.press(button);
            QCoreApplication::processEvents();
        }
        QCOMPARE(LiveObjects(f), before);
        QVERIFY2(liveHeapBytes() - heapBefore < 1024 * 1024,
                 qPrintable(QString::number(liveHeapBytes() - heapBefore)));

        const bool manual = kind == ManualP || kind == ManualPQ;
        // The pauses at 5.0 ... 45.0 wait; the one at 0.0 passes at once.
        QCOMPARE(room.pausesWaited, manual ? 9 * (runsInARow - 1) : 0);
        QCOMPARE(f.StepCounter, std::int16_t(99));
        QVERIFY(!f.Command6->isEnabled());

        const bool withQ = kind == AutomaticPQ || kind == ManualPQ || kind == InstantGraph;
        verifySegment(f.Line9, firstStretch, "Line9");
        verifySegment(f.Line11, restStretch, "Line11");
        verifySegment(f.Line12, secondStretch, "Line12");
        verifySegment(f.Line10, withQ ? qStretch : idleQLine, "Line10");
        if (kind == InstantGraph) {
            QCOMPARE(f.Shape1[0]->top(), 600.0f);
            QCOMPARE(f.Shape1[1]->top(), 600.0f);
            QCOMPARE(f.Text1->text().trimmed(), QStringLiteral("0.0"));
        } else {
            QCOMPARE(f.Shape1[0]->top(), 200.0f);
            QCOMPARE(f.Shape1[1]->top(), withQ ? 200.0f : 600.0f);
            QCOMPARE(f.Text1->text(), QStringLiteral(" 50.0"));
        }

        // What the class sees: P's black graph along all three stretches, Q's red line under
        // the first when Q walked; gone again once the screen is reset.
        QCoreApplication::processEvents();
        TestKit::Rendering screen = TestKit::render(f);
        for (const QPoint p : graphPoints)
            QCOMPARE(TestKit::graphPixel(screen, p.x(), p.y()), black);
        if (withQ)
            QCOMPARE(TestKit::graphPixel(screen, qStretchPoint.x(), qStretchPoint.y()), red);
        f.Command3->click();
        QCoreApplication::processEvents();
        screen = TestKit::render(f);
        for (const QPoint p : graphPoints)
            QVERIFY(TestKit::graphPixel(screen, p.x(), p.y()) != black);
        QVERIFY(TestKit::graphPixel(screen, qStretchPoint.x(), qStretchPoint.y()) != red);
    }

    // A hundred runs of every kind, each started inside the wait of the one before, through
    // the scripted event pass. All of them unwind, and the outermost run ends the screen.
    void runsNestedAHundredDeepUnwindToTheOutermostRunsEnd() {
        Classroom room;
        Form1 &f = room.form();
        room.setSpeed(QStringLiteral("5"));
        // Every kind once at the start, so the objects are counted after their first paint.
        for (int kind = AutomaticP; kind <= InstantGraph; ++kind) {
            room.setSpeed(QStringLiteral("0"));
            room.press(buttonOf(f, kind));
            QCoreApplication::processEvents();
        }
        room.setSpeed(QStringLiteral("5"));
        const LiveObjects before(f);

        const int levels = 100;
        int started = 1, returned = 0;
        QObject::connect(&room.lesson.runs(), &Runs::returned, &f, [&] { ++returned; });
        room.seam.whenever([&] { return started < levels; },
                           [&] {
                               // The innermost is the instant graph; above it every kind of run.
                               const int kind = started == levels - 1 ? InstantGraph : started % 4;
                               ++started;
                               buttonOf(f, kind)->click();
                           });
        room.press(f.Command2);
        QCOMPARE(started, levels);
        QCOMPARE(room.lesson.runs().deepest(), std::size_t(levels));
        QCOMPARE(room.lesson.runs().running(), 0);
        QCOMPARE(returned, levels);
        QCOMPARE(LiveObjects(f), before);

        // The outermost run of P and Q played its rest and second walk last.
        QCOMPARE(f.StepCounter, std::int16_t(99));
        QVERIFY(!f.Command6->isEnabled());
        QCOMPARE(f.Shape1[0]->top(), 200.0f);
        QCOMPARE(f.Shape1[1]->top(), 200.0f);
        QCOMPARE(f.Text1->text(), QStringLiteral(" 50.0"));
        verifySegment(f.Line11, restStretch, "Line11");
        verifySegment(f.Line12, secondStretch, "Line12");
        verifySegment(f.Line10, qStretch, "Line10");
        // The first stretch is the innermost's: the instant graph's, finished.
        QVERIFY(sameSegment(f.Line9, firstStretch));
        QCoreApplication::processEvents();
        const TestKit::Rendering screen = TestKit::render(f);
        for (const QPoint p : graphPoints)
            QCOMPARE(TestKit::graphPixel(screen, p.x(), p.y()), black);
        QCOMPARE(TestKit::graphPixel(screen, qStretchPoint.x(), qStretchPoint.y()), red);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
