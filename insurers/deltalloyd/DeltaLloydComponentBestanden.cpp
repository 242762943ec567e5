#include "insurers/deltalloyd/DeltaLloydComponentBestanden.h"

#include <QDir>
#include <QFileInfo>

namespace deltalloyd {

namespace {

constexpr const char *kWin32[] = {"brp.data", "brp.dll", "brp.ini", "itm.dll", "itm.ini", "rekenbox.dll"};
constexpr const char *kConfig[] = {"config.xml"};
constexpr const char *kFopConfig[] = {"_readme.txt", "config.xml"};
constexpr const char *kFonts[] = {"verdana.xml", "verdanab.xml", "verdanai.xml", "verdanaz.xml"};
constexpr const char *kLib[] = {
    "avalon-framework-api-4.2.0.jar", "avalon-framework-impl-4.2.0.jar", "avalon-meta-api-1.4.0.jar",
    "avalon-meta-impl-1.4.0.jar", "avalon-meta-spi-1.4.0.jar", "avalon-util-i18n-1.0.0.jar", "batik-awt-util.jar",
    "batik-bridge.jar", "batik-gvt.jar", "batik-svg-dom.jar", "batik-util.jar", "bcprov-jdk14-121.jar",
    "commons-codec-1.1.jar", "commons-collections-2.1.jar", "commons-logging-1.0.4.jar", "doc2.jar",
    "fop-20031008.jar", "itm.jar", "log4j-1.2.12.jar", "velocity-1.4.jar"};
constexpr const char *kEndorsed[] = {"saxon-6.5.3-thin.jar", "xalan-2.5.2.jar", "xercesImpl-2.6.0.jar", "xml-apis.jar"};

constexpr ComponentMapT kMappen[] = {
    {"DeltaLloyd/win32/", kWin32},
    {"DeltaLloyd/WEB-INF/config/", kConfig},
    {"DeltaLloyd/WEB-INF/config/doc2/", kConfig},
    {"DeltaLloyd/WEB-INF/fop-config/", kFopConfig},
    {"DeltaLloyd/WEB-INF/fop-config/fonts/", kFonts},
    {"DeltaLloyd/WEB-INF/lib/", kLib},
    {"DeltaLloyd/WEB-INF/lib/endorsed/", kEndorsed},
};

} // namespace

std::span<const ComponentMapT> componentBestanden()
{
    return kMappen;
}

QStringList ontbrekendeComponentBestanden(const QString &aProgrammaMap)
{
    QStringList ontbrekend;
    const QDir basis(aProgrammaMap);
    for (const ComponentMapT &m : kMappen)
        for (const char *bestand : m.bestanden) {
            const QString pad = basis.filePath(QLatin1String(m.map) + QLatin1String(bestand));
            if (!QFileInfo(pad).isFile())
                ontbrekend << pad;
        }
    return ontbrekend;
}

} // namespace deltalloyd
