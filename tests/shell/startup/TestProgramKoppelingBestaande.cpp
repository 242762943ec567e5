// The linking page kb.0 in the running program: a household with one
// existing life policy whose new loan part takes it over through the choice
// "(koppel bestaande leven/UL polis)" on C.1 reaches kb.0 on the tab
// "Constructie", with the one possible treatment chosen; its explanation
// opens in the advice-text window; going on links the policy into the loan
// part.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/KoppelingBestaandePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramKoppelingBestaande : public ProgramVerscheeptTest
{
protected:
    ProgramKoppelingBestaande() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        // An existing life policy goes with a life mortgage: loan product
        // KLANN is one here.
        wijzigProducten({QStringLiteral("UPDATE Lening SET hypotheekvorm = 5 WHERE GUID = 'KLANN'")});
        startMetDossier(
            QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), [](NewDossierDataT &d) {
                constructie_walk::vulAankoopKerkstraat(d);
                // The linked life policy's loan part keeps its box-1 deduction
                // under the old regime, whose room the client brings along.
                d.HuidigeSituatie.getHuidigeSituatie().HypVerledenClient.getObject().OudRegimeSaldo.setValue(450000.0);
                AnalyseBestaandeVoorzieningenDataT &v =
                    d.HuidigeSituatie.getHuidigeSituatie()
                        .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
                GemengdeVerzekeringDataT &polis = v.BestaandeLevenPolissen.addNew();
                v.AantalBestaandeLevenPolissen.setValue(1);
                polis.VrijeProduktnaam.setValue(QStringLiteral("Levenplan"));
                polis.VrijeMaatschappijNaam.setValue(QStringLiteral("Verzekeraar Noord"));
                polis.BestaandePolisNummer.setValue(QStringLiteral("LP-2010"));
                polis.BestaandePolisDatum.setValue(MakeDate(1, 1, 2010));
                polis.Looptijd.setValue(30);
                polis.KapitaalBijLeven.setValue(80000);
            });
    }
};

TEST_F(ProgramKoppelingBestaande, TheLinkChosenOnTheOverviewLeadsToTheLinkingPage)
{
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
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    dashboard_walk::voorbijAanvullingen(*this);

    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    StringControlAdapterT *polis = overzicht->Plane().GetGemVerz(0);
    ASSERT_NE(polis, nullptr);
    EXPECT_TRUE(polis->GetItems().contains(QStringLiteral("(koppel bestaande leven/UL polis)")))
        << polis->GetItems().join('|').toStdString();
    overzicht->KiesProduct(polis, kPlaatsLeven);
    forward();

    auto *kb = page<KoppelingBestaandePageControllerT>();
    ASSERT_NE(kb, nullptr) << waar();
    KoppelingBestaandeViewPlaneT &p = kb->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(p.getPageCode(), QStringLiteral("kb.0"));
    EXPECT_TRUE(
        wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().pgBVkoppelControl))
        << "the page stands on its tab";
    QTabWidget &tabs = *p.getForm().pgBVkoppelControl;
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()), QStringLiteral("Levenpolissen"));
    EXPECT_TRUE(tabs.isTabVisible(0));
    EXPECT_FALSE(tabs.isTabVisible(1));
    auto *leven1 = qobject_cast<QComboBox *>(p.getForm().combos[0]);
    ASSERT_NE(leven1, nullptr);
    ASSERT_EQ(leven1->count(), 1);
    EXPECT_EQ(leven1->itemText(0),
              QStringLiteral("Ongewijzigd voortzetten, koppelen aan leningdeel 1"));
    EXPECT_EQ(p.cmbbx[0]->getValue(), 2);
    EXPECT_EQ(p.lbl[0]->GetCaption(), QStringLiteral("Levenpolis 1 Levenplan (Verzekeraar Noord)"));
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(),
                                   QStringLiteral("-kb0.png"));

    QString titel;
    QString tekst;
    {
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &viewer = dynamic_cast<TfrmMaximaalAdvies &>(aDialoog);
            viewer.BijTonen();
            titel = viewer.windowTitle();
            tekst = viewer.WebBrowser1()->toPlainText();
            return int(QDialog::Accepted);
        });
        // A click reaches the page when the button can take the focus, as
        // it can in the adviser's active window.
        p.getForm().btnOK->window()->activateWindow();
        QApplication::processEvents();
        p.getForm().btnOK->click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmMaximaalAdvies")});
    }
    EXPECT_EQ(titel,
              QStringLiteral(
                  "Informatie over de mogelijkheden van het verwerken van bestaande producten"));
    EXPECT_TRUE(tekst.contains(
        QStringLiteral("Geruisloos/fiscaal voortzetten in de polis van leningdeel X")));

    dialogs.clear();
    forward();
    EXPECT_EQ(page<KoppelingBestaandePageControllerT>(), nullptr) << waar();
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    const GemengdeVerzekeringDataT &nieuw = item->HypotheekConstructie.getHypConstructie()
                                                .LeningDelen.getItems(0)
                                                .GemengdeVerzekeringen.getItems(0);
    EXPECT_EQ(nieuw.Product.getValue(), kPlaatsLeven);
    EXPECT_EQ(nieuw.BestaandePolisNummer.getValue(), QStringLiteral("LP-2010"));
    EXPECT_TRUE(nieuw.GekoppeldeBestaandeVerzekering.getValue());
    // 1 January 2040 from the calculation's start on 1 September 2026.
    EXPECT_EQ(nieuw.Looptijd.getValue(), 13);
    EXPECT_EQ(nieuw.LooptijdInMnd.getValue(), 4);
}

} // namespace
