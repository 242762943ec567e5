#pragma once

#include "calculation/engine/CalculationObject.h"

#include <functional>
#include <optional>

class IndexatieInstellingenObjectT;

// The run's indexation pre-processor: on every 1 January after the run's
// first day (the amounts of the first year are today's) it sends an
// indexation event with the percentages that apply to that date, so every
// object moves its amounts by the percentage of its part. When the run's
// indexation is off, or no period applies to the date, nothing is sent.
class InflatieCalculationObjectT : public CalculationObjectT
{
public:
    // The percentages for a date; none: no indexation on that date.
    using BronT = std::function<std::optional<IndexatiePercentagesT>(TDateTime)>;

    // Without a source: the user's indexation settings
    // (IndexatieInstellingenVoorDatum).
    explicit InflatieCalculationObjectT(bool anIndexatieAan, BronT aBron = {});

    bool isAan() const { return fAan; }

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;

    // The indexation settings period that covers the date (nullptr: none).
    static IndexatieInstellingenObjectT *getIndexatieInstellingen(TDateTime aDatum);
    // The percentages of one settings period: one for everything when the
    // period uses one, else one per part.
    static IndexatiePercentagesT percentagesUit(const IndexatieInstellingenObjectT &aPeriode);

private:
    bool fAan;
    BronT fBron;
    TDateTime fEersteDag = 0.0;
};
