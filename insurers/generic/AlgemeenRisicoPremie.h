#pragma once

#include <QString>

// The tariff of the general term-life insurance: yearly premiums for an
// insured amount of 250,000 by entry age (15 to 55 in steps of 5) and duration
// (5 to 40 years in steps of 5), for level and for linearly decreasing cover,
// for men and for women; with its acceptance limits, the smokers' age
// surcharge, the premium-waiver surcharge and the volume factor.
//
// Created for one premium calculation; it keeps the message of its last
// check. Gender 0 is a man, any other value a woman. Waiver kind 0 is no
// premium waiver, 1 and 2 the waiver for occupation class 0 and 1.
class AlgemeenRisicoPremieBBT
{
public:
    enum class TabelT { GelijkblijvendMan, GelijkblijvendVrouw, LineairMan, LineairVrouw };

    static constexpr double kTariefBedrag = 250000;

    // The yearly premium in whole euros for level or linearly decreasing
    // cover; 0 with the message kept when the insured is refused.
    double premieGelijkblijvend(int aLeeftijd, int aDuur, double aBedrag, bool aRoker, int aVrijstelling,
                                int aGeslacht);
    double premieLineairDalend(int aLeeftijd, int aDuur, double aBedrag, bool aRoker, int aVrijstelling,
                               int aGeslacht);

    // The premium rule: no premium and no check for an amount of 0 or less;
    // else the acceptance check, the rate of the (smoker-adjusted) age, the
    // waiver surcharge, the volume factor, truncated to whole euros.
    double berekenRisicoPremie(int aLeeftijd, int aDuur, TabelT aTabel, double aBedrag, bool aRoker,
                               int aVrijstelling, int aGeslacht);

    // The acceptance limits in their order, on the unadjusted age and
    // duration; false with the message kept when refused.
    bool controleerAcceptatie(int aLeeftijd, int aDuur, double aBedrag, bool aRoker, int aGeslacht);

    // The rate at an age and duration, interpolated between the four
    // surrounding table values. A 0 in the table marks a combination the
    // acceptance limits never reach; such a neighbour is left out and the
    // other weights are scaled up, so that a longer duration never costs less.
    // Durations below 5 years take the 5-year column. -1 outside the table
    // (age below 15 or above 55, duration above 40, only unreached cells).
    static double interpoleerTarief(int aLeeftijd, int aDuur, TabelT aTabel);

    // The rate with the premium-waiver surcharge of waiver kind 1 or 2 (1.047
    // or 1.055 for a man, 1.05 or 1.056 for a woman, 0.01 more from an end
    // age of 65); other kinds leave the rate as it is.
    static double opslagPremievrijstelling(int aGeslacht, int anEindLeeftijd, int aVrijstelling, double aTarief);

    // The surcharge for amounts below 250,000, falling linearly from 46.25 %
    // at 0 to nothing at 250,000, times the share of 250,000.
    static double volumeFactor(double aBedrag);

    static TabelT tabel(bool aLineair, int aGeslacht);

    // The message of the last check; empty when it passed.
    const QString &GetFoutmelding() const { return fFoutmelding; }

private:
    QString fFoutmelding;
};
