#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

class QWidget;

// How the lesson's designed 1024 x 687 layout stands in a window of another size: uniformly
// enlarged or reduced by `factor` and centred, its top-left corner at `origin` (window pixels).
// Every position of the layout stays in designed units; this maps them to what the window shows.
struct LessonScale {
    static constexpr int designedWidth = 1024;
    static constexpr int designedHeight = 687;
    static constexpr double smallest = 0.5;

    double factor = 1;
    QPoint origin;

    // The largest scale at which the whole layout, `width` designed pixels wide (the lesson's own
    // or wider with what stands beside it), fits the client area, but not below `smallest`.
    static LessonScale fit(QSize client, int width = designedWidth);
    // The client size below which a layout `width` designed pixels wide would be cut off.
    static QSize minimumClient(int width = designedWidth);
    // The designed client size, `width` designed pixels wide, where it fits in `room`, else the
    // largest of that shape that does (whole pixels, each side taken down), but not below the
    // minimum.
    static QSize designedFitting(QSize room, int width = designedWidth);

    bool isIdentity() const { return factor == 1 && origin.isNull(); }
    bool operator==(const LessonScale &other) const = default;

    // A designed edge in window pixels: every edge is rounded on its own, so boxes that meet in
    // the layout still meet.
    int edgeX(double x) const;
    int edgeY(double y) const;
    // A designed box as the window's whole pixels it covers, for placing a control.
    QRect placed(const QRect &designed) const;
    // The window pixels a designed area may touch, rounded outward and a pixel more all round.
    QRect covering(const QRectF &designed) const;
    // The designed area a window rectangle shows, rounded outward to whole designed pixels.
    QRect designedArea(const QRect &window) const;

    // The scale of the window `widget` belongs to; plain for a widget of no lesson window. The
    // search goes through popups to the widget that opened them.
    static LessonScale of(const QWidget *widget);

    // A window whose layout is scaled: it answers `of` for itself and everything in it.
    class Host {
    public:
        virtual ~Host() = default;
        virtual LessonScale lessonScale() const = 0;
    };
};
