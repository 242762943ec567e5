// The program's road to the Vierlander account's pages: a calculation whose
// loan part 1 carries the Vierlander account ("BR4LAND"), opened from the
// browse window; after C.2 of loan part 1 comes the asset overview OP.1,
// whose check runs Opal (the demonstration Opal, found through its install
// location in the machine's settings), then the deposits Opal produced
// (2.1) and the account with its two charts (2.2). The pages as they look in
// the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "analysis/factory/FactoryExtensions.h"
#include "core/platform/Registry.h"
#include "exchange/opal/CommOpalExport.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/products/investment/opal/VierlanderProcess.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QXYSeries>

#include <algorithm>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramVierlander : public ProgramVerscheeptTest
{
protected:
    ProgramVierlander() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        wijzigProducten(
            {QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
             QStringLiteral("INSERT OR REPLACE INTO Beleggingrekening (code, Naam, MaatschappijID, IsAlgemeen) "
                            "VALUES ('BR4LAND', 'Vierland rekening', 6, 0)")});
        // Opal is the demonstration Opal the build puts beside the programs.
        RegistryT sleutel(SystemRegistryRoot(), OpalRunT::kUninstallSleutel, true);
        ASSERT_TRUE(sleutel.writeString(QStringLiteral("InstallLocation"),
                                        QCoreApplication::applicationDirPath() + QStringLiteral("/standins/opal/")));
        qputenv("SI_OPAL_STARTJAAR", "2026");
        // The year-by-year run reads Opal's results as the program's
        // start-up has it read them.
        fVorigeLezer = FactoryExtensions::instance().getPortefeuilleLezer();
        FactoryExtensions::instance().setPortefeuilleLezer(OpalPortefeuilleLezer());
        startMetDossier(QStringLiteral("Aankoop Vierland"), QStringLiteral("Vierland"), vulDossier);
    }
    void TearDown() override
    {
        ProgramVerscheeptTest::TearDown();
        RegistryT::deleteKey(SystemRegistryRoot(), OpalRunT::kUninstallSleutel);
        FactoryExtensions::instance().setPortefeuilleLezer(fVorigeLezer);
        qunsetenv("SI_OPAL_STARTJAAR");
    }

    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        delen.getItems(0).BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BR4LAND"));
        // 40,000 of free assets in the detailed specification.
        AnalyseVermogenDataT &vermogen = dossier.HuidigeSituatie.getVermogenGegevens().getObject();
        vermogen.Specificatiegegevens.SpecVermogenClient.setValue(true);
        vermogen.VermogenClient.getObject().Spaar.setValue(40000.0);
    }

    BeleggingsrekeningDataT &rekening()
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .BelegingsRekening.getBeleggingsrekening();
    }

    // The largest value the chart's series reach.
    static double hoogste(QChartView *aGrafiek)
    {
        double hoogste = 0.0;
        for (QAbstractSeries *reeks : aGrafiek->chart()->series())
            if (auto *lijn = qobject_cast<QXYSeries *>(reeks))
                for (const QPointF &punt : lijn->points())
                    hoogste = std::max(hoogste, punt.y());
        return hoogste;
    }

    FactoryExtensions::PortefeuilleLezerT fVorigeLezer;
};

TEST_F(ProgramVierlander, TheLoanPartsVierlanderAccountRunsOpalAndShowsItsDepositsAndCharts)
{
    constructie_walk::voorbijLeningdeel1(*this);
    auto *opal = page<OpalPageControllerT>();
    ASSERT_NE(opal, nullptr) << waar();
    OpalViewPlaneT &o = opal->Plane();
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(o.getForm().referentiePanel()));
    EXPECT_EQ(o.getForm().lblFrmNummer()->text(), QStringLiteral("OP.1"));
    EXPECT_EQ(o.edtHuidigVermogen->GetCaption(), QStringLiteral("\u20ac 40000"));
    o.edtInlegHuidigVermogen->SetValue(30000);
    o.edtInlegHuidigVermogen->DoChange();
    constructie_walk::expectNetjes(*this, o.getForm().referentiePanel(), QStringLiteral("-op1.png"));

    // Going on runs Opal and lists what it stored.
    forward();
    auto *stortingen = page<ExtraStortingenOpalPageControllerT>();
    ASSERT_NE(stortingen, nullptr) << waar();
    ASSERT_GE(rekening().ExtraStortingen.getCount(), 2) << waar();
    EXPECT_EQ(rekening().ExtraStortingen.getExtraStortingen(0).Omschrijving.getValue(), QStringLiteral("Eerste inleg"));
    EXPECT_EQ(stortingen->Plane().getForm().lstbxSelecteren()->count(), rekening().ExtraStortingen.getCount());
    EXPECT_DOUBLE_EQ(rekening().OpalInlegVVM.getValue(), 30000.0);
    constructie_walk::expectNetjes(*this, stortingen->Plane().getForm().referentiePanel(), QStringLiteral("-op21.png"));

    forward();
    auto *rekeningPagina = page<BeleggenItemOpalPageControllerT>();
    ASSERT_NE(rekeningPagina, nullptr) << waar();
    BeleggenOpalViewPlaneT &r = rekeningPagina->Plane();
    EXPECT_EQ(r.edtBeleggingProfiel->GetCaption(), QStringLiteral("Demonstratie neutraal (4% rendement)"));
    EXPECT_GT(r.edtEinddoel->GetValue(), 30000.0);
    EXPECT_FALSE(r.getForm().chrtbezit()->chart()->series().isEmpty());
    // The assets follow Opal's expected capital.
    EXPECT_GT(hoogste(r.getForm().chrtbezit()), 30000.0);
    EXPECT_FALSE(r.getForm().chrtinkomen()->chart()->series().isEmpty());
    constructie_walk::expectNetjes(*this, r.getForm().referentiePanel(), QStringLiteral("-op22.png"));
}

} // namespace
