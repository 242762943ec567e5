#pragma once

// "BA.2": an existing income-protection policy ("woonlasten- of AO
// verzekering"). The page edits one policy of the existing provisions (item
// <index> of the income-protection list): cover against disability (AO),
// unemployment (WW) and further risks, the insured monthly amounts, benefit
// durations, waiting period, premiums and durations, and whether the policy
// is one for a self-employed person (offered only when someone in the
// household has income as a self-employed person). No product list and no
// pledge.

#include "core/catalogue/InsuranceEnums.h"
#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class AOVDataT;

// The cover choice: the nine values of AOVVorm.
using AOVVormControlAdapterT = EnumerationControlAdapterOfT<AOVVormEnumerationT>;

class TfrmBestaandAOVPolis : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBestaandAOVPolis(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class BestaandeAOVPolisViewPlaneT : public ViewPlaneT
{
public:
    BestaandeAOVPolisViewPlaneT();
    TfrmBestaandAOVPolis &Form() const { return *fForm; }

    // The fields in the order the view registers them (the order of the
    // mandatory-field check).
    EigenaarControlAdapterT *verzekerde;         // 1
    StringControlAdapterT *polisnummer;          // 2
    StringControlAdapterT *productnaam;          // 3
    StringControlAdapterT *maatschappij;         // 4
    AOVVormControlAdapterT *dekking;             // 5
    FloatControlAdapterT *premieWWEA;            // 6
    FloatControlAdapterT *verzekerdAO;           // 7
    IntegerControlAdapterT *uitkeringsduurWW;    // 8
    IntegerControlAdapterT *uitkeringsduurAO;    // 9
    FloatControlAdapterT *verzekerdWW;           // 10
    TermijnControlAdapterT *termijn;             // 11
    DateTimeControlAdapterT *ingangsdatum;       // 12
    IntegerControlAdapterT *looptijd;            // 13
    IntegerControlAdapterT *looptijdPremie;      // 14
    IntegerControlAdapterT *looptijdMnd;         // 15
    IntegerControlAdapterT *looptijdPremieMnd;   // 16
    ContainerControlAdapterT *groep;             // 17
    BooleanControlAdapterT *aoAftrekken;         // 18
    IntegerControlAdapterT *eigenRisico;         // 19
    FloatControlAdapterT *premieAO;              // 20
    BooleanControlAdapterT *zelfstandige;        // 21

private:
    TfrmBestaandAOVPolis *fForm;
};

class BestaandeAOVPolisPageControllerT : public BestaandePolisBasePageT
{
public:
    explicit BestaandeAOVPolisPageControllerT(int anIndex);
    ~BestaandeAOVPolisPageControllerT() override;

    BestaandeAOVPolisViewPlaneT &Plane()
    {
        return static_cast<BestaandeAOVPolisViewPlaneT &>(GetView().Plane());
    }

    // Takes the policy of this page's index, loads it and decides from the
    // household's income whether the self-employed box is offered.
    void SetData(AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
                 HuidigeSituatieDataT *aHuidigeSituatie, bool aTweedeHypotheekOfVerhogen);
    void SetProcesData(const BestaandePolisDataT &aData) override;
    void TransferData(bool aLaden) override;
    AOVDataT *Polis() const { return fPolis; }
    bool ClientZelfstandig() const { return fClientZelfstandig; }
    bool PartnerZelfstandig() const { return fPartnerZelfstandig; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kNegatief;
    static const QString kZelfstandigeWW;
    static const QString kEigenRisicoTeLang;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void eigenaar();
    void zelfstandige();
    void dekking();
    void termijn();
    // The marked fields in registration order: empty or negative stops.
    bool checkVerplichtEnNietNegatief();

    AOVDataT *fPolis = nullptr;
    bool fClientZelfstandig = false;
    bool fPartnerZelfstandig = false;
};
