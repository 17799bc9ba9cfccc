#include "TextItems.h"

#include <QtTest>

namespace {

using Boundary = QAccessible::TextBoundaryType;
using TextItems::Range;

enum class Query { At, Before, After };

Range ask(Query query, const QString &text, int offset, Boundary boundary) {
    switch (query) {
    case Query::At:
        return TextItems::at(text, offset, boundary);
    case Query::Before:
        return TextItems::before(text, offset, boundary);
    case Query::After:
        return TextItems::after(text, offset, boundary);
    }
    return {};
}

constexpr Boundary everyBoundary[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                      QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                      QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

} // namespace

Q_DECLARE_METATYPE(Query)
Q_DECLARE_METATYPE(Range)

class TextItemsTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<Query>("query");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<Boundary>("boundary");
        QTest::addColumn<Range>("expected");

        const Boundary word = QAccessible::WordBoundary, sentence = QAccessible::SentenceBoundary,
                       character = QAccessible::CharBoundary, line = QAccessible::LineBoundary;
        const QString time = QStringLiteral("0.0"), gap = QStringLiteral(" 80"),
                      words = QStringLiteral("20 50");
        QTest::newRow("a decimal number is one word")
            << Query::At << time << 1 << word << Range{0, 3};
        QTest::newRow("at the end of a number the word is empty there")
            << Query::At << time << 3 << word << Range{3, 3};
        QTest::newRow("at the end the sentence is empty there")
            << Query::At << time << 3 << sentence << Range{3, 3};
        QTest::newRow("at the end the character is empty there")
            << Query::At << time << 3 << character << Range{3, 3};
        QTest::newRow("at the end the line is still the whole text")
            << Query::At << time << 3 << line << Range{0, 3};
        QTest::newRow("the blank before a value is an item of its own")
            << Query::At << gap << 0 << word << Range{0, 1};
        QTest::newRow("the value after its blank is a word")
            << Query::At << gap << 1 << word << Range{1, 3};
        QTest::newRow("the blank between two words is an item of its own")
            << Query::At << words << 2 << word << Range{2, 3};
        QTest::newRow("inside the second word") << Query::At << words << 4 << word << Range{3, 5};
        QTest::newRow("the whole text is one sentence")
            << Query::At << words << 4 << sentence << Range{0, 5};
        QTest::newRow("an empty text has an empty item at its end")
            << Query::At << QString() << 0 << word << Range{0, 0};
        QTest::newRow("past the end there is nothing") << Query::At << time << 4 << word << Range{};
        QTest::newRow("before the start there is nothing")
            << Query::At << time << -1 << word << Range{};

        QTest::newRow("before the end comes the last word")
            << Query::Before << words << 5 << word << Range{3, 5};
        QTest::newRow("before a word's start comes the blank")
            << Query::Before << words << 3 << word << Range{2, 3};
        QTest::newRow("before the end comes the last character")
            << Query::Before << time << 3 << character << Range{2, 3};
        QTest::newRow("nothing comes before the first word")
            << Query::Before << words << 1 << word << Range{};
        QTest::newRow("nothing comes before the start")
            << Query::Before << words << 0 << character << Range{};
        QTest::newRow("no line comes before the one line")
            << Query::Before << words << 5 << line << Range{};

        QTest::newRow("after the first word comes the blank")
            << Query::After << words << 0 << word << Range{2, 3};
        QTest::newRow("after the blank comes the last word")
            << Query::After << words << 2 << word << Range{3, 5};
        QTest::newRow("nothing comes after the last word")
            << Query::After << words << 3 << word << Range{};
        QTest::newRow("nothing comes after the last character")
            << Query::After << time << 2 << character << Range{};
        QTest::newRow("nothing comes after the end")
            << Query::After << time << 3 << word << Range{};
        QTest::newRow("no sentence comes after the one sentence")
            << Query::After << time << 0 << sentence << Range{};
    }

    void answers() {
        QFETCH(Query, query);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(Boundary, boundary);
        QFETCH(Range, expected);
        const Range range = ask(query, text, offset, boundary);
        QCOMPARE(range.start, expected.start);
        QCOMPARE(range.end, expected.end);
    }

    // Whatever the text, the items at its offsets lie end to end over it, each holding its
    // offset, and the item before or after an offset is one of them.
    void itemsTileTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a time value") << QStringLiteral(" 45.0");
        QTest::newRow("a blank at the end") << QStringLiteral("20 ");
        QTest::newRow("full-width digits typed with the input method") << QStringLiteral("２０");
        QTest::newRow("a Japanese caption") << QStringLiteral("学校からＡ湖まで");
        QTest::newRow("two sentences") << QStringLiteral("止めました。 5.0分。");
        QTest::newRow("a combining accent") << QStringLiteral("e\u0301 5");
    }

    void itemsTileTheText() {
        QFETCH(QString, text);
        const int length = static_cast<int>(text.size());
        for (Boundary boundary : everyBoundary) {
            QList<Range> items;
            for (int offset = 0; offset <= length; ++offset) {
                const Range item = TextItems::at(text, offset, boundary);
                QVERIFY2(item.start >= 0 && item.start <= offset && item.end <= length,
                         qPrintable(QStringLiteral("at %1 of %2").arg(offset).arg(boundary)));
                if (offset < length)
                    QVERIFY(offset < item.end);
                if (items.isEmpty() || !(items.last() == item))
                    items.append(item);
                for (Query query : {Query::Before, Query::After}) {
                    const Range near = ask(query, text, offset, boundary);
                    QVERIFY(near.start < 0 || TextItems::at(text, near.start, boundary) == near);
                }
            }
            const bool oneLine = boundary == QAccessible::LineBoundary ||
                                 boundary == QAccessible::ParagraphBoundary ||
                                 boundary == QAccessible::NoBoundary;
            QCOMPARE(items.first().start, 0);
            QCOMPARE(items.last().end, length);
            if (!oneLine)
                QCOMPARE(items.last(), (Range{length, length}));
            for (qsizetype k = 1; k + (oneLine ? 0 : 1) < items.size(); ++k)
                QCOMPARE(items[k].start, items[k - 1].end);
        }
    }
};

QTEST_APPLESS_MAIN(TextItemsTest)
#include "tst_text_items.moc"
