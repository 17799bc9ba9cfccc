#include "SchemeControl.h"

#include "DesignedLayout.h"
#include "FaceButton.h"
#include "Form1.h"
#include "LessonFont.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "TimeControls.h"
#include "ValueTable.h"

#include <QKeySequence>
#include <QShortcut>

namespace {
QString captionOf(const DisplayScheme &scheme) {
    return QStringLiteral("表示：") + scheme.name;
}
} // namespace

SchemeControl::SchemeControl(Form1 &form, SidePanelControl &sidePanel) : form_(form) {
    // Beside F8 and F11 on every keyboard, and no browser's own.
    auto *key = new QShortcut(QKeySequence(Qt::Key_F9), &form);
    connect(key, &QShortcut::activated, this, &SchemeControl::next);
    connect(&sidePanel, &SidePanelControl::panelMade, this, &SchemeControl::addButton);
    connect(&form, &Form1::schemeChanged, this, &SchemeControl::panelFollows);
}

void SchemeControl::next() {
    form_.setScheme(DisplayScheme::next(form_.scheme().kind));
}

void SchemeControl::addButton(SidePanel *panel) {
    button_ = new FaceButton(captionOf(form_.scheme()), QColor(0xFF, 0xFF, 0xC0), panel);
    button_->setAccessibleName(QStringLiteral("表示の配色"));
    button_->setAccessibleDescription(
        QStringLiteral("押すたびに 標準、色覚に配慮、ボード用 の順に変わる。F9 キーでも変わる"));
    // The widest caption decides the face, so the caption keeps its size from one to the next.
    QFont font = LessonFont::face(16, true);
    for (DisplayScheme::Kind kind : DisplayScheme::kinds)
        font = LessonFont::condensedToFit(font, captionOf(DisplayScheme::of(kind)),
                                          designedButtonBox.width() - 8);
    button_->setFont(font);
    button_->setGeometry(designedButtonBox);
    DesignedLayout::record(button_);
    DesignedLayout::setGeometry(button_, designedButtonBox);
    DesignedLayout::apply(button_, LessonScale::of(button_));
    // The panel's last stop.
    QWidget::setTabOrder(panel->time->forward, button_);
    connect(button_, &QPushButton::clicked, this, &SchemeControl::next);
    button_->setVisible(true);
    panel_ = panel;
    panelFollows(form_.scheme());
}

void SchemeControl::panelFollows(const DisplayScheme &scheme) {
    if (!panel_)
        return;
    button_->setText(captionOf(scheme));
    // The table's headings are the panel's smallest text.
    panel_->values->setHeadingPixels(scheme.smallCaptionPixels);
}
