#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// The SNS risk tariff: yearly risk premium per 10,000 of insured amount,
// one record per age 12..65 and duration 10..50 years with age + duration at
// most 75, for one life and for two lives, non-smoker and smoker columns.
class BBSNSspaar2DataT
{
public:
    // The rate of the record with that age and duration (whole numbers);
    // -1 when there is none.
    static double tariefEenLeven(int aLeeftijd, int aDuur, bool aRoker);
    static double tariefTweeLevens(int aLeeftijd, int aDuur, bool aRoker);
    // Records per table.
    static int aantalRecords();

    static constexpr int kEersteLeeftijd = 12, kLaatsteLeeftijd = 65;
    static constexpr int kEersteDuur = 10, kLaatsteDuur = 50;
    static constexpr int kMaximumEinde = 75;
};

// The SNS savings mortgage ("SNSSPP"): a savings part that builds the loan
// amount at the mortgage interest rate plus a risk part from the SNS tariff.
// Premium terms month and year; cover "Gelijkblijvend"; starting positions
// 7, 8 and 21.
class SNSspaarPlusBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    int berekenPremie() override;

    static constexpr int kMaximumEindLeeftijdMan = 75;
    static constexpr int kMaximumEindLeeftijdVrouw = 81;
    // The staff discount on the risk part of the premium.
    static constexpr double kPersoneelsFactor = 0.852;

protected:
    // The staff route: the risk part is multiplied by kPersoneelsFactor.
    bool Personeel = false;
};

// The staff variant ("SNSSPPV"): the staff route of the savings mortgage, the
// savings part growing at the return input instead of the mortgage rate.
class SNSspaarPVBBT final : public SNSspaarPlusBBT
{
public:
    using SNSspaarPlusBBT::SNSspaarPlusBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    int berekenPremie() override;
};

// The SNS savings mortgage with its premiums paid from a premium deposit
// ("SNSSPD"): the savings mortgage's premium, the deposit that pays it
// (PremiedepotCalculationT) and the deposit's course in the year rows.
// Deposit kind 9; starting positions 7 and 21.
class SNSdepotBBT final : public SNSspaarPlusBBT
{
public:
    using SNSspaarPlusBBT::SNSspaarPlusBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    int berekenPremie() override;
};

void registreerSNSFamilie(BlackboxRegistryT &aRegistry);
