#pragma once

// The rules of the funeral premium page with a calculate button (UV.93),
// apart from its widgets: the premiums of Klaverblad, Dela and Onderlinge
// come from a service or an engine, so the page calculates only when the
// adviser presses "Bereken"; a premium-relevant change sets the
// recalculation mark, and the page cannot be left while it is set.
//
// Choices are held as enumeration values (UitvaartPremieTermijn,
// UitvaartPremieduur); an empty choice is nullopt and reads as the
// enumeration's first value where a value is needed.

#include "core/base/Types.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DelaBBT;
class KlaverbladBBT;
class OnderlingeBegrafenisverzekeringBBT;
class UitvaartVerzekeringDataT;

inline constexpr int kUitvaartBerekenRijen = 10;

// A choice with the values it offers; restricting keeps the value when it
// is still offered and empties it otherwise.
struct UitvaartLijstKeuzeT
{
    std::optional<int> waarde;
    std::vector<int> aanbod;
    bool aan = true;
    bool zichtbaar = true;

    void beperk(std::vector<int> anAanbod);
    // The first offered value when nothing is chosen (and something is offered).
    void kiesEerste();
    bool biedt(int aWaarde) const;
};

struct UitvaartBerekenRijT
{
    QString naam;
    bool gevuld = false;
    // The insured's record in the policy's list; -1 for an empty row.
    int record = -1;
    double waarde = 0;
    int leeftijd = 0;
    // The funeral sex list: 1 Man, 2 Vrouw.
    int geslacht = 0;
    TDateTime geboorte = 0;
    bool kind = false;
    bool kindAan = false;
    bool diensten = false;
    bool dienstenAan = false;
    double premie = 0;
    UitvaartLijstKeuzeT duur;
};

struct UitvaartBerekenStandT
{
    std::array<UitvaartBerekenRijT, kUitvaartBerekenRijen> rijen;
    int verzekeraar = 0;
    // The insurer code ("KBUV", "DLUV", "OGUV").
    QString product;
    TDateTime ingang = 0;
    UitvaartLijstKeuzeT termijn;
    UitvaartLijstKeuzeT totaalDuur;
    bool indexatie = false;
    bool pva = false;
    bool pvaAan = true;
    bool verzorgingsclausule = false;
    double totaal = 0;

    // Shown by activation: the row durations with their caption, the
    // services boxes with theirs, the child-policy information, the
    // Onderlinge links.
    bool rijDuurZichtbaar = true;
    bool dienstenZichtbaar = true;
    bool kinderInfo = false;
    bool xtraInfo = false;

    bool kind = false;
    bool volwassene = false;
    // The recalculation mark.
    bool herberekenen = false;
};

// The insured with an amount still to be insured, in list order, at most
// ten, each row keeping its record; the total and row duration offers; the
// term rule; the mark cleared. The text to show when the term rule
// unticked PVA under a single premium.
std::optional<QString> LaadPremieBereken(UitvaartBerekenStandT &aStand, const UitvaartVerzekeringDataT &aPolis);
// Activation: the child boxes, what the insurer shows and offers, the
// services boxes, an empty term's first value.
void ActiveerPremieBereken(UitvaartBerekenStandT &aStand);

// The offers of a row duration for an age and insurer code; the total
// duration's by the ages of rows 0 and 1 (nothing above 80).
std::vector<int> UitvaartRijDuurAanbod(const QString &aProduct, int aLeeftijdRij0, int aLeeftijd, int aRij);
std::vector<int> UitvaartTotaalDuurAanbod(int aLeeftijd0, int aLeeftijd1);

// The term chosen (the term rule): the mark set; a single premium empties
// and disables every duration and unticks PVA, a periodic term selects the
// first offered value of every enabled duration. The text to show when PVA
// was ticked under a single premium.
std::optional<QString> WijzigTermijn(UitvaartBerekenStandT &aStand, std::optional<int> aTermijn);
// Indexation, a child box or a row duration changed: the mark is set.
void MarkeerHerberekenen(UitvaartBerekenStandT &aStand);

// The months a row's duration stands for: "Tot leeftijd 80" (also an empty
// choice) 960, the others the enumeration's months.
int UitvaartDuurMaanden(std::optional<int> aDuur);

// How one calculation reaches its modules: the calls (the modules' own
// berekenPremie unless a test puts its own in place) and the Onderlinge
// module's maker (over the program's product database).
struct UitvaartModuleAanroepT
{
    std::function<int(KlaverbladBBT &)> klaverblad;
    std::function<int(DelaBBT &)> dela;
    std::function<int(OnderlingeBegrafenisverzekeringBBT &)> onderlinge;
    std::function<std::unique_ptr<OnderlingeBegrafenisverzekeringBBT>()> maakOnderlinge;

    static UitvaartModuleAanroepT standaard();
};

// Whether the stand's insurer prices through a premium service over the
// network (Klaverblad's), rather than a library of the program.
bool PremieViaWebdienst(const UitvaartBerekenStandT &aStand);

// "Bereken": the refusals ("Kinderpolis is enkel mogelijk i.c.m. een
// ouder.", "Kies s.v.p. een betalingslooptijd.") and the calculation of the
// policy's insurer. Rows a failed run did not calculate get 0.00; a failed
// run sets the mark, which only a run in which every asked row succeeded
// clears (a refusal leaves it as it was). The text to
// show (a refusal or the module's Foutmelding), or nothing.
std::optional<QString> BerekenPremieBereken(UitvaartBerekenStandT &aStand, const UitvaartVerzekeringDataT &aPolis,
                                            const UitvaartModuleAanroepT &anAanroep);

// Leaving with the mark set: "U moet eerst de berekening d.m.v. de
// berekenknop uitvoeren alvorens verder te kunnen gaan."
std::optional<QString> ValideerPremieBereken(const UitvaartBerekenStandT &aStand);

// Into the policy, each row into the record it was loaded from.
void BewaarPremieBereken(const UitvaartBerekenStandT &aStand, UitvaartVerzekeringDataT &aPolis);
