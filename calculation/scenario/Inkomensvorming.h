#pragma once

#include "calculation/engine/BeleggenSparenCalculationObject.h"

#include <memory>
#include <vector>

// Income formation: saving for, and dissaving towards, a desired income.

// The savings account of the saving/dissaving solution. Month by month its
// whole value (its own and what others deposited and withdrew through its
// proxy) grows at the monthly rate of the yearly return; the deposits of its
// schedule are added by the month, a twelfth of their yearly amount from
// their first to their last date. Besides what every account writes (value
// under 0 and 105), its value stands under 94, each scheduled deposit of the
// year under 93 with its own name (saved for the desired income, so left out
// of the disposable income), and its value at the start of the year is a
// box-3 bank balance (tax kind 18).
class SpaarOntspaarVermogenCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    SpaarOntspaarVermogenCalculationObjectT(QString aNaam, TDateTime aStart, TDateTime anEinde,
                                            double aStartkapitaal, double aRendementPercentage,
                                            double anEigenaarAandeel,
                                            std::shared_ptr<OpnameStortingProxyT> aProxy = nullptr);

    // A deposit of the schedule: from the month of its first date up to and
    // including its last date.
    void addStorting(const QString &aNaam, TDateTime aVan, TDateTime aTot, double aJaarbedrag);
    int getAantalStortingen() const { return static_cast<int>(fStortingen.size()); }

    void start(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    struct StortingT
    {
        QString naam;
        TDateTime van;
        TDateTime tot;
        double jaarbedrag;
        double ditJaar = 0.0;
    };

    double fMaandRente;
    std::vector<StortingT> fStortingen;
    double fWaardeBeginJaar = 0.0;
};

// One source of the income formation: the proxy of an account, its
// priority (lower goes first) and its limit: a dissaving source is drawn
// down to it, a saving source filled up to it.
class InkomensvormingBronObjectT
{
public:
    InkomensvormingBronObjectT(std::shared_ptr<OpnameStortingProxyT> aProxy, int aPrioriteit,
                               double aLimiet);

    const std::shared_ptr<OpnameStortingProxyT> &getProxy() const { return fProxy; }
    int getPrioriteit() const { return fPrioriteit; }
    double getLimiet() const { return fLimiet; }

private:
    std::shared_ptr<OpnameStortingProxyT> fProxy;
    int fPrioriteit;
    double fLimiet;
};
using InkomensvormingBronnenT = std::vector<InkomensvormingBronObjectT>;

// The income formation of one period (post-processor, added after the
// income tax so that it sees the year's tax). Each calendar year whose
// first day lies in [begin, end), at the year end:
//   1. the yearly dissaving amount, when above 0, is withdrawn from the
//      dissaving sources;
//   2. the household's disposable income is the year's gross income (2)
//      less its expenses including the tax (3) and what is saved for the
//      desired income (93), plus what step 1 withdrew;
//   3. below the lower bound the shortfall is withdrawn from the dissaving
//      sources, in priority order, each down to its limit; above the upper
//      bound (one of 0 or less: none) the surplus is deposited in the
//      saving sources, in priority order, each up to its limit.
// Withdrawals stand under 32 and as untaxed income (79, 2); deposits under
// 23 and 93. The items carry the object's name and owner share.
class InkomensvormingCalculationObjectT : public CalculationObjectT
{
public:
    InkomensvormingCalculationObjectT(QString aNaam, double anOntspaarBedrag, double aBovengrens,
                                      double anOndergrens, TDateTime anEinde, TDateTime aBegin,
                                      InkomensvormingBronnenT anOntspaarBronnen,
                                      InkomensvormingBronnenT aSpaarBronnen,
                                      double anEigenaarAandeel = 100.0);

    const InkomensvormingBronnenT &getOntspaarBronnen() const { return fOntspaarBronnen; }
    const InkomensvormingBronnenT &getSpaarBronnen() const { return fSpaarBronnen; }
    // Whether the calendar year falls in the period.
    bool isInPeriode(int aJaar) const;

    void collectYear(CalculationYearResultsT &aJaar) override;

private:
    double onttrek(TDateTime aDatum, double aBedrag);
    double stort(TDateTime aDatum, double aBedrag);

    double fOntspaarBedrag;
    double fBovengrens;
    double fOndergrens;
    TDateTime fEinde;
    TDateTime fBegin;
    InkomensvormingBronnenT fOntspaarBronnen;
    InkomensvormingBronnenT fSpaarBronnen;
    double fEigenaarAandeel;
};
