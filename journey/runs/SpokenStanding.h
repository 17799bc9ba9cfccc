#pragma once

#include "JourneyModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Form1;
class QWidget;

// What a screen reader is told about the runs, on whichever control has the focus (after a
// press, the button pressed): the accessible description of that control is set and the change
// announced, so the screen reader speaks it there. The graph area keeps, as its own
// description, what it shows: the sentence of the step shown ("15.0分：Ｐさん 1200 m、Ｑさん
// 960 m、差 240 m") or what the instant graph drew. Told are a run's start (its name), the
// pauses where a manual run waits, its end (「おわり」 after the sentence) or its stop
// (「止めました」 before it), the instant graph, "初期画面" and F2, which tells the sentence
// again at any time; between those moments nothing is said. A control keeps what it was told
// only while it has the focus, then gets its own description back.
class SpokenStanding : public QObject {
    Q_OBJECT
public:
    explicit SpokenStanding(Form1 &form);

    // A run starts from the initial screen: its name is told ("Ｐさん・Ｑさんの手動表示",
    // from its button's caption and frame).
    void start(Walkers walkers, bool manual);
    // The step a run has just shown, and who walks in it. Says nothing.
    void follow(Walkers walkers, int i);
    // A manual run waits at a pause, with "次" enabled. At its first pause, with the focus still
    // on the button that started it, the focus moves to "次", so that Space and Enter go on and
    // every later pause is heard there.
    void pause(Walkers walkers, bool first);
    // Tells where things stand at the step shown last.
    void speak();
    // Just before "次" greys at a manual run's end: the focus may leave it for the graph area,
    // which then holds the words of the end, said there with the focus.
    void beforeNextGreys(bool stopped);
    // A run, or every run a stop ended at once, has returned.
    void end(bool stopped);
    // "グラフ表示" has drawn the finished graphs of the walkers ticked under it.
    void drawn(bool p, bool q);
    // The screen is back at its start: the last sentence no longer holds.
    void forget();
    // Another display scheme is shown: its name is told where the focus is ("表示：ボード用");
    // in the graph area, followed by what the graph shows.
    void schemeShown(const QString &name);

private:
    QString sentence() const;
    // "…。おわり", or "止めました。…".
    QString endWords(bool stopped) const;
    // `shown` becomes the graph area's description, `said` is told on the focused control (the
    // graph area itself tells `said` when it has the focus).
    void tell(const QString &shown, const QString &said);
    void untell();

    Form1 &form_;
    Walkers walkers_ = Walkers::PQ;
    int step_;
    // What the graph area shows when it is not a step's sentence (the instant graph's).
    QString drawn_;
    // The control other than the graph area that was told last, while it keeps the words.
    QPointer<QWidget> told_;
    // Its own description, given back when it loses the focus ("表示速度" has one).
    QString ownDescription_;
    // The graph area holds the words of the end ahead of the focus.
    bool ready_ = false;
};
