#pragma once

// Enumerations of the home, its transaction and its valuation.

#include "core/catalogue/CatalogueSupport.h"
#include "core/enum/Enumeration.h"
#include <QString>

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kOnderpandMutatieMeldingTypeTable[] = {
    {"Aankoop woning", 0},
    {"Echtscheiding, ontslag uit hoofdelijk aansprakelijk", 1},
    {"Echtscheiding: nieuwe lening", 2},
    {"Verwerving uit onverdeelde boedel", 3},
    {"Oversluiting bij huidige financier", 4},
    {"Oversluiting, bij nieuwe financier", 5},
    {"Afkoop erfpacht", 6},
    {"Kwaliteitsverbetering: nieuwe lening", 7},
    {"Kwaliteitsverbetering: aanvullende lening", 8},
    {"Aankoop woning onder voorwaarden", 9},
    {"Grond-aankoop", 10},
    {"Opname kredietruimte", 11},
    {"Lening met consumptieve doeleinden", 12},
    {"Verhoging bestaande lening", 13},
    {"Verbouw van eigen woning", 14},
    {"Krediet- of PL-aflossing", 15},
    {"Ontbinding geregistreerd partnerschap, ontslag uit hoofdelijke aansprakelijkheid", 16},
    {"Ontbinding geregistreerd partnerschap, nieuwe lening", 17},
    {"Aankoop bestaande woning", 18},
    {"Aankoop huurwoning", 19},
    {"Afkoop erfpacht: aanvullende lening", 20},
    {"Echtscheiding: aanvullende lening", 21},
    {"Verkrijgen volle eigendom van de grond: aanvullende lening", 22},
    {"Verkrijgen volle eigendom van de grond: nieuwe lening", 23},
    {"Verwerving van onverdeelde boedel: aanvullende lening", 24},
    {"Zelfbouw", 25},
    {"Echtscheiding", 26},
    {"Kwaliteitsverbetering", 27},
    {"Verwerving volle eigendom", 28},
};

inline constexpr EnumerationTableItemT kVerhuurTypeTypeTable[] = {
    {"geen verhuur", 0},
    {"tijdelijke verhuur", 1},
    {"gedeeltelijke tijdelijke verhuur (kamer, etage)", 2},
    {"gedeeltelijke verhuur (kamer, etage)", 3},
    {"permanente verhuur", 4},
};

inline constexpr EnumerationTableItemT kOnderhoudsToestandTypeTable[] = {
    {"Goed", 0},     {"Voldoende", 1}, {"Matig", 2}, {"Slecht", 3}, {"Aanschrijving gemeente", 4},
    {"Onbekend", 5},
};

inline constexpr EnumerationAssignedValueTableItemT kVerbouwdepotTable[] = {
    {"", 0, 0.0},
    {"Niet nodig (geen verbouwing)", 1, 0.0},
    {"Ja, verbouwdepot gewenst/verplicht", 2, 0.0},
    {"Nee, wel verbouwing, geen depot gewenst", 3, 0.0},
};

inline constexpr EnumerationTableItemT kBronWaardeBepalingTable[] = {
    {"Geen selectie", 0},
    {"Taxatierapport", 1},
    {"WOZ", 2},
    {"Koop overeenkomst", 3},
    {"Koop-/aanneem overeenkomst", 4},
    {"Geveltaxatie", 5},
    {"Stichtingskosten", 6},
};

inline constexpr EnumerationTableItemT kVerkoopOnderVoorwaardenTable[] = {
    {"Geen selectie", 0},
    {"Maatschappelijk Gebonden Eigendom (MGE)", 1},
    {"Maatschappelijk Verantwoord Eigendom (MVE)", 2},
    {"Koopgarant", 3},
    {"Koopzeker", 4},
    {"Koop Goedkoop", 5},
    {"Slimmer Kopen (voorheen: Profijtwoning)", 6},
    {"Beterkoop", 7},
    {"Betaalbaar Koopwoning Systeem", 8},
    {"KmK-woning (Kopen met Korting)", 9},
    {"Koop Voordeel-woningen", 10},
    {"Koopcomfort-bepalingen (versie 1 april 2007, of later)", 11},
    {"Verrassend Wonen", 12},
    {"Betaalbare Koopwoningen Zaanstad (BKZ)", 13},
    {"Anders", 14},
};

inline constexpr EnumerationTableItemT kEnergielabelTable[] = {
    {"Geen", 0},
    {"G", 1},
    {"F", 2},
    {"E", 3},
    {"D", 4},
    {"C", 5},
    {"B", 6},
    {"A", 7},
    {"A+", 8},
    {"A++", 9},
    {"A+++", 10},
    {"A++++", 11},
    {"0 Energie Neutraal", 12},
    {"Nul-op-de-Meter ", 13},
};

inline constexpr EnumerationTableItemT kVerkoperTypeTable[] = {
    {"standaard", 0},
    {"gemeente", 1},
    {"veiling", 2},
    {"woningbouwvereniging", 3},
    {"openbare inschrijving", 4},
    {"overig", 5},
};

inline constexpr EnumerationAssignedValueTableItemT kLiggingDakTable[] = {
    {"Onbekend (uitgegaan van \"Zuiden\")", 0, 0.0},
    {"Plat dak (uitgegaan van \"Zuiden\")", 1, 0.0},
    {"Zuiden", 2, 0.0},
    {"Zuidwesten", 3, 0.0},
    {"Westen", 4, 0.0},
    {"Noordwesten", 5, 0.0},
    {"Noorden", 6, 0.0},
    {"Noordoosten", 7, 0.0},
    {"Oosten", 8, 0.0},
    {"Zuidoosten", 9, 0.0},
};

inline constexpr EnumerationAssignedValueTableItemT kTypeFinancieringTable[] = {
    {"Onbekend", 0, 0.0},
    {"Uit eigen vermogen", 1, 0.0},
    {"Duurzaamheidslening", 2, 0.0},
    {"Hypothecaire lening", 3, 0.0},
    {"Persoonlijk krediet", 4, 0.0},
    {"Energiebespaarlening", 5, 0.0},
};

inline constexpr EnumerationTableItemT kNotarisTypeTable[] = {
    {"Geen selectie", 0},
    {"Passerend", 1},
    {"Transporterend", 2},
    {"Opsteller garantieverklaring", 3},
    {"Passerend en Transporterend", 4},
};

inline constexpr EnumerationTableItemT kMakelaarTypeTable[] = {
    {"Geen selectie", 0},
    {"Taxerend", 1},
    {"Verkopende partij", 2},
    {"Kopende partij", 3},
};

inline constexpr EnumerationTableItemT kTaxatieTypeTable[] = {
    {"Taxatie", 0},
    {"Geveltaxatie;150", 1},
    {"Geveltaxatie;175", 2},
    {"Geveltaxatie;200", 3},
    {"Geveltaxatie;225", 4},
    {"Geveltaxatie;250", 5},
    {"Geveltaxatie;275", 6},
    {"Geveltaxatie;300", 7},
    {"Geveltaxatie;325", 8},
    {"Geveltaxatie;350", 9},
    {"Bouwkundigtaxatie;295", 10},
    {"Bouwkundigtaxatie;325", 11},
    {"Bouwkundigtaxatie;350", 12},
    {"Bouwkundigtaxatie;375", 13},
    {"Bouwkundigtaxatie;400", 14},
    {"Bouwkundigtaxatie;425", 15},
    {"Bouwkundigtaxatie;450", 16},
    {"Bouwkundigtaxatie;475", 17},
    {"Bouwkundigtaxatie;500", 18},
    {"Bouwkundigtaxatie;525", 19},
    {"Bouwkundigtaxatie;550", 20},
    {"Bouwkundigtaxatie;575", 21},
    {"Bouwkundigtaxatie;600", 22},
};

inline constexpr EnumerationTableItemT kVerkoopPromillageTypeTable[] = {
    {"0,80", 0},  {"0,85", 1},  {"0,90", 2},  {"0,95", 3},  {"1,00", 4},
    {"1,05", 5},  {"1,10", 6},  {"1,15", 7},  {"1,20", 8},  {"1,25", 9},
    {"1,30", 10}, {"1,35", 11}, {"1,40", 12}, {"1,45", 13}, {"1,50", 14},
    {"1,55", 15}, {"1,60", 16}, {"1,65", 17}, {"1,70", 18}, {"1,75", 19},
    {"1,80", 20}, {"1,85", 21}, {"1,90", 22}, {"1,95", 23}, {"2,00", 24},
};

// The purposes the valuation platform offers; the purchase and the mortgage
// financing (the purposes of most requests) came after the first five, so
// stored values keep their meaning.
inline constexpr EnumerationTableItemT kTaxatieOptieTable[] = {
    {"Oversluiting", 0},
    {"Aan-/verkoopbeslissing", 1},
    {"Bouwkundige keuring", 2},
    {"Combinatie", 3},
    {"Anders", 4},
    {"Aankoop", 5},
    {"Hypothecaire financiering", 6},
};

inline constexpr EnumerationTableItemT kTaxatieViaTable[] = {
    {"Geen taxatie aanvraag", 0}, {"5punt20", 1},           {"NTS", 2},
    {"5punt20 via HDN", 3},       {"TaxaTheek via HDN", 4}, {"Marmer via HDN", 5},
    {"Hamer via HDN", 6},         {"NTS via HDN", 7},       {"Fitrex", 8},
    {"Hometaxaties", 9},
};

inline constexpr EnumerationTableItemT kTaxatieTypeviaHDNTable[] = {
    {"Geen selectie", 0},      {"Geveltaxatie", 1}, {"Volledige taxatie", 2},   {"BOG taxatie", 3},
    {"Bouwkundig rapport", 4}, {"Hertaxatie", 5},   {"Aanvullende taxatie", 6}, {"ACP uitgave", 7},
    {"EPA advies", 8},         {"Anders)", 9},
};

inline constexpr EnumerationTableItemT kTaxatieVerbouwingsSpecTable[] = {
    {"Geen selectie", 0},
    {"Dak", 1},
    {"Gevel", 2},
    {"Kozijnen", 3},
    {"Schilderwerk uitwendig", 4},
    {"Schilderwerk inwendig", 5},
    {"Vloeren", 6},
    {"Plafonds", 7},
    {"Schuur", 8},
    {"Garage", 9},
    {"Elektrische installatie", 10},
    {"Keuken", 11},
    {"Badkamer", 12},
    {"Anders", 13},
};

inline constexpr EnumerationTableItemT kTaxatieDoelTable[] = {
    {"Geen selectie", 0},
    {"Hypothecaire financiering", 1},
    {"Executiaire verkoop", 2},
    {"Aan- verkoopadvies", 3},
    {"Aangifte succesierechten", 4},
    {"Boedelscheiding", 5},
    {"Anders)", 6},
};

inline constexpr EnumerationTableItemT kTaxatieOpdrachtgeverTable[] = {
    {"Geen selectie", 0}, {"Cliënt", 1},   {"Beiden", 2},
    {"Tussenpersoon", 3}, {"Makelaar", 4}, {"Notaris", 5},
};

inline constexpr EnumerationTableItemT kTaxatieStraatNaamToevTable[] = {
    {"Geen selectie", 0},
    {"Aan boord", 1},
    {"Woonwagen", 2},
};

inline constexpr EnumerationTableItemT kTaxatieSleutelhouderTable[] = {
    {"Geen selectie", 0}, {"Cliënt", 1},  {"Beiden", 2}, {"Tussenpersoon", 3},
    {"Makelaar", 4},      {"Notaris", 5}, {"Anders", 6},
};

inline constexpr EnumerationTableItemT kTaxatieTypeFitrexTable[] = {
    {"Particuliere Taxatieaanvraag", 0},
    {"BOG Taxatieaanvraag", 1},
    {"Bouwtechnische keuring (BTK)", 2},
    {"Energie Prestatie Advies (EPA)", 3},
};

inline constexpr EnumerationTableItemT kTaxatieDoelFitrexTable[] = {
    {"Hypotheekaanvraag", 0},  {"Oversluiting", 1},
    {"Hypotheekverhoging", 2}, {"Verkoopbeslissing", 3},
    {"Aankoopbeslissing", 4},  {"Erfenis", 6},
    {"Scheiding", 7},          {"Opstalverzekering", 5},
    {"Verbouwing", 8},         {"Anders", 9},
};

inline constexpr EnumerationTableItemT kTaxatieVerbouwingFitrexTable[] = {
    {"Ja", 0},
    {"Nee", 1},
};

inline constexpr EnumerationTableItemT kTaxatieDoelHometaxatiesTable[] = {
    {"Verkrijgen van financiering", 0},
    {"Anders", 1},
};

} // namespace enumeration_tables

// Kind of transaction for the collateral, as reported in the application message (purchase,
// divorce, refinancing, renovation and so on).
class OnderpandMutatieMeldingTypeEnumerationT final
    : public TableEnumerationOfT<OnderpandMutatieMeldingTypeEnumerationT,
                                 enumeration_tables::kOnderpandMutatieMeldingTypeTable>
{
};

// Whether and how the home is let. The text of value 3 lacks its closing parenthesis and is
// stored so.
class VerhuurTypeTypeEnumerationT final
    : public TableEnumerationOfT<VerhuurTypeTypeEnumerationT,
                                 enumeration_tables::kVerhuurTypeTypeTable>
{
};

// Maintenance state of the home; "Onbekend" is the last row (value 5).
class OnderhoudsToestandTypeEnumerationT final
    : public TableEnumerationOfT<OnderhoudsToestandTypeEnumerationT,
                                 enumeration_tables::kOnderhoudsToestandTypeTable>
{
};

// Whether a renovation deposit is wanted; value 0 (empty text) means not answered.
class VerbouwdepotEnumerationT final
    : public TableEnumerationOfT<VerbouwdepotEnumerationT, enumeration_tables::kVerbouwdepotTable>
{
};

// Source of the stated value of the home (valuation report, WOZ value, purchase contract, and
// so on).
class BronWaardeBepalingEnumerationT final
    : public TableEnumerationOfT<BronWaardeBepalingEnumerationT,
                                 enumeration_tables::kBronWaardeBepalingTable>
{
};

// Scheme under which a home is sold under conditions (shared-equity and discount schemes);
// value 0 is "Geen selectie".
class VerkoopOnderVoorwaardenEnumerationT final
    : public TableEnumerationOfT<VerkoopOnderVoorwaardenEnumerationT,
                                 enumeration_tables::kVerkoopOnderVoorwaardenTable>
{
};

// Energy label of the home; value 0 is "Geen".
class EnergielabelEnumerationT final
    : public TableEnumerationOfT<EnergielabelEnumerationT, enumeration_tables::kEnergielabelTable>
{
};

// Kind of seller of the home (all texts in lower case).
class VerkoperTypeEnumerationT final
    : public TableEnumerationOfT<VerkoperTypeEnumerationT, enumeration_tables::kVerkoperTypeTable>
{
};

// Orientation of the roof for solar panels; the texts of 0 and 1 say that south is assumed.
class LiggingDakEnumerationT final
    : public TableEnumerationOfT<LiggingDakEnumerationT, enumeration_tables::kLiggingDakTable>
{
};

// How solar panels are financed.
class TypeFinancieringEnumerationT final
    : public TableEnumerationOfT<TypeFinancieringEnumerationT,
                                 enumeration_tables::kTypeFinancieringTable>
{
};

// Role of a notary in the office's notary list.
class NotarisTypeEnumerationT final
    : public TableEnumerationOfT<NotarisTypeEnumerationT, enumeration_tables::kNotarisTypeTable>
{
};

// Role of the estate agent in a valuation request.
class MakelaarTypeEnumerationT final
    : public TableEnumerationOfT<MakelaarTypeEnumerationT, enumeration_tables::kMakelaarTypeTable>
{
};

// Kind of valuation with its fee for one valuation company: every text except that of value 0
// is the kind of valuation, a semicolon and the fee in euros.
class TaxatieTypeEnumerationT final
    : public TableEnumerationOfT<TaxatieTypeEnumerationT, enumeration_tables::kTaxatieTypeTable>
{
};

// Selling agent's fee in per mille for one valuation company, from "0,80" to "2,00" in steps of
// 0,05 (decimal comma).
class VerkoopPromillageTypeEnumerationT final
    : public TableEnumerationOfT<VerkoopPromillageTypeEnumerationT,
                                 enumeration_tables::kVerkoopPromillageTypeTable>
{
};

// Reason of a valuation request to one valuation company.
class TaxatieOptieEnumerationT final
    : public TableEnumerationOfT<TaxatieOptieEnumerationT, enumeration_tables::kTaxatieOptieTable>
{
};

// Channel of a valuation request: none, a valuation company directly, or via the HDN network.
class TaxatieViaEnumerationT final
    : public TableEnumerationOfT<TaxatieViaEnumerationT, enumeration_tables::kTaxatieViaTable>
{
};

// Kind of valuation requested via the HDN network. The text of value 9 ends in a stray closing
// parenthesis and is stored so.
class TaxatieTypeviaHDNEnumerationT final
    : public TableEnumerationOfT<TaxatieTypeviaHDNEnumerationT,
                                 enumeration_tables::kTaxatieTypeviaHDNTable>
{
};

class TaxatieVerbouwingsSpecEnumerationT final
    : public TableEnumerationOfT<TaxatieVerbouwingsSpecEnumerationT,
                                 enumeration_tables::kTaxatieVerbouwingsSpecTable>
{
};

// Purpose of a valuation requested via the HDN network. The text of value 6 ends in a stray
// closing parenthesis and is stored so.
class TaxatieDoelEnumerationT final
    : public TableEnumerationOfT<TaxatieDoelEnumerationT, enumeration_tables::kTaxatieDoelTable>
{
};

// Who pays for the valuation.
class TaxatieOpdrachtgeverEnumerationT final
    : public TableEnumerationOfT<TaxatieOpdrachtgeverEnumerationT,
                                 enumeration_tables::kTaxatieOpdrachtgeverTable>
{
};

// Addition to the street name of the valuation address (houseboat or caravan).
class TaxatieStraatNaamToevEnumerationT final
    : public TableEnumerationOfT<TaxatieStraatNaamToevEnumerationT,
                                 enumeration_tables::kTaxatieStraatNaamToevTable>
{
};

// Who holds the key of the home to be valued.
class TaxatieSleutelhouderEnumerationT final
    : public TableEnumerationOfT<TaxatieSleutelhouderEnumerationT,
                                 enumeration_tables::kTaxatieSleutelhouderTable>
{
};

// Kind of valuation request to one valuation company.
class TaxatieTypeFitrexEnumerationT final
    : public TableEnumerationOfT<TaxatieTypeFitrexEnumerationT,
                                 enumeration_tables::kTaxatieTypeFitrexTable>
{
};

// Purpose of a valuation request to one valuation company. Values are codes: rows 5-7 carry the
// values 6, 7 and 5.
class TaxatieDoelFitrexEnumerationT final
    : public TableEnumerationOfT<TaxatieDoelFitrexEnumerationT,
                                 enumeration_tables::kTaxatieDoelFitrexTable>
{
};

// Whether a renovation is planned, for one valuation company; here "Ja" is 0 and "Nee" is 1.
class TaxatieVerbouwingFitrexEnumerationT final
    : public TableEnumerationOfT<TaxatieVerbouwingFitrexEnumerationT,
                                 enumeration_tables::kTaxatieVerbouwingFitrexTable>
{
};

// Purpose of a valuation request to one valuation company.
class TaxatieDoelHometaxatiesEnumerationT final
    : public TableEnumerationOfT<TaxatieDoelHometaxatiesEnumerationT,
                                 enumeration_tables::kTaxatieDoelHometaxatiesTable>
{
};
