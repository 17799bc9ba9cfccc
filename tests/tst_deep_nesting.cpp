#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "Runs.h"
#include "ScriptedLesson.h"
#include "StackGuard.h"
#include "StackProbe.h"
#include "SystemInput.h"
#include "TestKit.h"
#include "TextBox.h"
#include "ThreadStack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int Presses = 10'000;

// The stack address of each level's first pass of event processing, by depth: the distance
// between two neighbours is what one level of nesting holds on the stack.
struct LevelSamples {
    std::vector<std::uintptr_t> firstPass;

    void note(int depth) {
        if (depth >= int(firstPass.size()))
            firstPass.resize(depth + 1, 0);
        if (firstPass[depth] == 0)
            firstPass[depth] = LESSON_STACK_POINTER();
    }
    // The largest distance between neighbouring levels, from the second level on (the first
    // level's neighbour is the test itself).
    std::size_t largestStep() const {
        std::size_t largest = 0;
        for (std::size_t k = 2; k < firstPass.size(); ++k)
            if (firstPass[k] && firstPass[k - 1])
                largest = std::max<std::size_t>(largest, firstPass[k - 1] - firstPass[k]);
        return largest;
    }
};

} // namespace

class TestDeepNesting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    // An auto-clicker on "Ｐさん・Ｑさん": ten thousand presses queued as the window system
    // queues them, each delivered inside the wait of the run the one before started. The
    // nesting goes as deep as the stack allows, the presses beyond are refused with a beep, the
    // deepest level still repaints, copies and takes input, and every run then unwinds.
    void pressesTheStackCannotCarryAreRefused() {
        ScriptedLesson room;
        ScriptedSeam &seam = room.seam;
        Lesson &lesson = room.lesson;
        Form1 &form = room.form();
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        room.setSpeed(QStringLiteral("20"));
        const StackGuard &guard = lesson.runs().stackGuard();
        const ThreadStack stack = ThreadStack::current();
        QVERIFY(stack.known());

        LevelSamples samples;
        StackProbe::Use deepWork;
        std::size_t deepest = 0;
        seam.whenever([] { return true; }, [&] { samples.note(int(guard.depth())); });
        // The first pass that returns to the scripted seam is the deepest level's, after every
        // press has been delivered: the work that can come on top of the last level, measured.
        seam.when([] { return true; },
                  [&] {
                      deepest = guard.depth();
                      deepWork = StackProbe::measure(stack, 4 * StackGuard::DefaultReserve, [&] {
                          form.repaint();
                          form.Text1->setFocus();
                          QTest::keySequence(form.Text1, QKeySequence::Copy);
                          QInputMethodEvent composing(QStringLiteral("にじゅう"), {});
                          QCoreApplication::sendEvent(form.Combo1->lineEdit(), &composing);
                          QInputMethodEvent committed;
                          committed.setCommitString(QStringLiteral("２０"));
                          QCoreApplication::sendEvent(form.Combo1->lineEdit(), &committed);
                          QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(10, 10),
                                                      form.Text1->mapToGlobal(QPoint(10, 10)));
                          QCoreApplication::sendEvent(form.Text1, &menuAsked);
                          if (QWidget *menu = QApplication::activePopupWidget()) {
                              menu->repaint();
                              menu->close();
                          }
                          form.Combo1->showPopup();
                          if (QWidget *list = QApplication::activePopupWidget()) {
                              list->repaint();
                              form.Combo1->hidePopup();
                          }
                      });
                      // The rest unwinds without waiting, and without the graph, which costs most.
                      form.Combo1->setCurrentText(QStringLiteral("0"));
                      form.Check5->setChecked(false);
                  });

        QWidget *button = form.Command2;
        const QPoint centre = button->rect().center();
        for (int k = 0; k < Presses; ++k)
            SystemInput::click(button, centre);
        QCoreApplication::processEvents();

        QCOMPARE(guard.depth(), std::size_t(0));
        QCOMPARE(lesson.runs().running(), 0);
        QCOMPARE(form.StepCounter, std::int16_t(99));
        QCOMPARE(form.Text1->text(), QStringLiteral(" 50.0"));
        // Every press either started a run, all of them nested in one another, or beeped.
        QCOMPARE(guard.deepest(), deepest);
        QVERIFY2(seam.beeps() > 0, "no press was refused");
        QCOMPARE(int(deepest) + seam.beeps(), Presses);

        const std::size_t levelCost = samples.largestStep();
        QVERIFY(levelCost > 0);
        const std::size_t allowed = stack.size() / levelCost;
        qInfo("stack %zu KiB; one level %zu bytes (the guard measured %zu); %zu levels reached "
              "of the %zu the stack holds; the deepest work took %zu KiB on top of the last "
              "level and left %zu KiB",
              stack.size() >> 10, levelCost, guard.levelCost(), deepest, allowed,
              deepWork.below >> 10, deepWork.left >> 10);
        QVERIFY2(deepest * 10 >= allowed * 8,
                 qPrintable(QStringLiteral("%1 of %2 levels").arg(deepest).arg(allowed)));
        QVERIFY(guard.levelCost() >= levelCost * 9 / 10);
        // The deepest work left room to spare, and fitted in what the guard holds back.
        QVERIFY2(deepWork.below < guard.reserve(), qPrintable(QString::number(deepWork.below)));
        QVERIFY2(deepWork.left >= 128 * 1024, qPrintable(QString::number(deepWork.left)));
    }
};

QTEST_MAIN(TestDeepNesting)
#include "tst_deep_nesting.moc"
