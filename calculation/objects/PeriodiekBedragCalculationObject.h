#pragma once

#include "calculation/engine/CalculationObject.h"
#include "calculation/engine/CalculationYearResults.h"

#include <optional>

// What starts a periodic amount.
enum class BedragStartT
{
    OpDatum,                  // its start date
    BijOverlijden,            // the death of the event person (a survivor's pension)
    BijArbeidsongeschiktheid, // the event person's disability, in proportion to its degree
};

// One yearly amount paid by the month: an income, a pension, an obligation,
// the living expenses, the rent.
struct PeriodiekBedragT
{
    QString naam;
    // The result category of the amount itself (6, 7, 75, 85 ...).
    int categorie = Categorie::Inkomen;
    // An income is also written under 2 and under 78 (taxed in box 1) or 79;
    // an expense also under 3, unless inUitgaven is cleared (a test
    // obligation is no expense).
    bool isInkomen = true;
    bool belast = true;
    bool inUitgaven = true;
    // The income-tax item written with the same amount; -1: none.
    int belastingSoort = -1;
    BelastingKenmerkT kenmerk = BelastingKenmerkT::Geen;

    // The client's share of the amount in percent.
    double eigenaarAandeel = 100.0;
    // The person on whose life the amount depends (0 client, 1 partner;
    // -1 the household): a death of that person ends it when
    // stoptBijOverlijden is set.
    int persoon = 0;
    bool stoptBijOverlijden = true;

    double jaarbedrag = 0.0;
    TDateTime startDatum = 0.0;
    TDateTime eindDatum = kGeenDatum;
    IndexatieOnderdeelT indexatie = IndexatieOnderdeelT::Alles;

    BedragStartT start = BedragStartT::OpDatum;
    int gebeurtenisPersoon = 0; // whose death or disability starts it

    // A yearly rise of its own in percent (the rent's rise the household
    // typed): the amount rises by it on every 1 January after the run's
    // first day, in place of its part's indexation.
    std::optional<double> eigenStijging;
};

// A yearly amount paid in twelve monthly terms, on the first day of every
// month from the month of its start date up to its end date (a month pays
// when its first day lies before the end date: an income ending on 1 June
// pays January to May). Indexation raises the yearly amount from that day
// on by the percentage of its part. At the end of each year the months' sum
// is written under the category (and 2 and 78/79, or 3) and as the tax
// item, with the owner share; a year without a paid month writes nothing.
class PeriodiekBedragCalculationObjectT : public CalculationObjectT
{
public:
    explicit PeriodiekBedragCalculationObjectT(PeriodiekBedragT aBedrag);

    const PeriodiekBedragT &getBedrag() const { return fBedrag; }
    // The yearly amount now (indexed, changed), before the factor.
    double getJaarbedrag() const { return fJaarbedrag; }
    void setJaarbedrag(double aJaarbedrag) { fJaarbedrag = aJaarbedrag; }
    // The part of the yearly amount that is paid (1.0; lowered by working
    // less, raised by a disability degree for a disability pension).
    double getFactor() const { return fFactor; }
    void setFactor(double aFactor) { fFactor = aFactor; }
    // The product of every indexation so far.
    double getIndexatieFactor() const { return fIndexatieFactor; }

    // Paid in the current month: started, not ended, not stopped.
    bool isActief(TDateTime aDatum) const;
    bool isGestopt() const { return fGestopt; }
    TDateTime getStartDatum() const { return fStart; }
    TDateTime getEindDatum() const { return fBedrag.eindDatum; }
    // The sum of the months paid this year.
    double getBedragDitJaar() const { return fDitJaar; }

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void onIndexatie(double aPercentage) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

protected:
    // Ends the amount from the date on (no month on or after it is paid).
    void stop(TDateTime aDatum);
    // Starts an event-started amount on the date.
    void begin(TDateTime aDatum);
    // What one month pays; by default the yearly amount × factor / 12.
    virtual double maandbedrag(TDateTime aDatum) const;
    // Writes the year's sum; subclasses that split it override this.
    virtual void schrijfJaar(CalculationYearResultsT &aJaar, double aBedrag);

private:
    PeriodiekBedragT fBedrag;
    double fJaarbedrag;
    double fFactor = 1.0;
    double fIndexatieFactor = 1.0;
    TDateTime fStart; // kGeenDatum until an event starts it
    TDateTime fStop = kGeenDatum;
    TDateTime fEersteDag = kGeenDatum; // the run's first day
    bool fGestopt = false;
    double fDitJaar = 0.0;
    bool fBetaaldDitJaar = false;
};
