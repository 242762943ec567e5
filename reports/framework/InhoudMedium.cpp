#include "reports/framework/InhoudMedium.h"

#include "core/platform/PlatformPaths.h"
#include "reports/framework/DocxReport.h"
#include "reports/framework/OpenXMLDocumentController.h"

#include <QDir>

namespace {

QString dossierMap(const QString &anUitvoerMap, const QString &aHypotheekId)
{
    return PlatformPathsT::withDelimiter(anUitvoerMap) + aHypotheekId;
}

} // namespace

DocxInhoudMediumT::DocxInhoudMediumT(const QString &aHypotheekId, const QString &anUitvoerMap)
{
    if (!PlatformPathsT::isPlainFileName(aHypotheekId)) {
        fReden = QStringLiteral("het dossiernummer \"%1\" is geen geldige mapnaam").arg(aHypotheekId);
        return;
    }
    fWerkMap = dossierMap(anUitvoerMap, aHypotheekId);
    if (anUitvoerMap.trimmed().isEmpty() || !QDir().mkpath(fWerkMap))
        fReden = QStringLiteral("de map %1 kan niet worden aangemaakt").arg(QDir::toNativeSeparators(fWerkMap));
}

std::unique_ptr<InhoudReportT> DocxInhoudMediumT::CreateReport(const QString &aTemplate)
{
    return std::make_unique<DocxReportT>(aTemplate);
}

void PFAGeneratorT::DeleteWorkFiles(const QString &aUitvoerMap, const QString &aHypotheekId)
{
    OpenXMLApplicationControllerT::DeleteWorkFiles(aUitvoerMap, aHypotheekId);
}
