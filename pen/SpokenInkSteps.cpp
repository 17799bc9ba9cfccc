#include "SpokenInkSteps.h"

#include <QApplication>
#include <QWidget>

SpokenInkSteps::SpokenInkSteps(InkHistory &history, QWidget &fallback)
    : QObject(&history), fallback_(fallback) {
    connect(&history, &InkHistory::undone, this,
            [this](InkHistory::Done step) { say(undoneText(step)); });
    connect(&history, &InkHistory::redone, this,
            [this](InkHistory::Done step) { say(redoneText(step)); });
    connect(qApp, &QApplication::focusChanged, this, &SpokenInkSteps::restore);
}

QString SpokenInkSteps::undoneText(InkHistory::Done step) {
    return step == InkHistory::Done::wipe ? QStringLiteral("消した書き込みを戻しました")
                                          : QStringLiteral("書き込みを1つ戻しました");
}

QString SpokenInkSteps::redoneText(InkHistory::Done step) {
    return step == InkHistory::Done::wipe ? QStringLiteral("書き込みをもう一度消しました")
                                          : QStringLiteral("書き込みを1つやり直しました");
}

void SpokenInkSteps::say(const QString &words) {
    QWidget *focused = QApplication::focusWidget();
    QWidget *speaker = focused ? focused : &fallback_;
    if (speaker != speaker_) {
        restore();
        speaker_ = speaker;
        own_ = speaker->accessibleDescription();
    }
    spoken_ = words;
    // Each setting is announced, even of the same words: a second undo is heard too.
    speaker->setAccessibleDescription(words);
}

void SpokenInkSteps::restore() {
    if (speaker_ && speaker_ != QApplication::focusWidget() &&
        speaker_->accessibleDescription() == spoken_)
        speaker_->setAccessibleDescription(own_);
    if (speaker_ != QApplication::focusWidget())
        speaker_ = nullptr;
}
