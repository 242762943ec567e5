#include "reports/framework/ReportMedium.h"

#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "reports/docx/Word97Controller.h"
#include "reports/framework/OpenXMLDocumentController.h"

#include <QFileInfo>
#include <QSettings>

ReportMediumT::WordBackEndT &ReportMediumT::WordBackEnd()
{
    // Our own Word back end, which needs no Word; a test may put another.
    static WordBackEndT wordBackEnd = [](const QString &aServer) -> std::unique_ptr<AbstractApplicationControllerT> {
        return std::make_unique<Word97ApplicationControllerT>(aServer);
    };
    return wordBackEnd;
}

ReportMediumT::ReportMediumT(const QString &anOutputFolderName)
{
    Q_UNUSED(anOutputFolderName);
    const WordBackEndT &maakWord = WordBackEnd();
    const QString ini = PlatformPathsT::withDelimiter(TUtility::GetApplicationFolder()) + QStringLiteral("dcom.ini");
    SetApplication(maakWord ? maakWord(WordServer(ini)) : nullptr,
                   QStringLiteral("(referentie naar) Microsoft Word niet gevonden."));
}

ReportMediumT::~ReportMediumT() = default;

QString ReportMediumT::WordServer(const QString &aDcomIni)
{
    if (!QFileInfo(aDcomIni).isFile())
        return {};
    QSettings ini(aDcomIni, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Default"));
    const int enabled = ini.value(QStringLiteral("Enabled"), 0).toInt();
    const QString server = ini.value(QStringLiteral("Server")).toString().trimmed();
    return enabled == 1 ? server : QString();
}

void ReportMediumT::SetApplication(std::unique_ptr<AbstractApplicationControllerT> anApplication,
                                   const QString &aReason)
{
    fApplication = std::move(anApplication);
    fAvailable = fApplication != nullptr;
    fReason = fAvailable ? QString() : aReason;
}

bool ReportMediumT::IsVisible() const
{
    return fApplication && fApplication->IsVisible();
}

void ReportMediumT::SetVisible(bool aVisible)
{
    if (fApplication)
        fApplication->SetVisible(aVisible);
}

void ReportMediumT::Quit()
{
    if (fApplication)
        fApplication->Quit();
}

std::unique_ptr<ReportT> ReportMediumT::NewReport(const QString &aTemplate)
{
    return std::make_unique<ReportT>(fApplication ? fApplication->OpenDocument(aTemplate) : nullptr);
}

OpenXMLReportMediumT::OpenXMLReportMediumT(const QString &anOutputFolderName, const QString &aReportOutputFolder)
    : ReportMediumT(OpenXMLTag{})
{
    try {
        SetApplication(std::make_unique<OpenXMLApplicationControllerT>(anOutputFolderName, aReportOutputFolder),
                       QString());
    } catch (const ETarvoError &fout) {
        SetApplication(nullptr, fout.message());
    }
}
