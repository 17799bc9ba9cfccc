// Undo and redo of the pen's writing, a wipe taken back, and the board saved as a picture: stroke
// sequences through the window as a teacher makes them, checked in the pixels of the board.
#include "BoardLesson.h"
#include "BoardSaver.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "InkHistory.h"
#include "Lesson.h"
#include "PanelPenButtons.h"
#include "Pen.h"
#include "PenPalette.h"
#include "ScriptedSeam.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "SpokenInkSteps.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Board rows a stroke can lie on, away from the grid.
constexpr int high = 160, middle = 250, low = 330;

const QColor white(Qt::white);
const QColor red = paletteColor(12);
const QColor blue = paletteColor(9);

// The shared board lesson with the pen's history at hand.
struct Lessons : BoardLesson {
    InkHistory &history = lesson.pen().history();
};

using Script = std::function<void(Lessons &)>;
using Seen = QList<QPair<int, QColor>>; // a row and the colour it shows at the column

} // namespace

Q_DECLARE_METATYPE(Script)

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void strokeSequences_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<Seen>("seen");
        QTest::addColumn<int>("undoable");
        QTest::addColumn<int>("redoable");
        QTest::newRow("a stroke undone leaves the board white") << Script([](Lessons &l) {
            l.stroke(4, low);
            l.undo();
        }) << Seen{{low, white}} << 0 << 1;
        QTest::newRow("of two strokes one undo takes back the later only")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.stroke(6, middle);
                   l.undo();
               })
            << Seen{{low, red}, {middle, white}} << 1 << 1;
        QTest::newRow("a stroke undone and redone with Ctrl+Y is back") << Script([](Lessons &l) {
            l.stroke(4, low);
            l.undo();
            l.redo();
        }) << Seen{{low, red}} << 1 << 0;
        QTest::newRow("Ctrl+Shift+Z redoes as Ctrl+Y does") << Script([](Lessons &l) {
            l.stroke(4, low);
            l.undo();
            l.key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        }) << Seen{{low, red}} << 1 << 0;
        QTest::newRow("a click that draws nothing is no step, and undo takes the stroke before")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.click(high);
                   l.undo();
               })
            << Seen{{low, white}} << 0 << 1;
        QTest::newRow("an eraser stroke undone shows the writing it erased")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.stroke(7, low, 200, 300);
                   l.undo();
               })
            << Seen{{low, red}} << 1 << 1;
        QTest::newRow("an eraser stroke erases, and is a step of its own")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.stroke(7, low, 200, 300);
               })
            << Seen{{low, white}} << 2 << 0;
        QTest::newRow("a new stroke after an undo leaves nothing to redo")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.stroke(6, middle);
                   l.undo();
                   l.stroke(6, high);
                   l.redo();
               })
            << Seen{{low, red}, {middle, white}, {high, blue}} << 2 << 0;
        QTest::newRow("a wipe undone brings every stroke back, erased parts erased")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.stroke(6, middle);
                   l.stroke(7, middle, 200, 300);
                   l.wipe();
                   l.undo();
               })
            << Seen{{low, red}, {middle, white}} << 3 << 1;
        QTest::newRow("a wipe redone wipes again") << Script([](Lessons &l) {
            l.stroke(4, low);
            l.wipe();
            l.undo();
            l.redo();
        }) << Seen{{low, white}} << 2 << 0;
        QTest::newRow("undo goes back through a wipe to the strokes before it")
            << Script([](Lessons &l) {
                   l.stroke(4, low);
                   l.wipe();
                   l.stroke(6, middle);
                   l.undo();
                   l.undo();
                   l.undo();
               })
            << Seen{{low, white}, {middle, white}} << 0 << 3;
        QTest::newRow("a wipe of a blank board is no step") << Script([](Lessons &l) {
            l.stroke(4, low);
            l.wipe();
            l.wipe();
            l.undo();
        }) << Seen{{low, red}} << 1 << 1;
        QTest::newRow("Ctrl+Z with the pen down waits for the release and takes that stroke")
            << Script([](Lessons &l) {
                   l.stroke(6, middle);
                   l.choose(4);
                   QWindow *window = l.form.windowHandle();
                   QTest::mousePress(window, Qt::LeftButton, {}, l.at({100, low}));
                   QTest::mouseMove(window, l.at({300, low}));
                   l.undo();
                   QTest::mouseMove(window, l.at({400, low}));
                   QVERIFY(l.history.undoSteps() == 1);
                   QTest::mouseRelease(window, Qt::LeftButton, {}, l.at({400, low}));
               })
            << Seen{{low, white}, {middle, blue}} << 1 << 1;
        QTest::newRow("a wipe while the pen is down ends the stroke as a step before the wipe")
            << Script([](Lessons &l) {
                   l.choose(4);
                   QWindow *window = l.form.windowHandle();
                   QTest::mousePress(window, Qt::LeftButton, {}, l.at({100, low}));
                   QTest::mouseMove(window, l.at({400, low}));
                   QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, l.at({400, low}));
                   QTest::mouseRelease(window, Qt::RightButton, {}, l.at({400, low}));
                   QTest::mouseRelease(window, Qt::LeftButton, {}, l.at({400, low}));
                   l.undo(); // the wipe: the stroke is back
               })
            << Seen{{low, red}} << 1 << 1;
    }

    void strokeSequences() {
        QFETCH(Script, script);
        QFETCH(Seen, seen);
        QFETCH(int, undoable);
        QFETCH(int, redoable);
        Lessons l;
        script(l);
        for (const auto &[row, colour] : seen)
            QCOMPARE(l.seen(row).name(), colour.name());
        QCOMPARE(int(l.history.undoSteps()), undoable);
        QCOMPARE(l.history.canRedo(), redoable > 0);
    }

    // Undone, a stroke leaves the surface as it was before it: untouched outside the stroke's
    // own area, and inside it drawn again from the writing beneath, which differs from the
    // first drawing at most in the soft edges of that writing.
    void anUndoneStrokeLeavesTheSurfaceAsItWasBefore() {
        Lessons l;
        l.stroke(4, low);
        l.stroke(6, middle, 100, 300);
        l.stroke(7, low, 150, 250);
        const QImage before = l.form.graph()->surface();
        l.stroke(2, middle + 4, 150, 450); // thin blue across the thick one
        l.undo();
        const QImage after = l.form.graph()->surface();
        const QRect stroke(140, middle - 6, 320, 20);
        int most = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = after.pixel(x, y), b = before.pixel(x, y);
                if (!stroke.contains(x, y)) {
                    QCOMPARE(a, b);
                    continue;
                }
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(most <= 64, qPrintable(QString::number(most)));
        QCOMPARE(l.seen(middle).name(), blue.name());
    }

    void aWipeUndoneLeavesTheScreenReset() {
        Lessons l;
        l.stroke(4, low);
        l.form.Text1->setText(QStringLiteral("25.0"));
        const auto lines = l.form.graph()->surfaceLines();
        l.wipe();
        QCOMPARE(l.form.Text1->text(), QStringLiteral("0.0"));
        l.undo();
        QCOMPARE(l.form.Text1->text(), QStringLiteral("0.0"));
        const auto back = l.form.graph()->surfaceLines();
        QCOMPARE(back.size(), lines.size());
        for (std::size_t k = 0; k < back.size(); ++k)
            QVERIFY(back[k].from == lines[k].from && back[k].to == lines[k].to &&
                    back[k].color == lines[k].color && back[k].width == lines[k].width);
    }

    void undoAcrossAChangeOfScaleIsExact() {
        Lessons l;
        l.stroke(4, low);
        l.stroke(6, middle);
        l.stroke(7, low, 200, 300);
        l.form.resize(1920, 1080);
        QCoreApplication::processEvents();
        QCOMPARE(l.seen(low).name(), white.name());
        l.undo(); // the eraser, at the new scale
        QCOMPARE(l.seen(low).name(), red.name());
        l.undo();
        QCOMPARE(l.seen(middle).name(), white.name());
        l.form.resize(1024, 687);
        QCoreApplication::processEvents();
        l.redo();
        QCOMPARE(l.seen(middle).name(), blue.name());
        QCOMPARE(l.seen(low).name(), red.name());
        // Drawn at this scale from the data, the surface is the same as if never rescaled.
        const QImage shown = l.form.graph()->surface();
        l.form.graph()->putStrokes(l.form.graph()->takeStrokes(0));
        QCOMPARE(l.form.graph()->surface(), shown);
    }

    // An auto-clicker's thousands of tiny strokes: the history keeps its limit, the board all.
    void thousandsOfTinyStrokesKeepTheHistoryBounded() {
        Lessons l;
        GraphCanvas &graph = *l.form.graph();
        const int strokes = 3000;
        for (int k = 0; k < strokes; ++k) {
            l.lesson.pen().MouseDown(Qt::LeftButton, {}, float(k % 700), float(k / 700 * 5));
            l.lesson.pen().MouseMove(Qt::LeftButton, {}, float(k % 700 + 1), float(k / 700 * 5));
            l.lesson.pen().MouseUp(Qt::LeftButton, {}, float(k % 700 + 1), float(k / 700 * 5));
        }
        QCOMPARE(l.history.undoSteps(), InkHistory::stepLimit);
        while (l.history.canUndo())
            l.undo();
        QCOMPARE(graph.surfaceLines().size(), std::size_t(strokes) - InkHistory::stepLimit);
    }

    // Board after board of writing wiped: the history forgets the oldest wipes, not the last.
    void manyWipedBoardsKeepTheHistoryBounded() {
        Lessons l;
        GraphCanvas &graph = *l.form.graph();
        const int boards = 12, linesPerBoard = 30'000;
        for (int board = 0; board < boards; ++board) {
            l.history.pressed();
            for (int k = 0; k < linesPerBoard; ++k)
                graph.drawSurfaceLine(QPointF(k % 700, 20 + k / 700),
                                      QPointF(k % 700 + 1, 20 + k / 700), red);
            l.history.released();
            l.history.wipe();
        }
        QVERIFY(l.history.keptLines() <= InkHistory::keptLineLimit);
        QVERIFY(l.history.keptLines() >= InkHistory::keptLineLimit - linesPerBoard);
        l.undo(); // the last wipe is kept whole
        QCOMPARE(graph.surfaceLines().size(), std::size_t(linesPerBoard));
    }

    void inATextFieldTheKeysAreTheFields() {
        Lessons l;
        l.stroke(4, low);
        TextBox *field = l.form.Text1;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(field->text() != QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(l.history.undoSteps(), std::size_t(1));
        QCOMPARE(l.seen(low).name(), red.name());
    }

    void thePanelsButtonsUndoAndRedoByTouch() {
        Lessons l;
        l.lesson.sidePanel().setOpen(true);
        auto *buttons = l.lesson.sidePanel().panel()->findChild<PanelPenButtons *>();
        QVERIFY(buttons);
        QVERIFY(!buttons->undo->isEnabled());
        l.stroke(4, low);
        QVERIFY(buttons->undo->isEnabled());
        QVERIFY(!buttons->redo->isEnabled());
        QTest::mouseClick(buttons->undo, Qt::LeftButton);
        QCOMPARE(l.seen(low).name(), white.name());
        QVERIFY(!buttons->undo->isEnabled());
        QVERIFY(buttons->redo->isEnabled());
        // The last step undone greys the button with the focus: the focus moves on first, and
        // the screen reader hears what was done on the control it lands on.
        l.stroke(4, low);
        buttons->undo->setFocus();
        QTest::mouseClick(buttons->undo, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), buttons->redo);
        QCOMPARE(buttons->redo->accessibleDescription(), QStringLiteral("書き込みを1つ戻しました"));
        QTest::mouseClick(buttons->redo, Qt::LeftButton);
        QCOMPARE(l.seen(low).name(), red.name());
    }

    // On a whiteboard: a finger writes, and a finger on the panel's buttons undoes and redoes.
    void aFingerWritesAndUndoesOnThePanel() {
        std::unique_ptr<QPointingDevice> finger(
            QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
        Lessons l;
        l.lesson.sidePanel().setOpen(true);
        auto *buttons = l.lesson.sidePanel().panel()->findChild<PanelPenButtons *>();
        QVERIFY(buttons);
        QWindow *window = l.form.windowHandle();
        l.choose(4);
        QTest::touchEvent(window, finger.get()).press(0, l.at({100, low}));
        for (int x = 150; x <= 400; x += 50)
            QTest::touchEvent(window, finger.get()).move(0, l.at({double(x), low}));
        QTest::touchEvent(window, finger.get()).release(0, l.at({400, low}));
        QCOMPARE(l.seen(low).name(), red.name());
        auto tap = [&](QWidget *widget) {
            const QPoint inWindow = widget->mapTo(&l.form, widget->rect().center());
            QTest::touchEvent(window, finger.get()).press(0, inWindow);
            QTest::touchEvent(window, finger.get()).release(0, inWindow);
        };
        tap(buttons->undo);
        QTRY_COMPARE(l.seen(low).name(), white.name());
        tap(buttons->redo);
        QTRY_COMPARE(l.seen(low).name(), red.name());
    }

    void aScreenReaderHearsWhatUndoDid() {
        Lessons l;
        l.stroke(4, low);
        l.wipe();
        QPushButton *focused = l.form.Command3;
        const QString own = focused->accessibleDescription();
        focused->setFocus();
        l.undo();
        QCOMPARE(focused->accessibleDescription(), QStringLiteral("消した書き込みを戻しました"));
        l.undo();
        QCOMPARE(focused->accessibleDescription(), QStringLiteral("書き込みを1つ戻しました"));
        l.redo();
        QCOMPARE(focused->accessibleDescription(), QStringLiteral("書き込みを1つやり直しました"));
        // Its own description comes back once the focus has left it.
        l.form.Command6->setEnabled(true);
        l.form.Combo1->setFocus();
        QCOMPARE(focused->accessibleDescription(), own);
    }

    void theSavedPictureIsTheCopiedOne() {
        Lessons l;
        l.stroke(4, low);
        l.stroke(7, low, 200, 300);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("板書.png"));
        QVERIFY(l.lesson.saver().saveTo(path));
        l.form.Command3->setFocus();
        l.key(Qt::CTRL | Qt::Key_C);
        const QImage copied = QGuiApplication::clipboard()->image();
        const QImage saved(path);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), copied.size());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 copied.convertToFormat(QImage::Format_RGB32));
    }

    // A folder that cannot be written: the parent is a file (a read-only folder stops no root).
    void aFailedSaveSaysSoAndLeavesTheWriting() {
        Lessons l;
        l.stroke(4, low);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("not-a-folder"));
        {
            QFile plain(file);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        QSignalSpy failed(&l.lesson.saver(), &BoardSaver::failed);
        QVERIFY(!l.lesson.saver().saveTo(file + QStringLiteral("/グラフ.png")));
        QCOMPARE(failed.count(), 1);
        auto *message = l.form.findChild<QMessageBox *>(QStringLiteral("saveFailed"));
        QVERIFY(message && message->isVisible());
        QVERIFY(message->text().contains(QStringLiteral("保存できませんでした")));
        QCOMPARE(l.seen(low).name(), red.name());
        QCOMPARE(l.history.undoSteps(), std::size_t(1));
        message->accept();
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
