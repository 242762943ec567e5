#include "calculation/engine/CalculationUtils.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace {

constexpr double kNulRente = 1e-15;
constexpr double kBijnaVolledigeKosten = 99.9999999;

double kostenFactor(double c)
{
    return 1.0 - (c >= 100.0 ? kBijnaVolledigeKosten : c) / 100.0;
}

// Value of the start value plus the premiums after costs at yield x.
double eindwaarde(int a, int b, double P, double c, int k, double x, double S)
{
    const double i = CalculationUtilsT::getPeriodeRente(x, k);
    return S * std::pow(1.0 + i, a) + (1.0 - c / 100.0) * P * CalculationUtilsT::getOpbouwFactor(a, b, k, x);
}

QMutex &presenterMutex()
{
    static QMutex mutex;
    return mutex;
}

JaarPremieWrapperT::Presenter &presenter()
{
    static JaarPremieWrapperT::Presenter instance;
    return instance;
}

// A premium text: "." or "," as decimal separator; unreadable counts as 0.
double leesBedrag(QString aText)
{
    aText = aText.trimmed();
    aText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = aText.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

double CalculationUtilsT::getPeriodeRente(double aJaarRentePercentage, int aTermijnenPerJaar)
{
    const int k = aTermijnenPerJaar == 0 ? 12 : aTermijnenPerJaar;
    const double x = std::max(aJaarRentePercentage, -100.0);
    if (x <= -100.0)
        return std::pow(0.0, 1.0 / k) - 1.0;
    // expm1/log1p keep small rates exact where pow(1 + r, ..) - 1 cancels.
    return std::expm1(std::log1p(x / 100.0) / k);
}

double CalculationUtilsT::getOpbouwFactor(int a, int b, int k, double x)
{
    double i = getPeriodeRente(x, k);
    if (i == 0.0)
        i = kNulRente;
    // ((1 + i)^a - (1 + i)^b) / i written with expm1/log1p: with i = 1e-15
    // the plain form loses a tenth of its value to cancellation.
    double f;
    if (i > -1.0) {
        const double l = std::log1p(i);
        f = (std::expm1(a * l) - std::expm1(b * l)) / i;
    } else {
        f = (std::pow(1.0 + i, a) - std::pow(1.0 + i, b)) / i;
    }
    if (f == 0.0 || !std::isfinite(f))
        f = 1.0;
    return f;
}

double CalculationUtilsT::getPremieVoorKapitaal(int a, int b, double c, int k, double x, double K)
{
    return K / getOpbouwFactor(a, b, k, x) / kostenFactor(c);
}

double CalculationUtilsT::getPremieVoorKapitaalVanaf(double K, int aVanTermijn, int aTotTermijn, int k,
                                                     double x, double c)
{
    return getPremieVoorKapitaal(aVanTermijn, aTotTermijn, c, k, x, K);
}

double CalculationUtilsT::getKapitaalUitPremie(int a, int b, double c, int k, double x, double P)
{
    return (1.0 - c / 100.0) * P * getOpbouwFactor(a, b, k, x);
}

double CalculationUtilsT::getKapitaalUitPremieOpbouw(int J, int b, double p, double r, int t, double c)
{
    return getKapitaalUitPremie(J, b, c, t, r, p);
}

double CalculationUtilsT::getRendement(int aMaanden, int aPremievrijeMaanden, double aPremie,
                                       double aKostenPercentage, double aDoel, int aTermijnenPerJaar,
                                       double aStartwaarde)
{
    const int a = aMaanden;
    const int b = aPremievrijeMaanden;
    const double alleInleg = aStartwaarde + aPremie * (a - b);
    if (std::fabs(aDoel - alleInleg) < 0.005)
        return 0.0;

    auto verschil = [&](double x) {
        return eindwaarde(a, b, aPremie, aKostenPercentage, aTermijnenPerJaar, x, aStartwaarde) - aDoel;
    };

    double laag = -97.0;
    double fLaag = verschil(laag);
    if (fLaag == 0.0)
        return laag;
    double hoog = laag;
    bool gevonden = false;
    while (hoog < 1000.0) {
        hoog = std::min(hoog + 3.0, 1000.0);
        const double fHoog = verschil(hoog);
        if (fHoog == 0.0)
            return hoog;
        if ((fLaag < 0.0) != (fHoog < 0.0)) {
            gevonden = true;
            break;
        }
        laag = hoog;
        fLaag = fHoog;
    }
    if (!gevonden)
        return kRendementNietGevonden;

    const double marge = 0.001 * std::fabs(aDoel);
    double midden = (laag + hoog) / 2.0;
    for (int ronde = 0; ronde < 251; ++ronde) {
        midden = (laag + hoog) / 2.0;
        const double fMidden = verschil(midden);
        if (std::fabs(fMidden) <= marge)
            return midden;
        if ((fLaag < 0.0) == (fMidden < 0.0)) {
            laag = midden;
            fLaag = fMidden;
        } else {
            hoog = midden;
        }
    }
    return midden;
}

double CalculationUtilsT::getRendementVoorKapitaal(int anEindMaand, int aStartMaand, double aPremie,
                                                   int aTermijnenPerJaar, double aDoel,
                                                   double aKostenPercentage, double aAanwezig)
{
    return getRendement(anEindMaand, aStartMaand, aPremie, aKostenPercentage, aDoel, aTermijnenPerJaar,
                        aAanwezig);
}

double CalculationUtilsT::contanteWaardeRenteverschil(int aMaanden, double aBedrag, double aContractRente,
                                                      double aMarktRente)
{
    const double jaren = aMaanden / 12.0;
    const double verschil = (aContractRente - aMarktRente) * aBedrag;
    if (aMarktRente == 0.0)
        return verschil * jaren; // the limit of the discounted sum for v -> 1
    const double v = 1.0 / (1.0 + aMarktRente);
    return verschil * v * (1.0 - std::pow(v, jaren)) / (1.0 - v);
}

double CalculationUtilsT::getBoeteRente(int aMaanden, double aBedrag, double aContractRente,
                                        double aMarktRente)
{
    return contanteWaardeRenteverschil(aMaanden, aBedrag, aContractRente, aMarktRente);
}

double CalculationUtilsT::getBedragPerJaar(int aTermijn, double aBedrag)
{
    static constexpr double kFactor[] = {1.0, 12.0, 13.0, 4.0, 2.0, 1.0, 0.0};
    if (aTermijn < 0 || aTermijn >= static_cast<int>(std::size(kFactor)))
        return 0.0;
    return aBedrag * kFactor[aTermijn];
}

double ZekereLijfrenteFactor(double n, double r)
{
    if (r == 0.0)
        return RoundHalfEven(n, 8);
    return RoundHalfEven((1.0 - std::pow(1.0 + r, -n)) / (r / (1.0 + r)), 8);
}

double AnnuiteitFactor(double aJaren, double aRente)
{
    return ZekereLijfrenteFactor(aJaren, aRente);
}

// ---------------------------------------------------------------------------

JaarPremieWrapperT::JaarPremieWrapperT(const QString &aText)
{
    *this = aText.contains(QLatin1Char('=')) ? vanTekstvorm(aText) : vanLijst(aText);
}

JaarPremieWrapperT::JaarPremieWrapperT(const std::vector<double> &aBedragen)
{
    for (std::size_t i = 0; i < aBedragen.size() && i < static_cast<std::size_t>(kMaxJaar); ++i)
        zet(static_cast<int>(i) + 1, aBedragen[i]);
}

JaarPremieWrapperT JaarPremieWrapperT::vanLijst(const QString &aPuntkommaTekst)
{
    JaarPremieWrapperT result;
    if (aPuntkommaTekst.trimmed().isEmpty())
        return result;
    const QStringList delen = aPuntkommaTekst.split(QLatin1Char(';'));
    for (int i = 0; i < delen.size() && i < kMaxJaar; ++i)
        result.zet(i + 1, leesBedrag(delen.at(i)));
    return result;
}

JaarPremieWrapperT JaarPremieWrapperT::vanTekstvorm(const QString &aTekst)
{
    JaarPremieWrapperT result;
    const QStringList entries = aTekst.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const qsizetype is = entry.indexOf(QLatin1Char('='));
        if (is < 0)
            continue;
        bool ok = false;
        const int jaar = entry.left(is).trimmed().toInt(&ok);
        if (ok)
            result.zet(jaar, leesBedrag(entry.mid(is + 1)));
    }
    return result;
}

void JaarPremieWrapperT::zet(int aJaar, double aBedrag)
{
    if (aJaar < 0 || aJaar > kMaxJaar)
        return;
    fPremies[static_cast<std::size_t>(aJaar)] = RoundHalfEven(aBedrag, 0);
}

int JaarPremieWrapperT::getAantal() const
{
    for (int jaar = kMaxJaar; jaar > 0; --jaar)
        if (fPremies[static_cast<std::size_t>(jaar)] > 0.0)
            return jaar;
    return 0;
}

double JaarPremieWrapperT::getPremie(int aJaar) const
{
    if (aJaar < 0 || aJaar > kMaxJaar)
        return 0.0;
    return fPremies[static_cast<std::size_t>(aJaar)];
}

QString JaarPremieWrapperT::getTekst() const
{
    QString result;
    const int aantal = getAantal();
    for (int jaar = 0; jaar <= aantal; ++jaar)
        result += QStringLiteral("%1=%2#")
                      .arg(jaar, 2, 10, QLatin1Char('0'))
                      .arg(QString::number(getPremie(jaar), 'f', 0));
    return result;
}

QStringList JaarPremieWrapperT::getRegels() const
{
    QStringList result;
    const int aantal = getAantal();
    for (int jaar = 1; jaar <= aantal; ++jaar)
        result << QStringLiteral("Jaar %1: %2").arg(jaar).arg(FormatBedrag(getPremie(jaar)));
    return result;
}

void JaarPremieWrapperT::Toon() const
{
    Presenter toon;
    {
        QMutexLocker lock(&presenterMutex());
        toon = presenter();
    }
    if (toon)
        toon(QStringLiteral("Premieverloop"), getRegels());
}

void JaarPremieWrapperT::setPresenter(Presenter aPresenter)
{
    QMutexLocker lock(&presenterMutex());
    presenter() = std::move(aPresenter);
}
