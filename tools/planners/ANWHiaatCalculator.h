#pragma once

// The survivor-gap calculation: what the surviving partner would receive
// from the survivors' insurance (ANW) per month if the client died today,
// on the engine's rules of the year: the benefit and the income test of
// ANWCijfersT, the entitlement of ANWRecht (born before 1950 or a child
// under 18, never past the AOW date) plus a survivor at least 45 %
// disabled, and the half-orphan supplement as a figure of the year.

#include "calculation/engine/Sterftetafel.h" // GeslachtT, the one of the whole program
#include "core/base/Types.h"

class InstellingenObjectT;

class ANWhiaatCalculatorT
{
public:
    // Amounts are gross per month. The last two amounts are kept for the
    // callers that pass them; the calculation does not read them. The
    // figures are the shared ones unless given.
    ANWhiaatCalculatorT(GeslachtT aClientGeslacht, TDateTime aClientGeboortedatum, double aClientInkomen,
                        bool aClientDertiendeMaand, TDateTime aPartnerGeboortedatum, GeslachtT aPartnerGeslacht,
                        double aPartnerInkomen, bool aPartnerDertiendeMaand, bool aPartner45AO, int aKinderen,
                        double aReserve1 = 0.0, double aReserve2 = 0.0,
                        const InstellingenObjectT *aCijfers = nullptr);

    // Fills the results; always true.
    bool Bereken();

    double getPartnerUitkering() const { return fPartnerUitkering; }
    double getWezenUitkering() const { return fWezenUitkering; }
    // The incomes with the 13th month spread over the year.
    double getClientInkomen() const { return fClientInkomenMaand; }
    double getPartnerInkomen() const { return fPartnerInkomenMaand; }
    // Whether the partner is entitled at all today.
    bool heeftRecht() const { return fRecht; }

private:
    GeslachtT fClientGeslacht;
    TDateTime fClientGeboortedatum;
    double fClientInkomen;
    bool fClientDertiendeMaand;
    TDateTime fPartnerGeboortedatum;
    GeslachtT fPartnerGeslacht;
    double fPartnerInkomen;
    bool fPartnerDertiendeMaand;
    bool fPartner45AO;
    int fKinderen;
    const InstellingenObjectT &fCijfers;

    double fPartnerUitkering = 0.0;
    double fWezenUitkering = 0.0;
    double fClientInkomenMaand = 0.0;
    double fPartnerInkomenMaand = 0.0;
    bool fRecht = false;
};
