#include "reports/afteradvice/AdviesMotivatieTeksten.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "reports/variables/DocVarVariabelen.h"

const char *const kMotivatieBody = " is op basis van het resterende inkomen de maximale hypotheek volgens \r\tde GHF norm ";
const char *const kMotivatieBodyEenRegel =
    " is op basis van het resterende inkomen de maximale hypotheek volgens de GHF norm ";

namespace {

using MotVarT = MotivatieVariabelenT;

const char *const kNodigInkomen1 = "Op basis van het bovenstaande tekort in situatie 1, is, naast de eventuele dekking "
                                   "die al in het scenario doorgerekend is, een aanvullend bruto inkomen van ";
const char *const kNodigInkomen2 = "Op basis van het bovenstaande tekort in situatie 2, is, naast de eventuele dekking "
                                   "die al in het scenario doorgerekend is, een aanvullend bruto inkomen van ";
const char *const kNodigInkomenNa = " per maand nodig.\r";
const char *const kGeenInkomenNodig =
    "Naast de eventuele dekking die al in het scenario doorgerekend is, is geen aanvullend inkomen nodig.\r\r";
const char *const kTekortVan = ",  hetgeen een tekort geeft van ";

const MotivatieCalamiteitT kMotivatieAO = {
    "AO", "DocVarAdviesMotivatieAO", 1, 6, ScenarioSoort::AOEigenPercentages, ScenarioSoort::AOZonderVoorzieningen,
    true, false, MotivatieMaatT::Inkomen, MotivatieMaatT::Inkomen,
    "1\tBij AO van ", "Bij AO van ", "1\tBij AO van ", kTekortVan, false, ".", true, ".\r\r", false,
    nullptr, {kNodigInkomen1, kNodigInkomen2}, kNodigInkomenNa, false, kGeenInkomenNodig,
    {&MotVarT::b_MaxHypGHFinJaarAOClient, &MotVarT::b_MaxHypGHFinJaarAOpartner},
    {&MotVarT::b_TekortinJaarAOClient, &MotVarT::b_TekortinJaarAOpartner},
    {&MotVarT::b_AanvBrtInkinJaarAOClient, &MotVarT::b_AanvBrtInkinJaarAOpartner},
    {&MotVarT::IsTekortinJaarAOClient, &MotVarT::IsTekortinJaarAOpartner},
    &MotVarT::AdviesAOTekst1,
};

const MotivatieCalamiteitT kMotivatieOL = {
    "OL", "DocVarAdviesMotivatieOL", 0, 0, ScenarioSoort::Overlijden, ScenarioSoort::OverlijdenZonderVoorzieningen,
    false, false, MotivatieMaatT::Hypotheek, MotivatieMaatT::Hypotheek,
    "1\tBij het overlijden van ", "Bij het overlijden van ", "1\tBij het overlijden van ",
    ",  hetgeen een tekort geeft voor ", true, ".", false, "\r", false,
    "Op basis van de GHF norm dient, naast de eventuele dekking die al in het scenario doorgerekend is, het "
    "volgende bedrag verzekerd te worden:\r\r",
    {"", ""}, " op het leven van ", true,
    "Op basis van de GHF norm is, naast de eventuele dekking die al in het scenario doorgerekend is, is geen "
    "aanvullende dekking nodig.\r\r",
    {&MotVarT::b_MaxHypGHFinJaarOLClient, &MotVarT::b_MaxHypGHFinJaarOLpartner},
    {&MotVarT::b_TekortinJaarOLClient, &MotVarT::b_TekortinJaarOLpartner},
    {&MotVarT::b_AanvBrtInkinJaarOLClient, &MotVarT::b_AanvBrtInkinJaarOLpartner},
    {&MotVarT::IsTekortinJaarOLClient, &MotVarT::IsTekortinJaarOLpartner},
    &MotVarT::AdviesOLTekst1,
    "Op basis van de GHF norm zou, naast de eventuele dekking die al in het scenario doorgerekend is, het "
    "volgende bedrag verzekerd moeten worden:\r\r",
    "Dit advies voegt geen overlijdensrisicoverzekering toe: dit tekort blijft bestaan en komt voor uw rekening.",
};

const MotivatieCalamiteitT kMotivatieWW = {
    "WW", "DocVarAdviesMotivatieWW", 5, 0, ScenarioSoort::WW, ScenarioSoort::WWZonderVoorzieningen,
    false, true, MotivatieMaatT::Inkomen, MotivatieMaatT::Inkomen,
    "1\tBij WW van ", "Bij WW van ", "1 Bij WW van ", kTekortVan, false, " (gemiddeld bedrag over het jaar).", true,
    ".\r\r", true,
    nullptr, {kNodigInkomen1, kNodigInkomen2}, kNodigInkomenNa, false, kGeenInkomenNodig,
    {&MotVarT::b_MaxHypGHFinJaarWWClient, &MotVarT::b_MaxHypGHFinJaarWWpartner},
    {&MotVarT::b_TekortinJaarWWClient, &MotVarT::b_TekortinJaarWWpartner},
    {&MotVarT::b_AanvBrtInkinJaarWWClient, &MotVarT::b_AanvBrtInkinJaarWWpartner},
    {&MotVarT::IsTekortinJaarWWClient, &MotVarT::IsTekortinJaarWWpartner},
    &MotVarT::AdviesWWTekst,
};

} // namespace

const MotivatieCalamiteitT &MotivatieAO()
{
    return kMotivatieAO;
}
const MotivatieCalamiteitT &MotivatieOL()
{
    return kMotivatieOL;
}
const MotivatieCalamiteitT &MotivatieWW()
{
    return kMotivatieWW;
}

namespace MotivatieProductTekst {
const char *const kORVInleiding =
    "Wij benadrukken dat de bovenstaande bedragen zijn gebaseerd op de GHF norm. \r"
    "Uit de inventarisatie blijkt dat de gewenste maandlast bij het overlijden van u of uw partner "
    "€ <Hier intikken> bedraagt.\r\r"
    "Om dit mogelijk te maken adviseren wij u onderstaand.\r";
const char *const kORVAfsluiten = "Afsluiten van een nieuwe overlijdensrisicoverzekering,";
const char *const kORVGewezen = "\rIn ons advies hebben wij u gewezen op het feit dat de premie voor de dekking op "
                                "basis van de GHF norm afwijkt van de premie voor de dekking die aansluit op uw "
                                "wensen.\r";
const char *const kWWAdvies = "Wij adviseren u een nieuwe verzekering, ";
const char *const kWWUitkeringsduur = "De maximale uitkeringsduur voor de verzekering van ";
const char *const kWWUWV = " maanden ,gemaximeerd tot de uitkeringsduur van het UWV.";
} // namespace MotivatieProductTekst
