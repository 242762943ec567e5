#include "model/ModelUitvaart.h"

#include "core/base/Dates.h"
#include "insurers/yarden/UitvaartYarden.h"

TARVO_DATA_CLASS_DEFINITION(UitvaartDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(UitvaartVerzekeringDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(UitvaartDekkingPerVerzekerdeDataT, DataObjectT)

YardenLeeftijdT YardenLeeftijdT::op(TDateTime aGeboortedatum, TDateTime aNu, SoortT aSoort)
{
    YardenLeeftijdT leeftijd;
    leeftijd.jaren = WholeYearsBetween(aNu, aGeboortedatum);
    leeftijd.maanden = MonthsBetween(aNu, AddMonths(leeftijd.jaren * 12, aGeboortedatum));
    switch (aSoort) {
    case SoortT::Koopsom:
        if (leeftijd.maanden >= 7)
            ++leeftijd.jaren;
        break;
    case SoortT::PerJaar:
        if (leeftijd.maanden > 6)
            ++leeftijd.jaren;
        break;
    case SoortT::PerMaand:
        if (leeftijd.maanden == 12) {
            ++leeftijd.jaren;
            leeftijd.maanden = 0;
        }
        break;
    }
    return leeftijd;
}

namespace {

// Sets a Yarden module to the capital and the priced age.
YardenBBT &metInvoer(YardenBBT &aModule, double aKapitaal, const YardenLeeftijdT &aLeeftijd)
{
    aModule.setKapitaal(aKapitaal);
    aModule.Leeftijd = aLeeftijd.jaren;
    aModule.MaandenSindsVerjaardag = aLeeftijd.maanden;
    return aModule;
}

} // namespace

double UitvaartDataT::berekenKoopsom(TDateTime aGeboortedatum, TDateTime aNu) const
{
    const auto leeftijd =
        YardenLeeftijdT::op(aGeboortedatum, aNu, YardenLeeftijdT::SoortT::Koopsom);
    YardenBBT module;
    return metInvoer(module, Grafkosten.getValue(), leeftijd).koopsom();
}

double UitvaartDataT::berekenPeriodiekePremie(bool aTot65, bool aPerJaar, TDateTime aGeboortedatum,
                                              TDateTime aNu) const
{
    using S = YardenLeeftijdT::SoortT;
    const auto leeftijd =
        YardenLeeftijdT::op(aGeboortedatum, aNu, aPerJaar ? S::PerJaar : S::PerMaand);
    YardenBBT module;
    metInvoer(module, Grafkosten.getValue(), leeftijd);
    if (aPerJaar)
        return aTot65 ? module.premieJaarTot65() : module.premieJaarTot85();
    return aTot65 ? module.premieMaandTot65() : module.premieMaandTot85();
}

UitvaartDekkingPerVerzekerdeDataT::UitvaartDekkingPerVerzekerdeDataT()
{
    Kinderpolis.setValue(true);
}

QString UitvaartDekkingPerVerzekerdeDataT::getNaam() const
{
    const QString achternaam = Achternaam.getValue();
    const QString voorletters = Voorletters.getValue();
    if (voorletters.isEmpty())
        return achternaam;
    const qsizetype komma = achternaam.indexOf(QLatin1Char(','));
    if (komma < 0)
        return achternaam + QStringLiteral(", ") + voorletters;
    // "Berg, van den" with "J.P." gives "Berg, J.P., van den".
    return achternaam.left(komma + 1) + QLatin1Char(' ') + voorletters + achternaam.mid(komma);
}
