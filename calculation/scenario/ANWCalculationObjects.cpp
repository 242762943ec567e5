#include "calculation/scenario/ANWCalculationObjects.h"

#include "calculation/engine/Instellingen.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

namespace {

// Births before this date keep the benefit without a child under 18.
const TDateTime kOudeRechtVoor = MakeDate(1, 1, 1950);
constexpr int kMaandenTot18 = 18 * 12;

int nabestaandeVan(double anEigenaarAandeel)
{
    return anEigenaarAandeel >= 50.0 ? 0 : 1;
}

// The benefits end on the first of the month in which the AOW starts, as
// the AOW object pays from that day.
TDateTime aowMaand(TDateTime anAOWDatum)
{
    return std::isfinite(anAOWDatum) && anAOWDatum >= 1.0 ? FirstDayOfMonth(anAOWDatum)
                                                          : anAOWDatum;
}

} // namespace

ANWCijfersT ANWCijfersT::uitInstellingen(const InstellingenObjectT *aCijfers)
{
    const InstellingenObjectT &c =
        aCijfers != nullptr ? *aCijfers : InstellingenObjectT::getInstance();
    auto waarde = [&c](const char *aSleutel) { return c.getWaarde(QString::fromLatin1(aSleutel)); };
    ANWCijfersT cijfers;
    cijfers.jaarbedrag = waarde(Cijfer::ANWJaarbedrag);
    cijfers.vakantiegeld = waarde(Cijfer::ANWVakantiegeld);
    cijfers.brutoMinimumloon = waarde(Cijfer::BrutoMinimumloon);
    cijfers.vrijlatingPercentageMinimumloon = waarde(Cijfer::ANWVrijlatingPercentageMinimumloon);
    cijfers.vrijlatingRestNoemer = waarde(Cijfer::ANWVrijlatingRestNoemer);
    return cijfers;
}

double ANWCijfersT::getKorting(double aJaarinkomen) const
{
    const double vrij = brutoMinimumloon * vrijlatingPercentageMinimumloon / 100.0;
    const double rest = std::max(0.0, aJaarinkomen - vrij);
    // One part in the denominator of the rest stays free; a denominator
    // below 1 leaves nothing free.
    const double vrijDeel = vrijlatingRestNoemer >= 1.0 ? 1.0 / vrijlatingRestNoemer : 0.0;
    return rest * (1.0 - vrijDeel);
}

double ANWCijfersT::getJaarbedrag(double aJaarinkomen) const
{
    return std::max(0.0, getVolledigJaarbedrag() - getKorting(aJaarinkomen));
}

// ---------------------------------------------------------------------------

namespace ANWRecht {

TDateTime getAchttiendeVerjaardag(TDateTime aGeboorteDatumKind)
{
    return AddMonths(kMaandenTot18, aGeboorteDatumKind);
}

TDateTime getEindDatum(TDateTime aGeboorteDatumNabestaande, TDateTime anAOWDatumNabestaande,
                       TDateTime aAchttiendeVerjaardag)
{
    if (aGeboorteDatumNabestaande < kOudeRechtVoor)
        return anAOWDatumNabestaande;
    return std::min(aAchttiendeVerjaardag, anAOWDatumNabestaande);
}

bool heeftRecht(TDateTime aGeboorteDatumNabestaande, TDateTime aAchttiendeVerjaardag,
                TDateTime aDatum)
{
    return aGeboorteDatumNabestaande < kOudeRechtVoor || aAchttiendeVerjaardag > aDatum;
}

} // namespace ANWRecht

// ---------------------------------------------------------------------------

ANWCalculationObjectT::ANWCalculationObjectT(QString aNaam, bool aAlleen, double anEigenaarAandeel,
                                             double anInkomenNabestaande, TDateTime,
                                             TDateTime anANWEindDatum, TDateTime anAOWDatum,
                                             TDateTime aDatum, const ANWCijfersT &aCijfers)
    : MaandUitkeringCalculationObjectT(std::move(aNaam), nabestaandeVan(anEigenaarAandeel),
                                       anEigenaarAandeel, aDatum,
                                       std::min(anANWEindDatum, aowMaand(anAOWDatum))),
      fCompensatie(false), fAlleen(aAlleen),
      fJaarbedrag(aAlleen ? 0.0 : aCijfers.getJaarbedrag(anInkomenNabestaande))
{
}

ANWCalculationObjectT::ANWCalculationObjectT(QString aNaam, double aCompensatieJaarbedrag,
                                             int aCompensatieDuurJaren, bool aAlleen,
                                             double anEigenaarAandeel, TDateTime, TDateTime,
                                             TDateTime anAOWDatum, TDateTime aDatum)
    : MaandUitkeringCalculationObjectT(
          std::move(aNaam), nabestaandeVan(anEigenaarAandeel), anEigenaarAandeel, aDatum,
          aCompensatieDuurJaren > 0
              ? std::min(AddMonths(aCompensatieDuurJaren * 12, NextMonthStart(aDatum)),
                         aowMaand(anAOWDatum))
              : aowMaand(anAOWDatum)),
      fCompensatie(true), fAlleen(aAlleen),
      fJaarbedrag(aAlleen ? 0.0 : std::max(0.0, aCompensatieJaarbedrag))
{
}

void ANWCalculationObjectT::betaalMaand(TDateTime, int)
{
    static const UitkeringPostT kANW{Categorie::ANWPartner, true, BelastingKenmerkT::Geen,
                                     QString()};
    static const UitkeringPostT kCompensatie{Categorie::ANWCompensatie, true,
                                             BelastingKenmerkT::Geen, QString()};
    boek(fCompensatie ? kCompensatie : kANW, fJaarbedrag / 12.0);
}

// ---------------------------------------------------------------------------

ANWHiaatCalculationObjectT::ANWHiaatCalculationObjectT(QString aNaam, double anEigenaarAandeel,
                                                       double, TDateTime, TDateTime anANWEindDatum,
                                                       TDateTime anAOWDatum, TDateTime aDatum,
                                                       const ANWCijfersT &aCijfers)
    : MaandUitkeringCalculationObjectT(std::move(aNaam), nabestaandeVan(anEigenaarAandeel),
                                       anEigenaarAandeel, aDatum,
                                       std::min(anANWEindDatum, aowMaand(anAOWDatum))),
      fJaarbedrag(aCijfers.getVolledigJaarbedrag())
{
}

void ANWHiaatCalculationObjectT::betaalMaand(TDateTime, int)
{
    static const UitkeringPostT kHiaat{Categorie::ANWHiaatUitkering, false, BelastingKenmerkT::Geen,
                                       QString()};
    boek(kHiaat, fJaarbedrag / 12.0);
}
