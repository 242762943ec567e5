#pragma once

#include "core/base/Exceptions.h"
#include "core/base/Types.h"

#include <QString>
#include <map>
#include <unordered_map>
#include <memory>
#include <vector>

// Names of the yearly figures in "CIJFERS.INI". The historic "2001" in the
// bracket keys is part of the key, not of the year the figure belongs to.
namespace Cijfer {
// The income year the figures belong to.
inline constexpr const char *Belastingjaar = "_Belastingjaar";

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
// The first bracket of those born before 1946 (past the AOW age).
inline constexpr const char *Schijf1BelastbareSomVoor1946 = "_Schijf1BelastbareSomVoor1946";
// The rates of the income items taxed at a special rate.
inline constexpr const char *BijzonderTarief45Percentage = "_BijzonderTarief45Percentage";
inline constexpr const char *BijzonderTarief20Percentage = "_BijzonderTarief20Percentage";

// Tax credits: maximum, the income above which it is phased out and the
// phase-out percentage; "AOW" variants apply past the state-pension age.
inline constexpr const char *AlgemeneHeffingskortingMax = "_AlgemeneHeffingskortingMax";
inline constexpr const char *AlgemeneHeffingskortingAfbouwVanaf = "_AlgemeneHeffingskortingAfbouwVanaf";
inline constexpr const char *AlgemeneHeffingskortingAfbouwPercentage = "_AlgemeneHeffingskortingAfbouwPercentage";
inline constexpr const char *AlgemeneHeffingskortingMaxAOW = "_AlgemeneHeffingskortingMaxAOW";
inline constexpr const char *AlgemeneHeffingskortingAfbouwPercentageAOW = "_AlgemeneHeffingskortingAfbouwPercentageAOW";
// Labour credit: built up over three income brackets (a base amount plus a
// percentage of the income within each, as the law writes it), then phased
// out; past the AOW age the same limits with amounts and percentages of
// their own.
inline constexpr const char *ArbeidskortingOpbouwGrens1 = "_ArbeidskortingOpbouwGrens1";
inline constexpr const char *ArbeidskortingOpbouwGrens2 = "_ArbeidskortingOpbouwGrens2";
inline constexpr const char *ArbeidskortingOpbouwPercentage1 = "_ArbeidskortingOpbouwPercentage1";
inline constexpr const char *ArbeidskortingOpbouwBasis2 = "_ArbeidskortingOpbouwBasis2";
inline constexpr const char *ArbeidskortingOpbouwPercentage2 = "_ArbeidskortingOpbouwPercentage2";
inline constexpr const char *ArbeidskortingOpbouwBasis3 = "_ArbeidskortingOpbouwBasis3";
inline constexpr const char *ArbeidskortingOpbouwPercentage3 = "_ArbeidskortingOpbouwPercentage3";
inline constexpr const char *ArbeidskortingMax = "_ArbeidskortingMax";
inline constexpr const char *ArbeidskortingAfbouwVanaf = "_ArbeidskortingAfbouwVanaf";
inline constexpr const char *ArbeidskortingAfbouwPercentage = "_ArbeidskortingAfbouwPercentage";
inline constexpr const char *ArbeidskortingOpbouwPercentage1AOW = "_ArbeidskortingOpbouwPercentage1AOW";
inline constexpr const char *ArbeidskortingOpbouwBasis2AOW = "_ArbeidskortingOpbouwBasis2AOW";
inline constexpr const char *ArbeidskortingOpbouwPercentage2AOW = "_ArbeidskortingOpbouwPercentage2AOW";
inline constexpr const char *ArbeidskortingOpbouwBasis3AOW = "_ArbeidskortingOpbouwBasis3AOW";
inline constexpr const char *ArbeidskortingOpbouwPercentage3AOW = "_ArbeidskortingOpbouwPercentage3AOW";
inline constexpr const char *ArbeidskortingMaxAOW = "_ArbeidskortingMaxAOW";
inline constexpr const char *ArbeidskortingAfbouwPercentageAOW = "_ArbeidskortingAfbouwPercentageAOW";
inline constexpr const char *OuderenkortingMax = "_OuderenkortingMax";
inline constexpr const char *OuderenkortingAfbouwVanaf = "_OuderenkortingAfbouwVanaf";
inline constexpr const char *OuderenkortingAfbouwPercentage = "_OuderenkortingAfbouwPercentage";
inline constexpr const char *AlleenstaandeOuderenkorting = "_AlleenstaandeOuderenkorting";
// Income-dependent combination credit: a percentage of the labour income
// above a threshold, at most a maximum (past the AOW age its own percentage
// and maximum); the child that gives it is younger than "JongerDan" at the
// start of the year and born before "KindGeborenVoor" (yyyymmdd, 0: any).
inline constexpr const char *IACKDrempel = "_IACKDrempel";
inline constexpr const char *IACKPercentage = "_IACKPercentage";
inline constexpr const char *IACKMax = "_IACKMax";
inline constexpr const char *IACKPercentageAOW = "_IACKPercentageAOW";
inline constexpr const char *IACKMaxAOW = "_IACKMaxAOW";
inline constexpr const char *IACKKindGeborenVoor = "_IACKKindGeborenVoor";
inline constexpr const char *IACKKindJongerDan = "_IACKKindJongerDan";

// Own home: the highest rate at which mortgage interest is deducted, and the
// share of an imputed rent above the interest that is not taxed (the
// deduction for a small own-home debt), both percentages.
inline constexpr const char *MaxAftrekPercentageEigenWoning = "_MaxAftrekPercentageEigenWoning";
inline constexpr const char *AftrekGeringeEigenWoningSchuldPercentage = "_AftrekGeringeEigenWoningSchuldPercentage";
// The percentage points by which that share falls each later year.
inline constexpr const char *AftrekGeringeEigenWoningSchuldAfbouw = "_AftrekGeringeEigenWoningSchuldAfbouw";

// Box 2: the limit of the first rate and the two rates.
inline constexpr const char *Box2Grens = "_Box2Grens";
inline constexpr const char *Box2Percentage1 = "_Box2Percentage1";
inline constexpr const char *Box2Percentage2 = "_Box2Percentage2";

// Box 3: exemption per person (and per minor child), the debt threshold per
// person, the rate and the assumed returns, all but the amounts in percent.
// "_BelastingsPercentageVermogen" holds the same rate under its old name.
inline constexpr const char *VrijstellingForfaitairRendement = "_VrijstellingForfaitairRendement";
inline constexpr const char *VrijstellingBox3Kinderen = "_VrijstellingBox3Kinderen";
inline constexpr const char *Box3Schuldendrempel = "_Box3Schuldendrempel";
inline constexpr const char *BelastPercentageVermogen = "_BelastPercentageVermogen";
inline constexpr const char *BelastingsPercentageVermogen = "_BelastingsPercentageVermogen";
inline constexpr const char *Box3RendementBanktegoeden = "_Box3RendementBanktegoeden";
inline constexpr const char *Box3RendementOverigeBezittingen = "_Box3RendementOverigeBezittingen";
inline constexpr const char *Box3RendementSchulden = "_Box3RendementSchulden";

// Inheritance tax of a partner: the exemption, the limit of the first rate
// and the two rates.
inline constexpr const char *ErfbelastingVrijstellingPartner = "_ErfbelastingVrijstellingPartner";
inline constexpr const char *ErfbelastingSchijf1Grens = "_ErfbelastingSchijf1Grens";
inline constexpr const char *ErfbelastingPercentage1 = "_ErfbelastingPercentage1";
inline constexpr const char *ErfbelastingPercentage2 = "_ErfbelastingPercentage2";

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
// Price limits of the property on the collateral page (0 = no limit).
inline constexpr const char *OnderpandMinimumPrijs = "_OnderpandMinimumPrijs";
inline constexpr const char *OnderpandMaximumPrijsBestaand = "_OnderpandMaximumPrijsBestaand";
inline constexpr const char *OnderpandMaximumPrijsNieuwbouw = "_OnderpandMaximumPrijsNieuwbouw";
inline constexpr const char *MeetelVerbouwExecutiewaardePercentage = "_MeetelVerbouwExecutiewaardePercentage";
inline constexpr const char *RekenrenteLijfrente = "_RekenrenteLijfrente";
// Annuity premiums of the current year: the franchise and the highest
// income counted for the annual room ("jaarruimte"), and the most that
// unused room of earlier years ("reserveringsruimte") may add, for someone
// under 55 and from 55 on (the law now sets one amount for both).
inline constexpr const char *Pensioenfranchise = "_Pensioenfranchise";
inline constexpr const char *MaxPensioengrondslag = "_MaxPensioengrondslag";
inline constexpr const char *MaxReserveringsruimte = "_MaxReserveringsruimte";
inline constexpr const char *MaxReserveringsruimte55 = "_MaxReserveringsruimte55";
inline constexpr const char *VrijstellingKVEigenWoning15 = "_VrijstellingKVEigenWoning15";
inline constexpr const char *VrijstellingKVEigenWoning = "_VrijstellingKVEigenWoning";
inline constexpr const char *BrutoMinimumloon = "_BrutoMinimumloon";
inline constexpr const char *MAXDAGLOON = "_MAXDAGLOON";

// Survivors' benefit (ANW): the gross yearly benefit and holiday allowance;
// the income test leaves a percentage of the minimum wage free, and of the
// rest one part in the denominator.
inline constexpr const char *ANWJaarbedrag = "_ANWJaarbedrag";
inline constexpr const char *ANWVakantiegeld = "_ANWVakantiegeld";
inline constexpr const char *ANWVrijlatingPercentageMinimumloon = "_ANWVrijlatingPercentageMinimumloon";
inline constexpr const char *ANWVrijlatingRestNoemer = "_ANWVrijlatingRestNoemer";
// The half-orphan supplement per year (ended in 2013: 0 since).
inline constexpr const char *ANWHalfwezenJaarbedrag = "_ANWHalfwezenJaarbedrag";

// Unemployment benefit (WW): the percentages of the capped wage in the first
// months and after, and the duration: a minimum, a month per year of work
// history up to a number of years, a part of a month per year after that,
// and a maximum. The follow-on provisions for older unemployed: IOW from an
// age, IOAW from an age for births before a date (yyyymmdd), each a
// percentage of the minimum wage.
inline constexpr const char *WWPercentageEersteMaanden = "_WWPercentageEersteMaanden";
inline constexpr const char *WWEersteMaanden = "_WWEersteMaanden";
inline constexpr const char *WWPercentageDaarna = "_WWPercentageDaarna";
inline constexpr const char *WWDuurMinimumMaanden = "_WWDuurMinimumMaanden";
inline constexpr const char *WWDuurJarenVolleMaand = "_WWDuurJarenVolleMaand";
inline constexpr const char *WWDuurMaandenPerJaarDaarna = "_WWDuurMaandenPerJaarDaarna";
inline constexpr const char *WWDuurMaximumMaanden = "_WWDuurMaximumMaanden";
inline constexpr const char *IOWVanafLeeftijd = "_IOWVanafLeeftijd";
inline constexpr const char *IOWPercentageMinimumloon = "_IOWPercentageMinimumloon";
inline constexpr const char *IOAWVanafLeeftijd = "_IOAWVanafLeeftijd";
inline constexpr const char *IOAWGeborenVoor = "_IOAWGeborenVoor";
inline constexpr const char *IOAWPercentageMinimumloon = "_IOAWPercentageMinimumloon";
// The IOAW's household norms with a partner and for a single parent.
inline constexpr const char *IOAWNormPartnerPercentage = "_IOAWNormPartnerPercentage";
inline constexpr const char *IOAWNormAlleenstaandeOuderPercentage = "_IOAWNormAlleenstaandeOuderPercentage";
} // namespace Cijfer

struct BelastingCijfersT;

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

// What the tax table counts the income as, besides the person's age.
enum class TabelOptieT
{
    Geen,              // labour income below the AOW age
    GeenArbeidsinkomen // a pension or benefit: no labour credit
};

// The yearly fiscal and social figures. The built-in "CIJFERS.INI" is read
// first, then the installation's "CIJFERS.INI" and "LCIJFERS.INI" of the ini
// folder, each overriding the figures it holds; so every figure has a value
// even when an installed file lacks one. Keys compare without regard to case
// and may stand in any section. The figures do not change after
// construction, so one instance serves every thread.
class InstellingenObjectT
{
public:
    // Folder empty: the built-in files only. Raises ECijferOntbreekt when a
    // figure of the tax rules is missing altogether.
    explicit InstellingenObjectT(const QString &anIniMap);
    ~InstellingenObjectT();

    // The single instance, created on first use from the ini folder of the
    // environment settings (or the folder set below).
    static InstellingenObjectT &getInstance();
    // The figures given, or the shared ones when none are given.
    static const InstellingenObjectT &getInstanceOf(const InstellingenObjectT *aCijfers)
    {
        return aCijfers != nullptr ? *aCijfers : getInstance();
    }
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

    // The income year of the figures ("_Belastingjaar").
    int getBelastingjaar() const;
    // The tax figures, read once.
    const BelastingCijfersT &getBelastingCijfers() const { return *fBelastingCijfers; }

    // The tax table: one person's box-1 tax less the credits of the age, on
    // a yearly income, never below 0 and 0 for an income of 0 or less. Below
    // the AOW age of someone born in (year − age) the income counts as
    // labour income, whose labour credit is taken on the income before
    // deductions; from that age on the elderly credit applies instead. Other
    // years than the figures' own are taxed by the same figures.
    //   (year, age, option, income): the income as it is.
    //   (year, age, income, deduction): the income less a deduction whose
    //     benefit is limited to the highest deductible rate.
    //   (age, income, limited deduction): the income after deductions, of
    //     which the limited deduction was part; the year of the figures.
    double getInkomstenbelastingUitTabel(int aJaar, int aLeeftijd, TabelOptieT anOptie,
                                         double anInkomen) const;
    double getInkomstenbelastingUitTabel(int aJaar, int aLeeftijd, double anInkomen,
                                         double anAftrek) const;
    double getInkomstenbelastingUitTabel(int aLeeftijd, double anInkomenNaAftrek,
                                         double aBeperkteAftrek) const;
    // What the own home saves one person of the table in a year: the tax on
    // the box-1 income without the own home less the tax with its income
    // (the forfait less the deductible interest and costs), the credits
    // those of the income without it (BelastingRegels::voordeelEigenWoning):
    // never more than the highest deductible rate of the net deduction;
    // negative when the forfait is the larger. The year of the figures.
    double getVoordeelEigenWoningUitTabel(int aLeeftijd, double aBox1Inkomen, double aForfait,
                                          double anAftrek) const;

private:
    void laadBestand(const QString &aBestand);
    void leesAOWKlassen();

    // Keys hash and compare without regard to case, so a look-up needs no
    // lowered copy of its key (the engine looks figures up per object per
    // term).
    struct HashZonderHoofdlettersT
    {
        std::size_t operator()(const QString &aSleutel) const;
    };
    struct GelijkZonderHoofdlettersT
    {
        bool operator()(const QString &a, const QString &b) const
        {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    std::unordered_map<QString, double, HashZonderHoofdlettersT, GelijkZonderHoofdlettersT> fWaarden;
    int fAOWStandaardMaanden = 0;
    std::vector<AOWKlasseT> fAOWKlassen;
    std::unique_ptr<const BelastingCijfersT> fBelastingCijfers;
};

// The part of a calendar year in which the state pension is paid: 1 when it
// began in an earlier year, (13 − the month of the AOW date) / 12 in the
// year it begins, else 0 (also without a birth date). The month is that of
// the AOW date itself, which differs from the birth month once the AOW age
// is not a whole number of years.
double AOWAandeelInJaar(int aJaar, TDateTime aGeboorteDatum);
double AOWAandeelInJaar(const InstellingenObjectT &aCijfers, int aJaar, TDateTime aGeboorteDatum);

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
