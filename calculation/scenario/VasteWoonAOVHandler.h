#pragma once

#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"

#include <array>

// The benefit of a housing income-protection policy the household already
// has: no product tables, only what the adviser entered from the policy. It
// pays the insured monthly amount of the person in proportion to the degree
// of disability (a degree of 100 % or more pays the whole amount), and the
// unemployment amount in full, each for its benefit duration in months from
// the benefit's first day (0: for as long as the policy runs).
struct VasteWoonAOVDekkingT
{
    std::array<double, 2> maandbedragAO{}; // client, partner
    std::array<double, 2> maandbedragWW{};
    int uitkeringsduurAO = 0; // months
    int uitkeringsduurWW = 0;
};

class VasteWoonAOVHandlerT : public AOVUitkeringHandlerT
{
public:
    explicit VasteWoonAOVHandlerT(const VasteWoonAOVDekkingT &aDekking);

    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;
    double GetUitkeringWW(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;

private:
    VasteWoonAOVDekkingT fDekking;
};
