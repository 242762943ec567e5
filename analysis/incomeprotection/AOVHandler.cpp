#include "analysis/incomeprotection/AOVHandler.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/catalogue/InsuranceEnums.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <algorithm>

AOVHandlerT::AOVHandlerT(int aProduct) : PremieTermijnOpties(0b11), fProduct(aProduct) {}

AOVHandlerT::~AOVHandlerT() = default;

void AOVHandlerT::SetGeboortedatum(TDateTime aGeboortedatum)
{
    Geboortedatum = aGeboortedatum;
}

void AOVHandlerT::SetGeboortedatumPartner(TDateTime aGeboortedatum)
{
    GeboortedatumPartner = aGeboortedatum;
}

QString AOVHandlerT::GetProductNaam() const
{
    return AOVProductEnumerationT::getInstance().displayNameForValue(fProduct);
}

int AOVHandlerT::GetKeuzePositie(int) const
{
    return 0;
}

int AOVHandlerT::GetBeroepIndex(const QString &aBeroep) const
{
    return int(Beroepen.indexOf(aBeroep));
}

void AOVHandlerT::BerekenKoopsomEnPremie(double &aKoopsomAO, double &aKoopsomWW,
                                         double &aKoopsomDerde, double &aPremieAO,
                                         double &aPremieWW, double &aPremieDerde, QString &aFout)
{
    QString fout;
    BerekenKoopsom(aKoopsomAO, aKoopsomWW, aKoopsomDerde, fout);
    QString foutPremie;
    BerekenPremie(aPremieAO, aPremieWW, aPremieDerde, foutPremie);
    aFout = fout.isEmpty() ? foutPremie : fout;
}

void AOVHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                               QString &)
{
    aPremieAO = 0.0;
    aPremieWW = 0.0;
    aPremieDerde = 0.0;
}

void AOVHandlerT::BerekenPremieAanvullend(double &aPremieAO, double &aPremieWW,
                                          double &aPremieDerde, QString &)
{
    aPremieAO = 0.0;
    aPremieWW = 0.0;
    aPremieDerde = 0.0;
}

int AOVHandlerT::leeftijdOpRekendatum() const
{
    return WholeYearsBetween(Today(), Geboortedatum);
}

double AOVHandlerT::bedragVoor(int aPersoon, double aJaarbedrag) const
{
    return Verzekerden == 2 || aPersoon == Verzekerden ? aJaarbedrag : 0.0;
}

TDateTime AOVHandlerT::geboortedatumVan(int aPersoon) const
{
    return aPersoon == 1 && Verzekerden == 2 && GeboortedatumPartner >= 1.0 ? GeboortedatumPartner
                                                                            : Geboortedatum;
}

TDateTime AOVHandlerT::aowDatumVan(int aPersoon) const
{
    return InstellingenObjectT::getInstance().getAOWDatum(geboortedatumVan(aPersoon));
}

double AOVHandlerT::uitkering(double aBedrag, int aUitkeringsduur, int aContractduurIndex,
                              int aPersoon, TDateTime aDatum, TDateTime anUitkeringStart) const
{
    TDateTime einde = AddMonths(aUitkeringsduur, anUitkeringStart);
    if (!UitkeringNaContracteinde)
        einde = std::min(einde, AddMonths((aContractduurIndex + 1) * 12, Ingangsdatum));
    if (aDatum >= einde || aDatum >= aowDatumVan(aPersoon))
        return 0.0;
    return aBedrag;
}

double AOVHandlerT::GetUitkeringAO(int aPersoon, double, TDateTime aDatum,
                                   TDateTime anUitkeringStart) const
{
    return uitkering(bedragVoor(aPersoon, VerzekerdBedragAO), UitkeringsduurAO, ContractduurIndex,
                     aPersoon, aDatum, anUitkeringStart) /
           12.0;
}

double AOVHandlerT::GetUitkeringWW(int aPersoon, double, TDateTime aDatum,
                                   TDateTime anUitkeringStart) const
{
    return uitkering(bedragVoor(aPersoon, VerzekerdBedragWW), UitkeringsduurWW,
                     ContractduurIndexWW, aPersoon, aDatum, anUitkeringStart) /
           12.0;
}

double AOVHandlerT::GetUitkeringDerdeDekking(int aPersoon, double, TDateTime aDatum,
                                             TDateTime anUitkeringStart) const
{
    // The capital goes to the other person: the survivor, or the one who
    // cares for the seriously ill.
    const double bedrag =
        Verzekerden == 2 || aPersoon != Verzekerden ? VerzekerdKapitaalDerde : 0.0;
    return uitkering(bedrag, UitkeringsduurAO, ContractduurIndexDerde, aPersoon, aDatum,
                     anUitkeringStart);
}

int AOVHandlerT::ContractduurInMaanden() const
{
    return ContractduurIndex >= 4 && ContractduurIndex <= 29 ? (ContractduurIndex + 1) * 12 : 0;
}

namespace AOVMelding {

QString voorvoegsel()
{
    return QStringLiteral("Hypotheek-AOV: ");
}

QString minimaalBedrag(double aMinimum)
{
    return voorvoegsel() + QStringLiteral("Verzekerd bedrag moet minimaal ") +
           FormatBedragKaal(true, true, aMinimum) + QStringLiteral(" per maand bedragen");
}

QString maximaalBedrag(double aMaximum)
{
    return voorvoegsel() + QStringLiteral("Verzekerd bedrag mag maximaal ") +
           FormatBedragKaal(true, true, aMaximum) + QStringLiteral(" per maand bedragen");
}

QString afrondenPer25()
{
    return voorvoegsel() + QStringLiteral("Verzekerd bedrag moet afgerond worden per € 25,-.");
}

QString minimaleLeeftijd(int aLeeftijd)
{
    return voorvoegsel() + QStringLiteral("Leeftijd cliënt moet minimaal %1 jaar zijn").arg(aLeeftijd);
}

QString maximaleLeeftijd(int aLeeftijd)
{
    return voorvoegsel() + QStringLiteral("Leeftijd cliënt mag maximaal %1 jaar zijn").arg(aLeeftijd);
}

QString maximaleLeeftijdBijLooptijd(int aJaren, int aLeeftijd)
{
    return voorvoegsel() +
           QStringLiteral("Bij afsluiten verzekering met een looptijd van %1 jaar mag de "
                          "verzekerde (cliënt) maximaal %2 jaar zijn")
               .arg(aJaren)
               .arg(aLeeftijd);
}

QString alleenMaandpremie()
{
    return QStringLiteral("Voor dit product is alleen een maandpremie mogelijk.");
}

} // namespace AOVMelding
