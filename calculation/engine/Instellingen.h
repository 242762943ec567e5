#pragma once

#include "core/base/Exceptions.h"
#include "core/base/Types.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// Names of the yearly figures in "CIJFERS.INI". The historic "2001" in the
// bracket keys is part of the key, not of the year the figure belongs to.
namespace Cijfer {
// Income tax box 1. "AOWPercentage" is the rate of a bracket for someone past
// the state-pension age; "BelastingPercentage" is what someone below that
// age pays on top of it (the state-pension contribution). Brackets 3 and 4
// have one rate for everyone.
inline constexpr const char *Schijf1BelastbareSom = "_Schijf1BelastbareSom2001";
inline constexpr const char *Schijf2BelastbareSom = "_Schijf2BelastbareSom2001";
inline constexpr const char *Schijf3BelastbareSom = "_Schijf3BelastbareSom2001";
inline constexpr const char *Schijf1BelastingPercentage = "_Schijf1BelastingPercentage2001";
inline constexpr const char *Schijf2BelastingPercentage = "_Schijf2BelastingPercentage2001";
inline constexpr const char *Schijf3BelastingPercentage = "_Schijf3BelastingPercentage2001";
inline constexpr const char *Schijf4BelastingPercentage = "_Schijf4BelastingPercentage2001";
inline constexpr const char *Schijf1AOWPercentage = "_Schijf1AOWPercentage2001";
inline constexpr const char *Schijf2AOWPercentage = "_Schijf2AOWPercentage2001";

// Tax credits: maximum, the income above which it is phased out and the
// phase-out percentage; "AOW" variants apply past the state-pension age.
inline constexpr const char *AlgemeneHeffingskortingMax = "_AlgemeneHeffingskortingMax";
inline constexpr const char *AlgemeneHeffingskortingAfbouwVanaf = "_AlgemeneHeffingskortingAfbouwVanaf";
inline constexpr const char *AlgemeneHeffingskortingAfbouwPercentage = "_AlgemeneHeffingskortingAfbouwPercentage";
inline constexpr const char *AlgemeneHeffingskortingMaxAOW = "_AlgemeneHeffingskortingMaxAOW";
inline constexpr const char *AlgemeneHeffingskortingAfbouwPercentageAOW = "_AlgemeneHeffingskortingAfbouwPercentageAOW";
// Labour credit: built up over three income brackets (percentage of the
// income within each), then phased out.
inline constexpr const char *ArbeidskortingOpbouwGrens1 = "_ArbeidskortingOpbouwGrens1";
inline constexpr const char *ArbeidskortingOpbouwGrens2 = "_ArbeidskortingOpbouwGrens2";
inline constexpr const char *ArbeidskortingOpbouwPercentage1 = "_ArbeidskortingOpbouwPercentage1";
inline constexpr const char *ArbeidskortingOpbouwPercentage2 = "_ArbeidskortingOpbouwPercentage2";
inline constexpr const char *ArbeidskortingOpbouwPercentage3 = "_ArbeidskortingOpbouwPercentage3";
inline constexpr const char *ArbeidskortingMax = "_ArbeidskortingMax";
inline constexpr const char *ArbeidskortingAfbouwVanaf = "_ArbeidskortingAfbouwVanaf";
inline constexpr const char *ArbeidskortingAfbouwPercentage = "_ArbeidskortingAfbouwPercentage";
inline constexpr const char *ArbeidskortingMaxAOW = "_ArbeidskortingMaxAOW";
inline constexpr const char *OuderenkortingMax = "_OuderenkortingMax";
inline constexpr const char *OuderenkortingAfbouwVanaf = "_OuderenkortingAfbouwVanaf";
inline constexpr const char *OuderenkortingAfbouwPercentage = "_OuderenkortingAfbouwPercentage";
inline constexpr const char *AlleenstaandeOuderenkorting = "_AlleenstaandeOuderenkorting";

// Own home: the highest rate at which mortgage interest is deducted, and the
// share of an imputed rent above the interest that is not taxed (the
// deduction for a small own-home debt), both percentages.
inline constexpr const char *MaxAftrekPercentageEigenWoning = "_MaxAftrekPercentageEigenWoning";
inline constexpr const char *AftrekGeringeEigenWoningSchuldPercentage = "_AftrekGeringeEigenWoningSchuldPercentage";

// Imputed rent of the own home.
inline constexpr const char *MaximumHuurwaarde = "_MaximumHuurwaarde2001";
QString huurwaardeOndergrens(int aSchijf);  // "_HuurwaardeSchijf<n>Ondergrens2001", n = 1..6
QString huurwaardePercentage(int aSchijf);  // "_HuurwaardeSchijf<n>Percentage2001"

// State pension (AOW): gross yearly amounts without and the yearly holiday
// allowance, for someone living alone and for each of a couple.
inline constexpr const char *AOWJaarbedragAlleenstaand = "_AOWJaarbedragAlleenstaand";
inline constexpr const char *AOWJaarbedragSamenwonend = "_AOWJaarbedragSamenwonend";
inline constexpr const char *AOWVakantiegeldAlleenstaand = "_AOWVakantiegeldAlleenstaand";
inline constexpr const char *AOWVakantiegeldSamenwonend = "_AOWVakantiegeldSamenwonend";
// The state-pension age in months for births before the first class, and the
// classes: class n holds births from "_AOWKlasse<n>GeborenVanaf" (yyyymmdd)
// on, with age "_AOWKlasse<n>LeeftijdMaanden", n = 1.."_AOWKlasseAantal".
inline constexpr const char *AOWLeeftijdMaanden = "_AOWLeeftijdMaanden";
inline constexpr const char *AOWKlasseAantal = "_AOWKlasseAantal";

inline constexpr const char *OZBPer2500Default = "_OZBPer2500Default";
inline constexpr const char *MeetelVerbouwExecutiewaardePercentage = "_MeetelVerbouwExecutiewaardePercentage";
inline constexpr const char *RekenrenteLijfrente = "_RekenrenteLijfrente";
inline constexpr const char *VrijstellingKVEigenWoning15 = "_VrijstellingKVEigenWoning15";
inline constexpr const char *VrijstellingKVEigenWoning = "_VrijstellingKVEigenWoning";
inline constexpr const char *BrutoMinimumloon = "_BrutoMinimumloon";
inline constexpr const char *MAXDAGLOON = "_MAXDAGLOON";
} // namespace Cijfer

// A figure that neither the built-in nor the installed files hold.
class ECijferOntbreekt : public ETarvoError
{
public:
    explicit ECijferOntbreekt(const QString &aSleutel);
};

// One state-pension age class: births from a date on retire at an age in
// months.
struct AOWKlasseT
{
    TDateTime geborenVanaf = 0.0;
    int leeftijdMaanden = 0;
};

// The yearly fiscal and social figures. The built-in "CIJFERS.INI" is read
// first, then the installation's "CIJFERS.INI" and "LCIJFERS.INI" of the ini
// folder, each overriding the figures it holds; so every figure has a value
// even when an installed file lacks one. Keys compare without regard to case
// and may stand in any section.
class InstellingenObjectT
{
public:
    // Folder empty: the built-in files only.
    explicit InstellingenObjectT(const QString &anIniMap);

    // The single instance, created on first use from the ini folder of the
    // environment settings (or the folder set below).
    static InstellingenObjectT &getInstance();
    // Replaces the single instance by one read from the folder (start-up and
    // tests); an empty folder means the built-in files only.
    static void herlaad(const QString &anIniMap);
    // Back to the environment's ini folder on the next getInstance.
    static void vergeet();

    bool heeftWaarde(const QString &aSleutel) const;
    // Raises ECijferOntbreekt for an unknown key.
    double getWaarde(const QString &aSleutel) const;
    double getWaarde(const QString &aSleutel, double aDefault) const;

    // State-pension age: the class of the birth date.
    int getAOWLeeftijdMaanden(TDateTime aGeboorteDatum) const;
    double getAOWLeeftijd(TDateTime aGeboorteDatum) const; // months / 12
    // The birth date moved by the state-pension age (the exact day).
    TDateTime getAOWDatum(TDateTime aGeboorteDatum) const;
    const std::vector<AOWKlasseT> &getAOWKlassen() const { return fAOWKlassen; }

private:
    void laadBestand(const QString &aBestand);
    void leesAOWKlassen();

    std::map<QString, double> fWaarden; // key in lower case
    int fAOWStandaardMaanden = 0;
    std::vector<AOWKlasseT> fAOWKlassen;
};

// Strong date types where callers pass birth date and reference date in
// either order.
struct Geboortedatum
{
    explicit Geboortedatum(TDateTime aWaarde) : waarde(aWaarde) {}
    TDateTime waarde;
};
struct Peildatum
{
    explicit Peildatum(TDateTime aWaarde) : waarde(aWaarde) {}
    TDateTime waarde;
};

// State-pension helpers of the calculation.
class AOWCalculationObjectT
{
public:
    // The first day of the month in which the state pension starts; today
    // stands in for an empty birth date.
    static TDateTime getAOWDatum(TDateTime aGeboorteDatum);
    // True when the reference date is a date (above 1) and the state pension
    // has started on it: from its first day on.
    static bool isAOWGerechtigd(Geboortedatum aGeboorteDatum, Peildatum aDatum);
    static bool isAOWGerechtigd(Peildatum aDatum, Geboortedatum aGeboorteDatum);
    // Gross monthly state pension: (yearly − missing/50 × yearly) / 12 plus
    // the yearly holiday allowance / 12; missing years are kept within 0..50.
    static double getAOWPerMaand(int aJarenNietVerzekerd, bool aSamenwonend);
    static double getAOWPerMaand(const InstellingenObjectT &aCijfers, int aJarenNietVerzekerd,
                                 bool aSamenwonend);
};
