#pragma once

// What the fund pages of a mixed insurance and of an investment account
// share on the grid F.1: the change handler of every percentage edit with
// its running totals, the rows as the checks read them, the checks of the
// percentages themselves, and moving a fund choice between the model's
// list and a product's fund list.

#include "pages/products/investment/FondsVerdeling.h"
#include "pages/products/investment/FondsenRaster.h"
#include "pages/support/PlanePageController.h"

#include <QString>

#include <functional>
#include <vector>

class BlackBoxFondsControllerT;
class BlackBoxFondsT;
class FondsArrayFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

// What a fund page reads outside its model objects.
struct FondsenServicesT
{
    // The user setting for the colour-blind icons.
    std::function<bool()> kleurenblind;
    // A numbered value of the product database, or the default.
    std::function<double(int anId, double aDefault)> waarde;
};

// The program's reading of the colour-blind setting and numbered values
// where the services leave them empty.
FondsenServicesT FondsenStandaardServices(FondsenServicesT aServices);

// Every fund of the list gets 0; then each entry of the choice with a
// distribution of at least aMinimum puts it on the fund with its id.
void FondsKeuzeLaden(const FondsArrayFieldT &aKeuze, BlackBoxFondsControllerT &aFondsen, int aMinimum);
// The choice becomes exactly as long as the list; entry i gets the id and
// the truncated chosen percentage of fund i.
void FondsKeuzeOpslaan(FondsArrayFieldT &aKeuze, const BlackBoxFondsControllerT &aFondsen);
// Only the funds with one of the ids stay in the list.
void FondsenHouden(BlackBoxFondsControllerT &aFondsen, const QStringList &someIds);

class FondsenPaginaT : public PlanePageControllerT<GemVerzSpaarfondsenViewT>
{
public:
    FondsenPaginaT(QString aTitel, QString aOmschrijving, FondsenServicesT aServices);

    // The change handler of every percentage edit (aRij: the edit's row; -1
    // when no edit changed): a value above 100 is refused with a message,
    // otherwise the footer shows the total and the averages.
    void UpdateTotalen(int aRij);
    // The rows with the values of the edits as they stand.
    std::vector<FondsRegelT> Regels() const;
    // The footer as UpdateTotalen last showed it.
    const FondsTotalenT &Totalen() const { return fTotalen; }
    // The message of the product ("Onbekende ... : code") when there is no
    // module; empty otherwise.
    const QString &ModuleFout() const { return fModuleFout; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

    // The funds the grid shows, in its order; none when the page has no
    // module.
    virtual const BlackBoxFondsControllerT *rasterFondsen() const = 0;
    // The return of a fund other than a savings fund, without its costs.
    virtual double fondsRendement(const BlackBoxFondsT &aFonds) const = 0;
    virtual FondsTotalenT totalenVan(const std::vector<FondsRegelT> &someRegels) const = 0;

    // Keeps the references every fund page reads and reloads the legend.
    void bindBasis(LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                   HypotheekBerekeningItemDataT *aBerekening);
    // Whether the calculation has NHG.
    bool nhg() const;
    // A row of a fund without its percentage: a savings fund earns the loan
    // part's interest plus discount, another fund its return and costs.
    FondsRegelT regelVan(const BlackBoxFondsT &aFonds) const;

    // Rebuilds the grid from the funds with the given percentages; the
    // return of a fund other than a savings fund shows at most
    // aRendementDecimalen decimals.
    void bouwRaster(const std::vector<int> &somePercentages, const FondsKolomIndelingT &anIndeling,
                    const std::function<int(const BlackBoxFondsT &)> &aIcoon, bool aIconen,
                    int aRendementDecimalen);
    // Copies the edits' values into the funds' chosen percentages.
    void kopieerPercentages(BlackBoxFondsControllerT &aFondsen) const;
    // Clears the grid and shows the module's message.
    void geenModule(const QString &aMelding);
    // The checks of the percentages; the message is shown and false given
    // on the first problem.
    bool controleer(const QString &aFout);

    FondsenServicesT fServices;
    QString fModuleFout;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;

private:
    FondsTotalenT fTotalen;
};
