// A couple buying an existing home of 425.000 in Utrecht with no own funds
// and the costs financed: the loan is above the market value (102,4 %), and
// Kustlicht's ten-year sheet ends at 100 % ("-" above it). M.1 tests each
// lender at the rate of the band its maximum can reach (at most the value);
// on the loan part the period without a rate for the loan's band keeps its
// rate box empty with a message that says what to do, never another band's
// rate or 0,00 %; NHG, refused above the value, is not left ticked.
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/addon/VerbouwinggegevensPage.h"
#include "pages/mortgage/addon/ZachteCriteriaPage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"

#include "tests/shell/startup/AankoopUtrechtWalk.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramRentebandBovenWaarde : public ProgramVerscheeptTest
{
protected:
    ProgramRentebandBovenWaarde() : ProgramVerscheeptTest(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Utrecht"), QStringLiteral("Smit"), [](NewDossierDataT &d) { vulDossier(d); });
    }

    // No own funds and the costs financed: the loan ends above the value.
    static void vulDossier(NewDossierDataT &dossier, const QString &anArrangement = {}, bool aNHG = false)
    {
        aankoop_utrecht_walk::vulDossier(dossier, {.achternaam = QStringLiteral("Smit"),
                                                   .marktwaarde = 425000,
                                                   .wozWaarde = 410000,
                                                   .koopsom = 425000.0,
                                                   .eigenGeld = 0.0,
                                                   .vakantiegeldPartner = 0.0,
                                                   .arrangement = anArrangement,
                                                   .nhg = aNHG});
    }
};

TEST_F(ProgramRentebandBovenWaarde, M1TestsKustlichtAtTheRateOfTheBandItsMaximumCanReach)
{
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarM1(*this));
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr) << waar();
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_GT(item->getHypotheekbedrag(), 425000) << "the loan of the household is above the value";
    const MaximaalCalculationResultT *kust = maximaal->Resultaat(QStringLiteral("KL"));
    ASSERT_NE(kust, nullptr);
    // The "to 100" column (4,10 %), not "no rate" (-2) with the income
    // maximum at the capital rate of 5 %.
    EXPECT_DOUBLE_EQ(kust->AnnuiteitenRente(), 4.10);
    EXPECT_DOUBLE_EQ(kust->ToetsRente(), 4.10);
    EXPECT_GT(kust->MaxLeningInkomen(), 400000) << "at 5 % the income maximum was 384.446";
}

} // namespace

namespace {

// Loan part 1 at Kustlicht, with NHG left unticked or (as a new calculation
// may have it) ticked.
class ProgramRentebandC2 : public ProgramRentebandBovenWaarde, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Utrecht"), QStringLiteral("Smit"),
                        [](NewDossierDataT &d) { vulDossier(d, QStringLiteral("KL"), GetParam()); });
    }
};

TEST_P(ProgramRentebandC2, ATenYearPartAboveTheSheetsLastBandHasNoRateAndAMessageWhatToDo)
{
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarOnderpandKerkstraat(*this));
    forward();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    // M.1's warning that Kustlicht's rules refuse this loan: the adviser goes on.
    dialogs.addAnswer(IDYES);
    dialogs.addAnswer(IDYES);
    dashboard_walk::voorbijAanvullingen(*this);
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->getNHG()) << "NHG is refused above the value and not left ticked";
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    dialogs.clear();
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    LeningdeelViewPlaneT &p = c2->Plane();
    ASSERT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
    // Neither the NHG column's 3,60 % nor 0,00 %.
    EXPECT_TRUE(p.edtRente->IsEmpty()) << p.edtRente->GetValue();
    const QString melding = dialogs.texts().join('|');
    EXPECT_TRUE(melding.contains(QStringLiteral("geen rente boven 100,00% van de marktwaarde"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("Verlaag de lening of breng eigen geld in"))) << melding.toStdString();
    dialogs.clear();
    // A period whose sheet holds the loan's band still gets its rate.
    ASSERT_TRUE(constructie_walk::kiesRentevastperiode(p, QStringLiteral("1 jaar vast")));
    EXPECT_DOUBLE_EQ(p.edtRente->GetValue(), 4.40);
}

INSTANTIATE_TEST_SUITE_P(NHG, ProgramRentebandC2, ::testing::Bool());

} // namespace
