#include "BenchPlatform.h"

#include <QByteArray>
#include <QtGlobal>

void useOffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
