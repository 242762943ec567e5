// A couple buys an existing home of 350.000 in Utrecht with 40.000 of their
// own money, and the adviser picks Oranjebank's row on M.1. The rate M.1
// shows for that row is the rate the construction then gives Oranjebank's
// annuity part for M.1's period: the lender's sheet rate with the surcharge
// the maximum test found for the lender (0,25 % without an active current
// account), not the sheet rate alone beside it.
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/LeningdeelRente.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramM1RenteAankoop : public ProgramVerscheeptTest
{
protected:
    ProgramM1RenteAankoop() : ProgramVerscheeptTest(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Utrecht"), QStringLiteral("Bakker"),
                        [](NewDossierDataT &d) { vulDossier(d); });
    }

    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 3, 1991));
        h.BurgerlijkeStaat.setValue(0);
        h.PartnerAanwezig.setValue(true);
        h.PartnerGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        h.PartnerGegevens.GeboorteDatum.setValue(MakeDate(22, 7, 1993));
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Kerkstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("3"));
        hoofd.Plaats.setValue(QStringLiteral("Utrecht"));
        hoofd.VVW.setValue(350000);
        hoofd.WOZwaarde.setValue(340000);
        hoofd.SoortWoning.setValue(decltype(hoofd.SoortWoning.getValue())(1));
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        for (auto [lonen, bedrag, vakantie] : {std::tuple{&ink.LoonInkomensClient, 4250.0, 8.0},
                                               std::tuple{&ink.LoonInkomensPartner, 2900.0, 8.0}}) {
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
        item.MaximaalRenteVastPeriode.setValue(11);
        item.MaximaalhypLooptijd.setValue(30);
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(350000.0);
        aankoop.EigenGeld.setValue(40000.0);
        aankoop.NHG.setValue(false);
    }

    // From the browse window into the advice, past the dashboard and the
    // collateral choice (the home in Utrecht), H.1 and the advice fee, to M.1.
    void naarM1()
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
        forward();
        ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i)
            forward();
        ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << waar();
    }
};

TEST_F(ProgramM1RenteAankoop, OranjebanksRowShowsTheRateTheConstructionGivesItsPart)
{
    ASSERT_NO_FATAL_FAILURE(naarM1());
    auto *maximaal = page<MaximaalPageControllerT>();
    int rij = -1;
    for (int r = 1; r < maximaal->RijAantal(); ++r)
        if (maximaal->Grid().Cel(mkID, r) == QLatin1String("OB"))
            rij = r;
    ASSERT_GT(rij, 0) << "Oranjebank's row on M.1";
    const MaximaalCalculationResultT *ob = maximaal->Resultaat(QStringLiteral("OB"));
    ASSERT_NE(ob, nullptr);
    const QString kolom = maximaal->Grid().Cel(mkAnnRente, rij);
    const double opslag = ob->RenteEffect;
    maximaal->SelecteerRegel(rij);
    dialogs.addAnswer(IDYES);
    dialogs.addAnswer(IDYES);
    dashboard_walk::voorbijAanvullingen(*this);
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    ASSERT_EQ(constructie_walk::kiesAnnuiteit(*overzicht), QStringLiteral("OBAN"));
    dialogs.clear();
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    LeningdeelViewPlaneT &p = c2->Plane();
    ASSERT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast")) << "M.1's period";
    const double deelRente = p.edtRente->GetValue();
    ASSERT_GT(deelRente, 0);
    EXPECT_EQ(kolom.trimmed(), RenteGetal(deelRente))
        << "M.1 shows " << kolom.toStdString() << ", the part gets " << deelRente << " (surcharge " << opslag << ")";
    EXPECT_DOUBLE_EQ(ob->AnnuiteitenRente(), deelRente) << "the figure the documents' maximum chapter prints";
}

} // namespace
