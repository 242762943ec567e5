#include "reports/framework/ReportMedium.h"

#include "core/platform/PlatformPaths.h"
#include "reports/framework/DocxReport.h"

#include <QDir>
#include <QFile>

namespace {

QString dossierMap(const QString &anUitvoerMap, const QString &aHypotheekId)
{
    return PlatformPathsT::withDelimiter(anUitvoerMap) + aHypotheekId;
}

} // namespace

OpenXMLReportMediumT::OpenXMLReportMediumT(const QString &aHypotheekId, const QString &anUitvoerMap)
{
    if (!PlatformPathsT::isPlainFileName(aHypotheekId)) {
        fReden = QStringLiteral("het dossiernummer \"%1\" is geen geldige mapnaam").arg(aHypotheekId);
        return;
    }
    fWerkMap = dossierMap(anUitvoerMap, aHypotheekId);
    if (anUitvoerMap.trimmed().isEmpty() || !QDir().mkpath(fWerkMap))
        fReden = QStringLiteral("de map %1 kan niet worden aangemaakt").arg(QDir::toNativeSeparators(fWerkMap));
}

std::unique_ptr<ReportT> OpenXMLReportMediumT::CreateReport(const QString &aTemplate)
{
    return std::make_unique<DocxReportT>(aTemplate);
}

void PFAGeneratorT::DeleteWorkFiles(const QString &aUitvoerMap, const QString &aHypotheekId)
{
    if (!PlatformPathsT::isPlainFileName(aHypotheekId) || aUitvoerMap.trimmed().isEmpty())
        return;
    const QDir map(dossierMap(aUitvoerMap, aHypotheekId));
    for (const char *naam : kWerkbestanden)
        QFile::remove(map.filePath(QLatin1String(naam)));
}
