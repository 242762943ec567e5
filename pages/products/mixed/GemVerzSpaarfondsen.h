#pragma once

// The fund page of a mixed insurance (F.1): the premium spread over the
// funds the product module offers, one row per fund with its profile
// icon, return and cost, the running total and weighted averages, the
// product's fund restrictions. Storing the page writes the choice into the
// policy's Fondskeuze, which stays parallel to the module's fund list
// (entry i is fund i), and sets the policy's expected return from it.

#include "pages/products/investment/FondsenPagina.h"

#include <QString>

#include <functional>
#include <memory>

class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class VerzekeringBlackboxT;

struct GemVerzSpaarfondsenServicesT : FondsenServicesT
{
    // The product module of a code; none for a code without one. The
    // program's product layer by default.
    std::function<std::unique_ptr<VerzekeringBlackboxT>(const QString &aCode)> module;
    // The lender id of a loan product; 0 when the product is not known.
    std::function<int(const QString &aLeningProduct)> geldgever;
    std::function<QString(const QString &aCode)> productNaam;
};

// The title suffix of a box-split subproduct ("ovr3", "lev1", ...); empty
// for any other.
QString GemVerzSubproductTitel(const QString &aSubproduct);

class GemVerzSpaarfondsenPageControllerT : public FondsenPaginaT
{
public:
    explicit GemVerzSpaarfondsenPageControllerT(GemVerzSpaarfondsenServicesT aServices = {});
    ~GemVerzSpaarfondsenPageControllerT() override;

    // Called by the process before the page is shown: the module of the
    // policy's product with its funds trimmed by the product's rules, then
    // the policy's choice into the grid.
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);
    // aLaden: the policy's choice into the module's funds and the grid;
    // otherwise the funds into the policy's Fondskeuze. Both set the
    // policy's Rendement anew.
    void TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden);
    // The store call of the process: the edits as they stand into the
    // policy.
    void StoreData(GemengdeVerzekeringDataT *aPolis);

    void Activate() override;
    bool Validate() override;
    void AppendSubproductTitle();

    // The module's funds as the page keeps them; none without a module.
    const BlackBoxFondsControllerT *Fondsen() const { return rasterFondsen(); }

protected:
    const BlackBoxFondsControllerT *rasterFondsen() const override;
    double fondsRendement(const BlackBoxFondsT &aFonds) const override;
    FondsTotalenT totalenVan(const std::vector<FondsRegelT> &someRegels) const override;

private:
    QString product() const;
    void herberekenRendement(GemengdeVerzekeringDataT &aPolis) const;
    void bouw();

    GemVerzSpaarfondsenServicesT fGemVerz;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
};
