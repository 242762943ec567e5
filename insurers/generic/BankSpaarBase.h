#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cstdint>
#include <memory>

// A bank-savings member: its class-level values and the base's switches and
// capabilities it chooses.
struct BankSpaarRijT
{
    ModuleRijT module = {.vorm = 8};
    bool looptijdControle = true;
    bool renteOverEindsaldo = false;
    bool renteIsEffectief = false;
    bool premiedepotMogelijk = false;
    // Deposit kinds offered (bit n: kind n).
    std::uint64_t depotSoorten = 0;
    std::uint64_t posities = nummers({7, 8, 21});
    // The target capital is not derived from the loan amount.
    bool doelkapitaalVast = false;
    int aantalMogelijkeVerzekerden = 2;
    // Only the monthly premium term (else month and year).
    bool alleenMaandPremie = false;
    // infoPerPersoon: one account per insured person.
    bool perPersoon = false;
    // infoDoelkapitaalIsLeningdeel: the pages take the target capital from
    // the linked loan part.
    bool doelIsLeningdeel = true;
};

// The bank-savings account for the own home (kind 8): deposits into a
// blocked account that earns the mortgage interest rate of its loan part, so
// that the balance repays the loan at the end of the term. Computed month by
// month in the program's own code: the capital for a deposit, the deposit for
// a target capital (with the net monthly charge), a high-low deposit pair for
// a ratio, the deposit after a change of the interest rate, and the premium
// deposit in its kinds; with year rows of the balance, the deposits paid and
// the interest of each calendar year.
//
// Every bank-savings module of both insurer groups derives from this base;
// members that differ only in data are rows (BankSpaarRijT).
//
// Term codes: payments a year 12, 4, 2, 1 for the term codes 1, 3, 4, 5; any
// other code makes no payments. The searches stop after a fixed number of
// rounds with a Dutch message when they find no answer.
class BankSpaarBaseBBT : public VerzekeringBlackboxT
{
public:
    // The base itself: kind 8 with the contract's other class-level values.
    explicit BankSpaarBaseBBT(ProductDb &aDb);
    BankSpaarBaseBBT(ProductDb &aDb, const BankSpaarRijT &aRij);

    // The module the bank-savings tool works with: the base, created, with
    // the term limits off.
    static std::unique_ptr<BankSpaarBaseBBT> voorRekenhulp(ProductDb &aDb);

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    // Sets the switches and capabilities of the row: premium terms 1 and 5,
    // no covers, the target capital from the loan part.
    void Create() override;
    void InitUitgangsPositie() override;

    // The capital of the given deposits (after a rate change: the follow-up
    // rate and PremieNaRentewijziging from the month after the fixed period).
    int berekenKapitaal() override;
    // The deposit that reaches the target capital (the loan amount, less the
    // capital deduction, unless the target is fixed), the net monthly charge,
    // the year rows and, when asked, the premium deposit.
    int berekenPremie() override;
    // The low and high deposits in the ratio invoerHoogLaagVerhouding.
    int berekenPremieenpremieWissel() override;
    // The premium deposit of invoerDepotSoort for the deposits just found.
    int berekenPremieDepot() override;
    // The deposit from the month after the fixed-rate period that still
    // reaches the target at the follow-up rate; invoerPremie becomes the
    // deposit found before the change.
    int berekenRenteScenario() override;

    // Runs a deposit forward: n + h months; each month the balance grows by
    // the monthly rate d; in the first h months the high amount y is withdrawn
    // (when above 0) at the v payments a year, from month h on the low amount x
    // at the t payments a year. Answers the final balance.
    static double depotSaldo(int n, double d, int v, int h, double y, int t, double x, double R);

    // An effective yearly rate in percent as the nominal one.
    static double nominaleRente(double anEffectieveRente);

    // The term limits (15 to 30 years) and the input check of berekenKapitaal.
    bool LooptijdControle = true;
    // Monthly interest on the balance after the month's deposits (on) or
    // before them (off).
    bool RenteOverEindsaldo = false;
    // The mortgage and deposit rates are effective yearly rates; the deposit
    // search then adds the initial deposit one month later.
    bool RenteIsEffectief = false;
    // Added to the deposit berekenPremie finds.
    double ExtraMaandbedrag = 0;
    // The deposit after the rate change that berekenKapitaal uses.
    double PremieNaRentewijziging = 0;
    // A desired capital of its own: when above 0 the deposit searches take
    // it as their target instead of the one derived from the loan (the
    // bank-savings tool, which has no loan).
    double InvoerGewenstKapitaal = 0;

    // Round limits of the searches. The high-low search steps by 50 before it
    // refines, so a high deposit needs many rounds; the deposit searches of
    // the premium deposit step by 10.
    static constexpr int kMaxPremieRondes = 100;
    static constexpr int kMaxHoogLaagRondes = 1000;
    static constexpr int kMaxRenteRondes = 1000;
    static constexpr int kMaxZoekRondes = 10000;

protected:
    const BankSpaarRijT &rij() const { return fRij; }
    // The messages of the term limits, or empty.
    QString looptijdFout() const;

private:
    struct WandelingT;
    // The month walk: writes the year rows and answers the final balance.
    double maandWandeling(const WandelingT &aWandeling);
    // The balance a deposit pair reaches, as the deposit searches simulate it.
    double simuleer(double aLaag, double aHoog, double aMaandRente) const;
    // The mortgage rate and deposit rate as used (nominal).
    double hypotheekRente() const;
    double depotRente() const;
    // Sets the target capital from the loan amount.
    void bepaalDoel();
    // Year rows and premium deposit after a deposit search.
    int rondAf(double aMaandRente);
    int premieMaanden() const;

    // The premium deposit by kind (BankSpaarDepot.cpp).
    struct DepotT;
    int depotBedragGegeven(const DepotT &aDepot);
    int depotBedragEnDuurGegeven(const DepotT &aDepot);
    int depotOpgebruikt(const DepotT &aDepot);
    int depotContanteWaarde(const DepotT &aDepot);

    const BankSpaarRijT &fRij;
};
