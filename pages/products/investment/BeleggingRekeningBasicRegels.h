#pragma once

// The rules of the basic investment-account page that need no form: what
// a starting situation makes input and result, which situations a product
// offers, the deposit ratio of an own-home investment right, the amount
// carried in from existing provisions, the weighted return of the chosen
// funds, and the input checks in the order the page makes them. The page
// and the providers' account pages built on it share them.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class AnalyseBestaandeVoorzieningenDataT;
class BlackBoxFondsControllerT;
class BlackBoxFondsT;
class FondsArrayFieldT;

// What a starting situation (UitgangsSituatie) asks and answers.
struct BeleggingUitgangsVlaggenT
{
    bool periodiekInvoer = false;
    bool eenmaligInvoer = false;
    bool doelInvoer = false;
    bool termijnGebruikt = false;
    bool eenmaligResultaat = false;
    bool periodiekResultaat = false;
    bool doelResultaat = false;
};
BeleggingUitgangsVlaggenT BeleggingUitgangsVlaggen(int aSituatie);

// The situations the page offers for a product; an own-home investment
// right (BEW) offers 16, 19 and 20, a target fixed to the loan part 20 only.
std::vector<int> BeleggingAangebodenSituaties(bool anEersteStortingVerplicht, bool aPremieMogelijk, bool aBEW,
                                             bool aDoelIsLeningdeel);

// The deposit ratio of an own-home investment right: (initial + carried in
// + yearly deposit) / yearly deposit; none when an amount is missing or
// the yearly deposit is 0.
std::optional<double> BeleggingInlegVerhouding(double anEenmalig, double anIngebracht, double aPeriodiek,
                                               int aTermijn);

// The values of the existing policies and accounts that the adviser puts
// into the account of new loan part aNummer (1..5).
double BeleggingIngebrachteStorting(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen, int aNummer);

// The weighted return and costs of the chosen funds, in percent.
struct BeleggingGewogenT
{
    double rendement = 0;
    double kosten = 0;
};
// aRendement: a fund's return as the fund page shows it (NHG figures
// included). A savings fund earns the loan part's rate itself.
BeleggingGewogenT BeleggingGewogenFondsen(const FondsArrayFieldT &aKeuze, const BlackBoxFondsControllerT &aFondsen,
                                          double aLeningRente,
                                          const std::function<double(const BlackBoxFondsT &)> &aRendement);

// The fields a check names; the page maps them to its controls.
enum class BeleggingVeldT
{
    Geen,
    Uitgangssituatie,
    Looptijd,
    Profiel,
    Eenmalig,
    Periodiek,
    Termijn,
    Onttrekking,
    OnttrekkingTermijn,
    Aankoopkosten,
    Verkoopkosten,
    Beheerskosten,
    Rendement,
    Doel
};

// A chosen fund as the minimum-deposit check per fund reads it.
struct BeleggingFondsDeelT
{
    QString naam;
    int percentage = 0;
};

// What the input checks read: the page's controls (empty when not set)
// and the product's limits.
struct BeleggingInvoerT
{
    QString product;
    bool isBEW = false;
    bool heeftFondsen = false;
    double gewogenRendement = 0;
    double gewogenKosten = 0;
    std::optional<int> situatie;
    std::optional<double> eenmalig;
    std::optional<double> periodiek;
    std::optional<int> termijn;
    std::optional<double> onttrekking;
    std::optional<int> onttrekkingTermijn;
    std::optional<int> looptijd;
    // The account's extra months (the page shows whole years).
    int looptijdMaanden = 0;
    std::optional<double> doel;
    std::optional<double> rendement;
    std::optional<double> aankoopkosten;
    std::optional<double> verkoopkosten;
    std::optional<double> beheerskosten;
    bool profielIngevuld = false;
    QString profielCode;
    double leningBedrag = 0;
    int leningMaanden = 0;
    // The product's limits.
    bool eersteStortingVerplicht = false;
    double minimaleEersteStorting = 0;
    double minimalePremieMaand = 0;
    double minimalePremieKwartaal = 0;
    double minimalePremieHalfjaar = 0;
    double minimalePremieJaar = 0;
    double minimaleAflossingPerc = 0;
    double maximaalDoel = 0;
    double minimaalDoel = 0;
    int minimaleDuurjaar = 0;
    int maximaleDuurjaar = 0;
    double maximaleAankoopkosten = 0;
    std::vector<BeleggingFondsDeelT> fondsen;
};

struct BeleggingBevindingT
{
    QString tekst;
    BeleggingVeldT veld = BeleggingVeldT::Geen;
};

// The first input check that fails; none when all pass.
std::optional<BeleggingBevindingT> BeleggingControleerInvoer(const BeleggingInvoerT &anInvoer);

// The minimum periodic deposit of the term, per fund and per term; none
// when it is met. Shared by the input check and the page check.
std::optional<BeleggingBevindingT> BeleggingControleerMinimumInleg(const BeleggingInvoerT &anInvoer);

// The texts the page shows itself.
namespace belegging_basic {
inline const QString kNegatief = QStringLiteral("Het beleggingsresultaat wordt negatief. Leg meer in of onttrek minder.");
inline const QString kBerekeningMislukt =
    QStringLiteral("De berekening moet succesvol verlopen alvorens verder te gaan.");
inline const QString kBewTeKort = QStringLiteral("Een Beleggingsrecht Eigen Woning mag niet korter duren dan 15 jaar.");
} // namespace belegging_basic

// --- the providers' account pages on the basic form ---------------------------------

class BeleggingRekeningBasicViewPlaneT;

// The starting-situation rules the providers' pages share: the periodic
// and initial deposit, the term and the target lose their marking and
// become read-only; 16 locks the initial deposit at 0, 17, 20 and 28 the
// periodic deposit and its term (20 keeps the periodic deposit enabled, it
// is the result); then the situation's input is opened and marked and a
// deposit that is no input becomes 0. Returns the situation's flags.
BeleggingUitgangsVlaggenT BeleggingPasStartsituatieToe(BeleggingRekeningBasicViewPlaneT &aView, int aSituatie);

// The providers' first checks, each stopping at its failure: the starting
// situation, the deposits it asks for, the term of situation 20, the
// initial deposit of situation 17 and the target.
std::optional<BeleggingBevindingT> BeleggingControleerStartInvoer(const BeleggingInvoerT &anInvoer);

// The providers' checks of duration, profile, costs, withdrawal term and
// return (at most aMaximumRendement). aTegenLening, when given, names a
// duration the loan part cannot carry (checked after the 99 years).
std::optional<BeleggingBevindingT>
BeleggingControleerRekenInvoer(const BeleggingInvoerT &anInvoer, double aMaximumRendement,
                               const std::function<std::optional<QString>(int aJaren)> &aTegenLening = {});
