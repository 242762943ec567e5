#pragma once

#include "standins/core/SiScenario.h"

#include <QString>
#include <vector>

// The demonstration libraries of ASR in the folder "FortisASR", priced by
// the stand-in core's method (standins/core/SiKern.h).
//
// "BPLeven.DLL" (berekenBPLeven): reads the key=value request and answers
// key=value lines, numbers with the request's "Alg.Format.Decimal":
//   - the target capital: "Fondsen.dDoelKapitaal[1]" (hybrid), else
//     "Alg.dVoorbeeldOpbrengst"; term life saves nothing;
//   - the chosen return: "Fondsen.dGarPerc[1]" (savings), "Fondsen.dPerc[1][2]"
//     (hybrid: the mortgage rate), "Fondsen.dPerc[2][4]" (guarantee),
//     "Alg.dTeGebruikenVbldPerc" (investment);
//   - "Premie.dBedrag[1]": the savings deposit per term that builds the
//     target at the chosen return (less the grown "Xtra.dBedrag[1]"), plus
//     the risk premium per term of every insured person whose
//     "Verzekerde.sRisVorm" is a cover; a premium with commission
//     ("Alg.dPremieAfsluitProvPerc" above 0) is 5 % higher;
//   - "dVbldKapMndBedrag[1..4][m]" for m = 12, 24, ... up to the term: the
//     capital at the historical 6 %, at 4 %, at the pessimistic 2 % and at
//     the chosen return; "dGarMndBedrag[1][m]" the capital at the chosen
//     return; "dGarantieEerstePremielaag" the capital at 3 % (guarantee
//     only, else 0).
//   Scenarios: weigering answers "error.serror[1]" with the refusal text;
//   leeg an empty answer; ontbrekend an answer without the premium; te-lang
//   an answer longer than the program's buffer.
//
// "ASRVbO.dll" (berekenVbO): the premium per term of each month while the
// cover runs: a level premium (the loaded yearly risk premium of the persons
// over the term, per term), or with premium kind 'E' each policy year's
// one-year risk premium (chance of death at that age times the amount of
// that year, loaded), per term. Refuses an insured person older than 75 at
// the end (whole years at the start plus the term) with "Demonstratie: de
// eindleeftijd is hoger dan 75 jaar.", and with weigering the refusal text.
namespace si::asr {

constexpr const char *kBPLeven = "BPLeven";
constexpr const char *kVbO = "ASRVbO";

// The answer text.
QString berekenBPLeven(const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

struct VbOInvoerT
{
    QString geboorte1;
    bool rookt1 = false;
    bool twee = false;
    QString geboorte2;
    bool rookt2 = false;
    char soort = 'R';
    QString start;
    QString einde;
    char termijn = 'M';
    double bedrag1 = 0;
    double eind1 = 0;
    double bedrag2 = 0;
    double eind2 = 0;
    bool dalend = false;
    double annuiteit = 0;
};

struct VbOUitvoerT
{
    int resultaat = 0;
    QString melding;
    // The premium per term of months 0..480.
    std::vector<double> premies = std::vector<double>(481, 0.0);
};

VbOUitvoerT berekenVbO(const VbOInvoerT &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::asr
