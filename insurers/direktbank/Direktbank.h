#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// The Direktbank savings-mortgage insurance ("DBSPR"): a savings premium
// that grows at the mortgage interest rate to the target capital, plus a
// death-cover risk premium from the built-in DIBA tariff, and one year row
// per policy year. Cover "Gelijkblijvend" (exact name); premium terms month,
// quarter, half-year and year; starting positions 7 and 8.
class DBspaarBBT final : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    int berekenPremie() override;

    // The DIBA risk premium per premium term for an insured amount; aOk false
    // with the reason in foutmelding (cleared first). Ages are counted at the
    // start date.
    double RisicoPremie(double aBedrag, bool &aOk);

    // The age the two-lives tariff is read at: the higher counted age lowered
    // by 0 for a difference of 0-1 years, 1 for 2-3, 2 for 4-5, 3 for 6-8 and
    // 4 from 9.
    static int tweeLevensLeeftijd(int aLeeftijd1, int aLeeftijd2);

    static constexpr int kMaximumLeeftijd = 60;
    static constexpr int kMinimumLeeftijd = 15;
    static constexpr int kMaximumEindLeeftijd = 75;
};

// The DIBA tariff: monthly risk premium per 10,000 of insured amount by age
// 15..60 and term 15..30 years, single precision; -1 outside, 0 or less
// where no premium is possible.
namespace dibatarief {
double eenLeven(int aLeeftijd, int aDuur, bool aRoker);
double tweeLevens(int aLeeftijd, int aDuur, bool aRoker);
// The message when the shipped tariff could not be read; empty when it could.
QString leesFout();
} // namespace dibatarief

void registreerDirektbankFamilie(BlackboxRegistryT &aRegistry);
