#pragma once

// The pages of one mixed insurance (endowment, savings, investment or
// bank-savings product) in their fixed order. Each child is one row of a
// table: which child it is, how it is made, how it is bound before it is
// shown and how it is stored when it is left; when a child is passed over
// is one rule per kind of child (GemVerzKindOvergeslagen). The rows stand in
// the order of the product pages: bank-savings comparison (BS.1), investor
// profile, free input (C.5), policy details (NV.1), savings funds (F.1),
// death-risk cover (NV.2), deposit and withdrawal series, premium and target
// capital of the first and of the second policy (NV.3), HDN life
// application (NV.4).
// The dossier is saved after every child that is left.

#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DataObjectT;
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
    VerzekeringBlackboxT *module = nullptr;
    // How the dossier was started (12: for one separate product).
    int startSoort = 0;
    // The advice wizard's required-field check, as the process reads it when
    // it decides.
    bool controleVerplicht = false;
};

// The children of the process, in its order.
enum class GemVerzKindSoortT
{
    BankspaarVergelijk,
    BeleggingsProfiel,
    VrijeInvoer,
    Inventarisatie,
    Spaarfondsen,
    Risico,
    StortEnOnttrek,
    PremieEerstePolis,
    PremieTweedePolis,
    HDN,
};

// Whether the child is passed over for the policy (true: not shown).
bool GemVerzKindOvergeslagen(GemVerzKindSoortT aSoort, const GemVerzKindDataT &aData);

// A product of two policies (one for the client, one for the partner). The
// product modules do not report it, so the product codes say it.
bool GemVerzIsTweePolissenProduct(const QString &aCode);

// The investor-profile code the questionnaire asks for a policy's product.
QString GemVerzBeleggingsProfielCode(const QString &aProduct);

// The policy the first premium page edits: the loan part's first policy
// for the products whose two policies are kept there, else the process's.
GemengdeVerzekeringDataT *GemVerzEerstePremiePolis(const GemVerzKindDataT &aData);
// The policy the second premium page edits: the loan part's second policy,
// first made a copy of the first while it has no product. None without a
// loan part.
GemengdeVerzekeringDataT *GemVerzTweedePremiePolis(const GemVerzKindDataT &aData);

// One child of the process.
struct GemVerzKindRijT
{
    GemVerzKindSoortT soort = GemVerzKindSoortT::Inventarisatie;
    // Adds the child (exactly one) to the process, with the loan part number.
    std::function<void(SerialProcessControllerT &aProces, int aNummer)> maak;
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
    // aStartSoort: how the dossier was started (12 for a dossier of one
    // separate product).
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening, int aStartSoort = 0);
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
    bool controleVerplicht() const;
    // The module of the policy's product as it is now.
    void maakModule();

    std::vector<GemVerzKindRijT> fKinderen;
    GemVerzKindDataT fData;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    QString fModuleCode;
};

// The process of the separate mixed insurance chosen on the dossier's main
// page (number 0, no loan part), for the separate-products tab.
std::unique_ptr<WizardProcessControllerT> MaakLosseGemVerz();
