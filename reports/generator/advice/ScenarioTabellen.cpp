#include "reports/generator/advice/ScenarioTabellen.h"


#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/CalculationResults.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "reports/charts/LineGrafiekPlotter.h"
#include "reports/charts/ResultaatTabellen.h"
#include "reports/charts/ScenarioGrafiek.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/docx/PngSchrijver.h"
#include "reports/generator/advice/ScenarioGridTabel.h"
#include "reports/variables/DocVarSets.h"

#include <QChart>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QSize>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The detail steps of one scenario in the progress window.
constexpr int kStScenarioStappen = 4;

// The kinds with names of their own: kind name, second name, client
// table, partner table, client picture and partner picture.
struct StNamenRijT
{
    int soort;
    const char *naam;
    const char *tweede;
    const char *tabelClient;
    const char *tabelPartner;
    const char *plaatjeClient;
    const char *plaatjePartner;
};

const StNamenRijT kStNamen[] = {
    {ScenarioSoort::Overlijden, "Overlijden", "Overlijden", "TabelScenarioOvelijdenClient",
     "TabelScenarioOverlijdenPartner", "overlijden_client.png", "overlijden_partner.png"},
    {ScenarioSoort::WW, "Werkloosheid", "Werkloosheid", "TabelScenarioWWClient", "TabelScenarioWWPartner",
     "ww_client.png", "ww_partner.png"},
    {ScenarioSoort::EerderStoppen, "EerderStoppen", "EerderStoppen", "TabelScenarioESClient", "TabelScenarioESPartner",
     "es_client.png", "es_partner.png"},
    {ScenarioSoort::LangLeven, "LangLeven", "Pensioen", "TabelScenarioLangLeven", "TabelScenarioLangLeven_nvt",
     "langleven_grafisch.png", "langleven_grafisch_nvt.png"},
    {ScenarioSoort::Geen, "LastenOverzicht", "LastenOverzicht", "TabelScenarioBNClient", "TabelScenarioBNPartner",
     "bn_client.png", "bn_partner.png"},
};

ScenarioVerzoekT stVerzoek(NewDossierDataT &aDossier, const HypotheekBerekeningItemDataT *anItem, int aSoort,
                           const ScenarioTabelVerzoekT &aVerzoek)
{
    ScenarioVerzoekT v = ScenarioVerzoekT::voor(aDossier, anItem, aSoort, aVerzoek.partner ? 1 : 0,
                                                aVerzoek.metOplossing);
    // Disability figures given by the caller replace the kind's usual ones.
    if (aVerzoek.aoGegeven || aVerzoek.aoPercentage > 0 || aVerzoek.restCapaciteit > 0) {
        v.ao.aoPercentage = aVerzoek.aoPercentage;
        v.ao.benutteRestCapaciteit = aVerzoek.restCapaciteit;
    }
    if (aVerzoek.aoGegeven)
        v.ao.nietDuurzaam = aVerzoek.nietDuurzaam;
    v.ao.hiaatBedrag = aVerzoek.hiaatBedrag;
    v.ao.hiaatDuur = aVerzoek.hiaatDuur;
    return v;
}

// The scenario chart of the engine's rows as a picture in the generator's
// picture folder; nothing without one.
void stPlaatje(const ReportGeneratorT &aGenerator, const ResultaatScenarioBaseEngineT &anEngine,
               const QString &aTitel, const QString &aNaam)
{
    if (aGenerator.PlaatjesMap.isEmpty())
        return;
    const ResultaatScenarioBaseEngineColumnHandlerT &catalogus = anEngine.getKolommen();
    QChart grafiek;
    ScenarioGrafiek::vul(grafiek,
                         ScenarioGrafiekReeksen(catalogus, ScenarioGrafiekKolommen(catalogus), anEngine.getRowCount(),
                                                [&anEngine](int aKolom, int aRij) {
                                                    return anEngine.getRowItems(aRij).getCelWaarde(aKolom);
                                                }),
                         aTitel);
    // Written whole or not at all: the chapter leaves out a picture whose
    // file is missing.
    const QByteArray png = SnellePng(ScenarioGrafiek::teken(grafiek, QSize(kScenarioPlaatjeBreedte, kScenarioPlaatjeHoogte)));
    QSaveFile bestand(QDir(aGenerator.PlaatjesMap).filePath(aNaam));
    if (!png.isEmpty() && bestand.open(QIODevice::WriteOnly) && bestand.write(png) == png.size())
        bestand.commit();
}

} // namespace

ScenarioNamenT ScenarioNamen(int aSoort, int anAONummer, bool aPartner, bool anAlleen)
{
    ScenarioNamenT n;
    n.persoon = aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
    const auto rij = std::find_if(std::begin(kStNamen), std::end(kStNamen),
                                  [aSoort](const StNamenRijT &r) { return r.soort == aSoort; });
    if (rij == std::end(kStNamen)) {
        n.soortNaam = QStringLiteral("ZAO") + QString::number(aSoort);
        // The bookmarks keep the internal name; the chart's legend is read.
        n.tweedeNaam = QStringLiteral("Arbeidsongeschiktheid");
        n.tabel = QStringLiteral("TabelZAO") + QString::number(anAONummer) + n.persoon;
        n.plaatje = QStringLiteral("zao") + QString::number(anAONummer) +
                    (aPartner ? QStringLiteral("_partner.png") : QStringLiteral("_client.png"));
        return n;
    }
    n.soortNaam = QString::fromUtf8(rij->naam);
    n.tweedeNaam = QString::fromUtf8(rij->tweede);
    n.tabel = QString::fromUtf8(aPartner ? rij->tabelPartner : rij->tabelClient);
    if (aSoort == ScenarioSoort::Overlijden && anAlleen && !aPartner)
        n.tabel = QStringLiteral("TabelScenarioOverlijdenAlleen");
    n.plaatje = QString::fromUtf8(aPartner ? rij->plaatjePartner : rij->plaatjeClient);
    return n;
}

QString ScenarioUitgavenNotitie(int aResterendPercentage, const QString &aBij)
{
    return QStringLiteral("Voor het berekenen van het Netto besteedbaar inkomen ") +
           (aBij.isEmpty() ? QString() : aBij + QLatin1Char(' ')) +
           QStringLiteral("zijn wij uitgegaan van een resterend uitgave percentage van ") +
           QString::number(aResterendPercentage) + QStringLiteral("% van de huidige uitgaven.");
}

int ScenarioJarenTot(int aScenarioJaar, int aHuidigJaar)
{
    return std::max(1, aScenarioJaar - aHuidigJaar);
}

void InsertScenarioTables(ReportGeneratorT &aGenerator, const ScenarioTabelVerzoekT &aVerzoek)
{
    NewDossierDataT *dossier = aGenerator.DossierRoot();
    if (!dossier)
        return;
    const ScenarioNamenT namen = ScenarioNamen(aVerzoek.soort, aVerzoek.aoNummer, aVerzoek.partner, aVerzoek.alleen);
    const QString inkomen = QStringLiteral("TabelInkomen") + namen.soortNaam + namen.persoon;
    const QString grafiek = QStringLiteral("GrafiekInkomen") + namen.soortNaam + namen.persoon;
    ReportT &rapport = aGenerator.Report();
    const QString alleenTekst = namen.tabel + QStringLiteral("Kolom1");
    const bool grid = aVerzoek.alleen ? rapport.Contains(alleenTekst)
                                      : aVerzoek.samenvatting && rapport.Contains(namen.tabel);
    // The scenario runs only for a template that shows some of it or when
    // its picture is asked for.
    if (!rapport.Contains(inkomen) && !rapport.Contains(grafiek) && !grid && aGenerator.PlaatjesMap.isEmpty())
        return;
    VoortgangT *voortgang = aGenerator.Progress;
    if (voortgang) {
        voortgang->StartDetail(kStScenarioStappen, QStringLiteral("Scenario ") + namen.soortNaam +
                                                        (aVerzoek.partner ? QStringLiteral(" partner")
                                                                          : QStringLiteral(" cliënt")));
        voortgang->StepDetail();
    }

    const ScenariosGeneratorT scenario(stVerzoek(*dossier, aGenerator.Item(), aVerzoek.soort, aVerzoek));
    const ScenariosGeneratorT basis(ScenarioVerzoekT::voor(*dossier, aGenerator.Item(), ScenarioSoort::Geen,
                                                           aVerzoek.partner ? 1 : 0));
    // A refinancing's charges overview: its chart also as the break-even picture.
    if (!aVerzoek.alleen && aVerzoek.soort == ScenarioSoort::Geen && aGenerator.Item() &&
        aGenerator.Item()->SoortScenario.getValue() == 4)
        stPlaatje(aGenerator, scenario.getEngine(), aVerzoek.titel, QStringLiteral("GrafiekBEP2.png"));
    // The chapter's income table and chart: of the current situation when
    // asked, its loan met as the current situation's risk tables meet it.
    const auto inkomenVerzoek = [&aVerzoek](ScenarioVerzoekT v) {
        if (aVerzoek.huidigeSituatie) {
            v.naastAdvies = v.advies;
            v.advies = nullptr;
        }
        return v;
    };
    const ScenariosGeneratorT inkomenScenario(
        inkomenVerzoek(stVerzoek(*dossier, aGenerator.Item(), aVerzoek.soort, aVerzoek)));
    const ScenariosGeneratorT inkomenBasis(inkomenVerzoek(
        ScenarioVerzoekT::voor(*dossier, aGenerator.Item(), ScenarioSoort::Geen, aVerzoek.partner ? 1 : 0)));
    const CalculationResultsT *scenarioRun = inkomenScenario.getEngine().getResultatenMetAdvies();
    const CalculationResultsT *basisRun = inkomenBasis.getEngine().getResultatenMetAdvies();
    aGenerator.LaatsteScenarioResultaten = basisRun;

    // The scenario year: that of the scenario's date; without partner in
    // the death scenario none. Retirement is the household's run from the
    // client's AOW date, but each person's chapter is headed with the year
    // that person retires, as after the advice.
    const int scenarioJaar =
        aVerzoek.alleen ? 0
        : aVerzoek.soort == ScenarioSoort::LangLeven
            ? YearOfDate(PensioenScenarioDatum(dossier->HuidigeSituatie, aVerzoek.partner ? 1 : 0))
            : YearOfDate(inkomenScenario.getConfiguratie().engine.scenarioDatum);
    const int jaren = ScenarioJarenTot(scenarioJaar, CurrentYear());
    // The single person's request fills its own grid only: the person's
    // own request gives the chapter its income table, with the scenario
    // year (the first year alone would stand there twice).
    // The death of a client without a partner leaves no household: her
    // run's costs without an income are no one's NBI. The chapter's income
    // table and chart say what happens instead, as the advice report's
    // calamity table shows € 0; the annexes keep the run's years.
    const bool geenHuishouden = !aVerzoek.alleen && !aVerzoek.partner &&
                                aVerzoek.soort == ScenarioSoort::Overlijden &&
                                !dossier->HuidigeSituatie.getHuidigeSituatie().heeftPartner();
    if (geenHuishouden && rapport.Contains(inkomen)) {
        const auto notitie = CreateReportInfoTable(QStringLiteral("Overlijden in %1: ").arg(scenarioJaar) +
                                                   CalamiteitToelichtingOverlijdenAlleenstaand());
        rapport.InsertTable(inkomen, notitie.get(), true, 0);
    }
    if (!aVerzoek.alleen && !geenHuishouden && basisRun && scenarioRun && rapport.Contains(inkomen)) {
        rapport.InsertTableFromTwoResults(true, inkomen, *basisRun, *scenarioRun, false, jaren,
                                          [&](const CalculationResultsT &aZonder, const CalculationResultsT &aMet,
                                              bool, int anOffset) {
                                              return CreateDiffKlasseTable(aZonder, aMet, aVerzoek.soort, anOffset);
                                          },
                                          true, 0);
        const auto notitie =
            CreateReportInfoTable(ScenarioUitgavenNotitie(
                scenario.getConfiguratie().engine.percentageUitgaveTabel,
                aVerzoek.soort < ScenarioSoort::Geen
                    ? QStringLiteral("bij ") + ScenarioSoortNaam(aVerzoek.soort) +
                          (aVerzoek.huidigeSituatie ? QStringLiteral(", voor het advies,")
                                                    : QStringLiteral(", met het advies,"))
                    : QString()));
        rapport.InsertTable(inkomen, notitie.get(), true, 0);
    }

    const ScenarioGrafiekLijnenT lijnen =
        ScenarioGrafiekLijnen(aVerzoek.soort, namen, inkomenScenario.getEngine(), basisRun);
    if (!geenHuishouden && lijnen.basis.resultaten && lijnen.scenario.resultaten)
        rapport.InsertChartFromObjects(true, grafiek, std::make_pair(lijnen.basis.resultaten, lijnen.scenario.resultaten),
                                       [&](const std::pair<const CalculationResultsT *, const CalculationResultsT *> &p)
                                           -> ReportT::ChartPtr {
                                           const CalculationResultsInfoT huidig(p.first->Copy(), CategorieSetT{2},
                                                                                CategorieSetT{3}, lijnen.basis.titel);
                                           const CalculationResultsInfoT met(p.second->Copy(), CategorieSetT{2},
                                                                             CategorieSetT{3}, lijnen.scenario.titel);
                                           return CreateNBILijnGrafiek({&huidig, &met});
                                       });

    // The yearly rows and the picture are of the chapter's own run: the
    // annexes that print them belong to the chapter and tell its situation.
    ResultaatScenarioBaseEngineT &engine = inkomenScenario.getEngine();
    if (aVerzoek.alleen) {
        const ScenarioInstellingenDataT *overlijden = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                                                          .InstScenarioOverlijden.getScenarioInstellingen();
        if (grid && overlijden)
            rapport.SetBookmarkText(alleenTekst, ScenarioAlleenTekst(engine, overlijden->ScenarioJaar.getValue()));
    } else {
        if (grid)
            InsertScenarioGridTable(aGenerator, engine, namen.tabel, !engine.isNettoModus());
        stPlaatje(aGenerator, engine, aVerzoek.titel, namen.plaatje);
    }
    if (voortgang) {
        voortgang->StepDetail();
        voortgang->SetDetailTitle(QString());
    }
}

ScenarioGrafiekLijnenT ScenarioGrafiekLijnen(int aSoort, const ScenarioNamenT &aNamen,
                                             const ResultaatScenarioBaseEngineT &aScenario,
                                             const CalculationResultsT *aBasis)
{
    const QString huidig = QStringLiteral("Huidig NBI");
    // The advice against itself would hide one line under the other.
    if (aSoort == ScenarioSoort::Geen && aScenario.getResultatenHuidigeSituatie())
        return {{aScenario.getResultatenHuidigeSituatie(), huidig},
                {aScenario.getResultatenMetAdvies(), QStringLiteral("NBI met het advies")}};
    return {{aBasis, huidig},
            {aScenario.getResultatenMetAdvies(), QStringLiteral("Scenario ") + aNamen.tweedeNaam + QStringLiteral(" NBI")}};
}

QString HuishoudenNamen(const DocVarPersoonT *aClient, const DocVarPersoonT *aPartner)
{
    QString namen = aClient ? aClient->VolledigeNaam : QString();
    if (aPartner && !aPartner->Absent && !aPartner->VolledigeNaam.isEmpty())
        namen += QStringLiteral(" en ") + aPartner->VolledigeNaam;
    // A title: the names are written as inside a sentence ("de heer ...").
    return CapitalizeFirst(namen);
}
