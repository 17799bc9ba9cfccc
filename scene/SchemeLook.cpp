#include "SchemeLook.h"

#include "DesignedLayout.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "LessonFont.h"
#include "PenRows.h"
#include "SceneLabel.h"
#include "SceneLine.h"

#include <QComboBox>
#include <QRadioButton>

void showScheme(Form1 &form) {
    const DisplayScheme &scheme = form.scheme();
    const double widening = scheme.lineWidening;
    const QList<qreal> solid;
    for (SceneLine *line : {form.Line9, form.Line11, form.Line12})
        line->setLook(scheme.graphP, widening, solid);
    form.Line10->setLook(scheme.graphQ, widening, scheme.qDashes);
    for (SceneLine *line : form.Line3)
        line->setLook(scheme.positionP, widening, solid);
    for (SceneLine *line : form.Line4)
        line->setLook(scheme.positionQ, widening, scheme.qDashes);
    form.Line5->setLook(scheme.gap, widening, solid);
    form.Line6->setLook(scheme.time, widening, solid);

    const bool wide = scheme.widePenRows;
    const int pixels = scheme.smallCaptionPixels;
    for (const PenRows::Place &place : PenRows::places) {
        QRadioButton *option = form.Option1[place.index];
        DesignedLayout::setGeometry(option, PenRows::box(place, wide));
        // Fitted at the designed size, where the box is its designed one.
        QRadioButton sized;
        sized.resize(PenRows::box(place, wide).size());
        DesignedLayout::setFont(
            option, PenRows::captionFont(sized, QString::fromUtf8(place.caption), pixels));
    }
    // The rows' labels keep their designed widths at the designed size, the room left of the
    // first choice at the larger one.
    const int labelRoom = wide ? 30 : 0;
    for (const bool thin : {true, false}) {
        SceneLabel *label = form.Label4[thin ? 1 : 2];
        const QFont font = LessonFont::face(pixels, !thin);
        const int room = labelRoom > 0 ? labelRoom : (thin ? 24 : 26);
        label->setFont(LessonFont::condensedToFit(font, label->caption(), room));
        const QPoint corner = PenRows::labelCorner(thin, wide);
        label->setLeft(float(corner.x()));
        label->setTop(float(corner.y()));
    }
    DesignedLayout::setFont(form.Combo1, LessonFont::face(scheme.speedBoxPixels));
}
