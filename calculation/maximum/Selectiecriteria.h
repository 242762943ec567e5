#pragma once

#include "core/enum/Enumeration.h"
#include "products/records/BlackboxRecords.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The selection criteria: the optional features an arrangement states (one
// code per criterion, 0 when it states none) set against the wishes the user
// entered for the calculation (a code per criterion of the same enumeration).
// The summary is HTML for the result pages and the advice documents; the two
// counters feed the comparison's score.

// The colour of a criterion's row.
enum class CriteriumStaatT : std::uint8_t {
    Overeen = 0,      // green: the stated value meets the wish
    NietOvereen = 1,  // red
    Onbekend = 2,     // blue: the user has a wish, the arrangement states nothing
    NietRelevant = 3, // black: neither says anything
};

// How a stated value meets a wish.
enum class CriteriumRegelT : std::uint8_t {
    Gelijk,   // value = wish
    Minstens, // value >= wish
    Lijst,    // the values the wish's row names; a wish without a row gives no row
};

// One row of a list rule: the wish and the values that meet it; a row that
// is met always names no values.
struct CriteriumWensT
{
    std::uint8_t wens;
    std::array<std::uint8_t, 4> waarden; // 0 pads
    bool altijd = false;
};

// One criterion of the table.
struct SelectiecriteriumT
{
    ArrangementCriteriumT criterium;
    const char *naam;
    std::uint8_t geenVoorkeur; // the wish code that means no preference
    CriteriumRegelT regel;
    std::span<const CriteriumWensT> wensen; // the rows of a list rule
    std::span<const EnumerationTableItemT> teksten; // display texts of the codes
    bool alleenZonderNHG;
};

// The ten criteria in the order of the summary.
std::span<const SelectiecriteriumT> SelectiecriteriaTabel();

// Whether a stated value meets a wish that is not the no-preference code;
// none when the wish has no row of a list rule (the criterion is then left
// out of the summary).
std::optional<bool> VoldoetAanWens(const SelectiecriteriumT &aCriterium, std::uint8_t aWaarde,
                                   std::uint8_t aWens);

// The display text of a code in a criterion's enumeration; empty for a code
// it does not know.
QString CriteriumTekst(const SelectiecriteriumT &aCriterium, std::uint8_t aCode);

// The four row lists of one summary and the number of rows that match a
// wish.
class SelectiecriteriaRijenT
{
public:
    // Appends one row. With aRelevant aStaat chooses the colour and a green
    // row counts as a match; without it aTerugval chooses, and green does not
    // count. The name replaces "%MZW1%" of the row; the wish text (as
    // " (text)") and the arrangement's text replace the first "%MZW2%" and
    // "%MZW3%" of the green and of the red rows (letter case ignored).
    void VoegCriteriumToe(bool aRelevant, CriteriumStaatT aStaat, CriteriumStaatT aTerugval,
                          const QString &aNaam, const QString &anArrangementTekst, const QString &aWensTekst);

    int aantalOvereen() const { return fAantalOvereen; }
    const QString &groen() const { return fGroen; }
    const QString &rood() const { return fRood; }
    const QString &blauw() const { return fBlauw; }
    const QString &zwart() const { return fZwart; }

private:
    QString fGroen;
    QString fRood;
    QString fBlauw;
    QString fZwart;
    int fAantalOvereen = 0;
};
