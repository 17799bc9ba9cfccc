#pragma once

#include "InkHistory.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader what undo and redo did ("書き込みを1つ戻しました"): the words become the
// accessible description of the control with the focus (the graph area without one), which a
// screen reader speaks for the focused control. The control's own description comes back when
// the focus leaves it, unless something else has set one meanwhile.
class SpokenInkSteps : public QObject {
    Q_OBJECT
public:
    SpokenInkSteps(InkHistory &history, QWidget &fallback);

    static QString undoneText(InkHistory::Done step);
    static QString redoneText(InkHistory::Done step);

private:
    void say(const QString &words);
    void restore();

    QWidget &fallback_;
    QPointer<QWidget> speaker_;
    QString own_;    // the speaker's own description
    QString spoken_; // what was set on it
};
