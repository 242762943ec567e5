#include "modules/restoration/documents/HerstelAdviesRapport.h"

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "modules/restoration/HerstelAdviesGrafiek.h"
#include "modules/restoration/documents/HerstelAdviesTabellen.h"
#include "modules/restoration/graph/CG.h"
#include "reports/pfa/PFAHerstelAdvies.h"
#include "reports/pfa/PFAZijdocument.h"

#include <QDir>

using namespace HerstelAdviesRapportTeksten;

HerstelAdviesRapportT::HerstelAdviesRapportT(PFADienstenT aDiensten)
    : fDiensten(PFAGeneratorT::MetProgrammaDiensten(std::move(aDiensten)))
{
}

QString HerstelAdviesRapportT::SaveGraphPicture(TCurveGraph &aGrafiek, const QString &aNaam,
                                                const QString &aHypotheekId, const PFADienstenT &aDiensten)
{
    const QString map = PFAGeneratorT::EnsureOutputFolders(aHypotheekId, PFAGeneratorT::MetProgrammaDiensten(aDiensten));
    const QString bestand = map + PFATeksten::kPlaatjesMap + QLatin1Char('/') + aNaam + QStringLiteral(".png");
    if (!aGrafiek.SaveToFile(bestand, kPlaatjeBreedte, kPlaatjeHoogte))
        throw ETarvoError(QStringLiteral("De grafiek %1 kan niet worden opgeslagen").arg(QDir::toNativeSeparators(bestand)));
    return bestand;
}

void HerstelAdviesRapportT::MakeRestorationAdviceDocument(HypotheekWizardControllerT *aWizard,
                                                          NewDossierDataT &aDossier,
                                                          HerstelAdviesGrafiekControllerT &aGrafiek,
                                                          const QString &aHypotheekId,
                                                          const GemengdeVerzekeringDataT &aPolis,
                                                          HypotheekBerekeningItemDataT *anItem)
{
    fDocument.clear();
    const bool nietsDoen =
        aPolis.HerstelAdvies.getCount() == 0 || int(aPolis.HerstelAdvies.getItems(0).AanpakKeuze.getValue()) == 0;
    PFAZijdocumentT z;
    z.dossierMap = aHypotheekId;
    z.hoofdstukken = nietsDoen ? QStringList{kBasis} : QStringList{kBasis, kMC};
    z.voortgang = kAanmaken;
    z.logo = true;
    const HerstelAdviesUitkomstT uitkomst = aGrafiek.Uitkomst();
    z.vul = [&](PFAGeneratorT &g) {
        HerstelAdviesTabellenT tabellen;
        tabellen.huidig = [&] { return ReportT::TablePtr(herstel::MakeTabelHAHuidig(aPolis)); };
        tabellen.orvHuidig = [&] { return ReportT::TablePtr(herstel::MakeTabelHAORVHuidig(aPolis)); };
        g.FillRestorationAdvice(aPolis, uitkomst, tabellen);
    };
    fDocument = PFAMaakZijdocument(aWizard, aDossier.HuidigeSituatie, anItem, z, fDiensten);
}
