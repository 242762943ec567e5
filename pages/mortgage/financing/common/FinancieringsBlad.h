#pragma once

// The financing sheet of a situation page, without widgets: the amounts the
// page shows (each empty or a value, with the default the page computes for
// it and the adviser's override mark), the results its captions show, and
// the recalculation that turns them into the financing need. Each situation
// page brings its own arithmetic (a FinancieringsRekenwijzeT: base costs,
// defaults, totals and how many passes settle them); the sheet runs it,
// rounds the need to whole euros with the cents residue, and solves for a
// desired need by moving own money. The page binds its controls to the
// sheet's amounts by name; the amounts carry the model's field names.

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class DataObjectT;

// One amount of the sheet.
struct BladBedragT
{
    std::optional<double> waarde;
    std::optional<double> standaard;
    // The adviser typed a value other than the default; the default no
    // longer replaces it.
    bool nietStandaard = false;
};

// The names of the amounts and results every situation page has.
namespace blad {
// The desired (and computed) financing need in whole euros ("edtBehoefte").
inline const QString kBehoefte = QStringLiteral("Behoefte");
// Results shown in captions.
inline const QString kBasis = QStringLiteral("Basiskosten");
inline const QString kAankoop = QStringLiteral("Aankoopkosten");
inline const QString kFinanciering = QStringLiteral("Financieringskosten");
// The financing need to the cent ("Totale financieringsbehoefte").
inline const QString kTotaal = QStringLiteral("Totaal");
// The cents the need in whole euros leaves ("Extra inbreng vanwege afronding").
inline const QString kAfronding = QStringLiteral("Afronding");
} // namespace blad

class FinancieringsBladT
{
public:
    // An amount never set is empty; an empty amount counts as 0.
    double waarde(const QString &aNaam) const;
    std::optional<double> invoer(const QString &aNaam) const;
    bool isLeeg(const QString &aNaam) const { return !invoer(aNaam); }

    // The page sets an amount (no override mark changes).
    void zet(const QString &aNaam, std::optional<double> aWaarde);
    // The adviser chose an amount (with a cost tool): it stays against the
    // default.
    void kies(const QString &aNaam, double aWaarde)
    {
        zet(aNaam, aWaarde);
        zetNietStandaard(aNaam, true);
    }
    // The adviser typed an amount: with a default it differs from, the
    // amount is marked as overridden; equal to the default it is not.
    void typ(const QString &aNaam, std::optional<double> aWaarde);
    // The computed default; the amount takes it unless overridden.
    void zetStandaard(const QString &aNaam, double aStandaard);
    std::optional<double> standaard(const QString &aNaam) const;
    bool nietStandaard(const QString &aNaam) const;
    void zetNietStandaard(const QString &aNaam, bool aVlag);
    // The override is dropped and the amount takes its default again.
    void herstel(const QString &aNaam);

    // Results (captions), 0 until computed.
    double uitkomst(const QString &aNaam) const;
    void zetUitkomst(const QString &aNaam, double aWaarde);

    const std::map<QString, BladBedragT> &bedragen() const { return fBedragen; }

private:
    std::map<QString, BladBedragT> fBedragen;
    std::map<QString, double> fUitkomsten;
};

// The need to the cent split as the pages show it: the cents residue
// (rounded to cents), the need in whole euros (halves to even) and the
// total to the cent.
struct BehoefteAfrondingT
{
    double afronding = 0;
    double behoefte = 0;
    double totaal = 0;
};
BehoefteAfrondingT VerdeelAfronding(double aBehoefte);

// How a page's recalculation settles: the totals, then this many rounds of
// defaults and totals (the purchase pages three: seven steps in all).
struct HerberekenSchemaT
{
    int rondes = 3;
    // The totals of a recalculation are counted from 0; from this one on
    // they round the need into whole euros (the refinancing page rounds
    // only in its last two).
    int eersteAfrondendeTotalen = 0;
};

// The two own-money amounts the solver moves: the one that lowers the need
// (own funds) and the one that raises it (extra borrowing).
struct SolverBedragenT
{
    QString omlaag = QStringLiteral("EigenGeld");
    QString omhoog = QStringLiteral("ExtraBedrag");
};

// One situation page's arithmetic on its sheet.
class FinancieringsRekenwijzeT
{
public:
    virtual ~FinancieringsRekenwijzeT() = default;
    virtual HerberekenSchemaT schema() const { return {}; }
    virtual SolverBedragenT solverBedragen() const { return {}; }
    virtual double GetBasiskosten(const FinancieringsBladT &aBlad) const = 0;
    virtual void ZetStandaardwaarden(FinancieringsBladT &aBlad) = 0;
    virtual void BerekenTotalen(FinancieringsBladT &aBlad) = 0;
    // Told before each totals of a recalculation whether they round.
    virtual void ZetAfrondingsPas(bool) {}
};

// What the solver tells when the desired need cannot be reached.
inline const QString kBehoefteNietBereikt = QStringLiteral(
    "De opgegeven financeringsbehoefte kan niet worden bereikt.\r"
    "De berekening is tussentijds afgebroken en kan vreemde waarden veroorzaakt hebben.\r"
    "Corrigeer eventueel vreemde waarden in de diverse invoervelden op deze pagina.");

// Runs a page's arithmetic on its sheet.
class FinancieringsbehoefteT
{
public:
    FinancieringsbehoefteT(FinancieringsBladT &aBlad, FinancieringsRekenwijzeT &aRekenwijze)
        : fBlad(aBlad), fRekenwijze(aRekenwijze)
    {
    }

    // The one entry point of all recalculation; does nothing while running.
    void Herbereken();
    bool bezig() const { return fBezig; }

    struct ZoekUitkomstT
    {
        bool bereikt = true;
        int passen = 0;
    };
    // Reaches the desired need (the amount kBehoefte) by moving own money,
    // at most 101 passes; an unreachable need (the total turns negative or
    // the passes run out) is reported through aMelding with
    // kBehoefteNietBereikt and the desired need is put back.
    ZoekUitkomstT ZoekFinancieringsbehoefte(const std::function<void(const QString &)> &aMelding = {});

private:
    FinancieringsBladT &fBlad;
    FinancieringsRekenwijzeT &fRekenwijze;
    bool fBezig = false;
};

// Moves the sheet's amounts into a model object and back, by field name:
// each amount's float (or whole-number) field of the same name and, where
// given, its boolean override field.
struct BladVeldT
{
    QString naam;
    QString vlag = {};
};
void LaadBlad(FinancieringsBladT &aBlad, const DataObjectT &anObject, const std::vector<BladVeldT> &aVelden);
void BewaarBlad(const FinancieringsBladT &aBlad, DataObjectT &anObject, const std::vector<BladVeldT> &aVelden);
