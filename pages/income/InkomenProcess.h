#pragma once

// The income step ("Inkomen"): a serial process over the pages on which the
// household's income, additions, deductions, obligations and pension
// statements are entered, in a fixed order of eleven places. The first page
// (the specification, I.1) says which of the later pages apply; the others
// are shown only when ticked there. Every page is loaded from the current
// situation when it is entered and stored into it when it is left, and in
// the advice wizard the dossier is saved after each. Leaving the step
// derives the DGA and state-pension flags of the incomes.
//
// The advice wizard places one process on its tab "Inkomen"; the dossier
// wizards of the shell run it in dossier-wizard mode for one person.

#include "ui/advice/HypotheekWizardController.h"

#include <array>
#include <memory>
#include <optional>

class AnalyseAlgemeenFieldT;
class AnalyseInkomenDataT;
class AnalyseInkomenFieldT;
class BijAfVerItemDataT;
class HuidigeSituatieDataT;
class OverigInkomenPageControllerT;
class SpecBox1Box3PageControllerT;
class SpecificatieInkomenFieldT;

// The places of the step's pages, in their order.
enum class InkomenKindT : int {
    Specificatie,      // I.1
    Loondienst1,       // employment or benefit, index 0
    Loondienst2,       // index 1
    Loondienst3,       // index 2
    Zelfstandig,       // self-employed income
    OverigInkomen,     // I.3
    Bijtellingen,      // additions
    Aftrekposten,      // deductions
    Verplichtingen,    // obligations
    VerplichtingenBKR, // credit-registration obligations (a process)
    Upo,               // pension statements
};
inline constexpr int kInkomenKinderen = 11;

// What the skip rules read.
struct InkomenSkipInvoerT
{
    const SpecificatieInkomenFieldT *client = nullptr;
    const SpecificatieInkomenFieldT *partner = nullptr;
    bool nonConforming = false;
    // UPOCL or UPOPA holds a statement.
    bool heeftUPO = false;
    // The advice wizard has just jumped to a main tab.
    bool tabSprong = false;
};

// Whether the page at the place is passed over (beside the framework's own
// rule). The specification page never is; the partner's ticks are read
// whether or not there is a partner, except for the credit registrations,
// which follow the client's tick alone.
bool InkomenKindOvergeslagen(InkomenKindT aKind, const InkomenSkipInvoerT &anInvoer);

// The flags derived when the step is left: DGA of both persons from their
// ticked employments of kind 12, and which employment counts the state
// pension (only the one that includes it; by default the first). The
// partner's defaults are set only with a partner and outside dossier-wizard
// mode. Employments 0 to 2 must exist.
void LeidInkomenVlaggenAf(AnalyseInkomenDataT &anInkomen, bool aHeeftPartner, bool aDossierWizard);

// What the process hands a page of the step when it loads or stores it.
struct InkomenKindDataT
{
    HuidigeSituatieDataT *huidigeSituatie = nullptr;
    AnalyseInkomenFieldT *inkomenGegevens = nullptr;
    AnalyseAlgemeenFieldT *algemeneGegevens = nullptr;
    bool dossierWizard = false;
    // In dossier-wizard mode: the person is the client.
    bool isClient = true;
    // Where pages with a client and a partner part store; the partner's
    // object is absent in dossier-wizard mode.
    BijAfVerItemDataT *bijAfVerClient = nullptr;
    BijAfVerItemDataT *bijAfVerPartner = nullptr;
};

// A page (or process) of the income step.
class InkomenKindPaginaT
{
public:
    virtual ~InkomenKindPaginaT() = default;
    virtual void LaadInkomen(const InkomenKindDataT &aData) = 0;
    virtual void BewaarInkomen(const InkomenKindDataT &aData) = 0;
};

class InkomenGegevensProcessControllerT : public AdviceProcessControllerT,
                                          public HuidigeSituatieStapT
{
public:
    InkomenGegevensProcessControllerT();
    ~InkomenGegevensProcessControllerT() override;

    // Builds the pages in their order. The advice wizard passes (false,
    // true); a dossier wizard passes true and whether its person is the
    // client.
    void Create(bool aDossierWizard, bool anIsClient);

    // Places a page at its place, whichever order they are added in; a place
    // takes one page. The page must be an InkomenKindPaginaT.
    WizardPageControllerT *VoegToe(InkomenKindT aKind, std::unique_ptr<WizardPageControllerT> aPage);
    WizardProcessControllerT *VoegToe(InkomenKindT aKind,
                                      std::unique_ptr<WizardProcessControllerT> aProcess);
    bool Heeft(InkomenKindT aKind) const { return fKinderen[size_t(aKind)] != nullptr; }
    std::optional<InkomenKindT> KindVan(const WizardChildT &aChild) const;

    SpecBox1Box3PageControllerT &Specificatie() const;
    OverigInkomenPageControllerT &OverigInkomen() const;

    // Binds the step to a current situation before it runs; makes sure both
    // persons have their three employments.
    void SetData(HuidigeSituatieDataT *aSituatie);
    // Derives the flags and forgets the situation.
    void ClearData(HuidigeSituatieDataT *aSituatie);
    HuidigeSituatieDataT *Situatie() const { return fSituatie; }
    bool DossierWizard() const { return fDossierWizard; }

    // HuidigeSituatieStapT: the advice wizard's current situation; leaving
    // the step derives the flags and saves them with the dossier.
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int plaatsVoor(InkomenKindT aKind) const;
    InkomenKindDataT kindData(bool aBewaren) const;
    InkomenKindPaginaT *paginaVan(const WizardChildT &aChild) const;
    HypotheekWizardControllerT *adviesWizard() const;

    bool fDossierWizard = false;
    bool fIsClient = true;
    HuidigeSituatieDataT *fSituatie = nullptr;
    // The child at each place (a page or a process); none while absent.
    std::array<const void *, kInkomenKinderen> fKinderen{};
    std::array<InkomenKindPaginaT *, kInkomenKinderen> fPaginas{};
};

// The advice wizard's income step with its pages.
std::unique_ptr<InkomenGegevensProcessControllerT> MaakInkomenStap();
