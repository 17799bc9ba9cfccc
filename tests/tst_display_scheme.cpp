#include "ColourVision.h"
#include "DesignedLayout.h"
#include "DisplayScheme.h"
#include "FaceButton.h"
#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonFont.h"
#include "Runs.h"
#include "SceneLabel.h"
#include "SceneLine.h"
#include "SchemeControl.h"
#include "ScriptedSeam.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "TestKit.h"
#include "TextBox.h"
#include "ValueTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <map>
#include <optional>
#include <unordered_map>

using Kind = DisplayScheme::Kind;
using ColourVision::Srgb;
using ColourVision::Vision;
Q_DECLARE_METATYPE(Kind)

namespace {

constexpr double leastDifference = 20; // ΔE76, for every vision
constexpr double leastContrast = 3;    // against the white graph

Srgb srgb(QColor c) {
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

// The picture as a viewer with `vision` sees it, pixel by pixel.
QImage simulated(const QImage &picture, Vision vision) {
    QImage seen = picture.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, QRgb> known;
    for (int y = 0; y < seen.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            auto [at, fresh] = known.try_emplace(row[x]);
            if (fresh) {
                const Srgb s = ColourVision::simulate(vision, srgb(QColor(row[x])));
                at->second = qRgb(s.r, s.g, s.b);
            }
            row[x] = at->second;
        }
    }
    return seen;
}

// One kind of line a teacher tells apart, with the lines that draw it.
struct LineKind {
    const char *name;
    std::vector<SceneLine *> lines;
    bool dashed; // Q's lines
};

std::vector<LineKind> lineKinds(const Form1 &f) {
    return {{"P's graph", {f.Line9, f.Line11, f.Line12}, false},
            {"Q's graph", {f.Line10}, true},
            {"P's position line", {f.Line3[1], f.Line3[0]}, false},
            {"Q's position line", {f.Line4[1], f.Line4[0]}, true},
            {"the gap line", {f.Line5}, false},
            {"the time line", {f.Line6}, false}};
}

bool inGraph(const Form1 &f, const SceneLine *line) {
    return line != f.Line3[0] && line != f.Line4[0];
}

// A line's ends in window pixels (the window is at its designed size).
QLineF windowEnds(const Form1 &f, const SceneLine *line) {
    const QLineF ends = TestKit::endsOf(*line);
    if (!inGraph(f, line))
        return ends;
    const QPointF origin = TestKit::graphOrigin(f);
    return QLineF(ends.p1() + origin, ends.p2() + origin);
}

double distanceTo(const QLineF &segment, QPointF p) {
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0);
    return QLineF(p, segment.p1() + t * d).length();
}

// What the pixels along a line show where nothing else lies over it or near it: the colour
// most of them have, the share of them that have it (less than all for a dashed line), and
// the stroke's thickness across it there, for a level or upright line.
struct LineSeen {
    QColor colour;
    double share = 0;
    std::optional<int> thickness;
};

std::optional<LineSeen> look(const Form1 &f, const QImage &picture, const SceneLine *line) {
    if (!line->isVisible())
        return std::nullopt;
    const QLineF ends = windowEnds(f, line);
    if (ends.length() < 16)
        return std::nullopt;
    // What lies in front of it, front first.
    const std::vector<const SceneLine *> stacking =
        inGraph(f, line)
            ? std::vector<const SceneLine *>{f.Line5,  f.Line9,    f.Line11,   f.Line12,
                                             f.Line10, f.Line3[1], f.Line4[1], f.Line6}
            : std::vector<const SceneLine *>{f.Line3[0], f.Line4[0]};
    std::vector<const SceneLine *> others;
    for (const SceneLine *other : stacking) {
        if (other == line)
            break;
        if (other->isVisible())
            others.push_back(other);
    }
    std::vector<QRect> covers;
    for (const QWidget *box : std::initializer_list<const QWidget *>{f.Text2, f.Text3})
        covers.push_back(QRect(box->mapTo(&f, QPoint()), box->size()).adjusted(-3, -3, 3, 3));
    std::vector<QPoint> clear;
    for (int k = 0, n = int(ends.length()); k <= n; ++k) {
        const QPointF p = ends.pointAt(double(k) / n);
        // Clear of the ends, where the caps lie.
        if (k < 6 || n - k < 6)
            continue;
        bool free = true;
        for (const SceneLine *other : others)
            free = free && distanceTo(windowEnds(f, other), p) >
                               (line->drawnWidth() + other->drawnWidth()) / 2.0 + 3;
        for (const QRect &cover : covers)
            free = free && !cover.contains(p.toPoint());
        if (free)
            clear.push_back(QPoint(int(std::floor(p.x())), int(std::floor(p.y()))));
    }
    if (clear.size() < 10)
        return std::nullopt;
    std::map<QRgb, int> counts;
    for (const QPoint &p : clear)
        ++counts[picture.pixel(p)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto &a, auto &b) { return a.second < b.second; });
    LineSeen seen{QColor(most->first), double(most->second) / double(clear.size()), {}};
    const bool level = ends.dy() == 0, upright = ends.dx() == 0;
    if (level || upright) {
        // Across the stroke at a clear point of it.
        for (const QPoint &p : clear) {
            if (picture.pixel(p) != most->first)
                continue;
            const QPoint across = level ? QPoint(0, 1) : QPoint(1, 0);
            int run = 1;
            for (QPoint q = p + across; picture.pixel(q) == most->first; q += across)
                ++run;
            for (QPoint q = p - across; picture.pixel(q) == most->first; q -= across)
                ++run;
            seen.thickness = run;
            break;
        }
    }
    return seen;
}

// The pen's five inks as thin strokes over an empty part of the graph, across a grid cell, each
// sampled at its middle: red, yellow, blue, green, purple.
constexpr int penChoices[] = {0, 1, 2, 8, 9};
constexpr int penRowsY[] = {372, 382, 418, 428, 440};
constexpr int penLeft = 480, penRight = 560, penSampleX = 495;

void writeTheFiveInks(Form1 &form) {
    QWindow *window = form.windowHandle();
    const QPoint graph = TestKit::graphOrigin(form);
    for (std::size_t k = 0; k < std::size(penChoices); ++k) {
        form.Option1[penChoices[k]]->click();
        const QPoint from = graph + QPoint(penLeft, penRowsY[k]),
                     to = graph + QPoint(penRight, penRowsY[k]);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }
}

// A two-walker run with every switch on, shown at `minutes` in a scheme, the pen's five inks
// written before it when asked; the run is stopped when it is put away.
struct ShownRun {
    ShownRun(Kind kind, const QString &minutes, bool withInks)
        : lesson(TestKit::shownLesson(&seam)), form(lesson->form()) {
        if (!QTest::qWaitForWindowExposed(&form))
            return;
        form.setScheme(kind);
        for (QCheckBox *box : form.indicatorSwitches())
            box->setChecked(true);
        form.Check7[0]->setChecked(true);
        if (withInks)
            writeTheFiveInks(form);
        form.Command2->click();
        seam.serveUntil([&] { return form.Text1->text().trimmed() == minutes; });
        QCoreApplication::processEvents();
        picture = TestKit::render(form);
    }
    ~ShownRun() {
        lesson->runs().stopAll();
        seam.serveUntil([&] { return lesson->runs().running() == 0; });
    }
    ScriptedSeam seam;
    std::unique_ptr<Lesson> lesson;
    Form1 &form;
    QImage picture;
};

// The ink of dark text in a box of the picture: the rows from its first dark pixel to its last.
int inkHeight(const QImage &picture, const QRect &box) {
    int top = -1, bottom = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// The ink height of `text` in the lesson's face at 14 designed px, drawn alone at the
// lesson's scale `factor`.
int inkHeightAt14(const QString &text, double factor, bool bold) {
    const int side = int(std::ceil(14 * factor)) * (int(text.size()) + 2);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(factor, factor);
    painter.setFont(LessonFont::face(14, bold));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 2 * 14), text);
    painter.end();
    return inkHeight(image, image.rect());
}

} // namespace

// The three display schemes as a teacher and the back row see them.
class TestDisplayScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestKit::useLessonStyle(); }

    void everyVisionTellsTheLinesApart_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"P's graph",         "Q's graph",    "P's position line",
                              "Q's position line", "the gap line", "the time line"};
        // From 25 minutes on the two walk together: Q's position line lies under P's, and the
        // gap line is a dot.
        const QStringList together{"P's graph", "Q's graph", "P's position line", "the time line"};
        for (Kind kind : {Kind::ColourSafe, Kind::Board}) {
            const char *scheme = kind == Kind::ColourSafe ? "色覚に配慮" : "ボード用";
            QTest::addRow("%s at 15 minutes", scheme) << kind << QStringLiteral("15.0") << all;
            QTest::addRow("%s at 30 minutes", scheme) << kind << QStringLiteral("30.0") << together;
        }
    }

    void everyVisionTellsTheLinesApart() {
        QFETCH(Kind, kind);
        QFETCH(QString, minutes);
        QFETCH(QStringList, shown);
        const ShownRun run(kind, minutes, true);
        const Form1 &form = run.form;
        const QImage &picture = run.picture;
        QCOMPARE(picture.size(), QSize(1024, 687));
        const DisplayScheme &scheme = DisplayScheme::of(kind);

        // Each kind of line as drawn, and its colour as each vision sees it.
        struct Sample {
            QString name;
            QPoint at;
        };
        std::vector<Sample> samples;
        for (const LineKind &lineKind : lineKinds(form)) {
            if (!shown.contains(QLatin1String(lineKind.name)))
                continue;
            std::optional<LineSeen> seen;
            const SceneLine *drawn = nullptr;
            for (const SceneLine *line : lineKind.lines)
                if (!seen && (seen = look(form, picture, line)))
                    drawn = line;
            QVERIFY2(seen, lineKind.name);
            QCOMPARE(seen->colour, drawn->color());
            if (lineKind.dashed) {
                QVERIFY2(seen->share > 0.4 && seen->share < 0.85, lineKind.name);
            } else {
                QVERIFY2(seen->share > 0.97, lineKind.name);
            }
            const double contrast =
                ColourVision::contrastRatio(srgb(seen->colour), {255, 255, 255});
            QVERIFY2(contrast >= leastContrast,
                     qPrintable(QStringLiteral("%1: %2:1").arg(lineKind.name).arg(contrast)));
            // Find a pixel of its colour to sample the simulated pictures at.
            const QLineF ends = windowEnds(form, drawn);
            for (int k = 6, n = int(ends.length()); k < n - 6; ++k) {
                const QPointF p = ends.pointAt(double(k) / n);
                const QPoint at(int(std::floor(p.x())), int(std::floor(p.y())));
                if (picture.pixelColor(at) == seen->colour &&
                    picture.pixelColor(at + QPoint(1, 0)) == seen->colour &&
                    picture.pixelColor(at + QPoint(0, 1)) == seen->colour) {
                    samples.push_back({QString::fromLatin1(lineKind.name), at});
                    break;
                }
            }
            QCOMPARE(samples.back().name, QString::fromLatin1(lineKind.name));
        }
        const QPoint graph = TestKit::graphOrigin(form);
        std::vector<Sample> inks;
        for (std::size_t k = 0; k < std::size(penChoices); ++k) {
            const QPoint at = graph + QPoint(penSampleX, penRowsY[k]);
            QCOMPARE(picture.pixelColor(at), scheme.penInks[k].color);
            inks.push_back({form.Option1[penChoices[k]]->text() + QStringLiteral(" pen"), at});
        }
        // An empty cell of the graph.
        const QPoint white = graph + QPoint(penSampleX, 470);
        QCOMPARE(picture.pixelColor(white), QColor(Qt::white));

        for (Vision vision : ColourVision::visions) {
            const QImage seen = vision == Vision::Typical ? picture : simulated(picture, vision);
            auto differ = [&](const Sample &a, const Sample &b) {
                const double e =
                    ColourVision::deltaE76(ColourVision::labFromSrgb(srgb(seen.pixelColor(a.at))),
                                           ColourVision::labFromSrgb(srgb(seen.pixelColor(b.at))));
                QVERIFY2(e >= leastDifference, qPrintable(QStringLiteral("%1: %2 and %3, ΔE %4")
                                                              .arg(ColourVision::nameOf(vision))
                                                              .arg(a.name, b.name)
                                                              .arg(e)));
            };
            for (std::size_t i = 0; i < samples.size(); ++i)
                for (std::size_t j = i + 1; j < samples.size(); ++j)
                    differ(samples[i], samples[j]);
            const Sample background{QStringLiteral("the white graph"), white};
            for (std::size_t i = 0; i < inks.size(); ++i) {
                differ(inks[i], background);
                for (std::size_t j = i + 1; j < inks.size(); ++j)
                    differ(inks[i], inks[j]);
                for (const Sample &line : samples)
                    differ(inks[i], line);
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    void boardLinesAreThicker_data() {
        QTest::addColumn<QString>("minutes");
        QTest::newRow("at 15 minutes") << QStringLiteral("15.0");
        QTest::newRow("at 30 minutes, P resting behind") << QStringLiteral("30.0");
    }

    // Where a line is level or upright its stroke is measured across in both pictures.
    void boardLinesAreThicker() {
        QFETCH(QString, minutes);
        const ShownRun standard(Kind::Standard, minutes, false);
        const ShownRun board(Kind::Board, minutes, false);
        const std::vector<LineKind> before = lineKinds(standard.form),
                                    after = lineKinds(board.form);
        int measured = 0;
        for (std::size_t k = 0; k < before.size(); ++k) {
            for (std::size_t i = 0; i < before[k].lines.size(); ++i) {
                const std::optional<LineSeen> was =
                    look(standard.form, standard.picture, before[k].lines[i]);
                if (!was || !was->thickness)
                    continue;
                const std::optional<LineSeen> is =
                    look(board.form, board.picture, after[k].lines[i]);
                QVERIFY2(is && is->thickness, before[k].name);
                QVERIFY2(*is->thickness >= 1.5 * *was->thickness,
                         qPrintable(QStringLiteral("%1: %2 px, was %3 px")
                                        .arg(before[k].name)
                                        .arg(*is->thickness)
                                        .arg(*was->thickness)));
                ++measured;
            }
        }
        // The position lines on the map and in the graph and the time line, at least.
        QVERIFY(measured >= 3);
    }

    // F9 anywhere, or the side panel's button, steps through the three and back; the button
    // shows the scheme in force, and the focused control tells its name.
    void theKeyAndTheButtonChooseTheScheme() {
        auto lesson = TestKit::shownLesson();
        Form1 &form = lesson->form();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.scheme().kind, Kind::Standard);
        form.Command1->setFocus();
        QTest::keyClick(form.Command1, Qt::Key_F9);
        QCOMPARE(form.scheme().kind, Kind::ColourSafe);
        QCOMPARE(form.Command1->accessibleDescription(), QStringLiteral("表示：色覚に配慮"));

        lesson->sidePanel().setOpen(true);
        FaceButton *button = lesson->schemeControl().button();
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("表示：色覚に配慮"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.scheme().kind, Kind::Board);
        QCOMPARE(button->text(), QStringLiteral("表示：ボード用"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(form.scheme().kind, Kind::Standard);
        QCOMPARE(button->text(), QStringLiteral("表示：標準"));
        QCOMPARE(QApplication::focusWidget()->accessibleDescription(),
                 QStringLiteral("表示：標準"));
    }

    // Stepping round to 標準 again shows exactly what the window showed before it left it.
    void theDesignedLookComesBackWhole() {
        auto lesson = TestKit::shownLesson();
        Form1 &form = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QCheckBox *box : form.indicatorSwitches())
            box->setChecked(true);
        form.Command7->click();
        QCoreApplication::processEvents();
        const QImage before = TestKit::render(form);
        for (Kind kind : {Kind::ColourSafe, Kind::Board, Kind::Standard})
            form.setScheme(kind);
        QCoreApplication::processEvents();
        QCOMPARE(TestKit::render(form), before);
    }

    // The graph area holds what it shows: the scheme's name is told ahead of it there.
    void theGraphAreaTellsTheSchemeBeforeWhatItShows() {
        ScriptedSeam seam;
        auto lesson = TestKit::shownLesson(&seam);
        Form1 &form = lesson->form();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Command2->click();
        seam.serveUntil([&] { return lesson->runs().running() == 0; });
        form.graph()->setFocus();
        const QString shown = form.graph()->accessibleDescription();
        QVERIFY(!shown.isEmpty());
        QTest::keyClick(form.graph(), Qt::Key_F9);
        QCOMPARE(form.graph()->accessibleDescription(),
                 QStringLiteral("表示：色覚に配慮。") + shown);
    }

    // "初期画面" resets the lines' widths and places, not how they are drawn.
    void theInitialScreenKeepsTheScheme() {
        ScriptedSeam seam;
        auto lesson = TestKit::shownLesson(&seam);
        Form1 &form = lesson->form();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setScheme(Kind::Board);
        form.Command2->click();
        seam.serveUntil([&] { return lesson->runs().running() == 0; });
        form.Command3->click();
        QCOMPARE(form.scheme().kind, Kind::Board);
        QCOMPARE(form.Line12->borderWidth(), 3);
        QCOMPARE(form.Line12->drawnWidth(), 5);
        QCOMPARE(form.Line10->color(), DisplayScheme::of(Kind::Board).graphQ);
        QCOMPARE(form.Label4[1]->font().pixelSize(), 14);
    }

    // On a projector's full screen the board scheme's small captions show at least as tall as
    // the lesson's face at 14 designed px.
    void boardCaptionsAreLargeEnough() {
        auto lesson = TestKit::shownLesson();
        Form1 &form = lesson->form();
        QVERIFY(TestKit::showOnTheBoard(form));
        form.setScheme(Kind::Board);
        lesson->sidePanel().setOpen(true);
        QCoreApplication::processEvents();
        const double factor = form.lessonScale().factor;
        QVERIFY(factor > 1.5);
        struct Caption {
            QString text;
            QRect box; // window pixels
            bool bold;
        };
        std::vector<Caption> captions;
        for (QRadioButton *option : form.Option1) {
            QStyleOptionButton style;
            style.initFrom(option);
            const QRect text =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            captions.push_back(
                {option->text(), QRect(option->mapTo(&form, text.topLeft()), text.size()), false});
        }
        for (const SceneLabel *label : {form.Label4[1], form.Label4[2]}) {
            const QPoint corner = TestKit::windowPoint(form, QPointF(label->left(), label->top()));
            const QPoint far = TestKit::windowPoint(
                form, QPointF(label->left() + label->width(), label->top() + label->height()));
            captions.push_back({label->caption(), QRect(corner, far), label->font().bold()});
        }
        QLineEdit *field = form.Combo1->lineEdit();
        field->setText(QStringLiteral("20"));
        captions.push_back(
            {QStringLiteral("20"), QRect(field->mapTo(&form, QPoint()), field->size()), false});
        const QImage again = TestKit::render(form);
        // The side panel's table heads its columns in that size too.
        QHeaderView *headings = lesson->sidePanel().panel()->values->horizontalHeader();
        QCOMPARE(lesson->sidePanel().panel()->values->headingPixels(), 14);
        QVERIFY(headings->font().pixelSize() >= std::lround(14 * factor));
        for (const Caption &caption : captions) {
            const int seen = inkHeight(again, caption.box);
            const int wanted = inkHeightAt14(caption.text, factor, caption.bold);
            QVERIFY2(seen >= wanted - 1, qPrintable(QStringLiteral("%1: %2 px tall, %3 wanted")
                                                        .arg(caption.text)
                                                        .arg(seen)
                                                        .arg(wanted)));
        }
    }

    // The board scheme moves only the pen choices and their row labels; nothing it shows
    // overlaps anything else.
    void boardBoxesStayApart() {
        auto standard = TestKit::shownLesson();
        auto board = TestKit::shownLesson();
        QVERIFY(QTest::qWaitForWindowExposed(&board->form()));
        board->form().setScheme(Kind::Board);
        for (Lesson *lesson : {standard.get(), board.get()})
            lesson->sidePanel().setOpen(true);

        const auto boxesIn = [](QWidget *parent) {
            std::vector<std::pair<QWidget *, QRect>> boxes;
            for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!child->isWindow() && child->isVisibleTo(parent))
                    boxes.emplace_back(child, DesignedLayout::geometry(child));
            return boxes;
        };
        Form1 &f = board->form(), &g = standard->form();
        const std::vector<std::pair<QWidget *, QWidget *>> parents = {
            {&f, &g},
            {f.graph(), g.graph()},
            {f.Frame1, g.Frame1},
            {f.Frame2, g.Frame2},
            {board->sidePanel().panel(), standard->sidePanel().panel()}};
        for (const auto &[mine, theirs] : parents) {
            const auto boxes = boxesIn(mine), before = boxesIn(theirs);
            QCOMPARE(boxes.size(), before.size());
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const bool pen = boxes[i].first->inherits("QRadioButton");
                if (!pen)
                    QCOMPARE(boxes[i].second, before[i].second);
                // The check boxes under "グラフ表示" share a row of pixels as designed.
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    QVERIFY2(!boxes[i].second.intersects(boxes[j].second) ||
                                 (!pen && before[i].second.intersects(before[j].second) &&
                                  !boxes[j].first->inherits("QRadioButton")),
                             qPrintable(QStringLiteral("%1 and %2")
                                            .arg(boxes[i].first->accessibleName(),
                                                 boxes[j].first->accessibleName())));
            }
        }
        // The rows' labels, beside the pen choices and each other.
        const auto boxOf = [](const SceneLabel *label) {
            return QRectF(label->left(), label->top(), label->width(), label->height());
        };
        const QRectF thin = boxOf(f.Label4[1]), thick = boxOf(f.Label4[2]);
        QVERIFY(!thin.intersects(thick));
        for (QRadioButton *option : f.Option1)
            for (const QRectF &label : {thin, thick})
                QVERIFY2(!label.intersects(DesignedLayout::geometry(option)),
                         qPrintable(option->accessibleName()));
    }
};

QTEST_MAIN(TestDisplayScheme)
#include "tst_display_scheme.moc"
