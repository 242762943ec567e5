// The own-home reserve page (o.7): the sale balance of each current own home
// shared by the ownership shares, the reserve at purchase, a history "Nee"
// without a reserve, the empty-field checks, the information page in a
// folder of its own; and the page in the housing step of the advice wizard.

#include "pages/housing/EWRPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/persons/PersoonAdapters.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "ui/controls/FormRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace {

using namespace page_test;
using namespace Woonsituatie;

constexpr int kJa = 1;
constexpr int kNee = 2;

using housing_test::MeldingenT;

class EWRPage : public ::testing::Test
{
public:
    EWRPage()
    {
        algemeen().BurgerlijkeStaat.setValue(3); // living together
        verleden(0).HeeftHypotheekverleden.setValue(kJa);
        verleden(1).HeeftHypotheekverleden.setValue(kJa);
        page.SetHost(&host);
    }
    HuidigeSituatieDataT &hs() { return t.hs(); }
    AnalyseAlgemeenDataT &algemeen() { return hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    SpecificatieOnderpandFieldT &specificatie() { return hs().OnderpandGegevens.getSpecificatiegegevens(); }
    AnalyseHypotheekverledenDataT &verleden(int aPersoon)
    {
        return (aPersoon == 0 ? hs().HypVerledenClient : hs().HypVerledenPartner).getAnalyseHypotheekverleden();
    }
    HSKoopFieldT &koop(int aPersoon)
    {
        return (aPersoon == 0 ? hs().HuidigeWoonsituatieClient : hs().HuidigeWoonsituatiePartner)
            .getHuidigeWoonsituatie()
            .Koop;
    }
    // The worked example: 400000 less 250000 in box 1 less 10000 selling
    // costs, half each.
    void koopwoningClient()
    {
        specificatie().HuidigeWoonSituatieClient.setValue(kKoopwoning);
        HSKoopFieldT &k = koop(0);
        k.VVW.setValue(400000);
        k.Deel1.BedragBox1->setValue(150000);
        k.Deel2.BedragBox1->setValue(100000);
        k.Deel1.BedragBox3->setValue(20000); // box 3 does not count
        k.VerkoopKosten.setValue(10000);
        k.EigendomsPercentageClient.setValue(50);
        k.EigendomsPercentagePartner.setValue(50);
    }
    EWRViewPlaneT &open()
    {
        page.LoadEWR(hs().HypVerledenClient, hs().HypVerledenPartner, hs().OnderpandGegevens,
                     t.dossier().HuidigeSituatie, hs().heeftPartner());
        page.Activate();
        return page.Plane();
    }
    static QString tekst(const CaptionControlAdapterT &aLabel) { return aLabel.GetCaption(); }
    static void typeEnVerlaat(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        PageWizardT::type(anAdapter, aWaarde);
        anAdapter.DoExit();
    }

    PageWizardT t;
    MeldingenT host;
    EWRPageControllerT page;
};

TEST_F(EWRPage, TheSaleBalanceIsSharedByTheOwnershipAndAddsToTheReserve)
{
    koopwoningClient();
    EXPECT_DOUBLE_EQ(hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().getVervreemdingssaldo(), 140000);
    EWRViewPlaneT &p = open();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("o.7"));
    EXPECT_DOUBLE_EQ(page.Vervreemdingssaldo(0), 70000);
    EXPECT_DOUBLE_EQ(page.Vervreemdingssaldo(1), 70000);
    EXPECT_EQ(tekst(*p.Persoon(0).saldo), QStringLiteral("€ 70.000"));
    EXPECT_EQ(tekst(*p.Persoon(1).saldo), QStringLiteral("€ 70.000"));

    typeEnVerlaat(*p.Persoon(0).reserve, 5000);
    EXPECT_EQ(tekst(*p.Persoon(0).bijAankoop), QStringLiteral("€ 75.000"));
    typeEnVerlaat(*p.Persoon(1).reserve, 0);
    EXPECT_EQ(tekst(*p.Persoon(1).bijAankoop), QStringLiteral("€ 70.000"));

    ASSERT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    page.StoreEWR();
    EXPECT_EQ(verleden(0).Eigenwoningreserve.getValue(), 5000);
    EXPECT_EQ(verleden(1).Eigenwoningreserve.getValue(), 0);
}

TEST_F(EWRPage, WhichHomesAddTheirBalance)
{
    struct GevalT
    {
        const char *naam;
        bool clientGezamenlijk;
        bool partnerKoopt;
        bool partnerGezamenlijk;
        double client;
        double partner;
    };
    // The partner's home: 300000 less 100000, 60 % client, 40 % partner.
    const GevalT gevallen[] = {
        {"the client's home only", false, false, false, 70000, 70000},
        {"the client's home becomes the joint home", true, false, false, 0, 0},
        {"both homes", false, true, false, 70000 + 120000, 70000 + 80000},
        {"the partner's home becomes the joint home", false, true, true, 70000, 70000},
    };
    for (const GevalT &g : gevallen) {
        koopwoningClient();
        specificatie().WoningClientWordtGezamelijk.setValue(g.clientGezamenlijk);
        specificatie().HuidigeWoonSituatiePartner.setValue(g.partnerKoopt ? kKoopwoning : kHuurwoning);
        specificatie().WoningPartnerWordtGezamelijk.setValue(g.partnerGezamenlijk);
        HSKoopFieldT &k = koop(1);
        k.VVW.setValue(300000);
        k.Deel1.BedragBox1->setValue(100000);
        k.EigendomsPercentageClient.setValue(60);
        k.EigendomsPercentagePartner.setValue(40);
        const HuidigeSituatieDataT::VervreemdingssaldiT saldi = hs().getVervreemdingssaldi(true);
        EXPECT_DOUBLE_EQ(saldi.client, g.client) << g.naam;
        EXPECT_DOUBLE_EQ(saldi.partner, g.partner) << g.naam;
    }
}

TEST_F(EWRPage, ANegativeBalanceShowsADashButLowersTheReserve)
{
    koopwoningClient();
    koop(0).VVW.setValue(200000); // 200000 - 250000 - 10000 = -60000
    EWRViewPlaneT &p = open();
    EXPECT_DOUBLE_EQ(page.Vervreemdingssaldo(0), -30000);
    EXPECT_EQ(tekst(*p.Persoon(0).saldo), QStringLiteral("-"));
    typeEnVerlaat(*p.Persoon(0).reserve, 50000);
    EXPECT_EQ(tekst(*p.Persoon(0).bijAankoop), QStringLiteral("€ 20.000"));
}

TEST_F(EWRPage, WithoutAHistoryThereIsNoReserve)
{
    koopwoningClient();
    verleden(1).HeeftHypotheekverleden.setValue(kNee);
    verleden(1).Eigenwoningreserve.setValue(12000);
    EWRViewPlaneT &p = open();
    EXPECT_TRUE(p.Persoon(0).reserve->GetEnabled());
    EXPECT_TRUE(p.Persoon(0).reserve->IsHighlighted());
    EXPECT_EQ(p.Persoon(1).reserve->GetValue(), 0);
    EXPECT_FALSE(p.Persoon(1).reserve->GetEnabled());
    EXPECT_FALSE(p.Persoon(1).reserve->IsHighlighted());
    // The client's reserve is empty: only the client's message.
    p.Persoon(0).reserve->Clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld Eigenwoningreserve [cliënt] mag niet leeg gelaten worden.")});
    typeEnVerlaat(*p.Persoon(0).reserve, 0);
    host.teksten.clear();
    EXPECT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    page.StoreEWR();
    EXPECT_EQ(verleden(1).Eigenwoningreserve.getValue(), 0);
}

TEST_F(EWRPage, AnEmptyPartnerReserveIsRefused)
{
    EWRViewPlaneT &p = open();
    typeEnVerlaat(*p.Persoon(0).reserve, 1000);
    p.Persoon(1).reserve->Clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten,
              QStringList{QStringLiteral("Het veld Eigenwoningreserve [partner] mag niet leeg gelaten worden.")});
}

TEST_F(EWRPage, WithoutAPartnerOnlyTheClientsReserve)
{
    algemeen().BurgerlijkeStaat.setValue(2); // single
    algemeen().PartnerAanwezig.setValue(false);
    ASSERT_FALSE(hs().heeftPartner());
    koopwoningClient();
    verleden(1).Eigenwoningreserve.setValue(3000);
    EWRViewPlaneT &p = open();
    EXPECT_FALSE(p.Persoon(1).groep->GetVisible());
    EXPECT_DOUBLE_EQ(page.Vervreemdingssaldo(0), 70000) << "the client's share only";
    EXPECT_DOUBLE_EQ(page.Vervreemdingssaldo(1), 0);
    typeEnVerlaat(*p.Persoon(0).reserve, 2000);
    p.Persoon(1).reserve->Clear();
    EXPECT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    page.StoreEWR();
    EXPECT_EQ(verleden(0).Eigenwoningreserve.getValue(), 2000);
    EXPECT_EQ(verleden(1).Eigenwoningreserve.getValue(), 3000) << "the partner's record is not touched";
}

// The page is written in a folder of its own, shown in the advice viewer
// with the page's caption and without its buttons, and gone afterwards.
TEST_F(EWRPage, TheInformationPageLivesInAFolderOfItsOwn)
{
    open();
    QString bestand;
    QString titel;
    QString inhoud;
    bool knoppen = true;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &viewer = dynamic_cast<TfrmMaximaalAdvies &>(aForm);
        bestand = viewer.PaginaBestand(2);
        titel = viewer.windowTitle();
        EXPECT_TRUE(QFileInfo::exists(bestand));
        viewer.BijTonen();
        inhoud = viewer.WebBrowser1()->toPlainText();
        knoppen = !viewer.Button1()->isHidden() || !viewer.btnPrint()->isHidden();
        return int(QDialog::Rejected);
    });
    page.Plane().Informatie->OnClick(page.Plane().Informatie);
    ASSERT_EQ(runner.shown().size(), 1);
    EXPECT_EQ(titel, QStringLiteral("Informatie over de bijleenregeling"));
    EXPECT_FALSE(knoppen);
    EXPECT_TRUE(inhoud.contains(QStringLiteral("(oude) eigenwoningreserve")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("alléén")));
    EXPECT_FALSE(bestand.startsWith(QDir::tempPath() + QStringLiteral("/") + TfrmMaximaalAdvies::PrefixNorm()))
        << "not loose in the shared folder";
    EXPECT_FALSE(QFileInfo::exists(bestand));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(bestand).path()));
}

TEST(EWRInformatie, TheCheaperHousingRuleFollowsTheProductDatabase)
{
    const QString afgeschaft = EWRInformatieHtml(true);
    const QString geldig = EWRInformatieHtml(false);
    EXPECT_TRUE(afgeschaft.startsWith(
        QStringLiteral("<HTML><BODY bgcolor=#e3f1fe STYLE=\"font-family: sans-serif; font-size: 10pt;\">")));
    EXPECT_TRUE(afgeschaft.endsWith(QStringLiteral("</BODY></HTML>")));
    EXPECT_TRUE(afgeschaft.contains(QStringLiteral("Sinds 1 januari 2010 is de goedkoperwonen regeling afgeschaft.")));
    EXPECT_FALSE(afgeschaft.contains(QStringLiteral("<li>Overdragsbelasting")));
    EXPECT_FALSE(afgeschaft.contains(QStringLiteral("\"goedkoperwonenregeling\"")));
    EXPECT_FALSE(geldig.contains(QStringLiteral("Sinds 1 januari 2010")));
    EXPECT_TRUE(geldig.contains(QStringLiteral("<li>Overdragsbelasting")));
    EXPECT_TRUE(geldig.contains(QStringLiteral("vanwege de \"goedkoperwonenregeling\" een eigenwoningreserve")));
    for (const QString &html : {afgeschaft, geldig})
        EXPECT_TRUE(html.contains(QStringLiteral("<b>TARVO detecteert of in een situatie sprake is van de "
                                                 "partnerregeling en berekent vervolgens ook de gevolgen.</b>")));
}

} // namespace
