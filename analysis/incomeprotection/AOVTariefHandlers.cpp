#include "analysis/incomeprotection/AOVTariefHandlers.h"

#include "analysis/incomeprotection/TAFAOVTarief.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

// ---- The offers, one row per product (AOVProductEnumerationT) -------------

constexpr std::uint32_t jaren(std::initializer_list<int> aJaren)
{
    std::uint32_t bits = 0;
    for (const int j : aJaren)
        bits |= std::uint32_t(1) << (j - 1);
    return bits;
}

constexpr std::uint32_t jarenVanTot(int aVan, int aTot)
{
    std::uint32_t bits = 0;
    for (int j = aVan; j <= aTot; ++j)
        bits |= std::uint32_t(1) << (j - 1);
    return bits;
}

enum class EigenRisicoAanbodT
{
    Geen,  // no list
    Twaalf, // "12"
    EenEnTwaalf, // "1", "12"
};

struct AOVAanbodRijT
{
    int product;
    EigenRisicoAanbodT eigenRisico;
    std::uint8_t premieTermijnen; // payment terms: bit 0 single, bit 1 month
    std::uint16_t dekkingen;
    std::uint32_t contractduren;
    bool beroepen;       // "Loondienst", "Zelfstandige"
    bool eindLeeftijden; // an (empty) list of end ages
    int minLooptijd, maxLooptijd;
    int minLeeftijd, maxLeeftijd;
    double minBedrag, maxBedrag;
    bool uitkeringNaContracteinde;
};

constexpr std::uint8_t kEenmaligEnMaand = 0b11;
constexpr std::uint8_t kAlleenMaand = 0b10;
constexpr std::uint16_t kAOEnWW = 0b11;
constexpr auto kEenEnTwaalf = EigenRisicoAanbodT::EenEnTwaalf;

constexpr AOVAanbodRijT kAanbod[] = {
    {19, kEenEnTwaalf, kAlleenMaand, kAOEnWW, jaren({10}), true, true, 10, 10, 18, 59, 225, 2000, false},
    {3, kEenEnTwaalf, kEenmaligEnMaand, kAOEnWW, jaren({5, 10}), true, true, 5, 10, 17, 49, 25, 2000, false},
    {4, kEenEnTwaalf, kEenmaligEnMaand, kAOEnWW, jaren({5, 10}), true, true, 5, 10, 17, 49, 25, 2000, false},
    {5, kEenEnTwaalf, kEenmaligEnMaand, kAOEnWW, jaren({5, 10}), true, true, 5, 10, 17, 49, 25, 2000, false},
    {6, kEenEnTwaalf, kEenmaligEnMaand, kAOEnWW, jarenVanTot(5, 30), true, true, 5, 10, 17, 49, 25, 2000, false},
    {7, kEenEnTwaalf, kEenmaligEnMaand, kAOEnWW, jarenVanTot(5, 30), true, true, 5, 10, 17, 49, 25, 2000, false},
    {9, EigenRisicoAanbodT::Twaalf, kEenmaligEnMaand, kAOEnWW, jaren({5, 10}), true, true, 5, 10, 18, 54, 25, 2000, true},
    {10, EigenRisicoAanbodT::Twaalf, kEenmaligEnMaand, kAOEnWW, jaren({5, 10}), true, true, 5, 10, 18, 54, 25, 2000, true},
    {20, kEenEnTwaalf, kEenmaligEnMaand, kAOEnWW, jaren({5, 10}), false, true, 5, 10, 17, 65, 1, 2250, false},
    {8, EigenRisicoAanbodT::Geen, kEenmaligEnMaand, 0, 0, false, false, 0, 0, 0, 0, 0, 0, false},
};

void zetAanbod(AOVHandlerT &aHandler)
{
    for (const AOVAanbodRijT &rij : kAanbod) {
        if (rij.product != aHandler.getProduct())
            continue;
        if (rij.eigenRisico == EigenRisicoAanbodT::EenEnTwaalf)
            aHandler.EigenRisicoDuren = QStringList{QStringLiteral("1"), QStringLiteral("12")};
        else if (rij.eigenRisico == EigenRisicoAanbodT::Twaalf)
            aHandler.EigenRisicoDuren = QStringList{QStringLiteral("12")};
        aHandler.PremieTermijnOpties = rij.premieTermijnen;
        aHandler.DekkingOpties = rij.dekkingen;
        aHandler.ContractduurOpties = rij.contractduren;
        if (rij.beroepen)
            aHandler.Beroepen = {QStringLiteral("Loondienst"), QStringLiteral("Zelfstandige")};
        if (rij.eindLeeftijden)
            aHandler.EindLeeftijden = QStringList();
        aHandler.MinLooptijd = rij.minLooptijd;
        aHandler.MaxLooptijd = rij.maxLooptijd;
        aHandler.MinLeeftijd = rij.minLeeftijd;
        aHandler.MaxLeeftijd = rij.maxLeeftijd;
        aHandler.MinVerzekerdBedrag = rij.minBedrag;
        aHandler.MaxVerzekerdBedrag = rij.maxBedrag;
        aHandler.UitkeringNaContracteinde = rij.uitkeringNaContracteinde;
        return;
    }
}

// ---- The tariffs ----------------------------------------------------------
//
// The factors as the program has always carried them: the products'
// tariffs as last sold (SNS and REAAL changed theirs on 16 November 2009;
// the others name no year). They could not be checked against a published
// tariff: SCHATTING.

// A disability and an unemployment factor.
struct FactorPaarT
{
    double ao;
    double ww;
};

// Single-premium factors by contract (10 years or another) and waiting
// period (12 months or another), and the monthly rates by waiting period.
struct FactorTariefT
{
    FactorPaarT t10Er12, t10Ander, anderEr12, anderAnder;
    FactorPaarT maandEr12, maandAnder;

    const FactorPaarT &koopsom(bool aT10, bool anEr12) const
    {
        return aT10 ? (anEr12 ? t10Er12 : t10Ander) : (anEr12 ? anderEr12 : anderAnder);
    }
    const FactorPaarT &maand(bool anEr12) const { return anEr12 ? maandEr12 : maandAnder; }
};

constexpr FactorTariefT kNiaTarief = {
    {3.96, 2.77}, {4.89, 3.29}, {2.18, 1.39}, {2.71, 1.78}, {0.055, 0.0638}, {0.0682, 0.0649}};
constexpr FactorTariefT kNiaExtraKortingTarief = {
    {2.70, 1.89}, {3.33, 2.25}, {1.49, 0.94}, {1.85, 1.21}, {0.0398, 0.0412}, {0.0465, 0.0515}};
constexpr FactorTariefT kDHPTarief = {
    {4.08, 2.76}, {5.04, 2.88}, {2.04, 1.38}, {2.70, 1.56}, {0.0398, 0.0412}, {0.0465, 0.0515}};
constexpr FactorTariefT kJHPTarief = {
    {2.04, 2.341}, {2.701, 2.341}, {0.87, 0.9}, {1.14, 0.9}, {0.0181, 0.0214}, {0.0231, 0.0214}};

// SNS and REAAL: a disability factor and a combined factor (the
// unemployment cover is their difference) per contract, and the monthly
// rates, before and from the change of tariff.
struct SNSTariefT
{
    double t10A, t10C;
    double anderA, anderC;
    double maandA, maandC;
};

constexpr SNSTariefT kSNSTarief2009 = {1.89333, 2.96242, 1.01576, 1.60424, 0.02242, 0.03697};
constexpr SNSTariefT kSNSTariefVoor2009 = {3.124, 4.888, 1.676, 2.647, 0.037, 0.061};
// Fixed costs: on the single premium and on each monthly premium.
constexpr double kSNSKostenKoopsom = 10.0;
constexpr double kSNSKostenPremie = 0.5;

const SNSTariefT &snsTarief()
{
    return Today() >= MakeDate(16, 11, 2009) ? kSNSTarief2009 : kSNSTariefVoor2009;
}

// TAF and DLH monthly rates: a disability rate and a combined rate.
struct TAFMaandRijT
{
    bool verlengd;
    bool er12;
    bool passend;
    double a;
    double c;
};

constexpr TAFMaandRijT kTAFMaand[] = {
    {true, true, true, 0.0986, 0.132},    {true, true, false, 0.0801, 0.1134},
    {true, false, true, 0.1069, 0.1408},  {true, false, false, 0.0889, 0.1197},
    {false, true, true, 0.0522, 0.0848},  {false, true, false, 0.0391, 0.0714},
    {false, false, true, 0.064, 0.0939},  {false, false, false, 0.0524, 0.0819},
};

// ING: the yearly amount x 10 x a rate (disability by waiting period) plus
// fixed costs.
constexpr double kINGRenteEr12 = 0.0102;
constexpr double kINGRenteAnder = 0.0393;
constexpr double kINGRenteWW = 0.0108;
constexpr double kINGKosten = 225.0;
constexpr double kINGPremieDeler = 120.0;

// ---- Shared rules ---------------------------------------------------------

constexpr int kT10Index = 9; // a contract of 10 years
constexpr int kT5Index = 4;  // 5 years

double maandbedrag(const AOVHandlerT &aHandler)
{
    return aHandler.VerzekerdBedragAO / 12.0;
}

bool eigenRisico12(const AOVHandlerT &aHandler)
{
    return aHandler.EigenRisicoDuur == 12;
}

bool wwDekking(const AOVHandlerT &aHandler)
{
    return aHandler.Dekking != 0;
}

// TAF and DLH: the survivors' cover 6 has no unemployment part either.
bool tafWWDekking(const AOVHandlerT &aHandler)
{
    return aHandler.Dekking != 0 && aHandler.Dekking != 6;
}

// The yearly amount in whole euros must be a multiple of 25.
bool veelvoudVan25(const AOVHandlerT &aHandler)
{
    return static_cast<long long>(std::trunc(aHandler.VerzekerdBedragAO)) % 25 == 0;
}

int keuzePositieVoorJaren(int aJaren)
{
    switch (aJaren) {
    case 10:
        return 1;
    case 15:
        return 2;
    case 20:
        return 3;
    default:
        return 0;
    }
}

int beroepIndexZelfstandige(const QString &aBeroep)
{
    return aBeroep == QLatin1String("Zelfstandige") ? 1 : 0;
}

// The monthly premiums' checks of the Nia family, SNS and REAAL.
QString controleMaandpremie(const AOVHandlerT &aHandler)
{
    if (!veelvoudVan25(aHandler))
        return AOVMelding::afrondenPer25();
    if (maandbedrag(aHandler) > aHandler.MaxVerzekerdBedrag)
        return AOVMelding::maximaalBedrag(aHandler.MaxVerzekerdBedrag);
    return {};
}

// The single premium's checks of the Nia family and of SNS and REAAL: the
// amount, then (replacing it) the age at the contract. aMaxLeeftijdT10 is
// the highest accepted age at a contract of 10 years.
QString controleKoopsom(const AOVHandlerT &aHandler, int aMaxLeeftijdT10)
{
    QString fout;
    if (maandbedrag(aHandler) > aHandler.MaxVerzekerdBedrag)
        fout = AOVMelding::maximaalBedrag(aHandler.MaxVerzekerdBedrag);
    const int leeftijd = aHandler.leeftijdOpRekendatum();
    if (aHandler.ContractduurIndex == kT10Index && leeftijd > aMaxLeeftijdT10)
        fout = AOVMelding::maximaleLeeftijdBijLooptijd(10, aMaxLeeftijdT10);
    else if (aHandler.ContractduurIndex == kT5Index && leeftijd >= 60)
        fout = AOVMelding::maximaleLeeftijdBijLooptijd(5, 59);
    return fout;
}

void koopsomUitFactoren(const AOVHandlerT &aHandler, const FactorTariefT &aTarief,
                        double &aKoopsomAO, double &aKoopsomWW)
{
    const FactorPaarT &f =
        aTarief.koopsom(aHandler.ContractduurIndex == kT10Index, eigenRisico12(aHandler));
    const double m = maandbedrag(aHandler);
    aKoopsomAO = RoundHalfEven(m * f.ao);
    aKoopsomWW = wwDekking(aHandler) ? RoundHalfEven(m * f.ww) : 0.0;
}

void premieUitFactoren(const AOVHandlerT &aHandler, const FactorTariefT &aTarief,
                       double &aPremieAO, double &aPremieWW)
{
    const FactorPaarT &f = aTarief.maand(eigenRisico12(aHandler));
    const double m = maandbedrag(aHandler);
    aPremieAO = m * f.ao;
    aPremieWW = wwDekking(aHandler) ? m * f.ww : 0.0;
}

} // namespace

// ---- ING ------------------------------------------------------------------

INGAOVHandlerT::INGAOVHandlerT() : AOVHandlerT(19)
{
    zetAanbod(*this);
}

void INGAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                    double &aKoopsomDerde, QString &aFout)
{
    const double m = maandbedrag(*this);
    const int leeftijd = leeftijdOpRekendatum();
    if (m < MinVerzekerdBedrag)
        aFout = AOVMelding::minimaalBedrag(MinVerzekerdBedrag);
    else if (m > MaxVerzekerdBedrag)
        aFout = AOVMelding::maximaalBedrag(MaxVerzekerdBedrag);
    else if (leeftijd < MinLeeftijd)
        aFout = AOVMelding::minimaleLeeftijd(MinLeeftijd);
    else if (leeftijd > MaxLeeftijd)
        aFout = AOVMelding::maximaleLeeftijd(MaxLeeftijd);
    else
        aFout.clear();
    if (!aFout.isEmpty())
        return;
    const double rente = eigenRisico12(*this) ? kINGRenteEr12 : kINGRenteAnder;
    aKoopsomAO = VerzekerdBedragAO * 10.0 * rente + kINGKosten;
    aKoopsomWW = wwDekking(*this) ? VerzekerdBedragAO * 10.0 * kINGRenteWW : 0.0;
    aKoopsomDerde = 0.0;
}

void INGAOVHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                   QString &aFout)
{
    aPremieAO = 0.0;
    aPremieWW = 0.0;
    aPremieDerde = 0.0;
    double ao = 0.0;
    double ww = 0.0;
    double derde = 0.0;
    BerekenKoopsom(ao, ww, derde, aFout);
    if (!aFout.isEmpty())
        return;
    aPremieAO = ao / kINGPremieDeler;
    aPremieWW = ww / kINGPremieDeler;
    aPremieDerde = derde / kINGPremieDeler;
}

// ---- Nia, DHP, NAFD -------------------------------------------------------

NiaAOVHandlerT::NiaAOVHandlerT() : NiaAOVHandlerT(3) {}

NiaAOVHandlerT::NiaAOVHandlerT(int aProduct) : AOVHandlerT(aProduct)
{
    zetAanbod(*this);
}

int NiaAOVHandlerT::GetKeuzePositie(int aJaren) const
{
    return keuzePositieVoorJaren(aJaren);
}

int NiaAOVHandlerT::GetBeroepIndex(const QString &aBeroep) const
{
    return beroepIndexZelfstandige(aBeroep);
}

void NiaAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                    double &aKoopsomDerde, QString &aFout)
{
    aFout = controleKoopsom(*this, 55);
    if (aFout.isEmpty())
        aFout = koopsomBedragen(aKoopsomAO, aKoopsomWW);
    if (aFout.isEmpty())
        aKoopsomDerde = 0.0;
}

void NiaAOVHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                   QString &aFout)
{
    aFout = controleMaandpremie(*this);
    if (aFout.isEmpty())
        aFout = premieBedragen(aPremieAO, aPremieWW);
    if (aFout.isEmpty())
        aPremieDerde = 0.0;
}

namespace {

const FactorTariefT &niaFamilieTarief(const AOVHandlerT &aHandler)
{
    if (aHandler.getProduct() != 3)
        return kDHPTarief;
    return aHandler.ExtraKorting ? kNiaExtraKortingTarief : kNiaTarief;
}

} // namespace

QString NiaAOVHandlerT::koopsomBedragen(double &aKoopsomAO, double &aKoopsomWW) const
{
    koopsomUitFactoren(*this, niaFamilieTarief(*this), aKoopsomAO, aKoopsomWW);
    return {};
}

QString NiaAOVHandlerT::premieBedragen(double &aPremieAO, double &aPremieWW) const
{
    premieUitFactoren(*this, niaFamilieTarief(*this), aPremieAO, aPremieWW);
    return {};
}

DHPAOVHandlerT::DHPAOVHandlerT() : NiaAOVHandlerT(4) {}

DHPAOVHandlerT::DHPAOVHandlerT(int aProduct) : NiaAOVHandlerT(aProduct) {}

NAFDAOVHandlerT::NAFDAOVHandlerT() : DHPAOVHandlerT(5) {}

// ---- TAF, DLH -------------------------------------------------------------

TAFAOVHandlerT::TAFAOVHandlerT() : TAFAOVHandlerT(6) {}

TAFAOVHandlerT::TAFAOVHandlerT(int aProduct) : NiaAOVHandlerT(aProduct) {}

QString TAFAOVHandlerT::koopsomBedragen(double &aKoopsomAO, double &aKoopsomWW) const
{
    const TAFAOVTariefT &tarief = TAFAOVTariefT::programma();
    const int jaren = ContractduurIndex + 1;
    const auto a = tarief.factor(false, VerlengdeUitkering, ExtraPassendeArbeid,
                                 eigenRisico12(*this), jaren);
    const auto c = tarief.factor(true, VerlengdeUitkering, ExtraPassendeArbeid,
                                 eigenRisico12(*this), jaren);
    if (!a || !c)
        return AOVMelding::voorvoegsel() +
               QStringLiteral("Het tarief kent geen looptijd van %1 jaar.").arg(jaren);
    const double m = maandbedrag(*this);
    aKoopsomAO = RoundHalfEven(m * *a);
    aKoopsomWW = tafWWDekking(*this) ? RoundHalfEven(m * (*c - *a)) : 0.0;
    return {};
}

QString TAFAOVHandlerT::premieBedragen(double &aPremieAO, double &aPremieWW) const
{
    for (const TAFMaandRijT &rij : kTAFMaand) {
        if (rij.verlengd != VerlengdeUitkering || rij.er12 != eigenRisico12(*this) ||
            rij.passend != ExtraPassendeArbeid)
            continue;
        const double m = maandbedrag(*this);
        aPremieAO = m * rij.a;
        aPremieWW = tafWWDekking(*this) ? m * (rij.c - rij.a) : 0.0;
        break;
    }
    return {};
}

DLHAOVHandlerT::DLHAOVHandlerT() : TAFAOVHandlerT(7) {}

// ---- SNS, REAAL -----------------------------------------------------------

SNSAOVHandlerT::SNSAOVHandlerT() : SNSAOVHandlerT(9) {}

SNSAOVHandlerT::SNSAOVHandlerT(int aProduct) : AOVHandlerT(aProduct)
{
    zetAanbod(*this);
}

int SNSAOVHandlerT::GetKeuzePositie(int aJaren) const
{
    return keuzePositieVoorJaren(aJaren);
}

int SNSAOVHandlerT::GetBeroepIndex(const QString &aBeroep) const
{
    return beroepIndexZelfstandige(aBeroep);
}

void SNSAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                    double &aKoopsomDerde, QString &aFout)
{
    aFout = controleKoopsom(*this, 54);
    if (!aFout.isEmpty())
        return;
    const SNSTariefT &t = snsTarief();
    const bool t10 = ContractduurIndex == kT10Index;
    const double a = t10 ? t.t10A : t.anderA;
    const double c = t10 ? t.t10C : t.anderC;
    const double m = maandbedrag(*this);
    aKoopsomAO = RoundHalfEven(kSNSKostenKoopsom + m * a);
    aKoopsomWW = wwDekking(*this) ? RoundHalfEven(m * (c - a)) : 0.0;
    aKoopsomDerde = 0.0;
}

void SNSAOVHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                   QString &aFout)
{
    aFout = controleMaandpremie(*this);
    if (!aFout.isEmpty())
        return;
    const SNSTariefT &t = snsTarief();
    const double m = maandbedrag(*this);
    aPremieAO = kSNSKostenPremie + m * t.maandA;
    aPremieWW = wwDekking(*this) ? m * (t.maandC - t.maandA) : 0.0;
    aPremieDerde = 0.0;
}

double SNSAOVHandlerT::GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                                      TDateTime anUitkeringStart) const
{
    double bedrag = aPersoon == Verzekerden ? VerzekerdBedragAO : 0.0;
    if (Verzekerden == 2)
        bedrag = VerdeelSleutel == 1 ? VerzekerdBedragAO * (aPersoon == 0 ? 0.7 : 0.3)
                                     : VerzekerdBedragAO * 0.5;
    if (anAOPercentage < 35.0)
        return 0.0;
    if (anAOPercentage < 45.0) {
        if (aDatum >= AddMonths(12, anUitkeringStart))
            return 0.0;
        bedrag /= 2.0;
    }
    if (aDatum >= AddMonths(60, anUitkeringStart) || aDatum >= aowDatumVan(aPersoon))
        return 0.0;
    return bedrag / 12.0;
}

REAALAOVHandlerT::REAALAOVHandlerT() : SNSAOVHandlerT(10) {}

// ---- JHP ------------------------------------------------------------------

namespace {

QString controleJHP(const AOVHandlerT &aHandler)
{
    const int leeftijd = aHandler.leeftijdOpRekendatum();
    if (!veelvoudVan25(aHandler))
        return AOVMelding::afrondenPer25();
    if (maandbedrag(aHandler) > aHandler.MaxVerzekerdBedrag)
        return AOVMelding::maximaalBedrag(aHandler.MaxVerzekerdBedrag);
    if (aHandler.ContractduurIndex == kT10Index && leeftijd > 54)
        return AOVMelding::maximaleLeeftijdBijLooptijd(10, 54);
    if (aHandler.ContractduurIndex == kT5Index && leeftijd > 59)
        return AOVMelding::maximaleLeeftijdBijLooptijd(5, 59);
    return {};
}

} // namespace

JHPAOVHandlerT::JHPAOVHandlerT() : AOVHandlerT(20)
{
    zetAanbod(*this);
}

void JHPAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                    double &aKoopsomDerde, QString &aFout)
{
    aFout = controleJHP(*this);
    if (!aFout.isEmpty())
        return;
    koopsomUitFactoren(*this, kJHPTarief, aKoopsomAO, aKoopsomWW);
    aKoopsomDerde = 0.0;
}

void JHPAOVHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                   QString &aFout)
{
    aFout = controleJHP(*this);
    if (!aFout.isEmpty())
        return;
    premieUitFactoren(*this, kJHPTarief, aPremieAO, aPremieWW);
    aPremieDerde = 0.0;
}

// ---- Free entry -----------------------------------------------------------

KoopsomOverigAOVHandlerT::KoopsomOverigAOVHandlerT() : AOVHandlerT(8)
{
    zetAanbod(*this);
}

int KoopsomOverigAOVHandlerT::GetBeroepIndex(const QString &) const
{
    return 0;
}

void KoopsomOverigAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                              double &aKoopsomDerde, QString &aFout)
{
    aKoopsomAO = RoundHalfEven(aKoopsomAO);
    aKoopsomWW = RoundHalfEven(aKoopsomWW);
    aKoopsomDerde = RoundHalfEven(aKoopsomDerde);
    aFout.clear();
}
