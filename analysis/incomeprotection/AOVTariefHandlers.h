#pragma once

// The housing income-protection products whose tariff the program carries
// itself: single premiums (BerekenKoopsom) and monthly premiums
// (BerekenPremie) of the disability (AO) and unemployment (WW) cover from
// fixed factors; the third amount is always 0. Each checks its acceptance
// limits first; the first check that applies gives the error text and the
// amounts are then left as the caller passed them. Ages are those of the
// insured on the day of the calculation (the program's clock).
//
//   ING    19  a formula on the yearly amount; monthly only
//   Nia     3  factors by contract (10 years or another) and waiting period
//              (12 months or another), lower with the extra discount
//     DHP 4, NAFD 5  the Nia checks, factors of their own
//     TAF 6, DLH 7   the Nia checks, factors by contract year from the
//                    tariff file "taf-aov.tarief" (resources/tarieven)
//   SNS 9, REAAL 10  factors that changed on 16 November 2009; a benefit
//              of their own (degree thresholds, 60 months)
//   JHP    20  factors, checks of its own
//   free entry 8  rounds the single premiums the adviser typed
//
// The factors are data in AOVTariefHandlers.cpp, one row per family.

#include "analysis/incomeprotection/AOVHandler.h"

class INGAOVHandlerT : public AOVHandlerT
{
public:
    INGAOVHandlerT();
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
    // The single premium / 120; with an error the three amounts are 0 and
    // the single premium's text is passed on.
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;
};

class NiaAOVHandlerT : public AOVHandlerT
{
public:
    NiaAOVHandlerT();
    // 10 -> 1, 15 -> 2, 20 -> 3, any other number -> 0.
    int GetKeuzePositie(int aJaren) const override;
    // 1 for "Zelfstandige", 0 for any other text.
    int GetBeroepIndex(const QString &aBeroep) const override;
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;

protected:
    explicit NiaAOVHandlerT(int aProduct);

    // The amounts once the checks have passed; an error text when the
    // tariff has no factor for the input.
    virtual QString koopsomBedragen(double &aKoopsomAO, double &aKoopsomWW) const;
    virtual QString premieBedragen(double &aPremieAO, double &aPremieWW) const;
};

class DHPAOVHandlerT : public NiaAOVHandlerT
{
public:
    DHPAOVHandlerT();

protected:
    explicit DHPAOVHandlerT(int aProduct);
};

class NAFDAOVHandlerT : public DHPAOVHandlerT
{
public:
    NAFDAOVHandlerT();
};

// Factors by contract duration (5 to 30 years) and waiting period, for
// each combination of the extended benefit duration and extra suitable
// work; the unemployment cover is the combined factor less the disability
// factor, for cover forms other than 0 and 6.
class TAFAOVHandlerT : public NiaAOVHandlerT
{
public:
    TAFAOVHandlerT();

protected:
    explicit TAFAOVHandlerT(int aProduct);
    QString koopsomBedragen(double &aKoopsomAO, double &aKoopsomWW) const override;
    QString premieBedragen(double &aPremieAO, double &aPremieWW) const override;
};

class DLHAOVHandlerT : public TAFAOVHandlerT
{
public:
    DLHAOVHandlerT();
};

class SNSAOVHandlerT : public AOVHandlerT
{
public:
    SNSAOVHandlerT();
    int GetKeuzePositie(int aJaren) const override;
    int GetBeroepIndex(const QString &aBeroep) const override;
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;
    // Nothing below 35 % disability; below 45 % half, and only in the first
    // 12 months; at most 60 months and not from the person's state-pension
    // date on. Both insured: 70/30 by the distribution key 1, else half each.
    // Not capped by the contract.
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;

protected:
    explicit SNSAOVHandlerT(int aProduct);
};

class REAALAOVHandlerT : public SNSAOVHandlerT
{
public:
    REAALAOVHandlerT();
};

class JHPAOVHandlerT : public AOVHandlerT
{
public:
    JHPAOVHandlerT();
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;
};

// The free-entry product: the adviser types the premiums; the single
// premiums passed in are rounded to whole euros and the text is cleared.
// Its periodic premium is the base's (three zeros).
class KoopsomOverigAOVHandlerT : public AOVHandlerT
{
public:
    KoopsomOverigAOVHandlerT();
    int GetBeroepIndex(const QString &aBeroep) const override;
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
};
