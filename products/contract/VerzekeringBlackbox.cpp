#include "products/contract/VerzekeringBlackbox.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/PlatformPaths.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/RekenProgramma.h"
#include "products/productdb/BlackboxSettings.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"

#include <QMutex>
#include <QMutexLocker>

#include <utility>
#include <cmath>

namespace {

// Sets the flag when the thread's count of calls into outside components (a
// library's entries, an insurer's programs) moved while the guard lived;
// also when the calculation ends by an exception.
class ComponentAanroepWachterT
{
public:
    using TellerT = unsigned long long (*)();
    ComponentAanroepWachterT(bool &aVlag, TellerT aTeller) : fVlag(aVlag), fTeller(aTeller), fVoor(aTeller()) {}
    ~ComponentAanroepWachterT()
    {
        if (fTeller() != fVoor)
            fVlag = true;
    }
    ComponentAanroepWachterT(const ComponentAanroepWachterT &) = delete;
    ComponentAanroepWachterT &operator=(const ComponentAanroepWachterT &) = delete;

private:
    bool &fVlag;
    const TellerT fTeller;
    const unsigned long long fVoor;
};

QMutex &vensterLock()
{
    static QMutex theLock;
    return theLock;
}

VerzekeringBlackboxT::MeldingVensterT &meldingVenster()
{
    static VerzekeringBlackboxT::MeldingVensterT theVenster;
    return theVenster;
}

// The number of payments a year of a premium term; 0 for a one-off or
// premium-free term.
double termijnenPerJaar(int aTermijn)
{
    return ConvertTermAmount(aTermijn, true, 1.0);
}

QString veldTekst(bool aWaarde)
{
    return aWaarde ? QStringLiteral("True") : QStringLiteral("False");
}
QString veldTekst(int aWaarde)
{
    return QString::number(aWaarde);
}
QString veldTekst(double aWaarde)
{
    return FloatToText(aWaarde);
}
QString veldTekst(const QString &aWaarde)
{
    return aWaarde;
}

} // namespace

VerzekeringBlackboxT::VerzekeringBlackboxT(ProductDb &aDb)
    : fDb(aDb)
{
}

VerzekeringBlackboxT::VerzekeringBlackboxT()
    : VerzekeringBlackboxT(ProductDb::instance())
{
}

VerzekeringBlackboxT::~VerzekeringBlackboxT() = default;

// ---- Inputs -----------------------------------------------------------------------

void VerzekeringBlackboxT::SetGewijzigd(bool aGewijzigd)
{
    fGewijzigd = aGewijzigd;
    ClearUitvoer();
}

void VerzekeringBlackboxT::invoerGezet(const void *aVeld)
{
    // Derived inputs first: the age follows the birth date (and the start
    // date), the annuity insured follow the client and partner, and the
    // annuity duration and "lifelong" exclude each other.
    InvoerT &in = fInvoer;
    if (aVeld == &in.invoerGeboorteDatumClient || aVeld == &in.invoerGeboorteDatumPartner
        || aVeld == &in.invoerAanvangstDatum)
        werkLeeftijdenBij();
    if (aVeld == &in.invoerGeboorteDatumClient)
        in.invoerLijfrenteGeboorteDatum1 = in.invoerGeboorteDatumClient;
    else if (aVeld == &in.invoerGeboorteDatumPartner)
        in.invoerLijfrenteGeboorteDatum2 = in.invoerGeboorteDatumPartner;
    else if (aVeld == &in.invoerGeslachtClient)
        in.invoerLijfrenteGeslacht1 = in.invoerGeslachtClient;
    else if (aVeld == &in.invoerGeslachtPartner)
        in.invoerLijfrenteGeslacht2 = in.invoerGeslachtPartner;
    else if (aVeld == &in.invoerLijfrenteDuurInMaanden && in.invoerLijfrenteDuurInMaanden != 0)
        in.invoerLijfrenteLevenslang = false;
    else if (aVeld == &in.invoerLijfrenteLevenslang && in.invoerLijfrenteLevenslang)
        in.invoerLijfrenteDuurInMaanden = 0;

    SetterSoortT soort = SetterSoortT::Wist;
    InvoerT::velden([&](const char *, auto aLid, SetterSoortT aSoort) {
        if (static_cast<const void *>(&(fInvoer.*aLid)) == aVeld)
            soort = aSoort;
    });
    if (soort == SetterSoortT::Wist)
        SetGewijzigd(true);
    else
        fGewijzigd = true;
}

void VerzekeringBlackboxT::werkLeeftijdenBij()
{
    const auto leeftijd = [&](TDateTime aGeboorte) {
        if (aGeboorte <= 0 || fInvoer.invoerAanvangstDatum <= 0 || aGeboorte > fInvoer.invoerAanvangstDatum)
            return 0;
        try {
            return WholeYearsBetween(fInvoer.invoerAanvangstDatum, aGeboorte);
        } catch (const EConvertError &) {
            return 0;
        }
    };
    fInvoer.invoerLeeftijdClient = leeftijd(fInvoer.invoerGeboorteDatumClient);
    fInvoer.invoerLeeftijdPartner = leeftijd(fInvoer.invoerGeboorteDatumPartner);
}

void VerzekeringBlackboxT::ResetInvoer()
{
    fInvoer = InvoerT{};
    fMutaties.clear();
    SetGewijzigd(true);
}

QString VerzekeringBlackboxT::GetProvisieCodes(int anIndex) const
{
    return anIndex >= 0 && anIndex < fInfo.ProvisieCodes.size() ? fInfo.ProvisieCodes.at(anIndex) : QString();
}

QString VerzekeringBlackboxT::getProvisieTeksten(int anIndex) const
{
    return anIndex >= 0 && anIndex < fInfo.ProvisieTeksten.size() ? fInfo.ProvisieTeksten.at(anIndex) : QString();
}

QString VerzekeringBlackboxT::GetIndexTekst(int) const
{
    return QString();
}

// ---- Outputs -------------------------------------------------------------------------

void VerzekeringBlackboxT::ClearUitvoer()
{
    fUitvoer = UitvoerT{};
    fJaarResultaten.clear();
    fTotaalResultaat = BlackBoxJaarResultaatT{};
    fVersie.clear();
}

QString VerzekeringBlackboxT::GetVersie() const
{
    return fVersie.isEmpty() ? QString::fromLatin1(kStandaardVersie) : fVersie;
}

// ---- Capability lists ------------------------------------------------------------------

int VerzekeringBlackboxT::getInfoTermijnen(int anIndex)
{
    if (anIndex < 0 || anIndex >= getAantalTermijnen()) {
        foutmelding = QStringLiteral("Verkeerde index bij Termijnen opgegeven.");
        return 1;
    }
    return fInfo.infoTermijnen[std::size_t(anIndex)];
}

int VerzekeringBlackboxT::getInfoHoogTermijnen(int anIndex)
{
    if (anIndex < 0 || anIndex >= getAantalHoogTermijnen()) {
        foutmelding = QStringLiteral("Verkeerde index bij HoogTermijnen opgegeven.");
        return 1;
    }
    return fInfo.infoHoogTermijnen[std::size_t(anIndex)];
}

QString VerzekeringBlackboxT::getInfoBeroepsKlasse(int anIndex)
{
    if (anIndex < 0 || anIndex >= getAantalBeroepsKlassen()) {
        foutmelding = QStringLiteral("Verkeerde Beroepsklasse opgegeven.");
        return QString();
    }
    return fInfo.infoBeroepsKlassen.at(anIndex);
}

QString VerzekeringBlackboxT::getInfoRisicoDekking(int anIndex)
{
    if (anIndex < 0 || anIndex >= getAantalRisicoDekkingen()) {
        foutmelding = QStringLiteral("Verkeerde index bij Risico Dekking opgegeven.");
        return QString();
    }
    return fInfo.infoRisicoDekkingen.at(anIndex);
}

QString VerzekeringBlackboxT::getInfoPremieSplitsings(int anIndex)
{
    if (anIndex < 0 || anIndex >= getAantalPremieSplitsings()) {
        foutmelding = QStringLiteral("Verkeerde index bij PremieSplitsings opgegeven.");
        return QString();
    }
    return fInfo.infoPremieSplitsingen.at(anIndex);
}

// ---- Checks -----------------------------------------------------------------------------

int VerzekeringBlackboxT::CheckPremieOfKoopsom()
{
    if (fInvoer.invoerPremie == 0 && fInvoer.invoerAanvangsStortingZonderInbreng == 0)
        return weiger(QStringLiteral("Premie/koopsom niet ingevuld"));
    return 0;
}

int VerzekeringBlackboxT::CheckBerekenPremie()
{
    const InvoerT &in = fInvoer;
    if (in.invoerAanvangsStortingZonderInbreng != 0) {
        if (in.invoerAantalWisselStortingen <= 0 && in.invoerDuurWisselStortingen <= 0
            && in.invoerHoogLaagVerhouding <= 0 && in.invoerKapitaal == 0 && in.invoerGarantieKapitaal == 0)
            return weiger(QStringLiteral("Als een aanvangsstorting is ingevuld dan moet of de premieverhouding of het "
                                         "aantal c.q. duur wissel stortingen of het doelkapitaal zijn opgegeven."));
    } else if (in.invoerHoogLaagConstructie && in.invoerKapitaal == 0) {
        return weiger(QStringLiteral(
            "Aanvangsstorting noch doelkapitaal niet ingevuld terwijl \"Hoog Laag constructie\" actief is."));
    }
    return 0;
}

int VerzekeringBlackboxT::CheckGeenPremieWissel()
{
    if (fInvoer.invoerPremieWissel != 0)
        return weiger(QStringLiteral("PremieWissel niet toegestaan bij deze berekening"));
    if (fInvoer.invoerKapitaal == 0 && fInvoer.invoerPremie < 0)
        return weiger(QStringLiteral("Geen kapitaal ingevuld"));
    return 0;
}

int VerzekeringBlackboxT::CheckPremieZonderKoopsom()
{
    const InvoerT &in = fInvoer;
    if (in.invoerAanvangsStortingZonderInbreng != 0)
        return weiger(QStringLiteral("Koopsom niet toegestaan bij deze berekening"));
    if (in.invoerPremie == 0)
        return weiger(QStringLiteral("Geen Premie ingevuld"));
    if (in.invoerHoogLaagConstructie && in.invoerAantalWisselStortingen <= 0 && in.invoerDuurWisselStortingen <= 0)
        return weiger(QStringLiteral("Aantal c.q. duur wisselstortingen niet ingevuld"));
    if (in.invoerKapitaal == 0)
        return weiger(QStringLiteral("Geen Kapitaal ingevuld"));
    return 0;
}

int VerzekeringBlackboxT::CheckDoelkapitaal()
{
    if (fInvoer.invoerKapitaal == 0)
        return weiger(QStringLiteral("Er is geen doelkapitaal opgegeven."));
    return 0;
}

int VerzekeringBlackboxT::CheckDoelkapitaalEnWissel()
{
    if (CheckDoelkapitaal() != 0)
        return 1;
    const InvoerT &in = fInvoer;
    if (!fInfo.infoVrijeHoogLaagVerhouding && in.invoerPremieWissel != 0
        && (in.invoerAantalWisselStortingen > 0 || in.invoerDuurWisselStortingen > 0))
        return weiger(QStringLiteral("Omdat een premieverhouding van 1:10 verplicht is, mag een wissel premie niet "
                                     "samen met het aantal c.q. duur wissel stortingen worden opgegeven."));
    return 0;
}

int VerzekeringBlackboxT::CheckOverig()
{
    return 0;
}

int VerzekeringBlackboxT::CheckDepot()
{
    if (fInvoer.invoerPremieDepotRente <= 0)
        return weiger(QStringLiteral("Depotrente moet groter dan 0 % zijn"));
    if (fInvoer.invoerPremie <= 0 && fInvoer.invoerAanvangsStortingZonderInbreng <= 0)
        return weiger(QStringLiteral("Voor het berekenen van een depotbedrag moet de premie of aanvangstorting "
                                     "bekend zijn."));
    return 0;
}

int VerzekeringBlackboxT::CheckLijfrenteVerzekerden()
{
    if (fInvoer.invoerLijfrenteAantalVerz >= 3)
        return weiger(QStringLiteral("Aantal verzekerde voor lijfrente te groot"));
    if (fInvoer.invoerLijfrenteAantalVerz <= 0)
        return weiger(QStringLiteral("Aantal verzekerde voor lijfrente is nul."));
    return 0;
}

int VerzekeringBlackboxT::CheckLijfrenteUitkering()
{
    if (fInvoer.invoerLijfrenteAantalVerz >= 3)
        return weiger(QStringLiteral("Aantal verzekerden voor lijfrente te groot"));
    if (fInvoer.invoerLijfrenteAantalVerz <= 0)
        return weiger(QStringLiteral("Aantal verzekerden voor lijfrente is nul."));
    if (fInvoer.invoerLijfrenteUitkering <= 0)
        return weiger(QStringLiteral("Lijfrente uitkering is niet opgegeven."));
    return 0;
}

int VerzekeringBlackboxT::CheckInvoer()
{
    // Fund shares count once the user has chosen some.
    if (fFondsenGeladen && fFondsen.aantalMetDeelname() > 0) {
        double som = 0;
        for (const BlackBoxFondsT &f : fFondsen.fondsen())
            som += RoundHalfEven(f.Deelname);
        if (som != 100)
            return weiger(QStringLiteral("De som van de deelname percentages in fondsen is ongelijk aan 100%"));
    }
    if (fInvoer.invoerClientVerzekerd && fInvoer.invoerClientDekkingMethode.trimmed().isEmpty())
        return weiger(QStringLiteral("Er is geen dekkingsmethode opgegeven voor de cliënt."));
    if (fInvoer.invoerPartnerVerzekerd && fInvoer.invoerPartnerDekkingMethode.trimmed().isEmpty())
        return weiger(QStringLiteral("Er is geen dekkingsmethode opgegeven voor de Partner."));
    if (fInvoer.invoerLijfrente && (fInvoer.invoerLijfrenteAantalVerz < 1 || fInvoer.invoerLijfrenteAantalVerz > 2))
        return weiger(QStringLiteral("Lijfrente kan minimaal voor 1, maximaal voor 2 personen worden afgesloten."));
    return 0;
}

// ---- Creation -----------------------------------------------------------------------------

void VerzekeringBlackboxT::InitUitgangsPositie()
{
    fUitgangsPositie = BlackboxUitgangsPositieT();
}

void VerzekeringBlackboxT::InitPaden()
{
    Werkmap = GetModuleMap();
}

void VerzekeringBlackboxT::Create()
{
    foutmelding.clear();
    fInvoer = InvoerT{};
    fMutaties.clear();
    fInfo = InfoT{};
    ClearUitvoer();
    fVersie = QString::fromLatin1(kStandaardVersie);
    fGewijzigd = false;
    RekenmoduleGeladen = false;
    RekenprogrammaAangeroepen = false;
    RekenmoduleAangeroepen = false;
    fFondsen = BlackBoxFondsControllerT();
    fFondsenGeladen = false;
    InitUitgangsPositie();
    if (!fMaatschappij) {
        try {
            TMaatschappijDB lezer(fDb);
            fMaatschappij = lezer.GetMaatschappij(MaatschappijID());
        } catch (const ProductDbError &) {
            foutmelding =
                QStringLiteral("De fondsen van dit verzekeringsproduct kunnen niet uit de database worden gelezen.");
        }
    }
    InitPaden();
}

std::unique_ptr<BlackBoxRisicoDekkingT> VerzekeringBlackboxT::GetRisicoDekking(const QString &) const
{
    return nullptr;
}

bool VerzekeringBlackboxT::DekkingsMethodenGelijk(const QString &) const
{
    return VerzekeringsVorm() == 4;
}

bool VerzekeringBlackboxT::VerzekerdeBedragenGelijk(const QString &) const
{
    return false;
}

bool VerzekeringBlackboxT::BedragenGelijkHouden(const QString &) const
{
    return false;
}

bool VerzekeringBlackboxT::PercentagesGelijk(const QString &) const
{
    return false;
}

bool VerzekeringBlackboxT::AnnuitairePercentagesGelijk(const QString &) const
{
    return false;
}

bool VerzekeringBlackboxT::PVIdekkingenGelijk(const QString &) const
{
    return false;
}

double VerzekeringBlackboxT::getinfoRendementKeuze(int, bool)
{
    if (!fInfo.RendementKeuzeNietVrij)
        toonMelding(QStringLiteral(
            "BB:De functie getinfoRendementKeuze wordt aangeroepen terwijl er vrije rendementkeuze is."));
    return 0;
}

// ---- Calculation ---------------------------------------------------------------------------

int VerzekeringBlackboxT::leidAf(int aUitgangsPositie)
{
    // Fills in what the starting position leaves open from what it gives.
    const InvoerT &in = fInvoer;
    const double perJaar = termijnenPerJaar(in.invoerPremieTermijn);
    const double perJaarWissel = termijnenPerJaar(in.invoerTermijnWissel);
    const double jaarLaag = in.invoerPremie * perJaar;
    const double verhouding = in.invoerHoogLaagVerhouding;
    switch (aUitgangsPositie) {
    case 0: // the premium alone
        set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
        set(&InvoerT::invoerPremieWissel, 0.0);
        break;
    case 14: // the purchase sum alone
        set(&InvoerT::invoerPremie, 0.0);
        set(&InvoerT::invoerPremieWissel, 0.0);
        break;
    case 1: // premium and deposit: the ratio
        set(&InvoerT::invoerPremieWissel, 0.0);
        set(&InvoerT::invoerHoogLaagVerhouding,
            hoogLaagVerhouding(in.invoerPremie, in.invoerPremieTermijn, 0, in.invoerTermijnWissel,
                               in.invoerAantalWisselStortingen, in.invoerAanvangsStortingZonderInbreng));
        break;
    case 2: // premium and changed premium: the ratio
        set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
        set(&InvoerT::invoerHoogLaagVerhouding,
            hoogLaagVerhouding(in.invoerPremie, in.invoerPremieTermijn, in.invoerPremieWissel,
                               in.invoerTermijnWissel, in.invoerAantalWisselStortingen, 0));
        break;
    case 3: // deposit and ratio: the premium
        set(&InvoerT::invoerPremieWissel, 0.0);
        set(&InvoerT::invoerPremie, verhouding > 1 && perJaar > 0
                                        ? in.invoerAanvangsStortingZonderInbreng / ((verhouding - 1) * perJaar)
                                        : 0.0);
        break;
    case 4: // changed premium and ratio: the premium
        set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
        set(&InvoerT::invoerPremie, verhouding > 0 && perJaar > 0
                                        ? in.invoerPremieWissel * perJaarWissel / verhouding / perJaar
                                        : 0.0);
        break;
    case 5: // premium and ratio: the deposit
        set(&InvoerT::invoerPremieWissel, 0.0);
        set(&InvoerT::invoerAanvangsStortingZonderInbreng, verhouding > 1 ? (verhouding - 1) * jaarLaag : 0.0);
        break;
    case 6: // premium and ratio: the changed premium
        set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
        set(&InvoerT::invoerPremieWissel, perJaarWissel > 0 ? verhouding * jaarLaag / perJaarWissel : 0.0);
        break;
    default:
        return 0;
    }
    if (aUitgangsPositie >= 1 && aUitgangsPositie <= 6)
        set(&InvoerT::invoerHoogLaagConstructie, true);
    return 0;
}

int VerzekeringBlackboxT::bereken(int aUitgangsPositie)
{
    BlackboxLog(QStringLiteral("VerzekeringBlackboxt.bereken %1").arg(aUitgangsPositie));
    HuidigeUitgangssituatie = aUitgangsPositie;
    foutmelding.clear();
    const ComponentAanroepWachterT bibliotheek(RekenmoduleAangeroepen, &RekenBibliotheekT::aanroepenOpDezeDraad);
    const ComponentAanroepWachterT programma(RekenprogrammaAangeroepen, &RekenProgrammaT::uitvoeringenOpDezeDraad);
    return berekenPositie(aUitgangsPositie);
}

int VerzekeringBlackboxT::berekenPositie(int aUitgangsPositie)
{
    switch (aUitgangsPositie) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 14:
        leidAf(aUitgangsPositie);
        return berekenKapitaal();
    case 7: case 8: case 9: case 24: case 25:
        return berekenPremie();
    case 10:
        return berekenPremieEenmalig();
    case 11:
        return berekenPremieenpremieEenmalig();
    case 12:
        return berekenPremieenpremieWissel();
    case 13:
        return berekenPremieWissel();
    case 21: {
        // Free input: what was given is the result.
        const InvoerT &in = fInvoer;
        fUitvoer.uitvoerKapitaal = in.invoerKapitaal;
        fUitvoer.uitvoerPremie = in.invoerPremie;
        fUitvoer.uitvoerPremieWissel = in.invoerPremieWissel;
        fUitvoer.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
        fUitvoer.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;
        fUitvoer.uitvoerLijfrenteUitkering = in.invoerLijfrenteUitkering;
        return 0;
    }
    case 22:
        if (VerzekeringsVorm() != 4)
            return weiger(alleenRisicoTekst());
        return berekenPremie();
    case 23:
        set(&InvoerT::invoerHoogLaagConstructie, true);
        set(&InvoerT::invoerHoogLaagVerhouding, 10.0);
        return berekenPremieenpremieWissel();
    case 29:
        return berekenLijfrenteUitkering();
    case 31: case 32:
        return berekenLijfrenteEindkapitaal();
    case 33: case 34:
        return berekenLijfrenteKoopsom();
    default:
        // A position without a calculation is refused with its reason.
        return weiger(nietBeschikbaarTekst());
    }
}

int VerzekeringBlackboxT::berekenKapitaal()
{
    return 1;
}

int VerzekeringBlackboxT::berekenPremie()
{
    return weiger(nietBeschikbaarTekst());
}

int VerzekeringBlackboxT::berekenPremieEenmalig()
{
    return weiger(nietBeschikbaarTekst());
}

int VerzekeringBlackboxT::berekenPremieWissel()
{
    return weiger(nietBeschikbaarTekst());
}

int VerzekeringBlackboxT::berekenPremieenpremieEenmalig()
{
    return weiger(nietBeschikbaarTekst());
}

int VerzekeringBlackboxT::berekenPremieenpremieWissel()
{
    return weiger(nietBeschikbaarTekst());
}

int VerzekeringBlackboxT::berekenPremieDepot()
{
    return 1;
}

int VerzekeringBlackboxT::berekenLijfrenteKoopsom()
{
    return weiger(lijfrenteNietTekst());
}

int VerzekeringBlackboxT::berekenLijfrenteEindkapitaal()
{
    return weiger(lijfrenteNietTekst());
}

int VerzekeringBlackboxT::berekenLijfrenteUitkering()
{
    return weiger(lijfrenteNietTekst());
}

int VerzekeringBlackboxT::berekenLijfrentePremie()
{
    return weiger(lijfrenteNietTekst());
}

int VerzekeringBlackboxT::berekenRenteScenario()
{
    const InvoerT &in = fInvoer;
    if (!(in.invoerVervolgRente > 0 && in.invoerRentevastMaanden > 0 && in.invoerVervolgRente != in.invoerHypotheekRente))
        return 0;
    const int eerste = berekenPremie();
    if (eerste != 0)
        return eerste;
    const std::size_t rij = std::size_t(in.invoerRentevastMaanden / 12);
    if (rij >= fJaarResultaten.size())
        return weiger(QStringLiteral("Het resultaat aan het einde van de rentevaste periode ontbreekt; de premie na "
                                     "renteherziening kan niet worden berekend."));
    // The second run starts at the end of the fixed-rate period with the
    // capital built up so far and the follow-up rate. The caller's inputs and
    // the first run's results are put back afterwards, so that only the
    // premium after the rate change is added.
    const InvoerT bewaardeInvoer = fInvoer;
    const UitvoerT eersteUitvoer = fUitvoer;
    const auto eersteJaren = fJaarResultaten;
    const BlackBoxJaarResultaatT eersteTotaal = fTotaalResultaat;
    const QString eersteVersie = fVersie;

    set(&InvoerT::invoerIngebrachteAfkoopwaarde, fJaarResultaten[rij].KapitaalKeuze);
    set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
    set(&InvoerT::invoerMaandenLooptijd, in.invoerMaandenLooptijd - in.invoerRentevastMaanden);
    set(&InvoerT::invoerHypotheekRente, in.invoerVervolgRente);
    const int tweede = berekenPremie();
    const double premieNa = fUitvoer.uitvoerPremie;

    fInvoer = bewaardeInvoer;
    fUitvoer = eersteUitvoer;
    fJaarResultaten = eersteJaren;
    fTotaalResultaat = eersteTotaal;
    fVersie = eersteVersie;
    if (tweede == 0)
        fUitvoer.uitvoerPremieNaRentewijziging = premieNa;
    return tweede;
}

// ---- Services ---------------------------------------------------------------------------------

double VerzekeringBlackboxT::GetAanvangsStortingTotaal() const
{
    return fInvoer.invoerAanvangsStortingZonderInbreng + fInvoer.invoerIngebrachteAfkoopwaarde;
}

double VerzekeringBlackboxT::GetAanvangsStorting(bool aUitInvoer) const
{
    if (fInvoer.invoerFiscaalIngebracht)
        return aUitInvoer ? fInvoer.invoerAanvangsStortingZonderInbreng : fUitvoer.uitvoerAanvangsStorting;
    return aUitInvoer ? GetAanvangsStortingTotaal()
                      : fUitvoer.uitvoerAanvangsStorting + fInvoer.invoerIngebrachteAfkoopwaarde;
}

double VerzekeringBlackboxT::hoogLaagVerhouding(double aPremie, int aTermijn, double aPremieWissel, int aTermijnWissel,
                                                int anAantalWissel, double anAanvangsStorting)
{
    const double laag = aPremie * termijnenPerJaar(aTermijn);
    if (laag <= 0)
        return 1;
    // Without high payments (a number of them and an amount) the first
    // year's high premium is the low one.
    const double wissel = aPremieWissel * termijnenPerJaar(aTermijnWissel);
    const double hoog = anAantalWissel > 0 && wissel > 0 ? wissel : laag;
    return (hoog + anAanvangsStorting) / laag;
}

double VerzekeringBlackboxT::BerekenHoogLaagVerhouding() const
{
    return hoogLaagVerhouding(fUitvoer.uitvoerPremie, fInvoer.invoerPremieTermijn, fUitvoer.uitvoerPremieWissel,
                              fInvoer.invoerTermijnWissel, fInvoer.invoerAantalWisselStortingen,
                              fUitvoer.uitvoerAanvangsStorting);
}

QString VerzekeringBlackboxT::GetModuleMap()
{
    return PlatformPathsT::programFolder();
}

QString VerzekeringBlackboxT::invoerTekst() const
{
    QStringList regels;
    InvoerT::velden([&](const char *aNaam, auto aLid, SetterSoortT) {
        regels << QString::fromLatin1(aNaam) + QStringLiteral(": ") + veldTekst(fInvoer.*aLid);
    });
    return regels.join(QLatin1Char('\n'));
}

void VerzekeringBlackboxT::toonInvoer() const
{
    if (BlackboxDebug())
        toonMelding(invoerTekst());
}

VerzekeringBlackboxT::MeldingVensterT VerzekeringBlackboxT::setMeldingVenster(MeldingVensterT aVenster)
{
    QMutexLocker locker(&vensterLock());
    return std::exchange(meldingVenster(), std::move(aVenster));
}

void VerzekeringBlackboxT::toonMelding(const QString &aTekst, const QString &aTitel, MeldingSoortT aSoort)
{
    MeldingVensterT venster;
    {
        QMutexLocker locker(&vensterLock());
        venster = meldingVenster();
    }
    if (venster)
        venster(aTekst, aTitel, aSoort);
    else
        BlackboxLog(aTekst);
}

BlackBoxFondsControllerT &VerzekeringBlackboxT::GetFondsController()
{
    if (!fFondsenGeladen) {
        fFondsenGeladen = true;
        try {
            fFondsen.laad(fDb, GetCode());
        } catch (const ProductDbError &) {
            foutmelding =
                QStringLiteral("De fondsen van dit verzekeringsproduct kunnen niet uit de database worden gelezen.");
        }
    }
    return fFondsen;
}
