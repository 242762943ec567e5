#pragma once

// The savings check inside the advice wizard (tab "Besparen"): one nested
// process over ten pages in a fixed order, "BESP.1", "BESP.2", "BR.h",
// "BR.wv", "BR.a", "BR.m", "BR.tp", "BR.GD", "BP.1", "BP.2". The main page
// BESP.1 decides which of the others follow. Each page has a numbered slot;
// a slot stays empty until its page is placed (BesparenProcessControllerT::
// Plaats), and an empty slot is simply not visited.
//
// The pages share the savings-report text of the dossier's first savings
// item: entering a page hands it the text, leaving a savings-report page
// writes the text it returns back into the dossier.

#include "ui/advice/HypotheekWizardController.h"

#include <QString>

#include <array>
#include <memory>

class BesparenPageControllerT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;

// The slots, in the order the pages are visited.
enum class BesparenSlotT : int {
    Specificatie = 0,   // "BESP.1"
    Zonnecellen,        // "BESP.2"
    RapportHuis,        // "BR.h"
    RapportWoonVerz,    // "BR.wv"
    RapportAuto,        // "BR.a"
    RapportMotor,       // "BR.m"
    RapportTriplePlay,  // "BR.tp"
    RapportAanmaken,    // "BR.GD"
    Bankpakket,         // "BP.1"
    BankpakketZakelijk, // "BP.2"
};
inline constexpr int kBesparenSlots = 10;

// What a page placed in a slot other than the main page receives when it is
// entered.
struct BesparenPaginaDataT
{
    NewDossierDataT *dossier = nullptr;
    HuidigeSituatieDataT *situatie = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    // The savings-report text.
    QString rapport;
    bool heeftPartner = false;
};

// A page of a slot other than the main page.
class BesparenPaginaT
{
public:
    virtual ~BesparenPaginaT() = default;
    virtual void Laad(const BesparenPaginaDataT &aData) = 0;
    // Stores the page; a savings-report page gives the new savings-report
    // text, the others an empty text (they store into the dossier).
    virtual QString Bewaar() = 0;
};

class BesparenProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    BesparenProcessControllerT();
    ~BesparenProcessControllerT() override;

    // Places the page of a slot (not the main page's); P is a page
    // controller that is also a BesparenPaginaT.
    void Plaats(BesparenSlotT aSlot, std::unique_ptr<WizardPageControllerT> aPagina);

    // Keeps the three (not owned); a dossier without a savings item gets one.
    void SetData(HuidigeSituatieDataT *aSituatie, NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    BesparenPageControllerT &Specificatie() const { return *fSpecificatie; }
    WizardPageControllerT *Slot(BesparenSlotT aSlot) const { return fSlots[int(aSlot)]; }

    // The page flags, set each time the main page is left.
    struct PaginaVlaggenT
    {
        bool huis = false;
        bool woonVerzekeringen = false;
        bool energieEnTelecom = false;
        bool auto_ = false;
        bool motor = false;
    };
    const PaginaVlaggenT &Vlaggen() const { return fVlaggen; }

    // Whether the page of a slot is passed over now.
    bool SlaOver(BesparenSlotT aSlot) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int slotVan(const WizardChildT &aChild) const;
    QString rapportTekst() const;
    void werkNavigatieBij();

    std::array<WizardPageControllerT *, kBesparenSlots> fSlots{};
    BesparenPageControllerT *fSpecificatie;
    PaginaVlaggenT fVlaggen;
    HuidigeSituatieDataT *fSituatie = nullptr;
    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};

// Places the savings check on the wizard's tab "Besparen".
void AddBesparenStap(HuidigeSituatieProcessControllerT &aSituatie);
