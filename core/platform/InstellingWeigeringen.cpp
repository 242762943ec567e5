#include "core/platform/InstellingWeigeringen.h"

#include <QStringList>

namespace {

using O = OntbrekendT;

// Constant data: clients build their texts from it while the program's
// statics are made, in any order.
constexpr InstellingWeigeringT kWeigeringen[] = {
    {O::INGRenteTool, "Oranjebank", "De rentetool van Oranjebank", "Oranjebank Rentetool",
     {"Server", "API-sleutel", nullptr}, nullptr},
    {O::EDRWorksAdres, "EDR Works", "Het adres van EDR Works", "EDR Works", {"Adres EDR Works", nullptr, nullptr},
     nullptr},
    {O::EDRWebteller, "EDR Works", "De teller van EDR Works", "EDR Works", {"Server webteller", nullptr, nullptr},
     nullptr},
    {O::EDRPortaal, "EDR Works", "Het adres van het portaal van EDR Works", "Webpagina's",
     {"Portaal EDR Works", nullptr, nullptr}, nullptr},
    {O::WebTools, "Dravelin", "Het adres van de webtools", "Webpagina's", {"Webtools", nullptr, nullptr}, nullptr},
    {O::BeheersTool, "Dravelin", "Het adres van de beheertool", "Webpagina's", {"Beheertool", nullptr, nullptr},
     nullptr},
    {O::VeelgesteldeVragen, "Dravelin", "Het adres van de veelgestelde vragen", "Webpagina's",
     {"Veelgestelde vragen", nullptr, nullptr}, nullptr},
    {O::HulpOpAfstand, "Dravelin", "Het adres van de hulp op afstand", "Webpagina's",
     {"Hulp op afstand", nullptr, nullptr}, nullptr},
    {O::SchadeOfferteDienst, "Schadeverzekeraars", "Het adres van de offertedienst voor schadeverzekeringen",
     "Schade", {"Adres offertedienst", nullptr, nullptr}, nullptr},
    {O::SchadeVragenPagina, "Schadeverzekeraars", "De vragenpagina van de offertedienst voor schadeverzekeringen",
     "Schade", {"Vragenpagina", nullptr, nullptr}, nullptr},
    {O::NorthWestAanmelding, "NorthWest", "De aanmelding bij de rekenservice van NorthWest", "NorthWest",
     {"Gebruikersnaam rekendienst", "Wachtwoord rekendienst", nullptr}, "De aanvraag wordt niet verstuurd."},
    {O::CentraleDienst, "Dravelin", "De centrale dienst van Dravelin", "Centrale dienst",
     {"Server centrale dienst", nullptr, nullptr}, "Er is niets verstuurd."},
    {O::Vierlander, "Vierlander", "Het adres van Vierlander", "Vierlander TotalGiro",
     {"Server Vierlander", nullptr, nullptr}, "De aanvraag is niet verstuurd."},
    {O::Knab, "Knab", "De vergelijkingsdienst voor bankpakketten van Knab", "Knab",
     {"Server vergelijkingsdienst", nullptr, nullptr}, nullptr},
    {O::KTO, "Support Your Decision", "De dienst SYD (klanttevredenheidsonderzoek)", "SYD (KTO)",
     {"Server SYD", nullptr, nullptr}, nullptr},
    {O::KlaverbladAdres, "Klaverblad", "De premieservice van Klaverblad", "Premieservices",
     {"Adres premieservice Klaverblad", nullptr, nullptr}, nullptr},
    {O::KlaverbladKlantcode, "Klaverblad", "De klantcode (cid) voor de premieservice van Klaverblad",
     "Premieservices", {"Klantcode (cid) Klaverblad", nullptr, nullptr},
     "Geef de tien cijfers op die Klaverblad heeft toegekend."},
    {O::BrandNewDayAdres, "BrandNewDay", "De premieservice van BrandNewDay", "Premieservices",
     {"Adres premieservice BrandNewDay", nullptr, nullptr}, nullptr},
    {O::BrandNewDayAanmelding, "BrandNewDay", "De aanmelding bij de premieservice van BrandNewDay",
     "Premieservices", {"Applicatie-id BrandNewDay", "Wachtwoord BrandNewDay", nullptr}, "Er is niets verstuurd."},
    {O::NNEK, "NNEK", "De aanvraagdienst van NNEK", "NNEK",
     {"Adres aanvraagdienst", "Naamruimte aanvraagdienst", "Applicatiesleutel"},
     "Het openingsformulier kan daarom niet worden opgevraagd."},
    {O::Taxatieplatform, "Taxatieplatform", "Het adres van het taxatieplatform", "Taxatie",
     {"Server taxatieplatform", nullptr, nullptr}, nullptr},
    {O::Fitrex, "Fitrex", "Het adres van Fitrex", "Taxatie", {"Server Fitrex", nullptr, nullptr}, nullptr},
    {O::NTSFtp, "NTS", "De FTP-server van NTS", "Taxatie", {"FTP-server NTS", nullptr, nullptr}, nullptr},
    {O::NTSteller, "NTS", "De teller van taxatieaanvragen", "Taxatie", {"Server teller taxatieaanvragen", nullptr, nullptr},
     nullptr},
    {O::UnigarantFtp, "Unigarant", "De FTP-server van Unigarant", "Unigarant", {"FTP-server", nullptr, nullptr},
     "De aanvraag is niet verstuurd."},
    {O::NatHypBond, "Nationale Hypotheekbond", "De koppeling met de Nationale Hypotheekbond",
     "Nationale Hypotheekbond", {"Server", nullptr, nullptr}, "Er is niets verstuurd."},
};

constexpr bool opVolgorde()
{
    int i = 0;
    for (const InstellingWeigeringT &rij : kWeigeringen)
        if (int(rij.id) != i++ || rij.velden[0] == nullptr)
            return false;
    return true;
}
static_assert(opVolgorde(), "one row per OntbrekendT, in its order, each with a field");

QString aanhalen(const char *aTekst)
{
    return QLatin1Char('"') + QString::fromUtf8(aTekst) + QLatin1Char('"');
}

} // namespace

std::span<const InstellingWeigeringT> InstellingWeigeringen()
{
    return kWeigeringen;
}

const InstellingWeigeringT &InstellingWeigeringVan(OntbrekendT anId)
{
    return kWeigeringen[int(anId)];
}

QString Weigering(const InstellingWeigeringT &aRij)
{
    QStringList velden;
    for (const char *veld : aRij.velden)
        if (veld)
            velden << aanhalen(veld);
    QString waar;
    if (velden.size() == 1) {
        waar = QStringLiteral("het veld ") + velden.front();
    } else {
        const QString laatste = velden.takeLast();
        waar = QStringLiteral("de velden ") + velden.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
    }
    QString tekst = QStringLiteral("%1 is niet ingesteld: vul in de kantoorinstellingen op tabblad %2 %3 in.")
                        .arg(QString::fromUtf8(aRij.wat), aanhalen(aRij.tabblad), waar);
    if (aRij.gevolg)
        tekst += QLatin1Char(' ') + QString::fromUtf8(aRij.gevolg);
    return tekst;
}

QString Weigering(OntbrekendT anId)
{
    return Weigering(InstellingWeigeringVan(anId));
}
