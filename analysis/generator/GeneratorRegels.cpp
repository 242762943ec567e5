#include "analysis/generator/GeneratorRegels.h"

#include "calculation/engine/MaandlastenReeks.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

TDateTime GeneratorIngangsdatum(TDateTime aVandaag)
{
    const int maand = MonthOfDate(aVandaag);
    const int jaar = YearOfDate(aVandaag);
    return maand == 12 ? MakeDate(1, 1, jaar + 1) : MakeDate(1, maand + 1, jaar);
}

int GeneratorPremieLooptijdMaanden(const QString &aCode, int aLooptijdJaren)
{
    static const QStringList korter = {QStringLiteral("AEGOVR"), QStringLiteral("ALIRNL"), QStringLiteral("MYR"),
                                       QStringLiteral("FLRRN"),  QStringLiteral("FLRR2L"), QStringLiteral("KBORV"),
                                       QStringLiteral("OLORV"),  QStringLiteral("CLSORV"), QStringLiteral("DGI")};
    const int maanden = aLooptijdJaren * 12;
    return korter.contains(aCode) ? maanden - 60 : maanden;
}

double GeneratorDekkingsBedrag(double aVerplichteDekking)
{
    return std::max(25000.0, aVerplichteDekking);
}

int GeneratorLtvSchatting(double anEigenGeld, double anEigenWoningReserve, double aMarktwaarde)
{
    return 103 - int(std::trunc((anEigenGeld + anEigenWoningReserve) / aMarktwaarde * 100.0));
}

bool GeneratorMetNHG(double aHypotheekbedrag, double aKostengrens, double aMarktwaarde)
{
    return aHypotheekbedrag <= aKostengrens && aKostengrens >= 1.06 * aMarktwaarde &&
           aHypotheekbedrag < 1.03 * aMarktwaarde;
}

bool GeneratorSlaVerzekeringOver(const QString &aCode, bool aHeeftPartner)
{
    return aCode == (aHeeftPartner ? QStringLiteral("FLRRN") : QStringLiteral("FLRR2L"));
}

MixVerhoudingT BepaalMixVerhouding(const MixInvoerT &anInvoer)
{
    MixVerhoudingT beste;
    std::optional<double> besteScore;
    const int maanden = anInvoer.looptijdJaren * 12;
    for (int i = 0; i <= 100; ++i) {
        const double annuiteit = std::trunc(i * anInvoer.hypotheekbedrag / 100000.0) * 1000.0;
        const double lineair = anInvoer.hypotheekbedrag - annuiteit;
        MaandlastenInvoerT invoer;
        invoer.perioden = maanden;
        invoer.wijzigPeriode = 120;
        invoer.belastingPercentage = anInvoer.aftrekPercentage;
        invoer.startJaar = anInvoer.startJaar;
        invoer.annuiteitBedrag = annuiteit;
        invoer.annuiteitRente = invoer.annuiteitRenteNa = anInvoer.rente;
        invoer.lineairBedrag = lineair;
        invoer.lineairRente = invoer.lineairRenteNa = anInvoer.rente;
        const auto reeks = BerekenMaandlastenReeks(invoer);
        if (reeks.empty())
            continue;
        const double gemiddeld = reeks.back().cumulatiefNettoLast / double(reeks.size());
        double score = 0.0;
        for (const MaandlastRecordT &r : reeks)
            score += std::abs(r.nettoRente + r.aflossing - gemiddeld);
        // Scores that differ by rounding only count as a tie.
        if (!besteScore || score < *besteScore - 1e-6) {
            besteScore = score;
            beste = {annuiteit, lineair, i};
        }
    }
    if (!besteScore)
        beste = {0.0, anInvoer.hypotheekbedrag, 0};
    return beste;
}
