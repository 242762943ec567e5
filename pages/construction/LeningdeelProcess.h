#pragma once

// The pages of one loan part of the new mortgage: page C.2 first, then only
// the product pages the loan part really carries (up to four mixed or
// bank-savings policies, the SNS income-account page, the term-life policy,
// the pages of the one investment account chosen by its product code, and
// the existing policies that stay to repay this loan part). The process has
// eighteen slots in a fixed order; C.2 is its own, the others plug in through
// the list of LeningdeelKinderenT as their product pages are built, and a
// slot nobody filled is passed over. The dossier is saved after every child
// that is left, page or process.

#include "pages/construction/LeningdeelRestschuld.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class AnalyseBestaandeVoorzieningenDataT;
class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class LeningdeelPageControllerT;
class LeningdeelProductenT;
class RisicoVerzekeringDataT;
class WizardPageControllerT;

// The slots, numbered in navigation order.
enum LeningdeelSlotT : int
{
    slotLeningdeelPagina = 1,
    slotGemVerz1 = 2,
    slotGemVerz2 = 3,
    slotGemVerz3 = 4,
    slotGemVerz4 = 5,
    slotSnsEihConstructie = 6,
    slotRisicoverzekering = 7,
    slotBeleggenAlgemeen = 8,
    slotBeleggenAegon = 9,
    slotVSMobligatie = 10,
    slotMaxNav = 11,
    slotINGVPH = 12,
    slotBeleggenBasic = 13,
    slotSNSBelegrekening = 14,
    slotLMBF = 15,
    slotVierlander = 16,
    slotNNEK = 17,
    slotBestaandePolissen = 18,
};
inline constexpr int kLeningdeelSlots = 18;

// What the skip rule reads of a loan part. Texts are compared exactly.
struct LeningdeelSkipInvoerT
{
    QString arrangement;
    // The products of GemengdeVerzekeringen items 0 to 3.
    std::array<QString, 4> polisProduct;
    // Item 0 is a linked existing policy.
    bool polis1Gekoppeld = false;
    QString risicoProduct;
    bool risicoGekoppeld = false;
    // The investment account: its product code, its link to an existing
    // account and its standard-account flag.
    QString rekeningCode;
    bool rekeningGekoppeld = false;
    bool standaardRekening = false;
    // An existing policy or account repays this loan part.
    bool bestaandePolis = false;
};

// Whether the slot is passed over.
bool LeningdeelSlotOvergeslagen(int aSlot, const LeningdeelSkipInvoerT &anInvoer);
// The rule's view of a loan part (reading policies 2 to 4 appends empty
// items, as the list's typed getter does) with the account's standard flag.
LeningdeelSkipInvoerT LeningdeelSkipInvoer(LeningdeelDataT &aLeningdeel, bool aStandaardRekening,
                                           bool aBestaandePolis);

// Whether an existing life, savings or term-life policy or investment
// account (the first four of each list) repays new loan part aNummer.
bool HeeftBestaandePolisVoorLeningdeel(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                                       int aNummer);

// What a child in a slot receives when it is entered and left.
struct LeningdeelKindDataT
{
    int slot = 0;
    int nummer = 0;
    LeningdeelDataT *leningdeel = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    // The policy of a mixed-insurance slot (items 0 to 3), the loan part's
    // term-life policy and investment account, and the existing provisions
    // of the current situation; none where the slot has no such object.
    GemengdeVerzekeringDataT *polis = nullptr;
    RisicoVerzekeringDataT *risicoVerzekering = nullptr;
    BeleggingsrekeningDataT *rekening = nullptr;
    AnalyseBestaandeVoorzieningenDataT *bestaandeVoorzieningen = nullptr;
};

// Implemented by the pages and processes of the slots 2 to 18.
class LeningdeelKindT
{
public:
    virtual ~LeningdeelKindT() = default;
    virtual void BindLeningdeel(const LeningdeelKindDataT &aData) = 0;
    // After the child was left: it stores or releases what it holds.
    virtual void VerlaatLeningdeel(const LeningdeelKindDataT &aData) { (void)aData; }
};

// The fillers of the slots 2 to 18; a made child implements LeningdeelKindT.
class LeningdeelKinderenT
{
public:
    using PaginaFabriekT = std::function<std::unique_ptr<WizardPageControllerT>(int aNummer)>;
    using ProcesFabriekT = std::function<std::unique_ptr<WizardProcessControllerT>(int aNummer)>;

    void zetPagina(LeningdeelSlotT aSlot, PaginaFabriekT aFabriek);
    void zetProces(LeningdeelSlotT aSlot, ProcesFabriekT aFabriek);
    bool heeft(int aSlot) const;

    // The program's list; the product pages add their line in
    // LeningdeelKinderen.cpp.
    static const LeningdeelKinderenT &programma();

private:
    friend class LeningdeelProcessControllerT;
    struct FabriekT
    {
        PaginaFabriekT pagina;
        ProcesFabriekT proces;
    };
    std::array<FabriekT, kLeningdeelSlots + 1> fFabrieken;
};

// What the process asks outside itself. The program's default reads the
// investment product module of the product layer and saves through the
// advice wizard.
struct LeningdeelProcessServicesT
{
    struct BeleggingModuleT
    {
        bool isStandaardRekening = false;
        QString beleggingsprofiel;
    };
    // The module of an investment product code; false when there is none.
    std::function<bool(const QString &aCode, BeleggingModuleT &aModule)> beleggingModule;
    // The product database page C.2 reads (the program's when none).
    LeningdeelProductenT *producten = nullptr;
    // What page C.2's residual-debt help asks (the program's when empty).
    RestschuldWoonlastBronT restschuldWoonlast;
    std::function<double()> kapitaalrente;
};

class LeningdeelProcessControllerT : public SerialProcessControllerT
{
public:
    explicit LeningdeelProcessControllerT(int aNummer,
                                          const LeningdeelKinderenT &aKinderen = LeningdeelKinderenT::programma(),
                                          LeningdeelProcessServicesT aServices = {});
    ~LeningdeelProcessControllerT() override;

    int Nummer() const { return fNummer; }

    // Binds the loan part before the process is entered: the two
    // loan-to-value percentages in the order given (the second goes to C.2),
    // and the investment product's standard flag and profile when the loan
    // part has an account with a known product.
    void SetData(LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie, double aPercentage1,
                 double aPercentage2, HypotheekBerekeningItemDataT *aBerekening);
    void ClearData();

    bool HeeftBestaandePolisVoorLeningdeel() const;

    // The investment account is its product's standard account: taken from
    // the investment product module on every SetData (kept when there is no
    // module) and set by the construction overview when the adviser chooses
    // an account; kept in memory only.
    bool StandaardRekening() const { return fStandaardRekening; }
    void SetStandaardRekening(bool aValue) { fStandaardRekening = aValue; }

    LeningdeelDataT *Leningdeel() const { return fLeningdeel; }
    double Percentage1() const { return fPercentage1; }
    double Percentage2() const { return fPercentage2; }
    LeningdeelPageControllerT &LeningdeelPagina() const { return *fPagina; }
    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;
    int SlotVan(const WizardChildT &aChild) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    LeningdeelKindDataT kindData(int aSlot) const;

    int fNummer;
    LeningdeelProcessServicesT fServices;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    double fPercentage1 = 0;
    double fPercentage2 = 0;
    bool fStandaardRekening = false;
    std::array<int, kLeningdeelSlots + 1> fSlotIndex{};
    LeningdeelPageControllerT *fPagina;
};
