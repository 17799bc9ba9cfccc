#include "OffscreenScreens.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

OffscreenScreens::OffscreenScreens(std::initializer_list<Screen> screens) {
    QJsonArray list;
    for (const Screen &screen : screens)
        list.append(QJsonObject{{"name", screen.name},
                                {"x", screen.geometry.x()},
                                {"y", screen.geometry.y()},
                                {"width", screen.geometry.width()},
                                {"height", screen.geometry.height()},
                                {"dpr", screen.devicePixelRatio}});
    const QString config = dir_.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!dir_.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson()) < 0)
        return;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    ready_ = true;
}
