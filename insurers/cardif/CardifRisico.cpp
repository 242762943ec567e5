#include "insurers/cardif/CardifRisico.h"

#include "core/base/Dates.h"
#include "core/base/Windows1252.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "products/bridge/ComponentTekst.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/BlackboxSettings.h"
#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/SubmapBibliotheek.h"

#include <QDate>
#include <cmath>
#include <cstring>

namespace {

constexpr ModuleRijT kCardifBaseRij = {"", "Cardif basis class", "Cardif", 98, 0};
constexpr ModuleRijT kCardifRisicoRij = {"CARDIFR", "Cardif Budget Life", "Cardif", 98, 4};
constexpr ModuleRijT kCardifLifeCareRij = {"CRDLC", "Cardif Life Care ORV", "Cardif", 98, 4};

constexpr DekkingRijT kCardifBbDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

constexpr DekkingRijT kCardifLcDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 3},
    {"Annuitair dalend", true, false, true, 4, 2, 2},
};

QString cardifDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("dd-MM-yyyy"));
}

// A zero-terminated text out of a fixed buffer; never past its end.
template <class C>
QString cardifTekst(const C *aBuffer, int aCapaciteit)
{
    int n = 0;
    while (n < aCapaciteit && aBuffer[n] != 0)
        ++n;
    if constexpr (sizeof(C) == 2)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(aBuffer), n);
    else
        return Windows1252T::decode(QByteArray(aBuffer, n));
}

} // namespace

// ---- Budget Life ------------------------------------------------------------

VerzekeringModuleInfoT CardifBBT::klasseInfo()
{
    return ::moduleInfo(kCardifBaseRij);
}

VerzekeringModuleInfoT CardifBBT::moduleInfo() const
{
    return klasseInfo();
}

void CardifBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoRisicoDekkingen = dekkingNamen(kCardifBbDekkingen);
    info().infoTermijnen = {1, 5};
    info().infoBeroepsKlassen.clear();
    info().infoPremieDepotMogelijk = false;
    info().infoPartnerAlleenMogelijk = true;
}

std::unique_ptr<BlackBoxRisicoDekkingT> CardifBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kCardifBbDekkingen, aNaam);
}

void CardifBBT::vulBbInvoer(BbInvoerT &b) const
{
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const QString &methode = client ? in.invoerClientDekkingMethode : in.invoerPartnerDekkingMethode;
    b.ingangsdatum = NaarUtf16(cardifDatum(in.invoerAanvangstDatum));
    b.dekking = NaarUtf16(methode.left(1));
    b.clientGeboorte = NaarUtf16(cardifDatum(in.invoerGeboorteDatumClient));
    b.clientGeslacht = NaarUtf16(in.invoerGeslachtClient == 0 ? QStringLiteral("M") : QStringLiteral("V"));
    b.partnerGeboorte = NaarUtf16(cardifDatum(in.invoerGeboorteDatumPartner));
    b.partnerGeslacht = NaarUtf16(in.invoerGeslachtPartner == 0 ? QStringLiteral("M") : QStringLiteral("V"));
    b.optie1 = NaarUtf16(QStringLiteral("P"));
    b.optie2 = NaarUtf16(QStringLiteral("A"));
    b.optie3 = NaarUtf16(QStringLiteral("nul"));
    b.polis.ingangsdatum = b.ingangsdatum.data();
    b.polis.looptijdMaanden = in.invoerMaandenLooptijd;
    b.polis.bedrag = client ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    b.polis.dekking = b.dekking.data();
    b.polis.annuiteitRente = (client ? in.invoerClientPercentage : in.invoerPartnerPercentage) / 100.0;
    b.personen.clientVerzekerd = client ? -1 : 0;
    b.personen.clientGeboortedatum = b.clientGeboorte.data();
    b.personen.clientGeslacht = b.clientGeslacht.data();
    b.personen.partnerVerzekerd = in.invoerPartnerVerzekerd ? -1 : 0;
    b.personen.partnerGeboortedatum = b.partnerGeboorte.data();
    b.personen.partnerGeslacht = b.partnerGeslacht.data();
    b.opties = {b.optie1.data(), b.optie2.data(), b.optie3.data()};
}

int CardifBBT::BerekenBbORV()
{
    if (!laadUitSubmap(fBibliotheek, {GetModuleMap(), PlatformPathsT::programFolder()}, QString(),
                       QLatin1String(kBestand), {CARDIF_BB_ORV}, QStringLiteral("Cardif"), foutmelding))
        return 1;
    BbInvoerT b;
    vulBbInvoer(b);
    CardifBbResultaatT r;
    std::memset(&r, 0, sizeof r);
    fBibliotheek.functie<CardifBbOrvT>(CARDIF_BB_ORV)(&b.polis, &b.personen, &b.opties, &r);
    if (r.status == 0) {
        uitvoerDirect().uitvoerPremie = 0;
        return weiger(cardifTekst(r.tekst1, CARDIF_BB_TEKST_CAPACITEIT) + QLatin1Char(':')
                      + cardifTekst(r.tekst2, CARDIF_BB_TEKST_CAPACITEIT));
    }
    // Stored directly: the outputs of this calculation stay.
    invoerDirect().invoerMaandenLooptijdPremieBetalen = r.premieduurMaanden;
    uitvoerDirect().uitvoerPremie = invoer().invoerPremieTermijn == 5 ? r.premieJaar : r.premieMaand;
    return 0;
}

VerzekeringModuleInfoT CardifrisicoBBT::klasseInfo()
{
    return ::moduleInfo(kCardifRisicoRij);
}

VerzekeringModuleInfoT CardifrisicoBBT::moduleInfo() const
{
    return klasseInfo();
}

void CardifrisicoBBT::Create()
{
    CardifBBT::Create();
    info().RendementInfoTekst = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    BlackboxLog(QStringLiteral("Cardif risico created"));
}

int CardifrisicoBBT::berekenPremie()
{
    return BerekenBbORV();
}

// ---- Life Care ----------------------------------------------------------------

VerzekeringModuleInfoT CardifLifeCareBBT::klasseInfo()
{
    return ::moduleInfo(kCardifLifeCareRij);
}

VerzekeringModuleInfoT CardifLifeCareBBT::moduleInfo() const
{
    return klasseInfo();
}

void CardifLifeCareBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoRisicoDekkingen = dekkingNamen(kCardifLcDekkingen);
    info().infoTermijnen = {1, 5};
    info().infoBeroepsKlassen.clear();
    info().infoPremieDepotMogelijk = false;
    info().infoPartnerAlleenMogelijk = true;
}

void CardifLifeCareBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> CardifLifeCareBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kCardifLcDekkingen, aNaam);
}

bool CardifLifeCareBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

bool CardifLifeCareBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

bool CardifLifeCareBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

int CardifLifeCareBBT::BepaalPremieDuur(int aMaanden) const
{
    const InvoerT &in = invoer();
    const QString &methode = in.invoerClientVerzekerd ? in.invoerClientDekkingMethode : in.invoerPartnerDekkingMethode;
    if (methode == QLatin1String("Gelijkblijvend"))
        return aMaanden;
    if (aMaanden >= 180)
        return aMaanden - 60;
    if (aMaanden >= 60)
        return int(std::trunc(aMaanden * 0.6));
    return aMaanden;
}

QString CardifLifeCareBBT::controleer() const
{
    const InvoerT &in = invoer();
    const int looptijd = in.invoerMaandenLooptijd;
    if (looptijd > 360)
        return QStringLiteral("The maximale looptijd is 30 jaar");
    if (looptijd < 60)
        return QStringLiteral("Looptijd verzekering minimaal 5 jaar.");
    const TDateTime start = in.invoerAanvangstDatum;
    const auto leeftijdFout = [&](TDateTime aGeboorte, const QString &aWie) -> QString {
        const int leeftijd = WholeYearsBetween(start, aGeboorte);
        if (leeftijd > 70)
            return aWie + QStringLiteral(" is ouder dan de maximaal toegestane leeftijd van 70");
        if (leeftijd + looptijd / 12 > 75)
            return aWie + QStringLiteral(" is op einddatum ouder dan 75");
        if (leeftijd < 18)
            return aWie + QStringLiteral(" is jonger dan de minimale leeftijd van 18");
        return QString();
    };
    // Only the insured are checked: a partner insured alone is not refused
    // for the client's age.
    if (in.invoerClientVerzekerd) {
        const QString fout = leeftijdFout(in.invoerGeboorteDatumClient, QStringLiteral("Cliënt"));
        if (!fout.isEmpty())
            return fout;
    }
    if (in.invoerPartnerVerzekerd)
        return leeftijdFout(in.invoerGeboorteDatumPartner, QStringLiteral("Partner"));
    return QString();
}

void CardifLifeCareBBT::vulLcInvoer(LcInvoerT &l) const
{
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    const bool beide = client && partner;
    l.geboortedatum1 = NaarAnsi(cardifDatum(client ? in.invoerGeboorteDatumClient : in.invoerGeboorteDatumPartner));
    l.geboortedatum2 = NaarAnsi(cardifDatum(in.invoerGeboorteDatumPartner));
    l.relatie1 = NaarAnsi(QStringLiteral("Vz1"));
    l.relatie2 = NaarAnsi(QStringLiteral("Vz2"));
    l.ingangsdatum = NaarAnsi(cardifDatum(in.invoerAanvangstDatum));
    CardifLcInvoerT &r = l.record;
    r.geboortedatum1 = l.geboortedatum1.constData();
    r.rookt1 = rookgedrag::rookt(client ? in.invoerRookgedragClient : in.invoerRookgedragPartner) ? 1 : 0;
    r.relatie1 = l.relatie1.constData();
    r.geboortedatum2 = beide ? l.geboortedatum2.constData() : nullptr;
    r.rookt2 = rookgedrag::rookt(in.invoerRookgedragPartner) ? 1 : 0;
    r.relatie2 = l.relatie2.constData();
    r.tweeVerzekerden = beide ? 1 : 0;
    r.termijn = in.invoerPremieTermijn == 1 ? 'M' : 'J';
    r.ingangsdatum = l.ingangsdatum.constData();
    r.looptijdMaanden = in.invoerMaandenLooptijd;
    r.premieSoort = 'E';
    r.bedrag = partner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    r.gelijkblijvend = in.invoerClientDekkingMethode == QLatin1String("Gelijkblijvend") ? 1 : 0;
    r.annuiteitPercentage =
        in.invoerClientDekkingMethode == QLatin1String("Annuitair dalend") ? in.invoerClientPercentage : 0.0;
    if (!client) {
        // A partner insured alone: the partner's cover.
        r.gelijkblijvend = in.invoerPartnerDekkingMethode == QLatin1String("Gelijkblijvend") ? 1 : 0;
        r.annuiteitPercentage =
            in.invoerPartnerDekkingMethode == QLatin1String("Annuitair dalend") ? in.invoerPartnerPercentage : 0.0;
    }
}

int CardifLifeCareBBT::berekenPremie()
{
    set(&InvoerT::invoerMaandenLooptijdPremieBetalen, BepaalPremieDuur(invoer().invoerMaandenLooptijd));
    const QString fout = controleer();
    if (!fout.isEmpty())
        return weiger(fout);
    LcInvoerT l;
    vulLcInvoer(l);
    std::vector<char> melding(CARDIF_LC_MELDING_CAPACITEIT, 0);
    std::vector<char> tweede(CARDIF_LC_TWEEDE_CAPACITEIT, 0);
    if (!laadUitSubmap(fBibliotheek, {TUtility::GetApplicationFolder(), PlatformPathsT::programFolder()}, QString(),
                       QLatin1String(kBestand), {CARDIF_LC_BEREKEN}, QStringLiteral("Cardif"), foutmelding))
        return 1;
    CardifLcResultaatT r;
    std::memset(&r, 0, sizeof r);
    r.melding = melding.data();
    r.meldingCapaciteit = CARDIF_LC_MELDING_CAPACITEIT;
    r.tweede = tweede.data();
    r.tweedeCapaciteit = CARDIF_LC_TWEEDE_CAPACITEIT;
    fBibliotheek.functie<CardifLcBerekenT>(CARDIF_LC_BEREKEN)(&l.record, &r);
    if (r.status != 0) {
        const QString tekst = cardifTekst(melding.data(), CARDIF_LC_MELDING_CAPACITEIT);
        return weiger(tekst.isEmpty() ? QStringLiteral("De rekenmodule van Cardif weigert de berekening (code %1).").arg(r.status)
                                      : tekst);
    }
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = invoer().invoerPremieTermijn == 1 ? r.premieMaand : r.premieJaar;
    return 0;
}

void registreerCardifRisicoFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<CardifrisicoBBT>();
    aRegistry.registreer<CardifLifeCareBBT>();
}
