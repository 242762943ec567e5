#pragma once

#include "core/base/Types.h"

#include <cstdint>
#include <vector>

// The income of one applicant from one month onward, amounts per month; the
// income-course reader makes one record per change.
class TInkomenMaandData
{
public:
    // Months after the first day of next month from which the record applies.
    std::int32_t VanafMaand = 0;
    TDateTime Ingangsdatum = 0;
    double Salaris = 0;
    double VeertiendeMaand = 0;
    double VariabelInkomen = 0;
    double Overwerk = 0;
    double Onregelmatigheidstoeslag = 0;
    double Provisie = 0;
    double WAONa1993 = 0;
    double WAOVoor1993 = 0;
    double VEBToeslag = 0;
    double Freelance = 0;
    double FreelanceOverig = 0;
    double VariabelInkomenOverig = 0;
    double AlimentatieOntvangen = 0;
    double InkomenAftrek = 0;
    double AflopendKredietLast = 0;
    double DoorlopendKredietLimiet = 0;
    double Pensioen = 0;
    double OndernemerInkomen = 0;
    double WWUitkering = 0;
    double Nabestaandenpensioen = 0;
    double IVAUitkering = 0;
    double WGAUitkering = 0;
    double Lijfrente = 0;
    double Huurinkomsten = 0;
    double InkomenUitVermogen = 0;
    double NonConformingOverigInkomen = 0;
    double Prepensioen = 0;

    // True when any field from Salaris on differs (the month and the date do
    // not count): the course keeps a record only when the income changes.
    bool Verschilt(const TInkomenMaandData &anAnder) const;
};

// The income course of one applicant: month records in ascending order of
// VanafMaand. Record i is known under the key i + 1 written in decimal.
class InkomenVerloopLijstT
{
public:
    std::vector<TInkomenMaandData> Maanden;

    int getAantal() const { return int(Maanden.size()); }
    void voegToe(const TInkomenMaandData &aMaand) { Maanden.push_back(aMaand); }
    void Leegmaken() { Maanden.clear(); }

    // Two courses are equal when they hold the same records, each applying
    // from the same month and day.
    bool operator==(const InkomenVerloopLijstT &anAnder) const;
};
