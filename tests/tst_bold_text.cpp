#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonFont.h"
#include "SceneLabel.h"
#include "SidePanelControl.h"
#include "TestKit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A bold text of the window as it shows it: its caption and its font.
struct BoldText {
    QString text;
    QFont font;
};

void addBoldLabels(const Canvas &canvas, std::vector<BoldText> &texts) {
    for (const auto &item : canvas.items()) {
        const auto *label = dynamic_cast<const SceneLabel *>(item.get());
        if (label && label->font().bold() && !label->caption().trimmed().isEmpty())
            texts.push_back({label->caption(), label->font()});
    }
}

// Every bold word of the window, each caption at each of its sizes once.
std::vector<BoldText> boldTexts(const Form1 &form) {
    std::vector<BoldText> texts;
    addBoldLabels(form, texts);
    addBoldLabels(*form.graph(), texts);
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (!widget->font().bold())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            text = field->text();
        if (!text.trimmed().isEmpty())
            texts.push_back({text, widget->font()});
    }
    std::vector<BoldText> once;
    for (const BoldText &t : texts) {
        // A filled sign such as "◀" grows by its rim only: the words are what shows a bold.
        if (std::none_of(t.text.begin(), t.text.end(),
                         [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        const bool seen = std::any_of(once.begin(), once.end(), [&](const BoldText &o) {
            return o.text == t.text && o.font.pixelSize() == t.font.pixelSize();
        });
        if (!seen)
            once.push_back(t);
    }
    return once;
}

// The pixels at least half covered by ink when the text is drawn black on white at the screen's
// scale. A bold drawn in thin grey strokes spreads its ink over lighter pixels and has no more
// of these than the regular.
int darkPixels(const QString &text, const QFont &font) {
    const qreal ratio = qApp->devicePixelRatio();
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 8, metrics.height() + 8);
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(4, 4 + metrics.ascent()), text);
    }
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(line[x]) < 128 ? 1 : 0;
    }
    return dark;
}

} // namespace

// The captions the window shows in bold (the tags under the walkers, the gap value, "太字" and
// the rest) are drawn heavier than the same words in the regular face: a face without a bold
// style of its own is emboldened by the font engine, which must not leave it looking regular.
// The test program carries the packages' face beside it, so it draws what a package draws.
class TestBoldText : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Lesson> lesson;

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        lesson = TestKit::shownLesson();
        QVERIFY(QTest::qWaitForWindowExposed(&lesson->form()));
        // The side panel's headings, formulas' names and time buttons are bold too.
        lesson->sidePanel().setOpen(true);
        QVERIFY(lesson->sidePanel().panel());
    }
    void cleanupTestCase() { lesson.reset(); }

    void theWindowsBoldTextsAreAllFound() {
        QStringList found;
        for (const BoldText &t : boldTexts(lesson->form()))
            found << t.text;
        for (const QString &text : {QStringLiteral("Ｐさん"), QStringLiteral("Ｑさん"),
                                    QStringLiteral("000"), QStringLiteral("太字")})
            QVERIFY2(found.contains(text), qPrintable(found.join(QLatin1Char(' '))));
    }

    void aBoldTextIsHeavierThanTheRegular_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("bold");
        for (const BoldText &t : boldTexts(lesson->form()))
            QTest::newRow(
                qPrintable(QStringLiteral("%1 at %2 px").arg(t.text).arg(t.font.pixelSize())))
                << t.text << t.font;
    }
    void aBoldTextIsHeavierThanTheRegular() {
        QFETCH(QString, text);
        QFETCH(QFont, bold);
        const int heavy = darkPixels(text, bold);
        const int regular = darkPixels(text, LessonFont::face(bold.pixelSize()));
        // The engines that embolden well give a bold a quarter to three fifths more dark pixels.
        QVERIFY2(heavy * 100 >= regular * 115,
                 qPrintable(QStringLiteral("%1 dark pixels in bold, %2 in the regular, at %3")
                                .arg(heavy)
                                .arg(regular)
                                .arg(qApp->devicePixelRatio())));
    }
};

QTEST_MAIN(TestBoldText)
#include "tst_bold_text.moc"
