#include "reports/tables/WensenDoelstellingenTabellen.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"

#include <array>

namespace {

// The bullet of each calculation kind 0 to 9; higher kinds have none.
const std::array<const char *, 10> kWensSoortTeksten = {
    "Aankoop nieuwbouw woning",
    "Aankoop bestaande woning",
    "Tweede hypotheek",
    "Verhoging van de hypotheek",
    "Oversluiten van de hypotheek",
    "Uitponden",
    "Huidige situatie in kaart brengen",
    "Omzetten van de hypotheek",
    "Oriëntatie",
    "Aankoop woning",
};

struct WensVlagT
{
    bool aan;
    const char *tekst;
};

} // namespace

ReportT::TablePtr CreateTabelWensenDoelstellingen(const NewDossierDataT &aDossier)
{
    auto tabel = std::make_unique<FilledIn2Col1FixedReportTableT>(0);
    tabel->basic = true;
    tabel->frame = false;

    const HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening();
    if (berekening) {
        const int soort = berekening->SoortScenario.getValue();
        if (!berekening->SoortScenario.isNull() && soort >= 0 && soort < int(kWensSoortTeksten.size()))
            AddBulletRow(*tabel, QString::fromUtf8(kWensSoortTeksten[size_t(soort)]));
    }

    const RisicoEnLifeCycleScenarioDataT &scenarios = aDossier.RisicoEnLifeCycleScenario.getObject();
    const HypotheekBerekeningVervolgItemDataT *vervolg = berekening ? &berekening->getScenariosVervolg() : nullptr;
    const WensVlagT vlaggen[] = {
        {scenarios.HeeftScenarioWW.getValue(), "Inzicht in de financiële situatie bij werkloosheid"},
        {scenarios.HeeftScenarioAO.getValue(), "Inzicht in de financiële situatie bij arbeidsongeschiktheid"},
        {scenarios.HeeftScenarioOoverlijden.getValue(), "Inzicht in de financiële situatie bij overlijden"},
        {scenarios.HeeftScenarioLangleven.getValue(), "Inzicht in de financiële situatie op pensioendatum"},
        {scenarios.HeeftScenarioEerderStoppen.getValue(),
         "Inzicht in de financiële situatie bij eerder stoppen met werken"},
        {aDossier.TussentijdsAflossenTonen.getValue(), "Tussentijds aflossen"},
        {berekening && berekening->HypotheekConstructie.getObject().Overbrugging.getValue(), "Overbrugging"},
        {vervolg && vervolg->Heeftverzekerengaten.getValue(), "Een voorziening treffen d.m.v. verzekeren"},
        {vervolg && vervolg->Heeftlijfrentegaten.getValue(), "Een voorziening treffen d.m.v. lijfrente"},
        {vervolg && vervolg->Heeftbox3gaten.getValue(), "Een voorziening treffen d.m.v. sparen"},
        {aDossier.DoelsparenArrayID.getCount() > 0, "Een andere wijze van vermogen opbouwen"},
    };
    for (const WensVlagT &vlag : vlaggen)
        if (vlag.aan)
            AddBulletRow(*tabel, QString::fromUtf8(vlag.tekst));
    return tabel;
}

ReportT::TablePtr CreateTabelWensenDoelstellingenToelichting(const HuidigeSituatieFieldT &,
                                                             const HypotheekBerekeningItemDataT &anItem)
{
    auto tabel = std::make_unique<FilledInReportTableT>(2, 1);
    tabel->basic = true;
    tabel->frame = false;
    tabel->setCellTexts(0, 0, QStringLiteral("Aanvullingen en/of opmerkingen op bovenstaande wensen en doelstellingen:"));
    tabel->setCellTextsBold(0, 0, true);
    tabel->setCellTexts(0, 1, anItem.RapportageAdvies.getRapportageAdvies().PFATekstInleiding.getValue());
    return tabel;
}
