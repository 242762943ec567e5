#pragma once

#include "calculation/engine/CalculationObject.h"
#include "calculation/engine/NieuwInkomstenBelastingCalculator.h"

#include <functional>
#include <vector>

class InstellingenObjectT;

// The children's facts of one calendar year, as the tax calculator takes
// them.
struct KindFeitenT
{
    bool kindVanSoort8 = false; // a child whose "KindVan" is 8, none older than 27
    int aantalOnder18 = 0;
    bool kindOnder12 = false;
};

// The household as the run's income-tax calculation sees it.
struct BelastingHuishoudenT
{
    TDateTime geboorteDatumClient = 0.0;
    TDateTime geboorteDatumPartner = 0.0;
    bool heeftPartner = false;
    BelastingAlgemeenT algemeen;
    // The children's facts of a year; empty: no children.
    std::function<KindFeitenT(int aJaar)> kindFeiten;
    // The birth dates of the children living with the household, for the
    // combination credit.
    std::vector<TDateTime> kinderenThuis;
};

// The run's income-tax post-processor: at the end of every calendar year it
// taxes the household from the year's income-tax items
// (NieuwInkomstenBelastingCalculatorT, box 3 included), stores the result
// and the split in the year, and writes each person's tax under category 3
// as "Inkomstenbelasting cliënt" or "Inkomstenbelasting partner" and its
// box-3 part also under 34 "Heffing box 3" (share 100 for the client, 0 for
// the partner; nothing for 0).
//
// Ages are the year less the birth year, the AOW shares those of
// AOWAandeelInJaar. A death reported by the run ends the fiscal partnership
// from the next year on: the deceased is no longer taxed and the survivor
// counts as single.
class InkomstenBelastingCalculationObjectT : public CalculationObjectT
{
public:
    // Without figures, the installed ones; given figures must outlive the
    // object.
    explicit InkomstenBelastingCalculationObjectT(BelastingHuishoudenT aHuishouden,
                                                  const InstellingenObjectT *aCijfers = nullptr);

    void onEvent(const CalcEvent &anEvent) override;
    void collectYear(CalculationYearResultsT &aJaar) override;

private:
    BelastingHuishoudenT fHuishouden;
    const InstellingenObjectT *fCijfers;
    int fOverlijdensjaar[2] = {0, 0}; // 0: alive
};
