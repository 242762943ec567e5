#pragma once

#include "core/base/Types.h"

// The monthly projection of a Universal Leven policy and the term premium
// that makes its end value reach the target capital.
//
// The record holds the policy's constants (set before the first projection)
// and the state of the month being projected. Each month the premium comes
// in (less 4.5 %), the fixed and first-year costs, the acquisition costs
// (4.2 % of all premiums spread over the first 60 months) and the premium
// waiver charge go out, the fund fee is added with its own sign, the death
// cover of both insured is charged for the sum at risk, and what remains
// earns the net return for a month.
//
// Mortality and waiver rates come from the product's tables by age 0..80
// ("universalleven.tarief"); the caller checks that no insured passes 80
// during the term (AllianzBBLeeftijdBinnenTabel).
struct TAllianzBB
{
    // The cover methods, by their position in the product's cover list.
    enum DekkingT { Gelijkblijvend = 1, Lineair = 2, Annuitair = 3 };

    struct PersoonT
    {
        TDateTime geboorte = 0; // 0: not insured
        bool man = false;
        bool roker = false;
        bool premievrijstelling = false;
        double bedrag = 0;
        double eindBedrag = 0;
        double annuiteitsRente = 0; // a fraction
        int dekking = Gelijkblijvend;
    };

    // ---- Constants of the policy ----
    TDateTime start = 0;
    PersoonT client;
    PersoonT partner;
    double maandKosten = 4.0;
    double eersteJaarKosten = 0;
    int acquisitieMaanden = 60;
    double acquisitieFactor = 0.042;
    double fondsVergoeding = 0; // the fund fee, a fraction a year
    double rendement = 0;       // the net return, a fraction a year
    int looptijd = 0;           // months
    int maandenPerPremie = 1;
    int premieMaanden = 0;
    double doel = 0;

    // ---- State of the projection ----
    double waardeBegin = 0;
    double waardeEind = 0;
    double dekkingClient = 0;
    double dekkingPartner = 0;
    bool clientVerouderd = true;
    bool partnerVerouderd = true;
    int maand = 0;
    double premie = 0;

    // The projection for the current premium: the value after the last
    // month.
    double EindWaarde();
    // The premium (between 1 and 10,000) whose end value meets the target,
    // found by bisection; 0 when the target lies outside what those two
    // premiums reach.
    double BepaalPremie();

    // The age of a person in month m (1-based): whole years from the birth
    // month to the start month plus the months passed; 0 when not insured.
    int leeftijd(const PersoonT &aPersoon, int aMaand) const;
    // The monthly chance of dying at an age; the yearly chance is first
    // rounded to 7 decimals, halves to even.
    static double maandSterfte(int aLeeftijd, bool aMan, bool aRoker);
    // The waiver charge per 1,000 of yearly premium at an age.
    static double premievrijstellingTarief(int aLeeftijd);

private:
    double dekking(const PersoonT &aPersoon, double aVorige) const;
    // The months from the birth month to the start month; the projection
    // works them out once, not every month.
    int maandenOudBijStart(const PersoonT &aPersoon) const;
    static int leeftijdNa(const PersoonT &aPersoon, int aMaandenOudBijStart, int aMaand);
};

// The months per premium of a premium term: 3 Kwartaal, 6 Halfjaar, 12 Jaar,
// 1 otherwise.
int AllianzBBMaandenPerPremie(int aPremieTermijn);

// The highest and lowest age a person reaches during the projection lie in
// the tables (0..80).
bool AllianzBBLeeftijdBinnenTabel(const TAllianzBB &aRecord, const TAllianzBB::PersoonT &aPersoon);
