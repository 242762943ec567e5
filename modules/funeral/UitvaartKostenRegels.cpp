#include "modules/funeral/UitvaartKostenRegels.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/catalogue/UitvaartKostenEnums.h"
#include "model/ModelUitvaart.h"

#include <QLocale>

#include <algorithm>

namespace {

using K = UitvaartKeuzeT;
using Soort = UitvaartSoortT;

template <class E>
const TableEnumerationAssignedValueT *lijstVan()
{
    return &E::getInstance();
}

#define TARVO_UITVAART_VELD(F) [](UitvaartDataT &d) -> DataSimpleFieldT & { return d.F; }

const UitvaartKeuzeRijT kKeuzes[] = {
    {K::UitvaartKeuze, "UitvaartKeuze", "Uitvaartkeuze", &lijstVan<UitvaartKeuzeEnumerationT>,
     TARVO_UITVAART_VELD(UitvaartKeuze)},
    {K::DuurGrafrecht, "DuurGrafrecht", "Duur grafrecht", &lijstVan<DuurGrafrechtEnumerationT>,
     TARVO_UITVAART_VELD(DuurGrafrecht)},
    {K::OnderhoudGraf, "OnderhoudGraf", "Onderhoud graf", &lijstVan<OnderhoudGrafEnumerationT>,
     TARVO_UITVAART_VELD(OnderhoudGraf)},
    {K::Opbaring, "Opbaring", "Opbaring", &lijstVan<OpbaringEnumerationT>, TARVO_UITVAART_VELD(Opbaring)},
    {K::ConsumptiesCondoleance, "ConsumptiesCondoleance", "Consumpties condoleance",
     &lijstVan<ConsumptiesCondoleanceEnumerationT>, TARVO_UITVAART_VELD(ConsumptiesCondoleance)},
    {K::AantalPersonen, "AantalPersonen", "Aantal personen", &lijstVan<AantalPersonenEnumerationT>,
     TARVO_UITVAART_VELD(AantalPersonen)},
    {K::AantalRouwkaarten, "AantalRouwkaarten", "Aantal rouwkaarten", &lijstVan<AantalRouwkaartenEnumerationT>,
     TARVO_UITVAART_VELD(AantalRouwkaarten)},
    {K::ToeslagRouwkaarten, "ToeslagRouwkaarten", "Toeslag rouwkaarten", &lijstVan<ToeslagRouwkaartenEnumerationT>,
     TARVO_UITVAART_VELD(ToeslagRouwkaarten)},
    {K::CondoleanceBox, "CondoleanceBox", "CondoleanceBox", &lijstVan<CondoleanceBoxEnumerationT>,
     TARVO_UITVAART_VELD(CondoleanceBox)},
    {K::Advertenties, "Advertenties", "Advertenties", &lijstVan<AdvertentiesEnumerationT>,
     TARVO_UITVAART_VELD(Advertenties)},
    {K::Dankbetuigingen, "Dankbetuigingen", "Dankbetuigingen", &lijstVan<DankbetuigingenEnumerationT>,
     TARVO_UITVAART_VELD(Dankbetuigingen)},
    {K::UitvoeringKist, "Uitvoeringkist", "Uitvoering kist", &lijstVan<UitvoeringKistEnumerationT>,
     TARVO_UITVAART_VELD(UitvoeringKist)},
    {K::Lijkwade, "Lijkwade", "Lijkwade", &lijstVan<LijkwadeEnumerationT>, TARVO_UITVAART_VELD(Lijkwade)},
    {K::Extra, "Extra", "Extra", &lijstVan<ExtraEnumerationT>, TARVO_UITVAART_VELD(Extra)},
    {K::Bloemenbijdekist, "Bloemenbijdekist", "Bloemen bij de kist", &lijstVan<BloemenbijdekistEnumerationT>,
     TARVO_UITVAART_VELD(Bloemenbijdekist)},
    {K::Rouwauto, "Rouwauto", "Toeslag rouwauto", &lijstVan<RouwautoEnumerationT>, TARVO_UITVAART_VELD(Rouwauto)},
    {K::AantalVolgautoos, "AantalVolgautoos", "Aantal Volgauto's", nullptr, TARVO_UITVAART_VELD(AantalVolgautoos)},
    {K::Volgauto, "Volgauto", "Toeslag per volgauto", &lijstVan<VolgautoEnumerationT>, TARVO_UITVAART_VELD(Volgauto)},
    {K::SpeciaalVervoer, "Speciaalvervoer", "Speciaal vervoer", &lijstVan<SpeciaalVervoerEnumerationT>,
     TARVO_UITVAART_VELD(SpeciaalVervoer)},
    {K::Plechtigheid, "Plechtigheid", "Plechtigheid", &lijstVan<PlechtigheidEnumerationT>,
     TARVO_UITVAART_VELD(Plechtigheid)},
    {K::Consumpties, "Consumpties", "Consumpties", &lijstVan<ConsumptiesEnumerationT>,
     TARVO_UITVAART_VELD(Consumpties)},
    {K::Verstrooiing, "Verstrooiing", "Verstrooiing", &lijstVan<VerstrooiingEnumerationT>,
     TARVO_UITVAART_VELD(Verstrooiing)},
    {K::Nagedachtenis, "Nagedachtenis", "Nagedachtenis", &lijstVan<NagedachtenisEnumerationT>,
     TARVO_UITVAART_VELD(Nagedachtenis)},
    {K::PersoonlijkeHerinnering, "Persoonlijkeherinnering", "Persoonlijke herinnering",
     &lijstVan<PersoonlijkeHerinneringEnumerationT>, TARVO_UITVAART_VELD(PersoonlijkeHerinnering)},
    {K::Bijzettingvandeas, "Bijzettingvandeas", "Bijzetting van de as", &lijstVan<BijzettingvandeasEnumerationT>,
     TARVO_UITVAART_VELD(Bijzettingvandeas)},
    {K::Gedenkteken, "Gedenkteken", "Gedenkteken", &lijstVan<GedenktekenEnumerationT>,
     TARVO_UITVAART_VELD(Gedenkteken)},
    {K::BuitenlandsTransport, "BuitenlandsTransport", "Buitenlands transport",
     &lijstVan<BuitenlandsTransportEnumerationT>, TARVO_UITVAART_VELD(BuitenlandsTransport)},
    {K::Afscheidsceremonie, "Afscheidsceremonie", "Afscheidsceremonie", &lijstVan<AfscheidsceremonieEnumerationT>,
     TARVO_UITVAART_VELD(Afscheidsceremonie)},
    {K::RitueleBewassing, "Rituelebewassing", "Rituele bewassing", &lijstVan<RitueleBewassingEnumerationT>,
     TARVO_UITVAART_VELD(RitueleBewassing)},
    {K::Aflegvereniging, "Aflegvereniging", "Aflegvereniging", &lijstVan<AflegVerenigingEnumerationT>,
     TARVO_UITVAART_VELD(Aflegvereniging)},
    {K::RitueleAttributen, "RitueleAttributen", "Rituele attributen", &lijstVan<RitueleAttributenEnumerationT>,
     TARVO_UITVAART_VELD(RitueleAttributen)},
    {K::SurinaamseRadio, "SurinaamseRadio", "Surinaamse radio", &lijstVan<SurinaamseRadioEnumerationT>,
     TARVO_UITVAART_VELD(SurinaamseRadio)},
    {K::VervoerBuitenland, "VervoerBuitenland", "Vervoer buitenland", &lijstVan<VervoerBuitenlandEnumerationT>,
     TARVO_UITVAART_VELD(VervoerBuitenland)},
    {K::BekistingMoslimgraf, "BekistingMoslimgraf", "Bekisting moslimgraf",
     &lijstVan<BekistingMoslimgrafEnumerationT>, TARVO_UITVAART_VELD(BekistingMoslimgraf)},
};
#undef TARVO_UITVAART_VELD
static_assert(std::size(kKeuzes) == size_t(kAantalUitvaartKeuzes));

// The orders of the shown choices, by page and type.
const std::vector<K> kBegrafenis1 = {
    K::UitvaartKeuze, K::DuurGrafrecht, K::OnderhoudGraf, K::Opbaring, K::AantalPersonen,
    K::ConsumptiesCondoleance, K::AantalRouwkaarten, K::ToeslagRouwkaarten, K::CondoleanceBox, K::Advertenties,
    K::Dankbetuigingen, K::UitvoeringKist, K::Lijkwade, K::Extra, K::Bloemenbijdekist,
    K::Rouwauto, K::AantalVolgautoos, K::Volgauto, K::SpeciaalVervoer, K::Plechtigheid};
const std::vector<K> kCrematie1 = {
    K::Opbaring, K::AantalPersonen, K::ConsumptiesCondoleance, K::AantalRouwkaarten, K::ToeslagRouwkaarten,
    K::CondoleanceBox, K::Advertenties, K::Dankbetuigingen, K::Lijkwade, K::Extra,
    K::Bloemenbijdekist, K::Rouwauto, K::AantalVolgautoos, K::Volgauto, K::SpeciaalVervoer,
    K::Plechtigheid, K::Consumpties, K::Verstrooiing, K::Nagedachtenis, K::PersoonlijkeHerinnering};
const std::vector<K> kBegrafenis2 = {
    K::Consumpties, K::PersoonlijkeHerinnering, K::Gedenkteken, K::BuitenlandsTransport, K::Afscheidsceremonie,
    K::RitueleBewassing, K::Aflegvereniging, K::RitueleAttributen, K::SurinaamseRadio, K::VervoerBuitenland,
    K::BekistingMoslimgraf};
const std::vector<K> kCrematie2 = {
    K::Bijzettingvandeas, K::BuitenlandsTransport, K::Afscheidsceremonie, K::RitueleBewassing, K::Aflegvereniging,
    K::RitueleAttributen, K::SurinaamseRadio, K::VervoerBuitenland};
const std::vector<K> kGeen;

bool bevat(const std::vector<K> &aLijst, K aKeuze)
{
    return std::find(aLijst.begin(), aLijst.end(), aKeuze) != aLijst.end();
}

// The price of a shown choice; the refreshments per person.
double prijs(const UitvaartKostenStandT &aStand, K aKeuze)
{
    const double a = UitvaartKeuzeWaarde(aKeuze, aStand[aKeuze]);
    switch (aKeuze) {
    case K::ConsumptiesCondoleance:
    case K::Consumpties:
        return a * UitvaartKeuzeWaarde(K::AantalPersonen, aStand[K::AantalPersonen]);
    case K::AantalPersonen:
    case K::AantalVolgautoos:
        return 0;
    case K::Volgauto: {
        const int autos = std::max(0, aStand.aantalVolgautoos);
        return autos * kVolgautoTarief + autos * a;
    }
    case K::ToeslagRouwkaarten: {
        const int toeslag = aStand[K::ToeslagRouwkaarten];
        // The entries with colour: "Luxe, Kleur", "Luxe, Foto, Kleur", "Foto, Kleur", "Kleur".
        const bool kleur = toeslag == 3 || toeslag == 4 || toeslag == 6 || toeslag == 7;
        const int kaarten = std::clamp(aStand[K::AantalRouwkaarten], 0, 3) * 50;
        return a + (kleur ? RoundHalfEven(kaarten * kKleurPerKaart) : 0);
    }
    default:
        return a;
    }
}

double som(const UitvaartKostenStandT &aStand, const std::vector<K> &aGetoond)
{
    double s = 0;
    for (K keuze : aGetoond)
        s += prijs(aStand, keuze);
    return s;
}

} // namespace

const UitvaartKeuzeRijT &UitvaartKeuzeRij(UitvaartKeuzeT aKeuze)
{
    return kKeuzes[size_t(aKeuze)];
}

double UitvaartKeuzeWaarde(UitvaartKeuzeT aKeuze, int aWaarde)
{
    const UitvaartKeuzeRijT &rij = UitvaartKeuzeRij(aKeuze);
    if (!rij.lijst)
        return 0;
    const TableEnumerationAssignedValueT &lijst = *rij.lijst();
    return aWaarde >= 0 && aWaarde < lijst.count() ? lijst.assignedValueForIndex(aWaarde) : 0;
}

const std::vector<UitvaartKeuzeT> &UitvaartVolgorde1(UitvaartSoortT aSoort)
{
    return aSoort == Soort::Begrafenis ? kBegrafenis1 : aSoort == Soort::Crematie ? kCrematie1 : kGeen;
}

const std::vector<UitvaartKeuzeT> &UitvaartVolgorde2(UitvaartSoortT aSoort)
{
    return aSoort == Soort::Begrafenis ? kBegrafenis2 : kCrematie2;
}

UitvaartZichtT UitvaartZicht1(UitvaartKeuzeT aKeuze, UitvaartSoortT aSoort)
{
    const bool getoond = bevat(UitvaartVolgorde1(aSoort), aKeuze);
    const bool wachtOpUV32 =
        aSoort == Soort::Begrafenis && (aKeuze == K::Consumpties || aKeuze == K::PersoonlijkeHerinnering);
    return {getoond, getoond || wachtOpUV32};
}

UitvaartZichtT UitvaartZicht2(UitvaartKeuzeT aKeuze, UitvaartSoortT aSoort)
{
    const bool getoond = bevat(UitvaartVolgorde2(aSoort), aKeuze);
    return {getoond, getoond};
}

UitvaartRasterPlekT UitvaartRasterPlek(int aVolgnummer)
{
    return aVolgnummer < 14 ? UitvaartRasterPlekT{aVolgnummer, 0} : UitvaartRasterPlekT{aVolgnummer - 14, 1};
}

double UitvaartSubtotaal1(const UitvaartKostenStandT &aStand)
{
    if (aStand.soort == Soort::Geen)
        return 0;
    const double basis = aStand.soort == Soort::Begrafenis ? UitvaartTypeEnumerationT::getInstance().assignedValueForIndex(0)
                                                             : UitvaartTypeEnumerationT::getInstance().assignedValueForIndex(1);
    return aStand.gemeenteGrafkosten + basis + som(aStand, UitvaartVolgorde1(aStand.soort));
}

double UitvaartSubtotaal2(const UitvaartKostenStandT &aStand)
{
    const Soort soort = aStand.soort == Soort::Begrafenis ? Soort::Begrafenis : Soort::Crematie;
    return som(aStand, UitvaartVolgorde2(soort)) + aStand.meerkosten;
}

QString UitvaartVerschilTekst(double anOud, double aNieuw)
{
    const double verschil = RoundHalfEven(aNieuw - anOud, 2);
    if (anOud == 0 || verschil == 0)
        return {};
    QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    nl.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Uitvaartkosten (") + (verschil > 0 ? QLatin1Char('+') : QLatin1Char('-'))
        + nl.toString(std::abs(verschil), 'f', QLocale::FloatingPointShortest) + QLatin1Char(')');
}

QString UitvaartGemeenteNaam(const QString &aOpgeslagen)
{
    const int eind = aOpgeslagen.indexOf(QStringLiteral("   ("));
    return eind < 0 ? aOpgeslagen : aOpgeslagen.left(eind);
}

QString UitvaartGemeenteTekst(const QString &aNaam, double aKosten)
{
    return aNaam + QStringLiteral("   (") + FormatBedragKaal(aKosten, true) + QLatin1Char(')');
}
