#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Runs.h"
#include "ScriptedLesson.h"
#include "SystemInput.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <cstdint>
#include <vector>

namespace {

constexpr int Limit = int(Runs::nestingLimit);
constexpr int Beyond = 100;

// The scripted lesson, shown and active so that the window system's input reaches it.
struct Classroom : ScriptedLesson {
    Classroom() {
        form().show();
        QApplication::setActiveWindow(&form());
    }
    // The speed typed into the box as the keyboard sends it.
    void typeSpeed(const QString &text) {
        form().Combo1->lineEdit()->setFocus();
        SystemInput::key(&form(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            SystemInput::key(&form(), Qt::Key(c.unicode()), Qt::NoModifier, QString(c));
    }
    // What the window shows once the runs are over, active with the focus on "終了" so that no
    // blinking cursor tells one picture from another.
    QImage finalPicture() {
        QApplication::setActiveWindow(&form());
        form().end->setFocus();
        return TestKit::render(form());
    }
};

// The speed typed down to "0" and the graph switched off, while the top run waits its first step.
void unwindQuickly(Classroom &room) {
    QCOMPARE(room.form().StepCounter, std::int16_t(600));
    room.form().Check5->click();
    room.typeSpeed(QStringLiteral("0"));
}

} // namespace

class TestDeepNesting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    // An auto-clicker on "Ｐさん・Ｑさん": presses queued as the window system queues them,
    // each delivered while the run the one before started waits. The nesting goes to its limit,
    // every press beyond it is refused with a beep, and once "0" is typed every run unwinds, the
    // newest first, each ending its phase and playing the phases after it.
    void pressesBeyondTheLimitAreRefused() {
        Classroom room;
        Form1 &form = room.form();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        room.setSpeed(QStringLiteral("20"));

        std::vector<int> runningAtReturn;
        bool allEndedAtTheLake = true;
        QObject::connect(&room.lesson.runs(), &Runs::returned, &form, [&] {
            runningAtReturn.push_back(room.lesson.runs().running());
            allEndedAtTheLake = allEndedAtTheLake && form.StepCounter == 99 &&
                                form.Text1->text() == QStringLiteral(" 50.0");
        });
        int deepestSeen = 0;
        room.seam.whenever(
            [] { return true; },
            [&] { deepestSeen = std::max(deepestSeen, room.lesson.runs().running()); });
        // Once every press has come, the speed drops to nothing and the graph is switched off,
        // which costs most: the rest unwinds at once.
        room.seam.when([&] { return room.seam.beeps() == Beyond; }, [&] { unwindQuickly(room); });

        const QPoint centre = form.Command2->rect().center();
        for (int k = 0; k < Limit + Beyond; ++k)
            SystemInput::click(form.Command2, centre);
        room.seam.serveUntil(
            [&] { return room.lesson.runs().deepest() > 0 && room.lesson.runs().running() == 0; });

        QCOMPARE(deepestSeen, Limit);
        QCOMPARE(room.lesson.runs().deepest(), std::size_t(Limit));
        QCOMPARE(room.seam.beeps(), Beyond);
        QCOMPARE(form.Combo1->currentText(), QStringLiteral("0"));
        // Each return took one level off the top.
        std::vector<int> unwinding(Limit);
        for (int k = 0; k < Limit; ++k)
            unwinding[k] = Limit - 1 - k;
        QCOMPARE(runningAtReturn, unwinding);
        QVERIFY(allEndedAtTheLake);

        // What one run leaves, pressed the same way.
        Classroom single;
        QVERIFY(QTest::qWaitForWindowActive(&single.form()));
        single.setSpeed(QStringLiteral("20"));
        single.seam.atPass(1, [&] { unwindQuickly(single); });
        SystemInput::click(single.form().Command2, centre);
        single.seam.serveUntil([&] {
            return single.lesson.runs().deepest() > 0 && single.lesson.runs().running() == 0;
        });
        const QImage one = single.finalPicture();
        QCOMPARE(room.finalPicture(), one);
    }
};

QTEST_MAIN(TestDeepNesting)
#include "tst_deep_nesting.moc"
