#pragma once

#include "products/contract/VerzekeringBlackbox.h"

// The Bouwfonds term-life tariff: a rate R (euros a year per 10,000
// insured) and an add-on K (euros a year) by age 20 to 50 and duration 10 to
// 30 years, per gender and smoking, for level and for 7 % annuity-decreasing
// cover. The yearly premium is R * amount / 10,000 + K; -1 outside the
// tables.
class BouwfondsrisicodataT
{
public:
    static double tariefGelijkblijvend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(false, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
    static double tariefAnnuitairDalend(bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd)
    {
        return tarief(true, aMan, aRoker, aBedrag, aDuur, aLeeftijd);
    }
    static double tarief(bool aAnnuitair, bool aMan, bool aRoker, double aBedrag, int aDuur, int aLeeftijd);
};

// The base of the Bouwfonds modules: class-level values, premium terms
// month, quarter, half-year and year, smoker and non-smoker, no occupation
// classes, no premium deposit, starting positions 7 and 21, the covers
// "Gelijkblijvend" and "7% annuitair dalend" (exact names) and the Bouwfonds
// risk premium.
class BouwfondsBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The premium per term of the insured persons (each when insured). A
    // look-up outside the tariff, or a net premium asked (invoerPremieSoort
    // 1), sets the failure text, aOk false and answers 0.
    double berekenBouwfondsPremie(bool aAnnuitair, double aPartnerBedrag, double aClientBedrag, bool &aOk);

    static QString annuitairNaam() { return QStringLiteral("7% annuitair dalend"); }
};

// The Bouwfonds term life ("BFR"): the acceptance checks (all run; the last
// failing one's message stands), then the tariff premium.
class BouwfondsRisicoBBT final : public BouwfondsBBT
{
public:
    using BouwfondsBBT::BouwfondsBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    int berekenPremie() override;
};

// The Bouwfonds savings mortgage insurance ("BFSP"): the Florius savings
// calculation with the Bouwfonds level-cover risk premium of both insured
// persons, and no warning when the initial deposit alone reaches the
// target. Starting positions 7, 8 and 21.
class BouwfondsSpaarBBT final : public BouwfondsBBT
{
public:
    using BouwfondsBBT::BouwfondsBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    int berekenKapitaal() override;
    int berekenPremie() override;

private:
    double risicoDeel(bool &aOk);
    int risicoMislukt();
};
