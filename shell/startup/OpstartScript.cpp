#include "shell/startup/OpstartScript.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "persistence/dbXML.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// The first element child of aParent with exactly that name.
QDomElement kind(const QDomNode &aParent, const QString &aName)
{
    for (QDomNode node = aParent.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.isElement() && node.nodeName() == aName)
            return node.toElement();
    return {};
}

} // namespace

OpstartScriptReaderT &OpstartScriptReaderT::getInstance()
{
    static OpstartScriptReaderT reader(QCoreApplication::arguments().mid(1));
    return reader;
}

OpstartScriptReaderT::OpstartScriptReaderT(const QStringList &anArguments)
{
    for (int i = 0; i < anArguments.size() && !fFound; ++i) {
        const QString prefix = anArguments[i].left(2).toLower();
        if (prefix != QLatin1String("/i") && prefix != QLatin1String("\\i"))
            continue;
        QString file = anArguments[i].mid(2);
        if (file.isEmpty()) {
            if (i + 1 >= anArguments.size())
                continue;
            file = anArguments[++i];
        }
        if (!QFileInfo(file).isFile()) {
            ShowMessageEx(kNietAangetroffen.arg(file));
            continue;
        }
        if (!read(file)) {
            ShowMessageEx(kNietLeesbaar.arg(file));
            continue;
        }
        fFound = true;
        fScriptFile = file;
    }
    if (fFound) {
        if (fDeleteAfterReading && !QFile::remove(fScriptFile))
            TDebug::Log(QStringLiteral("Opstartbestand niet verwijderd: ") + fScriptFile,
                        QStringLiteral("OpstartScriptReaderT"));
    } else {
        fLoginName.clear();
        fPassword.clear();
        fCommand = 0;
        fParameter.clear();
        fDeleteAfterReading = false;
    }
}

bool OpstartScriptReaderT::read(const QString &aFile)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    // The root element, whatever its name (an XML declaration before it is
    // allowed).
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.firstChild().isNull())
        return false;

    QString loginName;
    QString password;
    int command = 0;
    QString parameter;
    if (const QDomElement login = kind(root, QStringLiteral("login")); !login.isNull()) {
        loginName = kind(login, QStringLiteral("naam")).text();
        const QDomElement pass = kind(login, QStringLiteral("pass"));
        if (!pass.isNull()) {
            try {
                password = unpackRecordText(pass.text().trimmed());
            } catch (const ETarvoError &) {
                return false;
            }
        }
    }
    if (const QDomElement opdracht = kind(root, QStringLiteral("opdracht")); !opdracht.isNull()) {
        bool ok = false;
        command = opdracht.text().trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    if (const QDomElement parameter1 = kind(root, QStringLiteral("parameter1")); !parameter1.isNull())
        parameter = parameter1.text().trimmed();

    fLoginName = loginName;
    fPassword = password;
    fCommand = command;
    fParameter = parameter;
    fDeleteAfterReading = !kind(root, QStringLiteral("deleteme")).isNull();
    return true;
}
