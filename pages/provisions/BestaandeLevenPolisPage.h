#pragma once

// "BR.2": an existing capital policy ("kapitaalverzekering") and, on the
// same view, an existing savings policy or bank-savings account. The page
// edits one policy of the existing provisions (item <index> of the capital
// or the savings list): who is insured, product and company, start and
// duration, premium and term, fiscal regime with the box-1 rules, the risk
// covers of client and partner, the funds, the pledge and the cumulative
// premiums. The construction shows these policies again, read-only,
// through the view operations below.
//
// The restoration advice of a capital policy starts from the dossier's main
// page (StartHerstelAdvies), not from this page.

#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <functional>
#include <vector>

class AnalyseBestaandeVoorzieningenDataT;
class BDEObjectTreeStorageT;
class GemengdeVerzekeringDataT;
class QLabel;
class QPushButton;

class TfrmBestaandeLevenPolis : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBestaandeLevenPolis(QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *lblIntro;
    QLabel *lblGekoppeld;
    QLabel *lblRendement;
    QPushButton *btnHerstelAdvies;

    static const QString kIntro;
    static const QString kGekoppeld;

private:
    PageFormControlsT fControls;
};

class BestaandeLevenPolisViewPlaneT : public ViewPlaneT
{
public:
    BestaandeLevenPolisViewPlaneT();
    TfrmBestaandeLevenPolis &Form() const { return *fForm; }

    // The fields in the order the view registers them (the order of the
    // mandatory-field check).
    EigenaarControlAdapterT *verzekerden;                 // 1
    FloatControlAdapterT *doelkapitaal;                   // 2
    StringControlAdapterT *polisnummer;                   // 3
    StringControlAdapterT *productnaam;                   // 4
    StringControlAdapterT *maatschappij;                  // 5
    FloatControlAdapterT *afkoopwaarde;                   // 6
    FiscaleBehandelingKVControlAdapterT *fiscaal;         // 7
    StringControlAdapterT *dekkingClient;                 // 8
    StringControlAdapterT *dekkingPartner;                // 9
    FloatControlAdapterT *premie;                         // 10
    FloatControlAdapterT *bedragClient;                   // 11
    FloatControlAdapterT *percentageClient;               // 12
    FloatControlAdapterT *daaltNaarClient;                // 13
    FloatControlAdapterT *bedragPartner;                  // 14
    FloatControlAdapterT *daaltNaarPartner;               // 15
    FloatControlAdapterT *percentagePartner;              // 16
    TermijnControlAdapterT *termijn;                      // 17
    DateTimeControlAdapterT *ingangsdatum;                // 18
    FloatControlAdapterT *geschatDoelvermogen;            // 19
    IntegerControlAdapterT *looptijd;                     // 20
    IntegerControlAdapterT *looptijdPremie;               // 21
    IntegerControlAdapterT *looptijdMnd;                  // 22
    IntegerControlAdapterT *looptijdPremieMnd;            // 23
    BooleanControlAdapterT *premievrijClient;             // 24
    BooleanControlAdapterT *premievrijPartner;            // 25
    ContainerControlAdapterT *groepClient;                // 26
    ContainerControlAdapterT *groepPartner;               // 27
    FloatControlAdapterT *laagste;                        // 28
    FloatControlAdapterT *hoogste;                        // 29
    BooleanControlAdapterT *jaaroverzicht;                // 30
    std::array<StringControlAdapterT *, 4> fondsNaam;     // 31-34
    std::array<IntegerControlAdapterT *, 4> fondsPerc;    // 35-38
    ContainerControlAdapterT *fondsen;                    // 39
    BooleanControlAdapterT *bankspaar;                    // 40
    StringControlAdapterT *product;                       // 41
    FloatControlAdapterT *bruto;                          // 42
    FloatControlAdapterT *netto;                          // 43
    FloatControlAdapterT *garantie;                       // 44
    FloatControlAdapterT *risicoDeel;                     // 45
    StringControlAdapterT *verpand;                       // 46
    FloatControlAdapterT *cumulatievePremie;              // 47
    FloatControlAdapterT *cumulatieveJaarPremie;          // 48
    ActionControlAdapterT *infoJaarPremie;                // 49
    ActionControlAdapterT *infoCumulatief;                // 50
    ActionControlAdapterT *herstelAdvies;                 // 51

    // The captions the pages set.
    CaptionControlAdapterT *rendementCaption;
    CaptionControlAdapterT *naastVeldCaption;
    CaptionControlAdapterT *introCaption;
    CaptionControlAdapterT *gekoppeldCaption;

    // The client's (partner's) cover, amounts, percentage, premium-waiver
    // box and group.
    void ShowClientCover(bool anOn);
    void ShowPartnerCover(bool anOn);
    void ShowIntroText(bool anOn);
    void ShowLinkedFooter(bool anOn);
    // Every field read-only, the check boxes disabled, no product list.
    void SetReadOnly();

private:
    TfrmBestaandeLevenPolis *fForm;
};

class BestaandePolisPageControllerT : public BestaandePolisBasePageT
{
public:
    explicit BestaandePolisPageControllerT(int anIndex);
    ~BestaandePolisPageControllerT() override;

    BestaandeLevenPolisViewPlaneT &Plane()
    {
        return static_cast<BestaandeLevenPolisViewPlaneT &>(GetView().Plane());
    }

    // Takes the policy of this page's index and loads it.
    void SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                 AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner,
                 bool aTweedeHypotheekOfVerhogen);
    void SetProcesData(const BestaandePolisDataT &aData) override;
    // With aLaden the controls show the policy, else the policy takes the
    // controls.
    void TransferData(bool aLaden) override;
    void LeegProductLijst() override;
    GemengdeVerzekeringDataT *Polis() const { return fPolis; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The covers of the free-input mixed insurance with their kinds.
    const std::vector<RisicoDekkingT> &Dekkingen() const { return fDekkingen.Lijst(); }

    // Step 1 of a restoration advice: a copy of the policy as its first
    // restoration proposal, the dossier saved; then the restoration wizard.
    static void StartHerstelAdvies(GemengdeVerzekeringDataT &aPolis, BDEObjectTreeStorageT *aStorage);
    // The restoration wizard (the program installs it at start-up); without
    // one the adviser is told it is not available.
    using HerstelAdviesWizardT =
        std::function<void(GemengdeVerzekeringDataT &, BDEObjectTreeStorageT *)>;
    static void SetHerstelAdviesWizard(HerstelAdviesWizardT aWizard);

    static const QString kTitel;
    static const QString kInfoJaarPremie;
    static const QString kInfoCumulatief;
    static const QString kHerstelNietBeschikbaar;

protected:
    BestaandePolisPageControllerT(BestaandePolisSoortT aSoort, int anIndex);
    std::unique_ptr<WizardPageViewT> CreateView() override;

    // The policy of this page in the existing provisions.
    virtual GemengdeVerzekeringDataT &PolisUit(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen);
    // The product kind of the product list.
    virtual int ProductSoort() { return 1; }

    // The change rules.
    void dekkingClient();
    void dekkingPartner();
    void eigenaar();
    void termijn();
    void fiscaal();
    void fondsNaam(int aRij);
    void fondsPercentage(int aRij);
    void product();
    DekkingVeldenT clientVelden();
    DekkingVeldenT partnerVelden();
    PolisFondsRijenT fondsRijen();
    // The premium per year for the term; 0 without premium.
    double jaarPremie();
    void vulPremies();

    GemengdeVerzekeringDataT *fPolis = nullptr;

private:
    VeldKoppelingenT velden();

    RisicoDekkingenT fDekkingen;
};

class BestaandeSpaarPolisPageControllerT : public BestaandePolisPageControllerT
{
public:
    explicit BestaandeSpaarPolisPageControllerT(int anIndex);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kBanksparenVoor2008;
    static const QString kRisicodeelTeGroot;

protected:
    GemengdeVerzekeringDataT &PolisUit(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen) override;
    int ProductSoort() override;

private:
    void bankspaar();
};
