#pragma once

// The rules of the construction step that need no pages: which of its 25
// children is passed over, the loan-to-value percentages handed to the
// loan parts, and which loan part is the last one. The process reads the
// model into ConstructieSkipInvoerT; the rules themselves read only that.

#include <QString>

#include <array>

class HuidigeSituatieDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// The children of the construction, numbered in navigation order.
enum ConstructieSlotT : int
{
    slotConstructieOverzicht = 1, // C.1
    slotKoppelingLeningdelen = 2, // kl.0
    slotLeningdeelVerdeling = 3,  // C.1a
    slotKoppelingBestaande = 4,   // kb.0
    slotConstructieSpecifiek = 5, // C.4
    slotLeningdeel1 = 6,
    slotLeningdeel2 = 7,
    slotLeningdeel3 = 8,
    slotLeningdeel4 = 9,
    slotLeningdeel5 = 10,
    slotAOVClient = 11,
    slotAOVPartner = 12,
    slotLosseRisicoverzekering = 13,
    slotHuidigeLeningdelen = 14, // HLIC.1
    slotCHF = 15,                // C.01
    slotOverbrugging = 16,       // OB.1
    slotBeleggen = 17,           // AB.1
    slotKoopsubsidie = 18,       // KS.1
    slotCompliance = 19,         // B.4
    slotConstructieValidatie = 20, // CV.1
    slotNatHypBond = 21,         // NHB.1
    slotAandachtsPunten = 22,    // Ka.1
    slotDisclaimer = 23,         // Ka.2
    slotKeurmerk = 24,           // Km.1, Km.3
    slotRapportageAdvies = 25,   // RAG.1
};
inline constexpr int kConstructieSlots = 25;

// The loan part's number (1..5) of a loan-part slot; 0 for any other slot.
int ConstructieLeningdeelNummer(int aSlot);

// What the skip rule reads. Codes are compared exactly unless said.
struct ConstructieSkipInvoerT
{
    // The wizard jumps to a navigator tab.
    bool sprong = false;
    // The current situation is being recorded, not an advice.
    bool huidigeSituatieModus = false;
    // Loan parts 1..5 have an empty Arrangement.
    std::array<bool, 5> leningdeelLeeg{true, true, true, true, true};
    QString arrangementId;
    int soortScenario = 0;
    // One of the counts of existing provisions is above 0.
    bool bestaandeVoorzieningen = false;
    QString losseRisicoProduct;
    bool losseRisicoGekoppeld = false;
    bool overbrugging = false;
    QString rekeningProduct;
    // Product of WoonAOV and WoonAOV2 (0 "(Geen selectie)").
    int aovClient = 0;
    int aovPartner = 0;
    bool natHypoBondAan = false;
    bool koopsubsidie = false;
    bool kfdMotivatie = false;
    // The current mortgage moves along to the new home.
    bool hypotheekMeeverhuizen = false;
    // Current loan parts 1..4: start date filled, marked for conversion.
    std::array<bool, 4> huidigDeelIngevuld{};
    std::array<bool, 4> huidigDeelOmzetten{};
    // The child's own answer for C.4, B.4 and CV.1 (true: nothing to show).
    bool kindOverbodig = false;
};

// Whether the slot is passed over (in either direction).
bool ConstructieSlotOvergeslagen(int aSlot, const ConstructieSkipInvoerT &anInvoer);

// The rule's view of the model (everything but sprong, huidigeSituatieModus
// and kindOverbodig, which the process knows).
ConstructieSkipInvoerT ConstructieSkipInvoer(const HypotheekBerekeningItemDataT &aBerekening,
                                             HuidigeSituatieFieldT *aHuidigeSituatie);

// The construction applies: the client profile's KFDMotivatie is off.
bool IsConstructieVanToepassing(const HuidigeSituatieDataT &aHuidigeSituatie);

// (amount) / value as a percentage with three decimals: amount x 100000 /
// value rounded to a whole number (halves to even), divided by 1000; 0 for a
// value of 0 (or below) and with NHG.
double ConstructiePercentage(double aBedrag, double aWaarde, bool aNHG = false);

// Whether loan part aIndex (0-based) is the last: the parts are scanned from
// the second on and the first without Arrangement ends the list; with all
// five filled the fifth is the last. Differs from the calculation's own
// scan, which looks from the end, when a part in the middle is empty.
bool IsLaatsteLeningdeel(const std::array<QString, 5> &anArrangementen, int aIndex);
