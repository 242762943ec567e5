#pragma once

#include "products/contract/VerzekeringBlackbox.h"

// The lender Florius: the class-level values its modules share (the
// bank-savings account of Florius takes them from here as well).
inline constexpr const char *kFloriusNaam = "Florius";
inline constexpr int kFloriusId = 196;

// The Florius term-life tariffs, built-in tables of the program: a rate R
// (euros a year per 10,000 insured) and an add-on K (euros a year) by age 18
// to 80 and duration 10 to 30 years. The yearly premium is R * amount /
// 10,000 + K, unrounded; -1 when the age or the duration lies outside the
// tables. The gross tariff chooses its tables by gender and smoking; the net
// tariffs (one life, two lives) by smoking and the insured amount: below
// 100,000, 100,000 to 150,000, above 150,000.
class FloriusrisicodataT
{
public:
    // Which of the three tariffs.
    enum class SoortT { Bruto, Netto, Netto2L };

    static double tariefGelijkblijvend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(SoortT::Bruto, false, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
    static double tariefAnnuitairDalend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(SoortT::Bruto, true, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }

    // The yearly premium of one tariff for level or 5 % annuity-decreasing
    // cover.
    static double tarief(SoortT aSoort, bool aAnnuitair, bool aMan, bool aRoker, double aBedrag, int aDuur,
                         int aLeeftijd);
    // The name of the rate table ("-tarief") or add-on table ("-opslag") the
    // tariff reads, without that ending.
    static QString tabelNaam(SoortT aSoort, bool aAnnuitair, bool aMan, bool aRoker, double aBedrag);
};

// The net tariff for one life.
class FloriusRisicoNettoDataT : public FloriusrisicodataT
{
public:
    static double tariefGelijkblijvend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(SoortT::Netto, false, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
    static double tariefAnnuitairDalend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(SoortT::Netto, true, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
};

// The net tariff for two lives.
class FloriusRisico2LNettoDataT : public FloriusrisicodataT
{
public:
    static double tariefGelijkblijvend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(SoortT::Netto2L, false, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
    static double tariefAnnuitairDalend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(SoortT::Netto2L, true, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
};

// The base of the Florius modules: the class-level values, the covers and
// the term-life premium from the built-in tariffs. Premium terms month,
// quarter, half-year and year; smoker and non-smoker; no occupation classes;
// no premium deposit; starting positions 7 and 21.
class FloriusBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    // The cover name compared case-insensitively as a substring: one that
    // contains "5% annuitair dalend" is the annuity-decreasing cover, else one
    // that contains "Gelijkblijvend" the level cover; other names none.
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The client's premium per term (0 when the client is not insured): the
    // net tariff when invoerPremieSoort is 1 or aNetto, else the gross one.
    // A look-up outside the tariff sets the failure text, aOk false and
    // answers 0.
    double berekenFloriusPremie(bool aAnnuitair, bool aNetto, double aBedrag, bool &aOk);
    // Client and partner (each when insured) on the two-lives net tariff.
    double berekenFloriusPremie2L(bool aAnnuitair, double aClientBedrag, double aPartnerBedrag, bool &aOk);

    // A yearly premium per term: / 12, / 4, / 2 for month, quarter and
    // half-year; any other code keeps the yearly premium.
    static double perTermijn(double aJaarPremie, int aTermijn);
    static QString mislukTekst() { return QStringLiteral("Berekening van de Florius Risicopremie is niet succesvol."); }

protected:
    // RookGedragT 3 (stopped less than two years ago) and 4 (smoker).
    static bool isRoker(int aRookgedrag) { return aRookgedrag == 3 || aRookgedrag == 4; }
};
