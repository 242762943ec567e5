#pragma once

// The SNS return investment account of a loan part (page SNS.1) and its
// process: the investor-profile questionnaire "SNSREND", then the page on
// the basic account form. The SNS profile names carry a maximum net return
// and a yearly cost each; the costs are fixed; a return mortgage must cover
// the part of the loan above a share of the forced-sale value, with a
// first deposit of at least 10000.

#include "pages/products/investment/BeleggingAanbiederPagina.h"

#include <functional>
#include <memory>

class BeleggingBlackboxT;
class BeleggingProfielGeneriekProcessControllerT;

// The SNS profile name (6, 7, 8, 9, 39) shown for a generic profile; 0 for
// a profile without one (the list is left as it is).
int SNSProfielNaam(int aProfiel);
// The generic profile stored for an SNS profile name; 0 for none.
int SNSProfielVanNaam(int aNaam);

// The net maximum and yearly cost of an SNS profile name, from the product
// database's numbered values (aWaarde) with their defaults; 0 and 0 for
// "SNS Groen" and no profile.
struct SNSRendementT
{
    double netto = 0;
    double kosten = 0;
};
SNSRendementT SNSProfielRendement(int aNaam, bool aNHG, const std::function<double(int, double)> &aWaarde);
// Whether a gross return is the adviser's own: in hundredths (truncated) it
// equals none of the profiles' default gross returns.
bool SNSEigenRendement(double aBruto, const std::function<double(int, double)> &aWaarde);

struct SNSBelegrekeningServicesT
{
    std::function<std::unique_ptr<BeleggingBlackboxT>(const QString &aCode)> module;
    // A numbered value of the product database, or the default.
    std::function<double(int anId, double aDefault)> waarde;
    // The forced-sale value after renovation for the lender of the loan
    // part's loan product.
    std::function<double(const HypotheekBerekeningItemDataT &, HuidigeSituatieFieldT *, const QString &anArrangement)>
        executiewaarde;
};

class TFrmSNSBelegRekening : public TFrmBeleggingRekeningBasic
{
    Q_OBJECT
public:
    explicit TFrmSNSBelegRekening(QWidget *aParent = nullptr);
};

class SNSBelegrekeningViewPlaneT : public BeleggingRekeningBasicViewPlaneT
{
public:
    SNSBelegrekeningViewPlaneT();
    // The SNS profile names take the place of the basic profile list.
    void ToonRekening(bool aZichtbaar) override;

    EnumerationControlAdapterT *cmbxProfielNaam;
    FloatControlAdapterT *edtRendementNetto;
    CaptionControlAdapterT *lblSNSMaatwerkBovenGrens;
};

class SNSBelegrekeningPageControllerT : public BeleggingAanbiederPageControllerT
{
public:
    explicit SNSBelegrekeningPageControllerT(SNSBelegrekeningServicesT aServices = {});
    ~SNSBelegrekeningPageControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    bool Bereken() override;

    SNSBelegrekeningViewPlaneT &View() { return static_cast<SNSBelegrekeningViewPlaneT &>(Plane()); }
    bool IsRendementHypotheek() const { return fRendementHypotheek; }
    // The part of the loan above the threshold share of the forced-sale
    // value; 0 without a return mortgage.
    double BovenGrens() const { return fBovenGrens; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void TransferData(bool aLaden) override;

private:
    void pasSituatieToe();
    void rendementControle(bool aRendementVerlaten);
    double grens() const;
    bool doelIsLeningdeel() const;

    SNSBelegrekeningServicesT fServices;
    std::unique_ptr<BeleggingBlackboxT> fModule;
    bool fRendementHypotheek = false;
    double fBovenGrens = 0;
};

class SNSBelegrekeningProcessControllerT : public SerialProcessControllerT
{
public:
    explicit SNSBelegrekeningProcessControllerT(SNSBelegrekeningServicesT aServices = {});
    ~SNSBelegrekeningProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);

    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    SNSBelegrekeningPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    SNSBelegrekeningPageControllerT *fPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};
