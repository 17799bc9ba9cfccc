#include "Pen.h"

#include "Form1.h"
#include "GraphCanvas.h"
#include "InitialScreen.h"
#include "PenPalette.h"
#include "SceneShape.h"

#include <QButtonGroup>

#include <array>

namespace {

struct Choice {
    std::int16_t penColor;
    int penWidth;
    float eraserWidth; // 0: a colour, the eraser cursor stays hidden
};

// Option1(0) to Option1(11): red, yellow and blue thin, the small eraser, the same three thick,
// the large eraser, then green and purple thin and thick.
constexpr std::array<Choice, 12> choices = {{
    {12, 3, 0},
    {14, 3, 0},
    {9, 3, 0},
    {15, 15, 15},
    {12, 6, 0},
    {14, 6, 0},
    {9, 6, 0},
    {15, 25, 25},
    {10, 3, 0},
    {13, 3, 0},
    {10, 6, 0},
    {13, 6, 0},
}};

} // namespace

Pen::Pen(Form1 &form) : form_(form), history_(*form.graph()) {
    GraphCanvas *area = form.graph();
    auto relay = [this](
                     void (Pen::*handler)(Qt::MouseButtons, Qt::KeyboardModifiers, float, float)) {
        return [this, handler](Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPointF at) {
            (this->*handler)(button, shift, float(at.x()), float(at.y()));
        };
    };
    connect(area, &GraphCanvas::mouseDown, this, relay(&Pen::MouseDown));
    connect(area, &GraphCanvas::mouseMove, this, relay(&Pen::MouseMove));
    connect(area, &GraphCanvas::mouseUp, this, relay(&Pen::MouseUp));
    // Only the button that becomes selected counts, whether the teacher clicked it or the
    // initial screen selected it from code.
    connect(form.Option1Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Click(std::int16_t(id));
    });
}

void Pen::MouseDown(Qt::MouseButtons Button, Qt::KeyboardModifiers, float X, float Y) {
    if (Button == Qt::LeftButton) {
        form_.PenDown = 1;
        history_.pressed();
    }
    if (Button == Qt::RightButton) {
        // Kept by the history, so that an accidental wipe can be undone.
        history_.wipe();
        InitialScreen(form_);
    }
    form_.LastX = X;
    form_.LastY = Y;
}

void Pen::MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float X, float Y) {
    SceneShape &cursor = *form_.Shape3;
    cursor.setTop(Y - cursor.height() / 2);
    cursor.setLeft(X - cursor.width() / 2);
    if (form_.PenDown == 1)
        form_.graph()->drawSurfaceLine(
            QPointF(form_.LastX, form_.LastY), QPointF(X, Y),
            form_.scheme().ink(form_.PenColor, paletteColor(form_.PenColor)));
    form_.LastX = X;
    form_.LastY = Y;
}

void Pen::MouseUp(Qt::MouseButtons, Qt::KeyboardModifiers, float, float) {
    form_.PenDown = 0;
    history_.released();
}

void Pen::Click(std::int16_t Index) {
    if (Index < 0 || Index >= std::int16_t(choices.size()))
        return;
    const Choice &choice = choices[Index];
    form_.Shape3->setVisible(false);
    form_.PenColor = choice.penColor;
    form_.graph()->setDrawWidth(choice.penWidth);
    if (choice.eraserWidth > 0) {
        form_.Shape3->setWidth(choice.eraserWidth);
        form_.Shape3->setVisible(true);
    }
}
