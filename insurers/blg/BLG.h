#pragma once

#include "products/contract/VerzekeringBlackbox.h"

// The lender BLG: the class-level values its modules share (the bank-savings
// account of BLG takes them from here as well).
inline constexpr const char *kBLGNaam = "BLG hypotheken";
inline constexpr int kBLGId = 18;

// The BLG term-life tariff: euros a year per 10,000 of risk amount by age 13
// to 80 and duration 5 to 30 years, for one life and for two lives, smokers
// and non-smokers; a 0 marks an age and duration beyond the tariff. Each
// operation answers the monthly rate per euro (table value / 10,000 / 12);
// -1 outside the table. The tables hold no gender: a woman's age is lowered
// by 5 years before the look-up.
class BLGrisicodataT
{
public:
    static double risicoNietRoker(int aLeeftijd, int aDuur) { return maandTarief("eenleven-nietroker", aLeeftijd, aDuur); }
    static double risicoRoker(int aLeeftijd, int aDuur) { return maandTarief("eenleven-roker", aLeeftijd, aDuur); }
    static double risicoTweeLevensNietRokers(int aLeeftijd, int aDuur)
    {
        return maandTarief("tweelevens-nietrokers", aLeeftijd, aDuur);
    }
    static double risicoTweeLevensRokers(int aLeeftijd, int aDuur)
    {
        return maandTarief("tweelevens-rokers", aLeeftijd, aDuur);
    }

    // The joint age of two lives (ages after the women's lowering): the
    // younger age J plus 1 for a difference of 1 or 2 years, 2 for 3 or 4, 3
    // for 5 or 6, 4 for 7, 5 for 8 or 9; the older age less 4 from a
    // difference of 10; at least 13. Two lives of the same age: that age.
    static int gezamenlijkeLeeftijd(int aLeeftijd1, int aLeeftijd2);

    // The tariff's message when its tables could not be read; empty when
    // they could.
    static QString leesFout();

private:
    static double maandTarief(const char *aTabel, int aLeeftijd, int aDuur);
};

// The base of the BLG modules: class-level values, the cover "Gelijkblijvend"
// (exact name), premium terms month, quarter, half-year and year, smoker and
// non-smoker, no occupation classes, no premium deposit; and the BLG risk
// premium.
class BLGBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The risk premium per term for a risk amount: the monthly rate of the
    // insured (one life or the joint age of two) times the amount, times 3, 6
    // or 12 for quarter, half-year and year. aOk false with the message when
    // the term, an age or the amounts are refused; a net premium
    // (invoerPremieSoort 1) does not exist: aOk false, no message.
    double berekenBLGRisicoPremie(double aBedrag, bool &aOk);

    static constexpr int kMaximumLeeftijd = 80;
    static constexpr int kMinimumLeeftijd = 13;
    static constexpr int kMaximumEindLeeftijd = 74;
};

// The BLG savings mortgage insurance ("BLGSP"): the BLG risk premium plus a
// savings part towards the target capital at the effective yield of the
// mortgage rate. Starting positions 7, 8 and 21.
class BLGspaarBBT final : public BLGBBT
{
public:
    using BLGBBT::BLGBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void InitUitgangsPositie() override;
    // The premium for the target capital (the loan amount when one is given;
    // the insured amounts follow it), with year rows.
    int berekenPremie() override;
};
