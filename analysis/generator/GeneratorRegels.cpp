#include "analysis/generator/GeneratorRegels.h"

#include "calculation/engine/MaandlastenReeks.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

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
    MaandlastenInvoerT basis;
    basis.perioden = anInvoer.looptijdJaren * 12;
    basis.wijzigPeriode = 120;
    basis.belastingPercentage = anInvoer.aftrekPercentage;
    basis.maxAftrekPercentage = anInvoer.aftrekPercentage;
    basis.annuiteitRente = basis.annuiteitRenteNa = anInvoer.rente;
    basis.lineairRente = basis.lineairRenteNa = anInvoer.rente;
    const OptimaleMixT mix = BepaalOptimaleMix(basis, anInvoer.hypotheekbedrag);
    return {mix.annuiteit, mix.lineair, mix.aandeel};
}
