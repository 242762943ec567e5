#pragma once

#include "core/base/Types.h"

#include <QString>

#include <memory>
#include <vector>

class CalculationResultsT;
class FactoryExtensions;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class RisicoEnLifeCycleScenarioDataT;
class VerzekeringBlackboxCacheT;

// When a refinancing ("Oversluiten") pays for itself: the yearly mortgage
// interest of the current situation against that of the advice, both run
// from the advice's start date without a scenario, accumulated into the
// saving so far, and the dates on which that saving first exceeds the extra
// financing and the refinancing costs.
//
// Entry i of the three lists stands for calendar year (current year + i):
// the cumulative saving, the refinancing costs and the extra financing, in
// whole euros; years before the advice's start year repeat the values so
// far. A run that raises leaves the lists empty and the dates 0, writes the
// reason to the log and keeps it in getFout(); Bereken answers false.
class BEPcalculatorT
{
public:
    // Everything given must outlive the calculator; the shortest fixed-rate
    // period is taken from the advice now.
    BEPcalculatorT(const NewDossierDataT &aDossier,
                   const RisicoEnLifeCycleScenarioDataT &anInstellingen,
                   const HuidigeSituatieFieldT &aHuidigeSituatie,
                   const HypotheekBerekeningItemDataT &anAdvies);
    ~BEPcalculatorT();
    BEPcalculatorT(const BEPcalculatorT &) = delete;
    BEPcalculatorT &operator=(const BEPcalculatorT &) = delete;

    void setExtensies(const FactoryExtensions *anExtensies) { fExtensies = anExtensies; }
    void setBlackboxCache(VerzekeringBlackboxCacheT *aCache) { fCache = aCache; }

    // The incomes of the current situation, then (only for a refinancing)
    // the comparison over aJaren + 1 years.
    bool Bereken(int aJaren);
    // One run without a scenario of the current situation (anAdvies none) or
    // of the advice, from the date, over aJaren + 1 years; none when the
    // run raised (the reason in getFout()).
    std::unique_ptr<CalculationResultsT> BerekenRun(const HypotheekBerekeningItemDataT *anAdvies,
                                                    TDateTime aStart, int aJaren);

    // 0 while the saving has not passed the amount.
    TDateTime getBreakEvenDatumExtraFinanciering() const { return fDatumExtraFinanciering; }
    TDateTime getBreakEvenDatumKosten() const { return fDatumKosten; }
    const std::vector<int> &getCumulatieveBesparing() const { return fBesparing; }
    const std::vector<int> &getFinancieringskosten() const { return fKosten; }
    const std::vector<int> &getExtraFinanciering() const { return fExtraFinanciering; }
    int getKortsteRVPMaanden() const { return fKortsteRVPMaanden; }
    // The saving at the end of the shortest fixed-rate period: between the
    // year ends around that date by the part of its year that has passed
    // (the year fraction; none for a start on 1 January, whose first year
    // counts whole).
    double getBesparingEindeRVP() const { return fBesparingEindeRVP; }
    // The year fraction of the start date: its day of the year / 365, and 1
    // for a start on 1 January (the whole first year).
    double getJaarFractie() const { return fJaarFractie; }
    // The gross income (category 2) of the current situation's first year.
    double getInkomenClient() const { return fInkomenClient; }
    double getInkomenPartner() const { return fInkomenPartner; }
    const QString &getFout() const { return fFout; }

    // The year fraction of a start date (see getJaarFractie).
    static double jaarFractie(TDateTime aStart);

private:
    void wis();
    void vergelijk(const CalculationResultsT &anOud, const CalculationResultsT &aNieuw,
                   TDateTime aStart);

    const NewDossierDataT &fDossier;
    const RisicoEnLifeCycleScenarioDataT &fInstellingen;
    const HuidigeSituatieFieldT &fHuidig;
    const HypotheekBerekeningItemDataT &fAdvies;
    const FactoryExtensions *fExtensies = nullptr;
    VerzekeringBlackboxCacheT *fCache = nullptr;

    TDateTime fDatumExtraFinanciering = 0.0;
    TDateTime fDatumKosten = 0.0;
    std::vector<int> fBesparing;
    std::vector<int> fKosten;
    std::vector<int> fExtraFinanciering;
    int fKortsteRVPMaanden;
    double fBesparingEindeRVP = 0.0;
    double fJaarFractie = 0.0;
    double fInkomenClient = 0.0;
    double fInkomenPartner = 0.0;
    QString fFout;
};
