#pragma once

// The mixed-policy set of the advice report ("verz1"): one capital,
// savings or investment life policy, calculated by its product module and
// written next to what the policy itself holds. The module is filled by the
// same routine the calculation uses (analysis/factory/PolisVuller.h) and
// stays in the output cache for the routines of later sets.
//
// The rules the set is written by are free functions, so that each can be
// checked on its own.

#include <QString>

#include <functional>

class BlackBoxFondsControllerT;
class FondsArrayFieldT;
class GemVerzekeringVariabelenT;
class GemengdeVerzekeringDataT;
class ReportGeneratorT;

// Fills set number 1 once per output cache; aPositie (the policy's place in
// the generator's list) is not used. A failed calculation shows the
// module's text under "Mededeling" and writes nothing, so that a later call
// tries again. Once the set is filled (also by an earlier call) the
// template's markers add the ABN AMRO set ("DocVarABNAMRO", product "AAMG")
// and the policy's questionnaire ("DocVarBelegProfiel"), BeleggersProfiel.h.
void FillGemVerzekeringVariables(ReportGeneratorT &aGenerator, int aPositie,
                                 const GemengdeVerzekeringDataT &aPolis);

// The insurer of a free-input insurance by its product name; the pages'
// list is installed by start-up. Without one: "Onbekend".
void SetVrijeVerzekeraarNaamBron(std::function<QString(const QString &aProduktnaam)> aBron);

// The profit-sharing form by the three death-benefit flags (loan amount,
// fixed profit, sum of profits); "Nee" for any other combination. "NNLH"
// names the capital behind it.
QString GemVerzWinstVorm(bool aLeenbedrag, bool aVasteWinst, bool aSomWinst, bool aBeiden,
                         const QString &aProduct, double aKapitaal);

// Payments a year of a premium term (1 month, 3 quarter, 4 half year, 5
// year); 0 for a term without them.
int GemVerzBetalingenPerJaar(int aTermijn);

// The high/low split per premium term: LP years and LM months of premium,
// H high years, the high premium and the low premium per term.
struct GemVerzHoogLaagT
{
    double premieWisselInclPremie = 0;
    int wisselAantalPerTermijn = 0;
    int laagAantalPerTermijn = 0;
};
GemVerzHoogLaagT GemVerzHoogLaag(int aTermijn, int aLooptijdPremie, int aLooptijdPremieInMnd,
                                int anAantalHoog, double aPremieWissel, double aPremie);

// The medical-underwriting level (0..3) for a death cover R, a disability
// risk Z and an age A, and its text ("" for 0).
int GemVerzMedischNiveau(double aRisicoBedrag, double aAORisico, int aLeeftijd);
QString GemVerzMedischTekst(int aNiveau, double aRisicoBedrag);

// The text of a death cover by its payout kind (0 level, 1 linear, 2
// annuity, 3 share of the fund value, 4 by name) for method M, amount B,
// falls-to amount D and percentage P; for kind 3 aPercentage becomes the
// share written (110, 90 or P).
QString GemVerzRisicotekst(int aUitkeringSoort, const QString &aMethode, double aBedrag,
                           double aDaaltNaar, double aPercentage, double *aPercentageUit);

// The fund variables of a mixed-policy set (also the Goudse Flexx set):
// every choice with a share counts, those the module knows (GUID exact) are
// written, the first ten by number, "A" for more than nine, and whether a
// known fund is younger than five or twenty years.
void GemVerzSchrijfFondsen(GemVerzekeringVariabelenT &aSet, const BlackBoxFondsControllerT &aFondsen,
                           const FondsArrayFieldT &aKeuze);
