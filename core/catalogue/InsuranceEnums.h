#pragma once

// Enumerations of insurance, income protection and existing policies.

#include "core/catalogue/CatalogueSupport.h"
#include "core/enum/Enumeration.h"
#include <QString>

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kAOVProductTable[] = {
    {"(Geen selectie)", 0},
    {"Goudse Hypotheek AOV", 1},
    {"Cardif Hypotheek Opvang Polis", 2},
    {"Hypotheekbescherming", 3},
    {"DHP Hypotheek-Protector", 4},
    {"NAFD Hypotheekbescherming", 5},
    {"TAF Hypotheekbescherming", 6},
    {"De Limburg Zeker Wonen Polis", 7},
    {"Vrije invoer AOV verzekering", 8},
    {"SNS Woonlastenverzekering", 9},
    {"REAAL Woonlastenverzekering", 10},
    {"AEGON Woonlastenverzekering", 11},
    {"Waerdevol Woonlastenverzekering", 12},
    {"TAF MaandLastBeschermer (Quantum Leben)", 13},
    {"TAF MaandLastBeschermer (Credit Life)", 14},
    {"Kan opnieuw worden gebruikt", 15},
    {"IFN WoonComfort", 16},
    {"HH Woonlastenverzekering", 17},
    {"Cardif Hypotheek Opvang Polis CO", 18},
    {"ING Woonlastenverzekering", 19},
    {"Jubilee Hypotheek Protector", 20},
    {"Florius Eerste Hulp Bij Tegenslagen (bruto)", 21},
    {"Florius Eerste Hulp Bij Tegenslagen", 22},
    {"Callas woonlastenverzekering", 23},
    {"SNS Hypotheek Opvang Polis WoonZeker", 24},
};

inline constexpr EnumerationTableItemT kAOVVormTable[] = {
    {"Arbeidsongeschiktheid", 0},
    {"Arbeidsongeschiktheid en WW", 1},
    {"Arbeidsongeschiktheid en EA", 2},
    {"Arbeidsongeschiktheid en WW en EA", 3},
    {"Ernstige aandoeningen", 4},
    {"Werkloosheid", 5},
    {"Arbeidsongeschiktheid en nabestaanden", 6},
    {"Arbeidsongeschiktheid, WW en nabestaanden", 7},
    {"Ernstige aandoeningen en WW", 8},
};

inline constexpr EnumerationTableItemT kAOVUitgangsPuntTable[] = {
    {"Koopsom", 0},
    {"Losse polis", 1},
};

inline constexpr EnumerationTableItemT kAOVVariatieTable[] = {
    {"Vanaf 55%", 0},
    {"Vanaf 80%", 1},
};

inline constexpr EnumerationTableItemT kAOVuitkeringsduurTAFTable[] = {
    {"12 maanden", 0},
    {"24 maanden", 1},
    {"5 jaar", 2},
    {"gehele looptijd", 3},
};

inline constexpr EnumerationTableItemT kVerdeelsleutelTable[] = {
    {"100% aan verzekernemer", 0},
    {"70% aan verz.1 en 30% aan verz.2", 1},
    {"50% aan verz.1 en 50% aan verz.2", 2},
};

inline constexpr EnumerationTableItemT kAOuitkeringTable[] = {
    {"Volledig (vanaf 35% AO)", 0},
    {"Pro Rata", 1},
};

inline constexpr EnumerationTableItemT kAOkeuringTable[] = {
    {"UWV-gangbaar", 0},
    {"Maatschappij-passend", 1},
    {"Maatschappij-beroeps", 2},
};

inline constexpr EnumerationTableItemT kAOVUitkeringsduurTable[] = {
    {"0", 0},   {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},
    {"8", 8},   {"9", 9},   {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
    {"16", 16}, {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23},
    {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28}, {"29", 29}, {"30", 30},
};

inline constexpr EnumerationTableItemT kAOVClaimbeoordelingTable[] = {
    {"Passende arbeid", 0},
    {"Gangbare arbeid", 1},
    {"Beroepsarbeid", 2},
};

inline constexpr EnumerationTableItemT kAOVUitkeringshoogteTable[] = {
    {"Uitkering naar rato", 0},
    {"Volledige uitkering", 1},
};

inline constexpr EnumerationTableItemT kAOVKortingTable[] = {
    {" 0%", 0},    {" 2,5%", 1}, {" 5%", 2},    {" 7,5%", 3}, {" 10%", 4},
    {" 12,5%", 5}, {" 15%", 6},  {" 17,5%", 7}, {" 20%", 8},  {" 22,5%", 9},
    {" 25%", 10},  {"  0%", 11}, {"  5%", 12},  {" 10%", 13}, {" 15%", 14},
    {" 20%", 15},  {" 25%", 16}, {" 30%", 17},  {" 35%", 18}, {" 40%", 19},
};

inline constexpr EnumerationTableItemT kBBBeroepsKlasseTable[] = {
    {"geen handenarbeid", 0},
    {"handenarbeid", 1},
    {"Klasse 1", 2},
    {"Klasse 2", 3},
    {"Klasse 3", 4},
    {"Klasse 4", 5},
    {"Klasse 5", 6},
    {"3 klassen, A", 7},
    {"7 klassen, A", 8},
    {"3 klassen, B", 9},
    {"7 klassen, B", 10},
    {"N.v.t.", 11},
    {"3 klassen, geen handarbeid", 12},
    {"3 klassen, handarbeid", 13},
};

inline constexpr EnumerationTableItemT kZAOHiaatExcedentTable[] = {
    {"Geen", 0},
    {"Hiaat", 1},
    {"Excedent (70%) incl hiaat", 2},
    {"Excedent (70%+10%) incl hiaat", 3},
    {"Vrij in te vullen", 4},
    {"Excedent (70%) zonder hiaat", 5},
    {"Excedent (70%+10%) zonder hiaat", 6},
};

inline constexpr EnumerationTableItemT kZAO1e2ejaarsalarisTable[] = {
    {"100/70%", 0}, {"95/75%", 1}, {"90/80%", 2}, {"85/85%", 3}, {"70/70%", 4},
};

inline constexpr EnumerationTableItemT kScenarioOverlijdenVerzekeringTable[] = {
    {"Geen", 0},
    {"ANW-hiaat", 1},
};

inline constexpr EnumerationTableItemT kPVIdekkingTable[] = {
    {"Geen", 0},
    {"Standaard dekking", 1},
    {"Plus dekking", 2},
};

inline constexpr EnumerationTableItemT kVerzekeringsMotiefTable[] = {
    {"", 0},
    {"Hypotheek", 1},
    {"Gerichte Lijfrente", 2},
    {"Nabestaandenvoorziening", 3},
    {"Financiering/kredietverstrekking", 4},
    {"Successieafdekking", 5},
    {"Compagnonverzekering", 6},
    {"Keymanverzekering", 7},
};

inline constexpr EnumerationTableItemT kPremieSplitsingTable[] = {
    {"Niet van toepassing", 0},
    {"Risicosplitsing", 1},
    {"Volledige splitsing", 2},
    {"Geen splitsing", 3},
};

inline constexpr EnumerationTableItemT kDepotTypeTable[] = {
    {"Geen depot", 0},
    {"Depotbedrag, alles betalen tot het depot op is", 1},
    {"Alle premies uit depot", 2},
    {"Opgegeven gedeelte premie uit depot", 3},
    {"Bereken duur depot", 4},
    {"Vaste rente", 5},
    {"Variabele rente", 6},
    {"Alleen de hoge premie(s)", 7},
    {"Alle premies gedurende vast aantal jaar", 8},
    {"Alle premies over gehele looptijd", 9},
    {"Gedeelte van premie bij opgegeven depotbedrag", 10},
    {"Vrije invoer", 11},
};

inline constexpr EnumerationTableItemT kWinstdelingTable[] = {
    {"Winstplus (winst in rente)", 0},
    {"Winsttransmissie (winst in belegging)", 1},
};

inline constexpr EnumerationTableItemT kKoppelingBestaandTable[] = {
    {"", 0},
    {"Ongewijzigd voortzetten", 1},
    {"Ongewijzigd voortzetten, koppelen aan leningdeel 1", 2},
    {"Ongewijzigd voortzetten, koppelen aan leningdeel 2", 3},
    {"Ongewijzigd voortzetten, koppelen aan leningdeel 3", 4},
    {"Ongewijzigd voortzetten, koppelen aan leningdeel 4", 5},
    {"Ongewijzigd voortzetten, koppelen aan leningdeel 5", 6},
    {"Geruisloos/fiscaal voortzetten in de verzekering/SEW van leningdeel 1", 7},
    {"Geruisloos/fiscaal voortzetten in de verzekering/SEW van leningdeel 2", 8},
    {"Geruisloos/fiscaal voortzetten in de verzekering/SEW van leningdeel 3", 9},
    {"Geruisloos/fiscaal voortzetten in de verzekering/SEW van leningdeel 4", 10},
    {"Geruisloos/fiscaal voortzetten in de verzekering/SEW van leningdeel 5", 11},
    {"Afkoopwaarde als storting in de verzekering/SEW van leningdeel 1", 12},
    {"Afkoopwaarde als storting in de verzekering/SEW van leningdeel 2", 13},
    {"Afkoopwaarde als storting in de verzekering/SEW van leningdeel 3", 14},
    {"Afkoopwaarde als storting in de verzekering/SEW van leningdeel 4", 15},
    {"Afkoopwaarde als storting in de verzekering/SEW van leningdeel 5", 16},
    {"Afkoopwaarde als storting in de rekening van leningdeel 1", 17},
    {"Afkoopwaarde als storting in de rekening van leningdeel 2", 18},
    {"Afkoopwaarde als storting in de rekening van leningdeel 3", 19},
    {"Afkoopwaarde als storting in de rekening van leningdeel 4", 20},
    {"Afkoopwaarde als storting in de rekening van leningdeel 5", 21},
    {"Ongewijzigd voortzetten, koppelen aan bestaand leningdeel 1", 22},
    {"Ongewijzigd voortzetten, koppelen aan bestaand leningdeel 2", 23},
    {"Ongewijzigd voortzetten, koppelen aan bestaand leningdeel 3", 24},
    {"Ongewijzigd voortzetten, koppelen aan bestaand leningdeel 4", 25},
    {"Niet gebruiken in advies", 27},
    {"Stopzetten", 26},
    {"Ongewijzigd voortzetten, uitkering naar spaarrekening", 28},
};

inline constexpr EnumerationValueTextT kKoppelingBestaandOmschrijvingen[] = {
    {0, "n.v.t."},
    {1, "Dit product blijft onveranderd in de nieuwe situatie."},
    {2, "Dit product blijft onveranderd in de nieuwe situatie en wordt gebruikt voor aflossing van "
        "(bestaand) leningdeel 1 op einddatum."},
    {3, "Dit product blijft onveranderd in de nieuwe situatie en wordt gebruikt voor aflossing van "
        "(bestaand) leningdeel 2 op einddatum."},
    {4, "Dit product blijft onveranderd in de nieuwe situatie en wordt gebruikt voor aflossing van "
        "(bestaand) leningdeel 3 op einddatum."},
    {5, "Dit product blijft onveranderd in de nieuwe situatie en wordt gebruikt voor aflossing van "
        "(bestaand) leningdeel 4 op einddatum."},
    {6, "Dit product blijft onveranderd in de nieuwe situatie en wordt gebruikt voor aflossing van "
        "(bestaand) leningdeel 5 op einddatum."},
    {7, "De opgebouwde waarde van dit product wordt fiscaal gunstig overgeheveld naar een nieuw "
        "product. Dit nieuwe product wordt gebruikt voor aflossing van leningdeel 1 op einddatum. "
        "Het huidige product wordt stopgezet."},
    {8, "De opgebouwde waarde van dit product wordt fiscaal gunstig overgeheveld naar een nieuw "
        "product. Dit nieuwe product wordt gebruikt voor aflossing van leningdeel 2 op einddatum. "
        "Het huidige product wordt stopgezet."},
    {9, "De opgebouwde waarde van dit product wordt fiscaal gunstig overgeheveld naar een nieuw "
        "product. Dit nieuwe product wordt gebruikt voor aflossing van leningdeel 3 op einddatum. "
        "Het huidige product wordt stopgezet."},
    {10, "De opgebouwde waarde van dit product wordt fiscaal gunstig overgeheveld naar een nieuw "
         "product. Dit nieuwe product wordt gebruikt voor aflossing van leningdeel 4 op einddatum. "
         "Het huidige product wordt stopgezet."},
    {11, "De opgebouwde waarde van dit product wordt fiscaal gunstig overgeheveld naar een nieuw "
         "product. Dit nieuwe product wordt gebruikt voor aflossing van leningdeel 5 op einddatum. "
         "Het huidige product wordt stopgezet."},
    {12, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuw product. Dit "
         "nieuwe product wordt gebruikt voor aflossing van leningdeel 1 op einddatum. Het huidige "
         "product wordt stopgezet."},
    {13, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuw product. Dit "
         "nieuwe product wordt gebruikt voor aflossing van leningdeel 2 op einddatum. Het huidige "
         "product wordt stopgezet."},
    {14, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuw product. Dit "
         "nieuwe product wordt gebruikt voor aflossing van leningdeel 3 op einddatum. Het huidige "
         "product wordt stopgezet."},
    {15, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuw product. Dit "
         "nieuwe product wordt gebruikt voor aflossing van leningdeel 4 op einddatum. Het huidige "
         "product wordt stopgezet."},
    {16, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuw product. Dit "
         "nieuwe product wordt gebruikt voor aflossing van leningdeel 5 op einddatum. Het huidige "
         "product wordt stopgezet."},
    {17, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuwe af te sluiten "
         "beleggingsrekening. Deze nieuwe beleggingsrekening wordt gebruikt voor aflossing van "
         "leningdeel 1. Het huidige product wordt stopgezet."},
    {18, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuwe af te sluiten "
         "beleggingsrekening. Deze nieuwe beleggingsrekening wordt gebruikt voor aflossing van "
         "leningdeel 2. Het huidige product wordt stopgezet."},
    {19, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuwe af te sluiten "
         "beleggingsrekening. Deze nieuwe beleggingsrekening wordt gebruikt voor aflossing van "
         "leningdeel 3. Het huidige product wordt stopgezet."},
    {20, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuwe af te sluiten "
         "beleggingsrekening. Deze nieuwe beleggingsrekening wordt gebruikt voor aflossing van "
         "leningdeel 4. Het huidige product wordt stopgezet."},
    {21, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuwe af te sluiten "
         "beleggingsrekening. Deze nieuwe beleggingsrekening wordt gebruikt voor aflossing van "
         "leningdeel 5. Het huidige product wordt stopgezet."},
    {22, "Dit product blijft onveranderd bestaan in de nieuwe situatie, en wordt gebruikt voor "
         "aflossing van het huidige leningdeel 1 op einddatum"},
    {23, "Dit product blijft onveranderd bestaan in de nieuwe situatie, en wordt gebruikt voor "
         "aflossing van het huidige leningdeel 2 op einddatum"},
    {24, "Dit product blijft onveranderd bestaan in de nieuwe situatie, en wordt gebruikt voor "
         "aflossing van het huidige leningdeel 3 op einddatum"},
    {25, "Dit product blijft onveranderd bestaan in de nieuwe situatie, en wordt gebruikt voor "
         "aflossing van het huidige leningdeel 4 op einddatum"},
    {27, "Dit product blijft onveranderd bestaan in de nieuwe situatie, maar dit product wordt "
         "genegeerd in alle berekeningen."},
    {26, "Dit product wordt stopgezet. Eventueel opgebouwd vermogen kan vrij worden besteed."},
    {28, "De uitkering van dit product wordt op een spaarrekening gestort."},
};

} // namespace enumeration_tables

// Income-protection (monthly-payment) product of an insurance item; value 0 is
// "(Geen selectie)", value 8 is free entry. Value 15 is a retired product slot whose text says
// it can be reused.
class AOVProductEnumerationT final
    : public TableEnumerationOfT<AOVProductEnumerationT, enumeration_tables::kAOVProductTable>
{
public:
    static bool isGeenSelectie(int aValue) { return aValue == 0; }
};

// What the income protection covers (disability, unemployment, serious illness, survivors, in
// combinations).
class AOVVormEnumerationT final
    : public TableEnumerationOfT<AOVVormEnumerationT, enumeration_tables::kAOVVormTable>
{
};

// Basis of the income protection: single premium or separate policy.
class AOVUitgangsPuntEnumerationT final
    : public TableEnumerationOfT<AOVUitgangsPuntEnumerationT,
                                 enumeration_tables::kAOVUitgangsPuntTable>
{
};

// Disability threshold variant of the income protection.
class AOVVariatieEnumerationT final
    : public TableEnumerationOfT<AOVVariatieEnumerationT, enumeration_tables::kAOVVariatieTable>
{
};

// Payment duration of one insurer's income protection, chosen separately for disability,
// survivors and unemployment.
class AOVuitkeringsduurTAFEnumerationT final
    : public TableEnumerationOfT<AOVuitkeringsduurTAFEnumerationT,
                                 enumeration_tables::kAOVuitkeringsduurTAFTable>
{
};

// Split of the insured monthly amount between the two insured persons.
class VerdeelsleutelEnumerationT final
    : public TableEnumerationOfT<VerdeelsleutelEnumerationT,
                                 enumeration_tables::kVerdeelsleutelTable>
{
};

// Payout rule of one insurer's disability cover: full from 35% disability, or pro rata.
class AOuitkeringEnumerationT final
    : public TableEnumerationOfT<AOuitkeringEnumerationT, enumeration_tables::kAOuitkeringTable>
{
};

// Disability assessment basis of one insurer's cover.
class AOkeuringEnumerationT final
    : public TableEnumerationOfT<AOkeuringEnumerationT, enumeration_tables::kAOkeuringTable>
{
};

// Payment duration in years, 0 to 30, on one insurer's income-protection page.
class AOVUitkeringsduurEnumerationT final
    : public TableEnumerationOfT<AOVUitkeringsduurEnumerationT,
                                 enumeration_tables::kAOVUitkeringsduurTable>
{
};

// Work against which a disability claim is assessed.
class AOVClaimbeoordelingEnumerationT final
    : public TableEnumerationOfT<AOVClaimbeoordelingEnumerationT,
                                 enumeration_tables::kAOVClaimbeoordelingTable>
{
};

// Payout level: pro rata or full.
class AOVUitkeringshoogteEnumerationT final
    : public TableEnumerationOfT<AOVUitkeringshoogteEnumerationT,
                                 enumeration_tables::kAOVUitkeringshoogteTable>
{
};

// Premium discount. Values 0-10 are steps of 2.5% and values 11-19 steps of 5%; the texts carry
// leading blanks ("  0%" with two) and are stored so.
class AOVKortingEnumerationT final
    : public TableEnumerationOfT<AOVKortingEnumerationT, enumeration_tables::kAOVKortingTable>
{
};

// Occupational class of an insured person for term-life, income-protection and mixed insurance.
// One table holds the class systems of several insurers side by side: manual or non-manual
// work, classes 1-5, and a 3-class and a 7-class system in two variants.
class BBBeroepsKlasseEnumerationT final
    : public TableEnumerationOfT<BBBeroepsKlasseEnumerationT,
                                 enumeration_tables::kBBBeroepsKlasseTable>
{
};

// Disability cover a scenario assumes for a person (gap cover, excess cover with or without
// gap, free entry).
class ZAOHiaatExcedentEnumerationT final
    : public TableEnumerationOfT<ZAOHiaatExcedentEnumerationT,
                                 enumeration_tables::kZAOHiaatExcedentTable>
{
};

// Salary paid by the employer in the first and second year of sickness, as a pair of
// percentages.
class ZAO1e2ejaarsalarisEnumerationT final
    : public TableEnumerationOfT<ZAO1e2ejaarsalarisEnumerationT,
                                 enumeration_tables::kZAO1e2ejaarsalarisTable>
{
public:
    // Percentage of salary paid in the first and second year of sickness.
    static double getPercentageEersteJaar(int aValue);
    static double getPercentageTweedeJaar(int aValue);
};

// Death cover a scenario assumes for a person: none, or the survivors' benefit gap.
class ScenarioOverlijdenVerzekeringEnumerationT final
    : public TableEnumerationOfT<ScenarioOverlijdenVerzekeringEnumerationT,
                                 enumeration_tables::kScenarioOverlijdenVerzekeringTable>
{
};

// Cover level of one insurer's term-life product option, per insured person.
class PVIdekkingEnumerationT final
    : public TableEnumerationOfT<PVIdekkingEnumerationT, enumeration_tables::kPVIdekkingTable>
{
};

// Motive of a term-life insurance; value 0 (empty text) means not filled in.
class VerzekeringsMotiefEnumerationT final
    : public TableEnumerationOfT<VerzekeringsMotiefEnumerationT,
                                 enumeration_tables::kVerzekeringsMotiefTable>
{
};

// How the premium of a mixed insurance is split.
class PremieSplitsingEnumerationT final
    : public TableEnumerationOfT<PremieSplitsingEnumerationT,
                                 enumeration_tables::kPremieSplitsingTable>
{
};

// How a premium deposit of a mixed insurance is used.
class DepotTypeEnumerationT final
    : public TableEnumerationOfT<DepotTypeEnumerationT, enumeration_tables::kDepotTypeTable>
{
};

// Profit-sharing form of a mixed insurance.
class WinstdelingEnumerationT final
    : public TableEnumerationOfT<WinstdelingEnumerationT, enumeration_tables::kWinstdelingTable>
{
};

// How an existing policy or account is continued in the new situation: unchanged, unchanged and
// linked to loan part 1-5 or existing loan part 1-4, continued tax-neutrally in the policy or
// account of loan part 1-5, surrendered into a new product, stopped, ignored, or paid out to a
// savings account. Values are codes: "Niet gebruiken in advies" (27) is listed before
// "Stopzetten" (26).
class KoppelingBestaandEnumerationT final
    : public TableEnumerationOfT<KoppelingBestaandEnumerationT,
                                 enumeration_tables::kKoppelingBestaandTable>
{
public:
    // The sentence the reports print for a value; empty for unknown values.
    static QString getOmschrijving(int aValue);
};

// Discount percentage of an AOVKortingEnumerationT value; 0 for no discount
// and unknown values.
double getKortingsPercentage(int aValue);
