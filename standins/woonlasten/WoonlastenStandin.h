#pragma once

// The demonstration engines of the housing-cost insurances with the entry
// WL_PrKps: Waerdevol's "Waerdevol/SCHAFB01.dll"
// (analysis/incomeprotection/WaerdevolRekenkern.h) and Callas'
// "Callas/SCHWNL02.dll" (CallasWoonRekenkern.h). One logic, an entry file
// per library; both answer version 1 and price by the stand-in core.
//
// Method (age in whole years: the months sent divided by 12, rounded down):
//   - disability (AO): the core's loaded yearly risk premium of a level
//     cover of one year's benefit (the monthly amount x 12) over the
//     contract months, for a man who does not smoke, times the
//     waiting-period factor (Waerdevol: code 1 (3 months) 4, 2 (12 months)
//     2, 3 (24 months) 1.5; Callas: 1 (12 months) 2, 2 (24 months) 1.5),
//     times 1.2 for a full benefit from 35 %, Waerdevol also times 1.1 with
//     the 15 % - 35 % cover and times (1 - discount / 100), the discount
//     being 30 minus argument 6;
//   - unemployment (WW), with cover 1 only: the same cover of the WW amount
//     over the contract months, times 2;
//   - the premium per month is a twelfth of the yearly one; the single
//     premium is that monthly premium paid in advance over the contract
//     months (mode 3: over the single-premium months) discounted at 3 % a
//     year. Amounts in cents. Every output is written in every mode.
//
// Codes for input it refuses: 9 younger than 18, 10 aged 60 or more, 11
// older than 65 at the contract's end, 12 and 13 an AO amount per month
// below the minimum (Waerdevol 150, Callas 125) or above 2,500, 14 and 15
// the same for the WW amount with cover 1, 16 and 17 a contract shorter
// than 60 or longer than 360 months, 18 a single-premium part (mode 3)
// shorter than 12 months, 20 one not shorter than the contract, 21 a WW
// amount above the AO amount with cover 1; Waerdevol 19: a self-employed
// person with WW or the 15 % - 35 % cover. An AO amount per month of
// 1,999.nn (nn = 1..99) is the marker that answers code nn; Callas fills
// its highest commissions then (closing 12.5, continuing 0.35). The
// scenario weigering answers code 99.
namespace si::woonlasten {

constexpr const char *kWaerdevol = "SCHAFB01";
constexpr const char *kCallas = "SCHWNL02";

// What both engines read.
struct VraagT
{
    double bedragAO = 0;
    double bedragWW = 0;
    int leeftijdMaanden = 0;
    int contractMaanden = 0;
    int koopsomMaanden = 0;
    double korting = 30; // Waerdevol: 30 minus the discount
    int dekking = 2;
    int eigenRisico = 0;
    int volledig = 1;
    int dekking15_35 = 2; // Waerdevol
    int claim = 1;
    int dienstverband = 2; // Waerdevol
    int modus = 1;
};

struct AntwoordT
{
    double premieAO = 0;
    double koopsomAO = 0;
    double premieWW = 0;
    double koopsomWW = 0;
    double maxDoorlopend = 0;
    double maxAfsluit = 0;
    int code = 0;
};

// The engine's work, in-process for the tests; aCallas: Callas' engine.
AntwoordT bereken(const VraagT &aVraag, bool aCallas);

} // namespace si::woonlasten
