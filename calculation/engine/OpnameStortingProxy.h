#pragma once

#include "core/base/Types.h"

#include <QString>

// What an account offers to the objects of a run that deposit into it or
// withdraw from it (income formation, saving for a desired income, a policy
// paying out into an account).
class OpnameStortingDoelT
{
public:
    virtual ~OpnameStortingDoelT();
    // Each answers the amount actually booked: a deposit may be refused
    // (0), a withdrawal may get less than asked.
    virtual double stort(TDateTime aDatum, const QString &aTekst, double aBedrag) = 0;
    virtual double onttrek(TDateTime aDatum, const QString &aTekst, double aBedrag) = 0;
    // What a withdrawal could take now.
    virtual double getSaldo() const = 0;
};

// The withdrawal/deposit proxy of one account: the handle the factory
// registers for the account's model object before the account's calculation
// object exists, and that other objects keep. The account couples itself on
// creation and uncouples when it goes; an uncoupled proxy books nothing.
class OpnameStortingProxyT
{
public:
    OpnameStortingProxyT() = default;
    OpnameStortingProxyT(const OpnameStortingProxyT &) = delete;
    OpnameStortingProxyT &operator=(const OpnameStortingProxyT &) = delete;

    void koppel(OpnameStortingDoelT *aDoel) { fDoel = aDoel; }
    // Uncouples only when the proxy is coupled to this account.
    void ontkoppel(const OpnameStortingDoelT *aDoel);
    bool isGekoppeld() const { return fDoel != nullptr; }

    // Amounts of 0 or less book nothing (a withdrawal is no negative
    // deposit); each answers the amount booked.
    double storting(TDateTime aDatum, const QString &aTekst, double aBedrag);
    double opname(TDateTime aDatum, const QString &aTekst, double aBedrag);
    double getSaldo() const;

private:
    OpnameStortingDoelT *fDoel = nullptr;
};
