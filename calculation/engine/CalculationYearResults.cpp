#include "calculation/engine/CalculationYearResults.h"

#include "calculation/engine/CalculationError.h"

#include "core/base/Exceptions.h"

namespace {

double klantDeel(double aBedrag, double anEigenaarAandeel)
{
    return aBedrag * anEigenaarAandeel / 100.0;
}

double partnerDeel(double aBedrag, double anEigenaarAandeel)
{
    return aBedrag * (1.0 - anEigenaarAandeel / 100.0);
}

ResultaatPostT maakPost(const QString &aTekst, const MutatieLijstT *aMutaties,
                        const QStringList *aTeksten, double anEigenaarAandeel, double aBedrag)
{
    return ResultaatPostT(aTekst, aMutaties != nullptr ? *aMutaties : MutatieLijstT(),
                          aTeksten != nullptr ? *aTeksten : QStringList(), anEigenaarAandeel,
                          aBedrag);
}

// A mark belongs to one kind; on another kind the rules would not see it.
void controleerKenmerk(int aSoort, BelastingKenmerkT aKenmerk)
{
    const bool past =
        aKenmerk == BelastingKenmerkT::Geen ||
        (aKenmerk == BelastingKenmerkT::Arbeidsinkomen &&
         aSoort == BelastingSoort::PersoonlijkInkomen) ||
        (aKenmerk == BelastingKenmerkT::Banktegoed && aSoort == BelastingSoort::BezitBox3);
    if (!past)
        throw ECalculationError(
            QStringLiteral("Een belastingpost van soort %1 kan dit kenmerk niet hebben.")
                .arg(aSoort));
}

template <class Item> const Item &itemOp(const std::vector<Item> &aItems, int anIndex)
{
    if (anIndex < 0 || anIndex >= static_cast<int>(aItems.size()))
        throw EListError(anIndex);
    return aItems[static_cast<std::size_t>(anIndex)];
}

template <class Sommen> void telOp(Sommen &aSommen, int aNummer, const ResultaatPostT &aPost)
{
    const auto i = static_cast<std::size_t>(aNummer);
    aSommen.client[i] += klantDeel(aPost.getBedrag(), aPost.getEigenaarAandeel());
    aSommen.partner[i] += partnerDeel(aPost.getBedrag(), aPost.getEigenaarAandeel());
}

// Removes an item and adds up its number's sums again in item order.
template <class Item, class Sommen, class Nummer>
void verwijder(std::vector<Item> &aItems, Sommen &aSommen, int anIndex, Nummer aNummerVan)
{
    itemOp(aItems, anIndex);
    const int nummer = aNummerVan(aItems[static_cast<std::size_t>(anIndex)]);
    aItems.erase(aItems.begin() + anIndex);
    const auto i = static_cast<std::size_t>(nummer);
    aSommen.client[i] = 0.0;
    aSommen.partner[i] = 0.0;
    for (const Item &item : aItems)
        if (aNummerVan(item) == nummer)
            telOp(aSommen, nummer, item);
}

template <class Sommen>
double somVoor(const Sommen &aSommen, std::size_t anIndex, ResultaatPersoonT aPersoon)
{
    switch (aPersoon) {
    case ResultaatPersoonT::Client:
        return aSommen.client[anIndex];
    case ResultaatPersoonT::Partner:
        return aSommen.partner[anIndex];
    case ResultaatPersoonT::Beide:
        break;
    }
    return aSommen.client[anIndex] + aSommen.partner[anIndex];
}

} // namespace

ResultaatPostT::ResultaatPostT(QString aTekst, MutatieLijstT aMutaties, QStringList aTeksten,
                               double anEigenaarAandeel, double aBedrag)
    : fTekst(std::move(aTekst)), fMutaties(std::move(aMutaties)), fTeksten(std::move(aTeksten)),
      fEigenaarAandeel(anEigenaarAandeel), fBedrag(aBedrag)
{
}

double ResultaatPostT::getAmountForOwner(bool aClient, bool aPartner) const
{
    if (aClient && aPartner)
        return fBedrag;
    if (aClient)
        return klantDeel(fBedrag, fEigenaarAandeel);
    if (aPartner)
        return partnerDeel(fBedrag, fEigenaarAandeel);
    return 0.0;
}

double ResultaatPostT::getBedragVoor(ResultaatPersoonT aPersoon) const
{
    return getAmountForOwner(aPersoon != ResultaatPersoonT::Partner,
                             aPersoon != ResultaatPersoonT::Client);
}

CalculationYearResultsT::CalculationYearResultsT(int aJaar) : fJaar(aJaar) {}

const CalculationResultItemT &
CalculationYearResultsT::addResultItem(int aCategorie, const QString &aTekst,
                                       const MutatieLijstT *aMutaties, const QStringList *aTeksten,
                                       double anEigenaarAandeel, double aBedrag)
{
    controleerCategorie(aCategorie);
    fItems.emplace_back(aCategorie,
                        maakPost(aTekst, aMutaties, aTeksten, anEigenaarAandeel, aBedrag));
    telOp(fSommen, aCategorie, fItems.back());
    return fItems.back();
}

const CalculationResultItemT &CalculationYearResultsT::addResultItem(int aCategorie,
                                                                     const QString &aTekst,
                                                                     double anEigenaarAandeel,
                                                                     double aBedrag)
{
    return addResultItem(aCategorie, aTekst, nullptr, nullptr, anEigenaarAandeel, aBedrag);
}

void CalculationYearResultsT::addInkomenItem(int aCategorie, const QString &aTekst,
                                             double anEigenaarAandeel, double aBedrag, bool aBelast)
{
    controleerCategorie(aCategorie);
    if (aCategorie != Categorie::Inkomen)
        addResultItem(aCategorie, aTekst, anEigenaarAandeel, aBedrag);
    addResultItem(Categorie::Inkomen, aTekst, anEigenaarAandeel, aBedrag);
    addResultItem(aBelast ? Categorie::BelastInkomen : Categorie::OnbelastInkomen, aTekst,
                  anEigenaarAandeel, aBedrag);
}

const IBelastingResultItemT &CalculationYearResultsT::addIBelastingItem(
    int aSoort, const QString &aTekst, const MutatieLijstT *aMutaties, const QStringList *aTeksten,
    double anEigenaarAandeel, double aBedrag, BelastingKenmerkT aKenmerk)
{
    controleerBelastingSoort(aSoort);
    controleerKenmerk(aSoort, aKenmerk);
    fBelastingItems.emplace_back(
        aSoort, maakPost(aTekst, aMutaties, aTeksten, anEigenaarAandeel, aBedrag), aKenmerk);
    telOp(fBelastingSommen, aSoort, fBelastingItems.back());
    return fBelastingItems.back();
}

const IBelastingResultItemT &CalculationYearResultsT::addIBelastingItem(int aSoort,
                                                                        const QString &aTekst,
                                                                        double anEigenaarAandeel,
                                                                        double aBedrag,
                                                                        BelastingKenmerkT aKenmerk)
{
    return addIBelastingItem(aSoort, aTekst, nullptr, nullptr, anEigenaarAandeel, aBedrag,
                             aKenmerk);
}

void CalculationYearResultsT::removeResultItem(int anIndex)
{
    verwijder(fItems, fSommen, anIndex,
              [](const CalculationResultItemT &item) { return item.getCategorie(); });
}

void CalculationYearResultsT::removeIBelastingItem(int anIndex)
{
    verwijder(fBelastingItems, fBelastingSommen, anIndex,
              [](const IBelastingResultItemT &item) { return item.getSoort(); });
}

double CalculationYearResultsT::getAmountForKinds(const CategorieSetT &aCategorieen,
                                                  ResultaatPersoonT aPersoon) const
{
    double som = 0.0;
    for (std::size_t i = 0; i < kAantalResultaatCategorieen; ++i)
        if (aCategorieen.bits().test(i))
            som += somVoor(fSommen, i, aPersoon);
    return som;
}

double CalculationYearResultsT::getAmountForKinds(const CategorieSetT &aCategorieen, bool aClient,
                                                  bool aPartner) const
{
    if (!aClient && !aPartner)
        return 0.0;
    const ResultaatPersoonT persoon = !aPartner  ? ResultaatPersoonT::Client
                                      : !aClient ? ResultaatPersoonT::Partner
                                                 : ResultaatPersoonT::Beide;
    return getAmountForKinds(aCategorieen, persoon);
}

double CalculationYearResultsT::getAmount(int aCategorie, ResultaatPersoonT aPersoon) const
{
    controleerCategorie(aCategorie);
    return somVoor(fSommen, static_cast<std::size_t>(aCategorie), aPersoon);
}

double CalculationYearResultsT::getBelastingAmountForKinds(quint32 aMasker,
                                                           ResultaatPersoonT aPersoon) const
{
    double som = 0.0;
    for (std::size_t soort = 0; soort < kAantalBelastingItemSoorten; ++soort)
        if ((aMasker >> soort) & 1U)
            som += somVoor(fBelastingSommen, soort, aPersoon);
    return som;
}

const CalculationResultItemT &CalculationYearResultsT::getResultItems(int anIndex) const
{
    return itemOp(fItems, anIndex);
}

const IBelastingResultItemT &CalculationYearResultsT::getIBelastingItems(int anIndex) const
{
    return itemOp(fBelastingItems, anIndex);
}

TijdelijkResultItemT::TijdelijkResultItemT(CalculationYearResultsT &aJaar, int aCategorie,
                                           const QString &aTekst, double anEigenaarAandeel,
                                           double aBedrag)
    : fJaar(aJaar), fIndex(aJaar.getResultItemCount())
{
    fJaar.addResultItem(aCategorie, aTekst, anEigenaarAandeel, aBedrag);
}

TijdelijkResultItemT::~TijdelijkResultItemT()
{
    // A destructor must not raise: an item someone else took out already is
    // left alone.
    if (fIndex < fJaar.getResultItemCount())
        fJaar.removeResultItem(fIndex);
}
