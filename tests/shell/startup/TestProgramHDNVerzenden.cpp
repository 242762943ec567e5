// The HDN send page in the running program: a new-build dossier with HDN
// validation on, opened from the browse window; from its mortgage page the
// adviser picks the tab "HDN", goes through the header, collateral,
// applicant and employer pages and finds page HDN.4 with its send group. The
// create button runs the send checks: an office without its AFM number gets
// the notice and nothing is created. At the shipped ING arrangement the
// application the page prepares carries the client's incomes; with the
// office's numbers the application is prepared and carries the new build.
// A client with a European identity card at this lender, which takes no
// such card, gets the identity-document question and, on Ja, the dialog.
// The fresh installation's office user has no initials: the first send
// asks the adviser's name once and the application names her; cancelled,
// nothing goes.

#include "calculation/objects/AOWCalculationObject.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtKop.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelFinanciering.h"
#include "model/ModelInkomen.h"
#include "model/ModelKantoor.h"
#include "model/ModelVerplichtingen.h"
#include "model/databases/KantoorDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "pages/hdn/DialogContactpersoon.h"
#include "pages/hdn/DialogLegitimatie.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "ui/controls/FormRunner.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "tests/shell/startup/HDNPaginasWalk.h"
#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

class ProgramHDNVerzenden : public ProgramNieuwbouwTest
{
protected:
    ProgramHDNVerzenden() : ProgramNieuwbouwTest(MakeDate(16, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void vulVerder(NewDossierDataT &d) override
    {
        // The new build as the contract and the builder's papers give it.
        {
            auto &b = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(d.Scenarios.getCount() - 1));
            NieuwbouwDataT &nb = b.AankoopNieuwbouw.getNieuwbouw();
            nb.Aanneemsom.setValue(365000.0);
            nb.Koopvoorwaarde.setValue(1);
            nb.Meerwerk.setValue(10000.0);
            nb.VolumeMeerwerk.setValue(2500.0);
            nb.Renteverlies.setValue(4200.0);
            OnderpandItemDataT &o = d.HuidigeSituatie.getHuidigeSituatie()
                                        .OnderpandGegevens.getAnalyseOnderpand()
                                        .Onderpand.getOnderpandItem();
            o.SoortWoning.setValue(1);
            o.EnergieLabel.setValue(9);
        }
        d.HDNActief.setValue(true);
        // The adviser chose Kustlicht's arrangement of the shipped product database.
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(d.Scenarios.getCount() - 1));
        item.ArrangementId.setValue(fArrangement);
        // What HDN needs of the new build and the client's address.
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        bouw.Postcode.setValue(QStringLiteral("1315 AB"));
        bouw.BouwPlanNr.setValue(QStringLiteral("42"));
        bouw.SituatieNr.setValue(QStringLiteral("7"));
        bouw.Opleverdatum.setValue(MakeDate(1, 2, 2027));
        PersoonsGegevensFieldT &client = hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Straat.setValue(QStringLiteral("Stationsplein"));
        client.Huisnummer.setValue(QStringLiteral("3"));
        client.Postcode.setValue(QStringLiteral("1315 AA"));
        client.Plaats.setValue(QStringLiteral("Almere"));
        // What the lenders' checks ask of every applicant.
        client.Sofinummer.setValue(QStringLiteral("123456782"));
        client.HOEMailAdres.setValue(QStringLiteral("klant@voorbeeld.nl"));
        client.HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
        vulInkomen(d);
    }
    virtual void vulInkomen(NewDossierDataT &) {}

    // The tab "HDN" lands on the header page; the adviser goes forward
    // through the data pages to the send page.
    void naarVerzenden()
    {
        selectTab(tabHDN);
        for (int stap = 0; stap < 6 && !page<HDNVerzendenPageControllerT>(); ++stap) {
            ASSERT_TRUE(hdn_walk::vulHDNPagina(wizard->CurrentPage(), *wizard->GetDossierData()))
                << "stap " << stap << ": " << dialogs.texts().join(QLatin1Char('|')).toStdString();
            dialogs.clear();
            forward();
        }
        ASSERT_NE(page<HDNVerzendenPageControllerT>(), nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        dialogs.clear();
    }

    QString fArrangement = QStringLiteral("KL");
};

// The shipped ING arrangement, whose lender takes the incomes entity: the
// client has a job and receives alimony.
class ProgramHDNVerzendenING : public ProgramHDNVerzenden
{
protected:
    ProgramHDNVerzendenING() { fArrangement = QStringLiteral("OB"); }

    void vulInkomen(NewDossierDataT &d) override
    {
        AnalyseInkomenDataT &inkomen = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        inkomen.maakStandaardLoonInkomens();
        inkomen.SpecInkomenClient.InkomenLoon.setValue(true);
        InkomenItemDataT &loon = inkomen.LoonInkomensClient.getItems(0);
        loon.SoortDienstverband.setValue(0);
        loon.Inkomen.setValue(3500.0);
        loon.InkomenTermijn.setValue(1);
        loon.NaamWerkgever.setValue(QStringLiteral("Kustlicht Zorg"));
        loon.DatumInDienst.setValue(MakeDate(1, 4, 2015));
        inkomen.SpecInkomenClient.BijtellingAlimentatie.setValue(true);
        inkomen.BijAfVersClient.getBijAfVerItem().AlimentatieOntvangsten.Bedrag.setValue(3600.0);
    }
};

// The same client, now also with an unemployment benefit ("WW") and a
// pension beside the job.
class ProgramHDNVerzendenINGUitkering : public ProgramHDNVerzendenING
{
protected:
    void vulInkomen(NewDossierDataT &d) override
    {
        ProgramHDNVerzendenING::vulInkomen(d);
        AnalyseInkomenDataT &inkomen = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        inkomen.SpecInkomenClient.getInkLoon(1).setValue(true);
        InkomenItemDataT &ww = inkomen.LoonInkomensClient.getItems(1);
        ww.SoortDienstverband.setValue(25);
        ww.Inkomen.setValue(1500.0);
        ww.InkomenTermijn.setValue(2);
        ww.DatumInDienst.setValue(MakeDate(1, 2, 2026));
        inkomen.SpecInkomenClient.getInkLoon(2).setValue(true);
        InkomenItemDataT &pensioen = inkomen.LoonInkomensClient.getItems(2);
        pensioen.SoortDienstverband.setValue(7);
        pensioen.Pensioen.setValue(6000.0);
        pensioen.DatumInDienst.setValue(MakeDate(1, 1, 2024));
    }
};

TEST_F(ProgramHDNVerzenden, TheSendPageWithItsSendGroupOnTheTabHDN)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    ASSERT_TRUE(view.IsTabVisible(tabHDN)) << "HDN validation is on";
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("HDN.4"));
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHDN);
    EXPECT_TRUE(view.Tabs()->widget(tabHDN)->isAncestorOf(p.Form().control(QStringLiteral("btnHDNAanmaken"))));
    EXPECT_TRUE(verzenden->Gevalideerd());
    EXPECT_TRUE(p.Verzenden->GetVisible());
    EXPECT_TRUE(p.HDNAanmaken->GetVisible());
    EXPECT_TRUE(p.HDNAanmaken->GetEnabled());
    EXPECT_FALSE(p.NoSend->GetVisible());
    EXPECT_TRUE(p.Doorgaan->GetVisible());
    EXPECT_EQ(p.Form().ZichtbarePanelen().first(), QStringLiteral("pnlVerzendenVUN"));
    // Reached through the pages before it, the send page fills its tab
    // sheet from the top: no empty band above its groups.
    QWidget *blad = view.Tabs()->widget(tabHDN);
    QWidget *paneel = p.BasePanel();
    ASSERT_NE(paneel, nullptr);
    EXPECT_LT(paneel->y(), 20);
    EXPECT_GT(paneel->height(), blad->height() - 40) << paneel->height() << " of " << blad->height();
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4.png"))));
        // Scrolled to the send group.
        p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
        EXPECT_TRUE(
            view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-verzenden.png"))));
    }
}

TEST_F(ProgramHDNVerzenden, CreatingWithoutTheOfficesAFMNumberShowsTheNoticeAndCreatesNothing)
{
    // The office's name and address are there, its AFM number is not.
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    const auto contactpersoon =
        hdn_walk::noemContactpersoon(*kantoor, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
    kantoor->postcode.setValue(QStringLiteral("1315 AB"));
    kantoor->huisnummer.setValue(QStringLiteral("12"));
    kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
    kantoor->AFMNummer.setValue(QString());
    // Nor, as a real office before its registration with the lender, an
    // intermediary number there: the rows a new office starts with go for
    // the test and come back after it.
    std::vector<std::array<QString, 4>> rijen;
    while (kantoor->TPIDs.getCount() > 0) {
        const TPIDDataT &r = kantoor->TPIDs.getTPID(0);
        rijen.push_back({r.mijdid.getValue(), r.arrangementnaam.getValue(), r.tpnummer.getValue(),
                         r.tpnummerverzekeraar.getValue()});
        kantoor->TPIDs.removeAt(0);
    }
    const auto terug = qScopeGuard([kantoor, &rijen] {
        for (const auto &[mij, arrangement, tp, leven] : rijen) {
            TPIDDataT &r = kantoor->TPIDs.addNew();
            r.mijdid.setValue(mij);
            r.arrangementnaam.setValue(arrangement);
            r.tpnummer.setValue(tp);
            r.tpnummerverzekeraar.setValue(leven);
        }
    });
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    auto *knop = qobject_cast<QAbstractButton *>(p.Form().control(QStringLiteral("btnHDNAanmaken")));
    ASSERT_NE(knop, nullptr);
    ASSERT_TRUE(knop->isEnabled());
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const int historie = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
    dialogs.clear();
    knop->click();
    // Only the notice: the dossier meets every other rule.
    EXPECT_EQ(dialogs.count(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QString kAFM = QStringLiteral(
        "Voordat u de aanvraag kunt versturen dient u in de kantoorinstellingen, tabblad kantoor,\ruw AFM "
        "registratienummer in te vullen.\rVul uw AFM registratienummer in, u hoeft deze hypotheekberekening hiervoor "
        "niet af te sluiten.");
    EXPECT_TRUE(dialogs.texts().contains(kAFM)) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HypotheekBerekeningItemDataT *b = dossier.getHypotheekBerekening();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getScenariosVervolg().AXHDNStatus.getValue(), 0);
    EXPECT_TRUE(b->HOVerzendDatum.isNull());
    EXPECT_EQ(dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount(), historie);
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty() && !dialogs.requests().isEmpty()) {
        // The warning as the adviser sees it, over the send page.
        p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
        TformTarvoDialogbox melding(dialogs.requests().last());
        melding.show();
        melding.move(view.mapToGlobal(QPoint(380, 250)));
        QTest::qWait(100);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-afm.png"))));
    }
    // With the number filled in the checks go past the notice.
    kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
    dialogs.clear();
    knop->click();
    // Past the send checks the creation's own steps follow: this office has
    // no HDN folders set and no intermediary number for the lender yet.
    EXPECT_FALSE(dialogs.texts().contains(kAFM));
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().last().startsWith(QStringLiteral("In kantoorinstellingen is bij deze geldverstrekker, ")));
    EXPECT_TRUE(dialogs.texts().last().contains(QStringLiteral(" ,geen TP-nummer ingevuld.\r")))
        << dialogs.texts().last().toStdString();
    // And it says where the number is typed.
    EXPECT_TRUE(dialogs.texts().last().contains(QStringLiteral("groep \"TP-nummer\"")))
        << dialogs.texts().last().toStdString();
    EXPECT_EQ(b->getScenariosVervolg().AXHDNStatus.getValue(), 0);
}

TEST_F(ProgramHDNVerzenden, AEuropeanIdentityCardOutsideTheLendersGroupsOpensTheIdentityDocumentDialog)
{
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    const auto contactpersoon =
        hdn_walk::noemContactpersoon(*kantoor, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
    kantoor->postcode.setValue(QStringLiteral("1315 AB"));
    kantoor->huisnummer.setValue(QStringLiteral("12"));
    kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
    kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    auto *knop = qobject_cast<QAbstractButton *>(p.Form().control(QStringLiteral("btnHDNAanmaken")));
    ASSERT_NE(knop, nullptr);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    PersoonsGegevensFieldT &client =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.LegitimatieType.setValue(6);
    ASSERT_EQ(client.LegitimatieType.getDisplayName(), QStringLiteral("Europese identiteitskaart"));

    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    QStringList getoond;
    QStringList soorten;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        if (qobject_cast<TdlgContactpersoon *>(&aDialoog))
            return contactpersoon->run(aDialoog);
        getoond << aDialoog.windowTitle();
        if (auto *legitimatie = qobject_cast<TdlgLegitimatie *>(&aDialoog))
            for (int i = 0; i < legitimatie->CmbxLegitimatieType()->count(); ++i)
                soorten << legitimatie->CmbxLegitimatieType()->itemText(i);
        if (!file.isEmpty()) {
            // The dialog over the send page, as the adviser sees it.
            p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
            aDialoog.show();
            aDialoog.move(view.mapToGlobal(QPoint(420, 260)));
            QTest::qWait(100);
            EXPECT_TRUE(aDialoog.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-legitimatie.png"))));
            EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-legitimatie-pagina.png"))));
        }
        return int(QDialog::Rejected);
    });
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    knop->click();
    const QString vraag = QStringLiteral(
        "Bij de cliënt is gekozen voor een legitimatie welke niet door deze geldverstrekker wordt ondersteund.\rMogelijk "
        "opties zijn: Paspoort, Rijbewijs, Visum\r\rWilt u een nieuw legitimatie type opgeven bij de cliënt? Druk "
        "Ja\rWilt u het Legitimatie type niet opnieuw specificeren? Druk Nee");
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_EQ(dialogs.texts().first(), vraag) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(getoond, QStringList{QStringLiteral("Geef de gegevens van de legitimatie van de cliënt")});
    EXPECT_EQ(soorten, (QStringList{QStringLiteral("Paspoort"), QStringLiteral("Rijbewijs"), QStringLiteral("Visum")}));
    // The gate said no: nothing was created and the card stays.
    HypotheekBerekeningItemDataT *b = dossier.getHypotheekBerekening();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getScenariosVervolg().AXHDNStatus.getValue(), 0);
    EXPECT_EQ(client.LegitimatieType.getValue(), 6);
}

TEST_F(ProgramHDNVerzendenING, TheApplicationOfTheSendPageCarriesTheIncomes)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    // What the create button prepares: the wizard's HDN object, an AX with
    // the dossier's header.
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const HDNHeaderGegevensT header = HDNHeaderGegevensVan(dossier);
    HDNBerichtOptiesT opties;
    opties.aDossier = &dossier;
    opties.aHDNHeader = &header;
    ASSERT_TRUE(hdn->PrepareMessage(opties)) << hdn->Bevindingen().join(QLatin1Char('|')).toStdString();
    QDomDocument bericht = SchrijfHDNBericht(*hdn, HDNBerichtSoortT::AX, hdn->HuidigeHDNVersie());
    const QDomElement inkomsten =
        bericht.documentElement().firstChildElement(QStringLiteral("Hypotheekgever")).firstChildElement(QStringLiteral("Inkomsten"));
    ASSERT_FALSE(inkomsten.isNull()) << bericht.toString().left(4000).toStdString();
    const QDomElement baan = inkomsten.firstChildElement(QStringLiteral("DienstBetrekking"));
    EXPECT_EQ(baan.firstChildElement(QStringLiteral("Werkgever")).text(), QStringLiteral("Kustlicht Zorg"));
    EXPECT_EQ(baan.firstChildElement(QStringLiteral("BrutoJaarSalaris")).text(), QStringLiteral("42000.00"));
    EXPECT_EQ(baan.firstChildElement(QStringLiteral("IngangsDtDienstBetrekking")).firstChildElement(QStringLiteral("Jaar")).text(),
              QStringLiteral("2015"));
    const QDomElement alimentatie = inkomsten.firstChildElement(QStringLiteral("Overige"));
    EXPECT_EQ(alimentatie.firstChildElement(QStringLiteral("SoortOverigeInkomsten")).text(), QStringLiteral("01 Alimentatie"));
    EXPECT_EQ(alimentatie.firstChildElement(QStringLiteral("BrutoJaarBedragOverigeInkomsten")).text(),
              QStringLiteral("3600.00"));
}

// The adviser creates the application on page HDN.4 with the office's
// numbers and folders set: the program prepares the message through its
// walks and resolvers. The new build is in it with its kind, energy class,
// contract price, buyer's costs, extra work, lost interest and completion
// date.
TEST_F(ProgramHDNVerzenden, TheCreatedApplicationCarriesTheNewBuild)
{
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    QTemporaryDir hdnMap;
    ASSERT_TRUE(hdnMap.isValid());
    QDir().mkpath(QDir(hdnMap.path()).filePath(QStringLiteral("outdir")));
    QDir().mkpath(QDir(hdnMap.path()).filePath(QStringLiteral("indir")));
    const QString vorigeMap = kantoor->HDNLiteMap.getValue();
    const QString vorigeIndir = kantoor->HDNIndirMap.getValue();
    const QString vorigNummer = kantoor->HDNnummer.getValue();
    kantoor->HDNnummer.setValue(QStringLiteral("123456"));
    kantoor->HDNLiteMap.setValue(hdnMap.path());
    kantoor->HDNIndirMap.setValue(hdnMap.path());
    kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    const auto contactpersoon =
        hdn_walk::noemContactpersoon(*kantoor, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
    kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
    kantoor->postcode.setValue(QStringLiteral("1315 AB"));
    kantoor->huisnummer.setValue(QStringLiteral("12"));
    kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
    // The office's intermediary number at the arrangement's lender.
    const std::optional<HDNArrangementT> arrangement =
        HDNVerzendDienstenT{}.metStandaarden().arrangement(QStringLiteral("KL"));
    ASSERT_TRUE(arrangement.has_value());
    TPIDDataT &tp = kantoor->TPIDs.addNew();
    tp.mijdid.setValue(arrangement->geldverstrekkerNaam);
    tp.tpnummer.setValue(QStringLiteral("TP-4711"));
    const auto herstel = qScopeGuard([&] {
        kantoor->HDNLiteMap.setValue(vorigeMap);
        kantoor->HDNIndirMap.setValue(vorigeIndir);
        kantoor->HDNnummer.setValue(vorigNummer);
        kantoor->TPIDs.remove(&tp);
    });

    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    auto *knop = qobject_cast<QAbstractButton *>(verzenden->Plane().Form().control(QStringLiteral("btnHDNAanmaken")));
    ASSERT_NE(knop, nullptr);
    dialogs.clear();
    knop->click();

    // The message the program prepared, as it is written.
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    const HDNGecontroleerdBerichtT bericht = SchrijfGecontroleerdHDNBericht(*hdn);
    ASSERT_FALSE(bericht.bytes.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // What keeps this household's application from going out lies outside
    // the property (its employment dates, its loan parts); the property
    // itself leaves no finding.
    for (const QString &bevinding : bericht.bevindingen)
        EXPECT_FALSE(bevinding.contains(QLatin1String("Object")) || bevinding.contains(QLatin1String("onderpand")))
            << bevinding.toStdString();
    QDomDocument d;
    ASSERT_TRUE(d.setContent(bericht.bytes));
    QStringList object;
    const QDomElement o = d.documentElement().firstChildElement(QStringLiteral("Object"));
    for (QDomElement e = o.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QStringList delen;
        for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
            delen << k.tagName() + QLatin1Char('=') + k.text();
        object << (delen.isEmpty() ? e.tagName() + QLatin1Char('=') + e.text()
                                   : e.tagName() + QLatin1Char('(') + delen.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    for (const char *verwacht :
         {"Onderpand=03 nieuw", "CodeObject=01 eengezinswoning", "EnergieKlasse=01 A++", "Koopsom=365000.00",
          "KoopsomExclKK=365000.00", "KostenKoper=N Nee", "MeerWerk=12500.00", "RenteVerlies=4200.00",
          "ZelfBouw=N Nee", "OpleveringsDt(Dag=1 Maand=2 Jaar=2027)",
          // The value the advice tested the new build against: its price
          // with the extra work.
          "MarktWaarde=377500.00"})
        EXPECT_TRUE(object.contains(QString::fromUtf8(verwacht))) << verwacht << "\n"
                                                                  << object.join(QLatin1Char('\n')).toStdString();
    // A new build has no year of construction or renovation yet.
    for (const char *weg : {"BouwJaar=", "VerbouwingsKosten="})
        EXPECT_FALSE(object.join(QLatin1Char('\n')).contains(QString::fromUtf8(weg))) << weg;
}

// The office as the adviser sets it up for her first send, all but her own
// name: its name, address and numbers, the HDN folders and the
// intermediary number at the arrangement's lender; back as they were at the
// end of the test.
class ProgramHDNVerzendenContactpersoon : public ProgramHDNVerzenden
{
protected:
    void SetUp() override
    {
        ProgramHDNVerzenden::SetUp();
        ik = EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam();
        kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        ASSERT_TRUE(fHDNMap.isValid());
        QDir().mkpath(QDir(fHDNMap.path()).filePath(QStringLiteral("outdir")));
        QDir().mkpath(QDir(fHDNMap.path()).filePath(QStringLiteral("indir")));
        fVorig = {kantoor->HDNLiteMap.getValue(), kantoor->HDNIndirMap.getValue(), kantoor->HDNnummer.getValue()};
        kantoor->HDNnummer.setValue(QStringLiteral("123456"));
        kantoor->HDNLiteMap.setValue(fHDNMap.path());
        kantoor->HDNIndirMap.setValue(fHDNMap.path());
        kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
        kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
        kantoor->postcode.setValue(QStringLiteral("1315 AB"));
        kantoor->huisnummer.setValue(QStringLiteral("12"));
        kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
        const std::optional<HDNArrangementT> arrangement =
            HDNVerzendDienstenT{}.metStandaarden().arrangement(QStringLiteral("KL"));
        ASSERT_TRUE(arrangement.has_value());
        fTP = &kantoor->TPIDs.addNew();
        fTP->mijdid.setValue(arrangement->geldverstrekkerNaam);
        fTP->tpnummer.setValue(QStringLiteral("TP-4711"));
        // Her user as a fresh installation makes it, with no initials: a
        // walk before this one in the same program may have named her.
        GebruikerDataT *gebruiker = kantoor->getGebruiker(ik);
        if (!gebruiker && kantoor->Gebruikers.getCount() > 0)
            gebruiker = &kantoor->Gebruikers.getGebruiker(0);
        ASSERT_NE(gebruiker, nullptr) << "the installation makes its administrator";
        gebruiker->Achternaam.setValue(QStringLiteral("Administrator"));
        gebruiker->Voorvoegsel.setValue(QString());
        gebruiker->Voorletters.setValue(QString());
    }
    void TearDown() override
    {
        if (kantoor && fTP) {
            kantoor->HDNLiteMap.setValue(fVorig[0]);
            kantoor->HDNIndirMap.setValue(fVorig[1]);
            kantoor->HDNnummer.setValue(fVorig[2]);
            kantoor->TPIDs.remove(fTP);
        }
        // The office database gets its row back.
        contactpersoon.reset();
        ProgramHDNVerzenden::TearDown();
    }

    // The office user the send names, as the program reads the office.
    static HDNKantoorGegevensT programmaKantoor() { return HDNVerzendDienstenT{}.metStandaarden().kantoor(); }

    // That user as the office database holds it, read afresh from its row.
    QString opgeslagenNaam(const QString &anInlognaam)
    {
        const std::unique_ptr<BDEObjectTreeStorageT> rij = hdn_walk::opgeslagenKantoor();
        auto *gelezen = rij ? dynamic_cast<KantoorDataT *>(rij->getObject()) : nullptr;
        if (!gelezen || gelezen->Gebruikers.getCount() == 0)
            return QStringLiteral("(geen gebruiker)");
        const GebruikerDataT *g = gelezen->getGebruiker(anInlognaam);
        if (!g)
            g = &gelezen->Gebruikers.getGebruiker(0);
        return g->Achternaam.getValue() + QStringLiteral(", ") + g->Voorletters.getValue();
    }

    QAbstractButton *aanmaken()
    {
        auto *verzenden = page<HDNVerzendenPageControllerT>();
        return verzenden ? qobject_cast<QAbstractButton *>(
                               verzenden->Plane().Form().control(QStringLiteral("btnHDNAanmaken")))
                         : nullptr;
    }

    // Who logged in.
    QString ik;
    KantoorDataT *kantoor = nullptr;
    // The adviser's answer to the question, when the test gives one.
    std::unique_ptr<hdn_walk::ContactpersoonAntwoordT> contactpersoon;
    QTemporaryDir fHDNMap;
    std::array<QString, 3> fVorig;
    TPIDDataT *fTP = nullptr;
};

// On a fresh installation the office user has no initials: the first
// send asks the adviser once for her name as the lender's contact person,
// offered what the record holds. Typed and confirmed, it is kept with that
// user in the office database and the application names her in its
// intermediary's party; the next send asks nothing.
TEST_F(ProgramHDNVerzendenContactpersoon, TheFirstSendAsksTheAdvisersNameOnceAndTheApplicationNamesHer)
{
    const HDNKantoorGegevensT voor = programmaKantoor();
    ASSERT_TRUE(voor.heeftGebruiker);
    ASSERT_EQ(voor.gebruikerAchternaam, QStringLiteral("Administrator"));
    ASSERT_TRUE(voor.gebruikerVoorletters.isEmpty());
    contactpersoon = hdn_walk::noemContactpersoon(*kantoor, ik);

    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    wizard->View()->resize(1280, 900);
    naarVerzenden();
    QAbstractButton *knop = aanmaken();
    ASSERT_NE(knop, nullptr);
    dialogs.clear();
    knop->click();
    EXPECT_EQ(contactpersoon->gevraagd(), 1);
    // No notice sends her to the office settings.
    EXPECT_FALSE(dialogs.texts().contains(HDNContactpersoonTeksten::kInstellingen))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const HDNKantoorGegevensT na = programmaKantoor();
    EXPECT_EQ(na.gebruikerAchternaam, QStringLiteral("Visser"));
    EXPECT_EQ(na.gebruikerVoorletters, QStringLiteral("A."));
    EXPECT_EQ(opgeslagenNaam(ik), QStringLiteral("Visser, A."));

    // The message the program prepared, as it is written: the party the
    // intermediary's contact reference points at names her.
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    const HDNGecontroleerdBerichtT bericht = SchrijfGecontroleerdHDNBericht(*hdn);
    ASSERT_FALSE(bericht.bytes.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QDomDocument d;
    ASSERT_TRUE(d.setContent(bericht.bytes));
    const QDomElement tussenpersoon = d.documentElement().firstChildElement(QStringLiteral("TussenPersoon"));
    ASSERT_FALSE(tussenpersoon.isNull()) << bericht.bytes.left(3000).toStdString();
    const QString ref =
        tussenpersoon.firstChildElement(QStringLiteral("RefContactPersoonData")).attribute(QStringLiteral("IDREF"));
    ASSERT_FALSE(ref.isEmpty());
    QDomElement partij;
    for (QDomElement e = d.documentElement().firstChildElement(QStringLiteral("PartijNAWData")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("PartijNAWData")))
        if (e.attribute(QStringLiteral("ID")) == ref)
            partij = e;
    ASSERT_FALSE(partij.isNull()) << ref.toStdString() << "\n" << bericht.bytes.left(4000).toStdString();
    EXPECT_EQ(partij.firstChildElement(QStringLiteral("AchterNaam")).text(), QStringLiteral("Visser"));
    EXPECT_EQ(partij.firstChildElement(QStringLiteral("VoorLetters")).text(), QStringLiteral("A"));

    // The second send finds her name.
    dialogs.clear();
    knop->click();
    EXPECT_EQ(contactpersoon->gevraagd(), 1);
    EXPECT_FALSE(dialogs.texts().contains(HDNContactpersoonTeksten::kInstellingen));
}

// Cancelled, the question stops the send with the line that says so:
// nothing is created, placed or recorded, and the office record keeps what
// it had.
TEST_F(ProgramHDNVerzendenContactpersoon, CancellingTheQuestionForTheAdvisersNameSendsNothing)
{
    const HDNKantoorGegevensT voor = programmaKantoor();
    ASSERT_TRUE(voor.gebruikerVoorletters.isEmpty());
    const QString opgeslagen = opgeslagenNaam(ik);
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    naarVerzenden();
    QAbstractButton *knop = aanmaken();
    ASSERT_NE(knop, nullptr);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const int historie = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
    const QDir outdir(QDir(fHDNMap.path()).filePath(QStringLiteral("outdir")));
    const qsizetype geplaatst = outdir.entryList(QDir::Files).size();
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto *vraag = qobject_cast<TdlgContactpersoon *>(&aDialoog);
        if (!vraag)
            return int(QDialog::Rejected);
        if (!file.isEmpty()) {
            // The question over the send page, as the adviser sees it.
            aDialoog.show();
            aDialoog.move(wizard->View()->mapToGlobal(QPoint(420, 260)));
            QTest::qWait(100);
            EXPECT_TRUE(aDialoog.grab().save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-contactpersoon.png"))));
        }
        // She starts typing, then thinks better of it.
        QTest::keyClicks(vraag->edtVoorletters(), QStringLiteral("A."));
        QTest::mouseClick(vraag->btnAnnuleer(), Qt::LeftButton);
        return aDialoog.result();
    });
    dialogs.clear();
    knop->click();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("dlgContactpersoon")});
    EXPECT_EQ(dialogs.texts(), QStringList{HDNContactpersoonTeksten::kGeannuleerd})
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HypotheekBerekeningItemDataT *b = dossier.getHypotheekBerekening();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getScenariosVervolg().AXHDNStatus.getValue(), 0);
    EXPECT_TRUE(b->HOVerzendDatum.isNull());
    EXPECT_EQ(dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount(), historie);
    EXPECT_EQ(outdir.entryList(QDir::Files).size(), geplaatst);
    EXPECT_EQ(programmaKantoor().gebruikerVoorletters, voor.gebruikerVoorletters);
    EXPECT_EQ(programmaKantoor().gebruikerAchternaam, voor.gebruikerAchternaam);
    EXPECT_EQ(opgeslagenNaam(ik), opgeslagen);
}

// A client with a job and more credit obligations than the lender's
// message has places for (21 for 20). More work situations than the
// message holds cannot be typed here: the wizard has three job rows, and
// an income without specification, the fifth, is stopped by the send
// checks before the message is made.
class ProgramHDNVerzendenTeveelVerplichtingen : public ProgramHDNVerzenden
{
protected:
    void vulInkomen(NewDossierDataT &d) override
    {
        AnalyseInkomenDataT &inkomen = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        inkomen.maakStandaardLoonInkomens();
        inkomen.SpecInkomenClient.InkomenLoon.setValue(true);
        InkomenItemDataT &loon = inkomen.LoonInkomensClient.getItems(0);
        loon.SoortDienstverband.setValue(0);
        loon.Inkomen.setValue(3500.0);
        loon.InkomenTermijn.setValue(1);
        loon.NaamWerkgever.setValue(QStringLiteral("Kustlicht Zorg"));
        loon.DatumInDienst.setValue(MakeDate(1, 4, 2015));
        inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        while (inkomen.Verplichtingen.getCount() < 21) {
            VerplichtingBKRDataT &v = inkomen.Verplichtingen.addNew();
            v.Soort.setValue(1);
            v.Contractant.setValue(0);
            v.UitstaandSaldo.setValue(1000.0 + inkomen.Verplichtingen.getCount());
            v.Maandtermijn.setValue(20.0);
        }
    }
};

// On the shipped demonstration installation, which the office's HDN folder
// points at from the program's start, "Aanmaken HDN Hypotheek bericht" is
// refused with the finding's text: the message would leave obligations
// out.
// Nothing is placed in the out folder and the application stays unsent.
TEST_F(ProgramHDNVerzendenTeveelVerplichtingen, MoreObligationsThanTheMessageHoldsAreRefusedAndNothingIsPlaced)
{
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    const QString demonstratie = kantoor->HDNLiteMap.getValue();
    ASSERT_TRUE(QFileInfo(QDir(demonstratie).filePath(QStringLiteral("etc/hdn.prm"))).isFile())
        << demonstratie.toStdString();
    const QString vorigNummer = kantoor->HDNnummer.getValue();
    kantoor->HDNnummer.setValue(QStringLiteral("123456"));
    kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    const auto contactpersoon =
        hdn_walk::noemContactpersoon(*kantoor, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
    kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
    kantoor->postcode.setValue(QStringLiteral("1315 AB"));
    kantoor->huisnummer.setValue(QStringLiteral("12"));
    kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
    const std::optional<HDNArrangementT> arrangement =
        HDNVerzendDienstenT{}.metStandaarden().arrangement(QStringLiteral("KL"));
    ASSERT_TRUE(arrangement.has_value());
    TPIDDataT &tp = kantoor->TPIDs.addNew();
    tp.mijdid.setValue(arrangement->geldverstrekkerNaam);
    tp.tpnummer.setValue(QStringLiteral("TP-4711"));
    const auto herstel = qScopeGuard([&] {
        kantoor->HDNnummer.setValue(vorigNummer);
        kantoor->TPIDs.remove(&tp);
    });
    const QDir outdir(QDir(demonstratie).filePath(QStringLiteral("outdir")));
    const qsizetype voor = outdir.entryList(QDir::Files).size();

    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    auto *knop = qobject_cast<QAbstractButton *>(verzenden->Plane().Form().control(QStringLiteral("btnHDNAanmaken")));
    ASSERT_NE(knop, nullptr);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const int historie = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
    dialogs.clear();
    knop->click();

    const QString getoond = dialogs.texts().join(QLatin1Char('|'));
    EXPECT_TRUE(getoond.contains(QStringLiteral("Het HDN-bericht is niet gemaakt en niet verstuurd:")))
        << getoond.toStdString();
    EXPECT_TRUE(getoond.contains(QStringLiteral("het bericht zou onvolledig zijn en wordt zo niet verstuurd.")))
        << getoond.toStdString();
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    EXPECT_FALSE(hdn->IsVerzendbaar());
    for (const QString &bevinding : hdn->Bevindingen())
        EXPECT_TRUE(getoond.contains(bevinding)) << bevinding.toStdString();
    // Nothing placed, nothing recorded: a retry is not refused as sent.
    EXPECT_EQ(outdir.entryList(QDir::Files).size(), voor);
    HypotheekBerekeningItemDataT *b = dossier.getHypotheekBerekening();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getScenariosVervolg().AXHDNStatus.getValue(), 0);
    EXPECT_TRUE(b->HOVerzendDatum.isNull());
    EXPECT_EQ(dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount(), historie);
}

TEST_F(ProgramHDNVerzendenINGUitkering, TheApplicationOfTheSendPageCarriesTheBenefitAndThePension)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    naarVerzenden();
    ASSERT_NE(page<HDNVerzendenPageControllerT>(), nullptr);
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const HDNHeaderGegevensT header = HDNHeaderGegevensVan(dossier);
    HDNBerichtOptiesT opties;
    opties.aDossier = &dossier;
    opties.aHDNHeader = &header;
    ASSERT_TRUE(hdn->PrepareMessage(opties)) << hdn->Bevindingen().join(QLatin1Char('|')).toStdString();
    QDomDocument bericht = SchrijfHDNBericht(*hdn, HDNBerichtSoortT::AX, hdn->HuidigeHDNVersie());
    const QDomElement inkomsten =
        bericht.documentElement().firstChildElement(QStringLiteral("Hypotheekgever")).firstChildElement(QStringLiteral("Inkomsten"));
    ASSERT_FALSE(inkomsten.isNull()) << bericht.toString().left(4000).toStdString();
    QStringList soorten;
    QStringList bedragen;
    for (QDomElement u = inkomsten.firstChildElement(QStringLiteral("Uitkering")); !u.isNull();
         u = u.nextSiblingElement(QStringLiteral("Uitkering"))) {
        soorten << u.firstChildElement(QStringLiteral("SoortUitkering")).text();
        bedragen << u.firstChildElement(QStringLiteral("BrutoJaarUitkering")).text();
    }
    // The benefit entry "WW" goes out as unemployment benefit; its 1500 per
    // four weeks make 19500 a year.
    const qsizetype ww = soorten.indexOf(QStringLiteral("03 WW"));
    ASSERT_GE(ww, 0) << soorten.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bedragen.at(ww), QStringLiteral("19500.00"));
    const QDomElement pensioen = inkomsten.firstChildElement(QStringLiteral("Pensioen"));
    ASSERT_FALSE(pensioen.isNull());
    EXPECT_EQ(pensioen.firstChildElement(QStringLiteral("PensioenInkomen")).text(), QStringLiteral("6000.00"));
    EXPECT_EQ(pensioen.firstChildElement(QStringLiteral("IngangsDtPensioen")).firstChildElement(QStringLiteral("Jaar")).text(),
              QStringLiteral("2024"));
}

// A married couple ten years apart, both with a job, at the same shipped
// arrangement: the client born 1970, the partner 1980, a 30-year loan from
// March 2027 that runs past both their state-pension dates.
class ProgramHDNVerzendenINGStel : public ProgramHDNVerzendenING
{
protected:
    void vulInkomen(NewDossierDataT &d) override
    {
        ProgramHDNVerzendenING::vulInkomen(d);
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.BurgerlijkeStaat.setValue(0);
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1970));
        PersoonsGegevensFieldT &partner = algemeen.PartnerGegevens;
        partner.Achternaam.setValue(QStringLiteral("Bakker"));
        partner.Voornaam.setValue(QStringLiteral("Sanne"));
        partner.Geslacht.setValue(1);
        partner.GeboorteDatum.setValue(MakeDate(3, 3, 1980));
        partner.Straat.setValue(algemeen.ClientGegevens.Straat.getValue());
        partner.Huisnummer.setValue(algemeen.ClientGegevens.Huisnummer.getValue());
        partner.Postcode.setValue(algemeen.ClientGegevens.Postcode.getValue());
        partner.Plaats.setValue(algemeen.ClientGegevens.Plaats.getValue());
        partner.Sofinummer.setValue(QStringLiteral("111222333"));
        partner.HOEMailAdres.setValue(QStringLiteral("partner@voorbeeld.nl"));
        partner.HOTelefoonNrPrive.setValue(QStringLiteral("0687654321"));
        AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
        inkomen.SpecInkomenPartner.InkomenLoon.setValue(true);
        InkomenItemDataT &loon = inkomen.LoonInkomensPartner.getItems(0);
        loon.SoortDienstverband.setValue(0);
        loon.Inkomen.setValue(4000.0);
        loon.InkomenTermijn.setValue(1);
        loon.NaamWerkgever.setValue(QStringLiteral("Kustlicht Onderwijs"));
        loon.DatumInDienst.setValue(MakeDate(1, 9, 2012));
        // The maximum mortgage's term, 30 years.
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(d.Scenarios.getCount() - 1));
        item.MaximaalhypLooptijd.setValue(30);
    }
};

// Each applicant's state pension from their own date, at the couple's 2026
// rate by hand (€ 1.122,12 and € 76,10 holiday allowance a month, twelve
// times: € 14.378,64 a year), with the program's own run of the current
// situation installed: the younger partner's wage in the older one's first
// pension year is no part of her pension.
TEST_F(ProgramHDNVerzendenINGStel, EachApplicantsStatePensionIsTheirOwnFromTheirOwnDate)
{
    const AOWJaarPensioenVanHetProgrammaT programma;
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    wizard->View()->resize(1280, 900);
    naarVerzenden();
    ASSERT_NE(page<HDNVerzendenPageControllerT>(), nullptr);
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const HDNHeaderGegevensT header = HDNHeaderGegevensVan(dossier);
    HDNBerichtOptiesT opties;
    opties.aDossier = &dossier;
    opties.aHDNHeader = &header;
    ASSERT_TRUE(hdn->PrepareMessage(opties)) << hdn->Bevindingen().join(QLatin1Char('|')).toStdString();
    const QDomDocument bericht = SchrijfHDNBericht(*hdn, HDNBerichtSoortT::AX, hdn->HuidigeHDNVersie());
    const AnalyseAlgemeenDataT &algemeen =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const TDateTime aowDatum[2] = {
        AOWCalculationObjectT::getAOWDatum(algemeen.ClientGegevens.GeboorteDatum.getValue()),
        AOWCalculationObjectT::getAOWDatum(algemeen.PartnerGegevens.GeboorteDatum.getValue())};
    int gezien = 0;
    for (QDomElement gever = bericht.documentElement().firstChildElement(QStringLiteral("Hypotheekgever"));
         !gever.isNull(); gever = gever.nextSiblingElement(QStringLiteral("Hypotheekgever"))) {
        const QDomElement inkomsten = gever.firstChildElement(QStringLiteral("Inkomsten"));
        for (QDomElement u = inkomsten.firstChildElement(QStringLiteral("Uitkering")); !u.isNull();
             u = u.nextSiblingElement(QStringLiteral("Uitkering"))) {
            if (u.firstChildElement(QStringLiteral("SoortUitkering")).text() != QLatin1String("09 AOW"))
                continue;
            ASSERT_LT(gezien, 2) << bericht.toString().toStdString();
            const double jaar = u.firstChildElement(QStringLiteral("BrutoJaarUitkering")).text().toDouble() +
                                u.firstChildElement(QStringLiteral("VakantieToeslag")).text().toDouble();
            EXPECT_NEAR(jaar, 12 * 1122.12 + 12 * 76.10, 0.02) << gezien;
            const QDomElement ingang = u.firstChildElement(QStringLiteral("IngangsDtUitkering"));
            EXPECT_EQ(ingang.firstChildElement(QStringLiteral("Jaar")).text().toInt(), YearOfDate(aowDatum[gezien]))
                << gezien;
            EXPECT_EQ(ingang.firstChildElement(QStringLiteral("Maand")).text().toInt(), MonthOfDate(aowDatum[gezien]))
                << gezien;
            ++gezien;
        }
    }
    EXPECT_EQ(gezien, 2) << "one state pension per applicant";
}

} // namespace
