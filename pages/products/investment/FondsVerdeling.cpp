#include "pages/products/investment/FondsVerdeling.h"

#include "core/base/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

bool fondsCodeIn(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aCode == QLatin1String(c); });
}

int fondsAantalGekozen(const std::vector<FondsRegelT> &someRegels)
{
    return int(std::count_if(someRegels.begin(), someRegels.end(),
                             [](const FondsRegelT &r) { return FondsPercentage(r.percentage) > 0; }));
}

std::int64_t fondsHeel(double aWaarde)
{
    return std::int64_t(RoundHalfEven(aWaarde));
}

// Floor and ceiling of a quotient of whole numbers with a positive divisor.
std::int64_t fondsFloorDeling(std::int64_t aTeller, std::int64_t aNoemer)
{
    std::int64_t q = aTeller / aNoemer;
    if (aTeller % aNoemer != 0 && aTeller < 0)
        --q;
    return q;
}

std::int64_t fondsCeilDeling(std::int64_t aTeller, std::int64_t aNoemer)
{
    return -fondsFloorDeling(-aTeller, aNoemer);
}

} // namespace

int FondsPercentage(double aWaarde)
{
    return int(std::trunc(aWaarde));
}

FondsTotalenT GemVerzFondsTotalen(const std::vector<FondsRegelT> &someRegels)
{
    // R and K are kept in ten-thousandths of a percent times the
    // percentage, so that the sums stay exact.
    std::int64_t r = 0;
    std::int64_t k = 0;
    int n = 0;
    FondsTotalenT t;
    for (const FondsRegelT &regel : someRegels) {
        const int p = FondsPercentage(regel.percentage);
        t.totaal += p;
        if (regel.spaarfonds) {
            if (p == 100) {
                r = fondsHeel(regel.rendement * 100) * 10000;
                n = 100;
            }
            continue;
        }
        const std::int64_t rr = fondsHeel(regel.rendement * 10000);
        const std::int64_t c = fondsHeel(regel.kosten * 10000);
        r += (rr + c) * p;
        k += c * p;
        n += p;
    }
    if (n > 0) {
        // floor(R x 10) / N / 10 and ceil(K) / N.
        t.gemiddeldRendement = double(fondsFloorDeling(r, 1000)) / n / 10;
        t.gemiddeldeKosten = double(fondsCeilDeling(k, 10000)) / n;
    }
    return t;
}

FondsTotalenT BeleggingFondsTotalen(const std::vector<FondsRegelT> &someRegels)
{
    // R and K in hundredths of a percent times the percentage.
    std::int64_t r = 0;
    std::int64_t k = 0;
    int n = 0;
    FondsTotalenT t;
    for (const FondsRegelT &regel : someRegels) {
        const int p = FondsPercentage(regel.percentage);
        t.totaal += p;
        n += p;
        if (regel.spaarfonds) {
            r += fondsHeel(regel.rendement * p) * 100;
            continue;
        }
        const std::int64_t rr = fondsHeel(regel.rendement * 100);
        const std::int64_t c = fondsHeel(regel.kosten * 100);
        r += (rr + c) * p;
        k += c * p;
    }
    if (n > 0) {
        const double somR = RoundHalfEven(double(r) / 100);
        const double somK = RoundHalfEven(double(k) / 100);
        t.gemiddeldRendement = std::floor(somR) / n;
        t.gemiddeldeKosten = std::ceil(somK) / n;
    }
    return t;
}

double GemVerzFondsRendement(const GemVerzRendementInvoerT &anInvoer)
{
    double som = 0;
    bool geteld = false;
    for (const auto &[rendement, verdeling] : anInvoer.fondsen) {
        if (verdeling < 1)
            continue;
        som += rendement * verdeling;
        geteld = true;
    }
    if (!geteld)
        return anInvoer.huidigRendement;
    double rendement = anInvoer.huidigRendement;
    constexpr double kPlafond = 8;
    if (!anInvoer.rendementNietStandaard)
        rendement = anInvoer.product == QLatin1String("TUUL") ? kPlafond : std::min(som / 100, kPlafond);
    // This product promises at least 4 %, also over an adviser's own figure.
    constexpr double kVloerAEGLLW = 4;
    if (anInvoer.product == QLatin1String("AEGLLW") && rendement < kVloerAEGLLW)
        rendement = kVloerAEGLLW;
    return rendement;
}

QString FondsPercentagesFout(const std::vector<FondsRegelT> &someRegels, bool aSpatieVoorProcent)
{
    int totaal = 0;
    for (const FondsRegelT &regel : someRegels) {
        if (regel.percentage < 0)
            return fonds_melding::kNegatief;
        totaal += FondsPercentage(regel.percentage);
    }
    if (totaal != 100)
        return aSpatieVoorProcent ? fonds_melding::kTotaalGemVerz : fonds_melding::kTotaalBelegging;
    for (const FondsRegelT &regel : someRegels) {
        const int p = FondsPercentage(regel.percentage);
        if (p > regel.maximum)
            return QStringLiteral("Het maximum percentage voor %1 is %2 %").arg(regel.naam).arg(regel.maximum);
        if (p > 0 && p < regel.minimum)
            return QStringLiteral("Het minimum percentage voor %1 is %2 %").arg(regel.naam).arg(regel.minimum);
    }
    return {};
}

QString GemVerzFondsRegelFout(const std::vector<FondsRegelT> &someRegels, const GemVerzFondsControleT &aControle)
{
    const QString code = aControle.product;
    const int gekozen = fondsAantalGekozen(someRegels);
    if (fondsCodeIn(code.toUpper(), {"REALOPST", "REALDRGR", "FLHV", "REALCMFT"}) && gekozen > 4)
        return QStringLiteral("Bij verzekeringen van REAAL kan maximaal in 4 fondsen tegelijk belegd worden.");
    if (fondsCodeIn(code, {"AEGLHV", "AEGLLH"}) && aControle.beleggingProfiel < 6) {
        const bool offensief = std::any_of(someRegels.begin(), someRegels.end(), [](const FondsRegelT &r) {
            return FondsPercentage(r.percentage) > 0 && !fondsCodeIn(r.code, {"012", "011", "008"});
        });
        if (offensief)
            return QStringList{
                QStringLiteral("U wilt beleggen in één of meer offensieve fondsen terwijl uw beleggingsprofiel "
                               "\"Neutraal\" is."),
                QStringLiteral("AEGON staat dit niet toe."),
                code == QLatin1String("AEGLLH")
                    ? QStringLiteral("U kunt alleen voor 100% AEGON Mix Fund kiezen.")
                    : QStringLiteral("Kies uit het AEGON Mix Fund of de AEGON Levensloop Hypotheek Rekening.")}
                .join(QLatin1Char('\n'));
    }
    if (gekozen > 10)
        return fonds_melding::kTienFondsen;
    if (code == QLatin1String("REALDRGR") && aControle.geldgever != 0) {
        static const std::initializer_list<int> kReaalGeldgevers = {13, 21, 38, 99, 107, 264, 266};
        const bool reaal = std::find(kReaalGeldgevers.begin(), kReaalGeldgevers.end(), aControle.geldgever)
                           != kReaalGeldgevers.end();
        const bool hypotheekRente = std::any_of(someRegels.begin(), someRegels.end(), [](const FondsRegelT &r) {
            return r.code == QLatin1String("HYPRENT") && FondsPercentage(r.percentage) > 0;
        });
        if (!reaal && hypotheekRente)
            return QStringLiteral("Er mag alleen voor de Hypotheekrente-rekening gekozen worden als REAAL de geldgever "
                                  "is.");
    }
    if (aControle.geldgever == 169) {
        bool spaarGezien = false;
        int modelFondsen = 0;
        for (const FondsRegelT &regel : someRegels) {
            if (FondsPercentage(regel.percentage) <= 0)
                continue;
            if (regel.spaarfonds) {
                spaarGezien = true;
                continue;
            }
            if (++modelFondsen > 1)
                return spaarGezien ? QStringLiteral("Er mag naast een spaarfonds maar een Model Fund gekozen worden.")
                                   : QStringLiteral("Er mag maar een Model Fund gekozen worden.");
        }
    }
    if (code == QLatin1String("AVEVH")) {
        const bool geenVijfvoud = std::any_of(someRegels.begin(), someRegels.end(), [](const FondsRegelT &r) {
            return FondsPercentage(r.percentage) % 5 != 0;
        });
        if (geenVijfvoud)
            return QStringLiteral(
                "Bij verzekeringen van Avéro Achmea alle fondsverdelingen een veelvoud zijn van 5%.");
    }
    if (code == QLatin1String("FOHG") && gekozen > 1)
        return QStringLiteral("Fondsverdeling moet 100% in 1 enkel fonds zijn.");
    return {};
}

QString BeleggingFondsRegelFout(const std::vector<FondsRegelT> &someRegels, const QString &aProduct)
{
    const int gekozen = fondsAantalGekozen(someRegels);
    if (gekozen > 10)
        return fonds_melding::kTienFondsen;
    if (fondsCodeIn(aProduct.toUpper(), {"DLEPX", "INGBH", "INGBHEL"}) && gekozen > 1)
        return QStringLiteral("Fondsverdeling moet 100% in 1 enkele fonds zijn.");
    if (fondsCodeIn(aProduct, {"INGFM", "INGFMEL"}) && gekozen > 1)
        return QStringLiteral("Pakketverdeling moet 100% in 1 enkele pakket zijn.");
    return {};
}

QString FondsProcentTekst(double aWaarde, int aMinDecimalen, int aMaxDecimalen)
{
    const double afgerond = RoundHalfEven(aWaarde, aMaxDecimalen);
    QString tekst = QString::number(std::fabs(afgerond), 'f', aMaxDecimalen);
    // Trailing zeros beyond the minimum go.
    int punt = int(tekst.indexOf(QLatin1Char('.')));
    if (punt >= 0) {
        while (tekst.size() - punt - 1 > aMinDecimalen && tekst.endsWith(QLatin1Char('0')))
            tekst.chop(1);
        if (tekst.endsWith(QLatin1Char('.')))
            tekst.chop(1);
    }
    punt = int(tekst.indexOf(QLatin1Char('.')));
    QString heel = punt >= 0 ? tekst.left(punt) : tekst;
    const QString decimalen = punt >= 0 ? tekst.mid(punt + 1) : QString();
    for (int i = int(heel.size()) - 3; i > 0; i -= 3)
        heel.insert(i, QLatin1Char('.'));
    QString resultaat = (afgerond < 0 ? QStringLiteral("-") : QString()) + heel;
    if (!decimalen.isEmpty())
        resultaat += QLatin1Char(',') + decimalen;
    return resultaat + QStringLiteral(" %");
}
