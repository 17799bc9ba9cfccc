#include "ClassroomKeys.h"

#include "BoardSaver.h"
#include "DesignedWindowSize.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "InkHistory.h"
#include "LessonScale.h"
#include "Runs.h"
#include "StoryTime.h"
#include "TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

// Sees every key before its receiver does: an Esc pressed while a list or a menu is open closes
// it, and the window's own Esc must not act on the same press as well.
class ClassroomKeys::PopupEscape : public QObject {
public:
    using QObject::QObject;
    bool closedAPopup() const { return pressedOverPopup_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const auto type = event->type();
        // The shortcut override comes first, before the window's shortcuts are looked at.
        if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress ||
             type == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            if (type == QEvent::KeyRelease)
                pressedOverPopup_ = false;
            else if (QApplication::activePopupWidget())
                pressedOverPopup_ = true;
        }
        return false;
    }

private:
    bool pressedOverPopup_ = false;
};

namespace {

const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence redoKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

// 1: undo, -1: redo, 0: neither.
int undoOrRedo(const QKeyEvent &key) {
    const QKeySequence pressed(key.keyCombination());
    if (pressed == undoKey)
        return 1;
    return pressed == redoKeys[0] || pressed == redoKeys[1] ? -1 : 0;
}

// In a web page the window is the whole page and has no other size: F11 and Ctrl+0 are the
// browser's own (its full screen and its zoom), and Esc never shrinks the lesson into a frame.
#ifdef Q_OS_WASM
constexpr bool windowIsItsOwn = false;
#else
constexpr bool windowIsItsOwn = true;
#endif
} // namespace

ClassroomKeys::ClassroomKeys(Form1 &form, Runs &runs, DesignedWindowSize &windowSize,
                             InkHistory &ink, [[maybe_unused]] BoardSaver &saver)
    : form_(form), runs_(runs), windowSize_(windowSize), ink_(ink),
      popupEscape_(new PopupEscape(this)) {
    QCoreApplication::instance()->installEventFilter(popupEscape_);
    // Window-wide, so the keys work whichever control has the focus.
    auto *next = new QShortcut(QKeySequence(Qt::Key_PageDown), &form);
    connect(next, &QShortcut::activated, this, &ClassroomKeys::pressNext);
    auto *copy = new QShortcut(QKeySequence::Copy, &form);
    connect(copy, &QShortcut::activated, this, &ClassroomKeys::copyGraph);
    auto *stop = new QShortcut(QKeySequence(Qt::Key_Escape), &form);
    connect(stop, &QShortcut::activated, this, &ClassroomKeys::escape);
    if (windowIsItsOwn) {
        auto *full = new QShortcut(QKeySequence(Qt::Key_F11), &form);
        connect(full, &QShortcut::activated, this, &ClassroomKeys::toggleFullScreen);
        auto *designed = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &form);
        connect(designed, &QShortcut::activated, this, &ClassroomKeys::designedSize);
    }
    // Undo and redo are not window shortcuts: a text field's own undo and redo (and its menu,
    // which shows their keys only while no shortcut holds them) stay the field's. They are taken
    // where a key that no control used arrives, at the window.
    form.installEventFilter(this);
#if !defined(Q_OS_WASM)
    // In the browser Ctrl+S saves the page; there the panel's 保存 downloads the picture.
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &form);
    connect(save, &QShortcut::activated, &saver, &BoardSaver::save);
#endif

    watchButtons(&form);
    // The speed box hands its keys to its field itself, so both are watched.
    for (QWidget *box : std::initializer_list<QWidget *>{form.Text1, form.Text2, form.Text3,
                                                         form.Combo1, form.Combo1->lineEdit()})
        box->installEventFilter(this);
}

QLineEdit *ClassroomKeys::textField(QObject *watched) const {
    if (watched == form_.Combo1)
        return form_.Combo1->lineEdit();
    if (watched == form_.Text1 || watched == form_.Text2 || watched == form_.Text3 ||
        watched == form_.Combo1->lineEdit())
        return static_cast<QLineEdit *>(watched);
    return nullptr;
}

bool ClassroomKeys::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &form_) {
        if (event->type() != QEvent::KeyPress)
            return false;
        // A text field passes on a key it has no use for (Ctrl+Y where its redo is
        // Ctrl+Shift+Z): the writing is not undone from inside a field either way.
        const int step = undoOrRedo(*static_cast<QKeyEvent *>(event));
        if (step == 0 || textField(QApplication::focusWidget()))
            return false;
        if (step > 0)
            ink_.undo();
        else
            ink_.redo();
        return true;
    }
    if (QLineEdit *field = textField(watched)) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A field claims Ctrl+C even with nothing selected, when it would copy nothing:
            // then the graph area is copied, as everywhere else.
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) &&
                !field->hasSelectedText()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::InputMethod:
            if (static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty()) {
                if (composing_ == field)
                    composing_ = nullptr;
            } else {
                composing_ = field;
            }
            break;
        case QEvent::FocusOut:
            if (composing_ == field)
                composing_ = nullptr;
            break;
        default:
            break;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // Enter and Return press a focused button on the desktops teachers know, as Space does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            auto *button = static_cast<QPushButton *>(watched);
            if (!key->isAutoRepeat() && button->isEnabled())
                button->click();
            return true;
        }
    }
    return false;
}

void ClassroomKeys::watchButtons(QWidget *host) {
    for (QPushButton *button : host->findChildren<QPushButton *>())
        button->installEventFilter(this);
}

bool ClassroomKeys::escape() {
    if (composing_) {
        // Esc belongs to the input method while it composes: the composition is dropped, the
        // field keeps the text it had, and nothing else happens.
        QLineEdit *field = composing_;
        composing_ = nullptr;
        QGuiApplication::inputMethod()->reset();
        QInputMethodEvent dropped;
        QCoreApplication::sendEvent(field, &dropped);
        return true;
    }
    // A list or a menu that was open took this Esc for closing itself, and nothing else happens.
    if (popupEscape_->closedAPopup())
        return true;
    if (runs_.stopAll())
        return true;
    // With no run going, Esc is the usual way out of the full screen.
    if (windowIsItsOwn && form_.isFullScreen()) {
        form_.showNormal();
        return true;
    }
    return false;
}

void ClassroomKeys::toggleFullScreen() {
    if (form_.isFullScreen())
        form_.showNormal();
    else
        form_.showFullScreen();
}

void ClassroomKeys::designedSize() {
    windowSize_.restore();
}

void ClassroomKeys::pressNext() {
    // A disabled "次" does not react to the mouse, and so not to the remote either: the
    // remote's forward button moves on through the story's time instead.
    if (form_.Command6->isEnabled())
        form_.Command6->click();
    else if (time_)
        time_->forward();
}

// Moving through the story's time.

// A control that moves its own choice with ←, →, Home and End claims them before the window's
// shortcuts see them, as a text field does.
class ClassroomKeys::ArrowsStay : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
                if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                    event->accept();
                break;
            default:
                break;
            }
        }
        return false;
    }
};

void ClassroomKeys::moveThroughTime(StoryTime &time, QWidget *slider) {
    time_ = &time;
    arrowsStay_ = new ArrowsStay(this);
    for (QRadioButton *choice : form_.Option1)
        choice->installEventFilter(arrowsStay_);
    if (slider)
        keepArrowsIn(slider);
    const std::pair<Qt::Key, void (StoryTime::*)()> moves[] = {
        {Qt::Key_Left, &StoryTime::back},     {Qt::Key_PageUp, &StoryTime::back},
        {Qt::Key_Right, &StoryTime::forward}, {Qt::Key_Home, &StoryTime::toStart},
        {Qt::Key_End, &StoryTime::toEnd},
    };
    for (const auto &[key, move] : moves) {
        auto *shortcut = new QShortcut(QKeySequence(key), &form_);
        connect(shortcut, &QShortcut::activated, &time, move);
    }
}

void ClassroomKeys::keepArrowsIn(QWidget *control) {
    control->installEventFilter(arrowsStay_);
}

void ClassroomKeys::copyGraph() {
    // Grabbed at the screen's resolution and the lesson's scale, so the picture is as sharp and
    // as large as the window shows it.
    QGuiApplication::clipboard()->setImage(BoardSaver::picture(form_));
}
