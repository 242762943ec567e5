#include "tools/productcomparer/KapitaalVergelijking.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "pages/products/termlife/RisVergelijkProduct.h"
#include "pages/products/termlife/RisicoModulePersoon.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/BlackboxController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>

namespace {

using KapInvoerT = VerzekeringBlackboxT::InvoerT;
namespace kv = kapitaal_vergelijking;

constexpr int kKapitaalVorm = 1;
// Starting situation 7 "Doelvermogen": the premium that reaches the capital.
constexpr int kKapitaalDoelvermogen = 7;
constexpr int kKapitaalRoker = 4;
constexpr int kKapitaalNietRoker = 5;
constexpr int kKapitaalPremierestitutie = 8;
constexpr int kKapitaalGelijkblijvend = 1;
// The insurer whose products are compared on its own portal for decreasing covers.
constexpr int kKapitaalOnderlinge = 121;
constexpr double kKapitaalPercentage = 7;
constexpr double kKapitaalSpaarRente = 5.0;
constexpr double kKapitaalHypotheekRente = 5.0;
constexpr double kKapitaalMaxRendement = 8.0;

bool kapitaalCodeIn(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aCode == QLatin1String(c); });
}

// The products that calculate with their fund switch on and their own mix
// throughout; every other product gets the switch for the fund return only,
// with its first fund at 100 %.
bool kapitaalEigenFondsen(const QString &aCode)
{
    return kapitaalCodeIn(aCode, {"FABP+", "FALP+", "FADF+", "FAFP+"});
}

QString kapitaalVast(double aWaarde)
{
    return ProgramFormatT().vast(aWaarde, 1);
}

QString kapitaalPremie(double aPremie)
{
    return ProgramFormatT().vast(RoundHalfEven(aPremie), 0);
}

// The remark on a module without a cover of the chosen course.
QString kapitaalGeenDekking(const VerzekeringBlackboxT &m, int aMethode)
{
    if (m.MaatschappijID() != kKapitaalOnderlinge)
        return kv::kDekkingsmethodeNiet;
    if (aMethode == kKapitaalPremierestitutie)
        return QStringLiteral("zie de Onderlinge restitutie verzekering");
    if (aMethode == kKapitaalGelijkblijvend)
        return QStringLiteral("zie de Onderlinge gemengde verzekering");
    return QStringLiteral("Voor dalend risico, ga naar OG-connect");
}

// The savings part of the hybrid product per profile, as a fraction.
double kapitaalHybrideDeel(int aProfiel)
{
    switch (aProfiel) {
    case 1: return 0.90;
    case 2: return 0.75;
    case 3:
    case 4: return 0.50;
    case 5: return 0.25;
    default: return 0;
    }
}

// The fixed return that the comparison return leads to: choice 3, or a
// lower choice while the return stays below the comparison return.
double kapitaalVasteKeuze(VerzekeringBlackboxT &m, double aVergelijking)
{
    double r = m.getinfoRendementKeuze(3, false);
    for (int keuze = 2; keuze >= 1 && r < aVergelijking; --keuze)
        r = m.getinfoRendementKeuze(keuze, false);
    return r;
}

// Runs the target-capital calculation into a premium and a remark cell.
void kapitaalBereken(VerzekeringBlackboxT &m, KapitaalVergelijkingRijT &aRij, int aPremie, int anOpmerking,
                     int aFoutKolom)
{
    try {
        if (m.bereken(kKapitaalDoelvermogen) == 1) {
            aRij.cellen[aPremie].clear();
            aRij.cellen[anOpmerking] = m.foutTekst();
        } else {
            aRij.cellen[aPremie] = kapitaalPremie(m.GetUitvoerPremie());
        }
    } catch (const std::exception &) {
        aRij.cellen[aFoutKolom] = QStringLiteral("0");
        aRij.cellen[anOpmerking] = kv::kGeenRekenkern;
    }
}

// One product's row; none when the comparer leaves it out.
std::optional<KapitaalVergelijkingRijT> kapitaalProduct(const QString &aCode, const KapitaalVergelijkingInvoerT &in,
                                                        const VergelijkerBronT &aBron,
                                                        const KapitaalVergelijkingVolgT &aVolg)
{
    const std::unique_ptr<VerzekeringInfoBBT> record =
        VerzekeringenLijstBBT(aBron.producten.db()).GetVerzekeringInfo(aCode);
    if (!record || !record->CompatibelPremieVergelijker)
        return std::nullopt;
    const bool restitutie = in.dekkingsmethode == kKapitaalPremierestitutie;
    if ((aCode == QLatin1String("OLGEM") && restitutie) || (aCode == QLatin1String("OL76") && !restitutie))
        return std::nullopt;
    const std::unique_ptr<VerzekeringBlackboxT> module = aBron.producten.CreateVerzekeringBlackbox(aCode);
    if (!module)
        return std::nullopt;
    VerzekeringBlackboxT &m = *module;
    const int v = in.verzekerden;
    KapitaalVergelijkingRijT rij;

    m.set(&KapInvoerT::invoerAanvangstDatum, aBron.aanvang);
    KapitaalModulePersoon(m, risico_module::kEerste, in.gegevens.client, v == 0 || v == 2, in.uitkeringBijOverlijden);
    QString naam = m.VerzekeringsNaam();
    const BlackboxMaatschappijP maatschappij = aBron.producten.GetMaatschappij(m.MaatschappijID());
    if (maatschappij) {
        if (aCode == QLatin1String("OLGEM"))
            naam = QStringLiteral("Onderlinge gemengde verzekering");
        else if (aCode == QLatin1String("OL76"))
            naam = QStringLiteral("Onderlinge restitutie verzekering");
    }
    rij.cellen[kapVerzekering] = VergelijkerLogoTekst(
        maatschappij ? aBron.maatschappijMap + maatschappij->getIconNaam() : QString(), bool(maatschappij), naam);

    const QString dekking = RisVergelijkDekking(m, in.dekkingsmethode);
    if (dekking.isEmpty()) {
        rij.cellen[kapOpmerkingVergelijking] = kapitaalGeenDekking(m, in.dekkingsmethode);
        return rij;
    }
    m.set(&KapInvoerT::invoerClientDekkingMethode, dekking);
    if (aCode == QLatin1String("OL76") && v == 2) {
        rij.cellen[kapOpmerkingVergelijking] = kv::kEenVerzekerde;
        return rij;
    }
    KapitaalModulePersoon(m, risico_module::kTweede, in.gegevens.partner, v == 1 || v == 2, in.uitkeringBijOverlijden);
    m.set(&KapInvoerT::invoerPartnerDekkingMethode, dekking);
    if (aCode == QLatin1String("INGMWH")) {
        if (in.dekkingsmethode != kKapitaalGelijkblijvend) {
            rij.cellen[kapOpmerkingVergelijking] = kv::kDekkingsmethodeNiet;
            return rij;
        }
        m.set(&KapInvoerT::invoerClientDekkingMethode, QStringLiteral("Kapitaal"));
        m.set(&KapInvoerT::invoerPartnerDekkingMethode, QStringLiteral("Kapitaal"));
    }
    m.set(&KapInvoerT::invoerMaandenLooptijd, in.gegevens.looptijd * 12);
    m.set(&KapInvoerT::invoerMaandenLooptijdPremieBetalen, in.gegevens.looptijdPremie * 12);
    m.set(&KapInvoerT::invoerPremieTermijn, 1);
    m.set(&KapInvoerT::invoerLeningBedrag, in.uitkeringBijLeven);
    m.set(&KapInvoerT::invoerHypotheekRente, kKapitaalHypotheekRente);
    m.set(&KapInvoerT::invoerKapitaal, in.uitkeringBijLeven);
    m.set(&KapInvoerT::invoerProvisieCode, m.StandaardProvisieCode());
    std::vector<BlackBoxFondsT> &fondsen = m.GetFondsController().fondsen();
    for (BlackBoxFondsT &f : fondsen)
        f.Deelname = 0;
    m.set(&KapInvoerT::invoerSpaardeel, 0.0);
    m.set(&KapInvoerT::invoerRente, kKapitaalSpaarRente);
    m.set(&KapInvoerT::invoerFondsschakelaar, kapitaalEigenFondsen(aCode));
    if (aCode == QLatin1String("DLCP") || aCode == QLatin1String("DLFVP"))
        m.set(&KapInvoerT::invoerPartnerBedrag, m.invoer().invoerPartnerBedrag - 1);
    // The Falcon modules make no offer document for a comparison.
    if (ConstantenT::IsFalconProduct(aCode))
        m.set(&KapInvoerT::invoerMaakOfferte, false);
    if (aCode == QLatin1String("FOHH")) {
        const double deel = kapitaalHybrideDeel(in.profiel);
        const QString opmerking =
            deel > 0 ? QStringLiteral("Spaardeel %1%, spaarrente 5%").arg(int(std::lround(deel * 100)))
                     : kv::kHybrideStrijd;
        m.set(&KapInvoerT::invoerSpaardeel, in.uitkeringBijLeven * deel);
        rij.cellen[kapOpmerkingVergelijking] = rij.cellen[kapOpmerkingFondsen] = opmerking;
    }
    if (aCode == QLatin1String("FOHG")) {
        m.set(&KapInvoerT::invoerWinstdeling, true);
        m.set(&KapInvoerT::invoerWinstdelingPct, 3.0);
        rij.cellen[kapOpmerkingVergelijking] = rij.cellen[kapOpmerkingFondsen] = kv::kWinsttransmissie;
    }

    // The funds mixed for the profile.
    const bool vast = m.info().RendementKeuzeNietVrij;
    const KapitaalFondskeuzeT keuze = KiesKapitaalFondsen(fondsen, in.profiel);
    const bool overslaan = keuze.genomen.empty() && !vast;
    if (overslaan)
        rij.cellen[kapOpmerkingVergelijking] = kv::kProfielNiet;
    else if (keuze.profiel > 0 && keuze.profiel < in.profiel)
        rij.cellen[kapOpmerkingVergelijking] =
            QStringLiteral("Fondsen met ") + KapitaalProfielNaam(keuze.profiel).toLower() + QStringLiteral(" profiel gebruikt.");
    double verwacht = VerdeelKapitaalFondsen(fondsen, keuze.genomen, kKapitaalSpaarRente);

    // First premium: at the comparison return.
    const double vergelijking = KapitaalVergelijkingsrendement(in.profiel);
    if (!overslaan) {
        m.set(&KapInvoerT::invoerRendement, vergelijking);
        if (vast) {
            verwacht = kapitaalVasteKeuze(m, vergelijking);
            m.set(&KapInvoerT::invoerRendement, verwacht);
            rij.cellen[kapOpmerkingVergelijking] = kv::kRekenrendement + kapitaalVast(verwacht);
        }
        if (m.invoer().invoerRendement > verwacht) {
            m.set(&KapInvoerT::invoerRendement, verwacht);
            rij.cellen[kapOpmerkingVergelijking] = kv::kRekenrendement + kapitaalVast(verwacht);
        }
    }
    const TDateTime begin = aVolg.nu ? aVolg.nu() : 0;
    for (const BlackBoxFondsT &f : fondsen)
        rij.fondsen << QStringList{f.Naam, kapitaalVast(f.GetHistorischRendement()), kapitaalVast(f.GetBeheerskosten()),
                                   QString(), KapitaalProfielNaam(f.Profiel)};
    if (!overslaan)
        kapitaalBereken(m, rij, kapPremieVergelijking, kapOpmerkingVergelijking, kapPremieVergelijking);

    // Second premium: at the return of the fund mix.
    if (!overslaan) {
        for (int i = 0; i < int(fondsen.size()); ++i)
            rij.fondsen[i][3] = kapitaalVast(fondsen[i].Deelname);
        if (!kapitaalEigenFondsen(aCode)) {
            m.set(&KapInvoerT::invoerFondsschakelaar, true);
            if (!keuze.genomen.empty()) {
                const QString eerste = fondsen[keuze.genomen.front()].Code;
                for (BlackBoxFondsT &f : fondsen)
                    f.Deelname = f.Code.compare(eerste, Qt::CaseInsensitive) == 0 ? 100 : 0;
            }
        }
        m.set(&KapInvoerT::invoerRendement, std::min(verwacht, kKapitaalMaxRendement));
        if (vast) {
            m.set(&KapInvoerT::invoerRendement, m.getinfoRendementKeuze(1, false));
            rij.cellen[kapOpmerkingFondsen] = kv::kRekenrendement + kapitaalVast(m.invoer().invoerRendement);
        }
    }
    rij.cellen[kapBrutoRendement] = kapitaalVast(m.invoer().invoerRendement);
    if (!overslaan)
        kapitaalBereken(m, rij, kapPremieFondsen, kapOpmerkingFondsen, kapBrutoRendement);

    const int seconden = aVolg.nu ? int(std::floor((aVolg.nu() - begin) * 86400.0 + 1e-6)) : 0;
    const QString versie = m.GetVersie();
    rij.cellen[kapRekentijd] =
        QString::number(seconden) + QStringLiteral(" sec") + (versie.isEmpty() ? QString() : QStringLiteral(" / ") + versie);
    return rij;
}

} // namespace

void KapitaalModulePersoon(VerzekeringBlackboxT &m, const RisicoModulePersoonT &in, const VergelijkerPersoonT &aPersoon,
                           bool aVerzekerd, double anUitkering)
{
    m.set(in.verzekerd, aVerzekerd);
    m.set(in.geslacht, aPersoon.geslacht);
    m.set(in.geboorteDatum, aPersoon.geboorteDatum);
    m.set(in.rookgedrag, aPersoon.roker ? kKapitaalRoker : kKapitaalNietRoker);
    m.set(in.premievrijstelling, false);
    m.set(in.extra, 0.0);
    m.set(in.bedragDaaltNaar, 0.0);
    m.set(in.bedrag, anUitkering);
    m.set(in.beroepsklasse, m.getAantalBeroepsKlassen() > 0 ? m.getInfoBeroepsKlasse(0) : QString());
    m.set(in.percentage, kKapitaalPercentage);
}

double KapitaalVergelijkingsrendement(int aProfiel)
{
    switch (aProfiel) {
    case 2: return 2.5;
    case 3: return 3;
    case 4: return 3.5;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    case 8: return 6.5;
    default: return 2;
    }
}

QString KapitaalRendementLabel(int aProfiel)
{
    return QStringLiteral("Bruto vergelijkingsrendement is ") + ProgramFormatT().getal(KapitaalVergelijkingsrendement(aProfiel), 2)
           + QStringLiteral("%");
}

QString KapitaalProfielNaam(int aProfiel)
{
    static const char *const namen[] = {"",          "Zeer defensief", "Defensief",      "Gematigd defensief",
                                        "Neutraal",  "Gematigd Offensief", "Offensief", "Zeer offensief",
                                        "Extreem offensief"};
    return aProfiel >= 0 && aProfiel <= 8 ? QString::fromUtf8(namen[aProfiel]) : QString();
}

KapitaalFondskeuzeT KiesKapitaalFondsen(const std::vector<BlackBoxFondsT> &someFondsen, int aProfiel)
{
    KapitaalFondskeuzeT keuze;
    const auto neem = [&](int aProfielVan) {
        keuze.genomen.clear();
        keuze.profiel = aProfielVan;
        for (int i = 0; i < int(someFondsen.size()); ++i)
            if (someFondsen[i].Profiel == aProfielVan)
                keuze.genomen.push_back(i);
    };
    int p = aProfiel;
    neem(p);
    while (keuze.genomen.empty() && p > 0)
        neem(--p);
    if (keuze.genomen.empty())
        neem(0);
    return keuze;
}

double KapitaalFondsRendement(const BlackBoxFondsT &aFonds)
{
    return RoundHalfEven((aFonds.GetHistorischRendement() + aFonds.GetBeheerskosten()) * aFonds.Deelname) / 100.0;
}

double VerdeelKapitaalFondsen(std::vector<BlackBoxFondsT> &someFondsen, const std::vector<int> &someGenomen,
                              std::optional<double> aSpaarRente)
{
    for (BlackBoxFondsT &f : someFondsen)
        f.Deelname = 0;
    const int n = int(someGenomen.size());
    double verwacht = 0;
    int totaal = 0;
    for (int k = 0; k < n; ++k) {
        BlackBoxFondsT &f = someFondsen[someGenomen[k]];
        const int deel = std::max(f.MinVerdeling, int(RoundHalfEven(100.0 / n)));
        const bool rest = k == n - 1 || totaal + deel >= 100;
        f.Deelname = rest ? 100 - totaal : deel;
        verwacht += f.IsSpaarFonds && aSpaarRente ? f.Deelname * *aSpaarRente / 100.0 : KapitaalFondsRendement(f);
        if (rest)
            break;
        totaal += deel;
    }
    return verwacht;
}

void VergelijkKapitaalverzekeringen(const KapitaalVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                    const KapitaalVergelijkingVolgT &aVolg)
{
    const QStringList codes = aBron.producten.GetVerzekeringCodes(kKapitaalVorm);
    const int aantal = int(codes.size());
    std::vector<bool> genomen(codes.size(), false);
    for (int gedaan = 0; gedaan < aantal; ++gedaan) {
        if (aVolg.stoppen && aVolg.stoppen())
            return;
        if (aVolg.voortgang)
            aVolg.voortgang(gedaan, aantal);
        // A random product among those not taken yet: drawn again while the
        // drawn one was taken before.
        int index = aVolg.trek ? aVolg.trek(aantal) : gedaan;
        while (index < 0 || index >= aantal || genomen[index])
            index = aVolg.trek ? aVolg.trek(aantal) : (index + 1) % aantal;
        genomen[index] = true;
        const std::optional<KapitaalVergelijkingRijT> rij = kapitaalProduct(codes.at(index), anInvoer, aBron, aVolg);
        if (rij && aVolg.rij)
            aVolg.rij(*rij);
    }
}
