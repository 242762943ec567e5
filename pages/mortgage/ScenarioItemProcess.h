#pragma once

// The advice wizard's step "Hypotheek": one calculation of the dossier from
// its collateral choice and starting points (page H.1) through the
// situation page of its kind of transaction and the add-on pages to the
// maximum page. The process has nineteen slots in a fixed order; which of
// them a calculation sees follows from its kind and flags (the skip table,
// ScenarioSlotOvergeslagen). The collateral choice and H.1 are its own;
// the other pages and processes plug into their slot through the list of
// ScenarioKinderenT, and a slot nobody filled is passed over.
//
// Besides the walk the process keeps the totals of the existing obligations
// that are paid off through the new mortgage, which the situation pages
// read from it.

#include "ui/advice/HypotheekWizardController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class OnderpandKeuzePageControllerT;
class ScenarioItemProcessControllerT;
class ScenarioSelectiePageControllerT;

// The slots, numbered in navigation order.
enum ScenarioSlotT : int
{
    slotOnderpandKeuze = 1,
    slotScenarioSelectie = 2,
    slotBeleggingProfiel = 3,
    slotSnsEih = 4,
    slotMeeverhuizen = 5,
    slotAOVSelectie = 6,
    slotAOVPolis1 = 7,
    slotAOVPolis2 = 8,
    slotStarterslening = 9,
    slotAdviesVergoeding = 10,
    slotAankoopNieuwbouw = 11,
    slotAankoopBestaandeBouw = 12,
    slotTweedeHypotheek = 13,
    slotVerhoging = 14,
    slotOversluiten = 15,
    slotOmzetten = 16,
    slotVerbouwing = 17,
    slotZachteCriteria = 18,
    slotMaximaal = 19,
};
inline constexpr int kScenarioSlots = 19;

// What the skip table reads of the calculation, the current situation and
// the wizard.
struct ScenarioSkipInvoerT
{
    bool springtNaarTab = false;
    // The dossier is about its current home only.
    bool huidigeSituatieModus = false;
    int soort = 0;
    bool snsExtraInkomen = false;
    bool nonConforming = false;
    bool extraSelectieCriteria = false;
    bool starterslening = false;
    bool meeverhuizen = false;
    bool bijzondereFiscaleSituatie = false;
    // The renovation amount of the kind is not 0.
    bool verbouwing = false;
    // The purchase (kinds 0 and 1) has own money that is not 0.
    bool eigenGeld = false;
    bool extraLenenVoorBeleggen = false;
    bool aovKoopsom = false;
    // Lump-sum policy 1 and 2 have a product.
    bool aovPolis1 = false;
    bool aovPolis2 = false;
};

// The skip table: whether the slot is passed over.
bool ScenarioSlotOvergeslagen(int aSlot, const ScenarioSkipInvoerT &anInvoer);
// The table's view of a calculation (the current situation may be none).
ScenarioSkipInvoerT ScenarioSkipInvoer(const HypotheekBerekeningItemDataT &aBerekening,
                                       const HuidigeSituatieFieldT *aHuidigeSituatie,
                                       bool aSpringtNaarTab);

// What a page or process in a slot receives when it is entered and left.
struct ScenarioKindDataT
{
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    NewDossierDataT *dossier = nullptr;
    // The process, for the obligation totals and the marked-lender state.
    ScenarioItemProcessControllerT *proces = nullptr;
    // Only for the maximum page: a situation page or the advice fee was
    // entered since it was last shown.
    bool situatieBetreden = false;
    // Only on leaving: the child is left going back.
    bool terug = false;
};

// Implemented by the pages and processes that fill a slot.
class ScenarioKindT
{
public:
    virtual ~ScenarioKindT() = default;
    // Before the child is shown.
    virtual void BindScenario(const ScenarioKindDataT &aData) = 0;
    // After it was left (stores, releases or rounds what it holds).
    virtual void VerlaatScenario(const ScenarioKindDataT &aData) { (void)aData; }
};

// The fillers of the slots 3 to 19. Each slot takes a page or a process;
// the made child implements ScenarioKindT.
class ScenarioKinderenT
{
public:
    using PaginaFabriekT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    using ProcesFabriekT = std::function<std::unique_ptr<WizardProcessControllerT>()>;

    void zetPagina(ScenarioSlotT aSlot, PaginaFabriekT aFabriek);
    void zetProces(ScenarioSlotT aSlot, ProcesFabriekT aFabriek);
    bool heeft(int aSlot) const;

    // The program's list; the subsystems that bring a slot's page add it
    // in ScenarioKinderen.cpp.
    static const ScenarioKinderenT &programma();

private:
    friend class ScenarioItemProcessControllerT;
    struct FabriekT
    {
        PaginaFabriekT pagina;
        ProcesFabriekT proces;
    };
    std::array<FabriekT, kScenarioSlots + 1> fFabrieken;
};

class ScenarioItemProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    explicit ScenarioItemProcessControllerT(
        const ScenarioKinderenT &aKinderen = ScenarioKinderenT::programma());
    ~ScenarioItemProcessControllerT() override;

    // Binds the calculation and the current situation (a copy of the
    // calculation is kept) and works out the obligation totals.
    void SetData(HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    void ClearData();
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    // "Nieuwe hypotheekberekening", "Hypotheekberekening "<description>"",
    // or empty without a calculation.
    QString GetCaption() const;
    void AppendCaption(QString &aCaption) const override;

    // Lenders whose names the maximum page marks; "INGVPH2" only with
    // extra lending for investment.
    static bool isGemarkeerdeMaatschappij(const QString &aCode, bool anExtraLenen);
    // The same question as the maximum page asks it: the arrangement has
    // product features the adviser can set (the marked lenders).
    static bool HeeftProductKenmerken(const QString &anArrangementCode, bool anExtraLenen)
    {
        return isGemarkeerdeMaatschappij(anArrangementCode, anExtraLenen);
    }

    // The obligation totals, worked out again from scratch. What the
    // mortgage pays off outside box 1: the consumer credits H.1 refinances
    // (each at what is owed on it, under its switch) and the registered
    // obligations marked "Oversluiten in hypotheek".
    void berekenInTeLossenVerplichtingen();
    void berekenBox1Verplichtingen();

    double InTeLossenBedrag() const { return fInTeLossenBedrag; }
    bool heeftInTeLossen() const { return fHeeftInTeLossen; }
    double Box1VerplichtingClient() const { return fBox1Client; }
    double Box1VerplichtingPartner() const { return fBox1Partner; }
    bool heeftBox1Verplichtingen() const { return fHeeftBox1; }

    HypotheekBerekeningItemDataT *BerekeningItem() const { return fBerekening; }
    const HypotheekBerekeningItemDataT &BerekeningKopie() const { return *fKopie; }
    HuidigeSituatieFieldT *HuidigeSituatie() const { return fHuidigeSituatie; }
    bool situatieBetreden() const { return fSituatieBetreden; }
    bool gemarkeerdeMaatschappijGekozen() const { return fGemarkeerdGekozen; }
    void setGemarkeerdeMaatschappijGekozen(bool aValue) { fGemarkeerdGekozen = aValue; }

    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;
    int SlotVan(const WizardChildT &aChild) const;
    OnderpandKeuzePageControllerT &OnderpandKeuzePagina() const { return *fOnderpandKeuze; }
    ScenarioSelectiePageControllerT &SelectiePagina() const { return *fSelectie; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    ScenarioKindDataT kindData();
    void zetWoonAOVKoopsom(int aSlot);

    std::unique_ptr<HypotheekBerekeningItemDataT> fKopie;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    NewDossierDataT *fDossier = nullptr;
    double fInTeLossenBedrag = 0;
    bool fHeeftInTeLossen = false;
    double fBox1Client = 0;
    double fBox1Partner = 0;
    bool fHeeftBox1 = false;
    bool fSituatieBetreden = false;
    bool fGemarkeerdGekozen = false;
    std::array<int, kScenarioSlots + 1> fSlotIndex{};
    OnderpandKeuzePageControllerT *fOnderpandKeuze;
    ScenarioSelectiePageControllerT *fSelectie;
};

// Places the step on the wizard's tab "Hypotheek".
void AddScenarioStap(HuidigeSituatieProcessControllerT &aSituatie);
