#pragma once

// "BL.2": an existing term-life policy ("overlijdensrisicoverzekering"). The
// page edits one policy of the existing provisions (item <index> of the
// term-life list): who is insured, product and company, the cover of client
// and partner with their amounts, the premium and its term, start and
// durations, and the pledge to a loan part. The covers offered are those of
// the free-input term-life module. The construction shows a linked policy
// again, read-only, through the view operations below.

#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <vector>

class AnalyseBestaandeVoorzieningenDataT;
class QLabel;
class RisicoVerzekeringDataT;

class TfrmBestaandeRisicoPolis : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBestaandeRisicoPolis(QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *lblGekoppeld;

    static const QString kGekoppeld;

private:
    PageFormControlsT fControls;
};

class BestaandeRisicoPolisViewPlaneT : public ViewPlaneT
{
public:
    BestaandeRisicoPolisViewPlaneT();
    TfrmBestaandeRisicoPolis &Form() const { return *fForm; }

    // The fields in the order the view registers them (the order of the
    // mandatory-field check).
    EigenaarControlAdapterT *verzekerden;        // 1
    StringControlAdapterT *polisnummer;          // 2
    StringControlAdapterT *productnaam;          // 3
    StringControlAdapterT *maatschappij;         // 4
    StringControlAdapterT *dekkingClient;        // 5
    StringControlAdapterT *dekkingPartner;       // 6
    FloatControlAdapterT *premie;                // 7
    FloatControlAdapterT *bedragClient;          // 8
    FloatControlAdapterT *percentageClient;      // 9
    FloatControlAdapterT *daaltNaarClient;       // 10
    FloatControlAdapterT *bedragPartner;         // 11
    FloatControlAdapterT *daaltNaarPartner;      // 12
    FloatControlAdapterT *percentagePartner;     // 13
    TermijnControlAdapterT *termijn;             // 14
    DateTimeControlAdapterT *ingangsdatum;       // 15
    IntegerControlAdapterT *looptijd;            // 16
    IntegerControlAdapterT *looptijdPremie;      // 17
    IntegerControlAdapterT *looptijdMnd;         // 18
    IntegerControlAdapterT *looptijdPremieMnd;   // 19
    BooleanControlAdapterT *vrijAOClient;        // 20
    BooleanControlAdapterT *vrijAOPartner;       // 21
    ContainerControlAdapterT *groepClient;       // 22
    ContainerControlAdapterT *groepPartner;      // 23
    StringControlAdapterT *product;              // 24
    CaptionControlAdapterT *gekoppeldCaption;    // 25
    StringControlAdapterT *verpand;              // 26

    // Every field read-only, the premium-waiver boxes disabled, no product
    // list, the footer shown.
    void SetReadOnly();
    void ShowLinkedFooter(bool anOn);

private:
    TfrmBestaandeRisicoPolis *fForm;
};

class BestaandeRisicoPolisPageControllerT : public BestaandePolisBasePageT
{
public:
    explicit BestaandeRisicoPolisPageControllerT(int anIndex);
    ~BestaandeRisicoPolisPageControllerT() override;

    BestaandeRisicoPolisViewPlaneT &Plane()
    {
        return static_cast<BestaandeRisicoPolisViewPlaneT &>(GetView().Plane());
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
    RisicoVerzekeringDataT *Polis() const { return fPolis; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // A cover of the free-input term-life module: its name, the kind that
    // says which amounts it asks for, and its type.
    using DekkingT = RisicoDekkingT;
    const std::vector<DekkingT> &Dekkingen() const { return fDekkingen.Lijst(); }

    // The cover-method value stored for a cover type; none for a type that
    // leaves the stored value as it is.
    static int DekkingtypeVoor(int aType);

    static const QString kTitel;
    static const QString kVerschillendeDekkingen;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void dekkingClient();
    void dekkingPartner();
    void eigenaar();
    void termijn();
    void product();
    DekkingVeldenT clientVelden();
    DekkingVeldenT partnerVelden();
    void bewaarDekkingtypes();

    RisicoVerzekeringDataT *fPolis = nullptr;
    RisicoDekkingenT fDekkingen;
};
