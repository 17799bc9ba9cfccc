// A real process of the lesson for the quit test: it opens the window, then ends it the way its
// argument names, optionally while runs are nested in one another and a manual run pauses, or
// once the board has been saved through the save dialog into the folder it offers, or with that
// dialog open.
//   quit_probe end|close [nested | save | dialog]
// It prints "unwound" once the lesson's destructors have run after the event loop returned,
// and exits with the loop's status; 3 means it was still alive after 5 s.

#include "BoardSaver.h"
#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Runs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Destroyed after the lesson, which was made after it.
struct Unwinding {
    bool lessonDestroyed = false;
    ~Unwinding() {
        if (lessonDestroyed)
            std::puts("unwound");
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool viaClose = args.size() > 1 && args[1] == QLatin1String("close");
    const bool nested = args.size() > 2 && args[2] == QLatin1String("nested");
    const bool saving = args.size() > 2 && args[2] == QLatin1String("save");
    const bool dialogOpen = args.size() > 2 && args[2] == QLatin1String("dialog");
    QTimer::singleShot(5000, [] { std::_Exit(3); });

    Unwinding unwinding;
    int status = -1;
    {
        Lesson lesson;
        Form1 &form = lesson.form();
        form.show();
        QObject::connect(&form, &QObject::destroyed,
                         [&unwinding] { unwinding.lessonDestroyed = true; });

        auto finish = [&] {
            if (viaClose)
                form.close();
            else
                form.end->click();
        };
        if (nested) {
            // A manual run stands in its first pause, two automatic runs on top of it wait a
            // long delay; the teacher quits from the innermost wait.
            QTimer::singleShot(20, &form, [&] {
                form.Combo1->setCurrentText(QStringLiteral("0"));
                form.Command4->click();
                form.Combo1->setCurrentText(QStringLiteral("1000"));
                form.Command1->click();
                form.Command2->click();
            });
            QTimer::singleShot(200, &form, [&, finish] {
                if (lesson.runs().running() != 3)
                    std::_Exit(5);
                finish();
            });
        } else if (saving || dialogOpen) {
            // Saved under the name offered, as a teacher who presses 保存 in the dialog does,
            // or left open.
            QTimer::singleShot(20, &form, [&] {
                lesson.saver().save();
                auto *dialog = form.findChild<QDialog *>(QStringLiteral("saveDialog"));
                if (!dialog || !dialog->isVisible())
                    std::_Exit(6);
                if (saving)
                    dialog->accept();
            });
            QTimer::singleShot(200, &form, finish);
        } else {
            QTimer::singleShot(50, &form, finish);
        }
        status = app.exec();
    }
    return status;
}
