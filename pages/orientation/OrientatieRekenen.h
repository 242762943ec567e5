#pragma once

// The figures behind the orientation pages, apart from the pages: the
// income of one person (gross to net and net back to gross), the age text,
// the term and cost defaults, the warnings' arming, the income scenarios,
// the term-life premium (table, then the insurer's module) and the monthly
// costs of the four example mortgages.

#include "calculation/engine/CalculationFiscaal.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class VerzekeringBlackboxT;

namespace orientatie {

// The indicative yearly net income of a yearly gross for a state-pension flag.
using NettoBronT = std::function<double(double aBrutoJaar)>;
NettoBronT IndicatiefNetto(bool anAOW);

// The yearly gross whose indicative net first exceeds a yearly net target:
// from the target up in steps of 1000, then 100, 10, 1 and 0.1, each time
// stepping back once the net is above the target; the smallest gross on the
// 0.1 grid whose net exceeds it. Bounded: a net that never grows past the
// target gives the last gross tried. A target of 0 or less gives 0.
double BrutoJaarUitNetto(double aNettoJaar, const NettoBronT &aNetto);

// Whole euros, halves to even.
double Afgerond(double aBedrag);

// "16 jaar" .. "99 jaar", "(jonger dan 16)" below, "(ouder dan 100)" from 100.
QString LeeftijdTekst(int aJaren);

// A filled term is kept within 10..30 years.
int BegrensdeLooptijd(int aJaren);

// The default financing costs of a purchase: 6 % for the purchase of an
// existing home (reason 1), else 4 %.
double FinancieringskostenStandaard(int anAanleiding, double aKoopsom);

// The limit on the market value: market value x (1 + margin).
double MarktwaardeGrens(double aMarktwaarde, double aMarge);

// A warning that plays once when its condition starts to hold and stays
// shown until it clears, when it is armed again.
class WaarschuwingT
{
public:
    // True exactly when the warning must play now.
    bool zet(bool aConditie);
    void wapen()
    {
        fGewapend = true;
        fZichtbaar = false;
    }
    bool zichtbaar() const { return fZichtbaar; }

private:
    bool fGewapend = true;
    bool fZichtbaar = false;
};

// ---- income scenarios --------------------------------------------------------------------

enum ScenarioT : int
{
    scTotaal,
    scAO80,
    scAO50Rvc,
    scAO50,
    scWerkloos,
    scOverlijden,
    kScenarios
};

// The yearly income of one person under the five scenarios (80 %
// disability .. death), from the yearly income x, the person's
// state-pension flag and the settings' maximum day wage (yearly) and gross
// minimum wage.
std::array<double, 5> ScenarioInkomens(double x, bool anAOW, double aMaxDagloon,
                                       double aMinimumloon);

struct ScenarioInvoerT
{
    double inkomenP = 0; // the person's yearly income
    bool aowP = false;
    double inkomenAnder = 0; // the other's (0 without partner)
    bool aowAnder = false;
    bool heeftPartner = false;
    double maxDagloon = 0;
    double minimumloon = 0;
    int looptijd = 30;
    double box3deel = 0;
    double toetsrente = 0;
    double kredietlimieten = 0;
    double verantwoordeMaandlast = 0; // of the household now
    double verantwoordeHypotheek = 0;
};

using VerantwoordBronT = std::function<VerantwoordT(const VerantwoordInvoerT &)>;

// The six rows (income of the household, responsible burden, responsible
// mortgage) of one person's scenarios; the incomes include the other's.
std::array<std::array<double, 3>, kScenarios> BerekenScenarios(const ScenarioInvoerT &anInvoer,
                                                               const VerantwoordBronT &aBron);

// ---- term-life premium -------------------------------------------------------------------

// Monthly premiums in cents by insured amount (row a = 5..75: amounts
// 50,000 to 759,999 in steps of 10,000) and age (18..65). Read from a text
// file of the installation: one line per row a = 5..75, 48 whole numbers
// separated by ";" (spaces allowed); lines starting with "#" are comments.
// A missing line or cell is absent.
class OrvPremieTabelT
{
public:
    static constexpr int kEersteRij = 5, kLaatsteRij = 75, kEersteLeeftijd = 18,
                         kLaatsteLeeftijd = 65;
    OrvPremieTabelT() = default;
    // An unreadable file gives an empty table.
    static OrvPremieTabelT lees(const QString &aBestand);
    static OrvPremieTabelT uitTekst(const QString &aTekst);
    void zet(int aRij, int aLeeftijd, int aCenten);
    // -1 when absent.
    int cel(int aRij, int aLeeftijd) const;
    bool leeg() const { return fCellen.empty(); }

private:
    std::vector<int> fCellen; // row-major, -1 absent
};

// The file name in the installation's data folder.
QString OrvPremieBestand();

// The monthly premium in euros from the table: one person T[a][age1], two
// (T[a][age1] + T[a][age2]) / 1.1, truncated to whole cents. -1 when a lies
// outside 5..75, age1 outside 18..65, age2 (when above 0) outside 18..64,
// or a cell is absent.
double ORVPremieUitTabel(const OrvPremieTabelT &aTabel, int aLeeftijd1, int aLeeftijd2,
                         double aBedrag);

struct OrvPersoonT
{
    int geslacht = 0;
    TDateTime geboortedatum = 0;
    int leeftijd = 0;
};

struct OrvInvoerT
{
    OrvPersoonT client;
    bool heeftPartner = false;
    OrvPersoonT partner;
    double bedrag = 0;
    int looptijd = 30;
    TDateTime vandaag = 0;
};

// The insurer's term-life module of a product code; none when absent.
using OrvModuleBronT = std::function<std::unique_ptr<VerzekeringBlackboxT>(const QString &)>;
inline const QString kOrvProductCode = QStringLiteral("ASRVBO");

// The table first; when it gives -1 the module "ASRVBO" is asked
// (calculation 22, start the first of next month, non-smokers of 185 cm and
// 85 kg, no commission, a level cover of the amount until the term ends or
// the older applicant turns 75). -1 when neither answers.
double BerekenORVPremie(const OrvInvoerT &anInvoer, const OrvPremieTabelT &aTabel,
                        const OrvModuleBronT &aModules);

// ---- the four example mortgages ----------------------------------------------------------

struct LastenInvoerT
{
    bool aowClient = false;
    bool aowPartner = false;
    double marktwaarde = 0;
    double toetsrente = 0;
    int looptijd = 30;
    double box3deel = 0;
    double jaarinkomenClient = 0;
    double jaarinkomenPartner = 0;
    double verplichtingen = 0; // both applicants, per month
    double orvPremie = -1;
    bool overgangsregeling = false;
    double benodigd = 0;
};

// The bank-savings deposit per month for a target capital.
using InlegBronT = std::function<double(double aDoel)>;

enum VoorbeeldKolomT : int
{
    kBrutoRente,
    kNettoRente,
    kAflossing,
    kVerplichting,
    kInleg,
    kOrvPremie,
    kBrutoLast,
    kNettoLast,
    kRestschuld,
    kKolommen
};

struct VoorbeeldenT
{
    QStringList namen;
    std::array<std::array<double, kKolommen>, 4> cellen{};
};

// The example names of a household with or without the transitional rule.
QStringList VoorbeeldNamen(bool anOvergangsregeling);

// The cost overview: the rows of the transitional rule or without it; a
// premium above 0 counts in both totals, else the totals start at 0 (the
// premium column keeps the value as computed).
VoorbeeldenT BerekenVoorbeelden(const LastenInvoerT &anInvoer, const InlegBronT &anInleg);

struct LeningLastenT
{
    double bruto = 0;
    double netto = 0;
    double aflossing = 0;
};
// The average gross and net cost of the first 12 months of an annuity or
// linear loan of aPercentage of the amount, and the monthly repayment.
LeningLastenT BerekenAnnuitair(const LastenInvoerT &anInvoer, double aPercentage, double aBedrag);
LeningLastenT BerekenLineair(const LastenInvoerT &anInvoer, double aPercentage, double aBedrag);

} // namespace orientatie
