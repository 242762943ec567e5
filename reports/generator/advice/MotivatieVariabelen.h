#pragma once

// The motivation of the advised mortgage ("DocVarHypotheekMotivatie"): the
// household's gross and net monthly income, the responsible monthly burden
// and mortgage of client, partner and household, the passing year, the
// advised fixed-rate period and whether the construction has an annuity
// part. An orientation calculation takes the burden and the net incomes the
// adviser entered in the dossier's orientation phase; every other
// calculation computes them. The advice-variable pass runs it as its
// motivation block (AdviesBlokT::Motivatie).

#include "calculation/maximum/VerantwoordeHypotheek.h"

#include <functional>

class AnalyseInkomenFieldT;
class HuidigeSituatieFieldT;
class HypConstructieItemDataT;
class HypotheekBerekeningItemDataT;
class MotivatieVariabelenT;
class OrientatieFaseDataT;
class ReportGeneratorT;

// What the set computes outside the dossier.
struct MotivatieBronT
{
    // The responsible monthly burden and mortgage of a calculation, for the
    // household (true) or the client alone.
    std::function<VerantwoordT(const HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, bool aHuishouden)>
        Verantwoord;
};

// The program's: the lender of the calculation's arrangement (of the pages'
// selected loan product when the product layer does not know the
// arrangement); a product database it cannot read gives 0 and 0.
MotivatieBronT ProgrammaMotivatieBron();

// Fills the set from the calculation; aOrientatie (may be none: all its
// figures 0) is read for an orientation calculation only. The incomes are
// monthly in both branches; a household without a partner gets 0 for the
// partner's incomes. Variables it does not write keep their values.
void VulMotivatieVariabelen(MotivatieVariabelenT &v, const HuidigeSituatieFieldT &aSituatie,
                            HypotheekBerekeningItemDataT &anItem, const OrientatieFaseDataT *aOrientatie,
                            const MotivatieBronT &aBron);

// For a template with "DocVarHypotheekMotivatie" and a calculation: creates
// the set when absent, fills it and writes it into the document.
void FillMotivatieVariables(ReportGeneratorT &aGenerator, const MotivatieBronT &aBron);

// The gross monthly wage of one person as an orientation calculation counts
// it: each entered employment's yearly amount over 13 when it has a 13th
// month, else over 12.
double MotivatieOrientatieBrutoMaand(const AnalyseInkomenFieldT &anInkomen, bool aClient);

// The advised fixed-rate period in whole years from the calculation's
// MaximaalRenteVastPeriode (an enumeration value, not years): 0 for a
// variable rate, empty (-999) when none was chosen.
int MotivatieRVPJaren(int aToetsRVP);

// Whether a non-empty loan part of the construction is an annuity loan.
bool ConstructieHeeftAnnuiteit(const HypConstructieItemDataT &aConstructie);
