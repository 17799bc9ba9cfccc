#include "BrowserPage.h"

#include "LessonFont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>
#include <QWidget>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace BrowserPage {

void loadFace() {
    const emscripten::val bytes = emscripten::val::module_property("lessonFace");
    if (bytes.isUndefined() || bytes.isNull())
        return;
    const auto length = bytes["length"].as<unsigned>();
    QByteArray data(static_cast<qsizetype>(length), Qt::Uninitialized);
    emscripten::val(
        emscripten::typed_memory_view(length, reinterpret_cast<unsigned char *>(data.data())))
        .call<void>("set", bytes);
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
    if (!loaded.isEmpty())
        LessonFont::preferFamily(loaded.first());
}

void quietConsole() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.pointer.dispatch.warning=false"));
}

void show(QWidget &window) {
    // Without a frame even if anything asks for a normal window: the page has no desktop to
    // put one on, and a frame's ✕ would end the lesson.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.showFullScreen();
}

void end() {
    // The runtime stops here, however deep inside a run's wait; the page's exit hook takes over.
    emscripten_force_exit(0);
    __builtin_unreachable();
}

} // namespace BrowserPage
