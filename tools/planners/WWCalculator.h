#pragma once

// The unemployment calculation of the planner, month by month from today:
// the WW benefit for the duration of the work history, then the follow-on
// provision (IOW or IOAW with its household norm and partner test), all on
// the engine's rules of the year (WWCijfersT), and nothing from the AOW
// date on.

#include "calculation/scenario/WerkloosheidCalculationObject.h"

#include <array>

class WWCalculatorT
{
public:
    static constexpr int kMaanden = 60;
    enum Kolom { WW75 = 0, WW70 = 1, IOAW = 2, IOW = 3, kKolommen = 4 };
    using TabelT = std::array<std::array<double, kKolommen>, kMaanden>;

    // Incomes per month; the partner's counts only with aPartner.
    WWCalculatorT(bool aPartner, TDateTime aGeboortedatum, double aMaandloon, double aPartnerInkomen, bool aKinderen,
                  int aJarenGewerkt, bool a26Van36Weken, bool a4Van5Jaar,
                  const WWCijfersT &aCijfers = WWCijfersT::uitInstellingen());

    void Bereken();

    // The work history in years: those since 1998 plus those from the 18th
    // birthday to 1998.
    int getArbeidsverleden() const;
    // The benefit's months (may end in a half month); 0 without the weeks
    // condition, the minimum without the years condition.
    double getDuurMaanden() const;
    WWVervolgT getVervolg() const;
    const TabelT &getTabel() const { return fTabel; }

private:
    bool fPartner;
    TDateTime fGeboortedatum;
    double fMaandloon;
    double fPartnerInkomen;
    bool fKinderen;
    int fJarenGewerkt;
    bool f26Van36Weken;
    bool f4Van5Jaar;
    WWCijfersT fCijfers;
    TabelT fTabel{};
};
