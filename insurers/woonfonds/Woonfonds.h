#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// The Woonfonds term life ("WFORV"): priced month by month over the whole
// term from a tariff by age in months, a mortality trend by calendar year, a
// discount for large amounts, two capped cost loadings and a fixed euro a
// month. The first month's premium is the module's premium; the sums per
// policy year are the yearly premium series (uitvoerJaarPremies). The client
// only; covers "Gelijkblijvend", "Lineair dalend" and "Annuitair dalend";
// monthly premium.
class WoonfondsRisicoBBT final : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &) const override { return true; }
    bool VerzekerdeBedragenGelijk(const QString &) const override { return true; }
    int berekenPremie() override;

    // One month's price for an insured amount s at age index a (months) in
    // the calendar year y (year + (month - 1) / 12).
    struct MaandT
    {
        double q = 0, trend = 0, korting = 0, risico = 0, kosten1 = 0, kosten2 = 0, premie = 0;
    };
    static MaandT prijsMaand(double aBedrag, int aLeeftijdIndex, double aJaar, bool aRoker);

    // The tariff: hundredths of a euro a month per 1,000,000 insured by age in
    // months 180..900; -1 outside.
    static double tarief(int aLeeftijdIndex, bool aRoker);

    static constexpr double kMinimumBedrag = 10000;
    static constexpr int kMaximumEindLeeftijd = 74;
    static constexpr int kEersteIndex = 180, kLaatsteIndex = 900;
};

void registreerWoonfondsFamilie(BlackboxRegistryT &aRegistry);
