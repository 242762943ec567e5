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

    static void vulDossier(NewDossierDataT &dossier, const QString &anArrangement = {}, bool aNHG = false)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Smit"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 3, 1991));
        h.BurgerlijkeStaat.setValue(0);
        h.PartnerAanwezig.setValue(true);
        h.PartnerGegevens.Achternaam.setValue(QStringLiteral("Smit"));
        h.PartnerGegevens.GeboorteDatum.setValue(MakeDate(22, 7, 1993));
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Kerkstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("3"));
        hoofd.Plaats.setValue(QStringLiteral("Utrecht"));
        hoofd.VVW.setValue(425000);
        hoofd.WOZwaarde.setValue(410000);
        hoofd.SoortWoning.setValue(decltype(hoofd.SoortWoning.getValue())(1));
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        for (auto [lonen, bedrag, vakantie] : {std::tuple{&ink.LoonInkomensClient, 4250.0, 8.0},
                                               std::tuple{&ink.LoonInkomensPartner, 2900.0, 0.0}}) {
            if (lonen->getCount() == 0)
                lonen->addNew();
            InkomenItemDataT &loon = lonen->getItems(0);
            loon.Inkomen.setValue(bedrag);
            loon.InkomenTermijn.setValue(1);
            loon.Vakantiegeld.setValue(vakantie);
            loon.UrenPerWeek.setValue(40);
            loon.DatumInDienst.setValue(MakeDate(1, 1, 2018));
        }
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        ink.SpecInkomenPartner.InkomenLoon.setValue(true);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Aankoop Utrecht"));
        item.Ingangsdatum.setValue(MakeDate(1, 4, 2027));
        item.SoortScenario.setValue(1);
        item.ArrangementId.setValue(anArrangement);
        item.MaximaalRenteVastPeriode.setValue(11);
        item.MaximaalhypLooptijd.setValue(30);
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(425000.0);
        aankoop.EigenGeld.setValue(0.0);
        aankoop.NHG.setValue(aNHG);
    }

    // With the products built, from the browse window into the advice, past
    // the dashboard, to the collateral choice with the home in Utrecht
    // chosen.
    void naarOnderpandKerkstraat()
    {
        bouwProducten();
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waar();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Kerkstraat")))
                keuze->KiesOnderpand(i);
    }
};

TEST_F(ProgramRentebandBovenWaarde, M1TestsKustlichtAtTheRateOfTheBandItsMaximumCanReach)
{
    ASSERT_NO_FATAL_FAILURE(naarOnderpandKerkstraat());
    forward();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i)
        forward();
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
    ASSERT_NO_FATAL_FAILURE(naarOnderpandKerkstraat());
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
