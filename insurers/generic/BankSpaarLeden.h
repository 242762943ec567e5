#pragma once

#include "insurers/generic/BankSpaarBase.h"

class BlackboxRegistryT;

// The bank-savings accounts of ING, SNS Bank, RegioBank, MoneYou, Direktbank,
// Woonlife and Westland Utrecht on the bank-savings base. Most are rows; the
// three below change an input around the base's calculation.

// "ING Bankspaar Variant 1": always saves at the rate of the product
// database (numbered value 284), whatever rate the page passed. Without that
// value it refuses with a Dutch text instead of saving at 0 %.
class INGBankSpaarV1BBT final : public BankSpaarBaseBBT
{
public:
    using BankSpaarBaseBBT::BankSpaarBaseBBT;

    int berekenPremie() override;

    static constexpr int kRenteWaarde = 284;
    static QString geenRenteTekst();
};

// "ING Bankspaarrekening" (and its two-account row): saves at the return
// input instead of the mortgage rate.
class INGBankSpaarV2BBT final : public BankSpaarBaseBBT
{
public:
    using BankSpaarBaseBBT::BankSpaarBaseBBT;

    int berekenPremie() override;
};

// "Westland Utrecht BankSpaar Loyaal rekening": the target capital equals
// the linked loan part (in whole euros); a loyalty bonus of 3, 6 or 10 % of
// the target for terms of 11, 21 and 30 years and more completes the
// savings, so the base saves only towards the target less the bonus. The
// bonus is added to the capital and to the last year row; the inputs read as
// before afterwards.
class WUHbankspaarLoyaalBBT final : public BankSpaarBaseBBT
{
public:
    using BankSpaarBaseBBT::BankSpaarBaseBBT;

    int berekenPremie() override;
    int berekenPremieenpremieWissel() override;

    // The bonus for a term in months and a target capital.
    static double LoyaliteitsBonus(int aMaanden, double aDoel);

private:
    template <class F>
    int metBonus(F &&aBasis);
};

void registreerBankSpaarLeden(BlackboxRegistryT &aRegistry);
