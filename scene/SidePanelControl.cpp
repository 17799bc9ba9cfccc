#include "SidePanelControl.h"

#include "DesignedLayout.h"
#include "FaceButton.h"
#include "Form1.h"
#include "LessonFont.h"
#include "SidePanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

#include <cmath>

SidePanelControl::SidePanelControl(Form1 &form) : form_(form) {
    const QString caption = QStringLiteral("表・式");
    button_ = new FaceButton(caption, QColor(0xFF, 0xE0, 0xA0), &form);
    button_->setCheckable(true);
    button_->setAccessibleName(QStringLiteral("表と式のパネル"));
    button_->setAccessibleDescription(QStringLiteral("F8 キーでも開く・閉じる"));
    button_->setFont(
        LessonFont::condensedToFit(LessonFont::face(16), caption, designedButtonBox.width() - 8));
    button_->setGeometry(designedButtonBox);
    DesignedLayout::record(button_);
    DesignedLayout::setGeometry(button_, designedButtonBox);
    DesignedLayout::apply(button_, LessonScale::of(button_));
    button_->show();
    // After the lesson's last stop; the panel's controls follow the button.
    QWidget::setTabOrder(form.Check7[1], button_);
    // Toggled, not clicked: a screen reader's toggle action sets the button without a click.
    connect(button_, &QPushButton::toggled, this, &SidePanelControl::setOpen);

    // No browser takes F8 for itself, and a teacher finds it beside F11 on every keyboard.
    auto *key = new QShortcut(QKeySequence(Qt::Key_F8), &form);
    connect(key, &QShortcut::activated, this, &SidePanelControl::toggle);

    connect(&form, &Form1::stepShown, this, &SidePanelControl::stepShown);
    connect(&form, &Form1::graphDrawn, this, [this] {
        table_.graphDrawn(form_.Check7[0]->isChecked(), form_.Check7[1]->isChecked());
        refresh();
    });
    connect(&form, &Form1::screenReset, this, [this] {
        table_.clear();
        refresh();
    });
    connect(form.Command6, &QPushButton::clicked, this, [this] {
        table_.nextPressed();
        refresh();
    });
}

void SidePanelControl::stepShown(Walkers walkers, int step) {
    const bool wasAsked = table_.predictedRow().has_value();
    table_.stepShown(walkers, step);
    // Between the marks a step changes nothing in the table.
    if (TableOfValues::rowOf(step) || wasAsked != table_.predictedRow().has_value())
        refresh();
}

void SidePanelControl::refresh() {
    if (open_)
        panel_->showTable(table_);
}

void SidePanelControl::makePanel() {
    panel_ = new SidePanel(&form_);
    DesignedLayout::record(panel_);
    DesignedLayout::setGeometry(panel_, SidePanel::designedBox);
    DesignedLayout::apply(panel_, LessonScale::of(panel_));
    QWidget *before = button_;
    for (QWidget *stop : panel_->focusStops()) {
        QWidget::setTabOrder(before, stop);
        before = stop;
    }
    connect(panel_->predictSwitch, &QCheckBox::toggled, this, [this](bool on) {
        table_.setPredicting(on);
        refresh();
    });
    connect(panel_->allFormulasSwitch, &QCheckBox::toggled, this, &SidePanelControl::refresh);
    emit panelMade(panel_);
}

void SidePanelControl::setOpen(bool open) {
    if (open == open_)
        return;
    if (open && !panel_)
        makePanel();
    open_ = open;
    button_->setChecked(open);
    const int extra = int(std::lround(SidePanel::designedWidth * form_.lessonScale().factor));
    form_.setShownWidth(open ? SidePanel::shownWidth : LessonScale::designedWidth);
    if (open) {
        panel_->showTable(table_);
        panel_->show();
    } else {
        if (panel_->isAncestorOf(QApplication::focusWidget()))
            button_->setFocus();
        panel_->hide();
    }
    const bool normal = !(form_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!normal) {
        widened_ = false;
        return;
    }
    if (open)
        resizeWindow(extra);
    else if (widened_)
        resizeWindow(-extra);
}

void SidePanelControl::resizeWindow(int extraWidth) {
    // Taken first: moving the window may refit it to the panel's width at once (its frame
    // becomes known with the move), and the panel is added to the width it had.
    const int width = form_.width() + extraWidth;
    if (extraWidth > 0) {
        // Only where the screen has room for the wider window; it moves left if it must.
        const QScreen *screen = form_.screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        const QRect frame = form_.frameGeometry();
        if (frame.width() + extraWidth > room.width()) {
            widened_ = false;
            return;
        }
        const int over = frame.right() + extraWidth - room.right();
        if (over > 0)
            form_.move(form_.pos() - QPoint(over, 0));
        widened_ = true;
    } else {
        widened_ = false;
    }
    form_.resize(width, form_.height());
}
