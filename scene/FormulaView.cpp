#include "FormulaView.h"

#include "LessonFont.h"

#include <QLabel>

namespace {

const QColor panelBack(0xC0, 0xFF, 0xC0);

struct Formula {
    TableOfValues::Stretch stretch;
    // Rich text, the letters in italics as in print; then the same for a screen reader.
    const char *shown;
    const char *spoken;
    int top;
};

// Two lines each: the formula with its range of x, and the stretch in words.
constexpr Formula formulas[] = {
    {TableOfValues::Stretch::PFirstWalk,
     "<i>y</i> = 80<i>x</i>&nbsp;&nbsp;(0 ≦ <i>x</i> ≦ 20)<br>&nbsp;&nbsp;分速 80 m",
     "Ｐさん y = 80x（0 ≦ x ≦ 20）分速 80 m", 24},
    {TableOfValues::Stretch::PRest,
     "<i>y</i> = 1600&nbsp;&nbsp;(20 ≦ <i>x</i> ≦ 25)<br>&nbsp;&nbsp;休けい",
     "Ｐさん y = 1600（20 ≦ x ≦ 25）休けい", 68},
    {TableOfValues::Stretch::PSecondWalk,
     "<i>y</i> = 64<i>x</i>&nbsp;&nbsp;(25 ≦ <i>x</i> ≦ 50)<br>&nbsp;&nbsp;分速 64 m",
     "Ｐさん y = 64x（25 ≦ x ≦ 50）分速 64 m", 112},
    {TableOfValues::Stretch::QWalk,
     "<i>y</i> = 64<i>x</i>&nbsp;&nbsp;(0 ≦ <i>x</i> ≦ 50)<br>&nbsp;&nbsp;分速 64 m",
     "Ｑさん y = 64x（0 ≦ x ≦ 50）分速 64 m", 180},
};

constexpr int formulaHeight = 42;
constexpr int formulaPixels = 15;

QLabel *addLabel(QWidget *parent, const QString &text, const QRect &box, const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(box);
    label->setFont(font);
    return label;
}

} // namespace

FormulaView::FormulaView(QWidget *parent) : Canvas(parent, panelBack) {
    setAccessibleName(QStringLiteral("式"));
    const QFont name = LessonFont::face(16, true);
    addLabel(this, QStringLiteral("Ｐさん"), QRect(4, 0, 80, 20), name);
    addLabel(this, QStringLiteral("Ｑさん"), QRect(4, 158, 80, 20), name);
    const QRect box(12, 0, designedSize.width() - 12, formulaHeight);
    // The longest first line keeps its box in a substitute face too.
    const QFont written =
        LessonFont::condensedToFit(LessonFont::face(formulaPixels),
                                   QStringLiteral("y = 1600  (20 ≦ x ≦ 25)"), box.width() - 2);
    for (const Formula &f : formulas) {
        QLabel *label =
            addLabel(this, QString::fromUtf8(f.shown), box.translated(0, f.top), written);
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleName(QString::fromUtf8(f.spoken));
        label->hide();
        formulas_[std::size_t(f.stretch)] = label;
    }
}

QLabel *FormulaView::formula(TableOfValues::Stretch stretch) const {
    return formulas_[std::size_t(stretch)];
}

void FormulaView::showFormulas(const TableOfValues &table, bool all) {
    for (const Formula &f : formulas)
        formula(f.stretch)->setVisible(all || table.walked(f.stretch));
}
