#pragma once

// The answers of the earlier client profile, still stored in every dossier
// beside the current one (ClientProfileEnums.h) and read by the advice report
// and the justification pages. The knowledge answers store 2 for "niets", 1
// for "weinig", 0 for "genoeg" and 3 for "heel veel": values are codes, not
// positions. The texts are kept exactly, straight apostrophes and trailing
// spaces included.

#include "core/enum/Enumeration.h"

namespace enumeration_tables {

// General.
inline constexpr EnumerationTableItemT kTypeKlantProfielAlgemeenVraagSoortTable[] = {
    {"Daar weet ik niets van.", 2},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 0},
    {"Daar weet ik heel veel van.", 3},
    {"Ja", 4},
    {"Nee", 5},
    {"Nu lekker kunnen leven, geld opzij leggen voor inkomen later is minder belangrijk.", 6},
    {"Zekerheid van voldoende inkomsten in alle situaties.", 7},
    {"Geld beschikbaar voor dure studies.", 8},
    {"Grotere woning in de toekomst.", 9},
    {"Een wereldreis ooit te kunnen maken.", 10},
};

// Income.
inline constexpr EnumerationTableItemT kTypeKlantProfielInkomenVraagSoortTable[] = {
    {"Dalend.", 0},
    {"Gelijkblijvend.", 1},
    {"Waardevast.", 2},
    {"Stijgend met een bepaald percentage per jaar.", 3},
    {"Nee.", 5},
    {"Ja, vanaf een bepaalde leeftijd.", 4},
};

// Risk appetite.
inline constexpr EnumerationTableItemT kTypeKlantProfielRisicoVraagSoortTable[] = {
    {"Ik zoek altijd zoveel mogelijk zekerheid.", 0},
    {"Ik waag wel eens een gokje, maar vermijd grote risico's.", 1},
    {"Ik accepteer onzekerheid en kan goed leven met financiële risico's. ", 2},
    {"Ja, ik ben bereid om mijn huis te verkopen.", 3},
    {"Ja, ik ben bereid om op de belangrijkste kosten van levensonderhoud te besparen.", 4},
    {"Beperkt, ik ben bereid om een keer minder op vakantie te gaan.", 5},
    {"Beperkt, ik spreek desnoods mijn financiële buffer aan.", 6},
    {"Nee, geheel niet.", 7},
    {"Meer kans op een hoog rendement en accepteer meer risico's.", 8},
    {"Veilig rendement.", 9},
    {"De beste kwaliteit in voorwaarden en dit mag wat kosten.", 10},
    {"Hoe meer risico's zijn uitgesloten hoe beter ik me voel.", 11},
    {"Zekerheid.", 12},
    {"Rendement.", 13},
};

// Mortgages.
inline constexpr EnumerationTableItemT kTypeKlantProfielHypothekenVraagSoortTable[] = {
    {"Daar weet ik niets van.", 2},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 0},
    {"Daar weet ik heel veel van.", 3},
    {"Ik wens geen enkel risico te nemen bij het aflossen van mijn hypotheek. (100 % aflossing).", 4},
    {"Ik wens weinig risico te nemen bij het aflossen van mijn hypotheek. (75-100% aflossing).", 5},
    {"Ik wens een gemiddeld risico te nemen bij het aflossen van mijn hypotheek. (50-75% aflossing).", 6},
    {"Ik wens meer dan gemiddeld risico te nemen bij het aflossen van mijn hypotheek, ik hoop op een hoog rendement in mijn aflosschema. (25-50% afl.).", 7},
    {"Ik wens veel risico te nemen bij het aflossen van mijn hypotheek, ik hoop op een zeer hoog rendement in mijn aflosschema. (0-25% aflossing)", 8},
    {"Ik ga er vanuit dat de rente de komende jaren laag blijft of zelfs daalt. Maandelijks fluctuerende maandlasten zijn geen probleem.", 9},
    {"Ik denk dat de rente binnenkort stijgt maar over 5 jaar weer is gedaald. Door de rente 5 jaar vast te zetten ontloop ik de rentepiek.", 10},
    {"Ik denk dat de rente nu laag is, en daar wil ik jarenlang van profiteren. Over een jaar of 10 zal de rente pas weer dalen.", 11},
    {"Ik denk dat de rente gaat stijgen en hoog blijft gedurende het grootste deel van de looptijd van mijn hypotheek.", 12},
    {"Ja.", 13},
    {"Beperkt.", 14},
    {"Nee.", 15},
    {"N.v.t.", 16},
    {"Mijn aflossing is volledig flexibel en kan gebruik maken van stortingen en/of onttrekkingen. Over mijn opgebouwde vermogen betaal ik belasting.", 17},
    {"Ik kies niet voor flexibiliteit, kan derhalve niet onttrekken en betaal hierdoor tot op zekere hoogte minder belasting over mijn opgebouwde waarde. ", 18},
    {"Aankoop (bestaande of nieuwe) woning.", 19},
    {"Verbouwing of onderhoud bestaande woning.", 20},
    {"Lagere maandlasten (oversluiten bestaande hypotheek)", 21},
    {"Benutten van de overwaarde voor vermogensopbouw (ik wil met het extra geld gaan sparen / beleggen).", 22},
    {"Benutten van de overwaarde voor inkomensaanvulling (ik gebruik het geld als aanvulling op mijn inkomen).", 23},
    {"Voor consumptieve doeleinden (bv. aankoop auto)", 24},
    {"Overig, namelijk:", 25},
    {"Ik kies voor aflossing van de gehele hypotheek aan het eind van de looptijd.", 26},
    {"Ik kies ervoor dat een deel van mijn hypotheek wordt afgelost.", 27},
    {"Ik kies ervoor dat er een minimale aflossing in mijn hypotheek aanwezig is, een hoger restant neem ik voor lief.", 28},
    {"Weet niet", 29},
    {"A0 of A1", 30},
    {"A2", 31},
    {"A3", 32},
    {"A4", 33},
    {"Meerdere combinaties", 34},
    {"Geen codering in het BKR register.", 35},
    {"Ja, ik heb ruim voldoende financiële ruimte om een flinke stijging van maandlasten op te vangen.", 36},
    {"Mijn maandlasten mogen de komende paar jaar niet stijgen maar daarna verwacht ik meer financiële ruimte waarmee ik een stijging kan opvangen.", 37},
    {"Nee, mijn maandlasten mogen absoluut niet stijgen.", 38},
    {"Ja.", 39},
    {"Nee.", 40},
    {"Deels", 41},
};

// Capital accumulation.
inline constexpr EnumerationTableItemT kTypeKlantProfielVermogenVraagSoortTable[] = {
    {"Geen.", 0},
    {"Sparen via een verzekering.", 1},
    {"Beleggen via een beleggingsverzekering.", 2},
    {"Beleggen via beleggingsfondsen.", 3},
    {"Zelf handelen individuele aandelen.", 4},
    {"Sparen.", 5},
    {"Nooit.", 6},
    {"Soms (1x per maand).", 7},
    {"Vaak (1x per week).", 8},
    {"Voor de aflossing hypotheek.", 9},
    {"Voor toekomstigen bestedingsdoeleinden", 10},
    {"Voor financiering van studie later", 11},
    {"Om geld beschikbaar te hebben om later uit te geven", 12},
    {"Voor extra inkomensaanvulling later", 13},
    {"Nee, ik verwacht een gegarandeerde uitkering op de einddatum.", 14},
    {"Ja, het kapitaal op de einddatum mag volledig afhankelijk zijn van het rendement op aandelen.", 15},
    {"Ten dele, het kapitaal op de einddatum mag deels afhankelijk zijn van het rendement op aandelen.", 16},
    {"Ja.", 17},
    {"Beperkt.", 18},
    {"Nee.", 19},
    {"Voor mij niet meer van toepassing.", 20},
};

// Disability.
inline constexpr EnumerationTableItemT kTypeKlantProfielArbeidsOngVraagSoortTable[] = {
    {"Daar weet ik niets van.", 2},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 0},
    {"Daar weet ik heel veel van.", 3},
    {"Opvang hypotheeklasten.", 4},
    {"Opvang hypotheeklasten in combinatie met aanvullende dekking bij werkloosheid.", 5},
    {"Opvang hypotheeklasten in combinatie met aanvullende dekking bij werkloosheid en ernstige aandoening(en).", 6},
    {"100 %", 7},
    {"80 tot 100 %", 8},
    {"50 tot 80 %", 9},
    {"Lager dan 50 %", 10},
    {"Ja.", 11},
    {"Beperkt.", 12},
    {"Nee.", 13},
    {"Voor mij niet meer van toepassing.", 14},
    {"Ik wil mij hiervoor volledig verzekeren.", 15},
    {"Ik wil mij hiervoor gedeeltelijk verzekeren.", 16},
    {"Ik wil mij hiervoor zeer beperkt verzekeren.", 17},
};

// Pension.
inline constexpr EnumerationTableItemT kTypeKlantProfielPensioenVraagSoortTable[] = {
    {"Daar weet ik niets van.", 2},
    {"Daar weet ik weinig van.", 1},
    {"Daar weet ik genoeg van.", 0},
    {"Daar weet ik heel veel van.", 3},
    {"Inkomensaanvulling vanaf de huidig bekende pensioendatum.", 4},
    {"Eerder kunnen stoppen met werken dan huidig bekende pensioendatum.", 5},
    {"Beide.", 6},
    {"100 %", 7},
    {"80 tot 100 %", 8},
    {"50 tot 80 %", 9},
    {"Lager dan 50 %", 10},
    {"Nee, ik wil een gegarandeerde uitkering op einddatum.", 11},
    {"Ja, het pensioen mag afhankelijk zijn van beleggingsresultaten.", 12},
    {"Ja, ik wil bij voorkeur een combinatie van een gegarandeerde uitkering op einddatum en een uitkering afhankelijk van beleggingsresultaten.", 13},
    {"Levenslang.", 14},
    {"Tijdelijk.", 15},
    {"Beide.", 16},
    {"Wil ik niet verzekeren.", 17},
    {"Ja.", 18},
    {"Beperkt.", 19},
    {"Nee.", 20},
    {"Voor mij niet meer van toepassing.", 21},
};

// Survivors.
inline constexpr EnumerationTableItemT kTypeKlantProfielNabestaandenVraagSoortTable[] = {
    {"Daar weet ik genoeg van.", 0},
    {"Ik weet daar weinig van.", 1},
    {"Daar weet ik niets van.", 2},
    {"Daar weet ik heel veel van.", 3},
    {"(Aanvulling) van het nabestaandenpensioen of lijfrente.", 4},
    {"Eenmalige uitkering bij overlijden.", 5},
    {"Uitvaartverzorging.", 6},
    {"Aflossing van een hypotheekschuld.", 7},
    {"Voorziening voor de opvang van kinderen.", 8},
    {"Ja.", 9},
    {"Beperkt.", 10},
    {"Nee.", 11},
    {"Voor mij niet meer van toepassing.", 12},
    {"Levenslang.", 13},
    {"Tijdelijk.", 14},
    {"Beide.", 15},
    {"Wil ik niet verzekeren.", 16},
};

// Whether a disclaimer text is printed, and with the adviser's addition or not.
inline constexpr EnumerationTableItemT kTypeKlantProfielDisclaimerVraagSoortTable[] = {
    {"Niet afdrukken", 0},
    {"Afdrukken, zonder aanvulling", 1},
    {"Afdrukken, met aanvulling", 2},
};

} // namespace enumeration_tables

// The enumerations of the tables above, each built once (getInstance).
class TypeKlantProfielAlgemeenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielAlgemeenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielAlgemeenVraagSoortTable>
{
};

class TypeKlantProfielInkomenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielInkomenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielInkomenVraagSoortTable>
{
};

class TypeKlantProfielRisicoVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielRisicoVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielRisicoVraagSoortTable>
{
};

class TypeKlantProfielHypothekenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielHypothekenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielHypothekenVraagSoortTable>
{
};

class TypeKlantProfielVermogenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielVermogenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielVermogenVraagSoortTable>
{
};

class TypeKlantProfielArbeidsOngVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielArbeidsOngVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielArbeidsOngVraagSoortTable>
{
};

class TypeKlantProfielPensioenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielPensioenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielPensioenVraagSoortTable>
{
};

class TypeKlantProfielNabestaandenVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielNabestaandenVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielNabestaandenVraagSoortTable>
{
};

class TypeKlantProfielDisclaimerVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeKlantProfielDisclaimerVraagSoortEnumerationT,
                                 enumeration_tables::kTypeKlantProfielDisclaimerVraagSoortTable>
{
};

