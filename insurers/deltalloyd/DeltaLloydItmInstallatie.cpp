#include "insurers/deltalloyd/DeltaLloydItmInstallatie.h"

#include "core/base/Windows1252.h"
#include "products/bridge/ComponentMap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kItmMap = QStringLiteral("DeltaLloyd/win32/");

bool dlBestaat(const QString &aPad)
{
    return !aPad.isEmpty() && QFileInfo(aPad).isFile();
}

QString dlHomeVan(const QString &aJava)
{
    // <home>/bin/java
    return QFileInfo(QFileInfo(aJava).canonicalFilePath()).dir().absolutePath().chopped(QStringLiteral("/bin").size());
}

} // namespace

JavaRuntimeT ZoekJavaRuntime()
{
    JavaRuntimeT java;
    const QString javaHome = qEnvironmentVariable("JAVA_HOME").trimmed();
    if (!javaHome.isEmpty()) {
        java.home = QDir::cleanPath(javaHome);
    } else {
        const QString programma = QStandardPaths::findExecutable(QStringLiteral("java"));
        if (!programma.isEmpty() && QFileInfo(QFileInfo(programma).canonicalFilePath()).dir().dirName() == QLatin1String("bin"))
            java.home = dlHomeVan(programma);
    }
    if (java.home.isEmpty())
        return java;
    java.runtimeLib = java.home + QStringLiteral("/lib/server/libjvm.so");
    java.gevonden = dlBestaat(java.home + QStringLiteral("/bin/java")) && dlBestaat(java.runtimeLib);
    return java;
}

const QList<QStringList> &DeltaLloydInstallatieT::vereisteBestanden()
{
    static const QList<QStringList> theGroepen = {
        {"DeltaLloyd\\win32\\", "brp.data", "brp.dll", "brp.ini", "itm.dll", "itm.ini", "rekenbox.dll"},
        {"DeltaLloyd\\WEB-INF\\config\\", "config.xml"},
        {"DeltaLloyd\\WEB-INF\\config\\doc2\\", "config.xml"},
        {"DeltaLloyd\\WEB-INF\\fop-config\\", "_readme.txt", "config.xml"},
        {"DeltaLloyd\\WEB-INF\\fop-config\\fonts\\", "verdana.xml", "verdanab.xml", "verdanai.xml", "verdanaz.xml"},
        {"DeltaLloyd\\WEB-INF\\lib\\", "avalon-framework-api-4.2.0.jar", "avalon-framework-impl-4.2.0.jar",
         "avalon-meta-api-1.4.0.jar", "avalon-meta-impl-1.4.0.jar", "avalon-meta-spi-1.4.0.jar",
         "avalon-util-i18n-1.0.0.jar", "batik-awt-util.jar", "batik-bridge.jar", "batik-gvt.jar", "batik-svg-dom.jar",
         "batik-util.jar", "bcprov-jdk14-121.jar", "commons-codec-1.1.jar", "commons-collections-2.1.jar",
         "commons-logging-1.0.4.jar", "doc2.jar", "fop-20031008.jar", "itm.jar", "log4j-1.2.12.jar",
         "velocity-1.4.jar"},
        {"DeltaLloyd\\WEB-INF\\lib\\endorsed\\", "saxon-6.5.3-thin.jar", "xalan-2.5.2.jar", "xercesImpl-2.6.0.jar",
         "xml-apis.jar"},
    };
    return theGroepen;
}

QString DeltaLloydInstallatieT::bibliotheek(const QString &aMap)
{
    return ZoekInMap(aMap, kItmMap + QStringLiteral("ITM.dll"));
}

QString DeltaLloydInstallatieT::instellingen(const QString &aMap)
{
    return ZoekInMap(aMap, kItmMap + QStringLiteral("ITM.ini"));
}

bool DeltaLloydInstallatieT::compleet(const QString &aMap)
{
    if (bibliotheek(aMap).isEmpty())
        return false;
    for (const QStringList &groep : vereisteBestanden())
        for (qsizetype i = 1; i < groep.size(); ++i)
            if (ZoekInMap(aMap, groep.first() + groep.at(i)).isEmpty())
                return false;
    return true;
}

bool DeltaLloydInstallatieT::schrijfJavaPaden(const QString &anIni, const JavaRuntimeT &aJava)
{
    QFile in(anIni);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString tekst = Windows1252T::decode(in.readAll());
    in.close();
    const QString regeleinde = tekst.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList regels = tekst.split(regeleinde);
    const bool slotRegel = !regels.isEmpty() && regels.last().isEmpty();
    if (slotRegel)
        regels.removeLast();

    const QList<QPair<QString, QString>> gewenst = {{QStringLiteral("jvm"), aJava.runtimeLib},
                                                    {QStringLiteral("javahome"), aJava.home}};
    bool gewijzigd = false;
    qsizetype sectie = -1;
    qsizetype einde = regels.size();
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString r = regels.at(i).trimmed();
        if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) {
            if (sectie >= 0) {
                einde = i;
                break;
            }
            if (r.mid(1, r.size() - 2).trimmed().compare(QLatin1String("PRINTBOX"), Qt::CaseInsensitive) == 0)
                sectie = i;
        }
    }
    if (sectie < 0) {
        regels << QStringLiteral("[PRINTBOX]");
        sectie = regels.size() - 1;
        einde = regels.size();
        gewijzigd = true;
    }
    for (const auto &[sleutel, waarde] : gewenst) {
        bool gevonden = false;
        for (qsizetype i = sectie + 1; i < einde; ++i) {
            const QString r = regels.at(i);
            const qsizetype is = r.indexOf(QLatin1Char('='));
            if (is < 0 || r.left(is).trimmed().compare(sleutel, Qt::CaseInsensitive) != 0)
                continue;
            gevonden = true;
            if (r.mid(is + 1).trimmed() != waarde) {
                regels[i] = r.left(is) + QLatin1Char('=') + waarde;
                gewijzigd = true;
            }
            break;
        }
        if (!gevonden) {
            regels.insert(einde, sleutel + QLatin1Char('=') + waarde);
            ++einde;
            gewijzigd = true;
        }
    }
    if (!gewijzigd)
        return true;
    QSaveFile uit(anIni);
    if (!uit.open(QIODevice::WriteOnly))
        return false;
    uit.write(Windows1252T::encode(regels.join(regeleinde) + (slotRegel ? regeleinde : QString())));
    return uit.commit();
}

bool DeltaLloydInstallatieT::kopieer(const QString &aMap, const QString &aWerkMap)
{
    const QDir bron(aMap + QStringLiteral("DeltaLloyd"));
    if (!bron.exists())
        return false;
    QDirIterator it(bron.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo van(it.next());
        const QString doel = aWerkMap + QStringLiteral("DeltaLloyd/") + bron.relativeFilePath(van.filePath());
        const QFileInfo naar(doel);
        if (naar.exists()) {
            if (van.fileName().compare(QLatin1String("ITM.ini"), Qt::CaseInsensitive) == 0)
                continue;
            if (naar.size() == van.size() && naar.lastModified() >= van.lastModified())
                continue;
            QFile::remove(doel);
        }
        if (!QDir().mkpath(naar.absolutePath()) || !QFile::copy(van.filePath(), doel))
            return false;
        // A copy of a read-only file is read-only: the next refresh must be
        // able to replace it, and "ITM.ini" to take the paths.
        QFile::setPermissions(doel, QFile::permissions(doel) | QFileDevice::WriteOwner);
    }
    return true;
}

QString DeltaLloydInstallatieT::werkMap(const QString &aMap, const QString &aWerkMap, const JavaRuntimeT &aJava)
{
    if (!compleet(aMap))
        return QString();
    const QString ini = instellingen(aMap);
    if (!ini.isEmpty() && schrijfJavaPaden(ini, aJava))
        return aMap;
    if (aWerkMap.isEmpty() || !kopieer(aMap, aWerkMap) || !compleet(aWerkMap))
        return QString();
    const QString kopieIni = instellingen(aWerkMap);
    return !kopieIni.isEmpty() && schrijfJavaPaden(kopieIni, aJava) ? aWerkMap : QString();
}
