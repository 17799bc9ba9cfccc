// The cost of the pen per mouse move: a stroke of 1000 moves over the graph area, each move
// delivered through the window as the platform delivers it, handled by the pen and painted
// before the next one. Prints the median, 95th percentile and worst move in milliseconds. Also at
// the full screen of a projector and of a 3840 x 2160 display, and the cost of a change of scale
// with a board full of writing. Then undo: one stroke taken back and redrawn with a thousand on
// the board, a wipe taken back, and the memory that 200 thick strokes and their history take.
#include "ClientOfWidth.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "InkHistory.h"
#include "Lesson.h"
#include "LessonScale.h"
#include "Pen.h"
#include "Percentile.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRadioButton>
#include <QtTest>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int movesPerStroke = 1000;

// Shows the lesson's window, at the client size where one is given, and waits for it; false,
// with the benchmark skipped, if it never showed.
bool shown(Lesson &lesson, benchmark::State &state, QSize client = {}) {
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    if (client.isValid())
        form.resize(client);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window never showed");
        return false;
    }
    return true;
}

// Back and forth across the graph area in 4-px steps, a little wavy, crossing the grid, the
// axes' labels and the graph lines' idle places.
QPoint pathPoint(int k) {
    const int run = 620;
    const int along = 4 * k;
    const int lap = along / run;
    const int offset = along % run;
    const int x = lap % 2 == 0 ? 80 + offset : 80 + run - offset;
    const int y = 60 + 60 * lap + int(std::lround(8 * std::sin(k / 5.0)));
    return {x, y};
}

// Counts the graph area's paints and the pixels they cover, to show that a move repaints only
// what its segment touched.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += double(rect.width()) * rect.height();
        }
        return false;
    }
};

// range(0): the pen choice; range(1): 1 with the left button held, 0 for moves with the pen up;
// range(2): the client width, as in the step benchmark.
void PenStroke(benchmark::State &state) {
    const int choice = int(state.range(0));
    const bool penDown = state.range(1) == 1;
    Lesson lesson;
    if (!shown(lesson, state, clientOfWidth(int(state.range(2)))))
        return;
    Form1 &form = lesson.form();
    QTest::mouseClick(form.Option1[choice == 0 ? 4 : 0], Qt::LeftButton);
    QTest::mouseClick(form.Option1[choice], Qt::LeftButton);
    QWindow *window = form.windowHandle();
    // Graph-area points to window pixels at the scale.
    const double factor = form.lessonScale().factor;
    auto inWindow = [&form, factor](QPoint graph) {
        return form.graph()->mapTo(&form, QPointF(graph) * factor).toPoint();
    };
    PaintCounter counter;
    form.graph()->installEventFilter(&counter);

    std::vector<double> perMove;
    perMove.reserve(std::size_t(movesPerStroke) * 8);
    for (auto _ : state) {
        form.graph()->clearSurface();
        QCoreApplication::processEvents();
        counter.paints = 0;
        counter.pixels = 0;
        if (penDown)
            QTest::mousePress(window, Qt::LeftButton, {}, inWindow(pathPoint(0)));
        double stroke = 0;
        for (int k = 1; k <= movesPerStroke; ++k) {
            const QPoint at = inWindow(pathPoint(k));
            const auto start = std::chrono::steady_clock::now();
            // Delivers the move and then processes events, which paints what the move changed.
            QTest::mouseMove(window, at);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            perMove.push_back(took.count());
            stroke += took.count();
        }
        if (penDown)
            QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(pathPoint(movesPerStroke)));
        state.SetIterationTime(stroke / 1000.0);
        state.counters["paints_per_move"] = double(counter.paints) / movesPerStroke;
        state.counters["painted_px_per_move"] = counter.pixels / movesPerStroke;
    }
    state.counters["median_ms_per_move"] = percentile(perMove, 0.5);
    state.counters["p95_ms_per_move"] = percentile(perMove, 0.95);
    state.counters["worst_ms_per_move"] = percentile(perMove, 1.0);
    state.SetLabel(penDown ? "1000 moves drawing" : "1000 moves, pen up");
}

// A change of the window's size with 10 000 lines of writing on the board: the lesson laid out at
// the new scale, the writing drawn again and the whole window repainted. range(0): the client
// width gone to from the designed one, or the designed one from it.
void RescaleWithWriting(benchmark::State &state) {
    constexpr int lines = 10'000;
    constexpr int movesPerLine = 100;
    const QSize wide = clientOfWidth(int(state.range(0)));
    Lesson lesson;
    if (!shown(lesson, state))
        return;
    Form1 &form = lesson.form();
    // Strokes of 100 moves, written in turn with the pens and erasers, across the board.
    QWindow *window = form.windowHandle();
    const QPoint offset = form.graph()->mapTo(&form, QPoint(0, 0));
    const int choices[] = {0, 4, 2, 6, 3, 8, 11, 7};
    for (int stroke = 0; stroke < lines / movesPerLine; ++stroke) {
        QTest::mouseClick(form.Option1[choices[stroke % 8]], Qt::LeftButton);
        const int from = (stroke * movesPerLine) % movesPerStroke;
        QTest::mousePress(window, Qt::LeftButton, {}, pathPoint(from) + offset);
        for (int k = 1; k <= movesPerLine; ++k)
            QTest::mouseMove(window, pathPoint(from + k) + offset);
        QTest::mouseRelease(window, Qt::LeftButton, {}, pathPoint(from + movesPerLine) + offset);
    }
    GraphCanvas &graph = *form.graph();
    if (graph.surfaceLines().size() != std::size_t(lines)) {
        state.SkipWithError("the writing is not all on the board");
        return;
    }
    QCoreApplication::processEvents();
    std::vector<double> perChange, wider;
    bool toWide = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        form.resize(toWide ? wide : clientOfWidth(1024));
        QCoreApplication::processEvents();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        perChange.push_back(took.count());
        if (toWide)
            wider.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
        toWide = !toWide;
    }
    state.counters["median_ms_per_change"] = percentile(perChange, 0.5);
    state.counters["worst_ms_per_change"] = percentile(perChange, 1.0);
    state.counters["median_ms_per_widening"] = percentile(wider, 0.5);
    state.SetLabel("10 000 lines of writing");
}

// The path's points that lie on the board: nine laps across it.
constexpr int boardPoints = 1300;

// Strokes of `moves` moves each, written in turn with the pens and erasers across the board,
// through the window.
void writeStrokes(Form1 &form, int strokes, int moves, std::initializer_list<int> choices) {
    QWindow *window = form.windowHandle();
    const double factor = form.lessonScale().factor;
    auto inWindow = [&form, factor](QPoint graph) {
        return form.graph()->mapTo(&form, QPointF(graph) * factor).toPoint();
    };
    const std::vector<int> pens(choices);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        QTest::mouseClick(form.Option1[pens[std::size_t(stroke) % pens.size()]], Qt::LeftButton);
        // Spread over the board, so that a stroke undone lies over others.
        const int from = (stroke * 37) % (boardPoints - moves);
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(pathPoint(from)));
        for (int k = 1; k <= moves; ++k)
            QTest::mouseMove(window, inWindow(pathPoint(from + k)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(pathPoint(from + moves)));
    }
}

// Undo of the last stroke, and its redo, with 1000 strokes of 20 moves on the board: the history
// steps back, the surface is drawn again where the stroke lay, and the window repaints it.
// range(0): the client width.
void UndoStroke(benchmark::State &state) {
    constexpr int strokes = 1000;
    Lesson lesson;
    if (!shown(lesson, state, clientOfWidth(int(state.range(0)))))
        return;
    Form1 &form = lesson.form();
    QCoreApplication::processEvents();
    writeStrokes(form, strokes, 20, {4, 6, 3, 0, 7, 10});
    InkHistory &history = lesson.pen().history();
    if (form.graph()->strokeCount() + 1 < strokes) {
        state.SkipWithError("the writing is not all on the board");
        return;
    }
    QCoreApplication::processEvents();
    std::vector<double> undos, redos;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        history.undo();
        QCoreApplication::processEvents();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        undos.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
        start = std::chrono::steady_clock::now();
        history.redo();
        QCoreApplication::processEvents();
        took = std::chrono::steady_clock::now() - start;
        redos.push_back(took.count());
    }
    state.counters["median_ms_per_undo"] = percentile(undos, 0.5);
    state.counters["worst_ms_per_undo"] = percentile(undos, 1.0);
    state.counters["median_ms_per_redo"] = percentile(redos, 0.5);
    state.SetLabel("1000 strokes on the board");
}

// A wipe taken back with 1000 strokes of 20 moves: the whole surface drawn again from the data.
// range(0): the client width.
void UndoWipe(benchmark::State &state) {
    Lesson lesson;
    if (!shown(lesson, state, clientOfWidth(int(state.range(0)))))
        return;
    Form1 &form = lesson.form();
    QCoreApplication::processEvents();
    writeStrokes(form, 1000, 20, {4, 6, 3, 0, 7, 10});
    InkHistory &history = lesson.pen().history();
    history.wipe();
    QCoreApplication::processEvents();
    std::vector<double> undos;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        history.undo();
        QCoreApplication::processEvents();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        undos.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
        history.redo();
        QCoreApplication::processEvents();
    }
    state.counters["median_ms_per_undo"] = percentile(undos, 0.5);
    state.SetLabel("1000 strokes brought back");
}

double heapInUse() {
#if defined(__GLIBC__)
    return double(mallinfo2().uordblks);
#else
    return 0;
#endif
}

// The heap that 200 thick strokes of 100 moves take, with their undo history; then the same
// after they are wiped (the wipe keeps them for undo) and again after undoing the wipe.
void InkMemory(benchmark::State &state) {
    Lesson lesson;
    if (!shown(lesson, state))
        return;
    Form1 &form = lesson.form();
    InkHistory &history = lesson.pen().history();
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const double before = heapInUse();
        writeStrokes(form, 200, 100, {4, 6, 5});
        QCoreApplication::processEvents();
        const double written = heapInUse();
        history.wipe();
        const double wiped = heapInUse();
        history.undo();
        const double back = heapInUse();
        state.counters["kib_200_thick_strokes"] = (written - before) / 1024;
        state.counters["kib_after_wipe"] = (wiped - before) / 1024;
        state.counters["kib_after_undo"] = (back - before) / 1024;
        state.counters["undo_steps"] = double(history.undoSteps());
        state.SetIterationTime(1e-3);
    }
    state.SetLabel("200 thick strokes of 100 moves");
}

} // namespace

BENCHMARK(UndoStroke)
    ->ArgName("client_width")
    ->Arg(1024)
    ->Arg(3840)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

BENCHMARK(UndoWipe)
    ->ArgName("client_width")
    ->Arg(1024)
    ->Arg(3840)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK(InkMemory)->UseManualTime()->Iterations(1);

BENCHMARK(PenStroke)
    ->ArgNames({"choice", "pen_down", "client_width"})
    ->Args({4, 1, 1024}) // red, thick: 6 px
    ->Args({7, 1, 1024}) // the large eraser: 25 px, with its cursor following
    ->Args({7, 0, 1024}) // the eraser's cursor following the pointer, nothing drawn
    ->Args({0, 1, 1024}) // red, thin: 3 px
    ->Args({4, 1, 1920})
    ->Args({7, 1, 1920})
    ->Args({4, 1, 3840})
    ->Args({7, 1, 3840})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK(RescaleWithWriting)
    ->ArgName("client_width")
    ->Arg(1920)
    ->Arg(3840)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
