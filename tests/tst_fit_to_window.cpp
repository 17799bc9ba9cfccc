#include "DesignedLayout.h"
#include "FaceButton.h"
#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonScale.h"
#include "PictureBox.h"
#include "Runs.h"
#include "SceneShape.h"
#include "ScriptedSeam.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPointingDevice>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <memory>

using TestKit::hex;

namespace {

// The client sizes of the screens a lesson is shown on, and the scale each gives.
struct Screen {
    const char *name;
    QSize client;
    double factor;
};
constexpr Screen screens[] = {
    {"the designed window", {1024, 687}, 1.0},
    {"a 1366 x 768 laptop", {1366, 768}, 768 / 687.0},
    {"a 1920 x 1080 projector", {1920, 1080}, 1080 / 687.0},
    {"a 3840 x 2160 display", {3840, 2160}, 2160 / 687.0},
    {"a small window", {600, 420}, 600 / 1024.0},
};

// A lesson window of a chosen client size, its runs on the scripted clock.
struct Classroom {
    ScriptedSeam seam;
    std::unique_ptr<Lesson> lesson = TestKit::shownLesson(&seam);
    Form1 &form = lesson->form();

    explicit Classroom(QSize client) {
        form.resize(client);
        QCoreApplication::processEvents();
    }
    LessonScale scale() const { return form.lessonScale(); }
    // Where the window shows the centre of designed pixel (x, y), in window pixels.
    QPointF shown(double x, double y) const {
        const LessonScale s = scale();
        return QPointF(s.origin) + QPointF(x + 0.5, y + 0.5) * s.factor;
    }
    QPoint shownPoint(double x, double y) const { return shown(x, y).toPoint(); }
    // The colour the window shows at the centre of designed pixel (x, y).
    QColor at(const QImage &picture, double x, double y) const {
        const QPointF device = shown(x, y) * picture.devicePixelRatio();
        return picture.pixelColor(int(device.x()), int(device.y()));
    }
    QImage picture() { return TestKit::render(form); }
};

// A widget's designed box in window coordinates: its own box plus its parents' corners.
QRectF designedInWindow(QWidget *widget, Form1 &form) {
    QRectF box(QPointF(0, 0), QSizeF(DesignedLayout::geometry(widget).size()));
    for (QWidget *w = widget; w && w != &form; w = w->parentWidget())
        box.translate(DesignedLayout::geometry(w).topLeft());
    return box;
}

} // namespace

Q_DECLARE_METATYPE(QSize)

// The lesson fills a window of any size, uniformly scaled and centred, and works the same in it.
class TestFitToWindow : public QObject {
    Q_OBJECT

    static void screenRows() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("factor");
        for (const Screen &screen : screens)
            QTest::newRow(screen.name) << screen.client << screen.factor;
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void theLessonIsScaledToFitAndCentred_data() { screenRows(); }
    void theLessonIsScaledToFitAndCentred() {
        QFETCH(QSize, client);
        QFETCH(double, factor);
        Classroom room(client);
        const LessonScale scale = room.scale();
        QCOMPARE(scale.factor, factor);
        const int width = int(std::lround(1024 * factor)), height = int(std::lround(687 * factor));
        QCOMPARE(scale.origin,
                 QPoint((client.width() - width) / 2, (client.height() - height) / 2));
        QCOMPARE(room.form.gamen->geometry(), scale.placed(QRect(280, 96, 729, 577)));
        // The window cannot be made so small that the lesson would be cut off.
        QCOMPARE(room.form.minimumSize(), QSize(512, 344));
        QCOMPARE(room.form.Command6->mapTo(&room.form, QPoint(0, 0)),
                 scale.placed(QRect(8 + 56, 448 + 136, 41, 41)).topLeft());
    }

    void theTeacherSeesTheLayoutAtTheScale_data() { screenRows(); }
    void theTeacherSeesTheLayoutAtTheScale() {
        QFETCH(QSize, client);
        Classroom room(client);
        const QImage picture = room.picture();
        const struct {
            const char *what;
            double x, y;
            unsigned colour;
        } points[] = {
            {"the distance axis", 282 + 69, 98 + 280, 0xC0C0C0},
            {"the time axis", 282 + 245, 98 + 503, 0xC0C0C0},
            {"a vertical grid line", 282 + 219.5, 98 + 280, 0xC0C0C0},
            {"a horizontal grid line", 282 + 245, 98 + 453.5, 0xC0C0C0},
            {"the white graph beside the grid", 282 + 245, 98 + 280, 0xFFFFFF},
            {"P's marker", 168.5, 616, 0xFFFF00},
            {"Q's marker", 224.5, 616, 0xFFC0C0},
            {"the road", 150, 400, 0xE0E0E0},
            {"the face of 初期画面", 22, 90, 0x80FF80},
            {"the face of 次", 8 + 56 + 6, 448 + 136 + 34, 0xFFC080},
            {"the window's back", 270, 660, 0xC0FFC0},
        };
        for (const auto &point : points)
            QVERIFY2(room.at(picture, point.x, point.y) == hex(point.colour),
                     qPrintable(QStringLiteral("%1 shows %2")
                                    .arg(QString::fromUtf8(point.what),
                                         room.at(picture, point.x, point.y).name())));
        // The back colour stands around the lesson.
        const qreal ratio = picture.devicePixelRatio();
        const LessonScale scale = room.scale();
        if (scale.origin.x() > 0)
            QCOMPARE(picture.pixelColor(0, int(picture.height() / 2)), hex(0xC0FFC0));
        QCOMPARE(picture.pixelColor(int((client.width() - 1) * ratio), int(40 * ratio)),
                 hex(0xC0FFC0));
    }

    void captionsAreWrittenAtTheScale_data() { screenRows(); }
    void captionsAreWrittenAtTheScale() {
        // The white ink of the title covers the same share of its green box at every scale: the
        // text grows with the box instead of staying its designed size.
        QFETCH(QSize, client);
        Classroom room(client);
        const QImage picture = room.picture();
        int ink = 0, all = 0;
        const QRectF box(8, 8, 256, 35);
        const int steps = 200;
        for (int j = 0; j < steps; ++j) {
            for (int k = 0; k < steps; ++k) {
                const QColor seen = room.at(picture, box.x() + box.width() * k / steps - 0.5,
                                            box.y() + box.height() * j / steps - 0.5);
                ++all;
                if (qGray(seen.rgb()) > 200)
                    ++ink;
            }
        }
        const double share = double(ink) / all;
        QVERIFY2(share > 0.12 && share < 0.30, qPrintable(QString::number(share)));
    }

    void aClickAtARunButtonsScaledCentreStartsItsRun_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("button"); // Command1, Command2, Command4, Command5
        QTest::addColumn<bool>("both");
        QTest::addColumn<bool>("manual");
        for (const Screen &screen : screens) {
            QTest::addRow("automatic P on %s", screen.name) << screen.client << 0 << false << false;
            QTest::addRow("automatic P and Q on %s", screen.name)
                << screen.client << 1 << true << false;
            QTest::addRow("manual P on %s", screen.name) << screen.client << 2 << false << true;
            QTest::addRow("manual P and Q on %s", screen.name)
                << screen.client << 3 << true << true;
        }
    }
    void aClickAtARunButtonsScaledCentreStartsItsRun() {
        QFETCH(QSize, client);
        QFETCH(int, button);
        QFETCH(bool, both);
        QFETCH(bool, manual);
        Classroom room(client);
        Form1 &f = room.form;
        FaceButton *buttons[] = {f.Command1, f.Command2, f.Command4, f.Command5};
        FaceButton *pressed = buttons[button];
        bool qMoved = false, pMoved = false;
        int pauses = 0;
        room.seam.whenever([&] { return f.StepCounter == 590; },
                           [&] {
                               pMoved = f.Shape1[0]->top() < 600;
                               qMoved = f.Shape1[1]->top() < 600;
                           });
        // "次" is pressed at its own scaled centre at every pause.
        room.seam.whenever([&] { return f.Command6->isEnabled() && f.NextFlag == 0; },
                           [&] {
                               ++pauses;
                               const QRectF next = designedInWindow(f.Command6, f);
                               QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                                                 room.shownPoint(next.center().x() - 0.5,
                                                                 next.center().y() - 0.5));
                           });
        const QRectF box = designedInWindow(pressed, f);
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                          room.shownPoint(box.center().x() - 0.5, box.center().y() - 0.5));
        room.seam.serveUntil([&] { return room.lesson->runs().running() == 0; });
        QVERIFY(pMoved);
        QCOMPARE(qMoved, both);
        QCOMPARE(pauses > 0, manual);
        QCOMPARE(f.Text1->text().trimmed(), QStringLiteral("50.0"));
    }

    void aStrokeLandsWhereItIsDrawn_data() { screenRows(); }
    void aStrokeLandsWhereItIsDrawn() {
        QFETCH(QSize, client);
        Classroom room(client);
        Form1 &f = room.form;
        QWindow *window = f.windowHandle();
        // Clear of the grid lines, which lie in front of the writing.
        const QPointF a(100, 330), b(400, 330), c(400, 130);
        auto inWindow = [&](QPointF g) { return room.shownPoint(282 + g.x(), 98 + g.y()); };
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(a));
        QTest::mouseMove(window, inWindow(b));
        QTest::mouseMove(window, inWindow(c));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(c));
        const auto &lines = f.graph()->surfaceLines();
        QCOMPARE(int(lines.size()), 2);
        // Within a designed pixel of where the pointer was (the mouse has whole window pixels).
        auto near = [](QPointF p, QPointF q) {
            return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1;
        };
        QVERIFY(near(lines[0].from, a + QPointF(0.5, 0.5)));
        QVERIFY(near(lines[1].from, b + QPointF(0.5, 0.5)));
        QVERIFY(near(lines[1].to, c + QPointF(0.5, 0.5)));
        // And it shows under the pointer, the pen's red, 3 designed pixels wide (in a window
        // smaller than designed, less than two device pixels: its middle is mostly red).
        const QImage picture = room.picture();
        auto red = [](QColor seen) {
            return seen.red() == 255 && seen.green() < 128 && seen.blue() < 128;
        };
        QVERIFY(red(room.at(picture, 282 + 250, 98 + 330)));
        QVERIFY(red(room.at(picture, 282 + 400, 98 + 230)));
        QCOMPARE(room.at(picture, 282 + 250, 98 + 334), QColor(Qt::white));
        // The eraser's mark follows the pointer.
        QTest::mouseClick(f.Option1[3], Qt::LeftButton);
        QTest::mouseMove(window, inWindow(QPointF(600, 400)));
        QVERIFY(std::abs(f.Shape3->left() + f.Shape3->width() / 2 - 600.5) < 1);
        QVERIFY(std::abs(f.Shape3->top() + f.Shape3->height() / 2 - 400.5) < 1);
    }

    void theWritingIsKeptAcrossAChangeOfScale() {
        Classroom room(QSize(1024, 687));
        Form1 &f = room.form;
        QWindow *window = f.windowHandle();
        QTest::mouseClick(f.Option1[4], Qt::LeftButton); // thick red
        const QPoint from = TestKit::windowPoint(f, {100, 330});
        const QPoint to = TestKit::windowPoint(f, {400, 330});
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        const QImage before = room.picture();
        for (const Screen &screen : {screens[2], screens[3], screens[1], screens[0]}) {
            f.resize(screen.client);
            QCoreApplication::processEvents();
            const QImage picture = room.picture();
            QCOMPARE(int(f.graph()->surfaceLines().size()), 1);
            // The stroke is 6 designed pixels across, from y 327 to 332; its edges are soft.
            for (double y : {328.0, 330.0, 331.0})
                QCOMPARE(room.at(picture, 282 + 250, 98 + y), QColor(Qt::red));
            for (double y : {325.0, 334.0})
                QCOMPARE(room.at(picture, 282 + 250, 98 + y), QColor(Qt::white));
            // The surface is the size the area shows, in device pixels: drawn anew, not stretched.
            const QImage &surface = f.graph()->surface();
            QCOMPARE(surface.size(), f.graph()->size() * f.graph()->devicePixelRatio());
        }
        // Back at the designed size, the picture is the one before, but for the soft edge of the
        // writing, drawn anew from its outline.
        const QImage after = room.picture();
        QCOMPARE(after.size(), before.size());
        int most = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = after.pixel(x, y), b = before.pixel(x, y);
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(most <= 16, qPrintable(QString::number(most)));
    }

    void theSpeedListOpensAtTheScale_data() { screenRows(); }
    void theSpeedListOpensAtTheScale() {
        QFETCH(QSize, client);
        QFETCH(double, factor);
        Classroom room(client);
        QComboBox *speed = room.form.Combo1;
        speed->showPopup();
        QAbstractItemView *list = speed->view();
        QTRY_VERIFY(list->isVisible());
        const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
        speed->hidePopup();
        // The list's rows are as tall as its text, which grows with the lesson.
        QCOMPARE(list->font().pixelSize(), int(std::lround(13 * factor)));
        QVERIFY2(rowHeight >= list->font().pixelSize(), qPrintable(QString::number(rowHeight)));
    }

    void aTextBoxMenuIsWrittenAtTheScale_data() { screenRows(); }
    void aTextBoxMenuIsWrittenAtTheScale() {
        QFETCH(QSize, client);
        QFETCH(double, factor);
        Classroom room(client);
        const QFont designed = QApplication::font("QMenu");
        std::unique_ptr<QMenu> menu(room.form.Text1->createStandardContextMenu());
        menu->ensurePolished();
        const double expected = designed.pixelSize() > 0 ? designed.pixelSize() * factor
                                                         : designed.pointSizeF() * factor;
        const double seen =
            designed.pixelSize() > 0 ? menu->font().pixelSize() : menu->font().pointSizeF();
        QVERIFY2(std::abs(seen - expected) <= 0.5,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(seen).arg(expected)));
    }

    void theFocusStaysOnItsControlAcrossAChangeOfScale() {
        Classroom room(QSize(1024, 687));
        Form1 &f = room.form;
        f.activateWindow();
        f.Combo1->setFocus();
        QTRY_VERIFY(f.Combo1->hasFocus());
        f.resize(1920, 1080);
        QCoreApplication::processEvents();
        QVERIFY(f.Combo1->hasFocus());
        // Typing goes into the speed box, and Tab goes on in the designed order.
        f.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(f.Combo1, QStringLiteral("5"));
        QCOMPARE(f.Combo1->currentText(), QStringLiteral("5"));
        QTest::keyClick(&f, Qt::Key_Tab);
        QVERIFY(f.Command3->hasFocus());
    }
};

QTEST_MAIN(TestFitToWindow)
#include "tst_fit_to_window.moc"
