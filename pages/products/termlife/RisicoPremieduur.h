#pragma once

// The premium-paying term that the term-life policy page (RV.1) imposes for
// some products, and how it reads back the term a product module used. A
// term is whole years plus months; "decreasing" is any cover whose decrease
// type is not 0 (0 level, 1 linear, 2 annuity, 4 premium restitution).

#include <QString>

#include <optional>

struct PremieduurT
{
    int jaren = 0;
    int maanden = 0;
    bool operator==(const PremieduurT &) const = default;
};

namespace risico_premieduur {

// The rule a calculation applies before it asks the premium, by module code
// ("CHRP", "ULRV", "DBVRV") or by product ("GDSRIS"); nothing for a product
// without one. aHuidig is the premium term on the page, kept where a rule
// leaves a part alone.
std::optional<PremieduurT> BijBerekenen(const QString &aModuleCode, const QString &aProduct, PremieduurT aLooptijd,
                                        int aDekkingtype, PremieduurT aHuidig);

// "DLORVWS": a decreasing cover (type 1 or 2) pays 1 year less up to 3
// years, 2 up to 6, 3 up to 9, 4 up to 12 and 5 years less beyond; any other
// cover pays over the whole term. The months follow the term.
PremieduurT DeltaLloydBand(PremieduurT aLooptijd, int aDekkingtype);

// "FORV", decreasing cover: Ceil(max(term − 5, term × 2/3)) years, the term in
// years with its months as a fraction.
int AsrPremieJaren(PremieduurT aLooptijd);

// "LGORV", decreasing cover: the term shortened by a third, at most 60
// months.
PremieduurT LegalGeneralVerkort(PremieduurT aLooptijd);

// The premium term of p months that a module used: years and months where
// the page shows months, else whole years rounded up.
PremieduurT UitModule(int aMaanden, bool aMetMaanden);

} // namespace risico_premieduur
