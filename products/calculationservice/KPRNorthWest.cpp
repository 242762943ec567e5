#include "products/calculationservice/KPRNorthWest.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <QUrl>

#include <QXmlStreamWriter>

namespace {

using S = KPRSoortT;

constexpr KPRVeldT kNwPersoonVelden[] = {{"Achternaam"},
                                         {"Voorletters"},
                                         {"Voornaam"},
                                         {"Tussenvoegsel"},
                                         {"Burgerservicenummer"},
                                         {"BurgerlijkestaatId", S::Geheel},
                                         {"Geboortedatum"},
                                         {"GeslachtId", S::Geheel}};
constexpr KPRKlasseT kNwPersoon = kprKlasse("TKPRNorthWestPersoon", kNwPersoonVelden);
constexpr KPRVeldT kNwVerzekerdeVelden[] = {{"Persoon", S::Object, &kNwPersoon},
                                            {"IsVerzekeringnemer", S::JaNee},
                                            {"BetaalwijzeId", S::Geheel},
                                            {"Indexatie", S::JaNee},
                                            {"Premie", S::Getal},
                                            {"PeriodiciteitId", S::Geheel},
                                            {"ProductId", S::Geheel},
                                            {"Verzekerdbedrag", S::Getal},
                                            {"ProvisieregelingId", S::Geheel},
                                            {"Rekeningnummer"},
                                            {"Ingangsdatum"},
                                            {"PolisReferentie"},
                                            {"LooptijdId", S::Geheel}};
constexpr KPRKlasseT kNwVerzekerde = kprKlasse("TKPRNorthWestVerzekerdeItem", kNwVerzekerdeVelden);
constexpr KPRVeldT kNwNemerVelden[] = {{"Persoon", S::Object, &kNwPersoon},
                                       {"Adres"},
                                       {"Huisnummer"},
                                       {"Huisnummertoevoeging"},
                                       {"Postcode"},
                                       {"Plaats"},
                                       {"Land"},
                                       {"Telefoon"},
                                       {"Mobiel"},
                                       {"Email"}};
constexpr KPRKlasseT kNwNemer = kprKlasse("TKPRNorthWestVerzekeringnemer", kNwNemerVelden);
constexpr KPRVeldT kNwAanvraagVelden[] = {{"TussenpersoonId", S::Geheel},
                                          {"LabelId", S::Geheel},
                                          {"AanvraagReferentie"},
                                          {"AanvraagId", S::Geheel},
                                          {"Verzekerden", S::Lijst, &kNwVerzekerde},
                                          {"VerzekeringNemer", S::Object, &kNwNemer}};
constexpr KPRKlasseT kNwAanvraag = kprKlasse("TKPRNorthWestAanvraag", kNwAanvraagVelden);

QString nwElement(const QString &aNaam, const QString &aWaarde)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeTextElement(aNaam, aWaarde);
    return uit;
}

} // namespace

std::optional<UwsAanmeldingT> UwsAanmeldingT::lees()
{
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("UWS"), false);
    UwsAanmeldingT a;
    a.gebruiker = reg.readString(QStringLiteral("Gebruiker")).value_or(QString()).trimmed();
    a.wachtwoord = SecretStoreT::instance().get(QString::fromLatin1(kGeheim));
    if (a.gebruiker.isEmpty() || a.wachtwoord.isEmpty())
        return std::nullopt;
    return a;
}

QString UwsDemonstratieTussenpersoon()
{
    const QString host = QUrl(TQDWUniversalWebservice::standaardAdres()).host().toLower();
    if (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost") && host != QLatin1String("::1"))
        return QString();
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("UWS"), false);
    return reg.readString(QStringLiteral("NorthWestTussenpersoon")).value_or(QString()).trimmed();
}

TKPRNorthWest::TKPRNorthWest(const UwsAanmeldingT &anAanmelding)
    : fGebruiker(anAanmelding.gebruiker), fWachtwoord(anAanmelding.wachtwoord),
      fAanvraag(std::make_unique<KPRObjectT>(kNwAanvraag))
{
}

TKPRNorthWest::~TKPRNorthWest() = default;

QString TKPRNorthWest::eigenschappenXML() const
{
    return nwElement(QStringLiteral("USERNAME"), fGebruiker) + nwElement(QStringLiteral("PASSWORD"), fWachtwoord)
           + fAanvraag->xml(QStringLiteral("AANVRAAG"));
}
