#include "ApplyStepFrame.h"
#include "FaceButton.h"
#include "Form1.h"
#include "FormulaView.h"
#include "GraphCanvas.h"
#include "Runs.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "SchemeControl.h"
#include "ScriptedLesson.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "StandingSentence.h"
#include "TestKit.h"
#include "TextBox.h"
#include "TimeControls.h"
#include "ValueTable.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>
#include <memory>

#include <cmath>
#include <functional>
#include <set>

Q_DECLARE_METATYPE(FaceButton *Form1::*)
Q_DECLARE_METATYPE(Walkers)

namespace {

using Stretch = TableOfValues::Stretch;

// A scripted lesson with its side panel open, and what its table shows.
struct PanelLesson : ScriptedLesson {
    PanelLesson() { lesson.sidePanel().setOpen(true); }

    SidePanel &panel() { return *lesson.sidePanel().panel(); }
    QString cell(int row, int column) { return panel().values->item(row, column)->text(); }
    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < TableOfValues::columnCount; ++c)
            cells << cell(r, c);
        return cells;
    }
    bool lit(int r) {
        return panel().values->item(r, TableOfValues::P)->background().color() ==
               TestKit::hex(0xFFFF80);
    }
    // The rows whose walker cells hold anything.
    QList<int> filledRows() {
        QList<int> rows;
        for (int r = 0; r < TableOfValues::rowCount; ++r)
            if (!cell(r, TableOfValues::P).isEmpty() || !cell(r, TableOfValues::Q).isEmpty())
                rows << r;
        return rows;
    }
    bool anyPrediction() {
        for (int r = 0; r < TableOfValues::rowCount; ++r)
            if (row(r).contains(QStringLiteral("？")))
                return true;
        return false;
    }
    bool formulaShown(Stretch stretch) {
        return panel().formulas->formula(stretch)->isVisibleTo(&panel());
    }
};

// Metres from the school of a graph line's end, read off the distance axis (800 m to 100 px,
// the origin at 504).
QString graphMetres(const SceneLine &line) {
    return QString::number(std::llround((504 - double(line.y2())) * 8));
}

QList<int> upTo(int last) {
    QList<int> rows;
    for (int r = 0; r <= last; ++r)
        rows << r;
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(std::function<void(PanelLesson &)>)

class TestSidePanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void thePanelStartsClosedAndIsMadeOnlyWhenFirstOpened() {
        ScriptedLesson room;
        SidePanelControl &control = room.lesson.sidePanel();
        QVERIFY(!control.isOpen());
        QVERIFY(!control.panel());
        QVERIFY(!control.button()->isChecked());
        QCOMPARE(room.form().shownWidth(), 1024);
        control.button()->click();
        QVERIFY(control.isOpen());
        QVERIFY(control.panel() && control.panel()->isVisibleTo(&room.form()));
        QCOMPARE(room.form().shownWidth(), 1221);
        control.button()->click();
        QVERIFY(!control.isOpen());
        QVERIFY(!control.panel()->isVisibleTo(&room.form()));
        QCOMPARE(room.form().shownWidth(), 1024);
        // A screen reader toggles the button without clicking it.
        control.button()->toggle();
        QVERIFY(control.isOpen());
    }

    void theKeyOpensAndClosesIt() {
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F8);
        QVERIFY(lesson->sidePanel().isOpen());
        QVERIFY(lesson->sidePanel().button()->isChecked());
        // Wherever the focus is: in the panel's own table too.
        lesson->sidePanel().panel()->values->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QVERIFY(!lesson->sidePanel().isOpen());
        QCOMPARE(QApplication::focusWidget(), lesson->sidePanel().button());
    }

    void tabGoesFromTheLessonsLastStopToTheButtonThenThePanel() {
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        lesson->sidePanel().setOpen(true);
        SidePanel &panel = *lesson->sidePanel().panel();
        f.Check7[0]->setFocus();
        // The pen's undo and redo are greyed, with nothing written yet; 保存 is a stop.
        QWidget *save = nullptr;
        for (QPushButton *button : panel.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("保存"))
                save = button;
        const QList<QWidget *> expected = {f.Check7[1],
                                           lesson->sidePanel().button(),
                                           panel.predictSwitch,
                                           panel.values,
                                           panel.allFormulasSwitch,
                                           save,
                                           panel.time->back,
                                           panel.time->slider,
                                           panel.time->forward,
                                           lesson->schemeControl().button(),
                                           f.end};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void aFingerOpensThePanelAndTicksItsSwitches() {
        std::unique_ptr<QPointingDevice> finger(
            QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto tap = [&](QWidget *widget, QPoint at) {
            const QPoint inWindow = widget->mapTo(&f, at);
            QTest::touchEvent(f.windowHandle(), finger.get()).press(0, inWindow);
            QTest::touchEvent(f.windowHandle(), finger.get()).release(0, inWindow);
        };
        FaceButton *button = lesson->sidePanel().button();
        tap(button, button->rect().center());
        QTRY_VERIFY(lesson->sidePanel().isOpen());
        QCheckBox *predict = lesson->sidePanel().panel()->predictSwitch;
        tap(predict, QPoint(predict->height() / 2, predict->height() / 2));
        QTRY_VERIFY(predict->isChecked());
        QVERIFY(lesson->sidePanel().table().predicting());
    }

    // At every five-minute mark of every kind of run the table's row says what the graph says
    // and what the sentence a screen reader hears says; rows after it are still empty.
    void everyRowSaysWhatTheGraphAndTheSentenceSay_data() {
        QTest::addColumn<FaceButton * Form1::*>("button");
        QTest::addColumn<Walkers>("walkers");
        QTest::newRow("automatic, P alone") << &Form1::Command1 << Walkers::P;
        QTest::newRow("automatic, P and Q") << &Form1::Command2 << Walkers::PQ;
        QTest::newRow("manual, P alone") << &Form1::Command4 << Walkers::P;
        QTest::newRow("manual, P and Q") << &Form1::Command5 << Walkers::PQ;
    }

    void everyRowSaysWhatTheGraphAndTheSentenceSay() {
        QFETCH(FaceButton * Form1::*, button);
        QFETCH(Walkers, walkers);
        PanelLesson room;
        Form1 &f = room.form();
        std::set<int> seen;
        room.seam.whenever(
            [&] { return TableOfValues::rowOf(f.StepCounter) && !seen.count(f.StepCounter); },
            [&] {
                const int i = f.StepCounter;
                seen.insert(i);
                const int r = *TableOfValues::rowOf(i);
                const QStringList cells = room.row(r);
                const bool both = walkers == Walkers::PQ;
                QCOMPARE(cells[0], QString::number(5 * r));
                QCOMPARE(cells[1], graphMetres(graphLineOf(f, phaseOf(i))));
                QCOMPARE(cells[2], both ? graphMetres(*f.Line10) : QString());
                const QString heard = QString::fromStdString(standingSentence(
                    f.Text1->text().toStdString(), f.Shape1[0]->top(),
                    both ? std::optional<double>(f.Shape1[1]->top()) : std::nullopt));
                QString said = QStringLiteral("%1.0分：Ｐさん %2 m").arg(cells[0], cells[1]);
                if (both)
                    said += QStringLiteral("、Ｑさん %1 m、差 %2 m").arg(cells[2], cells[3]);
                else
                    QCOMPARE(cells[3], QString());
                QCOMPARE(said, heard);
                QVERIFY(room.lit(r));
                QCOMPARE(room.filledRows(), upTo(r));
            });
        room.pressNextAtEveryPause();
        room.press(f.*button);
        QCOMPARE(int(seen.size()), TableOfValues::rowCount);
        QCOMPARE(room.filledRows(), upTo(10));
    }

    void aNestedRunAndEveryResetEmptyTheTable_data() {
        QTest::addColumn<std::function<void(PanelLesson &)>>("reset");
        QTest::addColumn<QList<int>>("filledAfter");
        QTest::newRow("初期画面 at 12.5 minutes: rows fill again from 15")
            << std::function<void(PanelLesson &)>(
                   [](PanelLesson &r) { r.form().Command3->click(); })
            << QList<int>{3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("a right-click in the graph area at 12.5 minutes")
            << std::function<void(PanelLesson &)>([](PanelLesson &r) {
                   QTest::mouseClick(r.form().graph(), Qt::RightButton, {}, QPoint(300, 300));
               })
            << QList<int>{3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("a nested automatic run of P at 12.5 minutes, then the rest")
            << std::function<void(PanelLesson &)>(
                   [](PanelLesson &r) { r.form().Command1->click(); })
            << upTo(10);
    }

    void aNestedRunAndEveryResetEmptyTheTable() {
        QFETCH(std::function<void(PanelLesson &)>, reset);
        QFETCH(QList<int>, filledAfter);
        PanelLesson room;
        QList<int> rightAfter{-1};
        room.atStep(475, [&] {
            reset(room);
            if (room.lesson.runs().running() == 1) {
                rightAfter = room.filledRows();
                return;
            }
            // A nested run goes on from the event loop: read the table as it returns.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once =
                QObject::connect(&room.lesson.runs(), &Runs::returned, [&room, &rightAfter, once] {
                    rightAfter = room.filledRows();
                    QObject::disconnect(*once);
                });
        });
        room.pressNextAtEveryPause();
        room.press(room.form().Command5);
        // Straight after a reset nothing is filled; after a nested run, only its own rows.
        QCOMPARE(rightAfter, filledAfter == upTo(10) ? upTo(10) : QList<int>{});
        QCOMPARE(room.filledRows(), filledAfter);
        room.form().Command3->click();
        QCOMPARE(room.filledRows(), QList<int>{});
        for (int r = 0; r < TableOfValues::rowCount; ++r)
            QVERIFY(!room.lit(r));
    }

    void theInstantGraphFillsEveryRowOfTheWalkersItDraws_data() {
        QTest::addColumn<bool>("p");
        QTest::addColumn<bool>("q");
        QTest::addColumn<QStringList>("row15");
        QTest::newRow("Q alone, as the window opens")
            << false << true << QStringList{"15", "", "960", ""};
        QTest::newRow("P alone") << true << false << QStringList{"15", "1200", "", ""};
        QTest::newRow("both walkers, with their gap")
            << true << true << QStringList{"15", "1200", "960", "240"};
    }

    void theInstantGraphFillsEveryRowOfTheWalkersItDraws() {
        QFETCH(bool, p);
        QFETCH(bool, q);
        QFETCH(QStringList, row15);
        PanelLesson room;
        room.form().Check7[0]->setChecked(p);
        room.form().Check7[1]->setChecked(q);
        room.form().Command7->click();
        QCOMPARE(room.row(3), row15);
        QCOMPARE(room.filledRows(), upTo(10));
        for (int r = 0; r < TableOfValues::rowCount; ++r)
            QVERIFY(!room.lit(r));
        for (Stretch s : {Stretch::PFirstWalk, Stretch::PRest, Stretch::PSecondWalk})
            QCOMPARE(room.formulaShown(s), p);
        QCOMPARE(room.formulaShown(Stretch::QWalk), q);
    }

    void predictingAsksForTheNextMarkFromNextUntilTheRunShowsIt() {
        PanelLesson room;
        Form1 &f = room.form();
        room.panel().predictSwitch->setChecked(true);
        int presses = 0;
        room.pressNextAtEveryPause([&] {
            const int asked = *TableOfValues::rowOf(f.StepCounter) + 1;
            QCOMPARE(room.row(asked).mid(1), (QStringList{"", "", ""}));
            ++presses;
        });
        // One step after each press and one step before the mark, the row asks; at the mark
        // it holds its values.
        for (int r = 2; r < TableOfValues::rowCount; ++r) {
            const int mark = TableOfValues::stepOf(r);
            for (int before : {mark + 49, mark + 1})
                room.atStep(before, [&room, r] {
                    QCOMPARE(room.row(r).mid(1), (QStringList{"？", "？", "？"}));
                });
            room.atStep(mark, [&room, r] { QVERIFY(!room.row(r).contains(QStringLiteral("？"))); });
        }
        room.press(f.Command5);
        QCOMPARE(presses, 9);
        QVERIFY(!room.anyPrediction());
    }

    void predictingHasNoEffectOnAnAutomaticRun() {
        PanelLesson room;
        room.panel().predictSwitch->setChecked(true);
        bool asked = false;
        room.seam.whenever([] { return true; }, [&] { asked = asked || room.anyPrediction(); });
        room.press(room.form().Command2);
        QVERIFY(!asked);
        QCOMPARE(room.filledRows(), upTo(10));
    }

    void aFormulaAppearsOnceItsStretchIsWalked() {
        PanelLesson room;
        Form1 &f = room.form();
        QList<std::pair<int, QList<Stretch>>> checks = {
            {401, {}},
            {400, {Stretch::PFirstWalk}},
            {350, {Stretch::PFirstWalk, Stretch::PRest}},
            {101, {Stretch::PFirstWalk, Stretch::PRest}},
        };
        int checked = 0;
        for (const auto &[step, shown] : checks) {
            room.atStep(step, [&room, &checked, shown = shown] {
                for (Stretch s :
                     {Stretch::PFirstWalk, Stretch::PRest, Stretch::PSecondWalk, Stretch::QWalk})
                    QCOMPARE(room.formulaShown(s), shown.contains(s));
                ++checked;
            });
        }
        room.pressNextAtEveryPause();
        room.press(f.Command5);
        QCOMPARE(checked, int(checks.size()));
        for (Stretch s :
             {Stretch::PFirstWalk, Stretch::PRest, Stretch::PSecondWalk, Stretch::QWalk})
            QVERIFY(room.formulaShown(s));
        f.Command3->click();
        QVERIFY(!room.formulaShown(Stretch::QWalk));
        room.panel().allFormulasSwitch->click();
        for (Stretch s :
             {Stretch::PFirstWalk, Stretch::PRest, Stretch::PSecondWalk, Stretch::QWalk})
            QVERIFY(room.formulaShown(s));
    }

    void aScreenReaderFindsTheControlsAndReadsTheCells() {
        PanelLesson room;
        room.press(room.form().Command2);
        SidePanel &panel = room.panel();
        auto name = [](QObject *object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QCOMPARE(name(room.lesson.sidePanel().button()), QStringLiteral("表と式のパネル"));
        QCOMPARE(name(panel.predictSwitch), QStringLiteral("予想"));
        QCOMPARE(name(panel.allFormulasSwitch), QStringLiteral("式をすべて表示"));
        QCOMPARE(name(panel.values), QStringLiteral("表"));
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(panel.values)->tableInterface();
        QVERIFY(table);
        const QStringList headings = {"時間 x（分）", "Ｐさん y（m）", "Ｑさん y（m）",
                                      "２人の差（m）"};
        const QStringList row15 = {"15", "1200", "960", "240"};
        for (int c = 0; c < TableOfValues::columnCount; ++c) {
            QAccessibleInterface *cell = table->cellAt(3, c);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), row15[c]);
            const QList<QAccessibleInterface *> heads =
                cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(heads.size(), 1);
            const QString heading = heads.first()->text(QAccessible::Name);
            // Qt makes the heading's interface afresh for each asking and leaves it to the caller.
            for (QAccessibleInterface *head : heads)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(head));
            QCOMPARE(heading, headings[c]);
        }
        QCOMPARE(name(panel.formulas->formula(Stretch::PFirstWalk)),
                 QStringLiteral("Ｐさん y = 80x（0 ≦ x ≦ 20）分速 80 m"));
    }

    // The open panel at the designed size, on a 1920 x 1080 projector and on a 3840 x 2160
    // screen: nothing clipped, every cell's text inside its cell.
    void thePanelIsWholeAtEveryScale_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("the designed size") << 1.0;
        QTest::newRow("a 1920 x 1080 projector") << 1080 / 687.0;
        QTest::newRow("a 3840 x 2160 screen") << 2160 / 687.0;
    }

    void thePanelIsWholeAtEveryScale() {
        QFETCH(double, scale);
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        lesson->sidePanel().setOpen(true);
        const QSize client(int(std::lround(1221 * scale)), int(std::lround(687 * scale)));
        f.resize(client);
        QTRY_COMPARE(f.size(), client);
        QVERIFY(std::abs(f.lessonScale().factor - scale) < 1e-3);
        f.Check7[0]->setChecked(true);
        f.Command7->click();
        lesson->sidePanel().panel()->allFormulasSwitch->setChecked(true);
        lesson->sidePanel().panel()->predictSwitch->setChecked(true);
        QCoreApplication::processEvents();

        SidePanel &panel = *lesson->sidePanel().panel();
        const QRect whole = panel.geometry();
        QVERIFY2(f.rect().contains(whole), "the panel runs out of the window");
        QCOMPARE(whole.left(), f.lessonScale().edgeX(1024));
        auto spokenName = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        // Every control inside the panel, and none over another.
        QList<QWidget *> controls;
        for (QWidget *child : panel.findChildren<QWidget *>()) {
            if (!child->isVisibleTo(&panel) || child->parentWidget() != &panel)
                continue;
            QVERIFY2(panel.rect().contains(child->geometry()),
                     qPrintable(child->objectName() + child->accessibleName()));
            for (QWidget *other : std::as_const(controls))
                QVERIFY2(!other->geometry().intersects(child->geometry()),
                         qPrintable(spokenName(other) + QStringLiteral(" / ") + spokenName(child)));
            controls << child;
        }
        ValueTable &table = *panel.values;
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        QCOMPARE(table.horizontalHeader()->length(), table.width());
        QCOMPARE(table.horizontalHeader()->height() + table.verticalHeader()->length(),
                 table.height());
        const QFontMetrics cells(table.font());
        for (int r = 0; r < TableOfValues::rowCount; ++r) {
            for (int c = 0; c < TableOfValues::columnCount; ++c) {
                const QRect box = table.visualRect(table.model()->index(r, c));
                const QRect text = cells.boundingRect(table.item(r, c)->text());
                QVERIFY2(text.width() < box.width() && cells.height() <= box.height(),
                         qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(c)));
            }
        }
        const QFontMetrics headings(table.horizontalHeader()->font());
        for (int c = 0; c < TableOfValues::columnCount; ++c) {
            const QRect text = headings.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft,
                                                     table.horizontalHeaderItem(c)->text());
            QVERIFY2(text.width() < table.horizontalHeader()->sectionSize(c) &&
                         text.height() <= table.horizontalHeader()->height(),
                     qPrintable(table.horizontalHeaderItem(c)->text()));
        }
        for (QLabel *label : panel.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&panel))
                continue;
            QVERIFY2(label->sizeHint().width() <= label->width() &&
                         label->sizeHint().height() <= label->height(),
                     qPrintable(label->accessibleName() + label->text()));
        }
        for (QCheckBox *box : {panel.predictSwitch, panel.allFormulasSwitch})
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));

        // What the teacher sees: the table white beside the lesson's back colour, cut nowhere.
        const QImage picture = TestKit::render(f);
        const QRect cell = table.visualRect(table.model()->index(6, TableOfValues::Q));
        const QPoint inCell = table.viewport()->mapTo(&f, cell.topLeft() + QPoint(2, 2));
        QCOMPARE(TestKit::windowPixel(picture, inCell.x(), inCell.y()).name(),
                 QStringLiteral("#ffffff"));
        const QPoint right = panel.mapTo(&f, QPoint(panel.width() - 1, panel.height() / 2));
        QCOMPARE(TestKit::windowPixel(picture, right.x(), right.y()).name(),
                 QStringLiteral("#c0ffc0"));
    }
};

QTEST_MAIN(TestSidePanel)
#include "tst_side_panel.moc"
