#pragma once

// The income-tax overview: per person (client, partner) the boxes of one
// year per column, the tax credits and the total. Optional lines that have a
// value in any shown year are marked first, so they stand in every column
// (with € 0 where the year has none) and keep their place.

#include "reports/documents/OverzichtComposer.h"

#include <array>
#include <functional>

class IBelastingResultItemT;
struct InkomstenBelastingenResultT;
struct InkomstenBelastingPersoonlijkResultT;

class BelastingOverzichtComposerT : public OverzichtComposerT
{
public:
    // The optional lines that are marked.
    enum LineT {
        Tarief45,
        Tarief20,
        Box2,
        Arbeidskorting, // also keeps the work bonus
        Ouderenkorting,
        AanvullendeOuderenkorting,
        AlleenstaandeOuderenkorting,
        KortingMaatschappelijk,
        KortingDurfkapitaal,
        OuderenToeslag,
        VrijstellingMaatschappelijk,
        VrijstellingDurfkapitaal,
        VrijstellingBedrijfssparen,
        VrijstellingKinderen,
        DrempelSchuld,
        kLineCount
    };

    BelastingOverzichtComposerT(StringGridControlAdapterT *anAdapter, bool aHasPartner,
                                const CalculationResultsT *aResults);

    // Up to nine year columns from aStartIndex, then shows them.
    void compose(int aStartIndex);
    // Marks the optional lines with a value in this year's result.
    void markLines(const InkomstenBelastingenResultT &aResult);
    bool hasLineFlag(LineT aLine, int aPerson) const;
    // Fills the current column from one year.
    void composeYear(int aYearIndex);

    const CalculationResultsT *results;

private:
    void composePerson(int aPerson, double aShare);
    double addItemGroup(GridRowT &aPersonRow, const QString &aGroup, std::initializer_list<int> anAdded, int aPerson,
                        std::initializer_list<int> aSubtracted);
    // The items of the kinds under aParent, each with its part; the sum of
    // the added less the subtracted parts.
    double addTaxItems(GridRowT &aParent, std::initializer_list<int> anAdded, std::initializer_list<int> aSubtracted,
                       const std::function<double(const IBelastingResultItemT &)> &aPart,
                       const QString &aSuffix = QString());
    double addShareGroup(GridRowT &aPersonRow, const QString &aGroup, double aShare, std::initializer_list<int> anAdded,
                         std::initializer_list<int> aSubtracted);

    bool fHasPartner;
    std::array<std::array<bool, 2>, kLineCount> fFlags{};
    GridRowT *fClientRow = nullptr;
    GridRowT *fPartnerRow = nullptr;
};
