#pragma once

// The account in the leveraged mortgage bond fund of a loan part: the
// investor-profile questionnaire "LMBF", then page LMBF.1. The fund is only
// for clients with the most offensive profile; its entry costs fall as the
// total amount deposited grows. "Bereken" checks the input and projects the
// account by calendar month into the year table and the end capital.

#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/EigenRekeningPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LMBFCalculatorT;
class QPushButton;
class QTableWidget;

class TfrmLMBFrekening : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLMBFrekening(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnBereken;
    QTableWidget *strgdWaardeoverzicht;

private:
    PageFormControlsT fControls;
};

class LMBFRekeningViewPlaneT : public ViewPlaneT
{
public:
    LMBFRekeningViewPlaneT();
    TfrmLMBFrekening &getForm() const { return *fForm; }
    EigenRekeningStortingenT Stortingen() const;

    FloatControlAdapterT *edtEenmaligeInleg;
    FloatControlAdapterT *edtPeriodiekeInleg;
    EnumerationControlAdapterT *cmbxTermijn;
    FloatControlAdapterT *edtonttrekking;
    EnumerationControlAdapterT *cmbxTermijnOnttrekking;
    IntegerControlAdapterT *edtLooptijd;
    // The fund's five levels "A" to "E".
    EnumerationControlAdapterT *cmbxBeleggingProfiel;
    FloatControlAdapterT *edtRendement;
    FloatControlAdapterT *edtAankoopkosten;
    FloatControlAdapterT *edtVerkoopkosten;
    FloatControlAdapterT *edtEindkapitaal;
    ActionControlAdapterT *btnHelpAankoop;
    ActionControlAdapterT *btnBereken;

private:
    TfrmLMBFrekening *fForm;
};

class LMBFrekeningPageControllerT : public PlanePageControllerT<LMBFRekeningViewPlaneT>
{
public:
    // The fund's level of the most offensive profile.
    static constexpr int kNiveauE = 5;
    static constexpr int kMaximaleLooptijd = 50;
    static const QString kTariefTekst;

    LMBFrekeningPageControllerT();
    ~LMBFrekeningPageControllerT() override;

    // The account's investor profile as the fund's level (1 "A" .. 5 "E");
    // 0 for no profile. And back: the investor profile of a level.
    static int NiveauVanProfiel(int aProfiel);
    static int ProfielVanNiveau(int aNiveau);

    // Binds the page: errors cleared, the controls loaded from the account
    // (with a warning when the client's profile is not the most offensive),
    // the account passed to the navigator.
    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // aLaden: account to controls; else controls to account.
    void TransferData(bool aLaden);
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    // The input checks, which calculate when they pass; a negative end
    // capital keeps the page too.
    bool Validate() override;

    // "Bereken": the end capital emptied, then the page check.
    bool Bereken();
    bool Berekend() const { return fBerekend; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    bool controleer();
    bool paginaControle();
    void bereken();
    void vulTabel(const LMBFCalculatorT *aCalculator);
    void meldProfiel();

    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fBerekend = false;
};

class LMBFProcessControllerT : public SerialProcessControllerT
{
public:
    static const QString kProfielCode;

    explicit LMBFProcessControllerT(BeleggingProfielLaderT aLader = {});
    ~LMBFProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // Called by the loan part when it leaves the process; nothing to do.
    void AfterLeave(BeleggingsrekeningDataT *) {}

    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    LMBFrekeningPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    LMBFrekeningPageControllerT *fPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};
