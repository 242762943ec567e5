#include "exchange/mortgageassociation/HypotheekbondSchema.h"

#include "core/platform/Registry.h"

#include <QUrl>
#include <stdexcept>
#include <string>

namespace hypotheekbond {

namespace {

using enum SoortT;
using enum VormT;
constexpr bool V = false; // required
constexpr bool O = true;  // optional

// ---- enumerations ----------------------------------------------------------

constexpr const char *kStatus[] = {"Actief", "In behandeling", "Afgewezen", "Vervallen", "Onbekend", "Lead",
                                   "Prospect"};
constexpr const char *kRookt[] = {"yes", "no"};
constexpr const char *kBox[] = {"1", "3"};
constexpr const char *kVerzekeringType[] = {"levenverzekering - gemengd", "levenverzekering - overlijden"};
constexpr const char *kDekkingType[] = {"gelijkblijvend", "annuitair dalend", "lineair dalend"};
constexpr const char *kPremieopslag[] = {"0", "1"};
constexpr const char *kTariefBasis[] = {"EW", "MW"};

constexpr EnumeratieT kEnumeraties[] = {
    {"status", kStatus},
    {"rookt", kRookt},
    {"partner_rookt", kRookt},
    {"box", kBox},
    {"type_", kVerzekeringType},
    {"verzekerde1_orv_dekking_type", kDekkingType},
    {"verzekerde2_orv_dekking_type", kDekkingType},
    {"premieopslag", kPremieopslag},
    {"tarief_op_basis_van", kTariefBasis},
};

// ---- request types ---------------------------------------------------------

constexpr VeldT kInsertUpdateClients[] = {
    {"klanten", "klanten", Record, Element, V, "klanten"},
};

constexpr VeldT kKlanten[] = {
    {"versie", "versie", Decimaal, Attribuut, V},
    {"klant", "klant", Record, Reeks, V, "klant2", "klant"},
};

constexpr VeldT kKlant2[] = {
    {"externID", "externID", Tekst, Element, V},
    {"adviseurID", "adviseurID", Long, Element, O},
    {"deelnemer", "deelnemer", Record, Element, O, "deelnemer"},
    {"adviseurs_gebruikernaam", "adviseurs_gebruikernaam", Tekst, Element, O},
    {"adviseurs_gebruikerID", "adviseurs_gebruikerID", Long, Element, O},
    {"status", "status", Enumeratie, Element, O, "status"},
    {"naam", "naam", Tekst, Element, V},
    {"tussenvoegsels", "tussenvoegsels", Tekst, Element, V},
    {"initialen", "initialen", Tekst, Element, V},
    {"voornaam", "voornaam", Tekst, Element, O},
    {"aanhef", "aanhef", Tekst, Element, O},
    {"email", "email", Tekst, Element, V},
    {"geboortedatum", "geboortedatum", Datum, Element, O},
    {"adres", "adres", Tekst, Element, O},
    {"postcode", "postcode", Tekst, Element, O},
    {"huisnummer", "huisnummer", Long, Element, O},
    {"toevoeging", "toevoeging", Tekst, Element, O},
    {"woonplaats", "woonplaats", Tekst, Element, O},
    {"bron", "bron", Tekst, Element, O},
    {"bruto_jaarinkomen", "bruto_jaarinkomen", Decimaal, Element, V},
    {"bruto_jaarinkomen_stand_per", "bruto_jaarinkomen_stand_per", Datum, Element, O},
    {"pensioeninkomen", "pensioeninkomen", Decimaal, Element, O},
    {"pensioeninkomen_stand_per", "pensioeninkomen_stand_per", Datum, Element, O},
    {"burgerlijke_staat", "burgerlijke_staat", Tekst, Element, O},
    {"sofinummer", "sofinummer", Tekst, Element, O},
    {"rookt", "rookt", Enumeratie, Element, O, "rookt"},
    {"telefoon_prive", "telefoon_prive", Tekst, Element, O},
    {"telefoon_werk", "telefoon_werk", Tekst, Element, O},
    {"telefoon_mobiel", "telefoon_mobiel", Tekst, Element, O},
    {"partner_naam", "partner_naam", Tekst, Element, O},
    {"partner_voornaam", "partner_voornaam", Tekst, Element, O},
    {"partner_tussenvoegsels", "partner_tussenvoegsels", Tekst, Element, O},
    {"partner_initialen", "partner_initialen", Tekst, Element, O},
    {"partner_aanhef", "partner_aanhef", Tekst, Element, O},
    {"partner_geboortedatum", "partner_geboortedatum", Datum, Element, O},
    {"partner_sofinummer", "partner_sofinummer", Tekst, Element, O},
    {"partner_rookt", "partner_rookt", Enumeratie, Element, O, "partner_rookt"},
    {"partner_bruto_jaarinkomen", "partner_bruto_jaarinkomen", Decimaal, Element, O},
    {"partner_bruto_jaarinkomen_stand_per", "partner_bruto_jaarinkomen_stand_per", Datum, Element, O},
    {"partner_pensioeninkomen", "partner_pensioeninkomen", Decimaal, Element, O},
    {"partner_pensioeninkomen_stand_per", "partner_pensioeninkomen_stand_per", Datum, Element, O},
    {"laatste_bewerking", "laatste_bewerking", Long, Element, V},
    {"panden", "panden", Record, Element, O, "panden"},
    {"verzekeringen", "verzekeringen", Record, Lijst, O, "verzekering", "verzekering"},
    {"rekeningen", "rekeningen", Record, Lijst, O, "rekening", "rekening"},
    {"bkr", "bkr", Record, Lijst, O, "registratie", "registratie"},
};

constexpr VeldT kDeelnemer[] = {
    {"externID", "externID", Tekst, Element, V},
    {"afm_vergunning_id", "afm_vergunning_id", Long, Element, V},
    {"firmanaam", "firmanaam", Tekst, Element, V},
    {"contactpersoon", "contactpersoon", Tekst, Element, V},
    {"straat", "straat", Tekst, Element, V},
    {"huisnummer", "huisnummer", Long, Element, V},
    {"toevoeging", "toevoeging", Tekst, Element, V},
    {"postcode", "postcode", Tekst, Element, V},
    {"plaats", "plaats", Tekst, Element, V},
    {"email", "email", Tekst, Element, V},
    {"telefoon", "telefoon", Tekst, Element, V},
};

constexpr VeldT kRegistratie[] = {
    {"externID", "externID", Tekst, Element, V},
    {"codering", "codering", Tekst, Element, V},
    {"kredietsoort", "kredietsoort", Tekst, Element, V},
    {"einddatum", "einddatum", Datum, Element, V},
};

constexpr VeldT kPanden[] = {
    {"pand", "pand", Record, Element, V, "pand"},
};

constexpr VeldT kPand[] = {
    {"externID", "externID", Tekst, Element, V},
    {"taxatiewaarde", "taxatiewaarde", Long, Element, V},
    {"executiewaarde", "executiewaarde", Long, Element, V},
    {"taxatiedatum", "taxatiedatum", Datum, Element, O},
    {"woz_waarde", "woz_waarde", Long, Element, O},
    {"woz_datum", "woz_datum", Datum, Element, O},
    {"type_woning", "type_woning", Long, Element, V},
    {"hypotheken", "hypotheken", Record, Lijst, O, "hypotheek", "hypotheek"},
};

constexpr VeldT kHypotheek[] = {
    {"externID", "externID", Tekst, Element, V},
    {"banken_labelID", "banken_labelID", Long, Element, O},
    {"hdn_leningmijtype", "hdn_leningmijtype", Tekst, Element, O},
    {"status", "status", Long, Element, V},
    {"hoofdsom", "hoofdsom", Decimaal, Element, V},
    {"hoofdsom_restant", "hoofdsom_restant", Decimaal, Element, O},
    {"inschrijving", "inschrijving", Decimaal, Element, O},
    {"leningdelen", "leningdelen", Record, Lijst, O, "leningdeel2", "leningdeel"},
};

constexpr VeldT kLeningdeel2[] = {
    {"externID", "externID", Tekst, Element, V},
    {"productID", "productID", Long, Element, V},
    {"product_anders_aflosvorm", "product_anders_aflosvorm", Long, Element, O},
    {"bedrag", "bedrag", Decimaal, Element, V},
    {"bedrag_deel_box3", "bedrag_deel_box3", Long, Element, V},
    {"tarief", "tarief", Decimaal, Element, O},
    {"tarief_op_basis_van", "tarief_op_basis_van", Enumeratie, Element, O, "tarief_op_basis_van"},
    {"percentage", "percentage", Decimaal, Element, V},
    {"procentpunt_korting", "procentpunt_korting", Decimaal, Element, O},
    {"rvp_jaren", "rvp_jaren", Long, Element, O},
    {"rvp_ingangsdatum", "rvp_ingangsdatum", Datum, Element, V},
    {"looptijd", "looptijd", Long, Element, O},
    {"looptijd_begindatum", "looptijd_begindatum", Datum, Element, V},
    {"einddatum_renteaftrek", "einddatum_renteaftrek", Datum, Element, O},
};

// The insurance's type is an enumeration, the account's a number; both
// travel as "type".
constexpr VeldT kVerzekering[] = {
    {"externID", "externID", Tekst, Element, V},
    {"type", "type", Enumeratie, Element, O, "type_"},
    {"bankID", "bankID", Long, Element, V},
    {"leningdeelID", "leningdeelID", Tekst, Element, O},
    {"polisnummer", "polisnummer", Tekst, Element, V},
    {"doelkapitaal", "doelkapitaal", Decimaal, Element, O},
    {"verzekerde1_orv_dekking", "verzekerde1_orv_dekking", Decimaal, Element, V},
    {"verzekerde1_orv_dekking_type", "verzekerde1_orv_dekking_type", Enumeratie, Element, O,
     "verzekerde1_orv_dekking_type"},
    {"verzekerde2_orv_dekking", "verzekerde2_orv_dekking", Decimaal, Element, O},
    {"verzekerde2_orv_dekking_type", "verzekerde2_orv_dekking_type", Enumeratie, Element, O,
     "verzekerde2_orv_dekking_type"},
    {"premie", "premie", Decimaal, Element, V},
    {"premie_periode", "premie_periode", Long, Element, V},
    {"premieopslag", "premieopslag", Enumeratie, Element, O, "premieopslag"},
    {"ingangsdatum", "ingangsdatum", Datum, Element, V},
    {"einddatum", "einddatum", Datum, Element, V},
    {"eerste_storting", "eerste_storting", Decimaal, Element, O},
    {"afkoopwaarde", "afkoopwaarde", Decimaal, Element, O},
    {"afkoopwaarde_datum", "afkoopwaarde_datum", Datum, Element, O},
    {"prognoserendement", "prognoserendement", Decimaal, Element, O},
    {"spaardeel", "spaardeel", Long, Element, O},
    {"verwachtekapitaal", "verwachtekapitaal", Decimaal, Element, O},
};

constexpr VeldT kRekening[] = {
    {"externID", "externID", Tekst, Element, V},
    {"type", "type", Long, Element, V},
    {"bankID", "bankID", Long, Element, V},
    {"leningdeelID", "leningdeelID", Tekst, Element, O},
    {"rekeningnummer", "rekeningnummer", Tekst, Element, O},
    {"box", "box", Enumeratie, Element, O, "box"},
    {"ingangsdatum", "ingangsdatum", Datum, Element, V},
    {"einddatum", "einddatum", Datum, Element, V},
    {"inleg", "inleg", Decimaal, Element, O},
    {"inleg_periode", "inleg_periode", Long, Element, O},
    {"eerste_storting", "eerste_storting", Decimaal, Element, O},
    {"doelkapitaal", "doelkapitaal", Decimaal, Element, O},
    {"beleggersprofiel", "beleggersprofiel", Long, Element, O},
    {"rentevastperiode", "rentevastperiode", Long, Element, O},
    {"rente", "rente", Decimaal, Element, O},
    {"prognoserendement", "prognoserendement", Decimaal, Element, O},
};

constexpr VeldT kLoginHeader[] = {
    {"adviseur", "adviseur", Tekst, Element, V},
    {"adviseurPassword", "adviseurPassword", Tekst, Element, V},
    {"partner", "partner", Tekst, Element, V},
    {"partnerPassword", "partnerPassword", Tekst, Element, V},
};

// ---- answer types ----------------------------------------------------------

constexpr VeldT kKlant[] = {
    {"externID", "externID", Tekst, Element, O},
    {"status", "status", Tekst, Element, O},
    {"url_sso", "url_sso", Tekst, Element, O},
    {"text", "text", Tekst, Element, O},
};

constexpr VeldT kInsertUpdateClientsResponse[] = {
    {"insertUpdateClientsReturn", "insertUpdateClientsReturn", Record, Lijst, V, "klant", "klant"},
};

constexpr VeldT kGetSignalsResponse[] = {
    {"Signalen", "Signalen", Record, Element, V, "Signalen"},
};

constexpr VeldT kSignalen[] = {
    {"Oversluitingen", "Oversluitingen", Record, Lijst, O, "Oversluiting", "Oversluiting"},
    {"Renteverlengingen", "Renteverlengingen", Record, Lijst, O, "Renteverlenging", "Renteverlenging"},
    {"ORVs", "ORVs", Record, Lijst, O, "ORV", "ORV"},
    {"Verhuizers", "Verhuizers", Record, Lijst, O, "Verhuizer", "Verhuizer"},
    {"Topafslagen", "Topafslagen", Record, Lijst, O, "Topafslag", "Topafslag"},
    {"Criteria", "Criteria", Record, Lijst, O, "Criterium", "Criterium"},
    {"IncompleteDossiers", "IncompleteDossiers", Record, Lijst, O, "Dossier", "Dossier"},
};

#define SIGNAAL_KOP                                                                                          \
    {"HypotheekbondId", "HypotheekbondId", Long, Element, V},                                                \
        {"ExternId", "ExternId", Tekst, Element, V}, {"AdviseurNaam", "AdviseurNaam", Tekst, Element, V},    \
        {"Naam", "Naam", Tekst, Element, V}

constexpr VeldT kOversluiting[] = {
    SIGNAAL_KOP,
    {"Hoofdsom", "Hoofdsom", Double, Element, V},
    {"Boete", "Boete", Double, Element, V},
    {"VerschilPerMaand", "VerschilPerMaand", Double, Element, V},
    {"VerschilRvp", "VerschilRvp", Double, Element, V},
    {"Terugverdientijd", "Terugverdientijd", Long, Element, V},
    {"Flags", "Flags", Record, Element, V, "Flags4"},
};
constexpr VeldT kORV[] = {
    SIGNAAL_KOP,
    {"HypotheekbondVerzekeringId", "HypotheekbondVerzekeringId", Long, Element, V},
    {"ExternVerzekeringId", "ExternVerzekeringId", Tekst, Element, V},
    {"MaandpremieHuidig", "MaandpremieHuidig", Double, Element, V},
    {"MaandpremieOversluiting", "MaandpremieOversluiting", Double, Element, V},
    {"VerschilTotaal", "VerschilTotaal", Double, Element, V},
    {"Flags", "Flags", Record, Element, V, "Flags"},
};
constexpr VeldT kVerhuizer[] = {
    SIGNAAL_KOP,
    {"TeKoopSinds", "TeKoopSinds", Datum, Element, V},
    {"TeKoopAdres", "TeKoopAdres", Tekst, Element, V},
    {"TeKoopAantalDagen", "TeKoopAantalDagen", Int, Element, V},
    {"Flags", "Flags", Record, Element, V, "Flags2"},
};
constexpr VeldT kRenteverlenging[] = {
    SIGNAAL_KOP,
    {"Hoofdsom", "Hoofdsom", Double, Element, V},
    {"MaandenResterend", "MaandenResterend", Record, Lijst, V, "Leningdeel", "Leningdeel"},
    {"Flags", "Flags", Record, Element, V, "Flags3"},
};
constexpr VeldT kTopafslag[] = {
    SIGNAAL_KOP,
    {"Verschil", "Verschil", Double, Element, V},
    {"ExecutiewaardeOud", "ExecutiewaardeOud", Double, Element, V},
    {"ExecutiewaardeHuidig", "ExecutiewaardeHuidig", Double, Element, V},
    {"Flags", "Flags", Record, Element, V, "Flags5"},
};
constexpr VeldT kCriterium[] = {
    SIGNAAL_KOP,
    {"Signaal", "Signaal", Tekst, Element, V},
    {"Type_", "Type", Tekst, Element, V},
    {"WaardeBedrag", "WaardeBedrag", Double, Element, O},
    {"WaardeDatum", "WaardeDatum", Datum, Element, O},
    {"Notitie", "Notitie", Tekst, Element, V},
};
#undef SIGNAAL_KOP
// An incomplete dossier names no adviser.
constexpr VeldT kDossier[] = {
    {"HypotheekbondId", "HypotheekbondId", Long, Element, V},
    {"ExternId", "ExternId", Tekst, Element, V},
    {"Naam", "Naam", Tekst, Element, V},
    {"Percentage", "Percentage", Long, Element, V},
    {"IsBerekenbaar", "IsBerekenbaar", Boolean, Element, V},
};
constexpr VeldT kFlags[] = {
    {"Flag", "Flag", Tekst, Element, O},
};
constexpr VeldT kLeningdeel[] = {
    {"MaandenResterend", "", Int, Inhoud, V},
    {"ExternId", "ExternId", Tekst, Attribuut, O},
    {"Bedrag", "Bedrag", Double, Attribuut, O},
};

// Request types first, in the order of their tables; the five flag types
// share the schema name "Flags".
constexpr TypeT kTypen[] = {
    {"insertUpdateClients", "insertUpdateClients", kInsertUpdateClients},
    {"klanten", "klanten", kKlanten},
    {"klant2", "klant", kKlant2},
    {"deelnemer", "deelnemer", kDeelnemer},
    {"registratie", "registratie", kRegistratie},
    {"panden", "panden", kPanden},
    {"pand", "pand", kPand},
    {"hypotheek", "hypotheek", kHypotheek},
    {"leningdeel2", "leningdeel", kLeningdeel2},
    {"verzekering", "verzekering", kVerzekering},
    {"rekening", "rekening", kRekening},
    {"loginHeader", "loginHeader", kLoginHeader},
    {"klant", "klant", kKlant},
    {"insertUpdateClientsResponse", "klantenResponse", kInsertUpdateClientsResponse},
    {"getSignalsResponse", "getSignalsResponse", kGetSignalsResponse},
    {"Signalen", "Signalen", kSignalen},
    {"Oversluiting", "Oversluiting", kOversluiting},
    {"ORV", "ORV", kORV},
    {"Verhuizer", "Verhuizer", kVerhuizer},
    {"Renteverlenging", "Renteverlenging", kRenteverlenging},
    {"Topafslag", "Topafslag", kTopafslag},
    {"Criterium", "Criterium", kCriterium},
    {"Dossier", "Dossier", kDossier},
    {"Flags", "Flags", kFlags},
    {"Flags2", "Flags", kFlags},
    {"Flags3", "Flags", kFlags},
    {"Flags4", "Flags", kFlags},
    {"Flags5", "Flags", kFlags},
    {"Leningdeel", "Leningdeel", kLeningdeel},
};

constexpr OperatieT kOperaties[] = {
    {"insertUpdateClients", "insertUpdateClients", "insertUpdateClients", "insertUpdateClients",
     "insertUpdateClientsResponse", "insertUpdateClientsResponse"},
    {"singleClickLogin", "singleClickLoginRequest", nullptr, nullptr, "singleClickLoginResponse", nullptr},
    {"getSignals", "getSignals", nullptr, nullptr, "getSignalsResponse", "getSignalsResponse"},
    {"insertHam", "insertHam", "insertHam", nullptr, "insertHamResponse", nullptr},
};

template <class T> const T &zoek(std::span<const T> aRijen, const char *aNaam, const char *aSoort)
{
    for (const T &r : aRijen)
        if (qstrcmp(r.naam, aNaam) == 0)
            return r;
    throw std::logic_error(std::string("Hypotheekbond: onbekend ") + aSoort + ": " + aNaam);
}

} // namespace

const VeldT *TypeT::veld(const char *aNaam) const
{
    for (const VeldT &v : velden)
        if (qstrcmp(v.naam, aNaam) == 0)
            return &v;
    return nullptr;
}

bool EnumeratieT::bevat(const QString &aWireTekst) const
{
    for (const char *w : waarden)
        if (aWireTekst == QLatin1String(w))
            return true;
    return false;
}

std::span<const TypeT> typen()
{
    return kTypen;
}
std::span<const EnumeratieT> enumeraties()
{
    return kEnumeraties;
}
std::span<const OperatieT> operaties()
{
    return kOperaties;
}

const TypeT &type(const char *aNaam)
{
    return zoek<TypeT>(kTypen, aNaam, "type");
}
const EnumeratieT &enumeratie(const char *aNaam)
{
    return zoek<EnumeratieT>(kEnumeraties, aNaam, "enumeratie");
}
const OperatieT &operatie(const char *aNaam)
{
    return zoek<OperatieT>(kOperaties, aNaam, "operatie");
}

QString geconfigureerdeHost()
{
    const RegistryT r(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("NatHypBond"),
                      false);
    return r.readString(QStringLiteral("Host")).value_or(QString()).trimmed();
}

QString serviceNamespace()
{
    QString host = geconfigureerdeHost();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    adres.setPath(QStringLiteral("/soapservices"));
    return adres.toString();
}

QByteArray soapActie(const QString &aNamespace, const OperatieT &anOperatie)
{
    return (aNamespace + QLatin1Char('/') + QLatin1String(anOperatie.actie)).toUtf8();
}

} // namespace hypotheekbond
