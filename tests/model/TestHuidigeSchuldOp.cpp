// The current loan's debt at a later date: the one figure the scenario runs
// open a later year with and the documents name as the current loan when an
// advice starts. The balance entered holds this year; a later year opens
// with what the part's repayment form has left of it.

#include "calculation/engine/CalculationLening.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"

#include <gtest/gtest.h>

namespace {

struct SchuldGevalT
{
    const char *naam;
    SoortHypotheekT soort;
    TDateTime datum;
    // The debt expected of 200.000 at 3,5 % from 1 May 2015 over 360
    // months, seen from 15 March 2026 (the term left on 1 January 2026 is
    // 232 months).
    double verwacht;
};

double annuiteitNa(int aMaanden)
{
    return AnnuiteitCalculationT(232, 0.035 / 12.0, 200000.0).getRestschuld(aMaanden);
}

double lineairNa(int aMaanden)
{
    return LineairCalculationT(232, 0.035, 200000.0).getRestschuld(aMaanden);
}

} // namespace

TEST(HuidigeSchuldOp, EachFormOpensALaterYearWithWhatItsRepaymentsLeft)
{
    registerDossierModelClasses();
    const ScopedClockOverrideT klok(MakeDate(15, 3, 2026));
    const SchuldGevalT gevallen[] = {
        {"annuity, this year", shAnnuiteitenHypotheek, MakeDate(1, 12, 2026), 200000.0},
        {"annuity, next March", shAnnuiteitenHypotheek, MakeDate(1, 3, 2027), annuiteitNa(12)},
        {"annuity, two years on", shAnnuiteitenHypotheek, MakeDate(1, 1, 2028), annuiteitNa(24)},
        {"linear, next year", shLineaireHypotheek, MakeDate(1, 3, 2027), lineairNa(12)},
        {"interest only, next year", shAflossingsvrijeHypotheek, MakeDate(1, 3, 2027), 200000.0},
        {"annuity, after its term", shAnnuiteitenHypotheek, MakeDate(1, 1, 2046), 0.0},
        {"no date: as entered", shAnnuiteitenHypotheek, 0.0, 200000.0},
    };
    for (const SchuldGevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewDossierDataT dossier;
        HSKoopFieldT &koop = dossier.HuidigeSituatie.getHuidigeSituatie()
                                 .HuidigeWoonsituatieClient.getHuidigeWoonsituatie()
                                 .Koop;
        koop.Deel1.BedragBox1->setValue(150000.0);
        koop.Deel1.BedragBox3->setValue(50000.0);
        koop.Deel1.Rente->setValue(3.5);
        koop.Deel1.SoortHypotheek->setValue(g.soort);
        koop.Deel1.IngangsDatum->setValue(MakeDate(1, 5, 2015));
        koop.Deel1.Looptijd->setValue(360);
        EXPECT_NEAR(koop.getSchuldOp(g.datum), g.verwacht, 0.01);
        // Box 1 keeps its share of what is left.
        EXPECT_NEAR(koop.getSchuldBox1Op(g.datum), 0.75 * g.verwacht, 0.01);
    }
    EXPECT_GT(annuiteitNa(0) - annuiteitNa(12), 7000.0) << "the fixture repays noticeably in a year";
}
