#include "calculation/objects/AOWCalculationObject.h"

#include "calculation/engine/CalculationError.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <algorithm>
#include <mutex>

namespace {

double aowCijfer(const InstellingenObjectT &aCijfers, const char *aSleutel)
{
    return aCijfers.getWaarde(QString::fromLatin1(aSleutel));
}

PeriodiekBedragT aowBedrag(int aPersoon, TDateTime aGeboorteDatum,
                           const InstellingenObjectT &aCijfers)
{
    PeriodiekBedragT b;
    b.naam = aPersoon == 0 ? QStringLiteral("AOW cliënt") : QStringLiteral("AOW partner");
    b.categorie = Categorie::AOW;
    b.belastingSoort = BelastingSoort::PersoonlijkInkomen;
    b.persoon = aPersoon;
    b.eigenaarAandeel = aPersoon == 0 ? 100.0 : 0.0;
    // Without a birth date there is no AOW date to run to.
    b.startDatum =
        aGeboorteDatum >= 1.0 ? FirstDayOfMonth(aCijfers.getAOWDatum(aGeboorteDatum)) : kGeenDatum;
    b.indexatie = IndexatieOnderdeelT::AOW;
    return b;
}

} // namespace

AOWCalculationObjectT::AOWCalculationObjectT(int aPersoon, TDateTime aGeboorteDatum,
                                             bool aSamenwonend, int aJarenNietVerzekerd,
                                             const InstellingenObjectT *aCijfers)
    : PeriodiekBedragCalculationObjectT(aowBedrag(aPersoon, aGeboorteDatum, InstellingenObjectT::getInstanceOf(aCijfers))),
      fCijfers(InstellingenObjectT::getInstanceOf(aCijfers)), fSamenwonend(aSamenwonend),
      fJarenNietVerzekerd(std::clamp(aJarenNietVerzekerd, 0, 50))
{
    zetBedragen(aSamenwonend);
}

void AOWCalculationObjectT::zetBedragen(bool aSamenwonend)
{
    fSamenwonend = aSamenwonend;
    const double jaarbedrag = aowCijfer(fCijfers, aSamenwonend ? Cijfer::AOWJaarbedragSamenwonend
                                                            : Cijfer::AOWJaarbedragAlleenstaand);
    fBasis = jaarbedrag - fJarenNietVerzekerd / 50.0 * jaarbedrag;
    fVakantiegeld = aowCijfer(fCijfers, aSamenwonend ? Cijfer::AOWVakantiegeldSamenwonend
                                                  : Cijfer::AOWVakantiegeldAlleenstaand);
    setJaarbedrag((fBasis + fVakantiegeld) * getIndexatieFactor());
}

double AOWCalculationObjectT::getJaarbedragAOW() const
{
    return fBasis * getIndexatieFactor();
}

double AOWCalculationObjectT::getJaarbedragVakantiegeld() const
{
    return fVakantiegeld * getIndexatieFactor();
}

void AOWCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    PeriodiekBedragCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort == CalcEventSoortT::Overlijden && fSamenwonend &&
        anEvent.persoon == 1 - getBedrag().persoon)
        zetBedragen(false);
}

void AOWCalculationObjectT::doTerm(TDateTime aDatum)
{
    PeriodiekBedragCalculationObjectT::doTerm(aDatum);
    // The allowance by the month it was paid in: a year may hold months at
    // the couple's and at the single amount.
    if (isActief(aDatum))
        fVakantiegeldDitJaar += getJaarbedragVakantiegeld() / 12.0;
}

void AOWCalculationObjectT::resetYear()
{
    PeriodiekBedragCalculationObjectT::resetYear();
    fVakantiegeldDitJaar = 0.0;
}

void AOWCalculationObjectT::schrijfJaar(CalculationYearResultsT &aJaar, double aBedrag)
{
    // The pension and its allowance keep their own categories, but are one
    // income of the person: one item of the gross and the taxed income, so
    // that a list of incomes shows the state pension once.
    const double vakantiegeld = fVakantiegeldDitJaar;
    const double aandeel = getBedrag().eigenaarAandeel;
    aJaar.addResultItem(Categorie::AOW, getNaam(), aandeel, aBedrag - vakantiegeld);
    aJaar.addResultItem(Categorie::AOWVakantiegeld, getNaam(), aandeel, vakantiegeld);
    aJaar.addInkomenItem(Categorie::Inkomen, getNaam(), aandeel, aBedrag, true);
    aJaar.addIBelastingItem(BelastingSoort::PersoonlijkInkomen, getNaam(), aandeel, aBedrag);
}

// ---------------------------------------------------------------------------

TDateTime AOWCalculationObjectT::getAOWDatum(TDateTime aGeboorteDatum)
{
    const TDateTime geboren = aGeboorteDatum < 1.0 ? Today() : aGeboorteDatum;
    return FirstDayOfMonth(InstellingenObjectT::getInstance().getAOWDatum(geboren));
}

bool AOWCalculationObjectT::isAOWGerechtigd(Geboortedatum aGeboorteDatum, Peildatum aDatum)
{
    return aDatum.waarde > 1.0 && aDatum.waarde >= getAOWDatum(aGeboorteDatum.waarde);
}

bool AOWCalculationObjectT::isAOWGerechtigd(Peildatum aDatum, Geboortedatum aGeboorteDatum)
{
    return isAOWGerechtigd(aGeboorteDatum, aDatum);
}

double AOWCalculationObjectT::getAOWPerMaand(int aJarenNietVerzekerd, bool aSamenwonend)
{
    return getAOWPerMaand(InstellingenObjectT::getInstance(), aJarenNietVerzekerd, aSamenwonend);
}

double AOWCalculationObjectT::getAOWPerMaand(const InstellingenObjectT &aCijfers,
                                             int aJarenNietVerzekerd, bool aSamenwonend)
{
    const double jaarbedrag = aCijfers.getWaarde(QString::fromLatin1(
        aSamenwonend ? Cijfer::AOWJaarbedragSamenwonend : Cijfer::AOWJaarbedragAlleenstaand));
    const double vakantiegeld = aCijfers.getWaarde(QString::fromLatin1(
        aSamenwonend ? Cijfer::AOWVakantiegeldSamenwonend : Cijfer::AOWVakantiegeldAlleenstaand));
    const int ontbrekend = std::clamp(aJarenNietVerzekerd, 0, 50);
    return (jaarbedrag - ontbrekend / 50.0 * jaarbedrag) / 12.0 + vakantiegeld / 12.0;
}

namespace {

std::mutex &bronSlot()
{
    static std::mutex slot;
    return slot;
}

AOWCalculationObjectT::MaandbedragInAOWJaarBronT &maandbedragBron()
{
    static AOWCalculationObjectT::MaandbedragInAOWJaarBronT bron;
    return bron;
}

} // namespace

void AOWCalculationObjectT::setMaandbedragInAOWJaarBron(MaandbedragInAOWJaarBronT aBron)
{
    const std::lock_guard<std::mutex> lock(bronSlot());
    maandbedragBron() = std::move(aBron);
}

AOWCalculationObjectT::MaandbedragInAOWJaarBronT AOWCalculationObjectT::maandbedragInAOWJaarBron()
{
    const std::lock_guard<std::mutex> lock(bronSlot());
    return maandbedragBron();
}

double AOWCalculationObjectT::getMaandbedragInAOWJaar(int aPersoon,
                                                      const HuidigeSituatieFieldT &aHuidigeSituatie)
{
    const MaandbedragInAOWJaarBronT bron = maandbedragInAOWJaarBron();
    if (!bron)
        throw ECalculationError(
            QStringLiteral("Het maandbedrag in het AOW-jaar kan niet worden berekend: "
                           "de berekening van de huidige situatie is niet beschikbaar."));
    return bron(aPersoon, aHuidigeSituatie);
}
