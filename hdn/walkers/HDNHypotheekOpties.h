#pragma once

// The lenders' mortgage options ("HypotheekOpties") and commission-exchange
// specifications ("ProvisieKeuzeSpec") as data: per arrangement id the
// ordered candidates (a condition and the option text, as the lender's HDN
// code list spells it), and how the occurrences of the sub-entity take them.
//
// The loan walker and the loan-part walker each have their own table: the
// loan's options depend on the calculation alone, a loan part's also on the
// part and its fixed-rate period. A lender's option the adviser chose by a
// flag of the calculation sits in one of the two tables, never in both.

#include "products/records/BlackboxRecords.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <span>

class HDNWandelingT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

// What a condition reads: the calculation and the walk (today, the product
// database), and for a loan part's options the part (none for a part carried
// over from the current home) with its fixed-rate period (none when the
// loan product has no such period).
struct HDNOptieBronT
{
    HypotheekBerekeningItemDataT &berekening;
    HDNWandelingT &wandeling;
    LeningdeelDataT *deel = nullptr;
    std::optional<BlackboxRVPT> rvp;

    bool kenmerk(int aNummer) const;
    // The calculation starts before today plus the months of numbered value
    // 165 of the product database (3 when it has none).
    bool passeertOpKorteTermijn() const;
};

using HDNOptieVoorwaardeT = bool (*)(const HDNOptieBronT &aBron);

struct HDNOptieKandidaatT
{
    // None: always.
    HDNOptieVoorwaardeT voorwaarde;
    const char *tekst;
};

// How the occurrences of "HypotheekOpties" take the candidates.
enum class HDNOptieSoortT {
    // The candidates whose condition holds are numbered 1, 2, ...;
    // occurrence t takes the t-th, and is dropped when there are fewer.
    Genummerd,
    // Occurrence t takes candidate t, the last one from there on; always
    // kept.
    PerOccurrence,
    // Every occurrence takes the first candidate whose condition holds, and
    // is dropped when none does.
    Elk,
};

struct HDNOptieRijT
{
    std::initializer_list<const char *> arrangementen;
    HDNOptieSoortT soort;
    // Whether the row has candidates at all (none: always).
    HDNOptieVoorwaardeT voorwaarde;
    // Further conditions that drop every occurrence (none: never).
    HDNOptieVoorwaardeT weglaten;
    std::initializer_list<HDNOptieKandidaatT> kandidaten;
};

// The options of the loan, and those of a loan part.
std::span<const HDNOptieRijT> HDNLeningOpties();
std::span<const HDNOptieRijT> HDNLeningDeelOpties();

// The text of occurrence t (1-based) of the calculation's arrangement in a
// table; none when that occurrence is dropped (also for an arrangement the
// table does not have).
std::optional<QString> HDNOptieTekst(std::span<const HDNOptieRijT> aTabel, const HDNOptieBronT &aBron, int t);

// ---- the commission choice of a loan part -----------------------------------------------

// The loan part's commission choice is sent for these arrangements: always
// (kProvisieKeuzeAltijd) or when the part exchanges commission.
bool HDNProvisieKeuzeNodig(const QString &anArrangementId, const LeningdeelDataT *aDeel);

// One exchange of commission: its code text and the part's percentage.
struct HDNProvisieSpecT
{
    QString code;
    double percentage = 0;
};

// Specification k (1-based) of a loan part that exchanges commission
// ("ProvisiekeuzeAfwijkendJN"): the k-th of the lender's codes whose
// percentage is above 0. None when the arrangement has no codes, the part
// does not deviate or there are fewer than k.
std::optional<HDNProvisieSpecT> HDNProvisieSpec(const QString &anArrangementId, const LeningdeelDataT *aDeel, int k);
// The arrangement has exchange codes at all.
bool HDNHeeftProvisieSpecs(const QString &anArrangementId);
