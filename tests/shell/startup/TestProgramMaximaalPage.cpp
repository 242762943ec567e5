// The program's road to the maximum page M.1 and past it: a purchase whose
// calculation has no arrangement yet, opened from the browse window, through
// the collateral choice, H.1 and the advice fee to M.1, the last page of the
// tab "Hypotheek". M.1 shows the lender grid of the shipped product database;
// the adviser clicks another arrangement's row and goes forward: the
// calculation keeps that arrangement and the construction tab offers its
// loan products. The dossier is the construction tests' purchase with an
// income of its own.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "calculation/maximum/INGRenteService.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "core/platform/SecretStore.h"
#include "exchange/rates/INGRenteTool.h"
#include "model/ModelKantoorGeheimen.h"
#include "pages/construction/INGRenteToolKoppeling.h"
#include "pages/mortgage/addon/VerbouwinggegevensPage.h"
#include "pages/mortgage/addon/ZachteCriteriaPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalAdviesPaginas.h"
#include "pages/mortgage/maximum/MaximaalKenmerkenForm.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "core/platform/EnvironmentInstellingen.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "ui/controls/GridTeksten.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace {

class ProgramMaximaalPage : public ProgramVerscheeptTest
{
protected:
    ProgramMaximaalPage() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }

    // The purchase of "Kerkstraat 3" (a house type every shipped lender
    // takes) for 400,000 (forced-sale value 360,000) with 200,000 of own
    // money, without an arrangement; the client earns 6,000 a month with
    // 8 % holiday pay.
    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        item.ArrangementId.setValue(QString());
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(400000.0);
        aankoop.VOVWaardeNaVerbouwing.setValue(400000.0);
        aankoop.EWWaardeNaVerbouwing.setValue(360000.0);
        aankoop.EigenGeld.setValue(200000.0);
        aankoop.NHG.setValue(false);
        OnderpandItemDataT &woning =
            dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        woning.SoortWoning.setValue(decltype(woning.SoortWoning.getValue())(1)); // a type every shipped lender takes
        AnalyseInkomenDataT &ink = dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(6000.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(40);
        loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
    }

    // From the browse window to M.1.
    void naarMaximaal()
    {
        openFromBrowseWithoutMessages();
        if (!fEigenMaat)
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
        for (int i = 0; i < 4 && !page<MaximaalPageControllerT>(); ++i)
            if (page<AankoopBestaandeBouwGegevensPageControllerT>() || page<VerbouwinggegevensPageControllerT>() ||
                page<ZachteCriteriaInventarisatiePage1ControllerT>())
                forward();
        ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << waar();
    }

    // The window at the size the program gives it rather than the walk's.
    bool fEigenMaat = false;
};

} // namespace

TEST_F(ProgramMaximaalPage, ChoosingAnArrangementOnM1LeadsToItsProductsOnTheConstructionTab)
{
    // The product layer and the lender rules as start-up builds them.
    bouwProducten();
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(maximaal->Plane().getPageCode(), QStringLiteral("M.1"));
    EXPECT_EQ(maximaal->Plane().TitleCaption->GetCaption(), MaximaalPageControllerT::kTitel);
    EXPECT_TRUE(maximaal->Plane().DescriptionCaption->GetCaption().startsWith(QStringLiteral("Benodigd bedrag is ")));

    // The grid of the shipped arrangements that offer the purchase.
    const MaximaalGridT &grid = maximaal->Grid();
    ASSERT_NE(maximaal->Resultaten(), nullptr) << maximaal->Plane().Form().lblMelding->text().toStdString();
    ASSERT_GT(maximaal->Resultaten()->Count(), 1);
    ASSERT_EQ(maximaal->RijAantal() - 1, maximaal->Resultaten()->Count());
    QStringList ids;
    for (int r = 1; r < maximaal->RijAantal(); ++r)
        ids << grid.Cel(mkID, r);
    EXPECT_TRUE(ids.contains(QStringLiteral("KL"))) << ids.join('|').toStdString();
    ASSERT_TRUE(ids.contains(QStringLiteral("OB"))) << ids.join('|').toStdString();
    EXPECT_FALSE(ids.contains(QStringLiteral("VH"))) << "lender 355 never takes part";
    EXPECT_TRUE(grid.Toont(mkMarktwaarde)) << "a purchase shows the loan-to-value";
    EXPECT_EQ(grid.Cel(mkMarktwaarde, 1).isEmpty(), false);
    // The possible arrangements come first; without an arrangement the
    // first row is chosen.
    EXPECT_EQ(grid.Cel(mkExplain, 1), QStringLiteral("1"));
    EXPECT_EQ(maximaal->GekozenId(), ids.value(0));
    EXPECT_TRUE(maximaal->Mogelijk());

    {
        SCOPED_TRACE("M.1");
        QApplication::processEvents();
        QList<QGroupBox *> groepen;
        for (QGroupBox *g : wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>())
            if (g->isVisible())
                groepen << g;
        ASSERT_FALSE(groepen.isEmpty());
        page_layout::expectTidy(groepen);
        // The grid's headers whole, its amounts with thousands points
        // ("209.571", not "209571").
        QTableWidget &grid = *maximaal->Plane().Form().MainGrid;
        page_layout::expectTekstenHeel(grid, QStringLiteral("M.1"));
        EXPECT_EQ(page_layout::bedragenZonderPunten(grid).join(QLatin1Char('|')).toStdString(), "");
        // The maximum of a row as the grid shows it: "€"-less, with points.
        const int kolom = maximaal->Grid().GridKolom(mkMaxLening);
        const auto *tekenaar = qobject_cast<QStyledItemDelegate *>(grid.itemDelegate());
        ASSERT_NE(tekenaar, nullptr);
        const QString maximum = grid.item(0, kolom)->text().trimmed();
        ASSERT_GE(maximum.size(), 4) << maximum.toStdString();
        EXPECT_EQ(tekenaar->displayText(maximum, grid.locale()), MetDuizendtallen(maximum));
        EXPECT_TRUE(tekenaar->displayText(maximum, grid.locale()).contains(u'.')) << maximum.toStdString();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"),
                                                                          QStringLiteral("-M1.png"))));
        }
    }

    // The adviser clicks the row of "OB" and goes forward.
    QTableWidget &tabel = *maximaal->Plane().Form().MainGrid;
    const int rij = int(ids.indexOf(QStringLiteral("OB")));
    const QModelIndex cel = tabel.model()->index(rij, grid.GridKolom(mkProduct));
    tabel.scrollTo(cel);
    QTest::mouseClick(tabel.viewport(), Qt::LeftButton, {}, tabel.visualRect(cel).center());
    EXPECT_EQ(maximaal->GekozenId(), QStringLiteral("OB"));
    EXPECT_TRUE(maximaal->RijGekozen());
    EXPECT_TRUE(maximaal->Mogelijk()) << grid.Cel(mkInformatie, rij + 1).toStdString();
    forward();

    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ArrangementId.getValue(), QStringLiteral("OB"));
    EXPECT_EQ(item->MaximaalhypLooptijd.getValue(), 30);
    EXPECT_EQ(item->MaximaalRenteVastPeriode.getValue(), 11);
    const QStringList producten = overzicht->Plane().GetLening(0)->GetItems();
    EXPECT_TRUE(producten.contains(QStringLiteral("Oranjebank Annuïteitenhypotheek"))) << producten.join('|').toStdString();
    EXPECT_FALSE(producten.contains(QStringLiteral("Kustlicht Annuïteitenhypotheek")))
        << producten.join('|').toStdString();
}

// With the rate tool's relay configured (standins/si-centraal on a free
// port), the maximum test asks it for ING's lender: the row of "OB" tests at
// the relay's rate, the other lenders at the product database's.
TEST_F(ProgramMaximaalPage, WithTheRateToolsRelayINGsRowTestsAtTheRelaysRate)
{
    QTemporaryDir vang;
    centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path());
    bouwProducten();
    struct OpruimenT
    {
        ~OpruimenT()
        {
            VerwijderINGRenteTool();
            ZetINGRenteToolActief(true);
            // The machine names the demonstration relay's host: with the key
            // left behind, the next start of this program would install it.
            KantoorGeheimFieldT::secretStore().remove(ingrente::kApiKeyNaam);
        }
    } opruimen;
    ASSERT_TRUE(KantoorGeheimFieldT::secretStore().put(ingrente::kApiKeyNaam, QStringLiteral("demonstratie-sleutel")));
    ASSERT_TRUE(InstalleerINGRenteTool(QUrl(dienst.host())));
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    ASSERT_NE(maximaal->Resultaten(), nullptr);
    const MaximaalCalculationResultT *ob = nullptr;
    for (int i = 0; i < maximaal->Resultaten()->Count(); ++i)
        if (maximaal->Resultaten()->GetResult(i)->ArrangementCode == QLatin1String("OB"))
            ob = maximaal->Resultaten()->GetResult(i);
    ASSERT_NE(ob, nullptr);
    const QStringList vragen = QDir(vang.path()).entryList({QStringLiteral("centraal-GetRenteInfo-*.txt")});
    ASSERT_FALSE(vragen.isEmpty()) << "the maximum test asked the relay";
    // Both of the test's rates were one question: 120 months fixed, on
    // about 53 % of the value, with the payment-account discount.
    EXPECT_EQ(vragen.size(), 1);
    QFile vraag(QDir(vang.path()).filePath(vragen.first()));
    ASSERT_TRUE(vraag.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(vraag.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("revisionPeriodMonths&gt;120&lt;"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("code&gt;ABK&lt;")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("date&gt;2026-06-26&lt;"))) << "dated by the program's clock";
    // The relay's rule: 3.85 + 0.25 (no active payment account) + 0 (LTV
    // under 60 %) - 0.25 (the discount "ABK") + 0.25 (day rate).
    EXPECT_DOUBLE_EQ(ob->Toetsrente2, 4.10);
    EXPECT_DOUBLE_EQ(ob->Toetsrente, 4.10);
    EXPECT_TRUE(dialogs.texts().filter(INGrenteWS::kVraagOpnieuwBegin).isEmpty())
        << dialogs.texts().join('|').toStdString();
}

TEST_F(ProgramMaximaalPage, TheInfoButtonOfARowShowsTheArrangementsAdvicePages)
{
    bouwProducten();
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    const MaximaalGridT &grid = maximaal->Grid();
    // A row the lender would refuse when there is one, else the last row.
    int rij = maximaal->RijAantal() - 1;
    for (int r = 1; r < maximaal->RijAantal(); ++r)
        if (grid.Cel(mkExplain, r) != QLatin1String("1")) {
            rij = r;
            break;
        }
    ASSERT_GE(rij, 1);
    const bool mogelijk = grid.Cel(mkExplain, rij) == QLatin1String("1");
    const QString id = grid.Cel(mkID, rij);
    QString titel;
    QString map;
    int paginas = 0;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto &venster = dynamic_cast<TfrmMaximaalAdvies &>(aVenster);
        titel = venster.windowTitle();
        map = venster.Map();
        venster.resize(900, 600);
        venster.show();
        QApplication::processEvents();
        for (int k = 1; k <= TfrmMaximaalAdvies::kKnoppen; ++k)
            paginas += venster.SpeedButton(k)->isEnabled() ? 1 : 0;
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(venster.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-M1-info.png"))));
        }
        venster.hide();
        return int(QDialog::Rejected);
    });
    QToolButton *knop = grid.InfoKnop(rij);
    ASSERT_NE(knop, nullptr);
    knop->click();
    EXPECT_EQ(maximaal->GekozenId(), id);
    const MaximaalCalculationResultT *r = maximaal->Resultaat(id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(titel, (mogelijk ? MaximaalAdviesPaginasT::kTitelArrangement : MaximaalAdviesPaginasT::kTitelValidatie) +
                         r->ProductNaam())
        << dialogs.texts().join('|').toStdString();
    EXPECT_GT(paginas, 0);
    EXPECT_FALSE(map.isEmpty());
    EXPECT_FALSE(QDir(map).exists()) << "the pages are gone once the viewer closed";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(ProgramMaximaalPage, ForwardOnARowTheLenderRefusesStaysOnM1)
{
    bouwProducten();
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    const MaximaalGridT &grid = maximaal->Grid();
    int rij = 0;
    for (int r = 1; r < maximaal->RijAantal() && rij == 0; ++r)
        if (grid.Cel(mkExplain, r) != QLatin1String("1") && grid.Cel(mkExplain, r) != QLatin1String("4"))
            rij = r;
    ASSERT_GE(rij, 1) << "the shipped products hold a row the lender refuses";
    maximaal->SelecteerRegel(rij);
    ASSERT_FALSE(maximaal->Mogelijk());
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    forward();
    EXPECT_EQ(page<MaximaalPageControllerT>(), maximaal) << "the page stays";
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().at(0).endsWith(QStringLiteral("Doorgaan?")) ||
                dialogs.texts().at(0).endsWith(QStringLiteral("Wilt u toch doorgaan?")))
        << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(wizard->GetBerekeningItem()->ArrangementId.getValue().isEmpty());
    dialogs.clear();
}

TEST_F(ProgramMaximaalPage, GoingBackFromM1KeepsTheCalculationsArrangement)
{
    bouwProducten();
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    ASSERT_FALSE(maximaal->GekozenId().isEmpty());
    wizard->View()->BackButton()->click();
    run();
    EXPECT_EQ(page<MaximaalPageControllerT>(), nullptr);
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ArrangementId.getValue(), QString()) << "only going forward stores the choice";
}

TEST_F(ProgramMaximaalPage, TheExportMakesTheMaximumDocumentInTheDossiersFolderAndHandsItToTheDesktop)
{
    bouwProducten();
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    dialogs.clear();
    DesktopOpenRecorderT bureaublad;
    maximaal->Plane().btnPrint->Click();
    run();
    EXPECT_EQ(page<MaximaalPageControllerT>(), maximaal) << "the page stays";
    ASSERT_EQ(bureaublad.geopend.size(), 1) << dialogs.texts().join('|').toStdString();
    const QFileInfo document(bureaublad.geopend.first().toLocalFile());
    ASSERT_TRUE(document.isFile());
    EXPECT_TRUE(document.fileName().endsWith(QStringLiteral("    Maximaal berekening.docx")))
        << document.fileName().toStdString();
    // Below the output folder, in the dossier's own folder.
    EXPECT_EQ(QFileInfo(document.absolutePath()).absolutePath(),
              QDir::cleanPath(QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).absolutePath()));
    const QByteArray xml = docx_test::deel(document.filePath(), QStringLiteral("word/document.xml"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
    const QString tekst = docx_test::tekst(xml);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Maximale hypotheek"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Gewenste hypotheek"))) << "the tested data, written under the progress window";
    EXPECT_TRUE(tekst.contains(QStringLiteral("Looptijd hypotheek:")));
    EXPECT_EQ(docx_test::aantal(xml, QStringLiteral("w:tbl")), 1) << "the table per lender";
    EXPECT_FALSE(dialogs.texts().join('|').contains(MaximaalPageControllerT::kExportNietBeschikbaar));
}

namespace {

// The same road with the shipped product data of which the arrangement "OB"
// carries the code "ABN", an arrangement with product features.
class ProgramMaximaalKenmerken : public ProgramMaximaalPage
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fAbnMap.isValid());
        fAbnPad = fAbnMap.path() + QStringLiteral("/productdb-abn.db");
        ProductDbInstallerT::build(fAbnPad, ProductDbInstallerT::shippedSql().replace(QStringLiteral("'OB'"),
                                                                                       QStringLiteral("'ABN'")));
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }

    // The program installs the shipped data when it starts; the changed copy
    // takes its place afterwards.
    QTemporaryDir fAbnMap;
    QString fAbnPad;
    // After the folder: the shipped copy's path comes back before it goes.
    std::optional<ScopedProductDbPadT> fAbn;
};

} // namespace

TEST_F(ProgramMaximaalKenmerken, TheFeaturesTabShowsThePanelOfAnArrangementWithItsLiveTotal)
{
    bouwProducten();
    fAbn.emplace(fAbnPad);
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    TfrmMaximaalPerMaatschappij &f = maximaal->Plane().Form();

    // The adviser opens the tab "Productgerelateerde kenmerken".
    QTabBar *tabs = f.PageControl->tabBar();
    ASSERT_EQ(tabs->tabText(TfrmMaximaalPerMaatschappij::tabKenmerken), QStringLiteral("Productgerelateerde kenmerken"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TfrmMaximaalPerMaatschappij::tabKenmerken).center());
    ASSERT_EQ(f.PageControl->currentIndex(), int(TfrmMaximaalPerMaatschappij::tabKenmerken));
    QListWidget *lijst = f.lstviewSpecials;
    ASSERT_TRUE(lijst->isVisible());
    QListWidgetItem *abn = nullptr;
    QStringList codes;
    for (int i = 0; i < lijst->count(); ++i) {
        codes << lijst->item(i)->data(Qt::UserRole).toString();
        if (codes.last() == QLatin1String("ABN"))
            abn = lijst->item(i);
    }
    QStringList resultaten;
    for (int i = 0; maximaal->Resultaten() && i < maximaal->Resultaten()->Count(); ++i)
        resultaten << maximaal->Resultaten()->GetResult(i)->ArrangementCode;
    ASSERT_NE(abn, nullptr) << codes.join('|').toStdString() << " of " << resultaten.join('|').toStdString();
    EXPECT_FALSE(codes.contains(QStringLiteral("KL"))) << "an arrangement without features is not listed";
    EXPECT_EQ(abn->text(), QStringLiteral("Oranjebank Hypotheek"));

    // Choosing it shows its panel; checking the payment package changes the
    // total at once.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualItemRect(abn).center());
    auto *paneel = f.Kenmerken.get<QGroupBox>(QStringLiteral("pnlABNAMRO"));
    EXPECT_TRUE(paneel->isVisible());
    auto *totaal = f.Kenmerken.get<QLabel>(QStringLiteral("lblABNAMROTotaal"));
    EXPECT_EQ(totaal->text(), QStringLiteral("0,0%"));
    auto *betaalpakket = f.Kenmerken.get<QCheckBox>(QStringLiteral("chkABNAMROBetaalrek"));
    ASSERT_TRUE(betaalpakket->isVisible());
    QTest::mouseClick(betaalpakket, Qt::LeftButton, {}, QPoint(8, betaalpakket->height() / 2));
    EXPECT_TRUE(betaalpakket->isChecked());
    EXPECT_EQ(totaal->text(), QStringLiteral("-0,2%"));
    QApplication::processEvents();
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"),
                                                                      QStringLiteral("-M1-kenmerken.png"))));
    }

    // The calculation holds the option at once.
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ABNAMROBetaalrek.getValue());
}

namespace {

// On the adviser's laptop (1366 × 768), where the suite runs, at the size
// the program gives the window: M.1's lender grid shows the arrangement, its
// maximum, the monthly costs and the button "Informatie" without sideways
// scrolling; the other columns may lie beyond the edge, and the column tab
// lets the adviser choose which of them show.
class ProgramMaximaalPageLaptop : public ProgramMaximaalPage
{
protected:
    ProgramMaximaalPageLaptop() { fEigenMaat = true; }
    page_layout::LaptopVenstersT fLaptop;
};

TEST_F(ProgramMaximaalPageLaptop, TheLenderGridsKeyColumnsShowWithoutSidewaysScrolling)
{
    bouwProducten();
    naarMaximaal();
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr);
    QWidget &venster = *wizard->View()->window();
    page_layout::expectVensterOpLaptop(venster, QStringLiteral("M.1"));
    QTableWidget &grid = *maximaal->Plane().Form().MainGrid;
    ASSERT_EQ(grid.horizontalScrollBar()->value(), 0);
    const int zichtbaar = grid.viewport()->width();
    for (const int kolom : {int(mkProduct), int(mkMaxLening), int(mkAnnRente), int(mkInformatie)}) {
        const int gridKolom = maximaal->Grid().GridKolom(kolom);
        ASSERT_GE(gridKolom, 0) << MaximaalKolomKop(kolom, false).toStdString();
        const int rechts = grid.columnViewportPosition(gridKolom) + grid.columnWidth(gridKolom);
        EXPECT_LE(rechts, zichtbaar) << MaximaalKolomKop(kolom, false).toStdString() << " ends at " << rechts
                                     << " px of the " << zichtbaar << " the grid shows (window " << venster.width()
                                     << " px wide)";
    }
    // Nor do the others that show by default: every column fits the grid's
    // width, the long captions wrapped over their short figures.
    QStringList breedtes;
    int som = 0;
    for (int k = 0; k < grid.columnCount(); ++k)
        if (!grid.isColumnHidden(k) && grid.columnWidth(k) > 0) {
            som += grid.columnWidth(k);
            breedtes << maximaal->Grid().cells(k, 0) + QStringLiteral(" ") + QString::number(grid.columnWidth(k));
        }
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0)
        << som << " px of columns in " << zichtbaar << ": " << breedtes.join(QStringLiteral(", ")).toStdString();
}

} // namespace
