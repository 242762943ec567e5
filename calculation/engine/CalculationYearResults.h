#pragma once

#include "calculation/engine/InkomstenBelastingResult.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The results of one calendar year of a calculation run: the items every
// calculation object wrote, the sums per result category for client and
// partner, the income-tax items and the year's income-tax result.
//
// Owner share: the client's percentage of an item; 100 is wholly the
// client's, 0 wholly the partner's. An item of amount A and share s adds
// A × s / 100 to the client's sum of its category and A × (1 − s / 100) to
// the partner's.

// One movement within a result item (a deposit into or a withdrawal from an
// account, for instance).
struct MutationObjectT
{
    QString tekst;
    double bedrag = 0.0;
    bool bijschrijving = true; // set for an addition, clear for a withdrawal

    bool operator==(const MutationObjectT &) const = default;
};
using MutatieLijstT = QList<MutationObjectT>;

// Whose amount a reader asks for.
enum class ResultaatPersoonT
{
    Client,
    Partner,
    Beide
};

// What result items and income-tax items share: text, owner share, amount
// and the optional lists copied in when the item was added.
class ResultaatPostT
{
public:
    ResultaatPostT(QString aTekst, MutatieLijstT aMutaties, QStringList aTeksten,
                   double anEigenaarAandeel, double aBedrag);

    const QString &getTekst() const { return fTekst; }
    const MutatieLijstT &getMutaties() const { return fMutaties; }
    bool heeftMutaties() const { return !fMutaties.isEmpty(); }
    const QStringList &getTeksten() const { return fTeksten; }
    double getEigenaarAandeel() const { return fEigenaarAandeel; }
    double getBedrag() const { return fBedrag; }

    // Both flags: the whole amount; client only: amount × share / 100;
    // partner only: amount × (1 − share / 100); neither: 0.
    double getAmountForOwner(bool aClient, bool aPartner) const;
    double getBedragVoor(ResultaatPersoonT aPersoon) const;

    bool operator==(const ResultaatPostT &) const = default;

private:
    QString fTekst;
    MutatieLijstT fMutaties;
    QStringList fTeksten;
    double fEigenaarAandeel;
    double fBedrag;
};

// One item of a year under a result category (0..107); the amount is per
// year.
class CalculationResultItemT : public ResultaatPostT
{
public:
    CalculationResultItemT(int aCategorie, ResultaatPostT aPost)
        : ResultaatPostT(std::move(aPost)), fCategorie(aCategorie)
    {
    }
    int getCategorie() const { return fCategorie; }

    bool operator==(const CalculationResultItemT &) const = default;

private:
    int fCategorie;
};

// What the tax rules must know of an item beyond its kind. A personal
// income (kind 0) from labour earns the labour credit; a box-3 asset (kind
// 18) that is a bank balance has its own assumed return. Unmarked items of
// those kinds are other income and other assets.
enum class BelastingKenmerkT : quint8
{
    Geen,
    Arbeidsinkomen, // kind 0 only
    Banktegoed,     // kind 18 only
};

// One item for the income-tax calculation, of a kind 0..31; its text list
// holds the hints shown with it.
class IBelastingResultItemT : public ResultaatPostT
{
public:
    IBelastingResultItemT(int aSoort, ResultaatPostT aPost,
                          BelastingKenmerkT aKenmerk = BelastingKenmerkT::Geen)
        : ResultaatPostT(std::move(aPost)), fSoort(aSoort), fKenmerk(aKenmerk)
    {
    }
    int getSoort() const { return fSoort; }
    BelastingKenmerkT getKenmerk() const { return fKenmerk; }
    const QStringList &getHints() const { return getTeksten(); }

    bool operator==(const IBelastingResultItemT &) const = default;

private:
    int fSoort;
    BelastingKenmerkT fKenmerk;
};

class CalculationYearResultsT
{
public:
    // An empty year; the run passes the calendar year it collects.
    explicit CalculationYearResultsT(int aJaar = 0);

    int getJaar() const { return fJaar; }

    // Appends an item and adds its shares to the category's sums. The lists
    // are copied; nullptr means none. A category outside 0..107 raises
    // ECalculationError and leaves the year as it was. The answered item is
    // valid until the next item is added or removed.
    const CalculationResultItemT &addResultItem(int aCategorie, const QString &aTekst,
                                                const MutatieLijstT *aMutaties,
                                                const QStringList *aTeksten,
                                                double anEigenaarAandeel, double aBedrag);
    const CalculationResultItemT &addResultItem(int aCategorie, const QString &aTekst,
                                                double anEigenaarAandeel, double aBedrag);
    // An income: the same item under its own category, under 2 (gross
    // income) and under 78 (taxed) or 79 (untaxed). An income whose own
    // category is 2 is written there once.
    void addInkomenItem(int aCategorie, const QString &aTekst, double anEigenaarAandeel,
                        double aBedrag, bool aBelast);

    // The same for an income-tax item; a kind outside 0..31, or a mark the
    // kind cannot carry, raises ECalculationError and leaves the year as it
    // was.
    const IBelastingResultItemT &
    addIBelastingItem(int aSoort, const QString &aTekst, const MutatieLijstT *aMutaties,
                      const QStringList *aTeksten, double anEigenaarAandeel, double aBedrag,
                      BelastingKenmerkT aKenmerk = BelastingKenmerkT::Geen);
    const IBelastingResultItemT &
    addIBelastingItem(int aSoort, const QString &aTekst, double anEigenaarAandeel, double aBedrag,
                      BelastingKenmerkT aKenmerk = BelastingKenmerkT::Geen);

    // Takes an item out again. The sums of its category are added up anew in
    // item order, so removing the item just added gives back exactly the
    // sums from before it. An index outside the list raises EListError.
    void removeResultItem(int anIndex);
    void removeIBelastingItem(int anIndex);

    // The year's sum over the categories of the set, for the person.
    double getAmountForKinds(const CategorieSetT &aCategorieen, ResultaatPersoonT aPersoon) const;
    // The same with a flag per person: both flags both, neither 0.
    double getAmountForKinds(const CategorieSetT &aCategorieen, bool aClient, bool aPartner) const;
    // One category; outside 0..107 raises ECalculationError.
    double getAmount(int aCategorie, ResultaatPersoonT aPersoon) const;
    // The sum of the income-tax items whose kind has its bit (1 << kind) in
    // the mask.
    double getBelastingAmountForKinds(quint32 aMasker, ResultaatPersoonT aPersoon) const;

    int getResultItemCount() const { return static_cast<int>(fItems.size()); }
    // Raises EListError outside 0..count − 1.
    const CalculationResultItemT &getResultItems(int anIndex) const;
    int getIBelastingItemCount() const { return static_cast<int>(fBelastingItems.size()); }
    const IBelastingResultItemT &getIBelastingItems(int anIndex) const;

    // The year's income-tax result, filled by the income-tax post-processor.
    InkomstenBelastingenResultT &getInkomstenBelastingen() { return fInkomstenBelastingen; }
    const InkomstenBelastingenResultT &getInkomstenBelastingen() const
    {
        return fInkomstenBelastingen;
    }
    // The client's share in whole percent of the joint tax components.
    int getFiscaleVerdeling() const { return fInkomstenBelastingen.fiscaleVerdeling; }
    void setFiscaleVerdeling(int aPercentage)
    {
        fInkomstenBelastingen.fiscaleVerdeling = aPercentage;
    }

    bool operator==(const CalculationYearResultsT &) const = default;

private:
    template <std::size_t N> struct Sommen
    {
        std::array<double, N> client{};
        std::array<double, N> partner{};
        bool operator==(const Sommen &) const = default;
    };

    int fJaar;
    std::vector<CalculationResultItemT> fItems;
    std::vector<IBelastingResultItemT> fBelastingItems;
    Sommen<kAantalResultaatCategorieen> fSommen;
    Sommen<kAantalBelastingItemSoorten> fBelastingSommen;
    InkomstenBelastingenResultT fInkomstenBelastingen;
};

// An item that lives only for a scope: added on construction, taken out
// again on destruction, as a tax recomputation over a temporary amount
// needs it. Items added meanwhile stay; nothing may take items out of the
// year in between.
class TijdelijkResultItemT
{
public:
    TijdelijkResultItemT(CalculationYearResultsT &aJaar, int aCategorie, const QString &aTekst,
                         double anEigenaarAandeel, double aBedrag);
    ~TijdelijkResultItemT();
    TijdelijkResultItemT(const TijdelijkResultItemT &) = delete;
    TijdelijkResultItemT &operator=(const TijdelijkResultItemT &) = delete;

private:
    CalculationYearResultsT &fJaar;
    int fIndex;
};
