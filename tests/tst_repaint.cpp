#include "ApplyStepFrame.h"
#include "Canvas.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "JourneyModel.h"
#include "Lesson.h"
#include "SceneLabel.h"
#include "SceneLine.h"
#include "ShownLessonTest.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <memory>
#include <set>

namespace {

// What the window shows now: the backing store as the partial repaints left it.
QImage shown(Form1 &form) {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The same window repainted from scratch.
QImage repaintedWhole(Form1 &form) {
    form.update();
    for (QWidget *child : form.findChildren<QWidget *>())
        child->update();
    QCoreApplication::processEvents();
    return shown(form);
}

} // namespace

// Repainting only what changed must give the picture a repaint of everything gives.
class TestRepaint : public ShownLessonTest {
    Q_OBJECT

private slots:
    void stepsRepaintWhatTheyChange_data() {
        QTest::addColumn<bool>("both");
        QTest::addColumn<bool>("penStroke");
        QTest::newRow("P and Q") << true << false;
        QTest::newRow("P alone") << false << false;
        QTest::newRow("P and Q over a pen stroke") << true << true;
    }

    void stepsRepaintWhatTheyChange() {
        QFETCH(bool, both);
        QFETCH(bool, penStroke);
        for (QCheckBox *box : form().indicatorSwitches())
            box->setChecked(true);
        if (penStroke) {
            form().graph()->setDrawWidth(4);
            form().graph()->drawSurfaceLine(QPointF(60, 520), QPointF(650, 40), Qt::blue);
        }
        repaintedWhole(form());
        // The phase boundaries, where lines start and stop and boxes meet, and steps between.
        const std::set<int> checked = {600, 599, 550, 401, 400, 399, 351, 350, 349, 250, 101, 100};
        for (const JourneyPhase phase : journeyPhases) {
            for (int i = phase.first; i >= phase.last; --i) {
                applyStepFrame(form(), stepFrame(both ? Walkers::PQ : Walkers::P, phase, i,
                                                 switchesOf(form())));
                QCoreApplication::processEvents();
                if (!checked.count(i))
                    continue;
                const QImage partial = shown(form());
                const QImage whole = repaintedWhole(form());
                const QString difference = TestKit::firstDifference(partial, whole);
                QVERIFY2(difference.isEmpty(),
                         qPrintable(QStringLiteral("step %1: %2").arg(i).arg(difference)));
            }
        }
        // "初期画面" sends every line and box back to its idle place in one go.
        form().Command3->click();
        QCoreApplication::processEvents();
        const QImage partial = shown(form());
        const QString difference = TestKit::firstDifference(partial, repaintedWhole(form()));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("reset: ") + difference));
    }

    // A run at "0" shows every step before it returns to the event loop, and the window is
    // painted once, at its end.
    void aRunThatNeverWaitsRepaintsWhatItChanged_data() {
        QTest::addColumn<bool>("both");
        QTest::newRow("P and Q") << true;
        QTest::newRow("P alone") << false;
    }

    void aRunThatNeverWaitsRepaintsWhatItChanged() {
        QFETCH(bool, both);
        for (QCheckBox *box : form().indicatorSwitches())
            box->setChecked(true);
        form().Combo1->setCurrentText(QStringLiteral("0"));
        repaintedWhole(form());
        (both ? form().Command2 : form().Command1)->click();
        QCoreApplication::processEvents();
        // The value boxes stand where their last Left and Top put them.
        for (const TextBox *box : {form().Text2, form().Text3})
            QCOMPARE(box->pos(),
                     QPoint(int(std::lround(box->left())), int(std::lround(box->top()))));
        const QImage partial = shown(form());
        const QString difference = TestKit::firstDifference(partial, repaintedWhole(form()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void repaintsBesideALabelKeepTheGlyphsThatReachOutOfIt() {
        repaintedWhole(form());
        // Strips just outside each label's opaque box, where ink of its glyphs may lie.
        for (Canvas *canvas :
             {static_cast<Canvas *>(&form()), static_cast<Canvas *>(form().graph())}) {
            for (const auto &item : canvas->items()) {
                const auto *label = dynamic_cast<const SceneLabel *>(item.get());
                if (!label)
                    continue;
                const QRect box(int(label->left()), int(label->top()), int(label->width()),
                                int(label->height()));
                for (const QRect strip :
                     {QRect(box.left() - 3, box.bottom() + 1, box.width() + 6, 3),
                      QRect(box.left() - 3, box.top() - 3, box.width() + 6, 3),
                      QRect(box.left() - 3, box.top(), 3, box.height()),
                      QRect(box.right() + 1, box.top(), 3, box.height())})
                    canvas->repaintArea(strip);
            }
        }
        QCoreApplication::processEvents();
        const QImage partial = shown(form());
        const QString difference = TestKit::firstDifference(partial, repaintedWhole(form()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Level and upright lines are painted in pieces when only part of them is repainted: what
    // shows must be what Qt's stroke of the whole line shows, caps and all.
    void levelAndUprightLinesShowAsTheirWholeStroke_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<QRegion>("repainted");
        const QRect across(0, 96, 200, 9), nearStart(0, 14, 200, 12), nearEnd(0, 170, 200, 14),
            atCutEdge(0, 60, 200, 1);
        const struct {
            const char *name;
            QRegion region;
        } repaints[] = {
            {"whole", QRegion(0, 0, 200, 200)},
            {"strip across the middle", across},
            {"strip over the first end", nearStart},
            {"strip over the last end", nearEnd},
            {"one row", atCutEdge},
            {"middle and an end", QRegion(across).united(nearEnd)},
        };
        for (int width = 1; width <= 5; ++width) {
            for (const bool upright : {true, false}) {
                for (const auto &repaint : repaints) {
                    // A level line sees the same strips turned a quarter round.
                    QRegion region;
                    for (const QRect &r : repaint.region)
                        region += upright ? r : QRect(r.y(), r.x(), r.height(), r.width());
                    QTest::addRow("%d px %s, %s", width, upright ? "upright" : "level",
                                  repaint.name)
                        << width << upright << region;
                }
            }
        }
    }
    void levelAndUprightLinesShowAsTheirWholeStroke() {
        QFETCH(int, width);
        QFETCH(bool, upright);
        QFETCH(QRegion, repainted);
        const QPoint from = upright ? QPoint(100, 20) : QPoint(20, 100);
        const QPoint to = upright ? QPoint(100, 180) : QPoint(180, 100);
        Canvas canvas(nullptr, Qt::white);
        canvas.resize(200, 200);
        canvas.add<SceneLine>(Qt::black, width)->setEnds(from.x(), from.y(), to.x(), to.y());

        QImage ours(200, 200, QImage::Format_RGB32), stroked(200, 200, QImage::Format_RGB32);
        ours.fill(Qt::white);
        stroked.fill(Qt::white);
        {
            QPainter painter(&ours);
            painter.setClipRegion(repainted);
            canvas.paintScene(painter, repainted);
        }
        {
            QPainter painter(&stroked);
            painter.setClipRegion(repainted);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::black, width, Qt::SolidLine,
                                width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
            painter.drawLine(from, to);
        }
        QCOMPARE(ours, stroked);
    }

    // A canvas knows each object's place without searching: one added behind another moves
    // every object behind it back one place.
    void objectsAddedBehindOthersMoveThoseBehindThemBack() {
        Canvas canvas(nullptr, Qt::white);
        SceneLine *front = canvas.add<SceneLine>(Qt::black, 1);
        SceneLine *layerFront = canvas.add<SceneLine>(Qt::black, 1);
        canvas.add<SceneLine>(Qt::black, 1);
        canvas.keepInStaticLayer(layerFront);
        canvas.addBehind<SceneLine>(front, Qt::black, 1);
        canvas.addBehind<SceneLine>(layerFront, Qt::black, 1);
        canvas.add<SceneLine>(Qt::black, 1);
        for (std::size_t k = 0; k < canvas.items().size(); ++k)
            QCOMPARE(canvas.indexOf(canvas.items()[k].get()), int(k));
    }

    void bandCoversEveryBoxAlongTheLine_data() {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<int>("width");
        QTest::newRow("steep, rising right") << QLine(70, 505, 170, 105) << 5;
        QTest::newRow("shallow, rising right") << QLine(70, 505, 570, 465) << 5;
        QTest::newRow("diagonal") << QLine(70, 505, 570, 5) << 3;
        QTest::newRow("falling right") << QLine(10, 10, 300, 200) << 1;
        QTest::newRow("drawn backwards") << QLine(400, 60, 20, 300) << 5;
        QTest::newRow("short") << QLine(100, 100, 103, 140) << 5;
        QTest::newRow("level") << QLine(0, 300, 500, 300) << 3;
        QTest::newRow("upright") << QLine(200, 55, 200, 503) << 3;
        QTest::newRow("a point") << QLine(50, 50, 50, 50) << 5;
    }

    void bandCoversEveryBoxAlongTheLine() {
        QFETCH(QLine, line);
        QFETCH(int, width);
        Canvas canvas(nullptr, Qt::white);
        SceneLine *item = canvas.add<SceneLine>(Qt::black, width);
        item->setX1(float(line.x1()));
        item->setY1(float(line.y1()));
        item->setX2(float(line.x2()));
        item->setY2(float(line.y2()));
        // The boxes of 16 px along the line, each padded for the pen, added one by one.
        const int run = std::max(std::abs(line.dx()), std::abs(line.dy()));
        const int pieces = (line.dx() == 0 || line.dy() == 0) ? 1 : std::max(1, (run + 15) / 16);
        const int pad = width / 2 + 2;
        QRegion wanted;
        for (int k = 0; k < pieces; ++k) {
            const auto along = [&](int j) {
                return QPoint(line.x1() + line.dx() * j / pieces,
                              line.y1() + line.dy() * j / pieces);
            };
            const QPoint from = along(k), to = along(k + 1);
            wanted +=
                QRect(QPoint(std::min(from.x(), to.x()) - pad, std::min(from.y(), to.y()) - pad),
                      QPoint(std::max(from.x(), to.x()) + pad, std::max(from.y(), to.y()) + pad));
        }
        QCOMPARE(item->band().xored(wanted), QRegion());
        // Every pixel the line paints lies in the band.
        QImage picture(QSize(700, 600), QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            item->paint(painter, QRegion(picture.rect()));
        }
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    QVERIFY2(item->band().contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
