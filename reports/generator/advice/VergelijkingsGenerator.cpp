#include "reports/generator/advice/VergelijkingsGenerator.h"

#include "core/platform/MiscClasses.h"
#include "model/ModelDossier.h"
#include "reports/framework/Report.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <QFileInfo>

bool MaakVergelijkingsDocument(const VergelijkingsDocumentT &aDocument, QString &aReden)
{
    using namespace VergelijkerTeksten;
    NewDossierDataT &dossier = *aDocument.dossier;
    OpenXMLReportMediumT medium(dossier.HypotheekId.getValue(), aDocument.uitvoerRoot);
    if (!medium.Available()) {
        aReden = kGeenWord;
        return false;
    }
    HypotheekBerekeningItemDataT *eerste =
        dossier.Scenarios.getCount() > 0 ? &dossier.Scenarios.getHypotheekBerekening(0) : nullptr;
    ReportGeneratorT generator(nullptr, medium, aDocument.sjabloon, 1, dossier.HuidigeSituatie, eerste, 0, nullptr,
                               QString(), nullptr, kSjabloonNaam, 0, false, ProgrammaGeneratorDiensten(nullptr));
    ReportT &rapport = generator.Report();
    if (!rapport.HasDocument()) {
        aReden = kGeenWord;
        return false;
    }
    generator.VergelijkLijst = aDocument.lijst;
    generator.Progress = aDocument.voortgang;
    rapport.SetVariable(kVergelijkMotivatieVariabele,
                        aDocument.motivatie.trimmed().isEmpty() ? QStringLiteral("N.v.t.") : aDocument.motivatie);
    if (!generator.Fill(kVergelijkingHorizonLeeftijd, -1, aDocument.motivatie)) {
        aReden = kFout + QStringLiteral("het sjabloon kon niet worden gevuld");
        return false;
    }
    generator.InsertLogo(true);
    rapport.SetOutputFile(aDocument.uitvoerbestand);
    rapport.SaveDescription();
    rapport.Generate();
    if (!QFileInfo::exists(aDocument.uitvoerbestand)) {
        aReden = kFout + kNietOpgeslagen;
        return false;
    }
    UpdateAndLockWordFields(aDocument.uitvoerbestand);
    return true;
}

void InstalleerVergelijkingsGenerator()
{
    InstalleerVergelijkingsDocumentMaker(&MaakVergelijkingsDocument);
}
