// The program's road to the SpaarSlim page and the SNS income-account pages:
// a calculation opened from the browse window, its advice item picked and
// the calculation's pages walked. With the lender data of a Goudse SpaarSlim
// arrangement C.4 follows the construction overview before the loan parts;
// an SNS extra-income loan part of a second mortgage shows its income
// account after its C.2; a
// calculation that carries the SNS extra-income mortgage asks its starting
// points on the tab "Hypotheek".

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/construction/SnsEihConstructiePage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/SnsEihPage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"

#include <QApplication>
#include <QGroupBox>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lender data beside the shipped demonstration products: the SpaarSlim
// arrangement with its two loan products, and the SNS extra-income loan
// product in the SNS arrangement.
const char *const kLenderData[] = {
    "INSERT INTO Arrangement VALUES ('GDSSS', 'Goudse SpaarSlim Hypotheek', 132, 132, 1, 'TP-GDSSS', '', "
    "'GDSSS', 'Goudse SpaarSlim Hypotheek', 'VH', 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
    "INSERT INTO ArrangementLening VALUES ('GDSSS', 'GDSSP', 1)",
    "INSERT INTO ArrangementLening VALUES ('GDSSS', 'GDSAF', 2)",
    "INSERT INTO Lening VALUES ('GDSSP', 'SpaarSlim spaardeel', 132, 1, 3, 46330, 0, 0, 0, 0, 'VH', 'Spaar', "
    "'GDSSP', 0, 0, 0)",
    "INSERT INTO Lening VALUES ('GDSAF', 'SpaarSlim aflossingsvrij deel', 132, 1, 1, 46330, 0, 0, 0, 0, 'VH', "
    "'Aflossingsvrij', 'GDSAF', 0, 0, 0)",
    "INSERT INTO RVP VALUES ('GDSSP-10', 'GDSSP', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10)",
    "INSERT INTO RVP VALUES ('GDSAF-10', 'GDSAF', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10)",
    "INSERT INTO Rentes VALUES ('GDSSP-10', 4.1, 0, 125, 0, 46023)",
    "INSERT INTO Rentes VALUES ('GDSAF-10', 4.3, 0, 125, 0, 46023)",
    "INSERT INTO ArrangementLening VALUES ('ZB', 'SNSEIH', 2)",
    "INSERT INTO Lening VALUES ('SNSEIH', 'SNS Extra Inkomen Hypotheek', 167, 1, 1, 46350, 0, 0, 0, 0, 'ZB', "
    "'Aflossingsvrij', 'SNSEIH', 0, 0, 0)",
    "INSERT INTO RVP VALUES ('SNSEIH-12', 'SNSEIH', '12 jaar vast', 1, 0, 144, 0, 0, 0, 0, 10)",
    "INSERT INTO Rentes VALUES ('SNSEIH-12', 5.0, 0, 125, 0, 46023)",
    "UPDATE Maatschappij SET HeeftValidatieInfo = 1 WHERE GUID IN (132, 167)",
    "INSERT INTO ArrangementValidatie SELECT '132', Validatie FROM ArrangementValidatie WHERE Arrangement = '0'",
    "INSERT INTO ArrangementValidatie SELECT '167', Validatie FROM ArrangementValidatie WHERE Arrangement = '0'",
};

class ProgramSpaarSlimEnSNS : public ProgramVerscheeptTest
{
protected:
    ProgramSpaarSlimEnSNS() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    // aSoort: the kind of transaction of the calculation.
    void start(const QString &anArrangement, bool aSNS = false, int aSoort = 1)
    {
        QStringList sql;
        for (const char *regel : kLenderData)
            sql << QString::fromUtf8(regel);
        ASSERT_NO_FATAL_FAILURE(wijzigProducten(sql));
        sArrangement = anArrangement;
        sSNS = aSNS;
        sSoort = aSoort;
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        h.BurgerlijkeStaat.setValue(2);
        OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Kerkstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("3"));
        hoofd.Plaats.setValue(QStringLiteral("Utrecht"));
        hoofd.VVW.setValue(400000);
        // A SpaarSlim mortgage has old-regime room for its interest-only part.
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(sArrangement == QLatin1String("GDSSS") ? 400000.0
                                                                                                        : 0.0);
        // The client owns the home they live in.
        hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
        // A second mortgage goes on that home: worth € 400.000, with a first
        // mortgage of € 150.000 at SNS.
        if (sSoort == 2) {
            HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
            koop.VVW.setValue(400000);
            koop.Executiewaarde.setValue(360000);
            koop.WOZwaarde.setValue(400000);
            koop.EigendomsPercentageClient.setValue(100);
            koop.HypothecaireInschrijving.setValue(500000);
            koop.Deel1.OorsprBedrag->setValue(150000);
            koop.Deel1.BedragBox1->setValue(150000);
            koop.Deel1.Rente->setValue(3.5);
            koop.Deel1.SoortHypotheek->setValue(SoortHypotheekT(1));
            koop.Deel1.IngangsDatum->setValue(MakeDate(1, 3, 2015));
            koop.Deel1.Looptijd->setValue(360);
            koop.Deel1.RVP->setValue(120);
            koop.Deel1.OorsprRVP->setValue(120);
            koop.Deel1.Nummer->setValue(QStringLiteral("1"));
            koop.Geldverstrekker.setValue(QStringLiteral("SNS Bank"));
        }
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Aankoop Kerkstraat"));
        item.Ingangsdatum.setValue(MakeDate(1, 9, 2026));
        item.SoortScenario.setValue(sSoort);
        item.ArrangementId.setValue(sArrangement);
        item.MaximaalRenteVastPeriode.setValue(11);
        item.MaximaalhypLooptijd.setValue(30);
        item.AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(200000.0);
        item.ScenarioSpecialsID.getObject().SNSEIHaangevinkt.setValue(sSNS);
    }

    // From the browse window past the collateral choice to H.1.
    void naarH1()
    {
        openFromBrowseWithoutMessages();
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
    }
    // On from H.1 past the advice fee to the construction overview.
    void naarOverzicht()
    {
        naarH1();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        dashboard_walk::voorbijAanvullingen(*this);
        ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << waar();
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    }

    // A second mortgage on the current home with the SNS extra-income
    // mortgage: H.1, its starting points (no exception, a principal of
    // € 50.000), the advice fee and the situation's pages to the
    // construction overview.
    void naarOverzichtTweedeHypotheek()
    {
        openFromBrowseWithoutMessages();
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waar();
        keuze->KiesOnderpand(0);
        keuze->KiesMutatie(2);
        forward();
        ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
        forward();
        auto *sns = page<SnsEihPageControllerT>();
        ASSERT_NE(sns, nullptr) << waar();
        sns->Plane().cmbbxUitzondering->SetValue(2);
        sns->Plane().cmbbxUitzondering->DoChange();
        sns->Plane().edtHoofdsom->SetValue(50000);
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        for (int i = 0; i < 6 && !page<ConstructieLeningDeelPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            // The second mortgage's page: no transfer tax (the home stays
            // the client's); the new registration covers the 150 % the
            // extra-income mortgage asks.
            if (auto *h5 = page<TweedeHypotheekGegevensPageControllerT>()) {
                FloatControlAdapterT *belasting = h5->Plane().edtOverdrachtsbelasting;
                if (belasting->GetVisible() && belasting->IsEmpty()) {
                    belasting->SetValue(0.0);
                    belasting->DoChange();
                    belasting->DoExit();
                }
                FloatControlAdapterT *inschrijving = h5->Plane().edtHypothecaireinschrijving;
                inschrijving->SetValue(100000);
                inschrijving->DoChange();
                inschrijving->DoExit();
            }
            dashboard_walk::kiesArrangement(*this);
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor)
                << waar() << " on " << wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString();
        }
        ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << waar();
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    }

    // On from C.1 past the distribution C.1a of the two loan parts: half of
    // each box in each.
    void voorbijVerdeling()
    {
        forward();
        auto *verdeling = page<LeningdeelVerdelingPageControllerT>();
        ASSERT_NE(verdeling, nullptr) << waar();
        const double totalen[] = {verdeling->TotaalBox1(), verdeling->TotaalBox3()};
        FloatControlAdapterT *rij1[] = {verdeling->Plane().edtBedragBox1[0], verdeling->Plane().edtBedragBox3[0]};
        for (int i = 0; i < 2; ++i) {
            rij1[i]->SetValue(std::round(totalen[i] / 2));
            rij1[i]->DoChange();
            rij1[i]->DoExit();
        }
        forward();
    }

    // The page on the tab, in a window of a usual size: no control overlaps
    // another or is cut off (and a picture when asked for).
    void netjes(int aTab, QWidget *aReferentiePanel, const QString &aNaam)
    {
        wizard->View()->resize(1280, 800);
        QApplication::processEvents();
        QList<QGroupBox *> groepen;
        for (QGroupBox *g : wizard->View()->Tabs()->widget(aTab)->findChildren<QGroupBox *>())
            if (g->isVisible() && g != aReferentiePanel)
                groepen << g;
        ASSERT_FALSE(groepen.isEmpty());
        page_layout::expectTidy(groepen);
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), aNaam)));
        }
    }

    static inline QString sArrangement;
    static inline bool sSNS = false;
    static inline int sSoort = 1;
};

TEST_F(ProgramSpaarSlimEnSNS, ASpaarSlimCalculationShowsC4BeforeTheLoanParts)
{
    start(QStringLiteral("GDSSS"));
    naarOverzicht();
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr);
    ASSERT_TRUE(overzicht->Plane().GetLening(0)->GetItems().contains(QStringLiteral("SpaarSlim spaardeel")))
        << overzicht->Plane().GetLening(0)->GetItems().join('|').toStdString();
    overzicht->KiesLening(0, QStringLiteral("GDSSP"));
    overzicht->KiesLening(1, QStringLiteral("GDSAF"));
    voorbijVerdeling();
    auto *c4 = page<ConstructieSpecifiekPageControllerT>();
    ASSERT_NE(c4, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    ConstructieSpecifiekViewPlaneT &p = c4->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("De Goudse SpaarSlim constructie"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().Image1))
        << "the page stands on its tab";
    const double hoofdsom = p.edtHoofdsom->GetValue();
    ASSERT_GT(hoofdsom, 0);

    // The adviser splits the mortgage and goes on to loan part 1.
    p.edtSpaardeel->SetValue(std::round(hoofdsom * 0.5));
    p.edtSpaardeel->DoChange();
    // The calculation's box split (page H.7) leaves a box-3 part: none of it
    // goes into the savings part.
    if (p.edtBox3Spaardeel->IsEmpty())
        p.edtBox3Spaardeel->SetValue(0);
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    EXPECT_EQ(c2->Nummer(), 1);
    auto *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(item->HypotheekConstructie.getHypConstructie().Spaardeel.getValue(), std::round(hoofdsom * 0.5));
}

TEST_F(ProgramSpaarSlimEnSNS, ScreenshotOfC4ShowsNoOverlappingOrCutOffControls)
{
    start(QStringLiteral("GDSSS"));
    naarOverzicht();
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr);
    overzicht->KiesLening(0, QStringLiteral("GDSSP"));
    overzicht->KiesLening(1, QStringLiteral("GDSAF"));
    voorbijVerdeling();
    auto *c4 = page<ConstructieSpecifiekPageControllerT>();
    ASSERT_NE(c4, nullptr) << waar();
    netjes(tabConstructie, c4->Plane().getForm().referentiePanel(), QStringLiteral("-c4.png"));
}

// The SNS extra-income mortgage is a second mortgage on the current home
// without a renovation, so the whole loan stands in box 3 (a purchase puts
// the loan in box 1, which this product never holds).
TEST_F(ProgramSpaarSlimEnSNS, AnSnsExtraIncomeLoanPartShowsItsIncomeAccountAfterC2)
{
    start(QStringLiteral("ZB"), true, 2);
    ASSERT_NO_FATAL_FAILURE(naarOverzichtTweedeHypotheek());
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr);
    ASSERT_TRUE(overzicht->Plane().GetLening(0)->GetItems().contains(QStringLiteral("SNS Extra Inkomen Hypotheek")))
        << overzicht->Plane().GetLening(0)->GetItems().join('|').toStdString();
    overzicht->KiesLening(0, QStringLiteral("SNSEIH"));
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    // The adviser picks the product's period; the principal agreed for the
    // extra-income mortgage is what this only loan part holds in box 3.
    LeningdeelViewPlaneT &p = c2->Plane();
    p.cmbxRentevastperiode->SetItemIndex(0);
    p.cmbxRentevastperiode->DoChange();
    ASSERT_EQ(p.edtBedragBox1->GetValue(), 0);
    ASSERT_GT(p.edtBedragBox3->GetValue(), 0);
    wizard->GetBerekeningItem()->ScenarioSpecialsID.getObject().SNSEIHhoofdsom.setValue(p.edtBedragBox3->GetValue());
    forward();
    auto *sns = page<SnsEihConstructiePageControllerT>();
    ASSERT_NE(sns, nullptr) << waar() << " on "
                            << (wizard->CurrentPage()
                                    ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString()
                                    : std::string("nothing"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(sns->Plane().TitleCaption->GetCaption(), QStringLiteral("Invoergegevens SNS inkomensrekening"));
    EXPECT_EQ(sns->Plane().getPageCode(), QStringLiteral("SNS.3"));
    netjes(tabConstructie, sns->Plane().getForm().referentiePanel(), QStringLiteral("-sns3.png"));
}

// The SNS extra-income mortgage is offered on the current home (H.1 keeps
// the mark only there): a second mortgage.
TEST_F(ProgramSpaarSlimEnSNS, ACalculationWithTheSnsExtraIncomeMortgageAsksItsStartingPoints)
{
    start(QStringLiteral("ZB"), true, 2);
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    // A second mortgage on the client's current home.
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    ASSERT_EQ(items.value(0), OnderpandKeuzePageControllerT::kHuidigeClient) << items.join('|').toStdString();
    keuze->KiesOnderpand(0);
    keuze->KiesMutatie(2);
    forward();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
    forward();
    auto *sns = page<SnsEihPageControllerT>();
    ASSERT_NE(sns, nullptr) << waar() << " on "
                            << (wizard->CurrentPage()
                                    ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString()
                                    : std::string("nothing"))
                            << ", marked "
                            << wizard->GetBerekeningItem()->ScenarioSpecialsID.getObject().SNSEIHaangevinkt.getValue()
                            << " kind " << wizard->GetBerekeningItem()->SoortScenario.getValue();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    SnsEihViewPlaneT &p = sns->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("SNS.2"));
    p.cmbbxUitzondering->SetValue(1);
    p.cmbbxUitzondering->DoChange();
    netjes(tabHypotheek, p.getForm().referentiePanel(), QStringLiteral("-sns2.png"));
    p.cmbbxUitzondering->SetValue(2);
    p.cmbbxUitzondering->DoChange();
    p.edtHoofdsom->SetValue(50000);
    forward();
    EXPECT_EQ(page<SnsEihPageControllerT>(), nullptr) << "the page was left: " << waar();
    auto *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getObject();
    EXPECT_EQ(s.SNSEIHUitzondering.getValue(), 2);
    EXPECT_DOUBLE_EQ(s.SNSEIHhoofdsom.getValue(), 50000);
}

} // namespace
