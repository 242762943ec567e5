#pragma once

#include "insurers/moneyou/MoneYouTarieven.h"
#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// MoneYou's term-life and savings insurances, priced in the program from
// MoneYou's tariffs (MoneYouTarieven.h). The base holds the term-life
// premium that both use: the yearly premium of each insured person from the
// tariff of the cover kind, per premium term.
class MoneYouBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    // Premium (7).
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The term-life premium per premium term of the insured persons at these
    // amounts; aOk false with the reason in foutmelding when an insured falls
    // outside the tariff or the commission choice gives no premium.
    double RisicoPremie(MoneYourisicodataT::DekkingT aDekking, double aPartnerBedrag, double aClientBedrag, bool &aOk);

    // Smoking codes 3 (stopped less than two years ago) and 4 smoke.
    static bool rookt(int aRookgedrag) { return aRookgedrag == 3 || aRookgedrag == 4; }
    // Payments a year of a premium term: 12, 4, 2, 1 for month, quarter,
    // half year, year; 0 for any other code.
    static int betalingenPerJaar(int aTermijn);

    static QString gelijkblijvend() { return QStringLiteral("Gelijkblijvend"); }
    static QString annuitairDalend() { return QStringLiteral("7% annuitair dalend"); }
};

// "MYR": term life, level or 7 % annuity-decreasing cover, for one or two
// insured from 20 to 60 years, over 10 to 30 years, ending by 70.
class MoneYouRisicoBBT final : public MoneYouBBT
{
public:
    using MoneYouBBT::MoneYouBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    bool DekkingsMethodenGelijk(const QString &) const override { return true; }
    // Every check runs; the message of the last failing one is reported.
    int berekenPremie() override;
};

// "MYSP": the savings insurance of a savings mortgage: the savings premium
// that builds the target at the mortgage rate (the savings part shared by the
// savings mortgages, insurers/generic/SpaarHypotheek.h) plus a risk
// part from the savings tariff.
class MoneYouSpaarBBT final : public MoneYouBBT
{
public:
    using MoneYouBBT::MoneYouBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    // Premium (7) and premium with a single payment (8).
    void InitUitgangsPositie() override;

    // The premium for the target capital (the loan part when one is given).
    int berekenPremie() override;
    // The capital a given premium builds after the level term-life premium.
    int berekenKapitaal() override;

    // The risk part per premium term of an insured amount; aOk false with
    // the reason in foutmelding when the persons or the term are refused.
    double RisicoDeelPremie(double aBedrag, bool &aOk);

    // How much two lives' younger age is raised for their difference.
    static int leeftijdsVerhoging(int aVerschil);
};

void registreerMoneYouFamilie(BlackboxRegistryT &aRegistry);
