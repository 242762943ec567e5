#include "reports/generator/InhoudReportGenerator.h"

#include "core/base/Exceptions.h"
#include "reports/generator/BaseReportGenerator.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFileInfo>


InhoudReportGeneratorT::InhoudReportGeneratorT(const QString &aTemplate, InhoudMediumT &aMedium, std::function<QImage()> aLogo)
    : fLogo(std::move(aLogo))
{
    if (!aMedium.Ready())
        throw ETarvoError(QStringLiteral("Het rapport kan niet worden gemaakt: ") + aMedium.Reden());
    if (!QFileInfo(aTemplate).isFile())
        throw ETarvoError(QStringLiteral("Het sjabloon %1 is niet gevonden").arg(QDir::toNativeSeparators(aTemplate)));
    fReport = aMedium.CreateReport(aTemplate);
}

void InhoudReportGeneratorT::InsertLogo(bool aForced)
{
    const QImage logo = fLogo ? fLogo() : QImage();
    if (logo.isNull()) {
        if (aForced) {
            fReport->SetBookmarkText(kLogoMain, QString(), false);
            fReport->SetBookmarkText(kLogoMainHeader, QString(), false);
        }
        return;
    }
    fReport->SetBookmarkChart(kLogoMain, logo);
    fReport->SetBookmarkChart(kLogoMainHeader, logo);
}

QImage InhoudReportGeneratorT::KantoorLogo(const QString &aLayoutSpecialMap)
{
    return BaseReportGeneratorT::KantoorLogo(aLayoutSpecialMap);
}

void InhoudReportGeneratorT::GenerateInBackground(InhoudReportT &aReport)
{
    BaseReportGeneratorT::GenerateInBackground([&aReport] { aReport.Generate(); });
}
