#pragma once

// Closing the shortfall of the disability or unemployment scenario with
// housing-cost insurances: the adviser picks up to two products (SGZL.1),
// enters each policy through the income-protection process and sees the
// scenario again with both policies paying out. The policies are the
// advice's own gap specification, so they stay with the dossier; the run
// itself works on a copy of the advice, never on the advice.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/results/gaps/ScenarioGaten.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"

#include <QString>

#include <memory>

class AOVKinderenT;
class AOVProcessControllerT;
class HypotheekBerekeningItemDataT;
class SpecificatieAOVGatenFieldT;

class TfrmScenarioLosZAOGatenSelectie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmScenarioLosZAOGatenSelectie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class ScenarioLosZAOGatenViewPlaneT : public ViewPlaneT
{
public:
    ScenarioLosZAOGatenViewPlaneT();
    TfrmScenarioLosZAOGatenSelectie &Form() const { return *fForm; }

    AOVProductControlAdapterT *cmbxAOV1;
    AOVProductControlAdapterT *cmbxAOV2;

private:
    TfrmScenarioLosZAOGatenSelectie *fForm;
};

class SpecScenarioLosGatenZAOPageControllerT : public PlanePageControllerT<ScenarioLosZAOGatenViewPlaneT>
{
public:
    static const QString kTitel;
    static const QString kOmschrijving;

    SpecScenarioLosGatenZAOPageControllerT();

    // The housing-cost products offered in the scenario kind: "(Geen
    // selectie)" and those that pay in it (one of them only on disability).
    static ValueSetT AangebodenProducten(int aScenarioSoort);

    // Offers the products of the kind and shows each policy's product.
    void SetData(SpecificatieAOVGatenFieldT *aGaten, int aScenarioSoort);
    // Stores both products; a policy whose product changed loses the amounts
    // the former product priced.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    SpecificatieAOVGatenFieldT *fGaten = nullptr;
};

// The disability or unemployment scenario again, with the gap policies in
// the run. Each run gets its own copy of the advice in which the
// construction's policies are replaced by the gap policies marked for it;
// the page keeps that copy until the next run replaces it.
class ResultaatScenarioGatenAOVPageControllerT : public ResultaatScenarioGatenPageControllerT
{
public:
    ResultaatScenarioGatenAOVPageControllerT();
    ~ResultaatScenarioGatenAOVPageControllerT() override;

    // The gap policies of the run's copy (the advice's before a run): the
    // separate ones only, each policy counted once.
    const SpecificatieAOVGatenFieldT *getAOVGaten() const override;
    // The copy of the advice the current run works on (made when none is).
    HypotheekBerekeningItemDataT *getAdviesItem() override;

    // A copy of the advice with WoonAOV and WoonAOV2 replaced by copies of
    // the gap policies whose ConstructieLos switch is set; those are emptied
    // among the copy's own gap policies.
    static std::unique_ptr<HypotheekBerekeningItemDataT> AdviesKopie(const HypotheekBerekeningItemDataT &anAdvies);

protected:
    void voorBerekening() override;

private:
    std::unique_ptr<HypotheekBerekeningItemDataT> fKopie;
};

class ScenarioLosGatenZAOProcessControllerT : public ScenarioLosGatenProcessControllerT
{
public:
    static inline const QString kTitel = QStringLiteral("(na aanpassing AO-dekking)");

    // aKinderen: the pages of the income-protection processes (the
    // program's unless given).
    explicit ScenarioLosGatenZAOProcessControllerT(const AOVKinderenT *aKinderen = nullptr);
    ~ScenarioLosGatenZAOProcessControllerT() override;

    SpecScenarioLosGatenZAOPageControllerT &KeuzePagina() const { return *fKeuze; }
    AOVProcessControllerT &Polis1() const { return *fPolis1; }
    AOVProcessControllerT &Polis2() const { return *fPolis2; }
    ResultaatScenarioGatenAOVPageControllerT &ResultaatPagina() const { return *fResultaat; }

protected:
    bool heeftPolis(int aNummer) const override;
    void vulKeuze() override;
    void bewaarKeuze() override;
    void bindPolis(int aNummer) override;
    void verlaatPolis(int aNummer) override;

private:
    SpecificatieAOVGatenFieldT *gaten() const;
    AOVProcessControllerT &polis(int aNummer) const { return aNummer == 1 ? *fPolis1 : *fPolis2; }

    SpecScenarioLosGatenZAOPageControllerT *fKeuze;
    AOVProcessControllerT *fPolis1;
    AOVProcessControllerT *fPolis2;
    ResultaatScenarioGatenAOVPageControllerT *fResultaat;
};
