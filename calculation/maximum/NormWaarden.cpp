#include "calculation/maximum/NormWaarden.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NormWaarde {

namespace {

struct StandaardT
{
    int id;
    double waarde;
};

// One default per value. Where the callers used to pass defaults of their
// own, the one most of them passed is kept (370: 0.06; 387: 0.05; 38: 1.5;
// 275: 8000), and 350000 for the NHG cost limit.
constexpr StandaardT kStandaarden[] = {
    {GrensZelfverklaard1, 500000},
    {GrensZelfverklaard2, 500000},
    {PercentageZelfverklaard1, 70},
    {PercentageZelfverklaard2, 90},
    {OpslagZelfverklaard1, 0.15},
    {OpslagZelfverklaard2, 0.6},
    {ActieTijdelijkeKorting, 0},
    {KortingNieuwbouw128, 0.2},
    {ActieNieuwbouwNN, 0},
    {KortingNieuwbouwNN, 0.2},
    {CorrectieNieuwbouwNN, 0.4},
    {Actie13, 0},
    {KortingNieuwbouwpakket, 0.3},
    {KortingStarterspakket, 0.3},
    {KortingExtrapakket, 0.2},
    {KortingVoordeelPlus, 0.1},
    {OpslagDagrente18, 0},
    {OpslagDalrente18, 0.2},
    {ActieDoorstromersNN, 0},
    {Opslag167, 0.2},
    {ActieNHGDeltaLloyd, 0},
    {Opslag283, 0.2},
    {GeenAdviseurskorting128, 1},
    {AfzienBetaalrekening272, 0.25},
    {DeelOverdrachtsbelasting, 0},
    {KostenNHGToets, 1.5},
    {LooptijdOpslag167, 3},
    {ActieRente60Dagen, 0},
    {ActieRente60DagenOpslag, 0},
    {BorgtochtprovisieNHG, HypInstellingenT::kBorgtochtprovisieNHG2026},
    {MaxEnergiebesparing, 8000},
    {MaxEnergiebesparingING, 8000},
    {InkomensgrensEnergie, 0},
    {KostengrensNHGKostenKoper, 265000},
    {KostengrensNHG, 350000},
    {Box3Kostenfactor, 1.5},
    {KostenNHG, 0.06},
    {KostengrensNHGWoningen, 320000},
    {KostenNHGNieuwbouw, 0.05},
    {MargeBovenMarktwaarde, 0.05},
    {MargeEnergiebesparend, 0.06},
    {WoonquoteBandBoven, 30000},
    {WoonquoteBandOnder, 19500},
    {KostengrensNHGEnergiebesparend, 371000},
    {DeelLaagsteInkomen, 1.0 / 3.0},
    // The transfer tax of 2026 (Wet op belastingen van rechtsverkeer,
    // art. 14 and art. 15, first paragraph, under p).
    {OverdrachtsbelastingEigenWoning, 0.02},
    {OverdrachtsbelastingOverigeWoning, 0.08},
    {OverdrachtsbelastingNietWoning, 0.104},
    {WoningwaardegrensStarters, 555000},
    {LeeftijdStartersVanaf, 18},
    {LeeftijdStartersTot, 35},
};

} // namespace

double Standaard(int anId)
{
    for (const StandaardT &s : kStandaarden)
        if (s.id == anId)
            return s.waarde;
    return 0;
}

double Lees(MaximaalProductDbT &aDb, int anId)
{
    return aDb.waarde(anId, Standaard(anId));
}

int LeesInt(MaximaalProductDbT &aDb, int anId)
{
    const double afgerond = RoundHalfEven(Lees(aDb, anId));
    if (!std::isfinite(afgerond) || std::fabs(afgerond) > std::numeric_limits<int>::max())
        return int(RoundHalfEven(Standaard(anId)));
    return int(afgerond);
}

double LeengrensOpWaarde(double aWaarde, double anEnergieBesteed, double aMarge, double aMargeEnergie)
{
    const double metMarge = (1 + aMarge) * aWaarde;
    if (!(anEnergieBesteed > 0))
        return metMarge;
    const double energie = std::min(anEnergieBesteed, aMargeEnergie * aWaarde);
    return std::max(metMarge, aWaarde + energie);
}

double LeengrensOpWaarde(MaximaalProductDbT &aDb, double aWaarde, double anEnergieBesteed)
{
    return LeengrensOpWaarde(aWaarde, anEnergieBesteed, Lees(aDb, MargeBovenMarktwaarde),
                             Lees(aDb, MargeEnergiebesparend));
}

double NHGKostengrensMetEnergie(double anEnergieBesteed, double aKostengrens, double aKostengrensEnergie)
{
    if (!(anEnergieBesteed > 0))
        return aKostengrens;
    return std::max(aKostengrens, std::min(aKostengrens + anEnergieBesteed, aKostengrensEnergie));
}

double NHGKostengrensMetEnergie(MaximaalProductDbT &aDb, double anEnergieBesteed)
{
    return NHGKostengrensMetEnergie(anEnergieBesteed, Lees(aDb, KostengrensNHG),
                                    Lees(aDb, KostengrensNHGEnergiebesparend));
}

} // namespace NormWaarde
