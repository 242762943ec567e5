#pragma once

// The assets step ("Vermogen"): first the counts page "BV.0", then a page
// "BV.2" for each group with at least one asset (savings and cash; shares
// and other holdings; real estate). The group pages are passed over when
// nothing was counted, and while the advice wizard jumps to this step's tab
// (the jump lands on "BV.0"). Every page is stored when it is left, and the
// dossier saved: also when the adviser leaves it by another tab, which
// therefore asks nothing (the pages carry BewaardBijTabWisselT).

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"

#include <array>

class AnalyseBestaandeVoorzieningenFieldT;
class BestaandVermogenPageControllerT;
class HSBestaandVermogenGegevensPageControllerT;
class HuidigeSituatieDataT;

// The group pages, one per group in the order 1, 2, 3.
class BestaandVermogenProcessControllerT : public AdviceProcessControllerT
{
public:
    static constexpr int kGroepen = 3;

    BestaandVermogenProcessControllerT();

    void SetData(AnalyseBestaandeVoorzieningenFieldT *aField, HuidigeSituatieDataT *aSituatie,
                 bool aHeeftPartner, bool aTweedeHypotheekOfVerhogen);
    // After the process was left; nothing to do.
    void AfterLeave() {}

    BestaandVermogenPageControllerT &Pagina(int aGroep) const { return *fPaginas.at(size_t(aGroep - 1)); }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    AnalyseBestaandeVoorzieningenFieldT *fField = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    bool fHeeftPartner = false;
    bool fTweedeHypotheekOfVerhogen = false;
    std::array<BestaandVermogenPageControllerT *, kGroepen> fPaginas{};
};

class VermogenProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    VermogenProcessControllerT();

    // Called before the step is entered.
    void SetData(HuidigeSituatieDataT *aSituatie, AnalyseBestaandeVoorzieningenFieldT *aField,
                 bool aHeeftPartner, bool aTweedeHypotheekOfVerhogen);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    HSBestaandVermogenGegevensPageControllerT &Aantallen() const { return *fAantallen; }
    BestaandVermogenProcessControllerT &Groepen() const { return *fGroepen; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    HuidigeSituatieDataT *fSituatie = nullptr;
    AnalyseBestaandeVoorzieningenFieldT *fField = nullptr;
    bool fHeeftPartner = false;
    bool fTweedeHypotheekOfVerhogen = false;
    HSBestaandVermogenGegevensPageControllerT *fAantallen;
    BestaandVermogenProcessControllerT *fGroepen;
};
