#include "PanelPenButtons.h"

#include "BoardSaver.h"
#include "DesignedLayout.h"
#include "FaceButton.h"
#include "InkHistory.h"
#include "LessonFont.h"
#include "SidePanel.h"

#include <QCheckBox>

namespace {

FaceButton *addButton(SidePanel &panel, const QString &caption, const QString &description,
                      int slot) {
    constexpr int gap = 4, places = 3;
    const QRect row = PanelPenButtons::designedRow;
    const int width = (row.width() - gap * (places - 1)) / places;
    const QRect box(row.x() + slot * (width + gap), row.y(), width, row.height());
    auto *button = new FaceButton(caption, QColor(0xFF, 0xFF, 0xE0), &panel);
    button->setAccessibleDescription(description);
    button->setFont(LessonFont::condensedToFit(LessonFont::face(14), caption, box.width() - 6));
    button->setGeometry(box);
    DesignedLayout::record(button);
    DesignedLayout::setGeometry(button, box);
    DesignedLayout::apply(button, LessonScale::of(button));
    button->show();
    return button;
}

} // namespace

PanelPenButtons::PanelPenButtons(SidePanel &panel, InkHistory &history, BoardSaver &saver)
    : QObject(&panel), history_(history) {
    undo = addButton(panel, QStringLiteral("元に戻す"),
                     QStringLiteral("最後の書き込みを戻す。Ctrl+Z キーでも戻す"), 0);
    redo = addButton(panel, QStringLiteral("やり直し"),
                     QStringLiteral("戻した書き込みをやり直す。Ctrl+Y キーでもやり直す"), 1);
    save = addButton(panel, QStringLiteral("保存"),
                     QStringLiteral("グラフと書き込みを PNG 画像として保存する"), 2);
    // After the panel's own stops.
    QWidget::setTabOrder(panel.allFormulasSwitch, undo);
    QWidget::setTabOrder(undo, redo);
    QWidget::setTabOrder(redo, save);
    connect(undo, &QPushButton::clicked, &history, [&history] { history.undo(); });
    connect(redo, &QPushButton::clicked, &history, [&history] { history.redo(); });
    connect(save, &QPushButton::clicked, &saver, &BoardSaver::save);
    connect(&history, &InkHistory::changed, this, &PanelPenButtons::follow);
    follow();
}

void PanelPenButtons::follow() {
    // Enabled before greyed: the focus on a button greyed now moves on to its sibling.
    const bool canUndo = history_.canUndo(), canRedo = history_.canRedo();
    if (canUndo)
        undo->setEnabled(true);
    if (canRedo)
        redo->setEnabled(true);
    if (!canUndo)
        undo->setEnabled(false);
    if (!canRedo)
        redo->setEnabled(false);
}
