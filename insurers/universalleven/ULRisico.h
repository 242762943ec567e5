#pragma once

#include "core/base/Types.h"
#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// The term-life insurance of Universal Leven (Allianz), priced in the
// program: the policy is an account that each month takes the premium after
// costs, pays a fixed fee and the risk premiums of the insured and earns
// interest; the premium is the level amount that leaves the account at 0 at
// the end of the term.

// The calculation of one premium: the policy's data and the state of the
// month being run.
struct TULRisicoBB
{
    // The cover methods, by their position in the product's cover list.
    enum MethodeT { Gelijkblijvend = 1, Lineair = 2, Annuitair = 3 };

    // All fields from the module's inputs; the commission and exchange
    // percentages by the commission mode.
    explicit TULRisicoBB(const VerzekeringBlackboxT::InvoerT &anInvoer);

    // The level premium between 1 and 10,000 that brings the account to 0 at
    // the end (bisection, at most 41 steps); 0 when no premium in that range
    // does.
    double ZoekPremie();
    // The account at the end of the term for Premie.
    double EindSaldo();

    // The cover method of a cover name; any other name is level cover.
    static int methode(const QString &aDekking);
    // The first-year cost factor by whole premium years 1..40; -1 outside.
    static double kostenFactor(int aPremieJaren);
    // The yearly death probability the product charges: 0.7 x the table's
    // probability at the age ("universalleven-risico.tarief", 0..120; 1
    // beyond).
    static double jaarKans(bool aMan, bool aRoker, int aLeeftijd);

    int BetaalInterval = 1;
    int LooptijdMaanden = 0;
    int PremieMaanden = 0;
    TDateTime IngangsDatum = 0;
    TDateTime GeboorteDatum1 = 0;
    TDateTime GeboorteDatum2 = 0;
    bool Man1 = true, Roker1 = false, Man2 = true, Roker2 = false;
    int Methode1 = Gelijkblijvend, Methode2 = Gelijkblijvend;
    double Bedrag1 = 0, Bedrag2 = 0;
    double Annuiteit1 = 0, Annuiteit2 = 0;
    double Provisie = 0; // percent
    double Uitruil = 0;  // percent
    double Rente = 3;    // percent a year
    double Kosten = 3;   // euro a month
    double ExtraOpslag = 0;

    // Working state.
    int Maand = 0;
    double SaldoBegin = 0, SaldoEind = 0, Premie = 0;
    double Risico1 = 0, Risico2 = 0;
    bool SchemaNietToegestaan = false;

private:
    double nettoPremie() const;
    double risicoKapitaal(int aMethode, double aBedrag, double anAnnuiteit, double aVorig) const;
    // The years from the birth month to the start month, in twelfths;
    // worked out once per projection, not every month.
    double jarenOudBijIngang(TDateTime aGeboorte) const;
    double maandKans(TDateTime aGeboorte, double aJarenOudBijIngang, bool aMan, bool aRoker) const;
};

// The base of Universal Leven's own modules: the insurer and the contract
// settings.
class ULBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    // Premium (7) and the term-life premium (22).
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &) const override { return false; }
};

// "ULRV".
class ULRisicoBBT final : public ULBaseBBT
{
public:
    using ULBaseBBT::ULBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    // Every check runs; the message of the last failing one is reported.
    int berekenPremie() override;

    // The commission choices allowed for a term of whole years.
    static bool provisieToegestaan(int aProvisie, int aJaren);
};

void registreerULRisicoFamilie(BlackboxRegistryT &aRegistry);
