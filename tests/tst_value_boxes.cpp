#include "Form1.h"
#include "JourneyModel.h"
#include "NumberText.h"
#include "ShownLessonTest.h"
#include "TextBox.h"

#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

using BoxOf = std::function<TextBox *(Form1 &)>;

// `text` drawn in `font` as a box draws it: right-aligned in a strip of the box's height.
QImage drawn(const QString &text, const QFont &font, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignRight | Qt::AlignVCenter, text);
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(BoxOf)

// The value boxes lay out the numbers they are given at every step without OpenType shaping,
// which costs most of writing one; what they show of them must be what shaped text shows, and
// any other text, typed or written, keeps its shaping.
class TestValueBoxes : public ShownLessonTest {
    Q_OBJECT

    static void boxRows() {
        QTest::addColumn<BoxOf>("box");
        QTest::newRow("the time box") << BoxOf([](Form1 &f) { return f.Text1; });
        QTest::newRow("the time value box") << BoxOf([](Form1 &f) { return f.Text2; });
        QTest::newRow("the gap value box") << BoxOf([](Form1 &f) { return f.Text3; });
    }

private slots:
    void everyNumberOfARunShowsAsShapedTextDoes_data() { boxRows(); }
    void everyNumberOfARunShowsAsShapedTextDoes() {
        QFETCH(BoxOf, box);
        TextBox *field = box(form());
        QStringList numbers;
        for (int i = 600; i >= 100; --i)
            numbers << QString::fromStdString(TimeLabel(i));
        for (int metres = 0; metres <= 320; ++metres)
            numbers << QString::fromStdString(formatNumber(metres));
        for (const QString &number : numbers) {
            field->setText(number);
            const QFont unshaped = field->font();
            QVERIFY(unshaped.styleStrategy() & QFont::PreferNoShaping);
            QFont shaped = unshaped;
            shaped.setStyleStrategy(
                QFont::StyleStrategy(unshaped.styleStrategy() & ~QFont::PreferNoShaping));
            const QSize strip(field->width() * 2, field->height());
            QVERIFY2(drawn(number, unshaped, strip) == drawn(number, shaped, strip),
                     qPrintable(number));
        }
    }

    void otherTextKeepsItsShaping_data() { boxRows(); }
    void otherTextKeepsItsShaping() {
        QFETCH(BoxOf, box);
        TextBox *field = box(form());
        auto shaped = [field] { return !(field->font().styleStrategy() & QFont::PreferNoShaping); };
        field->setText(QStringLiteral(" 12.5"));
        QVERIFY(!shaped());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("abc"));
        QCOMPARE(field->text(), QStringLiteral("abc"));
        QVERIFY(shaped());
        field->setText(QStringLiteral("３分"));
        QVERIFY(shaped());
        // A change of scale sets the designed font again; the text still decides.
        form().resize(1536, 1031);
        QCoreApplication::processEvents();
        QVERIFY(shaped());
        field->setText(QStringLiteral("40.0"));
        QVERIFY(!shaped());
    }
};

QTEST_MAIN(TestValueBoxes)
#include "tst_value_boxes.moc"
