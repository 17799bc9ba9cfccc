#include "ValueTable.h"

#include "DesignedLayout.h"
#include "LessonFont.h"
#include "LessonScale.h"
#include "TableOfValues.h"

#include <QHeaderView>
#include <QResizeEvent>

#include <cmath>
#include <numeric>

namespace {

const QColor highlightBack(0xFF, 0xFF, 0x80);
const QColor predictionText(0xE0, 0x00, 0x00);

// Each heading in two lines as a textbook's table heads its columns, and as one phrase for a
// screen reader.
struct Heading {
    const char *shown;
    const char *spoken;
};
constexpr Heading headings[] = {
    {"時間\nx（分）", "時間 x（分）"},
    {"Ｐさん\ny（m）", "Ｐさん y（m）"},
    {"Ｑさん\ny（m）", "Ｑさん y（m）"},
    {"２人の差\n（m）", "２人の差（m）"},
};

// Cumulative designed edges mapped onto `shown` pixels, each edge rounded on its own so the
// sections fill the whole length exactly.
template <class Sizes> void spread(QHeaderView *header, const Sizes &designed, int shown) {
    const int total = std::accumulate(std::begin(designed), std::end(designed), 0);
    int edge = 0, before = 0, section = 0;
    for (const int size : designed) {
        edge += size;
        const int at = int(std::lround(double(edge) * shown / total));
        header->resizeSection(section++, at - before);
        before = at;
    }
}

} // namespace

QSize ValueTable::designedSize() {
    const int width = std::accumulate(std::begin(designedColumns), std::end(designedColumns), 0);
    return {width, designedHeadingHeight + TableOfValues::rowCount * designedRowHeight};
}

ValueTable::ValueTable(QWidget *parent)
    : QTableWidget(TableOfValues::rowCount, TableOfValues::columnCount, parent),
      headingFont_(headingFont(12)) {
    setAccessibleName(QStringLiteral("表"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setFont(LessonFont::face(16));
    for (int column = 0; column < TableOfValues::columnCount; ++column) {
        const Heading &heading = headings[column];
        auto *item = new QTableWidgetItem(QString::fromUtf8(heading.shown));
        item->setData(Qt::AccessibleTextRole, QString::fromUtf8(heading.spoken));
        item->setTextAlignment(Qt::AlignCenter);
        setHorizontalHeaderItem(column, item);
    }
    for (int row = 0; row < TableOfValues::rowCount; ++row) {
        for (int column = 0; column < TableOfValues::columnCount; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled);
            setItem(row, column, item);
        }
    }
    showValues(TableOfValues());
}

QFont ValueTable::headingFont(int pixels) {
    QFont font = LessonFont::face(pixels);
    // Every heading keeps its column: a substitute face, or a larger size, may run wider.
    for (int column = 0; column < TableOfValues::columnCount; ++column)
        for (const QString &line :
             QString::fromUtf8(headings[column].shown).split(QLatin1Char('\n')))
            font = LessonFont::condensedToFit(font, line, designedColumns[column] - 4);
    return font;
}

void ValueTable::setHeadingPixels(int pixels) {
    headingFont_ = headingFont(pixels);
    fitSections();
}

void ValueTable::showValues(const TableOfValues &table) {
    const std::optional<int> lit = table.highlighted();
    for (int row = 0; row < TableOfValues::rowCount; ++row) {
        const QBrush back = lit == row ? QBrush(highlightBack) : QBrush();
        for (int column = 0; column < TableOfValues::columnCount; ++column) {
            QTableWidgetItem *cell = item(row, column);
            const QString text = QString::fromStdString(table.text(row, column));
            if (cell->text() != text)
                cell->setText(text);
            const QBrush fore = table.predictedRow() == row && column != TableOfValues::Minutes
                                    ? QBrush(predictionText)
                                    : QBrush(Qt::black);
            if (cell->foreground() != fore)
                cell->setForeground(fore);
            if (cell->background() != back)
                cell->setBackground(back);
        }
    }
}

void ValueTable::resizeEvent(QResizeEvent *event) {
    QTableWidget::resizeEvent(event);
    fitSections();
}

void ValueTable::fitSections() {
    horizontalHeader()->setFont(DesignedLayout::scaled(headingFont_, LessonScale::of(this).factor));
    spread(horizontalHeader(), designedColumns, width());
    // The heading row and the rows of values share the height as designed.
    const QSize designed = designedSize();
    const int heading =
        int(std::lround(double(designedHeadingHeight) * height() / designed.height()));
    horizontalHeader()->setFixedHeight(heading);
    int rows[TableOfValues::rowCount];
    std::fill(std::begin(rows), std::end(rows), designedRowHeight);
    spread(verticalHeader(), rows, height() - heading);
}
