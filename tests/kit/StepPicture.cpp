#include "StepPicture.h"

#include "Form1.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QStringList>

namespace TestKit {

QString number(double v) {
    return QString::number(float(v), 'g', 9);
}

QString stroke(double x1, double y1, double x2, double y2) {
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(number(x1), number(y1), number(x2), number(y2));
}

QString stroke(const SceneLine &line) {
    const QLineF ends = endsOf(line);
    return stroke(ends.x1(), ends.y1(), ends.x2(), ends.y2());
}

QString box(const QString &text, double left, double top) {
    return QStringLiteral("\"%1\" at (%2, %3)").arg(text, number(left), number(top));
}

QString box(const TextBox &b) {
    return box(b.text(), b.left(), b.top());
}

StepPicture stepPicture(const Form1 &f) {
    return {
        {"Shape1(0).Top", number(f.Shape1[0]->top())},
        {"Shape1(1).Top", number(f.Shape1[1]->top())},
        {"Text1", f.Text1->text()},
        {"Line9", stroke(*f.Line9)},
        {"Line11", stroke(*f.Line11)},
        {"Line12", stroke(*f.Line12)},
        {"Line12 width", QString::number(f.Line12->borderWidth())},
        {"Line10", stroke(*f.Line10)},
        {"Line3(0)", stroke(*f.Line3[0])},
        {"Line3(1)", stroke(*f.Line3[1])},
        {"Line4(0)", stroke(*f.Line4[0])},
        {"Line4(1)", stroke(*f.Line4[1])},
        {"Line6", stroke(*f.Line6)},
        {"Line5", stroke(*f.Line5)},
        {"Text2", box(*f.Text2)},
        {"Text3", box(*f.Text3)},
    };
}

QString differences(const StepPicture &actual, const StepPicture &expected) {
    QStringList out;
    for (const auto &[name, value] : expected) {
        const auto seen = actual.find(name);
        const QString got = seen == actual.end() ? QStringLiteral("(missing)") : seen->second;
        if (got != value)
            out << QStringLiteral("%1 is %2, expected %3").arg(name, got, value);
    }
    return out.join(QStringLiteral("; "));
}

} // namespace TestKit
