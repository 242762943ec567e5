#pragma once

// The advice wizard's step on the tab "Taxatie": the valuation request of
// the current calculation. Of its five pages it shows the one of the route
// the calculation's TaxatieVia names (0: none, and the wizard passes the
// step); leaving the page stores it and has the advice wizard save the
// dossier. The choice is read anew on every navigation.
//
// Slots in order: the NTS page (2), the valuation platform page (1), the HDN
// valuation page T.4 (3 to 7), the Fitrex page (8), the Hometaxaties page
// HT.1 (9). A slot without a page is not placed: its route shows nothing.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <array>
#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class WizardPageControllerT;

// What every page of the step offers the process.
class TaxatiePaginaT
{
public:
    virtual ~TaxatiePaginaT() = default;
    // Binds the page to the calculation's valuation record and the
    // dossier's current situation and copies the fields into the controls.
    virtual void LoadFromModel(HypotheekBerekeningItemDataT &aBerekening,
                               HuidigeSituatieFieldT &aSituatie) = 0;
    // Copies the controls back into the fields they show.
    virtual void StoreToModel() = 0;
};

// The five slots, in their order.
enum class TaxatieSlotT
{
    NTS,
    Vijfpunt20,
    ViaHDN,
    Fitrex,
    Hometaxaties,
};
inline constexpr int kTaxatieSlots = 5;

// The slot a route choice shows; none for 0 and unknown values.
std::optional<TaxatieSlotT> TaxatieSlot(int aTaxatieVia);

class NTSProcessControllerT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    // A page factory per slot; an empty one leaves the slot without a page.
    using PaginaFabriekT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    using FabriekenT = std::array<PaginaFabriekT, kTaxatieSlots>;

    // The program's pages: NTS and Fitrex (T.2), the valuation platform
    // (T.1), T.4 and HT.1.
    static FabriekenT ProgrammaPaginas();

    explicit NTSProcessControllerT(FabriekenT aPaginas = ProgrammaPaginas());
    ~NTSProcessControllerT() override;

    // The current situation and the calculation for the pages; the text
    // names the NTS page's sub-folder of the report output folder.
    void SetData(HuidigeSituatieFieldT *aSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 const QString &anNTSSubmap);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    // The page of a slot; none when the slot is empty.
    WizardPageControllerT *Pagina(TaxatieSlotT aSlot) const { return fPaginas[size_t(aSlot)]; }
    const QString &NTSSubmap() const { return fNTSSubmap; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    TaxatiePaginaT *taxatiePagina(const WizardChildT &aChild) const;

    std::array<WizardPageControllerT *, kTaxatieSlots> fPaginas{};
    HuidigeSituatieFieldT *fSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fNTSSubmap;
};

class HuidigeSituatieProcessControllerT;

// Places the step on the wizard's tab "Taxatie".
void AddTaxatieStap(HuidigeSituatieProcessControllerT &aSituatie);
