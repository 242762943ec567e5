// The HDN send page in the running program: a new-build dossier with HDN
// validation on, opened from the browse window; from its mortgage page the
// adviser picks the tab "HDN" and finds page HDN.4 with its send group. The
// create button runs the send checks: an office without its AFM number gets
// the notice and nothing is created. At the shipped ING arrangement the
// application the page prepares carries the client's incomes.

#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtKop.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelInkomen.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QDir>

#include <QDomDocument>
#include <QScrollArea>
#include <QTabWidget>

#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

namespace {

class ProgramHDNVerzenden : public ProgramNieuwbouwTest
{
protected:
    ProgramHDNVerzenden() : ProgramNieuwbouwTest(MakeDate(16, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void vulVerder(NewDossierDataT &d) override
    {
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
    selectTab(tabHDN);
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
    kantoor->postcode.setValue(QStringLiteral("1315 AB"));
    kantoor->huisnummer.setValue(QStringLiteral("12"));
    kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
    kantoor->AFMNummer.setValue(QString());
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    selectTab(tabHDN);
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
    EXPECT_EQ(b->getScenariosVervolg().AXHDNStatus.getValue(), 0);
}

TEST_F(ProgramHDNVerzendenING, TheApplicationOfTheSendPageCarriesTheIncomes)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    selectTab(tabHDN);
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

TEST_F(ProgramHDNVerzendenINGUitkering, TheApplicationOfTheSendPageCarriesTheBenefitAndThePension)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    selectTab(tabHDN);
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

} // namespace
