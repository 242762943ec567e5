#include "analysis/scenarios/ScenariosCalculator.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/scenarios/ScenarioOnderdelen.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/scenario/Inkomensvorming.h"
#include "model/ModelDossier.h"

#include "core/base/Dates.h"
#include "core/platform/Log.h"

#include <cmath>
#include <exception>

// ---- the run being put together
// ------------------------------------------------------------------

const HuidigeSituatieDataT &ScenarioRunT::huidigeSituatie() const
{
    return huidig.getHuidigeSituatie();
}

const AnalyseAlgemeenDataT &ScenarioRunT::algemeen() const
{
    return huidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
}

TDateTime ScenarioRunT::geboorteDatum(int aPersoon) const
{
    return (aPersoon == 1 ? algemeen().PartnerGegevens : algemeen().ClientGegevens)
        .GeboorteDatum.getValue();
}

int ScenarioRunT::startJaar() const
{
    return YearOfDate(startDatum);
}

int ScenarioRunT::scenarioJaar() const
{
    return scenarioDatum >= 1.0 ? YearOfDate(scenarioDatum) : startJaar();
}

SpaarOntspaarVermogenCalculationObjectT &ScenarioRunT::inkomensvormingRekening() const
{
    double rendement = 0.0;
    if (metOplossing) {
        const ScenarioInkomensVormingPeriodesFieldT &periodes =
            instellingen.Inkomensvorming.Periodes;
        if (periodes.getCount() > 0 && periodes.getPeriodes(0).SpaarBron.getValue() == 1)
            rendement = periodes.getPeriodes(0).RendementSpaarBron.getValue();
    }
    return *fabriek.getInkomensvormingRekening(*run, rendement);
}

// ---- the calculator
// -------------------------------------------------------------------------------

namespace {

// The kinds whose runs may carry the saving/dissaving solution.
bool soortMetOplossing(int aSoort)
{
    switch (aSoort) {
    case ScenarioSoort::Overlijden:
    case ScenarioSoort::AO:
    case ScenarioSoort::WW:
    case ScenarioSoort::EerderStoppen:
    case ScenarioSoort::LangLeven:
    case ScenarioSoort::Geen:
        return true;
    default:
        return false;
    }
}

int leeftijdBijStart(TDateTime aGeboren, int aStartJaar)
{
    return aGeboren >= 1.0 ? aStartJaar - YearOfDate(aGeboren) : 0;
}

} // namespace

ScenariosCalculatorT::ScenariosCalculatorT(
    const NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &anInstellingen,
    const HuidigeSituatieFieldT &aHuidigeSituatie, const HypotheekBerekeningItemDataT *anAdvies,
    TDateTime aStartDatum, bool isHuidigeSituatieRun, const SpecificatieORVGatenFieldT *anORVGaten,
    const SpecificatieAOVGatenFieldT *anAOVGaten, bool aMetOplossing)
    : fDossier(aDossier), fInstellingen(anInstellingen), fHuidig(aHuidigeSituatie),
      fAdvies(anAdvies), fStartDatum(aStartDatum), fHuidigeSituatieRun(isHuidigeSituatieRun),
      fORVGaten(anORVGaten), fAOVGaten(anAOVGaten), fMetOplossing(aMetOplossing),
      fResultaten(std::make_unique<CalculationResultsT>())
{
}

ScenariosCalculatorT::~ScenariosCalculatorT() = default;

std::unique_ptr<CalculationResultsT> ScenariosCalculatorT::copyResults() const
{
    return fResultaten->Copy();
}

bool ScenariosCalculatorT::BerekenScenario(int aSoort, int aPersoon, TDateTime aScenarioDatum,
                                           int aJaren, int aFactoryOptie)
{
    fPersoon = aPersoon == 1 ? 1 : 0;
    fScenarioDatum = aScenarioDatum;
    return Bereken(aSoort, aJaren, aFactoryOptie);
}

bool ScenariosCalculatorT::Bereken(int aSoort, int aJaren, int aFactoryOptie)
{
    fResultaten->clear();
    fFout.clear();
    fMeldingen.clear();
    try {
        draai(aSoort, aJaren, aFactoryOptie);
        return true;
    } catch (const ETarvoError &e) {
        fFout = e.message();
    } catch (const std::exception &e) {
        fFout = QString::fromLocal8Bit(e.what());
    } catch (...) {
        fFout = QStringLiteral("onbekende fout");
    }
    // A run that did not complete gives no results at all.
    fResultaten->clear();
    fResultaten->setStartYear(0);
    fResultaten->setLeeftijden(0, 0);
    if (fFout.isEmpty())
        fFout = QStringLiteral("onbekende fout");
    TDebug::Log(
        QStringLiteral("Scenarioberekening (soort %1) afgebroken: %2").arg(aSoort).arg(fFout),
        QStringLiteral("ScenariosCalculator"));
    return false;
}

void ScenariosCalculatorT::draai(int aSoort, int aJaren, int aFactoryOptie)
{
    if (aJaren < 0)
        throw ECalculationError(
            QStringLiteral("Het aantal jaren van een berekening kan niet negatief zijn."));
    if (!std::isfinite(fStartDatum) || fStartDatum < 1.0)
        throw ECalculationError(QStringLiteral("De berekening heeft geen geldige startdatum."));

    CalculationArrayFromModelFactoryT fabriek(&fDossier, aFactoryOptie, fWoordenboek);
    fabriek.setExtensies(fExtensies);
    fabriek.setBlackboxCache(fCache);
    fabriek.setIndexatie(fIndexatie);
    fabriek.setHuidigeSchuldTot(fHuidigeSchuldTot);

    const ScenarioInstellingenDataT &instellingen =
        *fInstellingen.getInstScenario(static_cast<quint8>(aSoort)).getScenarioInstellingen();
    const bool metOplossing = fMetOplossing && fAdvies != nullptr && soortMetOplossing(aSoort) &&
                              instellingen.Inkomensvorming.Aan.getValue();
    ScenarioRunT r{fabriek,      fDossier,     fHuidig,   fAdvies,  fHuidigeSituatieRun,
                   instellingen, fParameters,  aSoort,    fPersoon, fScenarioDatum,
                   fStartDatum,  metOplossing, fORVGaten, fAOVGaten};

    if (metOplossing)
        ScenarioOnderdelen::zetOntsparen(r);
    const ScenarioParametersT &p = fParameters;
    std::unique_ptr<CalculationArrayT> run =
        fHuidigeSituatieRun
            ? fabriek.build(fHuidig, nullptr, p.aoDekking, p.aoPercentage, p.salarisPercentageJaar2,
                            p.salarisPercentageJaar1, p.benutteRestcapaciteit, aSoort, fAdvies)
            : fabriek.build(fHuidig, fAdvies, p.aoDekking, p.aoPercentage, p.salarisPercentageJaar2,
                            p.salarisPercentageJaar1, p.benutteRestcapaciteit, aSoort, nullptr);
    r.run = run.get();

    if (fAdvies != nullptr)
        ScenarioOnderdelen::voegLijfrenteUitkeringenToe(r);
    ScenarioOnderdelen::voegMutatieLoonToe(r);
    switch (aSoort) {
    case ScenarioSoort::Overlijden:
        // The follow-up's survivors' annuity comes with the death itself:
        // it needs the date and the start the survivors' benefit sets.
        ScenarioOnderdelen::voegOverlijdenToe(r);
        break;
    case ScenarioSoort::AO:
        ScenarioOnderdelen::voegArbeidsongeschiktheidToe(r);
        break;
    case ScenarioSoort::WW:
        ScenarioOnderdelen::voegWerkloosheidToe(r);
        break;
    case ScenarioSoort::EerderStoppen:
        ScenarioOnderdelen::voegEerderStoppenToe(r);
        break;
    default:
        break;
    }
    if (metOplossing)
        ScenarioOnderdelen::voegInkomensvormingToe(r);

    run->start(fStartDatum);
    const int startJaar = YearOfDate(fStartDatum);
    fResultaten->setStartYear(startJaar);
    fResultaten->setLeeftijden(
        leeftijdBijStart(r.geboorteDatum(0), startJaar),
        fHuidig.heeftPartner() ? leeftijdBijStart(r.geboorteDatum(1), startJaar) : 0);
    for (int jaar = 0; jaar <= aJaren; ++jaar)
        fResultaten->append(run->nextYear());
    fMeldingen = fabriek.getMeldingen();
}
