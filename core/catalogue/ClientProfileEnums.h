#pragma once

// The answers of the client-profile questionnaire: one table enumeration per
// group of questions, whose values are the codes stored in the profile and
// whose display names are the answer texts of the pages and the advice
// report. The entries stand in the order in which a page lists them, which is
// not value order; a page offers only the values its question uses, so
// several questions share one table. There is no table 5. The texts are kept
// exactly as the stored profiles and the report know them, typographic
// apostrophes and stray spaces included.

#include "core/enum/Enumeration.h"

namespace enumeration_tables {

// General knowledge and the marital status (questions 1, 2 and page 2); 11 is a
// marital status but stands last, after the registered partnerships.
inline constexpr EnumerationTableItemT kTypeKlantProfielNewAlgemeenVraagSoortTable[] = {
    {"Alleenstaand.", 0},
    {"Gehuwd (gemeenschap van goederen).", 1},
    {"Gehuwd met huwelijkse voorwaarden.", 2},
    {"Samenwonend met samenlevingscontract.", 3},
    {"Samenwonend zonder samenlevingscontract.", 4},
    {"Partnerregistratie in gemeenschap van goederen.", 5},
    {"Partnerregistratie onder registratievoorwaarden.", 6},
    {"Daar weet ik niets van.", 7},
    {"Daar weet ik weinig van.", 8},
    {"Daar weet ik genoeg van.", 9},
    {"Daar weet ik heel veel van.", 10},
    {"Thuiswonend/alleenstaand, gaan samenwonen.", 11},
};

// Objectives (question 4).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew2VraagSoortTable[] = {
    {"Nu lekker kunnen leven, geld opzij leggen voor inkomen later is voor mij minder belangrijk.", 0},
    {"Zekerheid van voldoende inkomsten in alle situaties.", 1},
    {"Alleen voor specifieke doelstellingen geld opzij leggen voor later.", 2},
    {"Anders:", 3},
    {"Verhuizen.", 4},
    {"Erfenis / Schenking.", 5},
    {"Kinderen (b.v. kinderwens, studie).", 6},
    {"Inkomen (b.v. andere baan, pensionering, eigen bedrijf).", 7},
    {"Anders:", 8},
};

// The outlook of the income (questions 9 to 13).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew3VraagSoortTable[] = {
    {"Ik kan het helemaal niet inschatten.", 0},
    {"½ jaar tot 1 jaar.", 1},
    {"1 tot 3 jaar.", 2},
    {"3 tot 7 jaar.", 3},
    {"Langer dan 7 jaar.", 4},
    {"Tot aan mijn pensioen.", 5},
    {"Dalend.", 6},
    {"Gelijkblijvend.", 7},
    {"Waardevast (inflatie).", 8},
    {"Stijgend met een bepaald percentage per jaar.", 9},
    {"Nee.", 10},
    {"Ja, van een bepaalde leeftijd.", 11},
};

// Risk appetite (questions 15 to 18).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew4VraagSoortTable[] = {
    {"Ik zoek altijd zoveel mogelijk zekerheid.", 0},
    {"Ik waag wel eens een gokje, maar vermijd grote risico’s.", 1},
    {"Ik accepteer onzekerheid en kan goed leven met financiële risico’s.", 2},
    {"Ja, ik ben bereid om mijn huis te verkopen.", 3},
    {"Ja, ik ben bereid om mijn levensstijl te verlagen.", 4},
    {"Beperkt, ik ben bereid om een keer minder op vakantie te gaan.", 5},
    {"Beperkt, ik spreek desnoods mijn financiële buffer aan.", 6},
    {"Nee, geheel niet.", 7},
    {"Meer kans op een hoog rendement en accepteer meer risico’s.", 8},
    {"Veilig rendement.", 9},
    {"De beste kwaliteit in voorwaarden en dit mag wat kosten.", 10},
    {"Hoe meer risico’s zijn uitgesloten hoe beter ik mij voel.", 11},
    {"Zekerheid.", 12},
    {"Rendement.", 13},
    {"Anders:", 14},
};

// Mortgages (questions 19 to 29); "Waaruit blijkt dat?" (39) stands between 12 and 13.
inline constexpr EnumerationTableItemT kTypeKlantProfielNew6VraagSoortTable[] = {
    {"Daar weet ik niets van.", 0},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"Nee, ik heb geen ervaring met hypotheek.", 4},
    {"Ja, ik heb al eerder een hypotheek afgesloten.", 5},
    {"Ja, ik heb nog een hypotheek lopen.", 6},
    {"Ja.", 7},
    {"Nee (indien nee, klant informeren over dit risico).", 8},
    {"Nee.", 9},
    {"Ik ben bekend met de maximering van de fiscale aftrekbaarheid van de hypotheekrente tot 30 jaar.", 10},
    {"Ik ben bekend met de Bijleenregeling.", 11},
    {"Ik ben bekend met het verschil tussen de fiscale aftrekbaarheid van leningen voor de eigen woning en voor bijvoorbeeld een auto.", 12},
    {"Waaruit blijkt dat?", 39},
    {"Ik heb me georiënteerd door het bestuderen van financiële bijsluiters.", 13},
    {"Via gesprekken met familie, kennissen en/of vrienden.", 14},
    {"Door het lezen van vakliteratuur.", 15},
    {"Anders:", 16},
    {"Aankoop woning.", 17},
    {"Verbouwing of verbetering bestaande eigen woning.", 18},
    {"Lagere maandlasten.", 19},
    {"Benutten van overwaarde voor vermogensopbouw.", 20},
    {"Benutten van overwaarde voor inkomensaanvulling.", 21},
    {"Voor consumptieve doeleinden (bijvoorbeeld aankoop auto, boot of reis).", 22},
    {"Anders:", 23},
    {"De gehele hypotheek.", 24},
    {"75% tot 100%.", 25},
    {"50% tot 75%.", 26},
    {"25% tot 50%.", 27},
    {"0% tot 25%.", 28},
    {"Ik wil niets aflossen.", 29},
    {"Ik wil gedurende de gehele looptijd van de hypotheek stabiele maandlasten.", 30},
    {"Ik wil zekerheid van gelijkblijvende maandlast voor langere periode, bijvoorbeeld 10 tot 15 jaar.", 31},
    {"Ik vind een zekere stijging van de maandlast acceptabel.", 32},
    {"Ik vind het belangrijker dat ik eerst een lagere maandlast heb, ook al betekent dat een groter risico dat mijn maandlast stijgt door een hogere rente.", 33},
    {"Sparen.", 34},
    {"Sparen + beleggen.", 35},
    {"Beleggen.", 36},
    {"Nee.", 37},
    {"Beperkt.", 38},
    {"Niet van toepassing.", 40},
    {"Geen kapitaal opbouwen.", 41},
};

// Capital accumulation (questions 31 to 40).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew7VraagSoortTable[] = {
    {"Daar weet ik niets van.", 0},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"Geheel niet.", 4},
    {"Sparen via spaarrekening(en) / spaarverzekering(en).", 5},
    {"Beleggen via beleggingsverzekering(en).", 6},
    {"Beleggen via beleggingsfonds(en).", 7},
    {"Individueel vermogensbeheer.", 8},
    {"Nooit.", 9},
    {"Soms (ten minste 1x per maand).", 10},
    {"Vaak (ten minste 1x per week).", 11},
    {"Niet, ik vertrouw op mijn adviseur.", 12},
    {"Globaal.", 13},
    {"Gedetailleerd.", 14},
    {"Voor de aflossing van de hypotheek.", 15},
    {"Voor toekomstige bestedingsdoeleinden.", 16},
    {"Voor financiering van studie later.", 17},
    {"Voor extra inkomensaanvulling later.", 18},
    {"Nee, ik verwacht een gegarandeerde uitkering op de einddatum.", 19},
    {"Ja, het kapitaal op de einddatum mag volledig afhankelijk zijn van het rendement.", 20},
    {"Ten dele, het kapitaal op de einddatum mag deels afhankelijk zijn van het rendement. ", 21},
    {"Dan zou ik niet meer kunnen slapen en mij geen raad meer weten. Ik weet niet of ik dit zou kunnen doorstaan.", 22},
    {"Ik vind dat erg maar het zal mijn leven niet (verder) beïnvloeden. Na verloop van tijd kom ik er wel weer over heen.", 23},
    {"Dit doet mij geheel niets, geld is maar geld. Jammer maar helaas.", 24},
    {"Anders:", 25},
    {"Ja.", 26},
    {"Nee.", 27},
    {"Ik prefereer sparen boven beleggen.", 28},
    {"Ik prefereer beleggingen met een laag risico en accepteer een relatief laag rendement.", 29},
    {"Ik prefereer het grootste deel van mijn beleggingen met een laag risico en een klein deel met een hoger risico.", 30},
    {"Ik prefereer een evenwichtige verhouding tussen beleggingen met een laag risico en een hoger risico.", 31},
    {"Ik prefereer het grootste deel van mijn beleggingen met een hoger risico en een klein deel met een laag risico.", 32},
    {"Ik prefereer beleggingen met een hoog risico met een kans op een hoog rendement; ik accepteer een grote kans op verlies.", 33},
    {"Nee.", 34},
    {"Ja, namelijk €", 35},
};

// Disability (questions 42 to 48).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew8VraagSoortTable[] = {
    {"Daar weet ik niets van.", 0},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"Geen behoefte aan inkomensaanvulling.", 4},
    {"Opvang hypotheeklasten.", 5},
    {"Opvang inkomstenterugval.", 6},
    {"100%.", 7},
    {"80 tot 100%.", 8},
    {"50 tot 80%.", 9},
    {"Lager dan 50%.", 10},
    {"Ja.", 11},
    {"Nee.", 12},
    {"Voor mij niet van toepassing.", 13},
    {"Ik wil mij hiertegen volledig verzekeren.", 14},
    {"Ik wil mij hiertegen gedeeltelijk verzekeren.", 15},
    {"Ik wil mij hiertegen zeer beperkt verzekeren.", 16},
    {"Ja.", 17},
    {"Beperkt.", 18},
    {"Nee.", 19},
    {"Ik wil mij hiertegen niet verzekeren.", 20},
};

// Pension (questions 50 to 56).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew9VraagSoortTable[] = {
    {"Daar weet ik niets van.", 0},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"Inkomensaanvulling vanaf de huidig bekende pensioendatum.", 4},
    {"Eerder kunnen stoppen met werken dan huidig bekende pensioendatum.", 5},
    {"Beide.", 6},
    {"100%.", 7},
    {"80 tot 100%.", 8},
    {"50 tot 80%.", 9},
    {"Lager dan 50%.", 10},
    {"Nee, ik wil een gegarandeerde uitkering op einddatum.", 11},
    {"Ja, het pensioen mag afhankelijk zijn van beleggingsresultaten.", 12},
    {"Ja, ik wil bij voorkeur een combinatie van een gegarandeerde uitkering op einddatum en een uitkering afhankelijk van beleggingsresultaten.", 13},
    {"Levenslang.", 14},
    {"Tijdelijk.", 15},
    {"Beide.", 16},
    {"Ja.", 17},
    {"Beperkt.", 18},
    {"Nee.", 19},
    {"Ik wil geen pensioenvoorziening treffen.", 20},
    {"Nee.", 21},
    {"Ja, namelijk (jaar).", 22},
    {"Ik wil geen pensioenvoorziening treffen.", 23},
    {"Anders:", 24},
};

// Survivors (questions 58 to 61).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew10VraagSoortTable[] = {
    {"Daar weet ik niets van.", 0},
    {"Ik weet daar weinig van.", 1},
    {"Daar weet ik genoeg van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"Een aanvullend nabestaandenpensioen of lijfrente.", 4},
    {"Eenmalige uitkering bij overlijden.", 5},
    {"Uitvaartverzorging.", 6},
    {"Aflossing van een hypotheekschuld.", 7},
    {"Voorziening voor de opvang van kinderen.", 8},
    {"Anders:", 9},
    {"Ja.", 10},
    {"Beperkt.", 11},
    {"Nee.", 12},
    {"Levenslang.", 13},
    {"Tijdelijk.", 14},
    {"Wil ik niet verzekeren.", 15},
    {"Niet van toepassing.", 16},
};

// Unemployment (questions 63 to 67).
inline constexpr EnumerationTableItemT kTypeKlantProfielNew11VraagSoortTable[] = {
    {"Daar weet ik niets van.", 0},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"Geen behoefte aan inkomensaanvulling.", 4},
    {"Opvang hypotheeklasten.", 5},
    {"Opvang inkomstenterugval.", 6},
    {"100%.", 7},
    {"85 tot 100%.", 8},
    {"70 tot 85%.", 9},
    {"Minder dan 70%.", 10},
    {"Ik wil mij hiertegen zo volledig mogelijk verzekeren.", 11},
    {"Ik wil mij hiertegen gedeeltelijk verzekeren.", 12},
    {"Ik wil mij hiertegen zeer beperkt verzekeren.", 13},
    {"Ik wil mij hiertegen niet verzekeren.", 14},
    {"Ja.", 15},
    {"Beperkt.", 16},
    {"Nee.", 17},
};

} // namespace enumeration_tables

// The enumerations of the tables above, each built once (getInstance).
class TypeKlantProfielNewAlgemeenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNewAlgemeenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNewAlgemeenVraagSoortTable>
{
};

class TypeKlantProfielNew2VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew2VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew2VraagSoortTable>
{
};

class TypeKlantProfielNew3VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew3VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew3VraagSoortTable>
{
};

class TypeKlantProfielNew4VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew4VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew4VraagSoortTable>
{
};

class TypeKlantProfielNew6VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew6VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew6VraagSoortTable>
{
};

class TypeKlantProfielNew7VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew7VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew7VraagSoortTable>
{
};

class TypeKlantProfielNew8VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew8VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew8VraagSoortTable>
{
};

class TypeKlantProfielNew9VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew9VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew9VraagSoortTable>
{
};

class TypeKlantProfielNew10VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew10VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew10VraagSoortTable>
{
};

class TypeKlantProfielNew11VraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNew11VraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNew11VraagSoortTable>
{
};

