#pragma once

// The funeral page process: the ordered list of the funeral pages, each in a
// numbered slot, of which the skip rule shows those that fit the chosen
// insurer. It runs in the funeral wizard window (which saves the dossier
// after every page left), nested in the separate-products step of the
// advice wizard (whose wizard saves), and in calculator mode from the cover
// page (the cost pages and the calculator end only).
//
// Slots whose page comes with a later part of the module stay empty until a
// maker is registered for them (UitvaartPaginaMakersT); an empty slot is
// passed over.

#include "modules/funeral/UitvaartKostenPagina.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class PersoonPageControllerT;
class Uitvaart1PageControllerT;
class Uitvaart2PageControllerT;
class UitvaartCalculatorEindePageControllerT;
class UitvaartDekkingVerzekerdenPageControllerT;
class UitvaartPremiePageControllerT;
class UitvaartEndPageControllerT;
class UitvaartStartPageControllerT;
class UitvaartVerzekeraarPageControllerT;
class UitvaartVerzekeringDataT;
class UitvaartWizardControllerT;
class WizardControllerT;

enum class UitvaartSlotT : int
{
    Verzekeraar = 0,       // UV.4
    Start = 1,             // UV.3, the Yarden health questions
    Kosten1 = 2,           // UV.31
    Kosten2 = 3,           // UV.32
    Dekking = 4,           // UV.2, cover per insured
    Premie = 5,            // UV.92
    PremieBereken = 6,     // UV.93, premium with a calculate button
    Einde = 7,             // UV.91, the Yarden result
    CalculatorEinde = 8,   // UV.96
    Persoon = 9,           // the client's personal data as policy holder
    Documenten = 10,       // the documents step
    Verzenden = 11,        // UVZ.1, sending the application
};
inline constexpr int kUitvaartSlots = 12;

// What the skip rule looks at.
struct UitvaartSkipStandT
{
    bool calculator = false;
    // The policy's Maatschappij (0 Yarden ... 5 Onderlinge).
    int verzekeraar = 0;
    // Specialist Ja with Kanker or Hartaanval Ja.
    bool ongeschikt = false;
    // HuidigeUitvaartpremie > 0: the total was entered directly.
    bool directeKosten = false;
    bool geenKosten = false;
    // The client's data complete for an application (with a bank account
    // when the premium is collected, betalingswijze 0).
    bool persoonCompleet = false;

    static UitvaartSkipStandT van(const UitvaartVerzekeringDataT &aPolis, const HuidigeSituatieDataT *aSituatie,
                                  bool aCalculator);
};

// The skip rule: true when the slot's page is not shown.
bool UitvaartSlotOvergeslagen(UitvaartSlotT aSlot, const UitvaartSkipStandT &aStand);

// What a page of a later slot gets when it is entered and left.
struct UitvaartKindDataT
{
    UitvaartVerzekeringDataT *polis = nullptr;
    HuidigeSituatieDataT *situatie = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    bool standalone = false;
};

// Implemented by the pages and processes that fill a later slot.
class UitvaartKindT
{
public:
    virtual ~UitvaartKindT() = default;
    virtual void laadUitvaart(const UitvaartKindDataT &aData) = 0;
    virtual void bewaarUitvaart(const UitvaartKindDataT &aData) { Q_UNUSED(aData); }
};

// The makers of the later slots, registered once by their modules.
class UitvaartPaginaMakersT
{
public:
    using PaginaMakerT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    using ProcesMakerT = std::function<std::unique_ptr<WizardProcessControllerT>()>;
    static void registreer(UitvaartSlotT aSlot, PaginaMakerT aMaker);
    static void registreerProces(UitvaartSlotT aSlot, ProcesMakerT aMaker);
    static const PaginaMakerT &pagina(UitvaartSlotT aSlot);
    static const ProcesMakerT &proces(UitvaartSlotT aSlot);
};

class UitvaartProcessControllerT : public SerialProcessControllerT, public LosProductKindT
{
public:
    // With a wizard: the process of a funeral wizard window (standalone);
    // without: nested in another process.
    explicit UitvaartProcessControllerT(WizardControllerT *aWizard = nullptr);
    ~UitvaartProcessControllerT() override;

    // Binds the process before it is entered; nothing is owned.
    void SetData(HuidigeSituatieDataT *aSituatie, UitvaartVerzekeringDataT *aPolis, bool aCalculator,
                 HypotheekBerekeningItemDataT *aBerekening);
    // When the enclosing process or the wizard leaves the funeral process:
    // nothing to do.
    void Leave() {}

    // The separate-products step: the dossier's funeral policy, not in
    // calculator mode.
    void BindLosProduct(const LosProductDataT &aData) override;
    void VerlaatLosProduct() override { Leave(); }

    // The program's title + " (Uitvaart) - " + the client's full name.
    QString getCaption() const;
    void AppendCaption(QString &aCaption) const override;

    bool Standalone() const { return fStandalone; }
    bool Calculator() const { return fCalculator; }
    UitvaartVerzekeringDataT *Polis() const { return fPolis; }
    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(UitvaartSlotT aSlot) const;
    UitvaartSlotT SlotVan(const WizardChildT &aChild) const;

    UitvaartVerzekeraarPageControllerT *Verzekeraar() const { return fVerzekeraar; }
    UitvaartStartPageControllerT *StartPagina() const { return fStart; }
    Uitvaart1PageControllerT *Kosten1() const { return fKosten1; }
    Uitvaart2PageControllerT *Kosten2() const { return fKosten2; }
    // Whether UV.31 changed the funeral type since UV.32 was last entered;
    // this process's own, shared by its two cost pages.
    const UitvaartTypeWisselT &TypeWissel() const { return fTypeWissel; }
    UitvaartDekkingVerzekerdenPageControllerT *Dekking() const { return fDekking; }
    UitvaartPremiePageControllerT *Premie() const { return fPremie; }
    // How the cover page runs the cost calculator; the funeral wizard
    // window sets it (a nested process has no calculator to offer).
    void SetCalculatorStart(std::function<void(std::function<void(double)>)> aStart);
    UitvaartEndPageControllerT *Einde() const { return fEinde; }
    UitvaartCalculatorEindePageControllerT *CalculatorEinde() const { return fCalculatorEinde; }
    PersoonPageControllerT *Persoon() const { return fPersoon; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    UitvaartKindDataT kindData() const;

    HuidigeSituatieDataT *fSituatie = nullptr;
    UitvaartVerzekeringDataT *fPolis = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fCalculator = false;
    bool fStandalone = false;
    std::array<int, kUitvaartSlots> fIndex{};
    UitvaartVerzekeraarPageControllerT *fVerzekeraar = nullptr;
    UitvaartStartPageControllerT *fStart = nullptr;
    Uitvaart1PageControllerT *fKosten1 = nullptr;
    Uitvaart2PageControllerT *fKosten2 = nullptr;
    UitvaartTypeWisselT fTypeWissel;
    UitvaartDekkingVerzekerdenPageControllerT *fDekking = nullptr;
    UitvaartPremiePageControllerT *fPremie = nullptr;
    UitvaartEndPageControllerT *fEinde = nullptr;
    UitvaartCalculatorEindePageControllerT *fCalculatorEinde = nullptr;
    PersoonPageControllerT *fPersoon = nullptr;
};

// The process for the separate-products slot of the advice wizard.
std::unique_ptr<WizardProcessControllerT> MaakLosseUitvaart();
