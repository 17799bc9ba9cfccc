#include "FaceCheck.h"
#include "Form1.h"
#include "Lesson.h"
#include "TestKit.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Which faces the test runs with (CTest sets FONTCONFIG_FILE to match): the system's own, a
// configuration whose only face is DejaVu Sans, or DejaVu Sans with another Japanese face than
// the lesson's.
bool faceMissing() {
    return qgetenv("LESSON_FACES") == "none";
}

} // namespace

// Without a face for its Japanese captions the lesson says what to install, in English and
// Japanese, on stderr and in a message box, and shows its window all the same; any Japanese face
// that has the lesson's characters does as well as the lesson's own, and nothing is said.
class TestMissingFace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void theLessonsCharactersAreCoveredOrNamed() {
        auto lesson = TestKit::shownLesson();
        const QString characters = FaceCheck::lessonCharacters(lesson->form());
        // The captions of the window, the switches' labels and the buttons among them.
        for (const QString &caption : {QStringLiteral("学校からＡ湖まで"), QStringLiteral("終了"),
                                       QStringLiteral("消しゴム"), QStringLiteral("２人の差")})
            for (const QChar c : caption)
                QVERIFY2(characters.contains(c), qPrintable(caption));
        const QString uncovered = FaceCheck::uncovered(characters);
        if (faceMissing()) {
            QVERIFY(uncovered.contains(QStringLiteral("学")));
            QVERIFY(!uncovered.contains(QLatin1Char('0')));
        } else {
            QCOMPARE(uncovered, QString());
        }
    }

    void aMessageBoxSaysWhatToInstallWithoutWaiting() {
        auto lesson = TestKit::shownLesson();
        Form1 &f = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Returns at once, the box open over the window: no loop of its own waits for it.
        QCOMPARE(FaceCheck::reportMissingFace(f), faceMissing());
        const auto boxes = f.findChildren<QMessageBox *>();
        QCOMPARE(boxes.size(), faceMissing() ? 1 : 0);
        if (!faceMissing())
            return;
        QMessageBox *box = boxes.front();
        QTRY_VERIFY(box->isVisible());
        QVERIFY(f.isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(box->text().contains(QStringLiteral("fonts-ipafont-gothic")));
        QVERIFY(box->text().contains(QStringLiteral("Install the package")));
        QVERIFY(box->text().contains(QStringLiteral("インストール")));
        box->accept();
        QTRY_COMPARE(f.findChildren<QMessageBox *>().size(), 0);
    }

    // The program itself, as a teacher starts it: the notice on stderr, or nothing.
    void theProgramTellsOnStderr() {
        QProcess program;
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(LESSON_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QByteArray said;
        const QByteArray notice = QByteArrayLiteral("fonts-ipafont-gothic");
        // Until the notice, or for as long as the window takes to open without one.
        QDeadlineTimer deadline(faceMissing() ? 60000 : 3000);
        while (!said.contains(notice) && !deadline.hasExpired() &&
               program.state() == QProcess::Running) {
            if (program.waitForReadyRead(int(deadline.remainingTime())))
                said += program.readAllStandardError();
        }
        program.kill();
        program.waitForFinished();
        said += program.readAllStandardError();
        QCOMPARE(said.contains(notice), faceMissing());
        if (faceMissing()) {
            QVERIFY(said.contains("No Japanese typeface"));
            QVERIFY(QString::fromUtf8(said).contains(QStringLiteral("日本語の書体")));
        }
    }
};

QTEST_MAIN(TestMissingFace)
#include "tst_missing_face.moc"
