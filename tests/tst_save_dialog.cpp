#include "BoardLesson.h"
#include "BoardSaver.h"
#include "Form1.h"
#include "Lesson.h"
#include "PenPalette.h"
#include "ScriptedSeam.h"
#include "TestKit.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Saving the board through Qt's own save dialog, which the tests fill in: opened without waiting
// in it, a cancel that does nothing, a picture replaced only when the teacher says so, and no
// settings of the dialog's written.
namespace {

constexpr int low = 330;
const QColor red = paletteColor(12);

using Lessons = BoardLesson;

} // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        // Qt's file dialog keeps its settings under the configuration folder: the test's own.
        QStandardPaths::setTestModeEnabled(true);
    }

    void ctrlSOpensTheSaveDialogWithoutWaitingInIt() {
        Lessons l;
        l.stroke(4, low);
        l.key(Qt::CTRL | Qt::Key_S);
        // The key has returned with the dialog open: no loop of its own waits in it.
        auto *dialog = l.form.findChild<QFileDialog *>(QStringLiteral("saveDialog"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        const QString offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QVERIFY2(QRegularExpression(QStringLiteral("^グラフ-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.png$"))
                     .match(offered)
                     .hasMatch(),
                 qPrintable(offered));
        // Accepted as offered, in a folder of the test's own.
        QTemporaryDir folder;
        dialog->setDirectory(folder.path());
        const QString path = folder.filePath(offered);
        static_cast<QDialog *>(dialog)->accept();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QImage(path).size(), BoardSaver::picture(l.form).size());
    }

    // Saving writes the picture and nothing else, while the lesson runs and once it has ended:
    // Qt's file dialog keeps the folders it visited in the user's configuration when it is
    // destroyed, and the program's one save dialog never is.
    void savingWritesNoSettings() {
        const QString settings =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/QtProject.conf");
        QFile::remove(settings);
        QTemporaryDir folder;
        auto l = std::make_unique<Lessons>();
        // Saved, cancelled, then saved again under the same name, replacing the picture.
        for (bool accept : {true, false, true}) {
            l->lesson.saver().save();
            auto *dialog = l->form.findChild<QFileDialog *>(QStringLiteral("saveDialog"));
            QVERIFY(dialog && dialog->isVisible());
            dialog->setDirectory(folder.path());
            if (accept)
                static_cast<QDialog *>(dialog)->accept();
            else
                dialog->reject();
            QCoreApplication::processEvents();
        }
        // The question was opened, not waited in: the test answers it.
        auto *replace = l->form.findChild<QMessageBox *>(QStringLiteral("replaceQuestion"));
        QVERIFY(replace && replace->isVisible());
        const QString saved = folder.filePath(QDir(folder.path()).entryList(QDir::Files).value(0));
        QFile::resize(saved, 0);
        replace->button(QMessageBox::Yes)->click();
        QVERIFY(QFileInfo(saved).size() > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(l->form.findChildren<QFileDialog *>().size(), 1);
        QVERIFY(!QFileInfo::exists(settings));
        // The lesson ends with its dialog open, and the next one saves through it again.
        l->lesson.saver().save();
        l.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!QFileInfo::exists(settings));
        Lessons next;
        next.lesson.saver().save();
        auto *dialog = next.form.findChild<QFileDialog *>(QStringLiteral("saveDialog"));
        QVERIFY(dialog && dialog->isVisible());
        dialog->reject();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }

    void aCancelledDialogSavesNothingAndSaysNothing() {
        Lessons l;
        l.stroke(4, low);
        QTemporaryDir folder;
        l.lesson.saver().save();
        auto *dialog = l.form.findChild<QFileDialog *>(QStringLiteral("saveDialog"));
        QVERIFY(dialog);
        dialog->setDirectory(folder.path());
        dialog->reject();
        QCoreApplication::processEvents();
        QVERIFY(!l.form.findChild<QMessageBox *>());
        QVERIFY(QDir(folder.path()).isEmpty());
        QCOMPARE(l.seen(low).name(), red.name());
    }
};

QTEST_MAIN(TestSaveDialog)
#include "tst_save_dialog.moc"
