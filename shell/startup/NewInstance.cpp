#include "shell/startup/NewInstance.h"

#include <QCoreApplication>
#include <QProcess>

NewInstanceStarterT &NewInstanceStarter()
{
    static NewInstanceStarterT starter = [](const QStringList &anArguments) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), anArguments);
    };
    return starter;
}

bool StartNewInstance(const QStringList &anArguments)
{
    return NewInstanceStarter()(anArguments);
}
