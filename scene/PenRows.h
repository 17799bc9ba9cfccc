#pragma once

#include <QFont>
#include <QRect>

class QRadioButton;
class QString;

// The pen choices' two rows in the graph area: thick above, thin below, each choice a
// designed box; and the same rows spaced for larger captions.
namespace PenRows {

struct Place {
    int index; // of Option1
    const char *caption;
    int left, top, width;
    bool thin() const;
};

constexpr int height = 17;
constexpr int thinRowTop = 24;
constexpr Place places[] = {
    {0, "赤", 112, 24, 41}, {1, "黄", 152, 24, 41}, {2, "青", 192, 24, 41},
    {8, "緑", 232, 24, 41}, {9, "紫", 272, 24, 41}, {3, "消しゴム", 312, 24, 65},
    {4, "赤", 112, 8, 41},  {5, "黄", 152, 8, 41},  {6, "青", 192, 8, 41},
    {10, "緑", 232, 8, 41}, {11, "紫", 272, 8, 41}, {7, "消しゴム", 312, 8, 65},
};

inline bool Place::thin() const {
    return top == thinRowTop;
}

// A choice's box: as designed, or, with `wide`, in rows a little taller that meet without
// overlapping, for captions of 14 px, in the same stretch of the graph area.
QRect box(const Place &place, bool wide);
// Where the rows' labels "太字" and "細字" stand, in the two spacings.
QPoint labelCorner(bool thin, bool wide);

// The face at `pixels`, narrowed as much as the caption must be to fit beside the choice's
// circle in its present box.
QFont captionFont(const QRadioButton &option, const QString &caption, int pixels);

} // namespace PenRows
