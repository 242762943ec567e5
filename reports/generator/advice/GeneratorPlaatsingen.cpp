#include "reports/generator/advice/GeneratorPlaatsingen.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/charts/CalamiteitenGrafiek.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/JaarGrafiekPlotters.h"
#include "reports/charts/ResultaatTabellen.h"
#include "calculation/engine/CalculationResults.h"
#include "reports/generator/advice/OverigeKredieten.h"
#include "reports/tables/OverlijdenTabellen.h"
#include "reports/charts/TaartGrafiekPlotter.h"

#include <algorithm>

namespace {

using BronT = PlaatsBronT;
using RegelT = TabelVoorwaardeT;

GeneratorPlaatsingT dossierRij(const char *aBladwijzer)
{
    return {QString::fromUtf8(aBladwijzer), BronT::DossierTabel, RegelT::Altijd, false, 0, {}};
}

GeneratorPlaatsingT plaatsRij(const char *aBladwijzer, BronT aBron, PlaatsBouwerT aBouwer,
                              RegelT aRegel = RegelT::Altijd, bool anAutoFit = false, int anUitlijning = 0)
{
    return {QString::fromUtf8(aBladwijzer), aBron, aRegel, anAutoFit, anUitlijning, std::move(aBouwer)};
}

ReportT::TablePtr overlijdenTabel(NewDossierDataT &aDossier, bool aPartner)
{
    const OverlijdenNBIWaardenT w = VerzamelOverlijdenNBI(aDossier, aPartner, true, ScenarioCalamiteitBron(aDossier));
    return CreateTabelOverlijden(aDossier.HuidigeSituatie, !aPartner, {w.jaar, w.zonder, w.na});
}

std::vector<GeneratorPlaatsingT> maakGeneratorPlaatsingen()
{
    return {
        dossierRij("TabelPersoonlijkeGegevens"),
        dossierRij("TabelKinderen"),
        plaatsRij("TabelInkomenHS", BronT::Resultaten, ResultaatTabelBouwerT(&CreateInkomenSpecificatieTable)),
        plaatsRij("TabelUitgaveHS", BronT::Resultaten, ResultaatTabelBouwerT(&CreateUitgaveSpecificatieTable)),
        plaatsRij("TabelNBIHS", BronT::Resultaten, ResultaatTabelBouwerT(&CreateNBITable)),
        // The assets now are the balances typed; the own capital's assets
        // are this table's total.
        plaatsRij("TabelBezitHS", BronT::Resultaten,
                  AdviesJaarTabelBouwerT([](const CalculationResultsT &r, int aJaar, const HuidigeSituatieFieldT &) {
                      return CreateBezitSpecificatieTableInJaar(r, aJaar);
                  })),
        // The current debt is the one figure the documents give for it: what
        // the loan owes when the advice starts. The credits and student loans
        // the chapter lists below the table count in its total.
        plaatsRij("TabelSchuldHS", BronT::Resultaten,
                  AdviesJaarTabelBouwerT([](const CalculationResultsT &r, int aJaar, const HuidigeSituatieFieldT &s) {
                      return CreateSchuldSpecificatieTableInJaar(r, aJaar, OverigeSchulden(s));
                  })),
        plaatsRij("TabelEigenVermogenHS", BronT::Resultaten,
                  AdviesJaarTabelBouwerT([](const CalculationResultsT &r, int aJaar, const HuidigeSituatieFieldT &s) {
                      return CreateHuidigEigenVermogenTable(r, aJaar, OverigeSchuldTotaal(s));
                  })),
        dossierRij("TabelSamenvattingBestaandeVoorzieningen"),
        dossierRij("TabelSamenvattingOpgegevenVermogen"),
        plaatsRij("TabelInkomenCalamiteitenInkomstenClient", BronT::Dossier,
                  RootTabelBouwerT(&CreateInkomenCalamiteitenTabelClient), RegelT::Altijd, false, 1),
        plaatsRij("TabelInkomenCalamiteitenInkomstenPartner", BronT::Dossier,
                  RootTabelBouwerT(&CreateInkomenCalamiteitenTabelPartner), RegelT::HeeftPartner),
        // What the household goes from and to at a death: the NBI of the
        // current situation's runs the calamity tables beside it read.
        plaatsRij("TabelOverlijdenClient", BronT::Dossier, RootTabelBouwerT([](NewDossierDataT &d) {
                      return overlijdenTabel(d, false);
                  })),
        plaatsRij("TabelOverlijdenPartner", BronT::Dossier, RootTabelBouwerT([](NewDossierDataT &d) {
                      return overlijdenTabel(d, true);
                  }),
                  RegelT::HeeftPartner),
        dossierRij("TabelOverlijdenNBIClient"),
        dossierRij("TabelOverlijdenNBIPartner"),
        dossierRij("TabelSamenvattingOpgegevenUPO"),
        dossierRij("TabelSamenvattingOpgegevenWP"),
        dossierRij("RisicoProfielKennisTabel"),
        dossierRij("RisicoProfielBereidheidTabel"),
        dossierRij("RisicoProfielScore"),
        dossierRij("RisicoProfielTotaal"),
        dossierRij("RisicoProfielIndicatie"),
        dossierRij("RisicoProfielLegenda"),
        dossierRij("TabelWoonsituatie"),
        dossierRij("TabelHuidigeLeningdelenClient"),
        dossierRij("TabelHuidigeLeningdelenPartner"),
        dossierRij("TabelFinancieringsopzet"),
        dossierRij("TabelWoonsituatieToekomst"),
        dossierRij("TabelSamenvattingNieuweHypotheek"),
        dossierRij("TabelAdviesPolissen"),
        dossierRij("TabelWensenNieuweHypotheek"),
        dossierRij("TabelKostenLevensonderhoud"),
        dossierRij("TabelTotKostenLevensonderhoud"),
        dossierRij("TabelKlantProfielVrij"),
        dossierRij("TabelAdviesPolissenUitgebreid"),
        dossierRij("TabelAdvieskosten"),
        dossierRij("TabelInventarisatiePolissenUitgebreid"),
        dossierRij("tabelZonnepanelen"),
        plaatsRij("GrafiekBezittingenSchuldenHS", BronT::Resultaten,
                  SchuldenGrafiekBouwerT([](const CalculationResultsT &r, int, const HuidigeSituatieFieldT &s) {
                      return CreateBezittingenSchuldenGrafiek(*MetOverigeSchulden(r, s, nullptr, OverigeSchuldDatums(0.0)));
                  })),
        plaatsRij("GrafiekInkomstenUitgavenHS", BronT::Resultaten,
                  ResultaatGrafiekBouwerT(&CreateInkomstenUitgavenGrafiek)),
        plaatsRij("GrafiekBesteedbaarInkomenHS", BronT::Resultaten,
                  ResultaatGrafiekBouwerT(&CreateBesteedbaarInkomenGrafiek)),
        plaatsRij("GrafiekNBIHS", BronT::ResultatenVanaf0, ResultaatJaarGrafiekBouwerT(&CreateNBIGrafiek)),
        plaatsRij("GrafiekVermogenHS", BronT::ResultatenVanaf0,
                  SchuldenGrafiekBouwerT([](const CalculationResultsT &r, int aJaar, const HuidigeSituatieFieldT &s) {
                      return CreateEigenVermogenGrafiek(*MetOverigeSchulden(r, s, nullptr, OverigeSchuldDatums(0.0)), aJaar);
                  })),
        plaatsRij("GrafiekOverlijdenClient", BronT::Situatie, SituatieGrafiekBouwerT(&CreateOverlijdenGrafiekClient)),
        plaatsRij("GrafiekOverlijdenPartner", BronT::Situatie,
                  SituatieGrafiekBouwerT(&CreateOverlijdenGrafiekPartner)),
        plaatsRij("GrafiekKostenLevensonderhoud", BronT::Situatie,
                  SituatieGrafiekBouwerT(&CreateKostenLevensonderhoudGrafiek)),
        plaatsRij("GrafiekInkomenCalamiteitenClient", BronT::DossierEnItem,
                  CalamiteitGrafiekBouwerT([](NewDossierDataT &d, const RisicoEnLifeCycleScenarioDataT &s,
                                              HuidigeSituatieFieldT &f, const HypotheekBerekeningItemDataT &i) {
                      return ReportT::ChartPtr(CreateInkomenCalamiteitenGrafiekClient(d, s, f, &i));
                  })),
        plaatsRij("GrafiekInkomenCalamiteitenPartner", BronT::DossierEnItem,
                  CalamiteitGrafiekBouwerT([](NewDossierDataT &d, const RisicoEnLifeCycleScenarioDataT &s,
                                              HuidigeSituatieFieldT &f, const HypotheekBerekeningItemDataT &i) {
                      return ReportT::ChartPtr(CreateInkomenCalamiteitenGrafiekPartner(d, s, f, &i));
                  }),
                  RegelT::HeeftPartner),
    };
}

bool regelGeldt(const GeneratorPlaatsingT &aRij, const PlaatsingBronnenT &aBronnen)
{
    if (aRij.Voorwaarde == RegelT::Altijd)
        return true;
    return aBronnen.Dossier && IsIngeschakeld(aRij.Voorwaarde, *aBronnen.Dossier, aBronnen.Item);
}

// The year the advice starts: this year, or the advice's first year when it
// starts later. The documents give the current debt as it stands then.
int adviesJaar(const HypotheekBerekeningItemDataT *anAdvies)
{
    const int jaar = CurrentYear();
    const TDateTime start = anAdvies ? anAdvies->getIngangsdatum() : 0.0;
    return start >= 1.0 ? std::max(jaar, YearOfDate(start)) : jaar;
}

} // namespace

const std::vector<GeneratorPlaatsingT> &GeneratorPlaatsingen()
{
    static const std::vector<GeneratorPlaatsingT> rijen = maakGeneratorPlaatsingen();
    return rijen;
}

void PlaatsGeneratorRij(ReportT &aReport, const GeneratorPlaatsingT &aRij, const PlaatsingBronnenT &aBronnen)
{
    if (aRij.Bron == BronT::DossierTabel) {
        const DossierTabelT *tabel = ZoekDossierTabel(aRij.Bladwijzer);
        if (tabel && aBronnen.Dossier)
            PlaatsDossierTabel(aReport, *tabel, *aBronnen.Dossier, aBronnen.Item);
        return;
    }
    const bool aan = regelGeldt(aRij, aBronnen);
    const QString &bw = aRij.Bladwijzer;
    if (const auto *b = std::get_if<ResultaatTabelBouwerT>(&aRij.Bouwer))
        aReport.InsertTableFromResults(aan, bw, aBronnen.Resultaten, *b, aRij.AutoFit, aRij.Uitlijning);
    else if (const auto *b = std::get_if<AdviesJaarTabelBouwerT>(&aRij.Bouwer)) {
        const int jaar = ResultaatJaarIndex(aBronnen.Resultaten, adviesJaar(aBronnen.Item));
        const HuidigeSituatieFieldT &situatie = aBronnen.Situatie;
        aReport.InsertTableFromResults(
            aan, bw, aBronnen.Resultaten,
            [b, jaar, &situatie](const CalculationResultsT &r) { return (*b)(r, jaar, situatie); }, aRij.AutoFit,
            aRij.Uitlijning);
    }
    else if (const auto *b = std::get_if<ResultaatGrafiekBouwerT>(&aRij.Bouwer))
        aReport.InsertChartFromResults(aan, bw, aBronnen.Resultaten, *b);
    else if (const auto *b = std::get_if<ResultaatJaarGrafiekBouwerT>(&aRij.Bouwer))
        aReport.InsertChartFromResultsYear(aan, bw, aBronnen.Resultaten, 0, *b);
    else if (const auto *b = std::get_if<SchuldenGrafiekBouwerT>(&aRij.Bouwer)) {
        const HuidigeSituatieFieldT &situatie = aBronnen.Situatie;
        aReport.InsertChartFromResultsYear(aan, bw, aBronnen.Resultaten, 0,
                                           [b, &situatie](const CalculationResultsT &r, int aJaar) {
                                               return (*b)(r, aJaar, situatie);
                                           });
    } else if (const auto *b = std::get_if<SituatieGrafiekBouwerT>(&aRij.Bouwer))
        aReport.InsertChartFromField(aan, bw, aBronnen.Situatie, *b);
    else if (const auto *b = std::get_if<RootTabelBouwerT>(&aRij.Bouwer)) {
        // The builders change the dossier while they run scenarios on it.
        if (aBronnen.Dossier)
            aReport.InsertTableFromDossier(
                aan, bw, aBronnen.Dossier, [b](NewDossierDataT *d) { return (*b)(*d); }, aRij.AutoFit,
                aRij.Uitlijning);
    } else if (const auto *b = std::get_if<CalamiteitGrafiekBouwerT>(&aRij.Bouwer)) {
        if (aBronnen.Dossier)
            aReport.InsertChartFromDossierItem(
                aan, bw, aBronnen.Dossier,
                aBronnen.Dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(), &aBronnen.Situatie,
                aBronnen.Item,
                [b](NewDossierDataT *d, const RisicoEnLifeCycleScenarioDataT &s, HuidigeSituatieFieldT *f,
                    const HypotheekBerekeningItemDataT &i) { return (*b)(*d, s, *f, i); });
    }
}
