#include "RunPress.h"

#include "Lesson.h"
#include "Runs.h"

#include <QAbstractButton>

#include <memory>

void pressRun(Lesson &lesson, QAbstractButton &button, std::function<void()> returned) {
    // Owned by the connection: it goes when the run has returned.
    auto *listener = new QObject(&lesson.runs());
    auto pending = std::make_shared<std::function<void()>>(std::move(returned));
    QObject::connect(&lesson.runs(), &Runs::returned, listener, [listener, pending] {
        if (!*pending)
            return;
        const std::function<void()> call = std::move(*pending);
        *pending = nullptr;
        listener->deleteLater();
        call();
    });
    button.click();
}
