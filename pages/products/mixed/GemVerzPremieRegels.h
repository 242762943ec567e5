#pragma once

// The rules of the premium and target-capital page (NV.3) that need no
// screen: which amounts the starting situation leaves to the adviser, what
// a premium-deposit type asks for, the fixed deposit rates of some
// products, the premium ratio between the premium and the initial deposit
// or high premium, the default return from the chosen funds, the capital
// fixed by a loan part's box split, the loan-to-value figures of a list
// tariff, the checks of the extra deposits and withdrawals before a
// calculation, and the surrender value carried in from existing policies.

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class AnalyseBestaandeVoorzieningenDataT;

// ---- starting situation ------------------------------------------------------------

inline constexpr int kGemVerzVrijeInvoer = 21;
inline constexpr int kGemVerzKoopsom = 14;

// Which fields the adviser fills in for a starting situation (the others
// are read-only: the calculation fills them).
struct GemVerzPremieInvoerT
{
    bool premie = false;
    bool termijn = false;
    bool verhouding = false;
    bool aantalHoog = false;
    bool premieHoog = false;
    bool kapitaal = false;
    bool hoogTermijn = false;
    bool garantie = false;
    // The initial deposit is never typed; its specify button shows.
    bool specificeerAanvangsstorting = false;
};
GemVerzPremieInvoerT GemVerzPremieInvoer(int aSituatie);

// ---- premium deposit ---------------------------------------------------------------

inline constexpr int kDepotGeen = 0;
inline constexpr int kDepotGeheleLooptijd = 9;
inline constexpr int kDepotVrijeInvoer = 11;

// What a deposit type asks the adviser for.
struct GemVerzDepotSchakelaarsT
{
    bool bedrag = false;
    bool premie = false;
    bool duur = false;
    bool rente = true;
    bool duurInvoer = true;
    bool hoog = false;
};
GemVerzDepotSchakelaarsT GemVerzDepotSchakelaars(bool aVrijeInvoer, int aType);

// The deposit rate some products fix from the loan's rates; none for the
// others.
std::optional<double> GemVerzVasteDepotRente(const QString &aCode, double aRente, double aVerzekeringRente);

// ---- premium ratio -------------------------------------------------------------------

// What the reconciliation adjusts; the values are the dialog's answers.
enum class GemVerzAanpassingT
{
    Geen = 0,
    AnderBedrag = 1,
    Premie = 2,
    Verhouding = 3,
};

// The premium against the other amount: the initial deposit (yearly, offset
// 1) or the high premium (its own term, offset 0).
struct GemVerzVerhoudingT
{
    double premie = 0;
    int premieTermijn = 1;
    double ander = 0;
    int anderTermijn = 5;
    int offset = 0;
    double verhouding = 0;
    // Set when the adjustment also ends the high deposits.
    bool geenHoogstortingen = false;
};

// The amounts agree with the ratio (to within ten euros a year).
bool GemVerzVerhoudingKlopt(const GemVerzVerhoudingT &aVerhouding);
// The amounts after adjusting one of the three.
GemVerzVerhoudingT GemVerzPasVerhoudingAan(GemVerzVerhoudingT aVerhouding, GemVerzAanpassingT anAanpassing);

// One of the three fields as the reconciliation sees it.
struct GemVerzVeldStaatT
{
    bool leeg = false;
    bool nul = false;
    bool netVerlaten = false;
};
// The field to adjust without asking: the last of premium, other amount and
// ratio that is empty, or 0 and not the field just left; Geen: ask.
GemVerzAanpassingT GemVerzTeWijzigen(const GemVerzVeldStaatT &aPremie, const GemVerzVeldStaatT &anAnder,
                                     const GemVerzVeldStaatT &aVerhouding);
// The question of the dialog for the other amount's name.
QString GemVerzVerhoudingVraag(const QString &aNaam);

// ---- default return from the funds ---------------------------------------------------

struct GemVerzFondsAandeelT
{
    int aandeel = 0; // whole percent
    double historisch = 0;
    double beheerskosten = 0;
    bool spaarfonds = false;
};
struct GemVerzFondsRendementT
{
    // The default return; none when no investment fund counted.
    std::optional<double> standaard;
    // The return raised to a product's minimum; none when it stands.
    std::optional<double> rendement;
};
GemVerzFondsRendementT GemVerzFondsRendement(const std::vector<GemVerzFondsAandeelT> &someFondsen,
                                             double aRenteEnKorting, const QString &aModuleCode,
                                             double aRendement);

// ---- box split -------------------------------------------------------------------------

struct GemVerzBoxBedragenT
{
    double totaalDoelvermogen = 0;
    double doelkapitaalBox3Polis1 = 0;
    int verdeling = 0; // whole percent for the client
};
struct GemVerzBoxSplitT
{
    QString titel;
    bool alleenOverlijden = false;
    // The capital the split fixes; none: the capital stays.
    std::optional<double> kapitaal;
};
// The split a subproduct name fixes; none for other names.
std::optional<GemVerzBoxSplitT> GemVerzBoxSplit(const QString &aSubproduct, const GemVerzBoxBedragenT &aBedragen);

// ---- list tariff ---------------------------------------------------------------------

// The loan-to-value percentage with three decimals; 0 for a value of 0.
double GemVerzLtv(double aBedrag, double aWaarde);

// ---- extra deposits and withdrawals ------------------------------------------------------

struct GemVerzMutatieT
{
    double bedragPerJaar = 0;
    TDateTime begin = 0;
    TDateTime eind = 0;
    bool opname = false;
};
struct GemVerzMutatieUitkomstT
{
    // The text that stops the calculation; empty when it may go on.
    QString stop;
    QStringList waarschuwingen;
};
GemVerzMutatieUitkomstT GemVerzControleerMutaties(const std::vector<GemVerzMutatieT> &someMutaties,
                                                  TDateTime anIngang, int aPolisMaanden, const QString &aCode,
                                                  double anAanvangsstorting);

// ---- carried surrender value ---------------------------------------------------------------

struct GemVerzAfkoopwaardeT
{
    double som = 0;
    // The policy date of the last policy or account counted.
    TDateTime datum = 0;
};
// The surrender values of the existing policies and accounts carried into
// loan part n (1..5); nothing for 0.
GemVerzAfkoopwaardeT GemVerzAfkoopwaarde(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen, int aNummer);
