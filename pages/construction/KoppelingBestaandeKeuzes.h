#pragma once

// The rules of page kb.0 that need no page: which treatments
// (KoppelingBestaandEnumerationT values) each existing policy or account may
// get in the construction at hand, and the check of the chosen combination
// when the adviser goes forward. The page reads the model once into
// KoppelingBestaandeSituatieT; the rules read only that.
//
// Values used below: n+1 unchanged and tied to new loan part n, n+6
// continued fiscally in n's policy, n+11 surrender value into n's policy,
// n+16 surrender value into n's account (n = 1..5), k+21 unchanged and tied
// to existing loan part k (k = 1..4), 26 stop, 27 leave out of the advice,
// 28 unchanged with the payout to a savings account.

#include "core/enum/Enumeration.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// The kinds of rows, in the order of the page.
enum class KoppelingSoortT
{
    Leven,
    Spaar,
    Risico,
    Rekening,
    AOV
};

// 4 life, 4 savings, 4 term-life, 4 account and 2 income-protection rows.
inline constexpr int kKoppelingRijen = 18;
inline constexpr int kKoppelingNieuweDelen = 5;
inline constexpr int kKoppelingBestaandeDelen = 4;

struct KoppelingRijT
{
    KoppelingSoortT soort;
    int nummer; // 1..4 (1..2 for AOV)
};
// Row 0..17 of the page.
KoppelingRijT KoppelingRij(int aRij);
int KoppelingRijIndex(KoppelingSoortT aSoort, int aNummer);

// Placeholder product codes of a new loan part that stand for an existing
// product.
inline const QString kPlaatsLeven = QStringLiteral("XXXXLEV");
inline const QString kPlaatsSpaar = QStringLiteral("XXXXSP");
inline const QString kPlaatsBankspaar = QStringLiteral("XXXXBSP");
inline const QString kPlaatsRisico = QStringLiteral("XXXXRIS");
inline const QString kPlaatsBelegging = QStringLiteral("XXXXBEL");
inline const QString kPlaatsBEW = QStringLiteral("XXXXBEW");

// A new loan part of the calculation.
struct KoppelingNieuwDeelT
{
    // Has a loan product and an amount, outside current-situation mode.
    bool gevuld = false;
    bool heeftLening = false;
    int soort = 0;    // Soort (SoortHypotheekT)
    int vorm = 0;     // the product form of its loan product
    QString polis;    // product of its first policy
    QString risico;   // product of its term-life policy
    QString rekening; // product of its account
};

// A loan part of the current owned home.
struct KoppelingBestaandDeelT
{
    double box1 = 0;
    double box3 = 0;
    int soort = 0;
    bool ingangsDatum = false;
    bool meeverhuizen = false;
    // DeelkOmzetten of the current home, and of the client's or the
    // partner's owned home.
    bool omzetten = false;
    bool omgezet = false;
};

// What the rules need of one existing product.
struct KoppelingBestaandProductT
{
    bool bestaat = false;
    bool bankspaar = false; // savings: IsBankspaar
    bool bew = false;       // account: isBEW
    bool nietVerpand = false;
    QString verpandAan; // BestaandePolisVerpandAanLeningdeel
};

struct KoppelingBestaandeSituatieT
{
    int scenario = 0;
    // The current mortgage moves along to the new home.
    bool meeverhuizen = false;
    QString arrangementId;
    std::array<KoppelingNieuwDeelT, kKoppelingNieuweDelen> nieuw{};
    std::array<KoppelingBestaandDeelT, kKoppelingBestaandeDelen> bestaand{};
    // The counts per kind (KoppelingSoortT order).
    std::array<int, 5> aantal{};
    std::array<KoppelingBestaandProductT, kKoppelingRijen> producten{};

    const KoppelingNieuwDeelT &deel(int n) const { return nieuw[size_t(n - 1)]; }
    const KoppelingBestaandDeelT &huidig(int k) const { return bestaand[size_t(k - 1)]; }
    bool beschikbaar(int k) const;
    bool meeverhuisd(int k) const;
    bool nieuweVerzekering(int n) const;
    bool nieuweRekening(int n) const;
};

// The product form of a loan product by its code; 0 when unknown.
using KoppelingVormT = std::function<int(const QString &aLening)>;

// The model's view. Existing products are read only within their counts;
// nothing is added to any list.
KoppelingBestaandeSituatieT
KoppelingBestaandeSituatie(const HypotheekBerekeningItemDataT &aBerekening,
                           const HuidigeSituatieFieldT *aHuidigeSituatie,
                           const KoppelingVormT &aVorm);

// The values offered on a row; {0} for a row without a product.
ValueSetT KoppelingBestaandeKeuzes(const KoppelingBestaandeSituatieT &aSituatie, int aRij);
// The single value of a set among 0..28; -1 when there are none or more.
int KoppelingEnigeKeuze(const ValueSetT &aSet);
// An income-protection row offers its values without choosing one.
bool KoppelingKiestZelf(int aRij);

// The chosen value of every row (0 for none).
using KoppelingKeuzesT = std::array<int, kKoppelingRijen>;

// The messages of the check going forward, in the order they are shown;
// none when the combination may be kept.
QStringList KoppelingBestaandeControle(const KoppelingBestaandeSituatieT &aSituatie,
                                       const KoppelingKeuzesT &aKeuzes);

// A savings policy row holds an unchanged link (1..6): the red warning.
bool KoppelingSpaarWaarschuwing(const KoppelingKeuzesT &aKeuzes);
