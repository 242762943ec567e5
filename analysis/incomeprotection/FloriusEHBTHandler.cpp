#include "analysis/incomeprotection/FloriusEHBTHandler.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <QStringList>

namespace {

constexpr int kFloriusBruto = 21;
constexpr double kFloriusNettoFactor = 0.85;
constexpr double kFloriusWWTarief = 0.03671; // per euro of monthly benefit
constexpr double kFloriusPolisKosten = 1.73; // per month, on the EA premium

double floriusCenten(double aBedrag)
{
    return RoundHalfEven(aBedrag * 100.0) / 100.0;
}

} // namespace

FloriusEHBTaovHandler::FloriusEHBTaovHandler(int aProduct) : AOVHandlerT(aProduct)
{
    PremieTermijnOpties = 0b10;
    DekkingOpties = (1u << 4) | (1u << 8);
    ContractduurOpties = ((1u << 30) - 1u) & ~((1u << 4) - 1u); // 5 to 30 years
    MinLooptijd = 5;
    MinLeeftijd = 18;
    MaxLeeftijd = 65;
    UitkeringNaContracteinde = true;
}

QString FloriusEHBTaovHandler::GetProductNaam() const
{
    return QStringLiteral("Florius Eerste Hulp Bij Tegenslagen");
}

int FloriusEHBTaovHandler::GetKeuzePositie(int aJaren) const
{
    return aJaren - 1;
}

QString FloriusEHBTaovHandler::GeenPremieTekst()
{
    return QStringLiteral("Premiewaarde komt niet voor in de tabel");
}

const TariefBestandT &FloriusEHBTaovHandler::tarief()
{
    static const TariefBestandT bestand = TariefBestandT::uitResource(QStringLiteral("florius-ehbt.tarief"));
    return bestand;
}

QString FloriusEHBTaovHandler::tabelNaam(int aGeslacht, bool aRoker)
{
    return QStringLiteral("%1-%2").arg(aGeslacht == 0 ? QStringLiteral("man") : QStringLiteral("vrouw"),
                                       aRoker ? QStringLiteral("roker") : QStringLiteral("nietroker"));
}

double FloriusEHBTaovHandler::getPremieFactor(int aGeslacht, int aLeeftijd, int aJaren, bool aRoker) const
{
    if (aLeeftijd < 18 || aLeeftijd > 61 || aJaren < 5 || aJaren > 30)
        return 0.0;
    return tarief().tabel(tabelNaam(aGeslacht, aRoker)).waarde(aLeeftijd, aJaren, 0.0);
}

void FloriusEHBTaovHandler::berekenPremies(int aProduct, double &aPremieEA, double &aPremieWW, QString &aFout) const
{
    aFout.clear();
    const double f = aProduct == kFloriusBruto ? 1.0 : kFloriusNettoFactor;
    const int leeftijd = WholeYearsBetween(Ingangsdatum, Geboortedatum);
    aPremieWW = Dekking == 8 ? floriusCenten(f * kFloriusWWTarief * (VerzekerdBedragWW / 12.0)) : 0.0;
    const double r = getPremieFactor(Geslacht, leeftijd, ContractduurIndex + 1, Roker);
    if (r > 0.0)
        aPremieEA = floriusCenten(f * (r * VerzekerdKapitaalDerde / 1000.0 + kFloriusPolisKosten));
    else
        aFout = GeenPremieTekst();
}

void FloriusEHBTaovHandler::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                          QString &aFout)
{
    aPremieAO = aPremieWW = aPremieDerde = 0.0;
    berekenPremies(getProduct(), aPremieDerde, aPremieWW, aFout);
    if (!aFout.isEmpty())
        aPremieDerde = aPremieWW = 0.0;
}

void FloriusEHBTaovHandler::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                                           QString &aFout)
{
    aKoopsomAO = aKoopsomWW = aKoopsomDerde = 0.0;
    aFout = AOVMelding::alleenMaandpremie();
}

double FloriusEHBTaovHandler::GetUitkeringAO(int, double, TDateTime, TDateTime) const
{
    return 0.0;
}

double FloriusEHBTaovHandler::GetUitkeringWW(int aPersoon, double, TDateTime aDatum,
                                             TDateTime anUitkeringStart) const
{
    if (Dekking != 8 || aPersoon != Verzekerden)
        return 0.0;
    if (aDatum >= AddMonths(12, anUitkeringStart) || aDatum >= AddMonths(780, geboortedatumVan(aPersoon)))
        return 0.0;
    return VerzekerdBedragWW / 12.0;
}
