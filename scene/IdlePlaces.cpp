#include "IdlePlaces.h"

#include "Form1.h"
#include "SceneLine.h"
#include "TextBox.h"

namespace IdlePlaces {

void park(SceneLine &line, const Stroke &place) {
    line.setEnds(place.x1, place.y, place.x2, place.y);
}

void park(TextBox &box, const Box &place) {
    box.setTop(place.top);
    box.setLeft(place.left);
}

void parkPositionLines(Form1 &form) {
    park(*form.Line3[0], mapPositionP);
    park(*form.Line4[0], mapPositionQ);
    park(*form.Line3[1], graphPositionP);
    park(*form.Line4[1], graphPositionQ);
}

} // namespace IdlePlaces
