#include "QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

bool installQtTranslation() {
    // Owned by the application, so it serves for the whole life of the program.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/qtbase_ja.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
