#pragma once

// Enumerations of loan parts, offers, lender conditions and commission.

#include "core/catalogue/CatalogueSupport.h"
#include "core/enum/Enumeration.h"
#include <QString>

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kVerlengingOfferteTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
    {"Gratis verlengen zonder afname-verplichting", 4},
    {"Gratis verlengen met afname-verplichting", 5},
    {"Verlengen met kosten, zonder afname-verplichting", 6},
    {"Verlengen ongeacht de voorwaarden", 7},
};

inline constexpr EnumerationTableItemT kRenteOpslagTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
};

inline constexpr EnumerationTableItemT kVerhuisRegelingTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
};

inline constexpr EnumerationTableItemT kDoorgeefRegelingTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
};

inline constexpr EnumerationTableItemT kPasseerRenteTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
    {"Offerterente", 4},
    {"Dagrente", 5},
    {"Dalrente", 6},
    {"Offerterente en Dagrente", 7},
    {"Offerterente en Dalrente", 8},
    {"Dagrente en Dalrente", 9},
    {"Offerterente, Dagrente en Dalrente", 10},
};

inline constexpr EnumerationTableItemT kBoetevrijAflossenTable[] = {
    {"Onbekend", 0}, {"N.v.t.", 1},       {"Nee", 2},
    {"Ja", 3},       {"10%", 4},          {"15%", 5},
    {"20%", 6},      {"Meer dan 20%", 7}, {"onbeperkt (uit eigen middelen)", 8},
};

inline constexpr EnumerationTableItemT kOrvVerplichtTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
    {"Ja, alles boven de 50% executiewaarde", 4},
    {"Ja, alles boven de 75% executiewaarde", 5},
    {"Ja, alles boven de 90% executiewaarde", 6},
    {"Ja, alles boven de 100% executiewaarde", 7},
    {"Ja, alles boven de 110% executiewaarde", 8},
    {"Geen eis", 9},
};

inline constexpr EnumerationTableItemT kAflossingsVrijTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
    {"50% executiewaarde", 4},
    {"75% executiewaarde", 5},
    {"90% executiewaarde", 6},
    {"100% executiewaarde", 7},
    {"110% executiewaarde", 8},
    {"125% executiewaarde", 9},
    {"Volledig", 10},
};

inline constexpr EnumerationTableItemT kEuriborRenteTable[] = {
    {"Onbekend", 0},
    {"N.v.t.", 1},
    {"Nee", 2},
    {"Ja", 3},
};

inline constexpr EnumerationTableItemT kRenteMiddelingTable[] = {
    {"Onbekend", 0}, {"Niet Mogelijk", 1}, {"Mogelijk", 2}, {"Mogelijk onder voorwaarden", 3},
    {"N.v.t.", 4},
};

inline constexpr EnumerationTableItemT kOfferteRenteTypeTable[] = {
    {"dalrente", 0},
    {"offerterente", 1},
    {"toetsrente", 2},
    {"dagrente", 3},
    {"offerterente plus termijn", 4},
};

inline constexpr EnumerationTableItemT kDoelstellingOversluitenTable[] = {
    {"Afkoop erfpacht", 0},
    {"Verlagen van de maandlasten", 1},
    {"Einde RVP huidige hypotheek", 2},
    {"Echtscheiding / beëindiging relatie", 3},
    {"Consumptieve besteding", 4},
    {"Verbouwen van de eigen woning", 5},
    {"Andere aflossingsvorm", 6},
    {"Extra Financiële ruimte", 7},
    {"Vrije tekst", 8},
};

inline constexpr EnumerationTableItemT kOverbruggingsSoortTypeTable[] = {
    {"Overbruggingskrediet met hypothecaire lening", 0},
    {"Overbruggingskrediet met pos/neg hypotheekverklaring", 1},
};

inline constexpr EnumerationTableItemT kAegonProvisieTable[] = {
    {"", 0},
    {"2% afsluit;     0% doorloop;      0% korting afsluit;    geen rentekorting", 1},
    {"1% afsluit;     0,2% doorloop;    0% korting afsluit;    geen rentekorting", 2},
    {"0,5% afsluit;   0,2% doorloop;    0,5% korting afsluit;  geen rentekorting", 3},
    {"0,5% afsluit;   0,1% doorloop;    0,5% korting afsluit;  0,1% rentekorting", 4},
    {"0% afsluit;     0,1% doorloop;    1% korting afsluit;    0,1% rentekorting", 5},
    {"0% afsluit;     0,2% doorloop;    1% korting afsluit;    geen rentekorting", 6},
    {"0% afsluit;     0% doorloop;      1% korting afsluit;    0,2% rentekorting", 7},
    {"0,735% afsluit; 0,0315% doorloop; 0% korting afsluit;    geen rentekorting", 8},
    {"0,45% afsluit;  0,045% doorloop;  0% korting afsluit;    geen rentekorting", 9},
    {"0% afsluit;     0,098% doorloop;  0% korting afsluit;    geen rentekorting", 10},
    {"0% afsluit;     0% doorloop;      0,75% korting afsluit; geen rentekorting", 11},
    {"0,75% afsluit; 100/0-variant alléén bij NIET-COMPLEX advies; 0% korting", 12},
    {"1,20% afsluit;  0,08% doorloop;   1% korting afsluit;    geen rentekorting", 13},
    {"1,80% afsluit;  0,12% doorloop;   0% korting afsluit;    geen rentekorting", 14},
    {"0,66% afsluit;  0,044% doorloop;  0% korting afsluit;    geen rentekorting", 15},
    {"1,65% afsluit;  0,12% doorloop;   0% korting afsluit;    geen rentekorting", 16},
    {"0,51% afsluit;  0,044% doorloop;  0% korting afsluit;    geen rentekorting", 17},
    {"0,60% afsluit;  0% doorloop; alléén bij NIET-COMPLEX advies; 0% korting", 18},
    {"1,50% afsluit;  0,15% doorloop;   0% korting afsluit;    geen rentekorting", 19},
    {"1,00% afsluit;  0,10% doorloop;   1% korting afsluit;    geen rentekorting", 20},
    {"1,43% afsluit;  0,143% doorloop;  0% korting afsluit;    geen rentekorting", 21},
    {"0,55% afsluit;  0,055% doorloop;  0% korting afsluit;    geen rentekorting", 22},
    {"0,48% afsluit;  0,048% doorloop;  0% korting afsluit;    geen rentekorting", 23},
};

inline constexpr EnumerationValueTextT kAegonProvisieHDNCodes[] = {
    {0, ""},
    {1, "AE001 AP 2,00; DP 0.090; Korting AF 0,00 RE 0,000"},
    {2, "AE002 AP 1,00; DP 0,200: Korting AF 0,00 RE 0,000"},
    {3, "AE003 AP 0,50; DP 0,200: Korting AF 0,50 RE 0,000"},
    {4, "AE004 AP 0,50; DP 0,100: Korting AF 0,50 RE 0,100"},
    {5, "AE005 AP 0,00; DP 0,100: Korting AF 1,00 RE 0,100"},
    {6, "AE006 AP 0,00; DP 0,200: Korting AF 1,00 RE 0,000"},
    {7, "AE007 AP 0,00; DP 0,000: Korting AF 1,00 RE 0,200"},
    {8, "AE008 AP 0,735; DP 0,0315: Korting AF 0,00 RE 0,000"},
    {9, "AE009 AP 0,45; DP 0,045: Korting AF 0,00 RE 0,000"},
    {10, "AE010 AP 0,00; DP 0,098; Korting AF 0,00 RE 0,000"},
    {11, "AE011 AP 0,00; DP 0,000: Korting AF 0,75 RE 0,000"},
    {12, "AE012 AP 0,75; DP 0,000: Korting AF 0,00 RE 0,000"},
    {13, "AE013 AP 1,20: DP 0,080: Korting AF 1,00 RE 0,000"},
    {14, "AE014 AP 1,80: DP 0,120: Korting AF 0,00 RE 0,000"},
    {15, "AE015 AP 0,66: DP 0,044: Korting AF 0,00 RE 0,000"},
    {16, "AE016 AP 1,65: DP 0,120: Korting AF 0,00 RE 0,000"},
    {17, "AE017 AP 0,51: DP 0,044: Korting AF 0,00 RE 0,000"},
    {18, "AE018 AP 0,60: DP 0,000: Korting AF 0,00 RE 0,000"},
    {19, "AE019 AP 1,50: DP 0,150: Korting AF 0,00 RE 0,000"},
    {20, "AE020 AP 1,00: DP 0,100: Korting AF 1,00 RE 0,000"},
    {21, "AE021 AP 1,43: DP 0,143: Korting AF 0,00 RE 0,000"},
    {22, "AE022 AP 0,55: DP 0,055: Korting AF 0,00 RE 0,000"},
    {23, "AE023 AP 0,48: DP 0,048: Korting AF 0,00 RE 0,000"},
};

inline constexpr EnumerationTableItemT kNNProvisieTable[] = {
    {"Niet van toepassing", 0},
    {"% provisie uitruilen voor rentekorting klant", 1},
    {"% provisie uitruilen voor korting afsluitkosten klant", 2},
};

inline constexpr EnumerationTableItemT kProvisieFalconTable[] = {
    {"Afsluit 98,9 Doorloop 2,13 (2008/2009: 70/30)", 0},
    {"Afsluit 91,2 Doorloop 3,06 (2010: 60/40)", 1},
    {"Afsluit 82,3 Doorloop 4,12 (2011: 50/50)", 2},
    {"Afsluit 75 Doorloop 5", 3},
    {"Afsluit 50 Doorloop 8", 4},
};

inline constexpr EnumerationTableItemT kBeloningVariantTypeTable[] = {
    {"Netto", 0},
    {"Provisie", 1},
    {"Disagio", 2},
};

inline constexpr EnumerationTableItemT kComplexTypeTable[] = {
    {"Complex", 0},
    {"Niet Complex", 1},
};

inline constexpr EnumerationTableItemT kMoneYouEasyOptiesTable[] = {
    {"Er is geen dekking of de dekking van MLB en/of OVR is te laag", 0},
    {"100% van de hypotheeksom is afgedekt door de OVL", 1},
    {"100% van de bruto maandlast van de hypotheek is gedekt door MLB", 2},
    {"50% hypotheeksom is afgedekt door de OVL én 50% last gedekt door MLB", 3},
    {"100% hypotheeksom is afgedekt door de OVL én 100% last gedekt door MLB", 4},
};

inline constexpr EnumerationTableItemT kZLBVHkeuzeTable[] = {
    {"onbekend", 0},
    {"Bestedingsvrijheid hypotheek Een", 1},
    {"Bestedingsvrijheid hypotheek Twee", 2},
    {"Bestedingsvrijheid hypotheek Drie", 3},
};

inline constexpr EnumerationTableItemT kNatwaarborgBGTypeTable[] = {
    {"geen", 0},
    {"Garantieopdracht bestaande bouw Basis", 1},
    {"Garantieopdracht bestaande bouw VBG 2.0", 2},
    {"Garantieopdracht nieuwbouw", 4},
    {"Garantieopdracht bestaande bouw Starter", 3},
};

} // namespace enumeration_tables

// Lender condition: extension of an offer. Values 0-3 are the common answers of all ten
// lender-condition enumerations ("Onbekend", "N.v.t.", "Nee", "Ja"); values from 4 refine the
// answer.
class VerlengingOfferteEnumerationT final
    : public TableEnumerationOfT<VerlengingOfferteEnumerationT,
                                 enumeration_tables::kVerlengingOfferteTable>
{
};

// Lender condition: interest surcharge.
class RenteOpslagEnumerationT final
    : public TableEnumerationOfT<RenteOpslagEnumerationT, enumeration_tables::kRenteOpslagTable>
{
};

// Lender condition: moving arrangement (taking the loan to a new home).
class VerhuisRegelingEnumerationT final
    : public TableEnumerationOfT<VerhuisRegelingEnumerationT,
                                 enumeration_tables::kVerhuisRegelingTable>
{
};

// Lender condition: transfer of the loan to a buyer.
class DoorgeefRegelingEnumerationT final
    : public TableEnumerationOfT<DoorgeefRegelingEnumerationT,
                                 enumeration_tables::kDoorgeefRegelingTable>
{
};

// Lender condition: which rate applies at the passing of the deed (offer rate, day rate, lowest
// rate, or a combination).
class PasseerRenteEnumerationT final
    : public TableEnumerationOfT<PasseerRenteEnumerationT, enumeration_tables::kPasseerRenteTable>
{
};

// Lender condition: penalty-free repayment per year.
class BoetevrijAflossenEnumerationT final
    : public TableEnumerationOfT<BoetevrijAflossenEnumerationT,
                                 enumeration_tables::kBoetevrijAflossenTable>
{
};

// Lender condition: compulsory term-life insurance above a share of the forced-sale value.
class OrvVerplichtEnumerationT final
    : public TableEnumerationOfT<OrvVerplichtEnumerationT, enumeration_tables::kOrvVerplichtTable>
{
};

// Lender condition: maximum interest-only share of the forced-sale value.
class AflossingsVrijEnumerationT final
    : public TableEnumerationOfT<AflossingsVrijEnumerationT,
                                 enumeration_tables::kAflossingsVrijTable>
{
};

// Lender condition: interest linked to Euribor.
class EuriborRenteEnumerationT final
    : public TableEnumerationOfT<EuriborRenteEnumerationT, enumeration_tables::kEuriborRenteTable>
{
};

// Lender condition: interest averaging. Its table differs from the other nine: 1 is
// "Niet Mogelijk", 2 "Mogelijk", 3 "Mogelijk onder voorwaarden" and "N.v.t." is value 4.
class RenteMiddelingEnumerationT final
    : public TableEnumerationOfT<RenteMiddelingEnumerationT,
                                 enumeration_tables::kRenteMiddelingTable>
{
};

// Which rate a loan part of a lender's offer uses (all texts in lower case).
class OfferteRenteTypeEnumerationT final
    : public TableEnumerationOfT<OfferteRenteTypeEnumerationT,
                                 enumeration_tables::kOfferteRenteTypeTable>
{
};

// Goal of a refinancing; value 8 ("Vrije tekst") means the goal is given as free text.
class DoelstellingOversluitenEnumerationT final
    : public TableEnumerationOfT<DoelstellingOversluitenEnumerationT,
                                 enumeration_tables::kDoelstellingOversluitenTable>
{
};

// Kind of bridging loan: with a mortgage deed, or with a positive/negative mortgage statement.
class OverbruggingsSoortTypeEnumerationT final
    : public TableEnumerationOfT<OverbruggingsSoortTypeEnumerationT,
                                 enumeration_tables::kOverbruggingsSoortTypeTable>
{
};

// Commission variant chosen for a loan part of one insurer-lender; value 0 (empty text) means
// none. The display texts are column-aligned with runs of blanks and are stored exactly so.
class AegonProvisieEnumerationT final
    : public TableEnumerationOfT<AegonProvisieEnumerationT, enumeration_tables::kAegonProvisieTable>
{
public:
    // Code of a variant in the application message; empty for 0 and unknown values.
    static QString getHDNCode(int aValue);
};

// Exchange of intermediary commission for a client discount at one lender.
class NNProvisieEnumerationT final
    : public TableEnumerationOfT<NNProvisieEnumerationT, enumeration_tables::kNNProvisieTable>
{
};

// Commission option of the office (initial and trail commission split of one lender's
// commission scheme).
class ProvisieFalconEnumerationT final
    : public TableEnumerationOfT<ProvisieFalconEnumerationT,
                                 enumeration_tables::kProvisieFalconTable>
{
};

// How the adviser is rewarded for a mortgage (net fee, commission, or disagio).
class BeloningVariantTypeEnumerationT final
    : public TableEnumerationOfT<BeloningVariantTypeEnumerationT,
                                 enumeration_tables::kBeloningVariantTypeTable>
{
};

// Complex or non-complex advice, used for the advice match and for the kind of payout in the
// follow-up of a calculation.
class ComplexTypeEnumerationT final
    : public TableEnumerationOfT<ComplexTypeEnumerationT, enumeration_tables::kComplexTypeTable>
{
};

// Coverage option of one lender's product on the maximum-mortgage page (how the mortgage is
// covered by term-life and monthly-payment insurance).
class MoneYouEasyOptiesEnumerationT final
    : public TableEnumerationOfT<MoneYouEasyOptiesEnumerationT,
                                 enumeration_tables::kMoneYouEasyOptiesTable>
{
};

// Spending-freedom variant of one insurer-lender's mortgage on the maximum-mortgage page; value
// 0 is "onbekend".
class ZLBVHkeuzeEnumerationT final
    : public TableEnumerationOfT<ZLBVHkeuzeEnumerationT, enumeration_tables::kZLBVHkeuzeTable>
{
};

// Product of a bank-guarantee request. Values are codes: "Garantieopdracht nieuwbouw" (4) is
// listed before "Garantieopdracht bestaande bouw Starter" (3).
class NatwaarborgBGTypeEnumerationT final
    : public TableEnumerationOfT<NatwaarborgBGTypeEnumerationT,
                                 enumeration_tables::kNatwaarborgBGTypeTable>
{
};
