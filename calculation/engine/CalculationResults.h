#pragma once

#include "calculation/engine/ResultaatCategorieen.h"

#include <QString>
#include <memory>
#include <vector>

class CalculationYearResultsT;

// The results of one calculation run: one CalculationYearResultsT per
// calendar year, index 0 being the run's first year (the current year), with
// the first calendar year and the ages of client and partner at the start.
class CalculationResultsT
{
public:
    CalculationResultsT();
    ~CalculationResultsT();
    CalculationResultsT(const CalculationResultsT &) = delete;
    CalculationResultsT &operator=(const CalculationResultsT &) = delete;

    // Removes every year; start year and ages stay.
    void clear();
    // Appends the next calendar year; the results own it.
    void append(std::unique_ptr<CalculationYearResultsT> aJaar);

    int getYearCount() const { return static_cast<int>(fJaren.size()); }
    // Raises EListError outside 0..count − 1.
    CalculationYearResultsT &getYears(int anIndex);
    const CalculationYearResultsT &getYears(int anIndex) const;

    int startYear() const { return fStartJaar; }
    void setStartYear(int aJaar) { fStartJaar = aJaar; }
    // Whole years at the start of the run; the partner's is 0 without one.
    int getClientLeeftijd() const { return fClientLeeftijd; }
    int getPartnerLeeftijd() const { return fPartnerLeeftijd; }
    void setLeeftijden(int aClient, int aPartner);

    // A deep copy: every year with its items, lists and tax results.
    std::unique_ptr<CalculationResultsT> Copy() const;

private:
    std::vector<std::unique_ptr<CalculationYearResultsT>> fJaren;
    int fStartJaar = 0;
    int fClientLeeftijd = 0;
    int fPartnerLeeftijd = 0;
};

// One entry of a comparison of runs: the results (owned), the two category
// sets the comparison shows and a description.
class CalculationResultsInfoT
{
public:
    CalculationResultsInfoT(std::unique_ptr<CalculationResultsT> aResultaten, CategorieSetT aSet1,
                            CategorieSetT aSet2, QString aTekst);
    ~CalculationResultsInfoT();

    const CalculationResultsT &getResultaten() const { return *fResultaten; }
    const CategorieSetT &getSet1() const { return fSet1; }
    const CategorieSetT &getSet2() const { return fSet2; }
    const QString &getTekst() const { return fTekst; }

private:
    std::unique_ptr<CalculationResultsT> fResultaten;
    CategorieSetT fSet1;
    CategorieSetT fSet2;
    QString fTekst;
};
