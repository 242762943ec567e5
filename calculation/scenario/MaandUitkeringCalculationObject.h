#pragma once

#include "calculation/engine/CalculationEvent.h"
#include "calculation/engine/CalculationObject.h"
#include "calculation/engine/CalculationYearResults.h"

#include <vector>

// Where one part of a benefit is written: its result category (also under 2
// and 78 or 79), whether it is taxed (then also as a personal income, tax
// kind 0, with the mark) and its text (empty: the object's name).
struct UitkeringPostT
{
    int categorie = Categorie::Inkomen;
    bool belast = true;
    BelastingKenmerkT kenmerk = BelastingKenmerkT::Geen;
    QString tekst;
};

// A benefit paid by the calendar month: on the first day of every month from
// the first month that begins on or after its start date (a start on the
// 15th pays from the next month, since the income it replaces paid that
// month) up to its end date, which is not paid. Each month the subclass says
// what it pays (betaalMaand → boek); at the year end every part is written
// with the owner share. The death of the beneficiary ends it; indexation of
// the object's part raises every later month.
//
// A scenario benefit that is also the scenario's pre-processor (disability,
// unemployment) sets its event: it is sent on its date, before the month of
// that day is paid, and naGebeurtenis follows at once (a date before the
// run's first day is sent on that first day).
class MaandUitkeringCalculationObjectT : public CalculationObjectT
{
public:
    // aPersoon: the beneficiary, whose death ends the benefit (-1: none).
    // A start of kGeenDatum waits for setPeriode.
    MaandUitkeringCalculationObjectT(QString aNaam, int aPersoon, double anEigenaarAandeel,
                                     TDateTime aStart, TDateTime anEinde);

    int getPersoon() const { return fPersoon; }
    double getEigenaarAandeel() const { return fEigenaarAandeel; }
    // The first day of the first month paid; kGeenDatum while unset.
    TDateTime getEersteMaand() const { return fEersteMaand; }
    TDateTime getEinde() const { return fEinde; }
    double getIndexatieFactor() const { return fIndexatieFactor; }
    // What the year holds so far under a category.
    double getDitJaar(int aCategorie) const;

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void onIndexatie(double aPercentage) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

protected:
    void setPeriode(TDateTime aStart, TDateTime anEinde);
    void setEigenaarAandeel(double anAandeel) { fEigenaarAandeel = anAandeel; }
    void setGebeurtenis(TDateTime aDatum, CalcEvent anEvent);
    virtual void naGebeurtenis(TDateTime) {}
    // Month aMaand (0 the first month paid) on its first day.
    virtual void betaalMaand(TDateTime aDatum, int aMaand) = 0;
    // Adds the amount, times the indexation so far, to the year's part.
    void boek(const UitkeringPostT &aPost, double aBedrag);
    // The same without indexation (an amount an insurer states).
    void boekNominaal(const UitkeringPostT &aPost, double aBedrag);

private:
    struct DeelT
    {
        UitkeringPostT post;
        double bedrag = 0.0;
    };

    int fPersoon;
    double fEigenaarAandeel;
    TDateTime fEersteMaand = kGeenDatum;
    TDateTime fEinde = kGeenDatum;
    double fIndexatieFactor = 1.0;
    std::vector<DeelT> fDitJaar;
    TDateTime fGebeurtenisDatum = kGeenDatum;
    CalcEvent fGebeurtenis;
    bool fGebeurtenisVerstuurd = false;
    TDateTime fEersteDag = 0.0;
};
