#pragma once

#include "calculation/engine/WIAHiaatCalculator.h"
#include "calculation/scenario/MaandUitkeringCalculationObject.h"

#include <optional>

class LoonInkomenCalculationObjectT;

// What the run's build gives the disability scenario besides the event:
// the salary the employer continues in the first and second year (percent
// of the wage) and the part of the residual earning capacity the person
// uses (percent).
struct ZAOInstellingenT
{
    double percentageJaar1 = 100.0;
    double percentageJaar2 = 70.0;
    double benutteRestcapaciteit = 0.0;
};

// The disability cover kinds a labour income can hold (the values of the
// disability-insurance enumeration).
namespace ZAODekking {
inline constexpr int Geen = 0;
inline constexpr int Hiaat = 1;
inline constexpr int Excedent70InclHiaat = 2;
inline constexpr int Excedent80InclHiaat = 3;
inline constexpr int VrijInTeVullen = 4; // paid by an AOHiaatCalculationObjectT
inline constexpr int Excedent70 = 5;
inline constexpr int Excedent80 = 6;
} // namespace ZAODekking

// The disability of a person (pre-processor): on its date every object
// learns of it (the labour income stops, premium waivers and disability
// pensions start), and from then on this object pays, month by month since
// the first day of disability:
//   months 0..11   salary continued at the first-year percentage (44),
//   months 12..23  at the second-year percentage (45), both less the
//                  residual earnings,
//   from month 24  the month table of WIAHiaatCalculatorT for the wage at
//                  the event, the degree, the used residual capacity, the
//                  not-lasting flag and the work history: 75 % (46), 70 %
//                  (88), follow-on (47), wage supplement (48), IVA (49);
//                  past the table's last month its last row runs on;
//   every month    the residual earnings (50), which the labour income
//                  becomes.
// Salary and residual earnings are labour income; the benefits are taxed
// income. The cover the labour income holds pays on top of the benefits
// from month 24 (taxed, as the employer's collective cover is):
//   hiaat (53): while the follow-on benefit runs, the difference up to the
//     wage supplement the person would get: 70 % of the capped wage × the
//     degree, less the follow-on benefit;
//   excess 70 % (51): 70 % of the wage above the cap;
//   excess +10 % (52): 10 % of the wage up to the cap;
//   both excesses × the degree (from 80 %: in full).
// Kinds: 1 hiaat; 2 hiaat and 70 %; 3 hiaat, 70 % and +10 %; 5 70 %;
// 6 70 % and +10 %; 0 and 4 (a free amount, its own object) nothing.
// Everything ends at the end date given, or at the person's AOW date when
// that is later, and at the person's death.
class ZiekteArbeidsOngeschiktheidCalculationObjectT : public MaandUitkeringCalculationObjectT
{
public:
    // aLoon: the person's labour income in the run (not owned; nullptr: no
    // wage, and only the event). aJarenArbeidsverleden: the years of work
    // history the wage-related benefit counts.
    ZiekteArbeidsOngeschiktheidCalculationObjectT(
        LoonInkomenCalculationObjectT *aLoon, int aJarenArbeidsverleden, bool aNietDuurzaam,
        double anAOPercentage, int aPersoon, TDateTime aGeboorteDatum, TDateTime anEindDatum,
        TDateTime aDatum, const ZAOInstellingenT &anInstellingen = {},
        std::optional<WIAHiaatCalculatorT::CijfersT> aCijfers = std::nullopt);

    double getAOPercentage() const { return fAOPercentage; }
    // The yearly wage the benefits start from (set on the date).
    double getJaarloon() const { return fJaarloon; }
    int getDekking() const { return fDekking; }
    // The end of the benefits: the later of the end date given and the
    // first day of the month of the AOW date.
    static TDateTime getUitkeringsEinde(TDateTime aGeboorteDatum, TDateTime anEindDatum);

protected:
    void naGebeurtenis(TDateTime aDatum) override;
    void betaalMaand(TDateTime aDatum, int aMaand) override;

private:
    void betaalDekking(int aRij);

    LoonInkomenCalculationObjectT *fLoon;
    int fJarenArbeidsverleden;
    bool fNietDuurzaam;
    double fAOPercentage;
    TDateTime fGeboorteDatum;
    ZAOInstellingenT fInstellingen;
    WIAHiaatCalculatorT::CijfersT fCijfers;
    double fJaarloon = 0.0;
    int fDekking = ZAODekking::Geen;
    WIAHiaatCalculatorT::TabelT fTabel{};
};

// An extra disability gap insurance with a free amount ("Verzekering"): the
// monthly amount from the month the benefits of the disability act begin
// (24 months after the first day of disability) for its duration in years;
// taxed (53). The owner share names the insured (100 the client, 0 the
// partner), whose death ends it.
class AOHiaatCalculationObjectT : public MaandUitkeringCalculationObjectT
{
public:
    AOHiaatCalculationObjectT(QString aNaam, double anEigenaarAandeel, double aMaandbedrag,
                              int aDuurJaren, TDateTime aDatum);

    double getMaandbedrag() const { return fMaandbedrag; }

protected:
    void betaalMaand(TDateTime aDatum, int aMaand) override;

private:
    double fMaandbedrag;
};
