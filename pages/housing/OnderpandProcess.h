#pragma once

// The housing step ("Onderpand"): a serial process over the pages of the
// household's current home (owned or rented, and each person's past
// mortgage-interest deduction) and of the property to finance (the
// collateral item, the bank guarantee and the own-home reserve), in a fixed
// order of nine places. Which pages show follows from the dossier's mode,
// a pending tab jump and the housing choices made on the person pages. Every
// page is loaded from the current situation when it is entered and stored
// into it when it is left, forwards and backwards, after which the advice
// wizard saves the dossier.

#include "ui/advice/HypotheekWizardController.h"

#include <array>
#include <memory>
#include <optional>

class HSKoopGegevensPageControllerT;
class HuidigeSituatieDataT;
class HuidigeSituatieFieldT;
class HuurGegevensPageControllerT;
class HypotheekAftrekVerledenPageControllerT;
class OnderpandItemDataT;

// The places of the step's pages, in their order.
enum class OnderpandKindT : int {
    HuurClient,           // O.3, also the partner's rent when both rent
    KoopClient,           // o.2 of the client
    KoopPartner,          // o.2 of the partner
    HuurPartner,          // O.3 of the partner alone
    AftrekVerledenClient, // o.6 of the client
    AftrekVerledenPartner,
    OnderpandItem,        // the property to finance
    Bankgarantie,
    EigenWoningReserve,
};
inline constexpr int kOnderpandKinderen = 9;

// The "WoonsituatieEnumerationT" values the rules test.
namespace Woonsituatie {
inline constexpr int kInwonend = 0;
inline constexpr int kKoopwoning = 1;
inline constexpr int kHuurwoning = 2;
inline constexpr int kIdentiekAanClient = 3;
} // namespace Woonsituatie

// What the skip rules read.
struct OnderpandSkipInvoerT
{
    int wizardMode = 0;
    bool tabSprong = false;
    int woonsituatieClient = 0;
    int woonsituatiePartner = 0;
    bool heeftPartner = false;
    // The property's "Bankgarantie" and "BankgarantieWaarborg" both set.
    bool bankgarantie = false;
    // The situation is the present one, not a future one.
    bool isHuidigeSituatie = false;
    // "HeeftHypotheekverleden" is "Ja".
    bool hypotheekverledenClient = false;
    bool hypotheekverledenPartner = false;
};

// Whether the page at the place is passed over. Mode 5 passes over all but
// the property and the bank guarantee, mode 3 the property, the bank
// guarantee and the own-home reserve; of the pages a mode keeps, a pending
// tab jump shows exactly one (the client's own home, the client's rent, the
// partner's own home, the partner's rent, else the client's past
// deduction); otherwise each place follows its own rule.
bool OnderpandKindOvergeslagen(OnderpandKindT aKind, const OnderpandSkipInvoerT &anInvoer);

// What the process hands a page of the step when it loads or stores it.
struct OnderpandKindDataT
{
    HuidigeSituatieFieldT *huidigeSituatieField = nullptr;
    HuidigeSituatieDataT *huidigeSituatie = nullptr;
    WoonKeuzesT woonKeuzes;
    // The property to finance: the one the wizard was opened on, else the
    // situation's own.
    OnderpandItemDataT *onderpand = nullptr;
};

// A page of the step.
class OnderpandKindPaginaT
{
public:
    virtual ~OnderpandKindPaginaT() = default;
    virtual void LaadOnderpand(const OnderpandKindDataT &aData) = 0;
    virtual void BewaarOnderpand(const OnderpandKindDataT &aData) = 0;
};

class OnderpandGegevensProcessControllerT : public AdviceProcessControllerT,
                                            public HuidigeSituatieStapT
{
public:
    OnderpandGegevensProcessControllerT();
    ~OnderpandGegevensProcessControllerT() override;

    // Builds the pages at their places: the current home's, the property's,
    // the bank guarantee's and the own-home reserve's.
    void Create();

    // Places a page at its place, whichever order they are added in; a place
    // takes one page. The page must be an OnderpandKindPaginaT.
    WizardPageControllerT *VoegToe(OnderpandKindT aKind, std::unique_ptr<WizardPageControllerT> aPage);
    bool Heeft(OnderpandKindT aKind) const { return fKinderen[size_t(aKind)] != nullptr; }
    std::optional<OnderpandKindT> KindVan(const WizardChildT &aChild) const;

    HuurGegevensPageControllerT &Huur(bool isClient) const;
    HSKoopGegevensPageControllerT &Koop(bool isClient) const;
    HypotheekAftrekVerledenPageControllerT &AftrekVerleden(bool isClient) const;

    // The current situation and the housing choices, each time the step is
    // entered; ClearData forgets the situation.
    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, WoonKeuzesT aWoonKeuzes);
    void ClearData();
    HuidigeSituatieFieldT *Situatie() const { return fHuidigeSituatie; }
    bool IsHuidigeSituatie() const { return fIsHuidigeSituatie; }
    WoonKeuzesT WoonKeuzes() const { return fWoonKeuzes; }

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    // The skip rules' view of the dossier now.
    OnderpandSkipInvoerT SkipInvoer() const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int plaatsVoor(OnderpandKindT aKind) const;
    OnderpandKindPaginaT *paginaVan(const WizardChildT &aChild) const;
    OnderpandKindDataT kindData() const;
    OnderpandItemDataT *onderpand() const;
    HypotheekWizardControllerT *adviesWizard() const;
    template <class P> P &pagina(OnderpandKindT aKind) const;

    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fIsHuidigeSituatie = false;
    WoonKeuzesT fWoonKeuzes;
    std::array<const WizardPageControllerT *, kOnderpandKinderen> fKinderen{};
    std::array<OnderpandKindPaginaT *, kOnderpandKinderen> fPaginas{};
};

// The advice wizard's housing step with its pages.
std::unique_ptr<OnderpandGegevensProcessControllerT> MaakOnderpandStap();
