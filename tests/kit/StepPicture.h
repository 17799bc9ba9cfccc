#pragma once

#include <QString>

#include <map>

class Form1;
class SceneLine;
class TextBox;

namespace TestKit {

// What every control a step writes holds, as text by the control's name, so that one differing
// entry names itself.
using StepPicture = std::map<QString, QString>;

// A coordinate as the controls hold it: single precision, every digit it has.
QString number(double v);

// A line's two ends, and a line's stored ends, as "(x1, y1)-(x2, y2)".
QString stroke(double x1, double y1, double x2, double y2);
QString stroke(const SceneLine &line);

// A box's text and its top-left corner, as "\"text\" at (left, top)".
QString box(const QString &text, double left, double top);
QString box(const TextBox &box);

// Every control a step writes: the walkers, 時間, the graph's and the map's lines, the time and
// gap values.
StepPicture stepPicture(const Form1 &form);

// Each entry of `expected` that `actual` holds otherwise (or lacks), one sentence each joined
// by "; "; empty when they agree.
QString differences(const StepPicture &actual, const StepPicture &expected);

} // namespace TestKit
