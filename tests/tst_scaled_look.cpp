#include "DesignedLayout.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonScale.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using TestKit::hex;

namespace {

// The client sizes of the screens a lesson is shown on; each gives its own scale.
struct Screen {
    const char *name;
    QSize client;
};
constexpr Screen screens[] = {
    {"a window at 0.8", {820, 550}},
    {"a 1366 x 768 laptop (1.118)", {1366, 768}},
    {"a 1920 x 1080 projector (1.572)", {1920, 1080}},
    {"a 3840 x 2160 display (3.144)", {3840, 2160}},
};

// A lesson window of one client size, shown and painted.
struct Room {
    std::unique_ptr<Lesson> lesson = TestKit::shownLesson();
    Form1 &form = lesson->form();

    explicit Room(QSize client) {
        if (QTest::qWaitForWindowExposed(&form))
            resize(client);
    }
    void resize(QSize client) {
        form.resize(client);
        QCoreApplication::processEvents();
        // The picture Qt keeps of the window, painted at this size.
        shown(QRect(0, 0, 1, 1));
    }
    LessonScale scale() const { return form.lessonScale(); }
    // What the window shows of a rectangle of its own pixels, rendered at the screen's
    // resolution.
    QImage shown(const QRect &window) const {
        return form.grab(window).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The window pixels a designed rectangle covers.
    QRect covering(const QRectF &designed) const {
        return scale().covering(designed).intersected(form.rect());
    }
    // The designed point at the centre of device pixel (i, j) of a picture of `window`.
    QPointF designedAt(const QRect &window, const QImage &picture, int i, int j) const {
        const qreal ratio = picture.devicePixelRatio();
        const QPointF at = QPointF(window.topLeft()) + QPointF(i + 0.5, j + 0.5) / ratio;
        return (at - QPointF(scale().origin)) / scale().factor;
    }
};

// A widget's box in window pixels.
QRect inWindow(QWidget *widget, Form1 &form) {
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
}

double luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using WidgetOf = std::function<QWidget *(Form1 &)>;

} // namespace

Q_DECLARE_METATYPE(WidgetOf)

// What a teacher sees of the lesson scaled to a window or a screen of another size, at the
// device pixel ratio the test runs at (plain, 150 % and 200 % in CTest): no seam of a cached
// picture, controls whole, texts in their place, and the keyboard focus marked on every control.
class TestScaledLook : public QObject {
    Q_OBJECT

    static void screenRows() {
        QTest::addColumn<QSize>("client");
        for (const Screen &screen : screens)
            QTest::newRow(screen.name) << screen.client;
    }

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void theMapShowsNoFrameAroundItsPicture_data() { screenRows(); }
    void theMapShowsNoFrameAroundItsPicture() {
        QFETCH(QSize, client);
        Room room(client);
        // Strips of the window's back colour beside the road, the lake and the start line, kept
        // half a designed pixel clear of them: the cached picture of the three ends within.
        const QRectF strips[] = {
            {119, 243, 16.5, 35},  // left of the road, between the ticks and the frame 自動
            {119, 419, 16.5, 27},  // left of the road, between the two frames
            {122, 243, 13.5, 350}, // left of the road, right of the frames
            {257.5, 210, 22, 380}, // right of the road, below the lake
            {110, 97, 169, 10.5},  // above the lake
            {114, 110, 5.5, 55},   // left of the lake, above グラフ表示
            {272.5, 110, 7, 90},   // right of the lake
            {122, 604, 29.5, 42},  // below the start line, left of P's marker
            {242.5, 604, 37, 42},  // below the start line, right of Q's marker
        };
        const QRect window = room.covering(QRectF(100, 90, 185, 560));
        const QImage picture = room.shown(window);
        for (const QRectF &strip : strips) {
            for (int j = 0; j < picture.height(); ++j)
                for (int i = 0; i < picture.width(); ++i) {
                    const QPointF at = room.designedAt(window, picture, i, j);
                    if (!strip.contains(at))
                        continue;
                    const QColor seen = picture.pixelColor(i, j);
                    QVERIFY2(seen == hex(0xC0FFC0),
                             qPrintable(QStringLiteral("%1 at designed (%2, %3)")
                                            .arg(seen.name())
                                            .arg(at.x())
                                            .arg(at.y())));
                }
        }
    }

    void theSpeedBoxShowsBothDigitsAndAnArrowAtTheScale_data() { screenRows(); }
    void theSpeedBoxShowsBothDigitsAndAnArrowAtTheScale() {
        QFETCH(QSize, client);
        Room room(client);
        QComboBox *speed = room.form.Combo1;
        const QImage picture = room.shown(inWindow(speed, room.form));
        const qreal ratio = picture.devicePixelRatio();
        const double factor = room.scale().factor;
        auto ink = [&](int i, int j) { return qGray(picture.pixel(i, j)) < 110; };
        // The digits: two glyphs side by side in the field, the first about as wide as the
        // second (a "2" cut down to a sliver is not "20").
        const QRect field = speed->lineEdit()->geometry();
        const int left = int(field.left() * ratio), right = int((field.right() + 1) * ratio);
        std::vector<int> widths;
        int run = 0;
        for (int i = left; i < right; ++i) {
            bool column = false;
            for (int j = int(field.top() * ratio); j < int((field.bottom() + 1) * ratio); ++j)
                column = column || ink(i, j);
            if (column) {
                ++run;
            } else if (run > 0) {
                widths.push_back(run);
                run = 0;
            }
        }
        if (run > 0)
            widths.push_back(run);
        QCOMPARE(int(widths.size()), 2);
        QVERIFY2(widths[0] >= 0.6 * widths[1],
                 qPrintable(QStringLiteral("%1 and %2").arg(widths[0]).arg(widths[1])));
        // The arrow: at its widest 8 designed pixels across, in the box's right 19.
        int widest = 0;
        const int arrowLeft = int((speed->width() - 19 * factor) * ratio);
        for (int j = 0; j < picture.height(); ++j) {
            int across = 0;
            for (int i = std::max(arrowLeft, right + 1); i < picture.width() - 2 * ratio; ++i)
                across += ink(i, j) ? 1 : 0;
            widest = std::max(widest, across);
        }
        const double designed = 8 * factor * ratio;
        QVERIFY2(widest >= 0.75 * designed - 2 && widest <= designed + 2,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(widest).arg(designed)));
    }

    void everyPenChoiceShowsItsWholeCircle_data() { screenRows(); }
    void everyPenChoiceShowsItsWholeCircle() {
        QFETCH(QSize, client);
        Room room(client);
        const QRect window = room.covering(QRectF(282 + 110, 98 + 6, 270, 38));
        const QImage picture = room.shown(window);
        for (QRadioButton *option : room.form.Option1) {
            // Along the circle's middle row, its outline within the first three designed pixels
            // of the choice's box.
            const QRect box = DesignedLayout::geometry(option).translated(282, 98);
            const double middle = box.top() + 8.5;
            bool outline = false;
            for (int j = 0; j < picture.height() && !outline; ++j)
                for (int i = 0; i < picture.width() && !outline; ++i) {
                    const QPointF at = room.designedAt(window, picture, i, j);
                    if (std::abs(at.y() - middle) <= 0.5 && at.x() >= box.left() &&
                        at.x() < box.left() + 3)
                        outline = qGray(picture.pixel(i, j)) < 215;
                }
            QVERIFY2(outline, qPrintable(option->accessibleName()));
        }
    }

    void aFieldMadeNarrowAndWideAgainShowsItsTextAsANewOne_data() { screenRows(); }
    void aFieldMadeNarrowAndWideAgainShowsItsTextAsANewOne() {
        QFETCH(QSize, client);
        Room fresh(client), resized(client);
        for (Room *room : {&fresh, &resized}) {
            room->form.Text1->setText(QStringLiteral("50.0"));
            room->form.Text2->setText(QStringLiteral("50.0"));
        }
        resized.resize(LessonScale::minimumClient());
        resized.resize(QSize(1024, 687));
        resized.resize(client);
        fresh.resize(client);
        const std::pair<const char *, QWidget *(*)(Form1 &)> fields[] = {
            {"the speed", [](Form1 &f) -> QWidget * { return f.Combo1; }},
            {"the time", [](Form1 &f) -> QWidget * { return f.Text1; }},
            {"the time value", [](Form1 &f) -> QWidget * { return f.Text2; }},
            {"the gap value", [](Form1 &f) -> QWidget * { return f.Text3; }},
        };
        for (const auto &[name, field] : fields) {
            const QImage a = fresh.shown(inWindow(field(fresh.form), fresh.form));
            const QImage b = resized.shown(inWindow(field(resized.form), resized.form));
            QVERIFY2(a == b, name);
        }
    }

    void everyControlMarksTheKeyboardFocus_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<WidgetOf>("control");
        const std::pair<const char *, WidgetOf> controls[] = {
            {"終了", [](Form1 &f) { return f.end; }},
            {"the time box", [](Form1 &f) { return f.Text1; }},
            {"the speed box", [](Form1 &f) { return f.Combo1; }},
            {"初期画面", [](Form1 &f) { return f.Command3; }},
            {"the position switch", [](Form1 &f) { return f.Check1; }},
            {"the graph switch", [](Form1 &f) { return f.Check5; }},
            {"Ｐさん・Ｑさん of 自動", [](Form1 &f) { return f.Command2; }},
            {"the graph area", [](Form1 &f) { return f.graph(); }},
            {"the selected pen choice", [](Form1 &f) { return f.Option1[0]; }},
            {"the gap value box", [](Form1 &f) { return f.Text3; }},
            {"the time value box", [](Form1 &f) { return f.Text2; }},
            {"グラフ表示", [](Form1 &f) { return f.Command7; }},
            {"the graph of P ticked", [](Form1 &f) { return f.Check7[0]; }},
        };
        for (const Screen &screen : screens)
            for (const auto &[name, control] : controls)
                QTest::addRow("%s on %s", name, screen.name) << screen.client << control;
    }
    void everyControlMarksTheKeyboardFocus() {
        QFETCH(QSize, client);
        QFETCH(WidgetOf, control);
        Room room(client);
        Form1 &f = room.form;
        QWidget *target = control(f);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Seen first with the focus far from it, then reached with Tab.
        QWidget *far = target == f.end ? static_cast<QWidget *>(f.Command7) : f.end;
        far->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        const QRect window = inWindow(target, f).adjusted(-9, -9, 9, 9).intersected(f.rect());
        const QImage before = room.shown(window);
        for (int k = 0; k < 40 && !target->hasFocus(); ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        QCoreApplication::processEvents();
        const QImage after = room.shown(window);
        const qreal ratio = after.devicePixelRatio();

        // Along the row through the middle of the control (of its mark, for a switch or a pen
        // choice), from the left: the first run of new dark pixels is the mark's left side.
        int row = int((inWindow(target, f).center().y() + 0.5 - window.top()) * ratio);
        if (qobject_cast<QCheckBox *>(target) || qobject_cast<QRadioButton *>(target)) {
            const int indicator =
                target->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, target);
            row = int((target->mapTo(&f, QPoint(0, target->height() / 2)).y() - window.top() +
                       (indicator % 2 ? 0.5 : 1.0)) *
                      ratio);
        }
        auto marked = [&](int i) {
            return after.pixel(i, row) != before.pixel(i, row) && qGray(after.pixel(i, row)) < 128;
        };
        int first = 0;
        while (first < after.width() && !marked(first))
            ++first;
        QVERIFY2(first < after.width(), "no mark");
        int last = first;
        QColor darkest = after.pixelColor(first, row);
        while (last + 1 < after.width() && marked(last + 1)) {
            ++last;
            if (qGray(after.pixel(last, row)) < qGray(darkest.rgb()))
                darkest = after.pixelColor(last, row);
        }
        const int width = last - first + 1;
        const double designed = 2 * room.scale().factor * ratio;
        QVERIFY2(width >= std::max(2.0, designed - 1),
                 qPrintable(QStringLiteral("%1 device pixels wide").arg(width)));
        // Against what lies on both sides of it.
        QVERIFY(first > 0 && last + 1 < after.width());
        const QColor outside = after.pixelColor(first - 1, row);
        const QColor inside = after.pixelColor(last + 1, row);
        QVERIFY2(contrast(darkest, outside) >= 3 && contrast(darkest, inside) >= 3,
                 qPrintable(QStringLiteral("%1 between %2 and %3")
                                .arg(darkest.name(), outside.name(), inside.name())));
    }
};

int main(int argc, char *argv[]) {
    // Before the application exists: a screen that holds the largest window at 200 %, whose
    // pixels the test reads back (a window's picture ends where its screen does).
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "wall", "x": 0, "y": 0, "width": 8000, "height": 4400}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestScaledLook test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scaled_look.moc"
