// The saving/dissaving solution of a scenario: the free equity and the
// returns per source before the build, the savings account with its
// deposits, and the income-formation objects of the switched-on periods.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/scenarios/ScenarioOnderdelen.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/scenario/Inkomensvorming.h"
#include "model/ModelDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

namespace {

// The savings account is the solution's own source when its first period
// saves in it ("SpaarBron" 1).
constexpr int kSpaarrekening = 1;
// How many periods may save in the account.
constexpr int kSpaarPeriodes = 3;
constexpr double kSpaarPlafond = 100000000.0;
constexpr int kPrioriteitZonderVolgorde = 100;

const ScenarioInkomensVormingFieldT &inkomensvorming(const ScenarioRunT &aRun)
{
    return aRun.instellingen.Inkomensvorming;
}

bool leeg(const DataIntegerFieldT &aJaar)
{
    return aJaar.isNull() || aJaar.getValue() <= 0;
}

// The free equity the solution may draw from: of the current homes in a
// run of the current situation, else what the advice finances extra.
double ontspaarVermogen(const ScenarioRunT &aRun)
{
    if (!aRun.huidigeSituatieRun)
        return aRun.advies->getExtraBedrag();
    const HuidigeSituatieDataT &huidig = aRun.huidigeSituatie();
    return huidig.getOverwaarde(true) + (huidig.heeftPartner() ? huidig.getOverwaarde(false) : 0.0);
}

// The account's deposits for the desired income: each of the first periods
// that is switched on and has a start year saves its yearly amount up to
// the year before it starts.
void voegStortingenToe(const ScenarioRunT &aRun, SpaarOntspaarVermogenCalculationObjectT &aRekening)
{
    const ScenarioInkomensVormingPeriodesFieldT &periodes = inkomensvorming(aRun).Periodes;
    const TDateTime begin = FirstDayOfYearOf(CurrentYear());
    for (int i = 0; i < std::min(kSpaarPeriodes, periodes.getCount()); ++i) {
        const ScenarioInkomensVormingPeriodeDataT &periode = periodes.getPeriodes(i);
        if (!periode.Aan.getValue() || leeg(periode.BeginJaar))
            continue;
        aRekening.addStorting(
            QStringLiteral("Sparen voor gewenst inkomen (%1)").arg(periode.Omschrijving.getValue()),
            begin, AddMonths(-12, LastDayOfYearOf(periode.BeginJaar.getValue())),
            periode.InlegSpaarBron.getValue());
    }
}

// The sources the shortfall is drawn from: every source to draw from that
// has an account in the run, in its priority after the savings account.
InkomensvormingBronnenT ontspaarBronnen(const ScenarioRunT &aRun)
{
    InkomensvormingBronnenT bronnen;
    const SparenOntsparenArrayFieldT &lijst = inkomensvorming(aRun).SpaarOntspaarBronnen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const SparenOntsparenItemDataT &bron = lijst.getItems(i);
        if (!bron.OntspaarInfo.Actief.getValue())
            continue;
        auto proxy = aRun.fabriek.getOpnameStortingProxyForModelObject(bron.Bron.getBron());
        if (!proxy)
            continue;
        const DataIntegerFieldT &prioriteit = bron.OntspaarInfo.Prioriteit;
        // The free equity is drawn to the end; its floor was taken off the
        // capital before the build.
        const double bodem = bron.hoortBij(aRun.huidigeSituatie())
                                 ? 0.0
                                 : bron.OntspaarInfo.PlafondOfBodem.getValue();
        bronnen.emplace_back(
            std::move(proxy),
            prioriteit.isNull() ? kPrioriteitZonderVolgorde : prioriteit.getValue() + 2, bodem);
    }
    return bronnen;
}

} // namespace

namespace ScenarioOnderdelen {

void zetOntsparen(const ScenarioRunT &aRun)
{
    const SparenOntsparenArrayFieldT &lijst = inkomensvorming(aRun).SpaarOntspaarBronnen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const SparenOntsparenItemDataT &bron = lijst.getItems(i);
        if (!bron.OntspaarInfo.Actief.getValue())
            continue;
        if (bron.hoortBij(aRun.huidigeSituatie())) {
            OntsparenParametersT &o = aRun.fabriek.getOntsparen();
            o.vermogen = ontspaarVermogen(aRun) - bron.OntspaarInfo.PlafondOfBodem.getValue();
            o.startDatum =
                leeg(bron.ActivationYear) ? 0.0 : FirstDayOfYearOf(bron.ActivationYear.getValue());
            o.hypotheekRentePercentage = bron.Hypotheekrente.getValue();
            o.rendementPercentage = bron.Rendement.getValue();
        } else if (bron.Bron.getBron() != nullptr) {
            aRun.fabriek.setRendementVoorBron(bron.Bron.getBron(), bron.Rendement.getValue());
        }
    }
}

void voegInkomensvormingToe(const ScenarioRunT &aRun)
{
    const ScenarioInkomensVormingPeriodesFieldT &periodes = inkomensvorming(aRun).Periodes;
    InkomensvormingBronnenT ontspaar;
    InkomensvormingBronnenT spaar;
    if (periodes.getCount() > 0 && periodes.getPeriodes(0).SpaarBron.getValue() == kSpaarrekening) {
        SpaarOntspaarVermogenCalculationObjectT &rekening = aRun.inkomensvormingRekening();
        voegStortingenToe(aRun, rekening);
        ontspaar.emplace_back(rekening.getProxy(), 1, 0.0);
        spaar.emplace_back(rekening.getProxy(), 1, kSpaarPlafond);
    }
    for (InkomensvormingBronObjectT &bron : ontspaarBronnen(aRun))
        ontspaar.push_back(std::move(bron));

    const int huidigJaar = CurrentYear();
    const TDateTime ditJaar = FirstDayOfYearOf(huidigJaar);
    for (int i = 0; i < periodes.getCount(); ++i) {
        const ScenarioInkomensVormingPeriodeDataT &periode = periodes.getPeriodes(i);
        if (!periode.Aan.getValue())
            continue;
        // From a month before the start year (what the year's first month
        // needs is there by then), never before today's year.
        TDateTime begin = ditJaar;
        if (!leeg(periode.BeginJaar)) {
            begin = AddMonths(-1, FirstDayOfYearOf(periode.BeginJaar.getValue()));
            if (begin < Today())
                begin = ditJaar;
        }
        const int beginJaar = leeg(periode.BeginJaar) ? huidigJaar : periode.BeginJaar.getValue();
        const TDateTime einde =
            LastDayOfYearOf(leeg(periode.EindJaar) ? beginJaar + 100 : periode.EindJaar.getValue());
        const QString naam = QStringLiteral("Periode \"%1\"").arg(periode.Omschrijving.getValue());
        const double boven = 12.0 * periode.GewenstBovenInkomen.getValue();
        const double onder = 12.0 * periode.GewenstOnderInkomen.getValue();
        const double ontspaarBedrag = periode.OntspaarBedrag.getValue();
        aRun.run->addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
            naam, ontspaarBedrag, boven, onder, einde, begin, ontspaar, InkomensvormingBronnenT{}));
        aRun.run->addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
            naam, ontspaarBedrag, boven, onder, einde, begin, InkomensvormingBronnenT{}, spaar));
    }
}

} // namespace ScenarioOnderdelen
