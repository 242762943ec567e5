#pragma once

// The "88% Max Nav Fund" investment account of a loan part (page MXN.1)
// and its process: the investor-profile questionnaire "MAXNAV", then the
// page on the basic account form. The fund's costs and profile are fixed;
// the page calculates with the basic calculator's default options.

#include "pages/products/investment/BeleggingAanbiederPagina.h"

class BeleggingProfielGeneriekProcessControllerT;

class TfrmMaxNav : public TFrmBeleggingRekeningBasic
{
    Q_OBJECT
public:
    explicit TfrmMaxNav(QWidget *aParent = nullptr);
};

class MaxNavViewPlaneT : public BeleggingRekeningBasicViewPlaneT
{
public:
    MaxNavViewPlaneT();
    // The intermediary's commission goes with the costs.
    void ToonKosten(bool aZichtbaar) override;

    BooleanControlAdapterT *chbxProvisie;
};

class MaxNavPageControllerT : public BeleggingAanbiederPageControllerT
{
public:
    MaxNavPageControllerT();
    ~MaxNavPageControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    bool Bereken() override;

    MaxNavViewPlaneT &View() { return static_cast<MaxNavViewPlaneT &>(Plane()); }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void TransferData(bool aLaden) override;

private:
    bool controles();
};

class MaxNavProcessControllerT : public SerialProcessControllerT
{
public:
    MaxNavProcessControllerT();
    ~MaxNavProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // Called by the loan part when it leaves the process; nothing to do.
    void AfterLeave(BeleggingsrekeningDataT *) {}

    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    MaxNavPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    MaxNavPageControllerT *fPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};
