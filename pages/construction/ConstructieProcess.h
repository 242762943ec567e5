#pragma once

// The wizard's step "Constructie": the construction of the calculation's new
// mortgage in 25 children of a fixed order (ConstructieSlotT): the overview
// C.1, the conversion, distribution and linking pages, C.4, the five
// loan-part processes, the income protection of client and partner, the
// free-standing term-life policy, the current loan parts, the NHG
// motivation, the bridging loan OB.1, the construction's investment account
// AB.1, the purchase subsidy, the compliance, validation and sending pages,
// and the client-profile, quality-mark and advice-report steps. C.1, C.4,
// the loan parts, OB.1 and CV.1 are its own; the others plug in through the
// list of ConstructieKinderenT as their subsystems bring them, and a slot
// nobody filled is passed over. Which child is shown is ConstructieRegels'
// rule; entering a child binds it, leaving it stores it and the dossier is
// saved after every child: also when the adviser leaves C.1, C.2 or C.4 by
// another tab, which therefore asks nothing (the pages carry
// BewaardBijTabWisselT). What the loan-part pages ask of the construction
// (ConstructieVragenT) it answers.

#include "pages/construction/ConstructieRegels.h"
#include "pages/construction/ConstructieVragen.h"
#include "pages/construction/LeningdeelProcess.h"
#include "ui/advice/HypotheekWizardController.h"

#include <array>
#include <functional>
#include <memory>

class ConstructieLeningDeelPageControllerT;
class ConstructieSpecifiekPageControllerT;
class ConstructieValidatiePageControllerT;
struct ConstructieValidatieServicesT;
struct ConstructieSpecifiekServicesT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelProductenT;
class OverbruggingProcessControllerT;

// What a child in a slot receives when it is entered and left.
struct ConstructieKindDataT
{
    int slot = 0;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    QString arrangementId;
    bool isNHG = false;
    bool huidigeSituatieModus = false;
    double bestaandBedrag = 0;
    double executiewaarde = 0;
    double marktwaarde = 0;
    double percentageExecutiewaarde = 0;
    double percentageMarktwaarde = 0;
};

// Implemented by the pages and processes that fill a slot of another
// subsystem.
class ConstructieKindT
{
public:
    virtual ~ConstructieKindT() = default;
    // Before the child is shown.
    virtual void BindConstructie(const ConstructieKindDataT &aData) = 0;
    // After the child was left: it stores or releases what it holds.
    virtual void VerlaatConstructie(const ConstructieKindDataT &aData) { (void)aData; }
    // For C.4, B.4 and CV.1 kinds of page: nothing to show (asked by the
    // skip rule).
    virtual bool IsOverbodig(const ConstructieKindDataT &aData) { (void)aData; return false; }
};

// The fillers of the slots that are not the construction's own.
class ConstructieKinderenT
{
public:
    using PaginaFabriekT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    using ProcesFabriekT = std::function<std::unique_ptr<WizardProcessControllerT>()>;

    // Whether the office sends to the mortgage association (the office
    // record's NatHypoBondAAN): without it the sending page is passed over.
    using NatHypBondT = std::function<bool()>;

    void zetPagina(ConstructieSlotT aSlot, PaginaFabriekT aFabriek);
    void zetNatHypBond(NatHypBondT aAan) { fNatHypBond = std::move(aAan); }
    bool natHypBondAan() const { return fNatHypBond && fNatHypBond(); }
    void zetProces(ConstructieSlotT aSlot, ProcesFabriekT aFabriek);
    bool heeft(int aSlot) const;
    // The slots the construction fills itself.
    static bool isEigenSlot(int aSlot);

    // The program's list; the other subsystems add their line in
    // ConstructieKinderen.cpp.
    static const ConstructieKinderenT &programma();

private:
    friend class ConstructieProcessControllerT;
    struct FabriekT
    {
        PaginaFabriekT pagina;
        ProcesFabriekT proces;
    };
    std::array<FabriekT, kConstructieSlots + 1> fFabrieken;
    NatHypBondT fNatHypBond;
};

class ConstructieProcessControllerT : public SerialProcessControllerT,
                                      public HuidigeSituatieStapT,
                                      public ConstructieVragenT
{
public:
    // The services go to each loan-part process (and their product database
    // to C.1); the children fill the loan parts' slots.
    explicit ConstructieProcessControllerT(LeningdeelProcessServicesT aServices = {},
                                           const LeningdeelKinderenT &aKinderen = LeningdeelKinderenT::programma());
    // The same with the services of page C.4.
    ConstructieProcessControllerT(LeningdeelProcessServicesT aServices, const LeningdeelKinderenT &aKinderen,
                                  const ConstructieSpecifiekServicesT &aSpecifiek);
    // The same with the services of page CV.1 as well, and the fillers of
    // the other slots.
    ConstructieProcessControllerT(LeningdeelProcessServicesT aServices, const LeningdeelKinderenT &aKinderen,
                                  const ConstructieSpecifiekServicesT &aSpecifiek,
                                  const ConstructieValidatieServicesT &aValidatie,
                                  const ConstructieKinderenT &aConstructieKinderen = ConstructieKinderenT::programma());
    ~ConstructieProcessControllerT() override;

    // Binds the calculation: the NHG flag, the arrangement, the part of the
    // current mortgage that stays, the forced-sale value and the market
    // value; the current-situation mode is read from the field now.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, bool aNHG, const QString &anArrangement,
                 HuidigeSituatieFieldT *aHuidigeSituatie, double aBestaandBedrag, double anExecutiewaarde,
                 double aMarktwaarde);

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    bool isLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const override;
    double getHypotheekTotaal() const override;
    double getBox3Totaal() const override;
    double getBedragBox3() const override;
    double getSomBox1() const override;
    double getSomBox3() const override;

    // The loan parts end at the first one without Arrangement (from the
    // second on); see ::IsLaatsteLeningdeel.
    bool IsLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const;
    // For a conversion the converted mortgage, otherwise the calculation's.
    double TeFinancierenBedrag() const;

    // Percentages of the mortgage plus the existing amount against the
    // forced-sale value (0 with NHG) and the market value; 0 without a
    // value.
    double PercentageEW() const;
    double PercentageMW() const;
    bool IsHuidigeSituatieModus() const { return fHuidigeSituatieModus; }

    ConstructieLeningDeelPageControllerT &Overzicht() const { return *fOverzicht; }
    ConstructieSpecifiekPageControllerT &Specifiek() const { return *fSpecifiek; }
    LeningdeelProcessControllerT &Leningdeel(int aNummer) const { return *fLeningdelen[size_t(aNummer - 1)]; }
    OverbruggingProcessControllerT &Overbrugging() const { return *fOverbrugging; }
    ConstructieValidatiePageControllerT &Validatie() const { return *fValidatie; }
    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;
    int SlotVan(const WizardChildT &aChild) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    LeningdeelDataT *leningdeel(int aNummer) const;
    ConstructieKindDataT kindData(int aSlot) const;
    bool kindOverbodig(int aSlot, const WizardChildT &aChild) const;

    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fNHG = false;
    QString fArrangement;
    bool fHuidigeSituatieModus = false;
    double fBestaandBedrag = 0;
    double fExecutiewaarde = 0;
    double fMarktwaarde = 0;
    ConstructieLeningDeelPageControllerT *fOverzicht;
    ConstructieSpecifiekPageControllerT *fSpecifiek;
    std::array<LeningdeelProcessControllerT *, 5> fLeningdelen{};
    OverbruggingProcessControllerT *fOverbrugging;
    ConstructieValidatiePageControllerT *fValidatie;
    std::array<int, kConstructieSlots + 1> fSlotIndex{};
    ConstructieKinderenT::NatHypBondT fNatHypBond;
};

// Places the step on the wizard's tab "Constructie".
void AddConstructieStap(HuidigeSituatieProcessControllerT &aSituatie);
