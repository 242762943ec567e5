#pragma once

#include "insurers/generic/BankSpaarBase.h"

class BlackboxRegistryT;

// Aegon's bank-savings account: the bank-savings base with an end-age check
// before the deposit calculations. The client may be at most 75 at the end
// date (the start date plus the term), and so may the partner; when both are
// too old the partner's message is given.
class AegonBankspaarBBT : public BankSpaarBaseBBT
{
public:
    using BankSpaarBaseBBT::BankSpaarBaseBBT;

    int berekenPremie() override;
    int berekenPremieenpremieWissel() override;

    // The end-age check; false with foutmelding set.
    bool eindLeeftijdToegestaan();
};

// The Aegon bank-savings accounts (one account, and one each for client and
// partner with a fixed target).
void registreerAegonBankspaar(BlackboxRegistryT &aRegistry);
