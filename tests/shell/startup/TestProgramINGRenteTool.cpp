// ING's rate tool in the running program: the construction's C.2 of an ING
// loan part ("Oranjebank Annuïteitenhypotheek" of the shipped product
// database) lists the periods of the demonstration relay (standins/si-centraal
// on a free loopback port) with its surcharges; without the price tool's key
// start-up installs no client and C.2 keeps the product database's periods.

#include "analysis/lenderrules/ValidatieFactories.h"
#include "calculation/maximum/INGRenteService.h"
#include "core/base/Dates.h"
#include "exchange/rates/INGrenteWSController.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "core/platform/SecretStore.h"
#include "exchange/rates/INGRenteTool.h"
#include "model/ModelKantoorGeheimen.h"
#include "pages/construction/INGRenteToolKoppeling.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/LeningdeelRente.h"
#include "pages/construction/OverbruggingPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "ui/adapters/ControlAdapters.h"

#include <QApplication>

#include <functional>

#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/support/StandinDienst.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/KantoorInstellingenWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramINGRenteTool : public ProgramVerscheeptTest
{
protected:
    // The administrator of the new office: the office settings are his.
    ProgramINGRenteTool() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) { gebruiker = QStringLiteral("Admin"); }

    void SetUp() override
    {
        ingrente::INGrenteWS::VergeetAntwoorden();
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"),
                        [this](NewDossierDataT &dossier) {
                            HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
                            item.ArrangementId.setValue(QStringLiteral("OB"));
                            if (fOverbrugging)
                                verkooptEigenWoning(dossier, item);
                        });
    }
    void TearDown() override
    {
        ProgramVerscheeptTest::TearDown();
        VerwijderINGRenteTool();
        // The next walk of this program starts without the price tool's key.
        KantoorGeheimFieldT::secretStore().remove(ingrente::kApiKeyNaam);
        ZetINGRenteToolActief(true);
        ingrente::INGrenteWS::VergeetAntwoorden();
    }

    // The client sells a mortgaged home of her own and brings own funds, as a
    // bridging loan needs.
    static void verkooptEigenWoning(NewDossierDataT &dossier, HypotheekBerekeningItemDataT &item)
    {
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.EigenGeld.setValue(50000);
        aankoop.EigenGeldNotDefault.setValue(true);
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
        koop.VVW.setValue(350000);
        koop.Executiewaarde.setValue(300000);
        koop.Deel1.BedragBox1->setValue(200000);
    }

    // From the browse window to C.2 of loan part 1 with "OBAN" (and the
    // bridging loan ticked on C.1 when the test asks for it); aOpC1 is done
    // on C.1 just before.
    LeningdeelPageControllerT *naarLeningdeel1(const std::function<void()> &aOpC1 = {})
    {
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        EXPECT_NE(keuze, nullptr) << waar();
        if (!keuze)
            return nullptr;
        dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Kerkstraat"));
        forward();
        EXPECT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        EXPECT_NE(fee, nullptr) << waar();
        if (!fee)
            return nullptr;
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        dashboard_walk::voorbijAanvullingen(*this);
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        EXPECT_NE(overzicht, nullptr) << waar();
        if (!overzicht)
            return nullptr;
        EXPECT_TRUE(overzicht->Plane().GetLening(0)->GetItems().contains(
            QStringLiteral("Oranjebank Annuïteitenhypotheek")))
            << overzicht->Plane().GetLening(0)->GetItems().join('|').toStdString();
        overzicht->KiesLening(0, QStringLiteral("OBAN"));
        if (fOverbrugging) {
            overzicht->Plane().chkOverbrug->SetValue(true);
            overzicht->Plane().chkOverbrug->DoChange();
        }
        if (aOpC1)
            aOpC1();
        forward();
        auto *c2 = page<LeningdeelPageControllerT>();
        EXPECT_NE(c2, nullptr) << waar();
        return c2;
    }

    bool fOverbrugging = false;
};

class ProgramINGOverbrugging : public ProgramINGRenteTool
{
protected:
    ProgramINGOverbrugging()
    {
        fOverbrugging = true;
        // The lenders' rules give the bridging maximum.
        InstalleerValidatieFactories();
    }
};

} // namespace

TEST_F(ProgramINGRenteTool, WithoutAKeyC2KeepsTheProductDatabasesPeriods)
{
    // Start-up found no price-tool key in the test's own secret store: no
    // client behind either seam, whatever relay host the machine names.
    ASSERT_TRUE(ingrente::ApiKey().isEmpty());
    EXPECT_FALSE(INGrenteWS::inGebruik());
    EXPECT_FALSE(INGRenteWST::isBeschikbaar());
    LeningdeelPageControllerT *c2 = naarLeningdeel1();
    ASSERT_NE(c2, nullptr);
    // The product holds every period the price tool offers, so the names
    // match the tool's; the tool's memo stays hidden.
    EXPECT_EQ(c2->Plane().cmbxRentevastperiode->GetItems(),
              (QStringList{QStringLiteral("Variabel"), QStringLiteral("1 jaar vast"), QStringLiteral("5 jaar vast"),
                           QStringLiteral("10 jaar vast"), QStringLiteral("20 jaar vast"),
                           QStringLiteral("30 jaar vast")}));
    EXPECT_FALSE(c2->Plane().memINGrente->GetVisible());
}

TEST_F(ProgramINGRenteTool, C2OfAnINGLoanPartListsTheRelaysPeriodsWithTheirSurcharges)
{
    centraaltest::CentraalDienstT dienst(nullptr);
    ASSERT_GT(dienst.poort(), 0);
    // As start-up installs it for a configured host.
    ASSERT_TRUE(KantoorGeheimFieldT::secretStore().put(ingrente::kApiKeyNaam, QStringLiteral("demonstratie-sleutel")));
    ASSERT_TRUE(InstalleerINGRenteTool(QUrl(dienst.host())));
    ASSERT_TRUE(INGrenteWS::inGebruik());
    ASSERT_TRUE(INGRenteWST::isBeschikbaar());

    LeningdeelPageControllerT *c2 = naarLeningdeel1();
    ASSERT_NE(c2, nullptr);
    LeningdeelViewPlaneT &p = c2->Plane();
    EXPECT_EQ(p.cmbxRentevastperiode->GetItems(),
              (QStringList{QStringLiteral("Variabel"), QStringLiteral("1 jaar vast"), QStringLiteral("5 jaar vast"),
                           QStringLiteral("10 jaar vast"), QStringLiteral("20 jaar vast"),
                           QStringLiteral("30 jaar vast")}));
    const QStringList rijen = c2->RentelijstTeksten();
    EXPECT_TRUE(rijen.contains(QStringLiteral("30 jaar vast"))) << rijen.join('|').toStdString();
    EXPECT_TRUE(rijen.contains(QStringLiteral("Variabel"))) << rijen.join('|').toStdString();
    // The chosen period's lines: the standard rate and the relay's
    // surcharges.
    const QString memo = p.memINGrente->GetText();
    EXPECT_TRUE(p.memINGrente->GetVisible());
    // "10 jaar vast": the relay's base rate 3.85 with 0.25 for no active
    // payment account, which the page shows as its own line.
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Standaardtarief: \t") + RenteGetal(3.85) + QStringLiteral("%")))
        << memo.toStdString();
    const int tien = int(rijen.indexOf(QStringLiteral("10 jaar vast")));
    ASSERT_GE(tien, 0);
    EXPECT_EQ(rijen.value(tien + 1), RenteGetal(p.edtRente->GetValue()) + QStringLiteral("%"))
        << "the chosen period's rate is the relay's";
    EXPECT_TRUE(memo.contains(QStringLiteral("% (opslag dagrente)"))) << memo.toStdString();
    EXPECT_TRUE(dialogs.texts().filter(INGrenteWS::kVraagOpnieuwBegin).isEmpty())
        << dialogs.texts().join('|').toStdString();

    QApplication::processEvents();
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-c2-ing.png"))));
    }
}

// A relay that cannot be reached: the adviser is asked whether to keep
// trying in the name of the part's lender, as the product database names it,
// and told where the tool's server is set. "Nee" leaves C.2 with the
// lender's sheet, and its rate panel says why.
TEST_F(ProgramINGRenteTool, AnUnreachableRelayIsAskedAboutInTheLendersNameWithWhereItsServerIsSet)
{
    ASSERT_TRUE(KantoorGeheimFieldT::secretStore().put(ingrente::kApiKeyNaam, QStringLiteral("demonstratie-sleutel")));
    // Nothing listens on port 1 of this machine.
    ASSERT_TRUE(InstalleerINGRenteTool(QUrl(QStringLiteral("http://127.0.0.1:1"))));
    LeningdeelPageControllerT *c2 = naarLeningdeel1([this] {
        dialogs.clear();
        dialogs.addAnswer(IDNO);
    });
    ASSERT_NE(c2, nullptr);
    const QStringList vragen = dialogs.texts().filter(INGrenteWS::kVraagOpnieuwBegin);
    ASSERT_EQ(vragen.size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(vragen.first(),
              QStringLiteral("TARVO kan geen verbinding leggen naar de rente-server van Oranjebank.  Is er een "
                             "internetverbinding?\rWilt u blijven proberen om verbinding te leggen naar de website "
                             "van Oranjebank? \r(Het adres van de rente-server staat onder Instellingen \u2192 "
                             "Kantoor, tabblad \"Oranjebank Rentetool\", veld \"Server\".)\r\r(Als u voor \" "
                             "nee\"  kiest, dan geldt deze keuze totdat u dit programma opnieuw opstart)"));
    EXPECT_FALSE(INGrenteWS::inGebruik()) << "off until the program starts again";
    LeningdeelViewPlaneT &p = c2->Plane();
    EXPECT_EQ(p.cmbxRentevastperiode->GetItems(),
              (QStringList{QStringLiteral("Variabel"), QStringLiteral("1 jaar vast"), QStringLiteral("5 jaar vast"),
                           QStringLiteral("10 jaar vast"), QStringLiteral("20 jaar vast"),
                           QStringLiteral("30 jaar vast")}));
    const QStringList rijen = c2->RentelijstTeksten();
    ASSERT_FALSE(rijen.isEmpty());
    EXPECT_EQ(rijen.first(), LeningdeelPageControllerT::RentetoolZonderRentes(QStringLiteral("Oranjebank"),
                                                                              INGrenteWS::kGeenVerbinding));
}

// The relay as the demonstration office's service starts it: it makes the
// price tool's key in the secret store, where the program reads it, and
// answers the question that carries it. The relay runs on a free port, so
// the adviser types its address on the office settings' tab "ING
// Rentetool" (nothing else); the rate look-up of C.2 then goes to it
// without a restart.
TEST_F(ProgramINGRenteTool, TheDemonstrationOfficesRelayAnswersWithTheKeyItMade)
{
    standintest::StandinDienstT dienst(QStringLiteral("standins/si-centraal"), QString(),
                                       {QStringLiteral("--rentesleutel-uit-kluis")});
    ASSERT_GT(dienst.poort(), 0);
    EXPECT_GE(ingrente::ApiKey().size(), 20) << "made by the relay at its first start, none built in";
    ASSERT_TRUE(kantoor_walk::typInKantoorInstellingen(
        *browse->form(), {{&TfrmKantoorInstellingen::edtINGRenteToolHost, dienst.host()}}))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(ingrente::RelayHost(), QUrl(dienst.host()));
    ASSERT_TRUE(INGrenteWS::inGebruik()) << "the stored relay is used at once";
    const qsizetype voor = dienst.verzoeken().size();
    LeningdeelPageControllerT *c2 = naarLeningdeel1();
    ASSERT_NE(c2, nullptr);
    EXPECT_TRUE(c2->RentelijstTeksten().contains(QStringLiteral("30 jaar vast")))
        << c2->RentelijstTeksten().join('|').toStdString() << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(c2->Plane().memINGrente->GetVisible());
    EXPECT_GT(dienst.verzoeken().size(), voor) << "answered by the relay";
    EXPECT_TRUE(dialogs.texts().filter(QStringLiteral("API-sleutel")).isEmpty()) << dialogs.texts().join('|').toStdString();
    schermafdruk(QStringLiteral("-c2-ing-demonstratie"));
}

// The bridging loan OB.1 behind an ING loan part takes the relay's bridging
// rate (the variable base rate 4.40 plus 1.00).
TEST_F(ProgramINGOverbrugging, TheBridgingLoanTakesTheRelaysBridgingRate)
{
    centraaltest::CentraalDienstT dienst(nullptr);
    ASSERT_GT(dienst.poort(), 0);
    ASSERT_TRUE(KantoorGeheimFieldT::secretStore().put(ingrente::kApiKeyNaam, QStringLiteral("demonstratie-sleutel")));
    ASSERT_TRUE(InstalleerINGRenteTool(QUrl(dienst.host())));
    ASSERT_NE(naarLeningdeel1(), nullptr);
    forward();
    constructie_walk::voorbijNormtoets(*this);
    auto *ob = page<OverbruggingPageControllerT>();
    ASSERT_NE(ob, nullptr) << dialogs.texts().join('|').toStdString();
    OverbruggingViewPlaneT &p = ob->Plane();
    EXPECT_EQ(ob->Maatschappij(), 272);
    EXPECT_DOUBLE_EQ(p.edtOverbruggingRente->GetValue(), 5.40);
    EXPECT_FALSE(p.lblRenteNietBekend->GetVisible());
    EXPECT_TRUE(dialogs.texts().filter(INGrenteWS::kVraagOpnieuwBegin).isEmpty())
        << dialogs.texts().join('|').toStdString();
}
