#include "SidePanel.h"

#include "FaceButton.h"
#include "FormulaView.h"
#include "LessonFont.h"
#include "TableOfValues.h"
#include "TimeControls.h"
#include "ValueTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

namespace {

const QColor panelBack(0xC0, 0xFF, 0xC0);

QLabel *addHeading(QWidget *parent, const QString &text, const QRect &box) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(box);
    label->setFont(LessonFont::face(19, true));
    return label;
}

QCheckBox *addSwitch(QWidget *parent, const QString &caption, const QString &name,
                     const QRect &box) {
    auto *box_ = new QCheckBox(caption, parent);
    box_->setGeometry(box);
    box_->setFont(LessonFont::condensedToFit(LessonFont::face(16), caption, box.width() - 22));
    box_->setAccessibleName(name);
    QPalette colours = box_->palette();
    colours.setColor(QPalette::Window, panelBack);
    box_->setPalette(colours);
    return box_;
}

} // namespace

SidePanel::SidePanel(QWidget *parent) : Canvas(parent, panelBack) {
    setAccessibleName(QStringLiteral("表と式"));
    addHeading(this, QStringLiteral("表"), QRect(8, 8, 40, 24));
    predictSwitch =
        addSwitch(this, QStringLiteral("予想"), QStringLiteral("予想"), QRect(112, 10, 80, 22));
    predictSwitch->setAccessibleDescription(
        QStringLiteral("手動の表示で「次」を押すと、次の時間の行に「？」を出す"));
    values = new ValueTable(this);
    values->setGeometry(QRect(QPoint(4, 38), ValueTable::designedSize()));
    const int below = values->geometry().bottom() + 1;
    addHeading(this, QStringLiteral("式"), QRect(8, below + 14, 40, 24));
    allFormulasSwitch = addSwitch(this, QStringLiteral("すべて表示"),
                                  QStringLiteral("式をすべて表示"), QRect(80, below + 16, 112, 22));
    formulas = new FormulaView(this);
    formulas->setGeometry(QRect(QPoint(4, below + 46), FormulaView::designedSize));

    time = new TimeControls(this);
}

void SidePanel::showTable(const TableOfValues &table) {
    values->showValues(table);
    formulas->showFormulas(table, allFormulasSwitch->isChecked());
}

QList<QWidget *> SidePanel::focusStops() const {
    return {predictSwitch, values, allFormulasSwitch, time->back, time->slider, time->forward};
}
