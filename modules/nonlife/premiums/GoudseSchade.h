#pragma once

// The separately priced insurer's (Goudse) calculators: one per cover, home
// (TWHSGoudse), contents (TINBGoudse) and liability (TAVPGoudse). Each
// berekenPremie computes the annual premium of its cover and turns it into
// the amount to show: per payment term with the term and duration
// surcharges and the package discount, or as a single premium for the years
// up to five years after the first cover's start.

#include "core/base/Types.h"
#include "modules/nonlife/premiums/SchadeMelding.h"
#include "modules/nonlife/premiums/Schadeverzekering.h"

class TGoudseSchade : public TSchadeverzekering
{
public:
    // "De postcode is onjuist. Postcode: " and the number go to aMelding
    // when a home or contents postcode has no zone.
    TGoudseSchade(const SchadeDataT *aSchade, SchadeMeldingT aMelding);

    // 3 % with two covers chosen, 5 % with three; 0 without a calculation.
    double getPakketKorting() const override;

    // The start date of this cover.
    void setIngangsdatum(TDateTime aDatum) { fIngangsdatum = aDatum; }

    // Months from the earliest start date of the three covers (today when
    // none is set) to this cover's start, as days / 30.4375, not rounded;
    // 0 without a calculation or a start date.
    double getMaandenNaEersteIngang() const;
    // A yearly amount per payment term of the calculation, with the term
    // surcharge; unchanged for a single premium or without a calculation.
    double getTermijnPremie(double aJaarPremie) const;
    // 1.06, 1.05 or 1.03 for a month, quarter or half year when exactly one
    // cover is chosen and paid per term; else 1.
    double getTermijnToeslag() const;

    // The amount to show; leaves the annual premium behind.
    double berekenPremie();
    double getJaarPremie() const { return fJaarPremie; }

protected:
    virtual double berekenJaarPremie() = 0;
    // The zone of a postcode number, or -1 after the message.
    int getZone(int aPostcodeNummer) const;

private:
    SchadeMeldingT fMelding;
    double fJaarPremie = 0;
    TDateTime fIngangsdatum = 0;
};

// Liability.
class TAVPGoudse : public TGoudseSchade
{
public:
    using TGoudseSchade::TGoudseSchade;

    struct InvoerT
    {
        int verzekerdBedrag = 0;     // 500 000 up to 2 000 000 as 0..3
        int gezinssamenstelling = 0; // 0 single, 1 family
        int eigenRisico = 0;         // none, 90, 150 for children as 0..2
        bool verhaalBijstand = false;
        bool woonhuizenEx = false;
        bool jachtRisico = false;
        int aantalJachtPersonen = 0;
        int aantalWoonhuizenEx = 0;
    };
    InvoerT invoer;

protected:
    double berekenJaarPremie() override;
};

// Contents.
class TINBGoudse : public TGoudseSchade
{
public:
    using TGoudseSchade::TGoudseSchade;

    struct InvoerT
    {
        int postcodeNummer = 0;
        bool beveiliging = false;
        double somAudio = 0;
        double somInboedel = 0;
        double somSieraden = 0;
        int soortDekking = 0; // the kind of cover, Plus or Maxi-Plus, without or with glass
        bool groteStadAfkopen = false;
    };
    InvoerT invoer;

    // The three sums together are at most 100000.
    bool isAcceptabel() const;
    // The glass premium of a cover "incl. glas" on a sum; 0 without glass.
    double getGlasPremie(double aSom) const;

protected:
    double berekenJaarPremie() override;
};

// Home.
class TWHSGoudse : public TGoudseSchade
{
public:
    using TGoudseSchade::TGoudseSchade;

    struct InvoerT
    {
        int postcodeNummer = 0;
        int soortDekking = 0; // the kind of cover, Plus or Maxi-Plus, without or with glass
        double herbouwwaarde = 0;
        bool aanvullendeDekking = false; // "incl. 10% aanvullende dekking"
        bool betonnenVloeren = false;
        bool nieuwbouw = false;
    };
    InvoerT invoer;

    // A rebuild value from 1 up to 450000.
    bool isAcceptabel() const;

protected:
    double berekenJaarPremie() override;
};
