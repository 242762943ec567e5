#pragma once

// Page BR.h, "Bespaar woonhuis": the house and its contents as an insurer
// asks for them (kind, age, size and build of the house, safety, risks,
// valuables above the usual limits, recent claims, the breadwinner's income,
// the employers for discounts) and the current contents insurance. All of
// it in the savings report; see BespaarRapportPagina.h.

#include "modules/savingscheck/BespaarRapportPagina.h"

#include <span>

class TfrmBespaarHuis : public TfrmBespaarRapport
{
    Q_OBJECT
public:
    explicit TfrmBespaarHuis(QWidget *aParent = nullptr);
};

class BespaarRapportHuisViewPlaneT : public BespaarRapportViewPlaneT
{
public:
    BespaarRapportHuisViewPlaneT();
    // The controls in the order they are filled.
    static std::span<const BespaarVeldT> Velden();
};

class BespaarRapportHuisPageControllerT : public BespaarRapportPageControllerT
{
public:
    BespaarRapportHuisPageControllerT();
    BespaarRapportHuisViewPlaneT &Plane() { return static_cast<BespaarRapportHuisViewPlaneT &>(RapportPlane()); }

    // The header; the partner's employer only with a partner.
    void Activate() override;
    // The seven checks; the first that fails shows its message with the
    // focus on its control.
    bool Validate() override;

    // The contents premium's stamps.
    static std::span<const BespaarStempelT> Stempels();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    // The radio rule of the pairs with a dependent amount or explanation.
    void volgPaar(int aPaar);
};
