#include "SpokenStanding.h"

#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "StandingSentence.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>

#include <utility>

namespace {

FaceButton *runButton(Form1 &form, Walkers walkers, bool manual) {
    if (manual)
        return walkers == Walkers::P ? form.Command4 : form.Command5;
    return walkers == Walkers::P ? form.Command1 : form.Command2;
}

// "Ｐさん・Ｑさんの手動表示": the button's caption and the title of the frame it lies in.
QString runName(const FaceButton &button) {
    return QStringLiteral("%1の%2表示").arg(button.text(), button.parentWidget()->accessibleName());
}

// Where one walker's finished graph ends: "Ｐさん 50.0分で3200 m".
QString graphEnd(const QString &walker, double top) {
    const int last = SecondWalk.last;
    return QStringLiteral("%1 %2分で%3 m")
        .arg(walker, QString::fromStdString(TimeLabel(last)).trimmed())
        .arg(metresFromStart(top));
}

} // namespace

SpokenStanding::SpokenStanding(Form1 &form) : form_(form), step_(FirstWalk.first) {
    // Window-wide, like the presenter keys: the focus may be anywhere when the teacher asks.
    auto *again = new QShortcut(QKeySequence(Qt::Key_F2), &form);
    connect(again, &QShortcut::activated, this, &SpokenStanding::speak);
    // Every reset of the screen but a run's own start, which the run reports itself, and the
    // instant graph's, which tells what it drew.
    connect(form.Command3, &QPushButton::clicked, this, [this] {
        forget();
        tell(QString(), QStringLiteral("初期画面"));
    });
    connect(form.graph(), &GraphCanvas::mouseDown, this,
            [this](Qt::MouseButtons button, Qt::KeyboardModifiers, QPointF) {
                if (button == Qt::RightButton)
                    forget();
            });
    // Words told to a control belong to the moment: Tab back to it later says only its name.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && old == told_)
            untell();
    });
}

void SpokenStanding::start(Walkers walkers, bool manual) {
    forget();
    tell(QString(), runName(*runButton(form_, walkers, manual)));
}

void SpokenStanding::follow(Walkers walkers, int i) {
    walkers_ = walkers;
    step_ = i;
    drawn_.clear();
}

void SpokenStanding::pause(Walkers walkers, bool first) {
    if (first && form_.focusWidget() == runButton(form_, walkers, true)) {
        // The words are on "次" before it takes the focus, so that the screen reader says them
        // once, with the focus: it reads a control's description only after the program has
        // gone on, and a change announced as well would be said a second time.
        untell();
        const QString now = sentence();
        form_.graph()->setAccessibleDescription(now);
        ownDescription_ = form_.Command6->accessibleDescription();
        form_.Command6->setAccessibleDescription(now);
        told_ = form_.Command6;
        form_.Command6->setFocus(Qt::OtherFocusReason);
        return;
    }
    speak();
}

void SpokenStanding::speak() {
    tell(sentence(), sentence());
}

void SpokenStanding::beforeNextGreys(bool stopped) {
    // The focus goes on to the graph area: its words are there before it, said once with the
    // focus, as at the first pause.
    if (form_.Command6->hasFocus()) {
        form_.graph()->setAccessibleDescription(endWords(stopped));
        ready_ = true;
    }
}

void SpokenStanding::end(bool stopped) {
    const QString words = endWords(stopped);
    if (std::exchange(ready_, false) && form_.focusWidget() == form_.graph() &&
        form_.graph()->accessibleDescription() == words)
        return;
    tell(sentence(), words);
}

QString SpokenStanding::endWords(bool stopped) const {
    const QString now = sentence();
    return stopped ? QStringLiteral("止めました。%1").arg(now)
                   : QStringLiteral("%1。おわり").arg(now);
}

void SpokenStanding::drawn(bool p, bool q) {
    QStringList ends;
    if (p)
        ends << graphEnd(QStringLiteral("Ｐさん"), PTop(SecondWalk.last));
    if (q)
        ends << graphEnd(QStringLiteral("Ｑさん"), QTop(SecondWalk.last));
    drawn_ = QStringLiteral("グラフ表示：%1")
                 .arg(ends.isEmpty() ? QStringLiteral("なし") : ends.join(QStringLiteral("、")));
    tell(drawn_, drawn_);
}

void SpokenStanding::forget() {
    step_ = FirstWalk.first;
    drawn_.clear();
    form_.graph()->setAccessibleDescription(QString());
}

QString SpokenStanding::sentence() const {
    if (!drawn_.isEmpty())
        return drawn_;
    return QString::fromStdString(standingSentenceAt(step_, walkers_ == Walkers::PQ));
}

void SpokenStanding::tell(const QString &shown, const QString &said) {
    // Each setting announces a change of description, even to the same words: F2 repeats.
    GraphCanvas *graph = form_.graph();
    QWidget *focus = form_.focusWidget();
    if (told_ && told_ != focus)
        untell();
    graph->setAccessibleDescription(focus == graph ? said : shown);
    if (focus && focus != graph) {
        if (told_ != focus)
            ownDescription_ = focus->accessibleDescription();
        focus->setAccessibleDescription(said);
        told_ = focus;
    }
}

void SpokenStanding::schemeShown(const QString &name) {
    const QString words = QStringLiteral("表示：") + name;
    const QString shown = form_.graph()->accessibleDescription();
    if (form_.focusWidget() == form_.graph())
        tell(shown, shown.isEmpty() ? words : words + QStringLiteral("。") + shown);
    else
        tell(shown, words);
}

void SpokenStanding::untell() {
    if (told_)
        told_->setAccessibleDescription(ownDescription_);
    told_.clear();
}
