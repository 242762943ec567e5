#pragma once

#include "calculation/scenario/MaandUitkeringCalculationObject.h"

class InstellingenObjectT;
class LoonInkomenCalculationObjectT;

// The figures of the unemployment benefit (WW) and the follow-on provisions
// for older unemployed (IOW, IOAW) of the yearly figures.
struct WWCijfersT
{
    double maxDagloon = 0.0;       // the wage cap, as a yearly amount
    double brutoMinimumloon = 0.0; // yearly
    double percentageEersteMaanden = 75.0;
    int eersteMaanden = 2;
    double percentageDaarna = 70.0;
    double duurMinimumMaanden = 3.0;
    int duurJarenVolleMaand = 10;
    double duurMaandenPerJaarDaarna = 0.5;
    double duurMaximumMaanden = 24.0;
    int iowVanafLeeftijd = 60;
    double iowPercentageMinimumloon = 70.0;
    int ioawVanafLeeftijd = 50;
    TDateTime ioawGeborenVoor = 0.0;
    double ioawPercentageMinimumloon = 70.0;

    static WWCijfersT uitInstellingen(const InstellingenObjectT *aCijfers = nullptr);

    // The benefit's duration in months for the years of work history: the
    // minimum, a month per year up to the number of years, a part of a month
    // per year after; at most the maximum. May end in half a month.
    double getDuurMaanden(int aJarenArbeidsverleden) const;
};

// What follows the unemployment benefit.
enum class WWVervolgT
{
    Geen,
    IOW,
    IOAW,
};

// The unemployment of a person (pre-processor): on its date every object
// learns of it (the labour income stops), and from then on this object pays
// the benefit of the wage at that moment, capped at the wage cap: the first
// months at the first percentage (54), then the second (55), for the
// duration the work history gives (a last half month at half the amount).
// After it comes a follow-on provision up to the AOW date:
//   Choice: IOW (58) for who is of the IOW age on the first day of
//   unemployment, at its percentage of the lower of the minimum wage and the
//   capped wage; else IOAW (57) for who is of the IOAW age then and born
//   before its date, at its percentage of the minimum wage (the norm of
//   someone single: the run knows no partner income to test); else nothing.
// All taxed income of the person, ending at the AOW date and at death.
class WerkloosheidCalculationObjectT : public MaandUitkeringCalculationObjectT
{
public:
    // aLoon: the person's labour income in the run (not owned; nullptr: no
    // wage, and only the event).
    WerkloosheidCalculationObjectT(LoonInkomenCalculationObjectT *aLoon, int aJarenArbeidsverleden,
                                   int aPersoon, TDateTime aGeboorteDatum, TDateTime anAOWDatum,
                                   TDateTime aDatum,
                                   const WWCijfersT &aCijfers = WWCijfersT::uitInstellingen());

    double getDuurMaanden() const { return fDuurMaanden; }
    WWVervolgT getVervolg() const { return fVervolg; }
    // The yearly wage the benefit starts from (set on the date).
    double getJaarloon() const { return fJaarloon; }

protected:
    void naGebeurtenis(TDateTime aDatum) override;
    void betaalMaand(TDateTime aDatum, int aMaand) override;

private:
    LoonInkomenCalculationObjectT *fLoon;
    WWCijfersT fCijfers;
    double fDuurMaanden;
    WWVervolgT fVervolg;
    double fJaarloon = 0.0;
};
