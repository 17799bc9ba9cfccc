// The desktop lesson as the browser's smoke test compares against: the window as it opens,
// drawn in the browser's own face, and the places it checks, taken from the window's objects
// and the journey model.
//   browser_reference FACE.ttf OUT.png OUT.json

#include "AccessibleMirror.h"
#include "DesignedLayout.h"
#include "DisplayScheme.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "IdlePlaces.h"
#include "JourneyModel.h"
#include "Lesson.h"
#include "LessonFont.h"
#include "PanelPenButtons.h"
#include "SceneLabel.h"
#include "SceneShape.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "TestKit.h"
#include "TextBox.h"
#include "ValueTable.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

QJsonArray box(float left, float top, float width, float height) {
    return {left, top, width, height};
}
QJsonArray box(const QWidget *widget, const QWidget *window) {
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return {at.x(), at.y(), widget->width(), widget->height()};
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    TestKit::useLessonStyle();
    const QStringList families = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1])));
    if (families.isEmpty())
        return 3;
    LessonFont::preferFamily(families.first());

    const auto lesson = TestKit::shownLesson();
    Form1 &form = lesson->form();
    if (!TestKit::render(form).save(QString::fromLocal8Bit(argv[2])))
        return 4;

    const SceneLabel *title = form.Label6;
    const SceneShape *p = form.Shape1[0], *q = form.Shape1[1];
    QJsonObject places{
        {"title", box(title->left(), title->top(), title->width(), title->height())},
        {"p", box(p->left(), p->top(), p->width(), p->height())},
        {"q", box(q->left(), q->top(), q->width(), q->height())},
        {"time", box(form.Text1, &form)},
        {"speed", box(form.Combo1, &form)},
        {"graph", box(form.graph(), &form)},
        {"buttons", QJsonObject{{"autoP", box(form.Command1, &form)},
                                {"autoPQ", box(form.Command2, &form)},
                                {"manualP", box(form.Command4, &form)},
                                {"next", box(form.Command6, &form)},
                                {"initial", box(form.Command3, &form)},
                                {"end", box(form.end, &form)}}},
        {"tops", QJsonObject{{"start", PTop(FirstWalk.first)},
                             {"firstPause", PTop(FirstWalk.first - 50)},
                             {"lakeP", PTop(SecondWalk.last)},
                             {"lakeQ", QTop(SecondWalk.last)}}},
        // The side panel and its table as designed, in window coordinates.
        {"shownWidth", SidePanel::shownWidth},
        {"panel", box(SidePanel::designedBox.x(), SidePanel::designedBox.y(),
                      SidePanel::designedBox.width(), SidePanel::designedBox.height())},
    };
    // The middle of P's position line resting under "位置", and its colour in 標準 and in
    // 色覚に配慮, where F9 takes it.
    const auto rgb = [](const QColor &c) { return QJsonArray{c.red(), c.green(), c.blue()}; };
    const IdlePlaces::Stroke &mark = IdlePlaces::mapPositionP;
    places.insert(
        "scheme",
        QJsonObject{
            {"at", QJsonArray{int(std::lround((mark.x1 + mark.x2) / 2)), int(mark.y)}},
            {"standard", rgb(DisplayScheme::of(DisplayScheme::Kind::Standard).positionP)},
            {"colourSafe", rgb(DisplayScheme::of(DisplayScheme::Kind::ColourSafe).positionP)}});
    // The window's accessible tree as the lesson opens, which the page's mirror must hold: each
    // node's role, name and states, in order, with the name of the node it lies in.
    QJsonArray controls;
    const std::vector<AccessibleMirror::Node> nodes = AccessibleMirror::walk(form);
    for (const AccessibleMirror::Node &node : nodes) {
        const auto parent = std::find_if(nodes.begin(), nodes.end(),
                                         [&](const auto &n) { return n.key == node.parent; });
        controls.append(QJsonObject{{"role", node.role},
                                    {"name", node.name},
                                    {"parent", parent == nodes.end() ? QString() : parent->name},
                                    {"checked", node.checked},
                                    {"disabled", node.disabled}});
    }
    places.insert("controls", controls);
    lesson->sidePanel().setOpen(true);
    const QRect table = DesignedLayout::geometry(lesson->sidePanel().panel()->values)
                            .translated(SidePanel::designedBox.topLeft());
    places.insert("panelTable", box(table.x(), table.y(), table.width(), table.height()));
    const QRect save =
        DesignedLayout::geometry(lesson->sidePanel().panel()->findChild<PanelPenButtons *>()->save)
            .translated(SidePanel::designedBox.topLeft());
    places.insert("panelSave", box(save.x(), save.y(), save.width(), save.height()));
    QFile json(QString::fromLocal8Bit(argv[3]));
    if (!json.open(QIODevice::WriteOnly))
        return 5;
    json.write(QJsonDocument(places).toJson());
    return 0;
}
