#include "FreshScroll.h"

#include <QFont>
#include <QImage>
#include <QLineEdit>

void forgetScroll(QLineEdit &field) {
    // Qt forgets the old scroll only where the text fits: one paint with a font small enough
    // for any text to fit sets it back to where the alignment puts the text, as in a new field.
    // The paint goes into a one-pixel picture, so nothing shows of it.
    const bool ownFont = field.testAttribute(Qt::WA_SetFont);
    const QFont font = field.font();
    QFont tiny = font;
    tiny.setPixelSize(1);
    field.setFont(tiny);
    QImage scratch(1, 1, QImage::Format_RGB32);
    field.render(&scratch, QPoint(), QRegion(0, 0, 1, 1));
    // A field without a font of its own goes on taking its box's.
    field.setFont(ownFont ? font : QFont());
}
