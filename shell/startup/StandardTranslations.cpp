#include "shell/startup/StandardTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's modules whose texts an adviser meets: the widgets, dialogs and the
// platform's standard buttons are all in the base module.
const char *const kModules[] = {"qtbase"};

} // namespace

StandardTranslationsT::StandardTranslationsT()
{
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *module : kModules) {
        auto *translator = new QTranslator;
        if (translator->load(dutch, QLatin1String(module), QStringLiteral("_"), folder)
            && QCoreApplication::installTranslator(translator))
            fTranslators << translator;
        else
            delete translator;
    }
}

StandardTranslationsT::~StandardTranslationsT()
{
    for (QTranslator *translator : fTranslators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
