#pragma once

#include "calculation/engine/Instellingen.h"
#include "calculation/objects/PeriodiekBedragCalculationObject.h"

#include <functional>

class HuidigeSituatieFieldT;

// The state pension (AOW) of one person.
//
// As a run object it pays from the first day of the month in which the
// person reaches the AOW age, for life: the gross yearly amount of a couple
// or of someone single, less 2 % for every year not insured (at most 50),
// under 41, and the yearly holiday allowance under 42; both a taxed
// personal income (kind 0), indexed as AOW. After the partner's death the
// single amounts apply; the person's own death ends it.
class AOWCalculationObjectT : public PeriodiekBedragCalculationObjectT
{
public:
    // The figures must outlive the object; without them the installed ones.
    AOWCalculationObjectT(int aPersoon, TDateTime aGeboorteDatum, bool aSamenwonend,
                          int aJarenNietVerzekerd, const InstellingenObjectT *aCijfers = nullptr);

    bool isSamenwonend() const { return fSamenwonend; }
    // The yearly gross amount and holiday allowance now (indexed).
    double getJaarbedragAOW() const;
    double getJaarbedragVakantiegeld() const;

    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void resetYear() override;

    // The first day of the month in which the state pension starts; today
    // stands in for an empty birth date.
    static TDateTime getAOWDatum(TDateTime aGeboorteDatum);
    // True when the reference date is a date (above 1) and the state pension
    // has started on it: from its first day on.
    static bool isAOWGerechtigd(Geboortedatum aGeboorteDatum, Peildatum aDatum);
    static bool isAOWGerechtigd(Peildatum aDatum, Geboortedatum aGeboorteDatum);
    // Gross monthly state pension: (yearly − missing/50 × yearly) / 12 plus
    // the yearly holiday allowance / 12; missing years are kept within 0..50.
    static double getAOWPerMaand(int aJarenNietVerzekerd, bool aSamenwonend);
    static double getAOWPerMaand(const InstellingenObjectT &aCijfers, int aJarenNietVerzekerd,
                                 bool aSamenwonend);

    // The person's (0 client, 1 partner) monthly amount in the year after
    // the first of the couple reaches the AOW age, from a run of the current
    // situation; 0 when the person is that first one. The run needs the
    // dossier model, which lives above the engine: the calculation factory
    // installs the source at start-up. Without one it raises
    // ECalculationError rather than answer an amount it cannot know.
    using MaandbedragInAOWJaarBronT =
        std::function<double(int aPersoon, const HuidigeSituatieFieldT &aHuidigeSituatie)>;
    static void setMaandbedragInAOWJaarBron(MaandbedragInAOWJaarBronT aBron);
    // The source now installed (empty when none), so that whoever puts
    // another in place for a while can put this one back.
    static MaandbedragInAOWJaarBronT maandbedragInAOWJaarBron();
    static double getMaandbedragInAOWJaar(int aPersoon,
                                          const HuidigeSituatieFieldT &aHuidigeSituatie);

protected:
    void schrijfJaar(CalculationYearResultsT &aJaar, double aBedrag) override;

private:
    // The yearly amounts of the figures, unindexed.
    void zetBedragen(bool aSamenwonend);

    const InstellingenObjectT &fCijfers;
    bool fSamenwonend;
    int fJarenNietVerzekerd;
    double fBasis = 0.0;        // yearly gross after the missing years
    double fVakantiegeld = 0.0; // yearly holiday allowance
    double fVakantiegeldDitJaar = 0.0;
};
