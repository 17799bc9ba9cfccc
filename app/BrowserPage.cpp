#include "BrowserPage.h"

#include "LessonFont.h"

#include <QByteArray>
#include <QFontDatabase>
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

void show(QWidget &window) {
    window.showFullScreen();
}

void end() {
    // The runtime stops here, however deep inside a run's wait; the page's exit hook takes over.
    emscripten_force_exit(0);
    __builtin_unreachable();
}

} // namespace BrowserPage
