#pragma once

#include "insurers/allianz/AllianzBase.h"

#include <array>

// The Allianz Plus account ("ALIPBEL"): a savings and investment account
// towards a target capital. The investment-account calculator creates it
// directly, fills the fields below, runs Bereken and copies Premie and
// WaardeVerloop back. Allianz's engine behind the universal calculation
// service computes the periodic deposit and the value at each year-end from
// an rkAPI request with the command "berekenScenarios".
class AllianzPlusBeleggingBBT : public AllianzVersionBaseBBT
{
public:
    using AllianzVersionBaseBBT::AllianzVersionBaseBBT;

    static constexpr const char *kProvisieCode = "ALIPBEL";

    // The rate of the tabr attribute and the expected return, given in
    // percent and kept divided by 100.
    void setTabr(double aPercentage) { Tabr = aPercentage / 100; }
    void setRendement(double aPercentage) { Rendement = aPercentage / 100; }

    double Tabr = 0;
    double Rendement = 0;
    // The deposit per term the engine found (output).
    double Premie = 0;
    // 1 monthly, 3 quarterly, 4 half-yearly, 5 yearly; any other value a
    // single payment.
    int BetaalFrequentie = 1;
    double DoelKapitaal = 0;
    // A single extra deposit at the start; 0 for none.
    double ExtraStorting = 0;
    TDateTime IngangsDatum = 0;
    int LooptijdMaanden = 0;
    // The value at each year-end (output): entries 1 to the term in whole
    // years plus one; entry 0 is not used.
    std::array<double, 100> WaardeVerloop{};
    QString InvoerXML;
    QString UitvoerXML;

    // The request, the call and the answer: 0 done; 1 when the service failed
    // (its message in foutmelding, also shown), the answer has no premium or
    // the premium is below its term's minimum.
    int Bereken();
    void BouwInvoerXML();
    int VerwerkUitvoer();
    // At least 10 a month, at least 500 a year; other terms have no minimum.
    bool PremieToegestaan() const;
    // Takes the next value off a ";"-separated list (the list keeps the rest),
    // rounded to a whole number, halves to even; 0 when empty or unreadable.
    static double VolgendeWaarde(QString &aLijst);
};
