#pragma once

// Enumerations of the persons of a dossier: answers, nationality and country,
// identity, children, education, sector and kinds of income.

#include "core/catalogue/CatalogueSupport.h"
#include "core/enum/Enumeration.h"
#include <QString>

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kJaNeeTable[] = {
    {"", 0},
    {"Ja", 1},
    {"Nee", 2},
};

inline constexpr EnumerationTableItemT kJaNeeNVTTable[] = {
    {"", 0},
    {"Ja", 1},
    {"Nee", 2},
    {"N.V.T.", 3},
};

inline constexpr EnumerationTableItemT kVerzekerdeTypeTable[] = {
    {"Cliënt", 0},
    {"Partner", 1},
    {"Beiden", 2},
};

inline constexpr EnumerationTableItemT kScenarioCategorieTable[] = {
    {"Cliënt", 0},
    {"Partner", 1},
};

inline constexpr EnumerationTableItemT kRookGedragTable[] = {
    {"", 0},
    {"Nooit gerookt", 1},
    {"Meer dan 2 jaar gestopt", 2},
    {"Minder dan 2 jaar gestopt", 3},
    {"Roker", 4},
    {"Niet roker", 5},
    {"Gestopt met roken", 6},
};

inline constexpr EnumerationTableItemT kKlantsegmentTypeTable[] = {
    {"Private Banker", 0},   {"Basis", 1},
    {"Top Kern", 2},         {"MKB", 3},
    {"Eigen Personeel", 4},  {"Personeel tussenpersoon", 5},
    {"Personeel derden", 6}, {"SN001 Personeel SNS Reaal", 7},
};

inline constexpr EnumerationXtraTableItemT kNationaliteitTypeTable[] = {
    {"Albanees", 1, "Albanië"},
    {"Andorrese", 0, "Andorra"},
    {"Argentijnse", 36, "Argentinië"},
    {"Arubaan", 76, "Aruba"},
    {"Australische", 37, "Australië"},
    {"Belgisch", 4, "België"},
    {"Bosnisch, Herzegovina", 3, "Bosnië en Herzegovina"},
    {"Braziliaans", 38, "Brazilië"},
    {"Bulgaarse", 5, "Bulgarije"},
    {"Boliviaan", 65, "Bolivia"},
    {"Canadees", 39, "Canada"},
    {"Chileens", 40, "Chili"},
    {"Chinees", 41, "China"},
    {"Colombiaans ", 42, "Colombia"},
    {"Cubaans", 43, "Cuba"},
    {"Cypriotisch", 44, "Cyprus"},
    {"Deen, Deense ", 9, "Denemarken"},
    {"Duits", 8, "Duitsland"},
    {"Engelsman, Engelse", 13, "Engeland"},
    {"Estlands", 10, "Estland"},
    {"Ethiopiër", 66, "Ethiopië"},
    {"Filippino", 56, "Filipijnen"},
    {"Finn, Fins", 45, "Finland"},
    {"Frans", 12, "Frankrijk"},
    {"Ghanees", 67, "Ghana"},
    {"Gibraltarian", 14, "Gibraltar"},
    {"Grieks", 15, "Griekenland"},
    {"Hongaars", 17, "Hongarije"},
    {"Indonesisch", 46, "Indonesië"},
    {"Ier, Ierse", 18, "Ierland"},
    {"Israëlisch", 47, "Israel"},
    {"Indisch", 48, "India"},
    {"Iraaks", 49, "Irak"},
    {"Iraans", 50, "Iran"},
    {"Italiaans", 19, "Italië"},
    {"IJslander", 51, "Ijsland"},
    {"Japans", 52, "Japan"},
    {"Keniaans", 68, "Kenia"},
    {"Kroatische", 16, "Kroatie"},
    {"Lets", 54, "Letland"},
    {"Liechtensteiner", 20, "Liechtenstein"},
    {"Litouws", 21, "Litouwen"},
    {"Luxemburger", 22, "Luxemburg"},
    {"Maleisisch", 55, "Maleisië"},
    {"Maltees", 25, "Malta"},
    {"Marokkaans", 24, "Marokko"},
    {"Monegaskische, Monegask", 23, "Monaco"},
    {"Myanmarees", 70, "Myanmar"},
    {"Noord-Korea", 53, "Noord-Korea"},
    {"Nederlander, Nederlandse", 26, "Nederland"},
    {"Nigeriaan, Nigeriaanse", 71, "Nigeria"},
    {"Noors", 27, "Noorwegen"},
    {"Oostenrijks", 2, "Oostenrijk"},
    {"Pakistaans", 57, "Pakistaan"},
    {"Pools", 28, "Polen"},
    {"Portugees", 29, "Portugal"},
    {"Roemeense", 30, "Roemenië"},
    {"Russisch", 31, "Rusland"},
    {"Santomees, Santomese ", 72, "Sao Tomé en Principe"},
    {"Sloveens, Sloveense", 32, "Slovenië"},
    {"Slowaakse, Slowaaks", 33, "Slowakije"},
    {"Soedanees", 75, "Soedan"},
    {"Spaans", 11, "Spanje"},
    {"Sri Lankaans", 69, "Sri Lanka"},
    {"Surinamer", 59, "Suriname"},
    {"Syriër", 73, "Syrië"},
    {"Thai", 60, "Thailand"},
    {"Tsjechisch", 7, "Tsjechië"},
    {"Tunesische", 61, "Tunesië"},
    {"Turk, Turkse", 34, "Turkije"},
    {"Tanzaniaans", 74, "Tanzania"},
    {"Amerikaanse", 62, "Amerika"},
    {"Vietnamese", 63, "Vietnam"},
    {"Zuid-Koreaanse", 64, "Zuid-Korea"},
    {"Zweed, Zweedse", 58, "Zweden"},
    {"Zwitsers", 6, "Zwitserland"},
    {"anders", 35, "Anders"},
};

inline constexpr EnumerationValueTextT kNationaliteitLandCodes[] = {
    {1, "AL"},  {0, "AD"},  {36, "AR"}, {76, "AW"}, {37, "AU"}, {4, "BE"},  {3, "BA"},  {38, "BR"},
    {5, "BG"},  {65, "BO"}, {39, "CA"}, {40, "CL"}, {41, "CN"}, {42, "CO"}, {43, "CU"}, {44, "CY"},
    {9, "DK"},  {8, "DE"},  {13, "GB"}, {10, "EE"}, {66, "ET"}, {56, "PH"}, {45, "FI"}, {12, "FR"},
    {67, "GH"}, {14, "GI"}, {15, "GR"}, {17, "HU"}, {46, "ID"}, {18, "IE"}, {47, "IL"}, {48, "IN"},
    {49, "IQ"}, {50, "IR"}, {19, "IT"}, {51, "IS"}, {52, "JP"}, {68, "KE"}, {16, "HR"}, {54, "LV"},
    {20, "LI"}, {21, "LT"}, {22, "LU"}, {55, "MY"}, {25, "MT"}, {24, "MA"}, {23, "MC"}, {70, "MM"},
    {53, "KP"}, {26, "NL"}, {71, "NG"}, {27, "NO"}, {2, "AT"},  {57, "PK"}, {28, "PL"}, {29, "PT"},
    {30, "RO"}, {31, "RU"}, {72, "ST"}, {32, "SI"}, {33, "SK"}, {75, "SD"}, {11, "ES"}, {69, "LK"},
    {59, "SR"}, {73, "SY"}, {60, "TH"}, {7, "CZ"},  {61, "TN"}, {34, "TR"}, {74, "TZ"}, {62, "US"},
    {63, "VN"}, {64, "KR"}, {58, "SE"}, {6, "CH"},  {35, "ZZ"},
};

inline constexpr EnumerationTableItemT kVerblijfsVergunningTypeTable[] = {
    {"Onbekend", 0},
    {"verblijfsvergunning onbepaalde tijd", 1},
    {"verblijfsvergunning bepaalde tijd", 2},
    {"verblijfsvergunning voor bepaalde tijd asiel (Document III)", 3},
    {"verblijfsvergunning voor onbepaalde tijd asiel (Document IV)", 4},
};

inline constexpr EnumerationTableItemT kLegitimatieSoortTable[] = {
    {"(Geen selectie)", 0},
    {"Paspoort", 1},
    {"Rijbewijs", 2},
    {"Toeristenkaart", 3},
    {"Visum", 4},
    {"Identiteitskaart", 5},
    {"Europese identiteitskaart", 6},
};

inline constexpr EnumerationTableItemT kRelatieKindTypeTable[] = {
    {"", 0},
    {"Verzorgende ouder", 1},
    {"Niet-verzorgende ouder", 2},
    {"Co-ouder", 3},
    {"Verzorger", 4},
    {"Alleenstaande verzorgende ouder", 5},
    {"Alleenstaande niet-verzorgende ouder", 6},
    {"Alleenstaande verzorger", 7},
    {"Cliënt", 8},
    {"Partner (huidige)", 9},
    {"Beiden", 10},
    {"Voogd", 11},
    {"Ex-partner", 12},
    {"Uitwonend", 13},
};

inline constexpr EnumerationTableItemT kSoortontbondenTypeTable[] = {
    {"Huwelijk", 0},
    {"Geregistreerd Partnerschap", 1},
    {"Beide", 2},
};

inline constexpr EnumerationTableItemT kOpleidingsNiveauTypeTable[] = {
    {"Lager onderwijs", 0},
    {"Voortgezet onderwijs (MAVO/HAVO)", 1},
    {"VWO", 2},
    {"Lager beroepsonderwijs", 3},
    {"Middelbaar beroepsonderwijs", 4},
    {"Hoger beroepsonderwijs", 5},
    {"(post)Academisch", 6},
    {"Onbekend", 7},
};

inline constexpr EnumerationTableItemT kBrancheTypeTable[] = {
    {"01 Landbouw, jacht, bosbouw", 0},
    {"02 Visserij", 1},
    {"03 Winning van delfstoffen", 2},
    {"04 Industrie", 3},
    {"05 Productie, distributie, handel elektriciteit, aardgas, water", 4},
    {"06 Bouwnijverheid", 5},
    {"07 Reparatie en (detail)handel consumentartikelen", 6},
    {"08 Horeca", 7},
    {"09 Vervoer, opslag, communicatie", 8},
    {"10 Financiële instellingen", 9},
    {"11 Verhuur onroerende goed, makelaars, uitzendburo's", 10},
    {"12 IT-diensten en overige zakelijke dienstverlening", 11},
    {"13 Openbaar bestuur, overheid en verplichte sociale verz.", 12},
    {"14 Onderwijs", 13},
    {"15 Gezondheids- en welzijnszorg", 14},
    {"16 Milieu, cultuur, sport, recreatie en overig dienstverl.", 15},
    {"17 Particuliere huishoudens met personeel in loondienst", 16},
    {"18 Extra-territoriale lichamen en organisaties", 17},
    {"99 Onbekend", 18},
};

inline constexpr EnumerationTableItemT kInkomenSoortTable[] = {
    {"Geen inkomen", 0},
    {"WAO uitkering ingegaan voor 1-8-1993", 1},
    {"WAO uitkering ingegaan na 1-8-1993", 2},
    {"VEB toelage", 3},
    {"Seizoenswerk", 6},
    {"Uitzendwerk", 7},
    {"Provisie", 8},
    {"Tantieme", 9},
    {"Overig vast inkomen", 4},
    {"Overig variabel inkomen", 5},
    {"Buitenlands inkomen", 10},
    {"Zelfstandige", 11},
    {"Lijfrente levenslang", 12},
    {"Bonus", 13},
    {"WW", 14},
    {"Huur inkomsten", 15},
    {"Freelance", 16},
    {"Inkomen uit vermogen", 17},
    {"ANW", 18},
    {"WGA (WIA)", 19},
    {"IVA (WIA)", 20},
    {"Schenking", 21},
};

inline constexpr EnumerationTableItemT kInkomenVerklaringTypeTable[] = {
    {"Onbekend", 0},
    {"Verklaring door derden", 1},
    {"Eigen verklaring zonder onderbouwing", 2},
    {"Eigen verklaring", 3},
};

inline constexpr EnumerationTableItemT kOndernemingSoortTable[] = {
    {"", 0},
    {"ZZP (Zelfstandige zonder personeel)", 1},
    {"VOF (Vennootschap onder firma)", 2},
    {"Zelfstandige met personeel", 3},
    {"Zelfstandige N.V.", 4},
    {"Freelancer", 5},
};

inline constexpr EnumerationTableItemT kRechtsVormTable[] = {
    {"", 0},
    {"Eenmanszaak", 1},
    {"Maatschap", 2},
    {"Vennootschap onder firma (VOF)", 3},
    {"Commanditaire vennootschap (CV)", 4},
    {"Besloten vennootschap (BV)", 5},
    {"Naamloze vennootschap (NV)", 6},
    {"Vereniging", 7},
    {"Stichting", 8},
    {"Coöp. met beperkte aanspr. (BA)", 9},
    {"Coöp. met uitgesloten aanspr. (UA)", 10},
    {"Coöp. met wettelijke aanspr. (WA)", 11},
    {"Onderlinge waarborgmaatschappij", 12},
};

// The legal form of a bankrupt business, numbered from 0 as the HDN code
// list numbers it from "01".
inline constexpr EnumerationTableItemT kFaillissementRechtsvormTable[] = {
    {"Eenmanszaak", 0},
    {"Maatschap", 1},
    {"Vennootschap onder firma (VOF)", 2},
    {"Commanditaire vennootschap (CV)", 3},
    {"Besloten vennootschap (BV)", 4},
    {"Naamloze vennootschap (NV)", 5},
    {"Vereniging", 6},
    {"Stichting", 7},
    {"Coöp. met beperkte aanspr. (BA)", 8},
    {"Coöp. met uitgesloten aanspr. (UA)", 9},
    {"Coöp. met wettelijke aanspr. (WA)", 10},
    {"Onderlinge waarborgmaatschappij", 11},
};

inline constexpr EnumerationTableItemT kOverigInkomenNonConformingTypeTable[] = {
    {"Onbekend", 0},
    {"Overige inkomsten DGA", 1},
    {"Bijverdiensten", 2},
    {"Overige huurinkomsten", 3},
    {"Overige inkomsten vermogen", 4},
    {"Overige alimentatie", 5},
    {"Overige uitkeringen", 6},
    {"Pensioeninkomsten", 7},
    {"Overige inkomsten", 8},
};

} // namespace enumeration_tables

// Yes/no answer with an explicit state for not answered (value 0, empty display text).
class JaNeeEnumerationT final
    : public TableEnumerationOfT<JaNeeEnumerationT, enumeration_tables::kJaNeeTable>
{
};

// Yes/no/not-applicable answer of the checklist questions on tax matters in the advice report
// settings; value 0 (empty text) means not answered.
class JaNeeNVTEnumerationT final
    : public TableEnumerationOfT<JaNeeNVTEnumerationT, enumeration_tables::kJaNeeNVTTable>
{
};

// Which insured person an answer of the calculation concerns: the client, the partner or both.
class VerzekerdeTypeEnumerationT final
    : public TableEnumerationOfT<VerzekerdeTypeEnumerationT,
                                 enumeration_tables::kVerzekerdeTypeTable>
{
};

// Person a scenario page shows: client or partner.
class ScenarioCategorieEnumerationT final
    : public TableEnumerationOfT<ScenarioCategorieEnumerationT,
                                 enumeration_tables::kScenarioCategorieTable>
{
};

// Smoking behaviour of a person, asked for term-life and mixed insurance premiums. Value 0
// (empty text) means not answered. The values 1-3 and 4-6 are two alternative wordings; the
// term-life insurance page restricts both of its smoking controls (client and partner) to the
// values 4, 5 and 6 with setAllowedValues.
class RookGedragEnumerationT final
    : public TableEnumerationOfT<RookGedragEnumerationT, enumeration_tables::kRookGedragTable>
{
};

// Client segment of a person as required by one lender's application message.
class KlantsegmentTypeEnumerationT final
    : public TableEnumerationOfT<KlantsegmentTypeEnumerationT,
                                 enumeration_tables::kKlantsegmentTypeTable>
{
};

// Nationality. It shares its 77-row extra-text table with LandWerkgeverTypeEnumerationT; this
// class shows the first text (the nationality) and keeps the second (the country) as extra
// text. Values are codes, not positions: the rows follow a mostly alphabetical order of the
// nationality text, and the values 0-76 are spread over them in another order.
class NationaliteitTypeEnumerationT final
    : public TableEnumerationOfT<NationaliteitTypeEnumerationT,
                                 enumeration_tables::kNationaliteitTypeTable>
{
public:
    // ISO 3166-1 two-letter code of a value; "ZZ" for "anders" and unknown values.
    static QString getLandCode(int aValue);
};

// Country (of birth, or of the employer).
class LandWerkgeverTypeEnumerationT final
    : public TableEnumerationOfT<LandWerkgeverTypeEnumerationT,
                                 enumeration_tables::kNationaliteitTypeTable, true>
{
};

// Kind of residence permit of a person without Dutch nationality.
class VerblijfsVergunningTypeEnumerationT final
    : public TableEnumerationOfT<VerblijfsVergunningTypeEnumerationT,
                                 enumeration_tables::kVerblijfsVergunningTypeTable>
{
};

// Kind of identity document of a person.
class LegitimatieSoortEnumerationT final
    : public TableEnumerationOfT<LegitimatieSoortEnumerationT,
                                 enumeration_tables::kLegitimatieSoortTable>
{
public:
    // Value of a document word (trimmed, case ignored, whole text); 0 when unknown.
    static int valueForText(const QString &aText);
};

// Relation between a child and the client, the partner, or both; value 0 (empty text) means not
// filled in. The same enumeration codes whose child it is (KindVan).
class RelatieKindTypeEnumerationT final
    : public TableEnumerationOfT<RelatieKindTypeEnumerationT,
                                 enumeration_tables::kRelatieKindTypeTable>
{
};

// Kind of dissolved union of a person (marriage, registered partnership or both).
class SoortontbondenTypeEnumerationT final
    : public TableEnumerationOfT<SoortontbondenTypeEnumerationT,
                                 enumeration_tables::kSoortontbondenTypeTable>
{
};

// Education level of a person. "Onbekend" is the last row (value 7), not value 0.
class OpleidingsNiveauTypeEnumerationT final
    : public TableEnumerationOfT<OpleidingsNiveauTypeEnumerationT,
                                 enumeration_tables::kOpleidingsNiveauTypeTable>
{
};

// Industry sector of a person's employer or business. The display text starts with the sector
// number; the stored value is one less than that number, and "99 Onbekend" has value 18.
class BrancheTypeEnumerationT final
    : public TableEnumerationOfT<BrancheTypeEnumerationT, enumeration_tables::kBrancheTypeTable>
{
};

// Kind of an additional income item. Values are codes: the rows are not in value order (values
// 4 and 5 follow 9), so the combo box shows the rows in table order.
class InkomenSoortEnumerationT final
    : public TableEnumerationOfT<InkomenSoortEnumerationT, enumeration_tables::kInkomenSoortTable>
{
};

// How an income is substantiated (employer's statement, own statement with or without
// evidence).
class InkomenVerklaringTypeEnumerationT final
    : public TableEnumerationOfT<InkomenVerklaringTypeEnumerationT,
                                 enumeration_tables::kInkomenVerklaringTypeTable>
{
};

// Kind of business of a self-employed person; value 0 (empty text) means not filled in.
class OndernemingSoortEnumerationT final
    : public TableEnumerationOfT<OndernemingSoortEnumerationT,
                                 enumeration_tables::kOndernemingSoortTable>
{
};

// Legal form of a self-employed person's business; value 0 (empty text) means not filled in.
class RechtsVormEnumerationT final
    : public TableEnumerationOfT<RechtsVormEnumerationT, enumeration_tables::kRechtsVormTable>
{
};

// Legal form of the business of a person's bankruptcy; empty when not chosen.
class FaillissementRechtsvormEnumerationT final
    : public TableEnumerationOfT<FaillissementRechtsvormEnumerationT,
                                 enumeration_tables::kFaillissementRechtsvormTable>
{
};

// Kind of other income of the non-conforming income inventory.
class OverigInkomenNonConformingTypeEnumerationT final
    : public TableEnumerationOfT<OverigInkomenNonConformingTypeEnumerationT,
                                 enumeration_tables::kOverigInkomenNonConformingTypeTable>
{
};
