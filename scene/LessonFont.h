#pragma once

#include <QFont>
#include <QString>

// The one face of every text: "ＭＳ Ｐゴシック" where it is installed, else IPA P Gothic
// (installed, or carried in the package beside the program as fonts/LessonPGothic.ttf, a cut of
// it). Sizes are pixel heights (the point sizes of the layout at 96 dots per inch).
namespace LessonFont {

QFont face(int pixelSize, bool bold = false);

// Puts a family first in every face, ahead of the installed ones: a face the program loads
// itself, under the family name that loading gave it.
void preferFamily(const QString &family);

// The height of one line of text: the em of the face, as the layout boxes are measured.
int lineHeight(const QFont &font);

// Distance from the top of a line to its baseline.
int baseline(const QFont &font);

// The font narrowed just enough for `text` to fit in `width` pixels; unchanged if it fits.
// A substitute face is often wider than the designed one, and a caption must keep its box.
QFont condensedToFit(QFont font, const QString &text, int width);

} // namespace LessonFont
