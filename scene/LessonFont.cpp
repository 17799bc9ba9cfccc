#include "LessonFont.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cmath>

namespace LessonFont {

namespace {

// The designed face under its Japanese and its English name.
const QString designedFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString designedFaceEnglish = QStringLiteral("MS PGothic");

bool designedFaceInstalled() {
    static const bool installed =
        QFontDatabase::hasFamily(designedFace) || QFontDatabase::hasFamily(designedFaceEnglish);
    return installed;
}

// A package that carries the lesson's cut of IPA P Gothic beside the program (Windows set to
// another language has no "ＭＳ Ｐゴシック") makes it the program's own face, once, before the
// first text is laid out.
void loadPackagedFace() {
    static const bool loaded = [] {
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/LessonPGothic.ttf");
        // The file first: where none is packaged (Linux), the font families are not asked for.
        return QFile::exists(file) && !designedFaceInstalled() &&
               QFontDatabase::addApplicationFont(file) >= 0;
    }();
    (void)loaded;
}

// A face the program loaded itself, ahead of every installed one; empty while there is none.
QString &preferredFamily() {
    static QString family;
    return family;
}

// The lesson's families that are installed, in order of preference; all of them where none is,
// so that the font database falls back as it always has. Read once from the list of installed
// families: the font database looks a family it lacks up anew, as an alias, for every face it is
// asked for, and so does QFontDatabase::hasFamily, each costing more than a face (the designed
// face is missing from every Linux desktop).
const QStringList &installedFamilies() {
    static const QStringList families = [] {
        const QStringList all{designedFace, designedFaceEnglish, QStringLiteral("Lesson P Gothic"),
                              QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
        const QStringList known = QFontDatabase::families();
        QStringList installed;
        for (const QString &family : all) {
            if (known.contains(family, Qt::CaseInsensitive))
                installed.append(family);
        }
        return installed.isEmpty() ? all : installed;
    }();
    return families;
}

} // namespace

void preferFamily(const QString &family) {
    preferredFamily() = family;
}

QFont face(int pixelSize, bool bold) {
    loadPackagedFace();
    QFont font;
    QStringList families = installedFamilies();
    if (!preferredFamily().isEmpty())
        families.prepend(preferredFamily());
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStyleStrategy(QFont::PreferAntialias);
#ifdef Q_OS_WIN
    // IPA P Gothic has no bold style, so its bold is synthesised, and its gasp table asks for
    // unsmoothed black glyphs from 9 to 16 pixels. Wine's GDI smooths a synthesised bold all the
    // same and thickens it by only a 24th of the em: its bold there comes out in thin grey
    // strokes, lighter than the black regular beside it. Qt draws a face without hinting with
    // DirectWrite, as it draws every face on a scaled screen, and its bold is bold. The designed
    // face keeps the bold GDI gives it.
    if (bold && !designedFaceInstalled())
        font.setHintingPreference(QFont::PreferNoHinting);
#endif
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
