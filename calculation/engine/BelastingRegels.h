#pragma once

#include "calculation/engine/InkomstenBelastingResult.h"

#include "core/base/Types.h"

#include <vector>

class InstellingenObjectT;

// The Dutch income-tax rules of one income year over the figures of
// CIJFERS.INI: the box-1 brackets below and past the state-pension (AOW)
// age, the limit on the benefit of deductions, the own-home income, the tax
// credits, box 2, box 3 and the inheritance tax. Pure functions over plain
// amounts; the household calculator and the tax table build on them.
//
// "AOW share": the part of the year (0..1) the person is past the AOW age.
// The AOW premium of the brackets is due over the rest, and the general and
// labour credits are those below and past the AOW age in the same parts.

// The figures, read once from the yearly figures.
struct BelastingCijfersT
{
    // A credit that is phased out: the maximum less a percentage of the
    // income above a limit, never below 0.
    struct AfbouwKortingT
    {
        double max = 0.0;
        double afbouwVanaf = 0.0;
        double afbouwPercentage = 0.0;
    };
    // The labour credit as the law writes its brackets: up to grens1
    // percentage1 of the labour income; up to grens2 basis2 plus percentage2
    // of the part above grens1; up to afbouwVanaf basis3 plus percentage3 of
    // the part above grens2, at most max; above it max less
    // afbouwPercentage of the part above afbouwVanaf, never below 0.
    struct ArbeidskortingT
    {
        double grens1 = 0.0;
        double percentage1 = 0.0;
        double grens2 = 0.0;
        double basis2 = 0.0;
        double percentage2 = 0.0;
        double basis3 = 0.0;
        double percentage3 = 0.0;
        double max = 0.0;
        double afbouwVanaf = 0.0;
        double afbouwPercentage = 0.0;
    };

    int jaar = 0;

    // Box 1: upper limits of brackets 1..3 (bracket 4 has none), the longer
    // first bracket of those born before 1946, the rates past the AOW age and
    // the AOW premium added below it (percentages).
    double schijfGrens1 = 0.0;
    double schijfGrens2 = 0.0;
    double schijfGrens3 = 0.0;
    double schijfGrens1Voor1946 = 0.0;
    double tarief1AOW = 0.0;
    double tarief2AOW = 0.0;
    double aowPremie1 = 0.0;
    double aowPremie2 = 0.0;
    double tarief3 = 0.0;
    double tarief4 = 0.0;
    double bijzonderTarief45 = 0.0;
    double bijzonderTarief20 = 0.0;
    // The highest rate at which a deduction counts, and the share of an
    // own-home forfait above the interest that stays untaxed.
    double maxAftrekPercentage = 0.0;
    double geringeSchuldPercentage = 0.0;
    // The law phases that share out by these percentage points a year
    // after the figures' year, to nothing.
    double geringeSchuldAfbouw = 0.0;
    double geringeSchuldPercentageIn(int aJaar) const;
    // These figures for a later year: the same, but for what the law
    // already fixes for it (the phase-out above).
    BelastingCijfersT inJaar(int aJaar) const;

    AfbouwKortingT algemeneHeffingskorting;
    AfbouwKortingT algemeneHeffingskortingAOW;
    ArbeidskortingT arbeidskorting;
    ArbeidskortingT arbeidskortingAOW;
    AfbouwKortingT ouderenkorting;
    double alleenstaandeOuderenkorting = 0.0;
    // The income-dependent combination credit: percentage of the labour
    // income above the threshold, at most max; the child younger than
    // kindJongerDan at the start of the year, born before kindGeborenVoor
    // (0: no such limit).
    struct CombinatiekortingT
    {
        double drempel = 0.0;
        double percentage = 0.0;
        double max = 0.0;
        double percentageAOW = 0.0;
        double maxAOW = 0.0;
        TDateTime kindGeborenVoor = 0.0;
        int kindJongerDan = 0;
    };
    CombinatiekortingT combinatiekorting;

    double box2Grens = 0.0;
    double box2Percentage1 = 0.0;
    double box2Percentage2 = 0.0;

    // Box 3, per person; the assumed returns and the rate in percent.
    double box3Vrijstelling = 0.0;
    double box3VrijstellingKind = 0.0;
    double box3Schuldendrempel = 0.0;
    double box3RendementBank = 0.0;
    double box3RendementOverig = 0.0;
    double box3RendementSchulden = 0.0;
    double box3Tarief = 0.0;

    double erfVrijstellingPartner = 0.0;
    double erfSchijfGrens = 0.0;
    double erfPercentage1 = 0.0;
    double erfPercentage2 = 0.0;

    // Raises ECijferOntbreekt for a missing figure.
    static BelastingCijfersT uit(const InstellingenObjectT &aCijfers);
};

// Box 3 of one fiscal unit (one person, or two fiscal partners together).
struct Box3GrondslagT
{
    double banktegoeden = 0.0;
    double overigeBezittingen = 0.0;
    double schulden = 0.0;
    int personen = 1;
    int kinderen = 0; // minor children, for their exemption
};

struct Box3ResultaatT
{
    double rendementsgrondslag = 0.0; // assets less the debts above the threshold
    double heffingvrijVermogen = 0.0;
    double vrijstellingKinderen = 0.0;
    double schuldendrempel = 0.0;
    double grondslag = 0.0; // the part above the exemptions
    double voordeel = 0.0;  // the assumed return on that part
    double belasting = 0.0;

    // The same amounts times a share (one partner's part).
    Box3ResultaatT deel(double aFractie) const;
};

// One person's taxed amounts of a year, after the split between partners.
struct BelastingPersoonT
{
    double aowAandeel = 0.0;
    bool geborenVoor1946 = false;
    bool alleenstaand = false; // for the single elderly credit
    bool metHeffingskortingen = true;
    double kortingFactor = 1.0; // the credits count for this part
    // Entitled to the income-dependent combination credit: working single
    // parent or the partner with the lower labour income, with a child that
    // gives it (see kindGeeftCombinatiekorting).
    bool combinatiekorting = false;
    // When 0 or more: the aggregate income the credits are phased out on,
    // in place of the person's own (the benefit of one deduction alone).
    double kortingGrondslag = -1.0;

    double inkomen = 0.0;        // box-1 income components
    double arbeidsinkomen = 0.0; // the labour income among them
    double eigenwoningforfait = 0.0;
    double aftrekEigenWoning = 0.0; // deductible interest and costs
    double aftrek = 0.0;            // other deductions
    double inkomenTarief45 = 0.0;
    double inkomenTarief20 = 0.0;
    double inkomenBox2 = 0.0;
    Box3ResultaatT box3;  // this person's part
    double erfenis = 0.0; // the inheritance less its deductions
};

namespace BelastingRegels {

// The part of an amount that falls between two bounds (a tax bracket).
double deelTussen(double aBedrag, double aVan, double aTot);

// The rates at which a deduction can save box-1 tax, in percent, ascending,
// each once: 0 (no benefit) and each bracket's rate below and past the AOW
// age, none above the highest deductible rate.
std::vector<double> aftrekTarieven(const BelastingCijfersT &c);

// Box-1 levy on a taxable income by the brackets; 0 for 0 or less.
double box1Heffing(const BelastingCijfersT &c, double anInkomen, double anAOWAandeel,
                   bool aGeborenVoor1946);
// What deductions may not save: over the part of the income they took off
// (from the income after them up to the income before them), the bracket
// rates above the highest deductible rate count at that rate.
double aftrekBeperking(const BelastingCijfersT &c, double anInkomenNaAftrek, double aBeperkteAftrek,
                       double anAOWAandeel, bool aGeborenVoor1946);
// The own-home income: forfait less interest and costs; when the forfait
// is the larger, only the part the deduction for a small own-home debt
// leaves.
double eigenWoningInkomen(const BelastingCijfersT &c, double aForfait, double anAftrek);

// General credit, phased out on the aggregate income of the three boxes
// (box 1 after deductions, box 2 and the box-3 return); the tax table, which
// knows box 1 only, passes that.
double algemeneHeffingskorting(const BelastingCijfersT &c, double anInkomen, double anAOWAandeel);
// Labour credit on the labour income.
double arbeidskorting(const BelastingCijfersT &c, double anArbeidsinkomen, double anAOWAandeel);
// Elderly credit on the aggregate income of the three boxes.
double ouderenkorting(const BelastingCijfersT &c, double aVerzamelinkomen);
// Income-dependent combination credit on the labour income.
double combinatiekorting(const BelastingCijfersT &c, double anArbeidsinkomen, double anAOWAandeel);
// A child born on the date gives the combination credit in the year: younger
// than the figures' age on 1 January, at least six months of the year there
// (born on or before 1 July), and born before the figures' cut-off date.
bool kindGeeftCombinatiekorting(const BelastingCijfersT &c, TDateTime aGeboorteDatum, int aJaar);
// Of two fiscal partners, who may have the combination credit: the one with
// the lower labour income; on equal incomes the elder (the client when both
// are as old). 0 client, 1 partner.
int combinatiekortingVoor(double anArbeidsinkomenClient, double anArbeidsinkomenPartner,
                          int aLeeftijdClient, int aLeeftijdPartner);

double box2Heffing(const BelastingCijfersT &c, double anInkomen);
// Box 3 by the assumed returns: debts count above the threshold; the
// return percentage of all assets less those debts applies to the part
// above the exemption; nothing when that part or the return is not above 0.
Box3ResultaatT box3(const BelastingCijfersT &c, const Box3GrondslagT &aGrondslag);
// Inheritance tax of a partner on the acquisition above the exemption.
double erfbelasting(const BelastingCijfersT &c, double aVerkrijging);

// One person's income tax: the levies of the three boxes less the credits,
// which never take it below 0 (a credit is used only as far as tax is left).
// With aToelichting the named box-1 adjustments and the inheritance-tax
// lines are filled as well.
InkomstenBelastingPersoonlijkResultT berekenPersoon(const BelastingCijfersT &c,
                                                    const BelastingPersoonT &aPersoon,
                                                    bool aToelichting = true);

// What the own home saves the person in a year: the tax without the own
// home (no forfait, no own-home deduction) less the tax with it, the credits
// in both those of the income without the own home. So a deduction saves at
// most the highest deductible rate: the general credit, phased out on the
// aggregate income, does not grow with it. Negative when the forfait is
// larger than the interest and costs.
double voordeelEigenWoning(const BelastingCijfersT &c, const BelastingPersoonT &aPersoon);

} // namespace BelastingRegels
