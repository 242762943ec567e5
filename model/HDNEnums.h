#pragma once

// The enumerations of the HDN exchange that the dossier model stores: the
// kind of an insurance application, the party kind of a seller, the HDN
// status and the action state of a dossier in the exchange. Their field
// classes keep only the low 7 bits of a value, as the exchange does.

#include "core/enum/Enumeration.h"
#include "core/model/ModelEnumerationFields.h"

namespace hdn_tables {

inline constexpr EnumerationTableItemT kSoortAanvraagTypeTable[] = {
    {"Polis", 0},
    {"Offerte", 1},
    {"Berekening", 2},
};

inline constexpr EnumerationTableItemT kHDNactieTable[] = {
    {"Actie onbekend", 0},
    {"Nieuwe actie", 1},
    {"Actie verlengd", 2},
    {"Actie afgesloten", 3},
};

inline constexpr EnumerationTableItemT kSoortPartijTypeTable[] = {
    {"natuurlijk persoon", 0},
    {"rechtspersoon", 1},
};

// Values 87 to 93 are reports of the HDN communication software; the
// exchange adds its helpdesk's telephone number when it shows them.
inline constexpr EnumerationTableItemT kHDNStatusTable[] = {
    {"Initiële status", 0},
    {"Offerte aanvraag klaargezet", 1},
    {"Offerte aanvraag verstuurd", 2},
    {"Aanvraag ontvangen", 3},
    {"Aanvraag in behandeling", 4},
    {"Aanvraag afgewezen", 5},
    {"Aanvraag afgemeld", 6},
    {"Wacht op stukken", 7},
    {"Wacht op medische keuring", 8},
    {"Opdrachtbrief voor notaris opgemaakt", 9},
    {"Akte gepasseerd", 10},
    {"Aanvraag fout", 11},
    {"Offerte ontvangen", 12},
    {"Mislukt klaarzetten aanvraag", 13},
    {"Aanvraag mislukt HDN Validate", 14},
    {"Polis aanvraag verstuurd", 15},
    {"Offertetermijn verlopen", 16},
    {"Keuringsstukken binnen (nog niet beoordeeld)", 17},
    {"Medisch akkoord", 18},
    {"Verhogingsvoorstel n.a.v. medische beoordeling", 19},
    {"Generieke status", 20},
    {"Berichtspecifieke status", 21},
    {"Maatschappijspecifieke status", 22},
    {"Offerte beschikbaar op Extranet", 23},
    {"Offerte aanvraag bericht ontvangen", 24},
    {"Offerte aanvraag in behandeling genomen, handmatige verwerking", 25},
    {"Offerte aanvraag antwoord gereed en verzonden", 26},
    {"Offerte aanvraag wachten op (aanvullende) stukken", 27},
    {"Offerte aanvraag afgewezen", 28},
    {"Offerte aanvraag berichtspecifieke bericht status", 29},
    {"Offerte aanvraag maatschappijspecifieke bericht status", 30},
    {"Leven aanvraag bericht ontvangen", 31},
    {"Leven aanvraag in behandeling genomen, handmatige verwerking", 32},
    {"Leven aanvraag antwoord gereed en verzonden", 33},
    {"Leven aanvraag wachten op (aanvullende) stukken", 34},
    {"Leven aanvraag afgewezen", 35},
    {"Leven aanvraag berichtspecifieke bericht status", 36},
    {"Leven aanvraag maatschappijspecifieke bericht status", 37},
    {"Taxatie aanvraag bericht ontvangen", 38},
    {"Taxatie aanvraag in behandeling genomen, handmatige verwerking", 39},
    {"Taxatie aanvraag antwoord gereed en verzonden", 40},
    {"Taxatie aanvraag wachten op (aanvullende) stukken", 41},
    {"Taxatie aanvraag afgewezen", 42},
    {"Taxatie aanvraag berichtspecifieke bericht status", 43},
    {"Taxatie aanvraag maatschappijspecifieke bericht status", 44},
    {"ASR: Offerte aanvraag, afgelegd", 45},
    {"ASR:  Offerte aanvraag, Bankgarantie gesteld", 46},
    {"Taxatheek: Opdrachtbevestiging gestuurd", 47},
    {"Taxatheek: Vestiging toegewezen", 48},
    {"Taxatheek: Afspraak gemaakt", 49},
    {"Taxatheek: Datum taxatie bepaald", 50},
    {"Taxatheek: Afspraakbevestiging verzonden (E-mail/fax)", 51},
    {"Taxatheek: Factuur aangemaakt", 52},
    {"Taxatheek: Taxatierapport gearchiveerd", 53},
    {"Taxatheek: Opdracht geannuleerd", 54},
    {"Taxatheek: Opdracht staat in de wacht", 55},
    {"Offerte aanvraag Geen specifieke informatie", 56},
    {"Offerte aanvraag Offertetermijn verloopt", 57},
    {"Offerte aanvraag Medische stukken ontvangen (nog niet beoordeeld)", 58},
    {"Offerte aanvraag Medisch akkoord", 59},
    {"Offerte aanvraag Dossier ter acceptatie", 60},
    {"Offerte aanvraag Dossier finaal akkoord", 61},
    {"Offerte aanvraag Dossierstukken naar notaris", 62},
    {"Offerte aanvraag Akte gepasseerd", 63},
    {"Offerte aanvraag Sluitdatum bekend", 64},
    {"Offerte aanvraag Maatschappijspecifieke bericht status", 65},
    {"Leven aanvraag Geen specifieke informatie", 66},
    {"Leven aanvraag Offertetermijn verloopt", 67},
    {"Leven aanvraag Medische stukken ontvangen (nog niet beoordeeld)", 68},
    {"Leven aanvraag Verhogingsvoorstel n.a.v. medische beoordeling", 69},
    {"Leven aanvraag Medisch akkoord", 70},
    {"Leven aanvraag Dossier ter beoordeling", 71},
    {"Leven aanvraag Dossier akkoord", 72},
    {"Leven aanvraag Polis opgemaakt", 73},
    {"Leven aanvraag Polis verzonden", 74},
    {"Leven aanvraag Maatschappijspecifieke bericht status", 75},
    {"Taxatie aanvraag Geen specifieke informatie", 76},
    {"Taxatie aanvraag Taxatieopdracht doorgegeven aan taxateur", 77},
    {"Taxatie aanvraag Taxatie uitgevoerd", 78},
    {"Taxatie aanvraag Taxatierapport aan opdrachtgever verzonden", 79},
    {"Taxatie aanvraag Maatschappijspecifieke bericht status", 80},
    {"Gereed voor opnieuw aanvragen", 81},
    {"Leven aanvraag klaargezet", 82},
    {"Risico aanvraag klaargezet", 83},
    {"Taxatie aanvraag klaargezet", 84},
    {"Aanvraag naar extranet mislukt", 85},
    {"HDN Software melding: Bericht verzonden", 86},
    {"HDN Software melding: Bericht niet verzonden", 87},
    {"HDN Software melding: Certifaat gaat verlopen", 88},
    {"HDN Software melding: CRL updates worden niet opgehaald", 89},
    {"HDN Software melding: Schema updates worden niet opgehaald", 90},
    {"HDN Software melding: Geen toegang tot SBF bestand", 91},
    {"HDN Software melding: Bestanden in SBF worden niet verwerkt", 92},
    {"HDN Software melding: Bestanden in directory worden niet verwerkt", 93},
    {"Offerte doorgestuurd", 94},
    {"Statusbericht Verstuurd", 95},
    {"Offerte aanvraag middels FTP verstuurd", 96},
    {"Documentbericht ontvangen", 97},
    {"Document aanvraag bericht klaargezet", 98},
    {"Documentbericht klaargezet", 99},
    {"Document aanvraag bericht ontvangen", 100},
    {"Document aanvraag bericht afgerond", 101},
    {"Offerteaanvraag ontvangen", 102},
    {"Offerteaanvraag in behandeling genomen", 103},
    {"Offerteaanvraag afgewezen", 104},
    {"Wachten op (aanvullende) stukken", 105},
    {"Offerte verzonden", 106},
    {"Offerteaanvraag niet te verwerken, zie toelichting", 107},
    {"Levenaanvraag ontvangen", 108},
    {"Levenaanvraag in behandeling genomen", 109},
    {"Medische stukken opgevraagd", 110},
    {"Levenaanvraag afgewezen", 111},
    {"Levenaanvraag niet te verwerken, zie toelichting", 112},
    {"Taxatieopdracht ontvangen", 113},
    {"Antwoord gereed en verzonden", 114},
    {"Offerteaanvraag beëindigd, zie toelichting", 115},
    {"Partij niet geautoriseerd (zie toelichting)", 116},
    {"Autorisatie niet verleend door HDN Poortwachter (zie toelichting)", 117},
    {"Aanroep HDN Poortwachter mislukt. Bericht wel verzonden.", 118},
    {"Gezondheidsheidsverklaring ontvangen", 119},
    {"Gezondheidsheidsverklaring verzonden", 120},
    {"Levenaanvraag beëindigd, zie toelichting", 121},
    {"Partij niet geautoriseerd (zie toelichting)", 122},
    {"Autorisatie niet verleend door HDN Poortwachter (zie toelichting)", 123},
    {"Aanroep HDN Poortwachter mislukt. Bericht wel verzonden.", 124},
    {"Partij niet geautoriseerd (zie toelichting)", 125},
    {"Autorisatie niet verleend door HDN Poortwachter (zie toelichting)", 126},
    {"Aanroep HDN Poortwachter mislukt. Bericht wel verzonden.", 127},
};

} // namespace hdn_tables

class SoortAanvraagTypeEnumerationT final
    : public TableEnumerationOfT<SoortAanvraagTypeEnumerationT, hdn_tables::kSoortAanvraagTypeTable>
{
};

class SoortPartijTypeEnumerationT final
    : public TableEnumerationOfT<SoortPartijTypeEnumerationT, hdn_tables::kSoortPartijTypeTable>
{
};

class HDNStatusEnumerationT final
    : public TableEnumerationOfT<HDNStatusEnumerationT, hdn_tables::kHDNStatusTable>
{
};

class HDNactieEnumerationT final : public TableEnumerationOfT<HDNactieEnumerationT, hdn_tables::kHDNactieTable>
{
};

// An enumeration field that stores value and 127.
template <class Enumeration, FieldClassNameT ClassName>
class SevenBitEnumerationFieldT : public EnumerationFieldT<Enumeration, ClassName>
{
public:
    using EnumerationFieldT<Enumeration, ClassName>::EnumerationFieldT;
    using EnumerationFieldT<Enumeration, ClassName>::getValue;

    void setValue(const DataValueT &aValue) override
    {
        if (const auto number =
                aValue.kind() == DataValueKindT::Integer ? aValue.toInteger() : std::nullopt)
            DataEnumerationFieldT::setValue(DataValueT::fromInteger(*number & 127));
        else
            DataEnumerationFieldT::setValue(aValue);
    }
    void setValue(int aValue) { setValue(DataValueT::fromInteger(aValue)); }
};

using SoortAanvraagTypeFieldT =
    SevenBitEnumerationFieldT<SoortAanvraagTypeEnumerationT, "SoortAanvraagTypeFieldT">;
using SoortPartijTypeFieldT =
    EnumerationFieldT<SoortPartijTypeEnumerationT, "SoortPartijTypeFieldT">;
using HDNStatusFieldT = SevenBitEnumerationFieldT<HDNStatusEnumerationT, "HDNStatusFieldT">;
using HDNactieFieldT = SevenBitEnumerationFieldT<HDNactieEnumerationT, "HDNactieFieldT">;

// The statuses the HDN exchange names by number.
namespace HDNStatusWaarden {
inline constexpr int kInitieleStatus = 0;
inline constexpr int kOfferteAanvraagKlaargezet = 1;
inline constexpr int kOfferteAanvraagVerstuurd = 2;
inline constexpr int kAanvraagFout = 11;
inline constexpr int kOfferteOntvangen = 12;
inline constexpr int kMisluktHDNValidate = 14;
inline constexpr int kLevenAanvraagKlaargezet = 82;
inline constexpr int kRisicoAanvraagKlaargezet = 83;
inline constexpr int kTaxatieAanvraagKlaargezet = 84;
inline constexpr int kExtranetMislukt = 85;
// Reports of the HDN communication software, shown with its helpdesk's number.
inline constexpr int kEersteSoftwareMelding = 87;
inline constexpr int kBerichtNietVerzonden = 87;
inline constexpr int kLaatsteSoftwareMelding = 93;
inline constexpr int kDocumentberichtOntvangen = 97;
inline constexpr int kDocumentAanvraagOntvangen = 100;
inline constexpr int kDocumentAanvraagAfgerond = 101;
} // namespace HDNStatusWaarden

// The action state every status change of the exchange sets ("Nieuwe actie").
inline constexpr int kHDNNieuweActie = 1;

// The text of a status as the adviser sees it: a report of the HDN
// communication software (87 to 93) ends with " (Bel Helpdesk RuVar: ", the
// helpdesk's telephone number (an installation setting) and ")".
inline QString HDNStatusTekst(int aStatus, const QString &aHelpdeskTelefoon)
{
    const QString tekst = HDNStatusEnumerationT::getInstance().displayNameForValue(aStatus);
    if (aStatus < HDNStatusWaarden::kEersteSoftwareMelding || aStatus > HDNStatusWaarden::kLaatsteSoftwareMelding)
        return tekst;
    return tekst + QStringLiteral(" (Bel Helpdesk RuVar: ") + aHelpdeskTelefoon + QLatin1Char(')');
}
