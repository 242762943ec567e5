#include "insurers/moneyou/MoneYouTarieven.h"

#include "insurers/TariefTabel.h"

namespace {

const TariefBestandT &moneyouRisicoBestand()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("moneyou-risico.tarief"));
    return theBestand;
}

const TariefBestandT &moneyouSpaarBestand()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("moneyou-spaar.tarief"));
    return theBestand;
}

// "annuitair-man-roker-tarief", "gelijkblijvend-vrouw-nietroker-bedrag", ...
const TariefTabelT &moneyouRisicoTabel(MoneYourisicodataT::DekkingT aDekking, bool aVrouw, bool aRoker,
                                        const char *aSoort)
{
    const QString naam = QStringLiteral("%1-%2-%3-%4")
                             .arg(aDekking == MoneYourisicodataT::DekkingT::AnnuitairDalend
                                      ? QStringLiteral("annuitair")
                                      : QStringLiteral("gelijkblijvend"),
                                  aVrouw ? QStringLiteral("vrouw") : QStringLiteral("man"),
                                  aRoker ? QStringLiteral("roker") : QStringLiteral("nietroker"),
                                  QLatin1String(aSoort));
    return moneyouRisicoBestand().tabel(naam);
}

} // namespace

double MoneYourisicodataT::tarief(DekkingT aDekking, bool aVrouw, bool aRoker, int aLeeftijd, int aJaren)
{
    return moneyouRisicoTabel(aDekking, aVrouw, aRoker, "tarief").enkel(aLeeftijd, aJaren);
}

double MoneYourisicodataT::jaarBedrag(DekkingT aDekking, bool aVrouw, bool aRoker, int aLeeftijd, int aJaren)
{
    return moneyouRisicoTabel(aDekking, aVrouw, aRoker, "bedrag").enkel(aLeeftijd, aJaren);
}

double MoneYourisicodataT::jaarPremie(DekkingT aDekking, bool aVrouw, bool aRoker, int aLeeftijd, int aJaren,
                                      double aBedrag)
{
    const double t = tarief(aDekking, aVrouw, aRoker, aLeeftijd, aJaren);
    const double b = jaarBedrag(aDekking, aVrouw, aRoker, aLeeftijd, aJaren);
    if (t < 0 || b < 0)
        return -1;
    return t * aBedrag / 10000 + b;
}

double MoneYouSpaarRisicoDataT::waarde(TabelT aTabel, int aLeeftijd, int aJaren)
{
    static const char *const theNamen[] = {"een-nietroker", "een-roker", "twee-nietrokers", "twee-rokers"};
    return moneyouSpaarBestand().tabel(QLatin1String(theNamen[int(aTabel) - 1])).enkel(aLeeftijd, aJaren);
}
