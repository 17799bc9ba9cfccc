#include "LessonFont.h"

#include <QFontMetrics>
#include <QStringList>

#include <cmath>

namespace LessonFont {

namespace {
QStringList &families() {
    static QStringList list{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                            QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    return list;
}
} // namespace

void preferFamily(const QString &family) {
    families().removeAll(family);
    families().prepend(family);
}

QFont face(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families());
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int lineHeight(const QFont &font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return QFontMetrics(font).height();
}

int baseline(const QFont &font) {
    // The designed face puts its baseline at 0.86 of the em from the top.
    return static_cast<int>(std::lround(lineHeight(font) * 0.86));
}

QFont condensedToFit(QFont font, const QString &text, int width) {
    int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width || natural <= 0)
        return font;
    int stretch = std::max(50, width * 100 / natural);
    for (; stretch > 50; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    font.setStretch(stretch);
    return font;
}

} // namespace LessonFont
