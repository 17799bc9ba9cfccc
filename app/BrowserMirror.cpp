#include "BrowserMirror.h"

#include "AccessibleMirror.h"

#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

AccessibleMirror *mirror = nullptr;

emscripten::val page() {
    return emscripten::val::module_property("lessonMirror");
}

emscripten::val text(const QString &s) {
    return emscripten::val(s.toStdString());
}

emscripten::val element(const AccessibleMirror::Node &node) {
    emscripten::val e = emscripten::val::object();
    e.set("key", text(node.key));
    e.set("parent", text(node.parent));
    e.set("role", text(node.role));
    e.set("name", text(node.name));
    e.set("description", text(node.description));
    e.set("value", text(node.value));
    e.set("minimum", node.minimum);
    e.set("maximum", node.maximum);
    e.set("checked", node.checked);
    e.set("disabled", node.disabled);
    e.set("focusable", node.focusable);
    e.set("readOnly", node.readOnly);
    e.set("expanded", node.expanded);
    e.set("left", node.box.x());
    e.set("top", node.box.y());
    e.set("width", node.box.width());
    e.set("height", node.box.height());
    return e;
}

void update(bool whole, const std::vector<AccessibleMirror::Node> &nodes) {
    emscripten::val list = emscripten::val::array();
    for (const AccessibleMirror::Node &node : nodes)
        list.call<void>("push", element(node));
    page().call<void>("update", list, whole);
}

QString fromPage(const std::string &s) {
    return QString::fromStdString(s);
}

void press(const std::string &key) {
    if (mirror)
        mirror->press(fromPage(key));
}

void focus(const std::string &key) {
    if (mirror)
        mirror->focus(fromPage(key));
}

void type(const std::string &key, const std::string &typed) {
    if (mirror)
        mirror->setText(fromPage(key), fromPage(typed));
}

void slide(const std::string &key, double value) {
    if (mirror)
        mirror->setValue(fromPage(key), value);
}

} // namespace

EMSCRIPTEN_BINDINGS(lesson_mirror) {
    emscripten::function("lessonMirrorPress", &press);
    emscripten::function("lessonMirrorFocus", &focus);
    emscripten::function("lessonMirrorText", &type);
    emscripten::function("lessonMirrorValue", &slide);
}

namespace BrowserMirror {

void start(QWidget &window) {
    if (page().isUndefined())
        return;
    // No bridge to a platform's assistive technology makes Qt's accessibility active here:
    // without it, Qt tells no accessible event.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    mirror = new AccessibleMirror(window);
    QObject::connect(mirror, &AccessibleMirror::changed, mirror, &update);
    QObject::connect(mirror, &AccessibleMirror::focusMoved, mirror,
                     [](const QString &key) { page().call<void>("focused", text(key)); });
    QObject::connect(mirror, &AccessibleMirror::said, mirror,
                     [](const QString &words) { page().call<void>("say", text(words)); });
    update(true, mirror->nodes());
}

} // namespace BrowserMirror
