#pragma once

// The pages of one mixed insurance (endowment, savings, investment or
// bank-savings product) in their fixed order. Each child is one row of a
// table: how it is made, when it is passed over, how it is bound before it
// is shown and how it is stored when it is left. The rows stand in the
// order of the product pages; the children whose pages are built so far are
// the free-input selection (C.5), the policy details (NV.1) and the
// deposit and withdrawal series. The others (bank-savings comparison,
// investor profile, savings funds, death-risk cover, premium and target
// capital, HDN life application) are added as rows where they belong.
// The dossier is saved after every child that is left.

#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class VerzekeringBlackboxT;

// What the rules of a child read and what its binding passes on.
struct GemVerzKindDataT
{
    int nummer = 0; // the loan part (1 to 5); 0 for a separate product
    GemengdeVerzekeringDataT *polis = nullptr;
    LeningdeelDataT *leningdeel = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    // The product module of the policy's code; none for an unknown code.
    const VerzekeringBlackboxT *module = nullptr;
};

// One child of the process.
struct GemVerzKindRijT
{
    // Adds the child (exactly one) to the process, with the loan part number.
    std::function<void(SerialProcessControllerT &aProces, int aNummer)> maak;
    // True: the child is not shown for this policy.
    std::function<bool(const GemVerzKindDataT &)> overslaan;
    // Before the child is shown; after it was left.
    std::function<void(const WizardChildT &, const GemVerzKindDataT &)> bind;
    std::function<void(const WizardChildT &, const GemVerzKindDataT &)> bewaar;
};

// The children the program knows, in the process's order.
const std::vector<GemVerzKindRijT> &GemVerzKinderen();

class GemVerzProcessControllerT : public SerialProcessControllerT
{
public:
    explicit GemVerzProcessControllerT(int aNummer, const std::vector<GemVerzKindRijT> &aKinderen = GemVerzKinderen());
    ~GemVerzProcessControllerT() override;

    // Binds the process before it is entered; makes the product module of
    // the policy's code anew.
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    // Nothing to store: the children store themselves when they are left.
    void StoreData() {}

    int Nummer() const { return fData.nummer; }
    const GemVerzKindDataT &KindData() const { return fData; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    const GemVerzKindRijT *rijVan(const WizardChildT &aChild) const;

    std::vector<GemVerzKindRijT> fKinderen;
    GemVerzKindDataT fData;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
};
