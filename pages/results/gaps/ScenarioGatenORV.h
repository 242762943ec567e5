#pragma once

// Closing the shortfall of the death scenario with term-life insurances:
// the adviser picks up to two products (SGOL.1), enters each policy through
// the term-life process and sees the death scenario again with both
// policies paying out. The policies are the advice's own gap
// specification, so they stay with the dossier.

#include "pages/results/gaps/ScenarioGaten.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"

#include <QString>

#include <functional>
#include <vector>

class RisicoverzekeringProcessControllerT;
class SpecificatieORVGatenFieldT;

// A term-life product offered on the choice page.
struct ORVGatenProductT
{
    QString code;
    QString naam;
};

// The term-life products of the product layer (kind 4 whose module says it
// is term life), by name.
std::vector<ORVGatenProductT> ProgrammaORVGatenProducten();

class TfrmScenarioLosORVGatenSelectie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmScenarioLosORVGatenSelectie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class ScenarioLosORVGatenViewPlaneT : public ViewPlaneT
{
public:
    ScenarioLosORVGatenViewPlaneT();
    TfrmScenarioLosORVGatenSelectie &Form() const { return *fForm; }

    StringControlAdapterT *cmbxRis1;
    StringControlAdapterT *cmbxRis2;

private:
    TfrmScenarioLosORVGatenSelectie *fForm;
};

class SpecScenarioLosGatenORVPageControllerT : public PlanePageControllerT<ScenarioLosORVGatenViewPlaneT>
{
public:
    using ProductenT = std::function<std::vector<ORVGatenProductT>()>;
    static const QString kGeenSelectie;
    static const QString kTitel;
    static const QString kOmschrijving;

    explicit SpecScenarioLosGatenORVPageControllerT(ProductenT aProducten = ProgrammaORVGatenProducten);

    // Fills both lists once and selects each policy's product; a choice the
    // adviser already made stays when the lists exist.
    void SetData(SpecificatieORVGatenFieldT *aGaten);
    // Stores the chosen codes (empty for "(Geen selectie)") as the policies'
    // products.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void kies(StringControlAdapterT &aLijst, const QString &aCode);
    QString code(StringControlAdapterT &aLijst) const;

    ProductenT fProductenBron;
    std::vector<ORVGatenProductT> fProducten;
    SpecificatieORVGatenFieldT *fGaten = nullptr;
    bool fGevuld = false;
    bool fInWijziging = false;
};

// The death scenario again, with the gap policies in the run.
class ResultaatScenarioGatenORVPageControllerT : public ResultaatScenarioGatenPageControllerT
{
public:
    const SpecificatieORVGatenFieldT *getORVGaten() const override;
};

class ScenarioLosGatenORVProcessControllerT : public ScenarioLosGatenProcessControllerT
{
public:
    static inline const QString kTitel = QStringLiteral("(na aanpassing overlijdensrisicodekking)");

    explicit ScenarioLosGatenORVProcessControllerT(
        SpecScenarioLosGatenORVPageControllerT::ProductenT aProducten = ProgrammaORVGatenProducten);
    ~ScenarioLosGatenORVProcessControllerT() override;

    SpecScenarioLosGatenORVPageControllerT &KeuzePagina() const { return *fKeuze; }
    RisicoverzekeringProcessControllerT &Polis1() const { return *fPolis1; }
    RisicoverzekeringProcessControllerT &Polis2() const { return *fPolis2; }
    ResultaatScenarioGatenORVPageControllerT &ResultaatPagina() const { return *fResultaat; }

protected:
    bool heeftPolis(int aNummer) const override;
    void vulKeuze() override;
    void bewaarKeuze() override;
    void bindPolis(int aNummer) override;
    void verlaatPolis(int aNummer) override;

private:
    SpecificatieORVGatenFieldT *gaten() const;
    RisicoverzekeringProcessControllerT &polis(int aNummer) const { return aNummer == 1 ? *fPolis1 : *fPolis2; }

    SpecScenarioLosGatenORVPageControllerT *fKeuze;
    RisicoverzekeringProcessControllerT *fPolis1;
    RisicoverzekeringProcessControllerT *fPolis2;
    ResultaatScenarioGatenORVPageControllerT *fResultaat;
};
