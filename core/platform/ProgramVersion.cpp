#include "core/platform/ProgramVersion.h"

#include <QCoreApplication>

#ifndef TARVO_VERSION
#define TARVO_VERSION "0.0.0"
#endif

QString ProgramVersion()
{
    return QStringLiteral(TARVO_VERSION);
}

void InstallProgramVersion(const QString &aVersion)
{
    QCoreApplication::setApplicationVersion(aVersion);
}

QString PresentedProgramVersion()
{
    return QCoreApplication::applicationVersion();
}
