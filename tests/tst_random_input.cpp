// A pupil let loose on the window: seeded random input through the window system's own queue, at
// random moments (idle, inside delays, inside pauses, inside nested runs), for a minute of wall
// time. Afterwards every run ends after Esc, and after "初期画面" the window looks exactly like a
// fresh window given the same switches, speed text, value-box texts and focus, apart from the
// pen's writing.
//
// Settings (environment):
//   LESSON_RANDOM_SEED     the seed (default: a new one, printed)
//   LESSON_RANDOM_SECONDS  how long to go on (default 60)
//   LESSON_RANDOM_EVENTS   replay: exactly this many events, whatever the time
// A failure prints the seed and the number of the event; the same seed with that many events
// replays it. scripts/random-input runs the long form.
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "InitialScreen.h"
#include "Lesson.h"
#include "Runs.h"
#include "ScriptedLesson.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "SystemInput.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// What a failure must tell, kept ready to be written from a signal handler.
struct Trace {
    std::uint64_t seed = 0;
    std::atomic<long> event{0};
    std::atomic<long> progress{0};
    char line[160] = {};

    void update() {
        std::snprintf(line, sizeof line,
                      "\nrandom input: seed %llu, event %ld; replay with LESSON_RANDOM_SEED=%llu "
                      "LESSON_RANDOM_EVENTS=%ld\n",
                      static_cast<unsigned long long>(seed), event.load(),
                      static_cast<unsigned long long>(seed), event.load());
    }
    void write() const {
        std::fputs(line, stderr);
        std::fflush(stderr);
    }
};

Trace trace;

void onFatalSignal(int signal) {
    trace.write();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#if defined(__SANITIZE_ADDRESS__)
void onSanitizerDeath() {
    trace.write();
}
#endif

// The offscreen platform's word on every popup (the speed box's list, the text boxes' menu),
// which would drown the test's own output.
QtMessageHandler qtHandler = nullptr;
void quietPopups(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}

long environmentNumber(const char *name, long fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const long number = value.toLong(&ok);
    return ok ? number : fallback;
}

// Texts a pupil types or pastes into the speed box.
const char *const speedTexts[] = {
    "0",       "5",     "10",           "20",         "50",
    "",        "1",     "3.5",          "２０",       "５",
    "１　０",  "－５",  "＋２．５Ｄ０", "abc",        "ｅ",
    "-7",      "1e308", "9e999",        "2147483648", "99999999999999999999",
    "2000000", " 1 0 ", "20ms",         "２０ｍｓ",   "0x10",
    ".",       "+",     "1e-999",       "　",         "にじゅう",
};

void closePopups();

class Pupil {
public:
    Pupil(ScriptedLesson &room, std::uint64_t seed) : room_(room), random_(seed) {
        Form1 &f = room.form();
        buttons_ = {f.end,      f.Command3, f.Command1,
                    f.Command2, f.Command4, f.Command5,
                    f.Command6, f.Command7, room.lesson.sidePanel().button()};
        for (QCheckBox *box : f.indicatorSwitches())
            switches_.push_back(box);
        switches_.push_back(f.Check7[0]);
        switches_.push_back(f.Check7[1]);
        for (QRadioButton *option : f.Option1)
            options_.push_back(option);
        fields_ = {f.Text1, f.Text2, f.Text3, f.Combo1};
    }

    // One random thing a pupil does, queued for Qt's event loop; described for the record.
    void act() {
        Form1 &f = room_.form();
        // A save dialog opened by a key holds the window's input: the pupil cancels it.
        if (QApplication::activeModalWidget()) {
            closePopups();
            note(QStringLiteral("cancelled a dialog"));
            return;
        }
        const int pick = uniform(0, 99);
        if (pick < 14) {
            click(buttons_[pickIndex(buttons_.size())]);
        } else if (pick < 20) {
            // A run press, nested in whatever goes on.
            click(buttons_[2 + pickIndex(4)]);
        } else if (pick < 24) {
            click(f.Command6);
        } else if (pick < 27) {
            click(f.Command3);
        } else if (pick < 31) {
            key(Qt::Key_Escape, Qt::NoModifier, "Esc");
        } else if (pick < 40) {
            click(switches_[pickIndex(switches_.size())]);
        } else if (pick < 46) {
            click(options_[pickIndex(options_.size())]);
        } else if (pick < 56) {
            dragThePen();
        } else if (pick < 60) {
            QWidget *target = uniform(0, 2) == 0 ? static_cast<QWidget *>(f.graph())
                                                 : fields_[pickIndex(fields_.size())];
            rightClick(target);
        } else if (pick < 70) {
            typeIntoTheSpeedBox();
        } else if (pick < 74) {
            pasteIntoTheSpeedBox();
        } else if (pick < 77) {
            key(Qt::Key_PageDown, Qt::NoModifier, "PageDown");
        } else if (pick < 80) {
            key(Qt::Key_C, Qt::ControlModifier, "Ctrl+C");
        } else if (pick < 84) {
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Space,
                                    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Backspace,
                                    Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Down,
                                    Qt::Key_F4,     Qt::Key_F8};
            const Qt::Key k = keys[pickIndex(std::size(keys))];
            key(k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, "a key");
        } else if (pick < 88) {
            compose();
        } else if (pick < 92) {
            SystemInput::wheel(f.Combo1, centreOf(f.Combo1), uniform(0, 1) ? 1 : -1);
            note("the wheel over the speed box");
        } else if (pick < 96) {
            // The list's arrow, or anywhere on the box.
            click(f.Combo1);
        } else {
            click(&f);
        }
        ++trace.event;
        trace.update();
    }

    // The last things done, for a failure's message.
    QString recent() const {
        QStringList lines;
        for (const QString &line : log_)
            lines << line;
        return lines.join(QStringLiteral("\n  "));
    }

private:
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    std::size_t pickIndex(std::size_t size) { return std::size_t(uniform(0, int(size) - 1)); }
    QPoint pointIn(QWidget *widget) {
        return QPoint(uniform(0, widget->width() - 1), uniform(0, widget->height() - 1));
    }
    static QPoint centreOf(QWidget *widget) { return widget->rect().center(); }

    void note(const QString &what) {
        log_.push_back(QStringLiteral("%1: %2").arg(trace.event.load() + 1).arg(what));
        if (log_.size() > 12)
            log_.pop_front();
    }

    void click(QWidget *widget) {
        SystemInput::click(widget, pointIn(widget));
        note(QStringLiteral("click on %1").arg(describe(widget)));
    }

    void rightClick(QWidget *widget) {
        SystemInput::click(widget, pointIn(widget), Qt::RightButton);
        note(QStringLiteral("right-click on %1").arg(describe(widget)));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers, const char *what, QString text = {}) {
        if (text.isEmpty() && k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde &&
            modifiers == Qt::NoModifier)
            text = QChar(k).toLower();
        SystemInput::key(&room_.form(), k, modifiers, text);
        note(QStringLiteral("%1 (key %2)").arg(QLatin1String(what)).arg(int(k), 0, 16));
    }

    // A stroke inside the graph area that may leave it, or even the window, and come back.
    void dragThePen() {
        GraphCanvas *area = room_.form().graph();
        QPoint at = pointIn(area);
        SystemInput::press(area, at, Qt::LeftButton);
        const int moves = uniform(1, 8);
        for (int k = 0; k < moves; ++k) {
            at += QPoint(uniform(-300, 300), uniform(-300, 300));
            SystemInput::move(area, at);
        }
        SystemInput::release(area, at, Qt::LeftButton);
        note(QStringLiteral("a pen stroke of %1 moves, ending at (%2, %3)")
                 .arg(moves)
                 .arg(at.x())
                 .arg(at.y()));
    }

    QString someSpeedText() {
        return QString::fromUtf8(speedTexts[pickIndex(std::size(speedTexts))]);
    }

    // Into the speed box: a click on its field, perhaps all selected first, then the keys.
    void typeIntoTheSpeedBox() {
        QComboBox *box = room_.form().Combo1;
        SystemInput::click(box->lineEdit(), pointIn(box->lineEdit()));
        if (uniform(0, 1) == 0)
            SystemInput::key(box, Qt::Key_A, Qt::ControlModifier);
        const QString text = someSpeedText();
        for (const QChar c : text) {
            const bool ascii = c.unicode() < 0x80;
            const Qt::Key k = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            SystemInput::key(box, k, Qt::NoModifier, QString(c));
        }
        if (text.isEmpty())
            SystemInput::key(box, Qt::Key_Backspace);
        note(QStringLiteral("typed \"%1\" into the speed box").arg(text));
    }

    void pasteIntoTheSpeedBox() {
        QComboBox *box = room_.form().Combo1;
        const QString text =
            uniform(0, 3) == 0 ? QString(uniform(1, 200), QChar(u'9')) : someSpeedText();
        QGuiApplication::clipboard()->setText(text);
        SystemInput::click(box->lineEdit(), pointIn(box->lineEdit()));
        SystemInput::key(box, Qt::Key_A, Qt::ControlModifier);
        SystemInput::key(box, Qt::Key_V, Qt::ControlModifier);
        note(QStringLiteral("pasted \"%1\" into the speed box").arg(text.left(40)));
    }

    // A Japanese input method at work on whatever has the focus: a composition, perhaps left
    // open, perhaps committed in full-width digits.
    void compose() {
        QObject *focus = QGuiApplication::focusObject();
        if (!focus) {
            note(QStringLiteral("an input method with nothing focused"));
            return;
        }
        QCoreApplication::postEvent(focus, new QInputMethodEvent(QStringLiteral("にじゅう"), {}));
        const bool commit = uniform(0, 2) != 0;
        if (commit) {
            auto *committed = new QInputMethodEvent;
            committed->setCommitString(uniform(0, 1) ? QStringLiteral("２０")
                                                     : QStringLiteral("１．５"));
            QCoreApplication::postEvent(focus, committed);
        }
        note(QStringLiteral("an input method composing%1").arg(commit ? " and committing" : ""));
    }

    QString describe(QWidget *widget) const {
        Form1 &f = room_.form();
        if (widget == &f)
            return QStringLiteral("the window");
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && !button->text().isEmpty())
            return button->text();
        if (widget == f.Combo1 || widget == f.Combo1->lineEdit())
            return QStringLiteral("the speed box");
        if (widget == f.graph())
            return QStringLiteral("the graph area");
        for (int k = 0; k < 6; ++k)
            if (widget == f.indicatorSwitches()[k])
                return QStringLiteral("switch Check%1").arg(k + 1);
        if (widget == f.Text1 || widget == f.Text2 || widget == f.Text3)
            return QStringLiteral("a value box");
        return widget->metaObject()->className();
    }

    ScriptedLesson &room_;
    std::mt19937_64 random_;
    std::vector<QWidget *> buttons_, switches_, options_, fields_;
    std::deque<QString> log_;
};

// The controls that can take the focus, in the same order in any window: the side panel's last,
// once it has been made.
std::vector<QWidget *> focusable(Lesson &lesson) {
    Form1 &form = lesson.form();
    std::vector<QWidget *> controls = {form.end,      form.Text1,     form.Combo1,   form.Command3,
                                       form.Command1, form.Command2,  form.Command4, form.Command5,
                                       form.Command6, form.Command7,  form.graph(),  form.Text2,
                                       form.Text3,    form.Check7[0], form.Check7[1]};
    for (QCheckBox *box : form.indicatorSwitches())
        controls.push_back(box);
    for (QRadioButton *option : form.Option1)
        controls.push_back(option);
    controls.push_back(lesson.sidePanel().button());
    if (const SidePanel *panel = lesson.sidePanel().panel()) {
        for (QWidget *stop : panel->focusStops())
            controls.push_back(stop);
    }
    return controls;
}

// Where the focus is, as an index into focusable(); -1 for nowhere in the window.
int focusIndex(Lesson &lesson) {
    QWidget *focus = QApplication::focusWidget();
    if (focus == lesson.form().Combo1->lineEdit())
        focus = lesson.form().Combo1;
    const std::vector<QWidget *> controls = focusable(lesson);
    const auto at = std::find(controls.begin(), controls.end(), focus);
    return at == controls.end() ? -1 : int(at - controls.begin());
}

// The window's text fields: the value boxes and the speed box's field.
std::vector<QLineEdit *> textFields(Form1 &form) {
    return {form.Text1, form.Text2, form.Text3, form.Combo1->lineEdit()};
}

// The text fields with their cursor at the end and nothing selected.
void cursorsToTheEnd(Form1 &form) {
    for (QLineEdit *field : textFields(form))
        field->end(false);
}

// Lists and menus, and the dialogs of saving the board (which hold the window's input).
void closePopups() {
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    while (QWidget *dialog = QApplication::activeModalWidget()) {
        QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        // Cancelled: a question without a cancel button does not close.
        if (auto *cancellable = qobject_cast<QDialog *>(dialog))
            cancellable->reject();
        dialog->hide();
        // The window the dialog held takes the keys again at once, Esc among them.
        if (owner)
            QApplication::setActiveWindow(owner);
    }
}

} // namespace

class TestRandomInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        // A steady cursor in the text fields: its blinking would follow the real clock.
        QApplication::setCursorFlashTime(0);
        SystemInput::useOwnClock();
        qtHandler = qInstallMessageHandler(quietPopups);
    }

    void aPupilLetLooseLeavesTheLessonWhole() {
        const long seconds = environmentNumber("LESSON_RANDOM_SECONDS", 60);
        const long replayEvents = environmentNumber("LESSON_RANDOM_EVENTS", -1);
        trace.seed = std::uint64_t(
            environmentNumber("LESSON_RANDOM_SEED", long(std::random_device{}() & 0x7FFFFFFF)));
        trace.update();
        qInfo("seed %llu", static_cast<unsigned long long>(trace.seed));
        std::signal(SIGSEGV, onFatalSignal);
        std::signal(SIGABRT, onFatalSignal);
#if defined(SIGBUS)
        std::signal(SIGBUS, onFatalSignal);
#endif
        std::signal(SIGFPE, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(onSanitizerDeath);
#endif

        // Nothing moves for half a minute: the lesson hangs.
        std::atomic<bool> finished{false};
        std::thread watchdog([&finished] {
            long last = -1;
            auto since = std::chrono::steady_clock::now();
            while (!finished) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const long now = trace.progress.load();
                if (now != last) {
                    last = now;
                    since = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(30)) {
                    std::fputs("\nrandom input: nothing has moved for 30 s: the lesson hangs",
                               stderr);
                    trace.write();
                    std::_Exit(3);
                }
            }
        });
        struct Join {
            std::atomic<bool> &finished;
            std::thread &thread;
            ~Join() {
                finished = true;
                thread.join();
            }
        } join{finished, watchdog};

        ScriptedLesson room;
        Form1 &form = room.form();
        int quits = 0;
        room.lesson.quit = [&quits] { ++quits; };
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Pupil pupil(room, trace.seed);

        QElapsedTimer clock;
        clock.start();
        const auto goOn = [&] {
            return replayEvents >= 0 ? trace.event < replayEvents
                                     : clock.elapsed() < seconds * 1000;
        };
        // Inside the runs: now and then, at a random pass of a delay or a pause. Once the time
        // is up, the runs still going are ended with Esc; a first Esc may go to an input
        // method's composition, so a second may follow, and then no run may wait again.
        std::minstd_rand moments(std::uint32_t(trace.seed));
        int finalEscapes = 0;
        int firstEscPass = 0;
        room.seam.whenever(
            [] { return true; },
            [&] {
                ++trace.progress;
                if (goOn()) {
                    if (moments() % 6 == 0)
                        pupil.act();
                    return;
                }
                // The stopped runs return without serving events again: an outer run's pass
                // that finishes as they unwind is no new pass.
                if (finalEscapes > 0 && room.seam.passes() > firstEscPass + 3)
                    qFatal("random input: seed %llu, %ld events: runs still wait after Esc",
                           static_cast<unsigned long long>(trace.seed), trace.event.load());
                if (finalEscapes < 2) {
                    if (finalEscapes == 0)
                        firstEscPass = room.seam.passes();
                    closePopups();
                    // The pupil may have left another window active: the teacher's Esc goes
                    // to the lesson.
                    QApplication::setActiveWindow(&form);
                    SystemInput::key(&form, Qt::Key_Escape);
                    ++finalEscapes;
                }
            });
        while (goOn()) {
            pupil.act();
            ++trace.progress;
            // The runs in progress go on between the pupil's events, as the event loop serves
            // them; an idle window only takes the events.
            if (room.lesson.runs().running() > 0)
                room.seam.servePass();
            else
                QCoreApplication::processEvents();
        }
        // Then Esc ends the runs still going.
        room.finish();
        const long events = trace.event;
        const QByteArray context = QStringLiteral("seed %1 after %2 events; the last ones:\n  %3")
                                       .arg(trace.seed)
                                       .arg(events)
                                       .arg(pupil.recent())
                                       .toLocal8Bit();
        qInfo("%ld events in %lld ms, %d passes of event processing, %d beeps, %d presses of "
              "終了, %d Esc to end the runs still going",
              events, clock.elapsed(), room.seam.passes(), room.seam.beeps(), quits, finalEscapes);
        QVERIFY2(room.lesson.runs().running() == 0, context.constData());

        // Hands off the mouse, then "初期画面".
        closePopups();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            if (SystemInput::held() & button)
                SystemInput::release(&form, QPoint(-50, -50), button);
        SystemInput::click(form.Command3, form.Command3->rect().center());
        // Onto the map, where no control lies: whatever control the pointer was over is left,
        // on every platform (leaving the whole window needs the platform's own leave event).
        SystemInput::move(&form, QPoint(200, 300));
        QCoreApplication::processEvents();
        closePopups();
        QVERIFY2(room.lesson.runs().running() == 0, context.constData());
        cursorsToTheEnd(form);
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QImage picture = TestKit::render(form);
        const int focus = focusIndex(room.lesson);
        const QImage writing = form.graph()->surface();
        const QPoint origin = TestKit::graphOrigin(form);

        ScriptedLesson fresh;
        Form1 &g = fresh.form();
        for (std::size_t k = 0; k < 6; ++k)
            g.indicatorSwitches()[k]->setChecked(form.indicatorSwitches()[k]->isChecked());
        for (std::size_t k = 0; k < 2; ++k)
            g.Check7[k]->setChecked(form.Check7[k]->isChecked());
        g.Combo1->setCurrentText(form.Combo1->currentText());
        // The display scheme the side panel's button left.
        g.setScheme(form.scheme().kind);
        g.Text1->setText(form.Text1->text());
        g.Text2->setText(form.Text2->text());
        g.Text3->setText(form.Text3->text());
        // The side panel as the pupil left it, its table emptied by the reset either way.
        SidePanelControl &panel = fresh.lesson.sidePanel();
        panel.setOpen(room.lesson.sidePanel().isOpen());
        if (const SidePanel *left = room.lesson.sidePanel().panel(); left && panel.panel()) {
            panel.panel()->predictSwitch->setChecked(left->predictSwitch->isChecked());
            panel.panel()->allFormulasSwitch->setChecked(left->allFormulasSwitch->isChecked());
        }
        g.show();
        QApplication::setActiveWindow(&g);
        QVERIFY(QTest::qWaitForWindowActive(&g));
        // The focus shows as it does in the window: with its frame once keys have moved it.
        g.setAttribute(Qt::WA_KeyboardFocusChange, form.testAttribute(Qt::WA_KeyboardFocusChange));
        if (focus >= 0)
            focusable(fresh.lesson)[focus]->setFocus();
        else if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        InitialScreen(g);
        cursorsToTheEnd(g);
        const QImage wanted = TestKit::render(g);

        QCOMPARE(picture.size(), wanted.size());
        int differing = 0;
        QPoint first(-1, -1);
        const qreal ratio = picture.devicePixelRatio();
        // A text wider than its field is compared as text, which the fresh window was given:
        // where inside the field it stands hangs on the field's own history (Qt keeps the
        // sideways scroll of such a text from paint to paint).
        std::vector<QRect> scrolledFields;
        for (QLineEdit *field : textFields(form)) {
            if (field->fontMetrics().horizontalAdvance(field->text()) + 8 > field->width())
                scrolledFields.emplace_back(field->mapTo(&form, QPoint(0, 0)), field->size());
        }
        std::vector<QRect> historyButtons;
        if (const SidePanel *left = room.lesson.sidePanel().panel())
            for (QPushButton *button : left->findChildren<QPushButton *>())
                if (button->text() != QStringLiteral("保存"))
                    historyButtons.emplace_back(button->mapTo(&form, QPoint(0, 0)), button->size());
        QCOMPARE(g.Combo1->currentText(), form.Combo1->currentText());
        QCOMPARE(g.Text2->text(), form.Text2->text());
        QCOMPARE(g.Text3->text(), form.Text3->text());
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == wanted.pixel(x, y))
                    continue;
                const QPoint at(int(x / ratio), int(y / ratio));
                if (std::any_of(scrolledFields.begin(), scrolledFields.end(),
                                [at](const QRect &field) { return field.contains(at); }))
                    continue;
                // Undo and redo are greyed or not by the writing's history: leave them out too.
                if (std::any_of(historyButtons.begin(), historyButtons.end(),
                                [at](const QRect &button) { return button.contains(at); }))
                    continue;
                // The pen's writing lies behind everything in the graph area: leave it out.
                const QPoint onSurface = QPoint(int(x / ratio), int(y / ratio)) - origin;
                const QPoint surfacePixel = onSurface * writing.devicePixelRatio();
                if (writing.valid(surfacePixel) &&
                    writing.pixel(surfacePixel) != qRgb(255, 255, 255))
                    continue;
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        if (differing > 0) {
            picture.save(QStringLiteral("random-input-window.png"));
            wanted.save(QStringLiteral("random-input-fresh.png"));
        }
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1 pixels differ from a fresh window's, the first at "
                                           "(%2, %3) (pictures saved as random-input-*.png); "
                                           "speed text \"%5\"; %4")
                                .arg(differing)
                                .arg(first.x())
                                .arg(first.y())
                                .arg(QString::fromLocal8Bit(context))
                                .arg(form.Combo1->currentText())));
    }
};

QTEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
