#pragma once

#include "calculation/scenario/MaandUitkeringCalculationObject.h"

class InstellingenObjectT;

// The figures of the survivors' benefit (ANW) of the yearly figures: the
// gross yearly benefit and holiday allowance, and the income test: of the
// survivor's income, half the gross minimum wage stays free, and of the
// rest one part in "_ANWVrijlatingRestNoemer"; what is left is taken off
// the benefit.
struct ANWCijfersT
{
    double jaarbedrag = 0.0;
    double vakantiegeld = 0.0;
    double brutoMinimumloon = 0.0;
    double vrijlatingPercentageMinimumloon = 50.0;
    double vrijlatingRestNoemer = 3.0;

    // The installed figures when none are given.
    static ANWCijfersT uitInstellingen(const InstellingenObjectT *aCijfers = nullptr);

    // The yearly benefit before the income test.
    double getVolledigJaarbedrag() const { return jaarbedrag + vakantiegeld; }
    // What the income test takes off a year, for a yearly income.
    double getKorting(double aJaarinkomen) const;
    // The yearly benefit after the income test, never below 0.
    double getJaarbedrag(double aJaarinkomen) const;
};

// Who gets the survivors' benefit and how long: a survivor born before
// 1 January 1950 up to the AOW date; else only while a child is under 18,
// up to the youngest child's 18th birthday but not past the AOW date.
namespace ANWRecht {
// The 18th birthday of a child born on the date.
TDateTime getAchttiendeVerjaardag(TDateTime aGeboorteDatumKind);
// aAchttiendeVerjaardag 0: no child.
TDateTime getEindDatum(TDateTime aGeboorteDatumNabestaande, TDateTime anAOWDatumNabestaande,
                       TDateTime aAchttiendeVerjaardag);
bool heeftRecht(TDateTime aGeboorteDatumNabestaande, TDateTime aAchttiendeVerjaardag,
                TDateTime aDatum);
} // namespace ANWRecht

// The survivors' benefit from the scenario date up to the ANW end date (and
// never in or past the month in which the survivor's AOW starts), a taxed
// income of the survivor.
//   The benefit itself (8): the yearly amount less the income test on the
//     survivor's yearly income.
//   A pension scheme's ANW compensation (95): its yearly amount, for its
//     duration in years from the scenario date (0: up to the survivor's AOW
//     date), without income test.
// The owner share names the survivor (100 the client, 0 the partner). With
// the alone flag there is no surviving partner, and nothing is paid.
class ANWCalculationObjectT : public MaandUitkeringCalculationObjectT
{
public:
    ANWCalculationObjectT(QString aNaam, bool aAlleen, double anEigenaarAandeel,
                          double anInkomenNabestaande, TDateTime aAchttiendeVerjaardag,
                          TDateTime anANWEindDatum, TDateTime anAOWDatum, TDateTime aDatum,
                          const ANWCijfersT &aCijfers = ANWCijfersT::uitInstellingen());
    ANWCalculationObjectT(QString aNaam, double aCompensatieJaarbedrag, int aCompensatieDuurJaren,
                          bool aAlleen, double anEigenaarAandeel, TDateTime aAchttiendeVerjaardag,
                          TDateTime anANWEindDatum, TDateTime anAOWDatum, TDateTime aDatum);

    bool isCompensatie() const { return fCompensatie; }
    bool isAlleen() const { return fAlleen; }
    // The yearly amount paid (before indexation).
    double getJaarbedrag() const { return fJaarbedrag; }

protected:
    void betaalMaand(TDateTime aDatum, int aMaand) override;

private:
    bool fCompensatie;
    bool fAlleen;
    double fJaarbedrag;
};

// The payout of an ANW gap insurance (83): the full survivors' benefit,
// before the income test, over the same period as the benefit (scenario
// date up to the ANW end date, not past the AOW date). Untaxed: its premium
// is not deductible.
class ANWHiaatCalculationObjectT : public MaandUitkeringCalculationObjectT
{
public:
    ANWHiaatCalculationObjectT(QString aNaam, double anEigenaarAandeel, double anInkomenNabestaande,
                               TDateTime aAchttiendeVerjaardag, TDateTime anANWEindDatum,
                               TDateTime anAOWDatum, TDateTime aDatum,
                               const ANWCijfersT &aCijfers = ANWCijfersT::uitInstellingen());

    double getJaarbedrag() const { return fJaarbedrag; }

protected:
    void betaalMaand(TDateTime aDatum, int aMaand) override;

private:
    double fJaarbedrag;
};
