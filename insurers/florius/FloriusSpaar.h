#pragma once

#include "insurers/florius/FloriusBase.h"

// The risk tariff of the Florius savings insurance: euros per 10,000 insured
// by entry age 18 to 60 and duration 5 to 30 years; each operation answers
// the table value / 10,000 (-1 outside the table).
class FloriusSpaarRisicoDataT
{
public:
    static double risicoManNietRoker(int aLeeftijd, int aDuur) { return waarde("man-nietroker", aLeeftijd, aDuur); }
    static double risicoManRoker(int aLeeftijd, int aDuur) { return waarde("man-roker", aLeeftijd, aDuur); }
    static double risicoVrouwNietRoker(int aLeeftijd, int aDuur)
    {
        return waarde("vrouw-nietroker", aLeeftijd, aDuur);
    }
    static double risicoVrouwRoker(int aLeeftijd, int aDuur) { return waarde("vrouw-roker", aLeeftijd, aDuur); }
    static double risicoTweeLevensNietRoker(int aLeeftijd, int aDuur)
    {
        return waarde("tweelevens-nietroker", aLeeftijd, aDuur);
    }
    static double risicoTweeLevensRoker(int aLeeftijd, int aDuur)
    {
        return waarde("tweelevens-roker", aLeeftijd, aDuur);
    }

    // The joint age of two lives: the older age, less 1 when the ages differ
    // by 3 or 4 years, 2 by 5 to 8, 3 by more than 8.
    static int gezamenlijkeLeeftijd(int aLeeftijd1, int aLeeftijd2);

private:
    static double waarde(const char *aTabel, int aLeeftijd, int aDuur);
};

// The Florius savings mortgage insurance ("FLRSP"): the premium per term is
// the risk part from FloriusSpaarRisicoDataT plus the savings part towards
// the target capital (the loan amount when one is given) at the effective
// yield of the mortgage rate. Cover "Gelijkblijvend"; one insured amount for
// both lives; starting positions 7, 8 and 21.
class FloriusSpaarBBT final : public FloriusBBT
{
public:
    using FloriusBBT::FloriusBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    // The capital the premium builds after the risk part, at the chosen
    // return.
    int berekenKapitaal() override;
    // The premium for the target capital, with year rows.
    int berekenPremie() override;

    // The risk part per term for the insured amount; on a refused insured
    // aOk false, 0, and the check's message in foutmelding.
    double berekenRisicoDeel(double aBedrag, bool &aOk);

private:
    // Clears the outputs and puts the risk-premium failure text in front of
    // the check's message; answers 1.
    int risicoMislukt();
};
