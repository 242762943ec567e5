#pragma once

// The fund choice of an investment account on the grid F.1: a page for the
// current choice (Fondsenkeuze) and one for the initial choice
// (FondsenkeuzeAanvang), and the process that holds them. The initial
// choice is kept by the product module but never asked: its page is always
// passed over. A product without funds shows no fund page at all. The
// basic investment-account process creates this process and binds it
// before entering it.

#include "pages/products/investment/FondsenPagina.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <memory>

class BeleggingBlackboxT;
class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

struct BeleggingFondsenServicesT : FondsenServicesT
{
    // The investment-product module of a code; none for a code without
    // one. The program's product layer by default.
    std::function<std::unique_ptr<BeleggingBlackboxT>(const QString &aCode)> module;
};

// The return of a fund without its costs for a product: the fund's
// historical return, or for some providers with NHG a numbered value of the
// product database (aWaarde) less the fund's costs. The fund page and the
// basic account page weigh it alike.
double BeleggingFondsRendement(const QString &aModuleCode, bool aNHG, const BlackBoxFondsT &aFonds,
                               const std::function<double(int anId, double aDefault)> &aWaarde);

// The lines of the warning shown for the highest profile of set "DLPT".
const QString &BeleggingFondsenDLPTWaarschuwing();

class BeleggingFondsenPageControllerT : public FondsenPaginaT
{
public:
    // The page's mode: which choice of the account it edits.
    enum ModusT
    {
        mdHuidig = 0,
        mdAanvang = 1
    };

    explicit BeleggingFondsenPageControllerT(ModusT aModus, BeleggingFondsenServicesT aServices = {});
    ~BeleggingFondsenPageControllerT() override;

    ModusT Modus() const { return fModus; }

    // The module of the account's product, its current fund list trimmed
    // by the product's rules, then the account's choice into the grid.
    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);
    // aLaden: the account's choice of the page's mode into the funds and
    // the grid; otherwise the funds into the account. The account's
    // expected return is not touched.
    void TransferData(BeleggingsrekeningDataT &aRekening, bool aLaden);
    void StoreData(BeleggingsrekeningDataT *aRekening);

    void Activate() override;
    bool Validate() override;

    // The return the grid shows for a fund without its costs: the fund's
    // historical return, or for some providers with NHG a numbered value of
    // the product database less the fund's costs.
    double getFondsRendement(const BlackBoxFondsT &aFonds) const;

    const BlackBoxFondsControllerT *Fondsen() const { return rasterFondsen(); }
    // The list whose percentages the page edits (the current or the
    // initial one); none without a module.
    const BlackBoxFondsControllerT *ModusFondsen() const;

protected:
    const BlackBoxFondsControllerT *rasterFondsen() const override;
    double fondsRendement(const BlackBoxFondsT &aFonds) const override { return getFondsRendement(aFonds); }
    FondsTotalenT totalenVan(const std::vector<FondsRegelT> &someRegels) const override;

private:
    BlackBoxFondsControllerT *modusFondsen();
    void bouw();

    ModusT fModus;
    BeleggingFondsenServicesT fBelegging;
    BeleggingsrekeningDataT *fRekening = nullptr;
    std::unique_ptr<BeleggingBlackboxT> fModule;
};

class BeleggingFondsenProcessControllerT : public SerialProcessControllerT
{
public:
    explicit BeleggingFondsenProcessControllerT(BeleggingFondsenServicesT aServices = {});
    ~BeleggingFondsenProcessControllerT() override;

    // Keeps the references and reads the product's profile set and whether
    // it has funds (none and false without a module).
    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);

    const QString &ProfielSet() const { return fProfielSet; }
    bool HeeftFondsen() const { return fHeeftFondsen; }
    BeleggingFondsenPageControllerT &AanvangPagina() const { return *fAanvang; }
    BeleggingFondsenPageControllerT &HuidigPagina() const { return *fHuidig; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingFondsenServicesT fServices;
    BeleggingFondsenPageControllerT *fAanvang;
    BeleggingFondsenPageControllerT *fHuidig;
    BeleggingsrekeningDataT *fRekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fProfielSet;
    bool fHeeftFondsen = false;
};
