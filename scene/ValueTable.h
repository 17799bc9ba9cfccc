#pragma once

#include <QFont>
#include <QTableWidget>

class TableOfValues;

// The table of values as the pupils read it: the four columns 時間 x（分）, Ｐさん y（m）,
// Ｑさん y（m）, ２人の差（m） and a row for every five minutes, the row of the time shown last
// highlighted and a "？" where a prediction is asked for. A real table of items, so that a screen
// reader reads each cell and its column, and the arrow keys move from cell to cell. Its
// sections follow its box at any scale; nothing scrolls.
class ValueTable : public QTableWidget {
    Q_OBJECT
public:
    explicit ValueTable(QWidget *parent);

    // Designed sizes: the column widths, the heading row and a row of values.
    static constexpr int designedColumns[] = {38, 50, 50, 51};
    static constexpr int designedHeadingHeight = 38;
    static constexpr int designedRowHeight = 22;
    static QSize designedSize();

    // The headings' designed pixel height: 12, or larger for the back of a classroom.
    void setHeadingPixels(int pixels);
    int headingPixels() const { return headingFont_.pixelSize(); }

    // Writes what each cell of `table` reads now; a cell whose text stays is not touched.
    void showValues(const TableOfValues &table);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QFont headingFont(int pixels);
    void fitSections();

    QFont headingFont_;
};
