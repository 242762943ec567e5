#pragma once

// The basic enumerations of the model: persons, terms, kinds of mortgage,
// dwelling, employment and scenario.

#include "core/enum/Enumeration.h"
#include <QString>

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kBewoningTable[] = {
    {"Hoofdverblijf", 0},
    {"2e woning,eigen gebruik", 1},
    {"2e woning,verhuurd", 2},
};

inline constexpr EnumerationTableItemT kSexTable[] = {
    {"Man", 0},
    {"Vrouw", 1},
};

inline constexpr EnumerationTableItemT kEigenaarTable[] = {
    {"Cliënt", 0}, {"Partner", 1}, {"Beiden", 2}, {"Niemand", 3}, {"Cliënt en Partner apart", 4},
};

inline constexpr EnumerationTableItemT kTermijnTable[] = {
    {"Eenmalig", 0}, {"4 weken", 2}, {"Maand", 1},      {"Kwartaal", 3},
    {"Halfjaar", 4}, {"Jaar", 5},    {"Premievrij", 6},
};

inline constexpr EnumerationTableItemT kTermijnBetalenTable[] = {
    {"Maand", 1}, {"4 weken", 2}, {"Kwartaal", 3}, {"Halfjaar", 4}, {"Jaar", 5},
};

inline constexpr EnumerationTableItemT kSoortHypotheekTable[] = {
    {"Aflossingsvrije hypotheek", 0}, {"Annuïteitenhypotheek", 1}, {"Lineaire hypotheek", 2},
    {"Krediethypotheek", 5},          {"Spaarhypotheek", 3},       {"Levenhypotheek", 4},
    {"Effectenhypotheek", 6},         {"Hybridehypotheek", 7},     {"Unit Linked hypotheek", 8},
    {"Bankspaarhypotheek", 9},        {"BEW hypotheek", 10},       {"Ongedefinieerd", 11},
};

inline constexpr EnumerationTableItemT kBurgerlijkeStaatTable[] = {
    {"Gehuwd (gemeenschap van goederen)", 0},
    {"Gehuwd met huwelijkse voorwaarden", 1},
    {"Alleenstaand", 2},
    {"Samenwonend met samenlevingscontract", 3},
    {"Samenwonend zonder samenlevingscontract", 4},
    {"Partnerregistratie in gemeenschap van goederen", 5},
    {"Partnerregistratie onder registratievoorwaarden", 6},
    {"Onveranderd", 7},
    // Last: the stored values of the members above stay what they were.
    {"Gescheiden", 8},
};

inline constexpr EnumerationTableItemT kOverlijdensdekkingMethodeTable[] = {
    {"Geen", 0},
    {"Gelijkblijvend", 1},
    {"Gelijkblijvend op einddatum", 2},
    {"Lineair dalend", 3},
    {"Lineair dalend tot nul", 4},
    {"Annuitair dalend", 5},
    {"Annuitair dalend tot nul", 6},
    {"Erfrente", 7},
    {"Premierestitutie", 8},
    {"% kapitaal bij leven", 9},
    {"% waarde verzekering", 10},
};

inline constexpr EnumerationTableItemT kOpnameStortingTable[] = {
    {"Opname", 1},
    {"Storting", 0},
    {"Inleg Afkoopwaarde", 2},
};

inline constexpr EnumerationTableItemT kSoortBeleggenTable[] = {
    {"Aandelen", 0},       {"Obligaties", 1},    {"Groenfonds", 2},      {"TAR-fonds", 3},
    {"Onroerend goed", 4}, {"Liquiditeiten", 5}, {"Maatschappelijk", 6}, {"Durfkapitaal", 7},
};

inline constexpr EnumerationTableItemT kFiscaleBehandelingKVTable[] = {
    {"Studie kind", 0},         {"Box 1 (eigen woning)", 2},
    {"Oudedagsvoorziening", 3}, {"Maatschappelijk belegd", 1},
    {"Bedrijfssparen", 4},      {"Box 3", 5},
    {"Durfkapitaal", 6},
};

inline constexpr EnumerationTableItemT kSoortWoningTable[] = {
    {"(Onbekend)", 0},
    {"Eengezinswoning", 1},
    {"Eengezinswoning met garage", 2},
    {"Flat/Appartement", 3},
    {"Flat/Appartement met garage", 4},
    {"Winkel-woonhuis", 5},
    {"Woonhuis met bedrijfsruimte", 6},
    {"Winkel", 7},
    {"Bedrijfspand", 8},
    {"Recreatiewoning", 9},
    {"Boerderij", 10},
    {"Zakelijk onderpand", 11},
    {"Agrarische grond/bouwgrond", 12},
    {"Garage", 13},
    {"Woonboerderij", 14},
    {"Woonschip", 15},
    {"Woonschip met betonnen casco", 16},
    {"Woonschip met stalen casco", 17},
};

inline constexpr EnumerationTableItemT kSoortVerplichtingTable[] = {
    {"RK (doorlopende kredieten)", 0},
    {"AK (aflopende kredieten)", 1},
    {"VK (verzendhuis kredieten)", 2},
    {"SR (schuldbemiddeling en saneringskredieten)", 3},
    {"TC (telecommunicatievoorzieningen)", 4},
    {"RO (overige obligo)", 5},
    {"HY (negatieve registratie woninghypotheken)", 6},
    {"SL (Studielening)", 7},
    {"Restschuldfinanciering", 8},
};

inline constexpr EnumerationTableItemT kSoortDienstverbandTable[] = {
    {"loondienst fulltime vast", 0},
    {"loondienst fulltime tijdelijk plus intentieverklaring", 1},
    {"loondienst parttime vast", 2},
    {"loondienst parttime tijdelijk plus intentieverklaring", 3},
    {"zelfstandig", 4},
    {"WAO (onderhevig aan periodieke herkeuring)", 5},
    {"student", 6},
    {"Pensioen", 7},
    {"WW / wachtgeld", 8},
    {"huisvrouw/huisman", 9},
    {"geen beroep", 10},
    {"onbekend", 11},
    {"Directeur Groot Aandeelhouder (DGA)", 12},
    {"loondienst fulltime tijdelijk zonder intentieverklaring", 13},
    {"loondienst parttime tijdelijk zonder intentieverklaring", 14},
    {"Flexwerker", 15},
    {"Seizoensarbeider", 16},
    {"WIA: WGA-uitkering (35%-80% arbeidsongeschikt)", 17},
    {"WIA: IVA-uitkering (> 80% arbeidsongeschikt)", 18},
    {"WAO uitgesloten van herkeuring", 19},
    {"VUT / pre-pensioen", 20},
    {"ANW Nabestaande uitkering", 21},
    {"Bijstand", 22},
    {"Wachtgeld", 23},
    {"RWW (Rijksgroepregeling Werkloze Werknemers)", 24},
    {"WW", 25},
    {"Wajong", 26},
    {"Nabestaandenpensioen", 27},
};

inline constexpr EnumerationTableItemT kSoortScenarioTable[] = {
    {"Aankoop nieuwbouw", 0}, {"Aankoop bestaande bouw", 1},
    {"Tweede hypotheek", 2},  {"Verhogen", 3},
    {"Oversluiten", 4},       {"Uitponden", 5},
    {"Los scenario", 6},      {"Omzetten (+evt. verhogen) bestaand leningdeel", 7},
    {"Oriëntatie", 8},        {"1ste hypotheek onbelaste woning", 9},
    {"Los product", 10},
};

inline constexpr EnumerationTableItemT kBeginEindeTable[] = {
    {"Begin", 0},
    {"Einde", 1},
};

inline constexpr EnumerationTableItemT kSoortConstructieTable[] = {
    {"Leningdeel", 0},
    {"Gemengde verzekering", 1},
    {"Risicoverzekering", 2},
    {"Beleggingsrekening", 3},
};

inline constexpr EnumerationTableItemT kKoopvoorwaardeTable[] = {
    {"K.K.", 0},
    {"V.O.N.", 1},
};

inline constexpr EnumerationTableItemT kWoonsituatieTable[] = {
    {"Inwonend/onbekend (geen eigen woning)", 0},
    {"Koopwoning", 1},
    {"Huurwoning", 2},
    {"Identiek aan woning cliënt", 3},
};

inline constexpr EnumerationTableItemT kVerzekeringUitgangssituatieTable[] = {
    {"Premie", 0},
    {"Koopsom", 14},
    {"Premie en premie-eenmalig", 1},
    {"Premie en premie-wissel", 2},
    {"Premie-eenmalig en premie-verhouding", 3},
    {"Premie-wissel en premie-verhouding", 4},
    {"Premie en premie-verhouding", 5},
    {"Premie, premie-verhouding en aantal hoogstortingen", 6},
    {"Doelvermogen", 7},
    {"Doelvermogen en premie-eenmalig", 8},
    {"Doelvermogen en premie-wissel", 9},
    {"Doelvermogen en premie", 10},
    {"Doelvermogen, Premie en aantal hoogstortingen", 13},
    {"Doelvermogen en premie-verhouding", 11},
    {"Doelvermogen, premie-verhouding en aantal hoogstortingen", 12},
    {"Lijfrente uitkering", 15},
    {"Periodieke storting", 16},
    {"Eenmalige storting", 17},
    {"Periodieke storting + eenmalig", 18},
    {"Doelvermogen + periodieke storting", 19},
    {"Doelvermogen + met/zonder eenmalige storting", 20},
    {"Vrije Invoer", 21},
    {"RisicoPremie", 22},
    {"Doelvermogen en aantal hoogstortingen, vaste maximale verhouding", 23},
    {"Garantiekapitaal", 24},
    {"Garantiekapitaal en premie-eenmalig", 25},
    {"Minimale premie optimalisatie", 26},
    {"Doelvermogen", 27},
    {"Doelvermogen (bereken eenmalige inleg)", 28},
    {"Lijfrente (uitkering obv aankoop)", 29},
    {"Lijfrente (aankoop obv uitkering)", 30},
    {"Lijfrente (eindkapitaal obv aankoop)", 31},
    {"Lijfrente (aankoop obv eindkapitaal)", 32},
    {"Lijfrente (uitkering obv koopsom)", 33},
    {"Lijfrente (koopsom obv uitkering)", 34},
};

inline constexpr EnumerationTableItemT kToetsRVPTable[] = {
    {"", 0},         {"Variabel", 1}, {"1 jaar", 2},   {"2 jaar", 3},   {"3 jaar", 4},
    {"4 jaar", 5},   {"5 jaar", 6},   {"6 jaar", 7},   {"7 jaar", 8},   {"8 jaar", 9},
    {"9 jaar", 10},  {"10 jaar", 11}, {"11 jaar", 12}, {"12 jaar", 13}, {"15 jaar", 14},
    {"20 jaar", 15}, {"25 jaar", 16}, {"30 jaar", 17},
};

} // namespace enumeration_tables

// how a dwelling is used.
class BewoningEnumerationT final
    : public TableEnumerationOfT<BewoningEnumerationT, enumeration_tables::kBewoningTable>
{
};

// .
class SexEnumerationT final
    : public TableEnumerationOfT<SexEnumerationT, enumeration_tables::kSexTable>
{
};

// who owns, pays or is insured.
class EigenaarEnumerationT final
    : public TableEnumerationOfT<EigenaarEnumerationT, enumeration_tables::kEigenaarTable>
{
};

// premium and payment terms (values as in TermijnT).
class TermijnEnumerationT final
    : public TableEnumerationOfT<TermijnEnumerationT, enumeration_tables::kTermijnTable>
{
public:
    // Payments per year of a term value: 12 for a month and for premium-free,
    // 13 for four weeks, 4, 2, 1 for quarter, half year and year, else 0.
    static int getTermijnenPerJaar(int aTermijn);
};

// payment terms of income.
class TermijnBetalenEnumerationT final
    : public TableEnumerationOfT<TermijnBetalenEnumerationT,
                                 enumeration_tables::kTermijnBetalenTable>
{
};

// repayment form of a loan part (values as in SoortHypotheekT).
class SoortHypotheekEnumerationT final
    : public TableEnumerationOfT<SoortHypotheekEnumerationT,
                                 enumeration_tables::kSoortHypotheekTable>
{
};

// marital status.
class BurgerlijkeStaatEnumerationT final
    : public TableEnumerationOfT<BurgerlijkeStaatEnumerationT,
                                 enumeration_tables::kBurgerlijkeStaatTable>
{
};

// The marital states that name no partner: "Alleenstaand" and
// "Gescheiden". Whether someone lives with the client is then what
// "PartnerAanwezig" says.
inline constexpr bool BurgerlijkeStaatZonderPartner(int aStaat)
{
    return aStaat == 2 || aStaat == 8;
}

// how a death cover runs.
class OverlijdensdekkingMethodeEnumerationT final
    : public TableEnumerationOfT<OverlijdensdekkingMethodeEnumerationT,
                                 enumeration_tables::kOverlijdensdekkingMethodeTable>
{
};

// withdrawal or deposit.
class OpnameStortingEnumerationT final
    : public TableEnumerationOfT<OpnameStortingEnumerationT,
                                 enumeration_tables::kOpnameStortingTable>
{
};

// kind of investment.
class SoortBeleggenEnumerationT final
    : public TableEnumerationOfT<SoortBeleggenEnumerationT, enumeration_tables::kSoortBeleggenTable>
{
};

// tax treatment of a capital policy or account.
class FiscaleBehandelingKVEnumerationT final
    : public TableEnumerationOfT<FiscaleBehandelingKVEnumerationT,
                                 enumeration_tables::kFiscaleBehandelingKVTable>
{
};

// kind of dwelling.
class SoortWoningEnumerationT final
    : public TableEnumerationOfT<SoortWoningEnumerationT, enumeration_tables::kSoortWoningTable>
{
};

// kind of registered credit obligation.
class SoortVerplichtingEnumerationT final
    : public TableEnumerationOfT<SoortVerplichtingEnumerationT,
                                 enumeration_tables::kSoortVerplichtingTable>
{
};

// kind of employment or benefit.
class SoortDienstverbandEnumerationT final
    : public TableEnumerationOfT<SoortDienstverbandEnumerationT,
                                 enumeration_tables::kSoortDienstverbandTable>
{
};

// kind of advice (calculation) of a dossier.
class SoortScenarioEnumerationT final
    : public TableEnumerationOfT<SoortScenarioEnumerationT, enumeration_tables::kSoortScenarioTable>
{
};

// .
class BeginEindeEnumerationT final
    : public TableEnumerationOfT<BeginEindeEnumerationT, enumeration_tables::kBeginEindeTable>
{
};

// kind of item in a mortgage construction.
class SoortConstructieEnumerationT final
    : public TableEnumerationOfT<SoortConstructieEnumerationT,
                                 enumeration_tables::kSoortConstructieTable>
{
};

// purchase terms.
class KoopvoorwaardeEnumerationT final
    : public TableEnumerationOfT<KoopvoorwaardeEnumerationT,
                                 enumeration_tables::kKoopvoorwaardeTable>
{
};

// current housing.
class WoonsituatieEnumerationT final
    : public TableEnumerationOfT<WoonsituatieEnumerationT, enumeration_tables::kWoonsituatieTable>
{
};

// starting point of a premium calculation of a capital insurance or account.
class VerzekeringUitgangssituatieEnumerationT final
    : public TableEnumerationOfT<VerzekeringUitgangssituatieEnumerationT,
                                 enumeration_tables::kVerzekeringUitgangssituatieTable>
{
};

// fixed-rate period used in the maximum-mortgage test.
class ToetsRVPEnumerationT final
    : public TableEnumerationOfT<ToetsRVPEnumerationT, enumeration_tables::kToetsRVPTable>
{
public:
    // The fixed-rate period of a value in months; 1 for empty, variable or unknown.
    static int getMaanden(int aValue);
};

// The term values of TermijnEnumerationT by name.
enum TermijnT
{
    termijnEenmalig,
    termijnMaand,
    termijn4Week,
    termijnKwartaal,
    termijnHalfJaar,
    termijnJaar,
    TermijnPremieVrij
};

// The repayment forms of SoortHypotheekEnumerationT by name.
enum SoortHypotheekT
{
    shAflossingsvrijeHypotheek,
    shAnnuiteitenHypotheek,
    shLineaireHypotheek,
    shSpaarHypotheek,
    shLevenHypotheek,
    shKredietHypotheek,
    shEffectenHypotheek,
    shHybridehypotheek,
    shUnitLinked,
    shBankspaar,
    shBEWhypotheek,
    shongedefinieerd
};

// The lower-case word for a term inside a sentence ("per maand"); empty for
// values without a word.
QString TermijnNaam(int aTermijn);
