#include "DisplayDelay.h"
#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "NumberText.h"
#include "ScriptedLesson.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace {

constexpr int longest = std::numeric_limits<std::int32_t>::max();
constexpr int mostNegative = std::numeric_limits<std::int32_t>::min();

using Classroom = ScriptedLesson;

// What each step of an automatic run of P waited on the scripted clock: from its first pass of
// event processing to the next step's first pass. Steps that serve no event do not show.
struct StepWaits {
    explicit StepWaits(Classroom &room) {
        room.seam.whenever([] { return true; },
                           [this, &room] {
                               const int step = room.form().StepCounter;
                               if (!firstPass.count(step))
                                   firstPass[step] = room.seam.now();
                           });
    }
    std::map<int, std::uint32_t, std::greater<int>> firstPass;
};

} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void everyTextInTheSpeedBoxGivesItsDefinedWait_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count"); // the delay's count; one of 0 or less waits not at all
        QTest::newRow("an empty box waits not at all") << "" << 0;
        QTest::newRow("blanks only wait not at all") << " \t " << 0;
        QTest::newRow("letters wait not at all") << "fast" << 0;
        QTest::newRow("full-width digits read as their ASCII forms") << "２０" << 20;
        QTest::newRow("full-width and ASCII digits mixed") << "2０" << 20;
        QTest::newRow("a full-width sign, point and D exponent") << "＋２．５Ｄ１" << 25;
        QTest::newRow("a full-width minus sign makes it negative") << "－１．５ｅ１" << -15;
        QTest::newRow("ideographic spaces are blanks") << "　１　０　" << 10;
        QTest::newRow("a full-width unit after the number is ignored") << "２０ｍｓ" << 20;
        QTest::newRow("full-width letters that are no exponent read as 0") << "ａｂｃ" << 0;
        QTest::newRow("a plus sign alone waits not at all") << "+" << 0;
        QTest::newRow("a minus sign alone waits not at all") << "-" << 0;
        QTest::newRow("a point alone waits not at all") << "." << 0;
        QTest::newRow("a typographic minus is not a sign") << "−5" << 0;
        QTest::newRow("a number too large for a double waits the longest count")
            << "1e999" << longest;
        QTest::newRow("a negative number too large for a double waits not at all")
            << "-1e999" << mostNegative;
        QTest::newRow("a number too small to tell from zero waits not at all") << "1e-999" << 0;
        QTest::newRow("a half rounds down to the even 2") << "2.5" << 2;
        QTest::newRow("a half rounds up to the even 4") << "3.5" << 4;
        QTest::newRow("blanks between the digits are ignored") << " 1 0 " << 10;
        QTest::newRow("a unit after the number is ignored") << "20ms" << 20;
        QTest::newRow("a D exponent counts like an E") << "5D1" << 50;
        QTest::newRow("hexadecimal is read up to the x") << "0x10" << 0;
        QTest::newRow("the most a count holds") << "2147483647" << longest;
        QTest::newRow("a half above the most a count holds saturates") << "2147483647.5" << longest;
        QTest::newRow("a 100 000-digit number waits the longest count")
            << ("1" + QString(99'999, u'0')) << longest;
        QTest::newRow("a number followed by 100 000 letters waits its count")
            << ("7" + QString(99'999, u'x')) << 7;
        QTest::newRow("a 100 000-digit fraction below a half waits not at all")
            << ("0." + QString(99'997, u'4') + "9") << 0;
        QTest::newRow("30 000 pasted blanks before the digits are skipped")
            << (QString(30'000, u' ') + "12") << 12;
    }

    // The run reads the box at every step and waits its count on the clock, no more (beyond
    // one pass of event processing) and no less; a count of 0 or less serves no event at all.
    void everyTextInTheSpeedBoxGivesItsDefinedWait() {
        QFETCH(QString, text);
        QFETCH(int, count);
        const int waitMs = std::max(count, 0);
        Classroom room;
        room.form().Combo1->setCurrentText(text);
        QCOMPARE(displayDelay(*room.form().Combo1), count);

        StepWaits waits(room);
        room.press(room.form().Command1);
        QCOMPARE(room.form().StepCounter, std::int16_t(99));
        QCOMPARE(room.form().Text1->text(), QStringLiteral(" 50.0"));
        if (waitMs <= 0) {
            QCOMPARE(room.seam.passes(), 0);
            return;
        }
        QCOMPARE(int(waits.firstPass.size()), 501);
        std::uint32_t previous = waits.firstPass.begin()->second;
        int previousStep = waits.firstPass.begin()->first;
        for (auto [step, tick] : waits.firstPass) {
            if (step == previousStep)
                continue;
            const std::uint32_t waited = tick - previous;
            QVERIFY2(
                waited >= std::uint32_t(waitMs) &&
                    waited <= std::uint32_t(waitMs) + std::uint32_t(room.seam.passCost),
                qPrintable(QStringLiteral("step %1 waited %2 ms").arg(previousStep).arg(waited)));
            previous = tick;
            previousStep = step;
        }
        // A wait sleeps on the event queue; it does not spin through passes.
        QVERIFY2(room.seam.passes() <= 2 * 501, qPrintable(QString::number(room.seam.passes())));
    }

    // The speed changed while a run waits, in each way the box can change, is what every later
    // step waits; the step waiting as it changes had read the speed already.
    void aSpeedChangedDuringARunIsWaitedFromThenOn_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("typed") << 0 << 5;
        QTest::newRow("chosen from the list") << 1 << 50;
        QTest::newRow("written by the program") << 2 << 35;
    }
    void aSpeedChangedDuringARunIsWaitedFromThenOn() {
        QFETCH(int, way);
        QFETCH(int, waitMs);
        Classroom room;
        room.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&room.form()));
        QComboBox *box = room.form().Combo1;
        constexpr int changedAt = 300; // a step of the first walk
        room.seam.when([&] { return room.form().StepCounter == changedAt; },
                       [&] {
                           switch (way) {
                           case 0:
                               box->lineEdit()->selectAll();
                               QTest::keyClicks(box->lineEdit(), QString::number(waitMs));
                               break;
                           case 1:
                               box->setCurrentIndex(box->findText(QString::number(waitMs)));
                               break;
                           default:
                               box->setCurrentText(QString::number(waitMs));
                           }
                       });
        StepWaits waits(room);
        room.press(room.form().Command1);
        QCOMPARE(room.form().StepCounter, std::int16_t(99));
        std::uint32_t previous = waits.firstPass.begin()->second;
        int previousStep = waits.firstPass.begin()->first;
        for (auto [step, tick] : waits.firstPass) {
            if (step == previousStep)
                continue;
            const int asked = previousStep >= changedAt ? 20 : waitMs;
            const std::uint32_t waited = tick - previous;
            QVERIFY2(waited >= std::uint32_t(asked) &&
                         waited <= std::uint32_t(asked) + std::uint32_t(room.seam.passCost),
                     qPrintable(QStringLiteral("step %1 waited %2 ms, not %3")
                                    .arg(previousStep)
                                    .arg(waited)
                                    .arg(asked)));
            previous = tick;
            previousStep = step;
        }
    }

    void typedSpeedIsTheSpeedTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("the start of a listed speed is not completed to it") << "1" << 1;
        QTest::newRow("a digit that begins two listed speeds stays itself") << "5" << 5;
        QTest::newRow("a listed speed typed whole") << "20" << 20;
        QTest::newRow("a speed that is not listed") << "35" << 35;
    }

    // What the teacher types is what the run waits, not a listed speed that begins with it.
    void typedSpeedIsTheSpeedTyped() {
        QFETCH(QString, typed);
        QFETCH(int, waitMs);
        Classroom room;
        room.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&room.form()));
        QComboBox *box = room.form().Combo1;
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), typed);
        QCOMPARE(box->currentText(), typed);
        QCOMPARE(displayDelay(*box), waitMs);
    }

    // A Japanese input method switched on commits full-width digits into the speed box.
    void aSpeedTypedThroughAnInputMethodReadsAsItLooks() {
        Classroom room;
        room.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&room.form()));
        QComboBox *box = room.form().Combo1;
        box->lineEdit()->selectAll();
        QInputMethodEvent composing(QStringLiteral("にじゅう"), {});
        QCoreApplication::sendEvent(box, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("２０"));
        QCoreApplication::sendEvent(box, &committed);
        QCOMPARE(box->currentText(), QStringLiteral("２０"));
        QCOMPARE(displayDelay(*box), 20);
    }

    // The speed box is no scrolling list: the wheel over it, closed, leaves the speed as it is
    // and scrolls nothing else either.
    void theWheelOverTheSpeedBoxLeavesTheSpeed_data() {
        QTest::addColumn<int>("notches"); // towards the user: down the list
        QTest::newRow("three notches down") << 3;
        QTest::newRow("two notches up") << -2;
    }
    void theWheelOverTheSpeedBoxLeavesTheSpeed() {
        QFETCH(int, notches);
        Classroom room;
        room.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&room.form()));
        QComboBox *box = room.form().Combo1;
        for (QWidget *over :
             {static_cast<QWidget *>(box), static_cast<QWidget *>(box->lineEdit())}) {
            for (int k = 0; k < std::abs(notches); ++k) {
                const QPoint middle = over->rect().center();
                QWheelEvent turn(middle, over->mapToGlobal(middle), QPoint(),
                                 QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                                 Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(over, &turn);
            }
            QCOMPARE(box->currentText(), QStringLiteral("20"));
            QCOMPARE(displayDelay(*box), 20);
        }
    }

    // The list's current entry is the one the text names, so the list opens on it and the
    // arrow keys step on from it; a text that names no entry leaves the list where it was.
    void theSpeedListFollowsTheText_data() {
        QTest::addColumn<QString>("typed");       // empty: the text of start-up
        QTest::addColumn<int>("opensOn");         // the row the list opens on
        QTest::addColumn<QStringList>("stepped"); // the texts after each step of an arrow key
        QTest::addColumn<int>("steps");           // +1 a step down the list, -1 up
        QTest::newRow("at start-up the list opens on 20 and two steps down stay on 50")
            << "" << 3 << QStringList{"50", "50"} << 1;
        QTest::newRow("at start-up one step up gives 10") << "" << 3 << QStringList{"10"} << -1;
        QTest::newRow("typed 5, one step up gives 0") << "5" << 1 << QStringList{"0"} << -1;
        QTest::newRow("typed 10, one step down gives 20") << "10" << 2 << QStringList{"20"} << 1;
        QTest::newRow("typed 35, the list stays on 20 and steps from there")
            << "35" << 3 << QStringList{"50"} << 1;
    }

    void theSpeedListFollowsTheText() {
        QFETCH(QString, typed);
        QFETCH(int, opensOn);
        QFETCH(QStringList, stepped);
        QFETCH(int, steps);
        Classroom room;
        room.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&room.form()));
        QComboBox *box = room.form().Combo1;
        if (!typed.isEmpty()) {
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(box->lineEdit(), typed);
        }
        QCOMPARE(box->currentIndex(), opensOn);
        QCOMPARE(box->currentText(), typed.isEmpty() ? QStringLiteral("20") : typed);

        // Opened and taken with Enter, the list gives the entry it opened on.
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(box->view()->currentIndex().row(), opensOn);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), box->itemText(opensOn));

        for (const QString &text : stepped) {
            QTest::keyClick(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(box->currentText(), text);
        }
    }
};

QTEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
