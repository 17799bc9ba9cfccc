// Makes the README's picture from the real program: starts the lesson window, ticks every
// switch, presses "Ｐさん・Ｑさん" in the frame "自動" and grabs the window when the run's story
// time reaches 30 minutes.
// Usage: screenshot <output.png>   (run with QT_QPA_PLATFORM=offscreen to need no display)

#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "LessonApplication.h"
#include "TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr double storyMinutes = 30.0;
constexpr int giveUpMs = 60'000;
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot <output.png>\n");
        return 2;
    }
    prepareLessonApplication();
    const QString output = QString::fromLocal8Bit(argv[1]);

    Lesson lesson;
    Form1 &form = lesson.form();
    form.show();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    form.Combo1->setEditText(QStringLiteral("20"));

    // The run serves events inside its delays, so this timer looks at every step as it shows.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (form.Text1->text().trimmed().toDouble() < storyMinutes)
            return;
        watch.stop();
        const bool saved = form.grab().save(output);
        if (!saved)
            std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
        std::fflush(nullptr);
        // The run is still going: leave from inside it, as "終了" does.
        std::_Exit(saved ? 0 : 1);
    });
    QTimer::singleShot(giveUpMs, [] {
        std::fprintf(stderr, "screenshot: the run never reached %.0f minutes\n", storyMinutes);
        std::fflush(nullptr);
        std::_Exit(1);
    });
    QTimer::singleShot(0, [&] {
        watch.start();
        form.Command2->click();
    });
    return app.exec();
}
