#pragma once

// Enumerations of annuities, savings, assets, investment profiles and
// restoration advice.

#include "core/catalogue/CatalogueSupport.h"
#include "core/enum/Enumeration.h"
#include <QString>

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kHerkomstKoopsomTable[] = {
    {"Niet expirerend", 0},
    {"AEGON", 1},
    {"Elders", 2},
    {"AEGON & Elders", 3},
    {"Expirerend", 4},
    {"Polis Pre-Brede herwaardering", 5},
    {"Polis Post-Brede herwaardering", 6},
    {"FOR", 7},
    {"Stakingswinst", 8},
    {"Gouden handdruk", 9},
    {"Expiratie box3 verzekering", 10},
    {"N.a.v. jaarruimteberekening", 11},
};

inline constexpr EnumerationAssignedValueTableItemT kUitkeringsTermijnTable[] = {
    {"Maand", 0, 1.0},
    {"Kwartaal", 1, 3.0},
    {"Half jaar", 2, 6.0},
    {"Jaar", 3, 12.0},
};

inline constexpr EnumerationTableItemT kFiscaleRegelingTable[] = {
    {"Lijfrentepremie-aftrek", 0},
    {"Kapitaalverzekering Box3", 1},
    {"Stakingswinst/FOR", 2},
    {"Lijfrente voor Brede Herwaardering", 3},
    {"Lijfrente na Brede Herwaardering/IB2001", 4},
    {"Gouden Handdruk", 5},
    {"Gouden Handdruk tot 1995", 6},
    {"Gouden Handdruk vanaf 1995", 7},
    {"Stakingswinst/FOR/stamrecht tot 1992", 8},
    {"Stakingswinst/FOR/stamrecht vanaf 1992", 9},
    {"Afkoop alimentatieverplichting", 10},
    {"Lijfrente Box 3", 11},
};

inline constexpr EnumerationTableItemT kLijfrenteRekenmethodeTable[] = {
    {"Koopsom->Uitkering", 0},
    {"Uitkering->Koopsom", 1},
    {"Eenmalige premie->Eindkapitaal", 2},
    {"Eenmalige inleg->Eindkapitaal", 3},
    {"Periodieke premie->Eindkapitaal", 4},
    {"Periodieke inleg->Eindkapitaal", 5},
    {"Eenmalige + periodieke premie->Eindkapitaal", 6},
    {"Eenmalige + periodieke inleg->Eindkapitaal", 7},
    {"Eindkapitaal->Aankoop", 8},
    {"Eindkapitaal->Periodieke premie", 9},
};

inline constexpr EnumerationAssignedValueTableItemT kLijfrenteOverlijdenDekkingTable[] = {
    {"Geen", 0, 600.0},
    {"Kapitaal", 1, 300.0},
    {"Vast kapitaal", 2, 0.0},
    {"Restitutie percentage betaalde premie/koopsom", 3, 610.0},
    {"Percentage opgebouwd kapitaal", 4, 0.0},
    {"Premierestitutie", 5, 0.0},
    {"Premierestitutie+5%", 6, 0.0},
};

inline constexpr EnumerationTableItemT kOpbouwTermijnTable[] = {
    {"N.v.t.", 0}, {"Jaar", 1}, {"Half jaar", 2}, {"Kwartaal", 3}, {"Maand", 4},
};

// Premium terms a year of a build-up term; none for "N.v.t." or no choice.
constexpr int opbouwTermijnenPerJaar(int aOpbouwTermijn)
{
    switch (aOpbouwTermijn) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 12;
    default:
        return 0;
    }
}

inline constexpr EnumerationTableItemT kSoortLijfrenteTable[] = {
    {"Overbrugging", 0},
    {"Oudedag", 1},
    {"Tijdelijke oudedag", 2},
    {"Nabestaanden", 3},
};

inline constexpr EnumerationTableItemT kLijfrenteOvergangTypeTable[] = {
    {"Geen overgang", 0},
    {"100 (cliënt)/100 (partner)", 1},
    {"100 (cliënt)/70 (partner)", 2},
    {"70 (cliënt)/70 (partner)", 3},
};

inline constexpr EnumerationTableItemT kNabestaandeLijfrenteAankoopTypeTable[] = {
    {"Direct na overlijden aankopen", 0},
    {"Na ANW uitkering aankopen", 1},
};

inline constexpr EnumerationTableItemT kLijfrenteSoortTable[] = {
    {"n.v.t.", 0},
    {"Lijfrenteverzekering - Opbouw", 1},
    {"Lijfrenteverzekering - Uitkering", 2},
    {"Lijfrenteverzekering - Opbouw en Uitkering", 3},
    {"Bancaire lijfrente - Opbouw", 4},
    {"Bancaire lijfrente - Uitkering", 5},
    {"Bancaire lijfrente - Opbouw en Uitkering", 6},
};

inline constexpr EnumerationAssignedValueTableItemT kSpaarBronnenTable[] = {
    {"Geen", 0, 0.0},
    {"Spaarrekening", 1, 1.0},
};

inline constexpr EnumerationTableItemT kVermogenSoortTable[] = {
    {"Geen", 0},           {"Bank/Giro tegoed", 1}, {"Spaartegoed", 2},
    {"Contant geld", 3},   {"Aandelen", 4},         {"Obligaties", 5},
    {"Onroerend goed", 6}, {"Durfkapitaal", 7},     {"Overig vermogen", 8},
};

inline constexpr EnumerationTableItemT kInflatieTable[] = {
    {"Nee", 0},
    {"Ja", 1},
    {"Ja, Koopkrachtmodel", 2},
};

inline constexpr EnumerationTableItemT kBeleggingProfielTable[] = {
    {"(Geen selectie)", 0},    {"Zeer defensief", 1}, {"Defensief", 2},
    {"Gematigd defensief", 3}, {"Neutraal", 4},       {"Gematigd offensief", 5},
    {"Offensief", 6},          {"Zeer offensief", 7}, {"Extreem offensief", 8},
};

inline constexpr EnumerationTableItemT kING_VPHfondsenTable[] = {
    {"xxx", 0},
    {"Vastgoed Optimaal Mix", 1},
    {"Wereld Optimaal Mix", 2},
    {"Duurzaam Optimaal Mix", 3},
    {"Dividend Optimaal Mix", 4},
    {"Sparen 0% Beleggen 100%", 5},
    {"Sparen 25% Beleggen 75%", 6},
    {"Sparen 50% Beleggen 50%", 7},
    {"Sparen 75% Beleggen 25%", 8},
    {"Sparen 100% Beleggen 0%", 9},
};

inline constexpr EnumerationTableItemT kNamenBeleggingsProfielTable[] = {
    {"xxx", 0},
    {"A", 1},
    {"B", 2},
    {"C", 3},
    {"D", 4},
    {"E", 5},
    {"SNS Groen (zeer defensief)", 6},
    {"SNS Geel (defensief)", 7},
    {"SNS Oranje (neutraal)", 8},
    {"SNS Rood (offensief)", 9},
    {"SNS Paars 1 (zeer offensief)", 10},
    {"Portefeuillemodel I (zeer defensief)", 11},
    {"Portefeuillemodel II (defensief)", 12},
    {"Portefeuillemodel III (matig defensief)", 13},
    {"Portefeuillemodel IV (matig offensief)", 14},
    {"Portefeuillemodel V (offensief)", 15},
    {"Portefeuillemodel VI (zeer offensief)", 16},
    {"Defensief", 17},
    {"Behoudend", 18},
    {"Gebalanceerd", 19},
    {"Ambitieus", 20},
    {"Offensief", 21},
    {"Profiel 6", 22},
    {"Profiel 7", 23},
    {"Profiel 8", 24},
    {"Rendement Groei", 25},
    {"Groei", 26},
    {"Vermogens Groei", 27},
    {"Waakzaamheid Plus", 28},
    {"Waakzaamheid", 29},
    {"Balans", 30},
    {"Welvaart", 31},
    {"Welvaart Plus", 32},
    {"Defensief", 33},
    {"Voorzichtig", 34},
    {"Neutraal", 35},
    {"Dynamisch", 36},
    {"Offensief", 37},
    {"SNS Paars 2 (extreem offensief)", 38},
    {"SNS Paars (zeer offensief)", 39},
    {"Terughoudend", 40},
    {"Neutraal", 41},
    {"Ondernemend", 42},
    {"Avontuurlijk", 43},
    {"Zeer offensief", 44},
};

inline constexpr EnumerationAssignedValueTableItemT kRisicoKlasseTable[] = {
    {"Sparen (2,5%)", 0, 25.0},    {"Zeer defensief (3,4%)", 1, 34.0},
    {"Defensief (4,3%)", 2, 43.0}, {"Neutraal (4,9%)", 3, 49.0},
    {"Offensief (5,5%)", 4, 55.0}, {"Zeer offensief (6,0%)", 5, 60.0},
};

inline constexpr EnumerationTableItemT kHerstelAdviesProductKeuzeTable[] = {
    {"Lijfrente verzekering", 0}, {"Bancaire lijfrente", 1},   {"Doelsparen", 2},
    {"Doelbeleggen", 3},          {"Kapitaal verzekering", 4}, {"Risico verzekering", 5},
};

inline constexpr EnumerationTableItemT kHerstelAdviesKeuzeTable[] = {
    {"Geen actie ondernemen", 0},
    {"Vervangen huidige polis door een nieuw product", 1},
    {"Vervangen huidige polis door een nieuw product met dezelfde premie", 4},
    {"Aanpassen huidige polis", 2},
    {"Huidig polis aanvullen met een nieuw product", 3},
};

} // namespace enumeration_tables

// Origin of an annuity's single premium (expiring policy, severance pay, business profit and so
// on).
class HerkomstKoopsomEnumerationT final
    : public TableEnumerationOfT<HerkomstKoopsomEnumerationT,
                                 enumeration_tables::kHerkomstKoopsomTable>
{
};

// Payment term of an annuity. The assigned number is the length of the term in months; one
// insurer's premium request sends it rounded to an integer.
class UitkeringsTermijnEnumerationT final
    : public TableEnumerationOfT<UitkeringsTermijnEnumerationT,
                                 enumeration_tables::kUitkeringsTermijnTable>
{
};

// Tax regime of an annuity.
class FiscaleRegelingEnumerationT final
    : public TableEnumerationOfT<FiscaleRegelingEnumerationT,
                                 enumeration_tables::kFiscaleRegelingTable>
{
};

// Calculation direction of an annuity (from single premium to benefit, from benefit to single
// premium, premiums to final capital, and so on).
class LijfrenteRekenmethodeEnumerationT final
    : public TableEnumerationOfT<LijfrenteRekenmethodeEnumerationT,
                                 enumeration_tables::kLijfrenteRekenmethodeTable>
{
};

// Death cover during the build-up of an annuity. The assigned number is the cover code that one
// insurer's premium request sends (600, 300, 0 or 610).
class LijfrenteOverlijdenDekkingEnumerationT final
    : public TableEnumerationOfT<LijfrenteOverlijdenDekkingEnumerationT,
                                 enumeration_tables::kLijfrenteOverlijdenDekkingTable>
{
};

// Premium term during the build-up of an annuity.
class OpbouwTermijnEnumerationT final
    : public TableEnumerationOfT<OpbouwTermijnEnumerationT, enumeration_tables::kOpbouwTermijnTable>
{
};

// Kind of annuity benefit (bridging, old age, temporary old age, survivors).
class SoortLijfrenteEnumerationT final
    : public TableEnumerationOfT<SoortLijfrenteEnumerationT,
                                 enumeration_tables::kSoortLijfrenteTable>
{
};

// Survivor transition percentages of an annuity in the scenario settings.
class LijfrenteOvergangTypeEnumerationT final
    : public TableEnumerationOfT<LijfrenteOvergangTypeEnumerationT,
                                 enumeration_tables::kLijfrenteOvergangTypeTable>
{
};

// When a survivors' annuity is bought: directly after death, or after the survivors' benefit
// ends.
class NabestaandeLijfrenteAankoopTypeEnumerationT final
    : public TableEnumerationOfT<NabestaandeLijfrenteAankoopTypeEnumerationT,
                                 enumeration_tables::kNabestaandeLijfrenteAankoopTypeTable>
{
};

// Kind of annuity product on the annuity pages (insurance or bank annuity, build-up and/or
// benefit).
class LijfrenteSoortEnumerationT final
    : public TableEnumerationOfT<LijfrenteSoortEnumerationT,
                                 enumeration_tables::kLijfrenteSoortTable>
{
};

// Source of savings in an income-forming period of a scenario.
class SpaarBronnenEnumerationT final
    : public TableEnumerationOfT<SpaarBronnenEnumerationT, enumeration_tables::kSpaarBronnenTable>
{
};

// Kind of an existing asset.
class VermogenSoortEnumerationT final
    : public TableEnumerationOfT<VermogenSoortEnumerationT, enumeration_tables::kVermogenSoortTable>
{
};

// Whether the scenario settings apply inflation, and whether in the purchasing-power model.
class InflatieEnumerationT final
    : public TableEnumerationOfT<InflatieEnumerationT, enumeration_tables::kInflatieTable>
{
};

// Investment risk profile of an investment account, a mixed insurance or a calculation; value 0
// is "(Geen selectie)".
class BeleggingProfielEnumerationT final
    : public TableEnumerationOfT<BeleggingProfielEnumerationT,
                                 enumeration_tables::kBeleggingProfielTable>
{
};

// Fund choice of one lender's investment account linked to a loan part; value 0 ("xxx") is a
// placeholder that is never offered.
class ING_VPHfondsenEnumerationT final
    : public TableEnumerationOfT<ING_VPHfondsenEnumerationT,
                                 enumeration_tables::kING_VPHfondsenTable>
{
public:
    // Expected yearly return in percent of a fund choice for a risk profile
    // (a value of BeleggingProfielEnumerationT), read from the product values
    // with a built-in default; 7 for a combination without a number.
    static double getRendement(int aVariant, int aFondskeuze, int aProfiel);
};

// Names of investment profiles of several providers in one table; value 0 ("xxx") is a
// placeholder.
class NamenBeleggingsProfielEnumerationT final
    : public TableEnumerationOfT<NamenBeleggingsProfielEnumerationT,
                                 enumeration_tables::kNamenBeleggingsProfielTable>
{
public:
    // Name of a generic risk profile (1..8) as a provider calls it.
    QString getProfielNaam(int aProfiel, const QString &aAanbieder) const;
};

// Risk class with its assumed return in the restoration advice. The assigned number is the
// return in tenths of a percent: the page divides it by 10 (25 gives 2.5%).
class RisicoKlasseEnumerationT final
    : public TableEnumerationOfT<RisicoKlasseEnumerationT, enumeration_tables::kRisicoKlasseTable>
{
};

// Kind of product chosen in a restoration advice.
class HerstelAdviesProductKeuzeEnumerationT final
    : public TableEnumerationOfT<HerstelAdviesProductKeuzeEnumerationT,
                                 enumeration_tables::kHerstelAdviesProductKeuzeTable>
{
};

// Approach of a restoration advice. Values are codes: the row with value 4 is listed third.
class HerstelAdviesKeuzeEnumerationT final
    : public TableEnumerationOfT<HerstelAdviesKeuzeEnumerationT,
                                 enumeration_tables::kHerstelAdviesKeuzeTable>
{
};

// Whether an existing asset of this kind asks for details (1, 2, 4, 5, 7, 8).
bool isVermogenSoortMetDetails(int aValue);
