#pragma once

// "EDR Works Credit Check" (EDR.1): the part of the advice fee that the
// adviser chose to have paid through the credit provider, split into a
// separate advice invoice, a separate mediation invoice and a consumer
// credit. For the credit the provider's credit check offers terms of 12,
// 24 and 36 months; the adviser picks one and sends the credit request,
// which brings back the sample agreement and a payment link (written into
// a letter in the dossier's document folder). The page sits in its own
// one-page process on the wizard's tab "EDR".
//
// The page keeps the reference of a request the provider accepted, also
// when it is left without a credit, so a later send changes that request
// instead of creating a second credit at the provider.

#include "pages/mortgage/advicefee/EDRInfoHandler.h"
#include "pages/support/PlanePageController.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QHash>

#include <array>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;

class TfrmEDRcreditCheck : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmEDRcreditCheck(QWidget *aParent = nullptr);
    QWidget *control(const QString &aNaam) const;

private:
    // By object name, taken when the form is built: the wizard moves the
    // form's panel onto its tab later.
    QHash<QString, QWidget *> fControls;
};

class EDRcreditcheckViewPlaneT : public ViewPlaneT
{
public:
    EDRcreditcheckViewPlaneT();
    TfrmEDRcreditCheck &Form() const { return *fForm; }

    // The result column of one term (12, 24, 36 months).
    struct TermijnKolomT
    {
        int maanden;
        CaptionControlAdapterT *bedrag;
        CaptionControlAdapterT *totaal;
        CaptionControlAdapterT *maxBedrag;
        CaptionControlAdapterT *adviseur;
        BooleanControlAdapterT *kies;
        QWidget *ja;
        QWidget *nee;
        QWidget *selectie;
    };

    CaptionControlAdapterT *Topregel;
    FloatControlAdapterT *EDRadviesfactuur;
    FloatControlAdapterT *EDRBemiddelingsfactuur;
    FloatControlAdapterT *EDRkredietVoor;
    EnumerationControlAdapterT *BetaalTermijnAdviesFactuur;
    EnumerationControlAdapterT *BetaalTermijnBemiddelingFactuur;
    EnumerationControlAdapterT *BetaalTermijnKrediet;
    ActionControlAdapterT *ButtonCheck;
    ContainerControlAdapterT *GroupResultaten;
    std::array<TermijnKolomT, 3> Termijnen;
    ContainerControlAdapterT *GroupDownload;
    ActionControlAdapterT *ButtonAanvraagVerzenden;
    ActionControlAdapterT *ButtonShowIDeal;
    ActionControlAdapterT *ButtonGotoIDeal;
    ActionControlAdapterT *ButtonDocUpload;
    CaptionControlAdapterT *Betalen14dagenLabel;
    ActionControlAdapterT *ButtonExtraNet;
    ActionControlAdapterT *ButtonAanmakenAdviesFactuur;
    ActionControlAdapterT *ButtonAanmakenBemiddelingFactuur;
    ActionControlAdapterT *ButtonAdviesInfo;
    ActionControlAdapterT *ButtonBemiddelingInfo;
    ActionControlAdapterT *ButtonCKInfo;

    void ShowDemo(bool aDemo);

private:
    TfrmEDRcreditCheck *fForm;
};

class EDRcreditcheckPageControllerT : public PlanePageControllerT<EDRcreditcheckViewPlaneT>
{
public:
    explicit EDRcreditcheckPageControllerT(EDRDienstenT aDiensten = {});

    static const QString kTitel;
    static const QString kOmschrijving;

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie,
                 NewDossierDataT *aDossier = nullptr);
    void StoreData();
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The amount chosen on the advice-fee page for the provider.
    double TeVerdelenBedrag() const;
    void VoerCreditcheckUit(bool aMetServiceCall);
    void OnFactuur(int aSoort);
    void OnAanvraagVerzenden();
    void OnToonIDeal();
    void OnGaNaarIDeal();
    void OnDocUpload();
    void OnExtraNet();

    // State, for the wizard and the tests.
    bool CheckGedaan() const { return fCheckGedaan; }
    bool Beschikbaar(int aIndex) const { return fBeschikbaar[size_t(aIndex)]; }
    int Referentie() const { return fReferentie; }
    int Factuurnummer(int aSoort) const;
    const QString &BetaalLink() const { return fBetaalLink; }
    const QString &BriefBestand() const { return fBriefBestand; }
    const QString &Antwoord() const { return fAntwoord; }
    bool Demo() const { return fDemo; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    EDRDossierT dossier() const;
    void werkKnoppenBij();
    void werkFactuurKnoppenBij();
    void vergeetBetaalLink();
    bool termijnIngevuld(EnumerationControlAdapterT *aLijst);
    void schrijfBrief();
    void haalContractOp(EDRInfoHandlerT &aHandler);
    void toonInfo(int aSoort);

    EDRDienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    NewDossierDataT *fDossier = nullptr;
    bool fCheckGedaan = false;
    std::array<bool, 3> fBeschikbaar{};
    std::array<double, 3> fTermijnBedrag{};
    QString fAntwoord;
    QString fSamenvatting;
    int fReferentie = 0;
    int fAdviesfactuur = 0;
    int fBemiddelingsfactuur = 0;
    TDateTime fAdviesfactuurDT = 0;
    TDateTime fBemiddelingsfactuurDT = 0;
    TDateTime fKredietDT = 0;
    QString fBetaalLink;
    QString fBriefBestand;
    bool fDemo = true;
};

// The tab "EDR": one page, never skipped.
class EDRProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    explicit EDRProcessControllerT(EDRDienstenT aDiensten = {});

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie,
                 NewDossierDataT *aDossier = nullptr);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    EDRcreditcheckPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    NewDossierDataT *fDossier = nullptr;
    EDRcreditcheckPageControllerT *fPagina;
};

// Places the process on the wizard's tab "EDR".
void AddEDRStap(HuidigeSituatieProcessControllerT &aSituatie);
