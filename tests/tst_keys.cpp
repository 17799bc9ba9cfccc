#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonScale.h"
#include "Runs.h"
#include "ScriptedSeam.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using WidgetOf = std::function<QWidget *(Form1 &)>;

using TestKit::hex;

QColor imagePixel(const QImage &image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

} // namespace

Q_DECLARE_METATYPE(WidgetOf)

class TestKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<Lesson> lesson;
    Form1 &form() { return lesson->form(); }

    // Keys go where the teacher's keyboard sends them: to the control with the focus.
    void press(QKeySequence keys) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keySequence(focus, keys);
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void init() {
        lesson = TestKit::shownLesson();
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { lesson.reset(); }

    void f11PutsTheLessonOnTheWholeScreenAndBack() {
        Form1 &f = form();
        press(Qt::Key_F11);
        QTRY_VERIFY(f.isFullScreen());
        QTRY_COMPARE(f.size(), f.screen()->geometry().size());
        QCOMPARE(f.lessonScale(), LessonScale::fit(f.size()));
        press(Qt::Key_F11);
        QTRY_VERIFY(!f.isFullScreen());
        press(Qt::Key_F11);
        QTRY_VERIFY(f.isFullScreen());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!f.isFullScreen());
    }

    void escStopsARunFirstAndThenLeavesTheFullScreen() {
        ScriptedSeam seam;
        lesson = TestKit::shownLesson(&seam);
        Form1 &f = form();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.showFullScreen();
        QTRY_VERIFY(f.isFullScreen());
        int pauses = 0;
        bool stayed = false;
        seam.whenever([&] { return f.Command6->isEnabled() && f.NextFlag == 0; },
                      [&] {
                          if (++pauses < 2) {
                              f.Command6->click();
                              return;
                          }
                          // A run goes: Esc stops it, and the lesson stays on the whole screen.
                          press(Qt::Key_Escape);
                          QCoreApplication::processEvents();
                          stayed = f.isFullScreen();
                      });
        f.Command4->click();
        seam.serveUntil([&] { return lesson->runs().running() == 0; });
        QCOMPARE(pauses, 2);
        QVERIFY(stayed);
        // The run stopped where it stood, well short of the lake.
        QVERIFY(f.Text1->text().trimmed().toDouble() < 10);
        QVERIFY(!f.Command6->isEnabled());
        // With no run going, Esc leaves the full screen.
        press(Qt::Key_Escape);
        QTRY_VERIFY(!f.isFullScreen());
    }

    void escClosesTheSpeedListAndNothingElse() {
        Form1 &f = form();
        f.showFullScreen();
        QTRY_VERIFY(f.isFullScreen());
        f.Combo1->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCoreApplication::processEvents();
        QVERIFY(f.isFullScreen());
    }

    void pageDownPressesNext_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<WidgetOf>("focus");
        QTest::addColumn<int>("clicks");
        const WidgetOf quit = [](Form1 &f) { return f.end; };
        QTest::newRow("a pause has enabled 次 and the remote presses it") << true << quit << 1;
        QTest::newRow("次 is greyed between runs and the remote does nothing")
            << false << quit << 0;
        QTest::newRow("the remote works while the speed box has the focus")
            << true << WidgetOf([](Form1 &f) { return f.Combo1; }) << 1;
        QTest::newRow("the remote works while the time box has the focus")
            << true << WidgetOf([](Form1 &f) { return f.Text1; }) << 1;
        QTest::newRow("the remote works while the teacher writes in the graph area")
            << true << WidgetOf([](Form1 &f) { return f.graph(); }) << 1;
    }

    void pageDownPressesNext() {
        QFETCH(bool, enabled);
        QFETCH(WidgetOf, focus);
        QFETCH(int, clicks);
        form().Command6->setEnabled(enabled);
        focus(form())->setFocus();
        QSignalSpy spy(form().Command6, &QAbstractButton::clicked);
        press(QKeySequence(Qt::Key_PageDown));
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(form().Command6->isEnabled(), enabled);
    }

    void theRemoteStepsAManualRunThroughEveryPause() {
        // A real manual run of P, with the teacher pressing only the remote at every pause.
        ScriptedSeam seam;
        Lesson room(&seam);
        room.quit = [] {};
        Form1 &f = room.form();
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Combo1->setCurrentText(QStringLiteral("0"));
        QList<int> waits;
        seam.whenever([&] { return seam.sleepLimits().back() < 0 && f.Command6->isEnabled(); },
                      [&] {
                          waits << f.StepCounter;
                          QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                      });
        f.Command4->click();
        seam.serveUntil([&] { return room.runs().running() == 0; });
        QCOMPARE(waits, (QList<int>{550, 500, 450, 400, 350, 300, 250, 200, 150}));
        QCOMPARE(f.Text1->text().trimmed(), QStringLiteral("50.0"));
        QVERIFY(!f.Command6->isEnabled());
    }

    void pageDownLeavesTheSpeedAlone() {
        form().Combo1->setFocus();
        press(QKeySequence(Qt::Key_PageDown));
        QCOMPARE(form().Combo1->currentText(), QStringLiteral("20"));
    }

    void ctrlCCopiesTheGraphWithTheWriting_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("at the designed size") << QSize(1024, 687);
        QTest::newRow("full screen on a projector, at the scale shown") << QSize(1920, 1080);
    }
    void ctrlCCopiesTheGraphWithTheWriting() {
        QFETCH(QSize, client);
        form().resize(client);
        QTRY_COMPARE(form().size(), client);
        const double factor = form().lessonScale().factor;
        // The colour of the copy at the centre of designed graph pixel (x, y).
        auto copiedAt = [factor](const QImage &copy, int x, int y) {
            const qreal ratio = copy.devicePixelRatio() * factor;
            return copy.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
        };
        // The teacher's writing: a red stroke across an empty part of the graph.
        form().graph()->drawSurfaceLine(QPointF(400, 300), QPointF(500, 300), hex(0xFF0000));
        QTest::qWait(0);
        press(QKeySequence::Copy);

        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY2(!copied.isNull(), "no picture on the clipboard");
        QCOMPARE(copied.deviceIndependentSize().toSize(), form().graph()->size());
        if (factor == 1)
            QCOMPARE(copied.deviceIndependentSize().toSize(), QSize(725, 573));
        QCOMPARE(copiedAt(copied, 450, 300), hex(0xFF0000));
        // The distance axis and a grid line of the graph, and the white surface between them.
        QCOMPARE(copiedAt(copied, 69, 300), hex(0xC0C0C0));
        QCOMPARE(copiedAt(copied, 219, 300), hex(0xC0C0C0));
        QCOMPARE(copiedAt(copied, 245, 280), hex(0xFFFFFF));
        if (factor == 1) {
            // What the window shows there is what was copied.
            const TestKit::Rendering window = TestKit::render(form());
            QCOMPARE(imagePixel(copied, 450, 300), TestKit::graphPixel(window, 450, 300));
        }
    }

    // In a text box or the speed box Ctrl+C copies the selected text; with nothing selected
    // there is no text to copy, and the graph area is copied as everywhere else.
    void ctrlCInATextFieldCopiesItsSelectionOrElseTheGraph_data() {
        QTest::addColumn<WidgetOf>("field");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length"); // 0: nothing selected
        QTest::addColumn<QString>("text");
        const WidgetOf timeBox = [](Form1 &f) { return f.Text1; };
        const WidgetOf speedBox = [](Form1 &f) { return f.Combo1; };
        QTest::newRow("the time box with its text selected copies the text")
            << timeBox << 0 << 3 << "0.0";
        QTest::newRow("the time box with nothing selected copies the graph")
            << timeBox << 0 << 0 << "";
        QTest::newRow("the speed box with its text selected copies the text")
            << speedBox << 0 << 2 << "20";
        QTest::newRow("the speed box with one digit selected copies that digit")
            << speedBox << 1 << 1 << "0";
        QTest::newRow("the speed box with nothing selected copies the graph")
            << speedBox << 0 << 0 << "";
    }

    void ctrlCInATextFieldCopiesItsSelectionOrElseTheGraph() {
        QFETCH(WidgetOf, field);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, text);
        QWidget *widget = field(form());
        widget->setFocus();
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (!edit)
            edit = static_cast<QComboBox *>(widget)->lineEdit();
        edit->deselect();
        if (length > 0)
            edit->setSelection(from, length);
        press(QKeySequence::Copy);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        if (length > 0) {
            QCOMPARE(data->text(), text);
            QVERIFY(!data->hasImage());
        } else {
            const QImage copied = QGuiApplication::clipboard()->image();
            QCOMPARE(copied.deviceIndependentSize().toSize(), QSize(725, 573));
            QCOMPARE(imagePixel(copied, 70, 300), hex(0xC0C0C0));
        }
    }

    // Return and the keypad's Enter press the push button that has the focus, as Space does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<WidgetOf>("button");
        QTest::addColumn<int>("key");
        const auto add = [](const char *name, WidgetOf button) {
            QTest::newRow(qPrintable(QStringLiteral("Return on %1").arg(QLatin1String(name))))
                << button << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("Enter on %1").arg(QLatin1String(name))))
                << button << int(Qt::Key_Enter);
        };
        add("終了", [](Form1 &f) { return f.end; });
        add("初期画面", [](Form1 &f) { return f.Command3; });
        add("Ｐさん (自動)", [](Form1 &f) { return f.Command1; });
        add("Ｐさん・Ｑさん (自動)", [](Form1 &f) { return f.Command2; });
        add("次", [](Form1 &f) { return f.Command6; });
        add("グラフ表示", [](Form1 &f) { return f.Command7; });
    }

    void enterPressesTheFocusedButton() {
        QFETCH(WidgetOf, button);
        QFETCH(int, key);
        // At speed 0 an automatic run plays whole at once.
        form().Combo1->setCurrentText(QStringLiteral("0"));
        form().Command6->setEnabled(true);
        auto *pushButton = static_cast<QPushButton *>(button(form()));
        pushButton->setFocus();
        QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(pushButton, Qt::Key(key), keypad);
        QCOMPARE(clicks.count(), 1);
    }

    // In a text field Enter keeps its own meaning: no button is pressed.
    void enterInATextFieldPressesNoButton_data() {
        QTest::addColumn<WidgetOf>("field");
        QTest::newRow("the speed box") << WidgetOf([](Form1 &f) { return f.Combo1; });
        QTest::newRow("the time box") << WidgetOf([](Form1 &f) { return f.Text1; });
    }

    void enterInATextFieldPressesNoButton() {
        QFETCH(WidgetOf, field);
        int clicks = 0;
        for (QAbstractButton *button : form().findChildren<QAbstractButton *>())
            connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
        field(form())->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks, 0);
        QCOMPARE(form().Combo1->currentText(), QStringLiteral("20"));
    }

    // The focus starts on "終了", so Enter right after start-up quits.
    void enterRightAfterStartUpQuits() {
        QCOMPARE(QApplication::focusWidget(), form().end);
        int quits = 0;
        lesson->quit = [&quits] { ++quits; };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(quits, 1);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
