#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Runs.h"
#include "ScriptedSeam.h"
#include "SidePanelControl.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A stroke of each width and the eraser's cursor, as the teacher's mouse leaves them.
void writeOnTheBoard(Form1 &form) {
    QWindow *window = form.windowHandle();
    const QPoint graph = TestKit::graphOrigin(form);
    auto stroke = [&](std::initializer_list<QPoint> points) {
        QTest::mousePress(window, Qt::LeftButton, {}, *points.begin() + graph);
        for (auto it = points.begin() + 1; it != points.end(); ++it)
            QTest::mouseMove(window, *it + graph);
        QTest::mouseRelease(window, Qt::LeftButton, {}, *(points.end() - 1) + graph);
    };
    stroke({{120, 420}, {180, 380}, {260, 400}, {300, 330}});
    form.Option1[6]->click(); // thick blue
    stroke({{420, 120}, {500, 180}, {610, 150}});
    form.Option1[3]->click(); // small eraser
    QTest::mouseMove(window, QPoint(650, 420) + graph);
}

} // namespace

// At the designed client size the lesson shows exactly what it showed before it could scale: each
// picture is compared pixel for pixel with one rendered by the earlier program, everywhere but
// in the box of the side panel's button, which lies in empty background of the layout.
class TestDesignedSize : public QObject {
    Q_OBJECT

    static QImage reference(const QString &name) {
        return QImage(QStringLiteral(REFERENCE_DIR "/%1.png").arg(name))
            .convertToFormat(QImage::Format_RGB32);
    }

    // Where a picture that differs is written, to look at; the build directory.
    static void keep(const QImage &picture, const QString &name) {
        picture.save(QDir::current().filePath(name + QStringLiteral("-seen.png")));
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void picturesMatchTheReference_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("run");
        // The story time the run is looked at, or empty: at its end, with writing.
        QTest::addColumn<QString>("minutes");
        QTest::newRow("the initial screen") << QStringLiteral("initial") << false << QString();
        QTest::newRow("a finished two-walker run, every switch on, with writing")
            << QStringLiteral("finished-run") << true << QString();
        QTest::newRow("a two-walker run at 15 minutes, every switch on")
            << QStringLiteral("two-walkers-at-15-minutes") << true << QStringLiteral("15.0");
        QTest::newRow("a two-walker run at 30 minutes, every switch on")
            << QStringLiteral("two-walkers-at-30-minutes") << true << QStringLiteral("30.0");
    }

    void picturesMatchTheReference() {
        QFETCH(QString, name);
        QFETCH(bool, run);
        QFETCH(QString, minutes);
        ScriptedSeam seam;
        auto lesson = TestKit::shownLesson(&seam);
        Form1 &form = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(1024, 687));
        if (run) {
            for (QCheckBox *box : form.indicatorSwitches())
                box->setChecked(true);
            form.Check7[0]->setChecked(true);
            form.Command2->click();
            if (minutes.isEmpty()) {
                seam.serveUntil([&] { return lesson->runs().running() == 0; });
                writeOnTheBoard(form);
            } else {
                seam.serveUntil([&] { return form.Text1->text().trimmed() == minutes; });
            }
        }
        QCoreApplication::processEvents();
        const QImage seen = TestKit::render(form);
        // A run looked at on its way is stopped once the picture is taken.
        const auto stop = qScopeGuard([&] {
            lesson->runs().stopAll();
            seam.serveUntil([&] { return lesson->runs().running() == 0; });
        });
        const QImage expected = reference(name);
        QCOMPARE(seen.size(), expected.size());
        const QRect button = SidePanelControl::designedButtonBox;
        bool buttonShows = false;
        for (int y = 0; y < seen.height(); ++y) {
            for (int x = 0; x < seen.width(); ++x) {
                if (button.contains(x, y)) {
                    buttonShows = buttonShows || seen.pixel(x, y) != qRgb(0xC0, 0xFF, 0xC0);
                    continue;
                }
                if (seen.pixel(x, y) != expected.pixel(x, y)) {
                    keep(seen, name);
                    QFAIL(qPrintable(
                        QStringLiteral("first differing pixel at (%1, %2)").arg(x).arg(y)));
                }
            }
        }
        QVERIFY2(buttonShows, "the side panel's button is not drawn");
    }
};

QTEST_MAIN(TestDesignedSize)
#include "tst_designed_size.moc"
