#include "insurers/zwitserleven/ZLRisico.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "insurers/ModuleRij.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/KantoorBron.h"
#include "products/productdb/BlackboxSettings.h"

namespace {

const ModuleRijT kZLRisicoRij = {"ZLRISP", "Zwitserleven - Risico Plusverzekering", "Zwitserleven", 83, 4};

// The covers with the base of their tariff code.
struct ZLRisicoDekkingT
{
    DekkingRijT dekking;
    int basisCode;
};

constexpr ZLRisicoDekkingT kZLRisicoDekkingen[] = {
    {{"Gelijkblijvend", true, false, false, 2, 0, 1}, 3120},
    {{"Lineair dalend", true, false, false, 2, 1, 2}, 3320},
    {{"12% anuitair dalend", true, false, false, 2, 2, 3}, 3322},
    {{"5% anuitair dalend", true, false, false, 2, 2, 4}, 3325},
    {{"7% anuitair dalend", true, false, false, 2, 2, 5}, 3327},
    {{"9% anuitair dalend", true, false, false, 2, 2, 6}, 3329},
};

constexpr DekkingRijT kZLRisicoDekkingRijen[] = {kZLRisicoDekkingen[0].dekking, kZLRisicoDekkingen[1].dekking,
                                                   kZLRisicoDekkingen[2].dekking, kZLRisicoDekkingen[3].dekking,
                                                   kZLRisicoDekkingen[4].dekking, kZLRisicoDekkingen[5].dekking};

// The premium per term: the part of the yearly premium, the surcharge, the
// minimum and the text below it.
struct ZLTermijnT
{
    int code;
    double delen;
    double opslag;
    double minimum;
    const char *tekst;
};

constexpr ZLTermijnT kZLTermijnen[] = {
    {1, 12, 1.056, 7, "Minimaal mogelijke maandpremie is 7 euro. Kies voor kwartaal betaling"},
    {3, 4, 1.03, 12, "Minimaal mogelijke kwartaalpremie is 12 euro. Kies voor halfjaar betaling"},
    {4, 2, 1.02, 23, "Minimaal mogelijke halfjaarpremie is 23 euro. Kies voor jaar betaling"},
    {5, 1, 1.0, 45, "Minimaal mogelijke jaarpremie is 45 euro."},
};

bool zlRoker(int aRookgedrag)
{
    return aRookgedrag == 3 || aRookgedrag == 4;
}

// The closing commission of the office for the product, as a whole number;
// the insurer's 63 without an entry or a number.
int zlProvisie()
{
    const std::optional<ProvisieGegevensT> p = GetKantoorBron()->provisie(QStringLiteral("ZLRISP"));
    bool ok = false;
    const int waarde = p ? p->Basis.trimmed().toInt(&ok) : 0;
    return ok ? waarde : 63;
}

} // namespace

ZLrisicoBBT::ZLrisicoBBT(ProductDb &aDb) : VerzekeringBlackboxT(aDb), fRekenmodule(ZL_INGANG_RISICO) {}

ZLrisicoBBT::~ZLrisicoBBT() = default;

VerzekeringModuleInfoT ZLrisicoBBT::klasseInfo()
{
    return ::moduleInfo(kZLRisicoRij);
}

void ZLrisicoBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.RendementToelichting = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen = {QStringLiteral("2")};
    i.infoRookGedrag.clear();
    i.infoRisicoDekkingen = dekkingNamen(kZLRisicoDekkingRijen);
    i.StandaardDekking = QStringLiteral("Gelijkblijvend");
    i.PremievrijstellingKeuze = 2;
    i.infoPaginaBerekent = true;
    BlackboxLog(QStringLiteral("ZL risico created"));
}

void ZLrisicoBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ZLrisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kZLRisicoDekkingRijen, aNaam);
}

bool ZLrisicoBBT::kiesTariefCode()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    const bool beide = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    if (beide && (in.invoerClientDekkingMethode != in.invoerPartnerDekkingMethode
                  || in.invoerClientBedrag != in.invoerPartnerBedrag))
        return weiger(QStringLiteral("Beide verzekerden moeten dezelfde risicodekking en kapitaal bij overlijden "
                                     "hebben.")) == 0;
    // The cover of the first insured: the partner's when only the partner is.
    const QString &methode = in.invoerClientVerzekerd ? in.invoerClientDekkingMethode : in.invoerPartnerDekkingMethode;
    int basis = 0;
    for (const ZLRisicoDekkingT &d : kZLRisicoDekkingen)
        if (methode == QLatin1String(d.dekking.naam))
            basis = d.basisCode;
    if (basis == 0)
        return weiger(QStringLiteral("De risicodekking \"%1\" is bij Zwitserleven niet mogelijk.").arg(methode)) == 0;

    const int looptijd = in.invoerMaandenLooptijd;
    const int premieLooptijd = in.invoerMaandenLooptijdPremieBetalen;
    if (basis == 3120 && premieLooptijd != looptijd)
        return weiger(QStringLiteral("De premieduur moet gelijk zijn aan de looptijd (bij gelijkblijvende dekking).")) == 0;
    if (basis == 3320) {
        const int jaren = looptijd >= 156 ? 5 : looptijd >= 120 ? 4 : looptijd >= 84 ? 3 : looptijd >= 60 ? 2 : 0;
        if (jaren > 0 && premieLooptijd != looptijd - 12 * jaren)
            return weiger(QStringLiteral("Bij deze risicodekking en looptijd moet de looptijdpremiebetaling %1 jaar "
                                         "eerder stoppen dan de verzekering.")
                              .arg(jaren)) == 0;
    }
    if (basis >= 3322) {
        if (looptijd < 180)
            return weiger(QStringLiteral("Bij deze risicodekking is een looptijd korter dan 15 jaar niet mogelijk.")) == 0;
        if (looptijd > 360)
            return weiger(QStringLiteral("Bij deze risicodekking is een looptijd langer dan 30 jaar niet mogelijk.")) == 0;
        if (premieLooptijd != looptijd - 60)
            return weiger(QStringLiteral("Bij deze risicodekking moet de looptijdpremiebetaling 5 jaar eerder stoppen "
                                         "dan de verzekering.")) == 0;
    }
    const bool roker = beide ? zlRoker(in.invoerRookgedragClient) || zlRoker(in.invoerRookgedragPartner)
                             : zlRoker(in.invoerClientVerzekerd ? in.invoerRookgedragClient : in.invoerRookgedragPartner);
    TariefCode = QStringLiteral("%1").arg(basis + (roker ? 10 : 0) + (beide ? 100 : 0), 4, 10, QLatin1Char('0'));
    return true;
}

bool ZLrisicoBBT::vulRecord(int aSoort, int aWaarde, double aBedrag, zleven::RisicoRecordT &r)
{
    const InvoerT &in = invoer();
    if (aSoort == 0 && !kiesTariefCode())
        return false;
    if (in.invoerMaandenLooptijd < 60)
        return weiger(QStringLiteral("Minimale duur van de verzekering is 5 jaar")) == 0;
    if (in.invoerMaandenLooptijd > 600)
        return weiger(QStringLiteral("Maximale duur van de verzekering is 50 jaar")) == 0;

    // Insured 1: the partner for the partner's waiver, and for the premium
    // when only the partner is insured.
    const bool eenIsPartner = aWaarde == 2 || (aSoort == 0 && !in.invoerClientVerzekerd);
    const TDateTime geboorte1 = eenIsPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
    const int geslacht1 = eenIsPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient;
    const bool partnerMee = in.invoerPartnerVerzekerd && !eenIsPartner;
    const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);

    r = zleven::RisicoRecordT{};
    r.log = BlackboxLogging() ? 4 : 0;
    r.provisie = in.invoerProvisieModus == 1 ? 100.0f : in.invoerProvisieModus == 2 ? 0.0f : float(100 - zlProvisie());
    r.tariefCode = aSoort == 0 ? TariefCode : QStringLiteral("4470");
    r.geslacht1 = geslacht1 == 0 ? QStringLiteral("M") : QStringLiteral("V");
    r.geboorte1 = zleven::datumVelden(geboorte1);
    if (aSoort == 0 && partnerMee) {
        r.geslacht2 = in.invoerGeslachtPartner == 0 ? QStringLiteral("M") : QStringLiteral("V");
        r.geboorte2 = zleven::datumVelden(in.invoerGeboorteDatumPartner);
    }
    r.start = zleven::datumVelden(in.invoerAanvangstDatum);
    r.looptijdJaren = in.invoerMaandenLooptijd / 12;
    r.premieJaren = in.invoerMaandenLooptijdPremieBetalen / 12;
    if (aSoort == 1) {
        r.vrijstellingMaanden = 12;
        // The waiver runs until insured 1 (and an insured partner) is 65.
        if (WholeYearsBetween(eind, geboorte1) > 65)
            r.looptijdJaren = 64 - WholeYearsBetween(Today(), geboorte1);
        if (in.invoerPartnerVerzekerd && WholeYearsBetween(eind, in.invoerGeboorteDatumPartner) > 65)
            r.looptijdJaren =
                std::min(r.looptijdJaren, 65 - WholeYearsBetween(Today(), in.invoerGeboorteDatumPartner)) - 1;
        r.premieJaren = std::min(r.premieJaren, r.looptijdJaren);
    }
    if (WholeYearsBetween(eind, geboorte1) > 75)
        return weiger(QStringLiteral("De verzekerde mag op einddatum niet ouder zijn dan 75.")) == 0;
    if (partnerMee && WholeYearsBetween(eind, in.invoerGeboorteDatumPartner) > 75)
        return weiger(QStringLiteral("De mede-verzekerde mag op einddatum niet ouder zijn dat 75.")) == 0;
    if (aSoort == 0 && aBedrag < 5000)
        return weiger(QStringLiteral("Het te verzekeren bedrag moet groter zijn dan 5000 euro.")) == 0;
    r.bedrag = float(aBedrag);
    return true;
}

std::optional<double> ZLrisicoBBT::roepRisicoAan(int aSoort, int aWaarde, double aBedrag)
{
    zleven::RisicoRecordT r;
    if (!vulRecord(aSoort, aWaarde, aBedrag, r))
        return std::nullopt;
    if (!fRekenmodule.laad(foutmelding))
        return std::nullopt;
    zleven::GeschrevenRecordT geschreven = zleven::schrijf(r);
    std::vector<std::vector<TarvoUtf16>> werkgebied(1, std::vector<TarvoUtf16>(zleven::risico::kWerkgebiedTekens, 0));
    if (!fRekenmodule.roep(geschreven, werkgebied)) {
        weiger(GeenAntwoordTekst(ZLRekenmoduleT::BibliotheekNaam()));
        return std::nullopt;
    }
    zleven::leesUit(geschreven.bytes, r);
    if (r.resultaat != 0 && r.resultaat != 30098) {
        uitvoerDirect().uitvoerPremie = 0;
        weiger(QStringLiteral("De berekening is niet succesvol verlopen\rDe rekenmodule van Zwitserleven geeft de "
                              "volgende foutcode terug bij de berekening: %1")
                   .arg(r.resultaat));
        return std::nullopt;
    }
    return double(r.premie);
}

double ZLrisicoBBT::kortingGroteSom(double aT, double aV, bool aRoker, TDateTime aDatum)
{
    const bool nieuw = aDatum >= MakeDate(15, 5, 2009);
    const double f1 = aRoker ? (nieuw ? 0.185 : 0.13) : (nieuw ? 0.45 : 0.40);
    const double f2 = aRoker ? (nieuw ? 0.185 : 0.125) : (nieuw ? 0.66 : 0.60);
    const double f3 = aRoker ? 0.105 : 0.35;
    double w = aV;
    double d = 0;
    if (w > 200000) {
        d += aT * (w - 200000) / aV * f1;
        w = 200000;
    }
    if (w > 100000) {
        d += aT * (w - 100000) / aV * f2;
        w = 100000;
    }
    if (w > 45000)
        d += aT * (w - 45000) / aV * f3;
    return d;
}

int ZLrisicoBBT::berekenPremie()
{
    ClearUitvoer();
    const InvoerT &in = invoer();
    if ((in.invoerClientVerzekerd && in.invoerClientBedrag < 5000)
        || (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag < 5000))
        return weiger(QStringLiteral("Het minimaal te verzekeren bedrag is € 5.000,- "));
    const double bedrag = in.invoerClientVerzekerd ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    const std::optional<double> tarief = roepRisicoAan(0, 0, bedrag);
    if (!tarief)
        return 1;
    const bool roker = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd
                           ? zlRoker(in.invoerRookgedragClient) || zlRoker(in.invoerRookgedragPartner)
                           : zlRoker(in.invoerClientVerzekerd ? in.invoerRookgedragClient : in.invoerRookgedragPartner);
    const double jaarpremie = RoundHalfEven(*tarief - kortingGroteSom(*tarief, bedrag, roker, Today()) + 34);

    double vrijstelling = 0;
    if (in.invoerClientVerzekerd && in.invoerPremievrijstellingAOClient) {
        const std::optional<double> g = roepRisicoAan(1, 1, jaarpremie);
        if (!g)
            return 1;
        vrijstelling += *g;
    }
    if (in.invoerPartnerVerzekerd && in.invoerPremievrijstellingAOPartner) {
        const std::optional<double> h = roepRisicoAan(1, 2, jaarpremie);
        if (!h)
            return 1;
        vrijstelling += *h;
    }
    for (const ZLTermijnT &t : kZLTermijnen) {
        if (t.code != in.invoerPremieTermijn)
            continue;
        const double premie =
            RoundHalfEven(jaarpremie / t.delen * t.opslag) + RoundHalfEven(vrijstelling / t.delen * t.opslag);
        uitvoerDirect().uitvoerPremie = premie;
        return premie < t.minimum ? weiger(QString::fromUtf8(t.tekst)) : 0;
    }
    return weiger(QStringLiteral("Deze premietermijn is bij Zwitserleven niet mogelijk."));
}
