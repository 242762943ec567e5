#pragma once

// The existing-provisions step ("Voorzieningen"): first the counting step
// (the counts per kind, "BV.1", and the division of the annuities, "BL.1",
// when annuities were counted), then the existing-policies process with a
// page per counted policy, skipped when nothing was counted. After every
// page of the counting step and after each of the two child processes the
// dossier is saved.
//
// While the advice wizard jumps to this step's tab, only "BV.1" is shown:
// the jump lands on the first page of the step, whichever way it goes.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

class AnalyseBestaandeVoorzieningenFieldT;
class BestaandeLijfrenteInventarisatiePageControllerT;
class BestaandePolisProcessControllerT;
class BestaandeVoorzieningenGegevensPageControllerT;
class HuidigeSituatieDataT;

// Whether the wizard a process runs in is the advice wizard jumping to a
// tab.
bool SprongInAdviesWizard(const WizardProcessControllerT &aProcess);

class BestaandePolisInventarisatieProcessControllerT : public SerialProcessControllerT
{
public:
    BestaandePolisInventarisatieProcessControllerT();

    void SetData(AnalyseBestaandeVoorzieningenFieldT *aField) { fField = aField; }
    void StoreData() {}
    // Enters the first page; a tab jump ends here, once the wizard has
    // finished unwinding the processes the jump left.
    void Start() override;

    BestaandeVoorzieningenGegevensPageControllerT &Aantallen() const { return *fAantallen; }
    BestaandeLijfrenteInventarisatiePageControllerT &Lijfrentes() const { return *fLijfrentes; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    AnalyseBestaandeVoorzieningenFieldT *fField = nullptr;
    BestaandeVoorzieningenGegevensPageControllerT *fAantallen;
    BestaandeLijfrenteInventarisatiePageControllerT *fLijfrentes;
};

class BestaandeVoorzieningenProcessControllerT : public SerialProcessControllerT,
                                                 public HuidigeSituatieStapT
{
public:
    BestaandeVoorzieningenProcessControllerT();

    // The current situation, its existing-provisions field, whether there
    // is a partner and whether the home is kept (a second mortgage or an
    // increase); called by the owner each time it enters this step.
    void SetData(HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aField,
                 bool aHeeftPartner, bool aWoning);
    void StoreData() {}
    // The advice wizard's entry into the step.
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    BestaandePolisInventarisatieProcessControllerT &Inventarisatie() const { return *fInventarisatie; }
    BestaandePolisProcessControllerT &Polissen() const { return *fPolissen; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    AnalyseBestaandeVoorzieningenFieldT *fField = nullptr;
    bool fHeeftPartner = false;
    bool fWoning = false;
    BestaandePolisInventarisatieProcessControllerT *fInventarisatie;
    BestaandePolisProcessControllerT *fPolissen;
};
