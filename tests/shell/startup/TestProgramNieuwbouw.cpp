// The purchase of a new build in the running program: a dossier whose
// property is a new build, opened from the browse window; its advice item
// on the tab "Hypotheek" leads past the collateral choice, page H.1 and the
// advice fee to page H.3, whose "Tonen" shows the forced-sale value of every
// lender. Left forward, the page is stored and the dossier saved.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/ModelInkomen.h"
#include "model/ModelVermogen.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/maximum/NHGUitleg.h"
#include "tools/calculators/SpecEigenInbreng.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>

#include "tests/shell/startup/NieuwbouwWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ProgramNieuwbouw : public ProgramNieuwbouwTest
{
protected:
    ProgramNieuwbouw() : ProgramNieuwbouwTest(MakeDate(14, 6, 2024) + 0.4, MakeDate(1, 9, 2024)) {}
};

TEST_F(ProgramNieuwbouw, TheNewBuildPageShowsTheForcedSaleValuesAndIsSavedWhenLeft)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten aankoop nieuwbouw"));
    EXPECT_EQ(p.edtAanneemsom->GetValue(), 380000) << "the price starts at the property's value";
    EXPECT_EQ(p.rdgrpKoopvoorwaarde->GetValue(), 1) << "V.O.N.";
    EXPECT_EQ(p.chckbxNiaNotarisService->GetCaption(), QStringLiteral("Notarisservice."))
        << "the box carries the service's name";
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    p.edtAanneemsom->SetValue(350000);
    p.edtAanneemsom->DoExit();
    p.chckbxNHG->SetValue(false);
    p.chckbxNHG->DoChange();
    int rijen = -1;
    {
        ScopedFormRunnerT runner([&rijen](QDialog &aDialoog) {
            if (auto *grid = aDialoog.findChild<QTableWidget *>(QStringLiteral("Gridmain")))
                rijen = grid->rowCount();
            return int(QDialog::Accepted);
        });
        p.btnToonEW->Click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmTonenNieuwbouwEW")});
    }
    EXPECT_GT(rijen, 0) << "one row per arrangement of the product database";

    const QString behoefte = p.lblTotaalBedrag->GetCaption();
    forward();
    EXPECT_EQ(page<AankoopNieuwbouwGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();
    naarSituatiepagina();
    h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h3->Plane().edtAanneemsom->GetValue(), 350000);
    EXPECT_FALSE(h3->Plane().chckbxNHG->GetValue());
    EXPECT_EQ(h3->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

// The own money through S.10, as the adviser types it there: the part of
// the first balance, the amount for this item (a null string: untouched),
// OK; what the dialog said and the page shows beside the own
// money afterwards.
struct EigenInbrengUitkomstT
{
    QString dialoogMelding;
    QString rekeningCourant;
    // "Totaal beschikbaar uit reserves" as the dialog opened.
    QString totaalBijOpenen;
    double eigenGeld = 0;
    QString naastEigenGeld;
};

EigenInbrengUitkomstT specificeerEigenInbreng(AankoopNieuwbouwViewPlaneT &p, const QString &anUitTegoed,
                                             const QString &anHier)
{
    EigenInbrengUitkomstT uit;
    {
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &f = static_cast<TfrmSpecEigenInbreng &>(aDialoog);
            aDialoog.show();
            aDialoog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&aDialoog));
            uit.totaalBijOpenen = f.edtInbrengTotaal->text();
            // Into the field as the adviser does: focus, the text selected,
            // typed over.
            const auto typ = [](QLineEdit *anEdit, const QString &aTekst) {
                anEdit->setFocus();
                QApplication::processEvents();
                anEdit->selectAll();
                QTest::keyClicks(anEdit, aTekst);
            };
            if (!f.KoppelInbrengRegels().empty())
                typ(f.KoppelInbrengRegels().front().edtInbreng, anUitTegoed);
            // Without an amount for the post the adviser leaves it as the
            // dialog fills it.
            if (!anHier.isNull())
                typ(f.edtGebruikHier, anHier);
            f.btnRefresh->setFocus();
            f.btnRefresh->click();
            uit.dialoogMelding = f.lblError->text();
            uit.rekeningCourant = f.lblRekeningCourant->text();
            f.btnOk->click();
            return f.result();
        });
        p.btnSpecEigenInbreng->Click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmSpecEigenInbreng")});
    }
    QApplication::processEvents();
    uit.eigenGeld = p.edtEigenGeld->GetValue();
    const QLabel *naast = p.Form().lblEigenGeldNietGedekt;
    EXPECT_NE(naast, nullptr);
    if (naast && naast->isVisible())
        uit.naastEigenGeld = naast->text();
    return uit;
}

// What the adviser typed and left on the financing page, and the own money
// she specified, is kept when she clicks another tab: the click asks
// nothing, and the page shows it all when she comes back.
TEST_F(ProgramNieuwbouw, AnotherTabClickedFromTheFinancingPageKeepsItsInputWithoutAQuestion)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    p.edtAanneemsom->SetValue(350000);
    p.edtAanneemsom->DoExit();
    p.chkbxEigendom->SetValue(true);
    p.chkbxEigendom->DoChange();
    specificeerEigenInbreng(p, QString(), QStringLiteral("20000"));
    ASSERT_EQ(p.edtEigenGeld->GetValue(), 20000);
    const QString behoefte = p.lblTotaalBedrag->GetCaption();

    int ander = -1;
    for (int tab = 0; tab < wizard->View()->Tabs()->count() && ander < 0; ++tab)
        if (tab != tabHypotheek && tab != tabInventarisatie && wizard->View()->IsTabVisible(tab))
            ander = tab;
    ASSERT_GE(ander, 0);
    dialogs.clear();
    QTabBar *balk = wizard->View()->Tabs()->tabBar();
    QTest::mouseClick(balk, Qt::LeftButton, {}, balk->tabRect(ander).center());
    run();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), ander);
    EXPECT_EQ(page<AankoopNieuwbouwGegevensPageControllerT>(), nullptr);

    closeAnalysis();
    dialogs.clear();
    naarSituatiepagina();
    h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h3->Plane().edtAanneemsom->GetValue(), 350000);
    EXPECT_TRUE(h3->Plane().chkbxEigendom->GetValue());
    EXPECT_EQ(h3->Plane().edtEigenGeld->GetValue(), 20000);
    EXPECT_EQ(h3->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

TEST_F(ProgramNieuwbouw, OwnMoneyWithoutSavingsInTheInventoryIsSaidBesideTheAmount)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    wizard->View()->resize(1280, 800);
    const QString behoefte = p.lblTotaalBedrag->GetCaption();

    const EigenInbrengUitkomstT uit = specificeerEigenInbreng(p, QString(), QStringLiteral("20000"));
    EXPECT_EQ(uit.dialoogMelding, TfrmSpecEigenInbreng::kGeenTegoeden);
    EXPECT_EQ(uit.rekeningCourant,
              QStringLiteral("€ 20.000 van deze inbreng komt niet uit de tegoeden in de inventarisatie: dat deel moet "
                             "van de rekening-courant komen."));
    EXPECT_EQ(uit.eigenGeld, 20000) << "the own money is allowed";
    EXPECT_NE(p.lblTotaalBedrag->GetCaption(), behoefte) << "and counts";
    EXPECT_EQ(uit.naastEigenGeld,
              QStringLiteral("Niet gedekt door tegoeden in de inventarisatie: € 20.000 (van de rekening-courant)"));
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());
    page_layout::expectTekstenHeel(*wizard->View()->Tabs()->widget(tabHypotheek), QStringLiteral("H.3"));
    schermafdruk(QStringLiteral("-h3-eigen-geld"));

    // Back to no own money: the line goes.
    EXPECT_TRUE(specificeerEigenInbreng(p, QString(), QStringLiteral("0")).naastEigenGeld.isEmpty());
}

class ProgramNieuwbouwMetSpaargeld : public ProgramNieuwbouwTest
{
protected:
    ProgramNieuwbouwMetSpaargeld() : ProgramNieuwbouwTest(MakeDate(14, 6, 2024) + 0.4, MakeDate(1, 9, 2024)) {}
    void vulVerder(NewDossierDataT &d) override
    {
        AnalyseBestaandeVoorzieningenDataT &v =
            d.HuidigeSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
        AnalyseHuidigVermogenDataT &spaar = v.BestaandeSpaartegoeden.getItems(0);
        spaar.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
        spaar.HuidigeWaarde.setValue(25000);
        v.AantalBestaandeSpaartegoeden.setValue(1);
    }
};

TEST_F(ProgramNieuwbouwMetSpaargeld, OwnMoneyFromTheSavingsNeedsNoWord)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    EigenInbrengUitkomstT uit = specificeerEigenInbreng(p, QStringLiteral("20000"), QStringLiteral("20000"));
    EXPECT_TRUE(uit.dialoogMelding.isEmpty());
    EXPECT_TRUE(uit.rekeningCourant.isEmpty());
    EXPECT_EQ(uit.eigenGeld, 20000);
    EXPECT_TRUE(uit.naastEigenGeld.isEmpty()) << uit.naastEigenGeld.toStdString();

    // More than the savings: the part above them is said.
    uit = specificeerEigenInbreng(p, QStringLiteral("25000"), QStringLiteral("30000"));
    EXPECT_EQ(uit.eigenGeld, 30000);
    EXPECT_EQ(uit.naastEigenGeld,
              QStringLiteral("Niet gedekt door tegoeden in de inventarisatie: € 5.000 (van de rekening-courant)"));
}

// The balance chosen is the own money on OK, in one step: the amount for
// the post follows what she takes from the savings until she types one
// there herself.
TEST_F(ProgramNieuwbouwMetSpaargeld, ABalanceChosenIsTheOwnMoneyOnOkWithoutTypingItTwice)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    EigenInbrengUitkomstT uit = specificeerEigenInbreng(p, QStringLiteral("10000"), QString());
    EXPECT_TRUE(uit.dialoogMelding.isEmpty()) << uit.dialoogMelding.toStdString();
    EXPECT_EQ(uit.totaalBijOpenen, QStringLiteral("€ 25.000")) << "the savings, before anything is typed";
    EXPECT_EQ(uit.eigenGeld, 10000);
    EXPECT_TRUE(uit.naastEigenGeld.isEmpty()) << uit.naastEigenGeld.toStdString();

    // Less from the savings: less own money.
    uit = specificeerEigenInbreng(p, QStringLiteral("4000"), QString());
    EXPECT_EQ(uit.totaalBijOpenen, QStringLiteral("€ 25.000")) << "with 10.000 of them chosen before";
    EXPECT_EQ(uit.eigenGeld, 4000);

    // An amount she types for the post is hers: above what she takes from
    // the savings the dialog says it comes from the current account; the
    // page says nothing, the savings in the inventory would cover it.
    uit = specificeerEigenInbreng(p, QStringLiteral("6000"), QStringLiteral("9000"));
    EXPECT_EQ(uit.eigenGeld, 9000);
    EXPECT_EQ(uit.rekeningCourant, RekeningCourantTekst(3000, true)) << "and says where to take it from the savings";
    EXPECT_TRUE(uit.naastEigenGeld.isEmpty()) << uit.naastEigenGeld.toStdString();
}

// Ruben Wolters buys the new build at Rijnhuizerlaan 5 in Nieuwegein: price
// 425.000 plus 12.000 extra work, delivered 01-10-2027, the advice starting
// 01-02-2026.
class ProgramNieuwbouwBouwrente : public ProgramNieuwbouwTest
{
protected:
    ProgramNieuwbouwBouwrente() : ProgramNieuwbouwTest(MakeDate(14, 1, 2026) + 0.4, MakeDate(1, 2, 2026)) {}
    void vulVerder(NewDossierDataT &d) override
    {
        OnderpandItemDataT &bouw =
            d.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        bouw.VVW.setValue(425000);
        bouw.Opleverdatum.setValue(MakeDate(1, 10, 2027));
    }
};

// The interest lost during construction says how it is made: the flat
// share of price and extra work, and the building time from the advice's
// start to the delivery typed at the property; the seller's figure typed
// over it is the adviser's, is counted, and is kept.
TEST_F(ProgramNieuwbouwBouwrente, TheConstructionInterestSaysHowItIsMadeAndTakesTheSellersFigure)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    p.edtMeerwerk->SetValue(12000);
    p.edtMeerwerk->DoChange();
    p.edtMeerwerk->DoExit();

    // 2,5 % × (425.000 + 12.000).
    EXPECT_EQ(p.edtRenteverlies->GetValue(), 10925);
    EXPECT_EQ(p.lblRenteverliesUitleg->GetCaption().toStdString(),
              QStringLiteral("Vaste schatting: 2,5 % van € 437.000 (koopsom en meerwerk), los van de bouwtijd. "
                             "Oplevering 01-10-2027: 20 maanden na de ingangsdatum 01-02-2026. Rekent de verkoper "
                             "rente tijdens de bouw, of kent u de bouwrente over het bouwdepot (depot × rente × "
                             "maanden tot oplevering, min de rente die het depot zelf krijgt), vul dan dat bedrag "
                             "hier in.")
                  .toStdString());
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());
    page_layout::expectTekstenHeel(*wizard->View()->Tabs()->widget(tabHypotheek), QStringLiteral("H.3"));
    // By hand: the notary's 1.748 for the deed, the fee of 1.000 and the
    // NHG fee of 0,4 % of the need itself: (437.000 + 1.748 + 1.000 + 10.925)
    // / 0,996 = 452.482,93, of which 1.809,93 NHG.
    EXPECT_EQ(p.edtNotariskostenHypotheek->GetValue(), 1748);
    EXPECT_EQ(p.lblTotaalBedrag->GetCaption(), QStringLiteral("€ 452.482,93"));
    EXPECT_EQ(p.lblFinancieringsBedrag->GetCaption(), QStringLiteral("€ 15.482,93"));

    // The seller charges 6.000 "rente tijdens de bouw".
    p.edtRenteverlies->SetValue(6000);
    p.edtRenteverlies->DoChange();
    p.edtRenteverlies->DoExit();
    EXPECT_EQ(p.edtRenteverlies->GetValue(), 6000);
    EXPECT_EQ(p.lblRenteverliesUitleg->GetCaption().toStdString(),
              QStringLiteral("Door u ingevuld. De vaste schatting is 2,5 % van € 437.000 (koopsom en meerwerk) = "
                             "€ 10.925, los van de bouwtijd. Oplevering 01-10-2027: 20 maanden na de ingangsdatum 01-02-2026.")
                  .toStdString());
    // (437.000 + 1.748 + 1.000 + 6.000) / 0,996 = 447.538,15, of which
    // 1.790,15 NHG.
    EXPECT_EQ(p.lblTotaalBedrag->GetCaption(), QStringLiteral("€ 447.538,15"));
    EXPECT_EQ(p.lblFinancieringsBedrag->GetCaption(), QStringLiteral("€ 10.538,15"));

    forward();
    EXPECT_EQ(page<AankoopNieuwbouwGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();
    naarSituatiepagina();
    h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h3->Plane().edtRenteverlies->GetValue(), 6000);
    EXPECT_TRUE(h3->Plane().lblRenteverliesUitleg->GetCaption().startsWith(QStringLiteral("Door u ingevuld.")));
}

} // namespace

// A new build of € 380.000 with NHG and no own money borrows its costs too:
// above what NHG guarantees. On M.1 each lender's row that says so carries
// the NHG norm's explanation behind its information button, in the words of
// 2026: up to 100 % of the costs, the extra costs from own means.
TEST_F(ProgramNieuwbouw, TheMaximumPageExplainsTheNHGNormOfTheNewBuildAsAHundredPercentOfItsCosts)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    typH3(h3->Plane(), 380000, true, 0);
    for (int i = 0; i < 8 && !page<MaximaalPageControllerT>(); ++i) {
        dialogs.clear();
        forward();
    }
    auto *m = page<MaximaalPageControllerT>();
    ASSERT_NE(m, nullptr) << dialogs.texts().join('|').toStdString();
    int uitgelegd = 0;
    for (int r = 1; r < m->RijAantal(); ++r) {
        const MaximaalCalculationResultT *res = m->Resultaat(m->Grid().Cel(mkID, r));
        if (!res || res->StatusTekst != QLatin1String("NHG-norm overschreden"))
            continue;
        const QString uitleg = res->NormRegels().join(QLatin1Char(' '));
        EXPECT_TRUE(uitleg.contains(QStringLiteral("De maximale lening onder NHG is 100% van de kosten van verkrijgen")))
            << uitleg.toStdString();
        EXPECT_FALSE(uitleg.contains(QStringLiteral("105%"))) << uitleg.toStdString();
        ++uitgelegd;
    }
    EXPECT_GT(uitgelegd, 0) << "no lender's row says the NHG norm is exceeded";
}

// A new build of € 380.000 with € 10.000 of extra work, NHG ticked and no
// own money: the need (the costs, the construction interest, the fee) is
// above the € 390.000 NHG guarantees a new build in 2026 (its price and
// extra work, no surcharge). H.3 says so beside the NHG box, with the same
// 100 % the maximum page's NHG norm explains, not 106 % of the costs, and
// by how much the loan must come down.
TEST_F(ProgramNieuwbouw, NHGTickedAboveTheNewBuildsCostsShowsItsReasonOnThePage)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    p.edtMeerwerk->SetValue(10000);
    p.edtMeerwerk->DoChange();
    p.edtMeerwerk->DoExit();
    typH3(p, 380000, true, 0);
    ASSERT_GT(p.edtBehoefte->GetValue(), 390000);
    ASSERT_LT(p.edtBehoefte->GetValue(), 1.06 * 390000) << "within what the old 6 % let through";
    EXPECT_TRUE(p.NHGicoonZichtbaar()) << h3->nhgReden().toStdString();
    const double lening = std::trunc(p.edtBehoefte->GetValue());
    EXPECT_TRUE(h3->nhgReden().startsWith(
        QStringLiteral("NHG is niet mogelijk: de lening van %1 is %2 hoger dan 100% van de marktwaarde (€ 390.000).")
            .arg(FormatBedragKaal(lening, true), FormatBedragKaal(lening - 390000, true))))
        << h3->nhgReden().toStdString();
}

// Walk of a single buying a new build: V.O.N. € 395.000 and € 15.000 of
// extra work, € 6.000 of it energy saving, NHG ticked. The loan limit on
// the value is 410.000 + 6.000 = 416.000 (the cost limit 470.000 + 6.000 =
// 476.000 is not reached). Without own money the loan is above it: the
// reason names the loan limit, its figure, what it is made of, the excess
// and the field that takes own money. Own money enough for 416.000 lifts
// it, and a loan between the value and that limit is no reason: the energy
// money allows it.
TEST_F(ProgramNieuwbouw, TheNHGRefusalNamesTheLoanLimitWithTheEnergyMoneyAndWhatToChange)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    p.edtMeerwerk->SetValue(15000);
    p.edtMeerwerk->DoChange();
    p.edtMeerwerk->DoExit();
    typH3(p, 395000, true, 0);
    p.edtEnergieBesparend->SetValue(6000);
    p.edtEnergieBesparend->DoChange();
    p.edtEnergieBesparend->DoExit();
    const double lening = std::trunc(p.edtBehoefte->GetValue());
    ASSERT_GT(lening, 416000) << "the costs come on top of price and extra work";
    ASSERT_LT(lening, 476000) << "under the cost limit with the energy money";
    const QString teVeel = FormatBedragKaal(lening - 416000, true);
    EXPECT_TRUE(p.NHGicoonZichtbaar());
    EXPECT_EQ(h3->nhgReden(),
              QStringLiteral("NHG is niet mogelijk: de lening van %1 is %2 hoger dan de leengrens op de marktwaarde "
                             "met € 6.000 aan energiebesparende voorzieningen (€ 416.000). Verlaag de "
                             "lening met ten minste %2 (meer \"Inbreng eigen vermogen\" of lagere kosten op deze "
                             "pagina) of zet NHG uit.")
                  .arg(FormatBedragKaal(lening, true), teVeel));

    // Own money that brings the loan to about 413.000 (the NHG fee follows
    // the loan): over the value, within the limit the energy money gives.
    p.edtEigenGeld->SetValue(lening - 413000);
    p.edtEigenGeld->DoChange();
    p.edtEigenGeld->DoExit();
    ASSERT_GT(p.edtBehoefte->GetValue(), 410000);
    ASSERT_LT(p.edtBehoefte->GetValue(), 416000);
    EXPECT_FALSE(p.NHGicoonZichtbaar()) << h3->nhgReden().toStdString();
    EXPECT_TRUE(h3->nhgReden().isEmpty()) << h3->nhgReden().toStdString();
}

// Lotte's new build: a price of € 385.000 and € 12.000 of extra work, of
// which € 8.000 goes to energy-saving measures, NHG ticked and own money
// enough for NHG. The NHG help explains the year's rules rather than saying
// nothing, and on M.1 no lender's limit on the value passes the value plus
// the € 8.000: the energy margin counts only the money spent on it, not a
// flat 6 % of the value.
TEST_F(ProgramNieuwbouw, EnergyMoneyLiftsTheValueLimitByItsAmountAndTheNHGHelpExplainsTheYear)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    p.edtMeerwerk->SetValue(12000);
    p.edtMeerwerk->DoChange();
    p.edtMeerwerk->DoExit();
    typH3(p, 385000, true, 60000);
    p.edtEnergieBesparend->SetValue(8000);
    p.edtEnergieBesparend->DoChange();
    p.edtEnergieBesparend->DoExit();
    ASSERT_FALSE(p.NHGicoonZichtbaar()) << h3->nhgReden().toStdString();
    EXPECT_TRUE(p.btnNHGhelp->GetVisible()) << "the adviser can reach the explanation";
    dialogs.clear();
    p.btnNHGhelp->Click();
    EXPECT_EQ(dialogs.texts(), QStringList{NHGUitlegTekst()});

    for (int i = 0; i < 8 && !page<MaximaalPageControllerT>(); ++i) {
        dialogs.clear();
        forward();
    }
    auto *m = page<MaximaalPageControllerT>();
    ASSERT_NE(m, nullptr) << dialogs.texts().join('|').toStdString();
    int getoetst = 0;
    for (int r = 1; r < m->RijAantal(); ++r) {
        const MaximaalCalculationResultT *res = m->Resultaat(m->Grid().Cel(mkID, r));
        if (!res || res->MarktwaardeOnderpand() <= 0 || res->GHFNormOnderpand() <= 0)
            continue;
        EXPECT_LE(res->GHFNormOnderpand(), res->MarktwaardeOnderpand() + 8000 + 0.5)
            << m->Grid().Cel(mkID, r).toStdString() << ": value " << res->MarktwaardeOnderpand();
        ++getoetst;
    }
    EXPECT_GT(getoetst, 0) << "no lender's row has a limit on the value";
}

// A new calculation opens on the dashboard, on the tab "Hypotheek". The
// adviser looks at a later tab first (each of them visible from the start)
// and clicks "Hypotheek" again before the calculation's kind and collateral
// are chosen: she lands on the collateral choice, as from an earlier tab,
// not on the maximum page at the end of the step. Once past that choice,
// the tab from a later one returns to the maximum page, as it always did.
TEST_F(ProgramNieuwbouw, TheTabHypotheekFromALaterTabLandsOnTheCollateralChoiceUntilItIsMade)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_NE(page<InventarisatiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    QTabBar *tabs = wizard->View()->Tabs()->tabBar();
    const auto klik = [&](int aTab) {
        dialogs.clear();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(aTab).center());
        run();
    };
    for (const int later : {int(tabConstructie), int(tabResultaten)}) {
        SCOPED_TRACE(later);
        klik(later);
        ASSERT_EQ(tabs->currentIndex(), later);
        klik(tabHypotheek);
        EXPECT_EQ(page<MaximaalPageControllerT>(), nullptr) << "the maximum page before the collateral was chosen";
        EXPECT_NE(page<OnderpandKeuzePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(tabs->currentIndex(), tabHypotheek);
    }
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Bouwkavel")))
            keuze->KiesOnderpand(i);
    forward();
    ASSERT_EQ(page<OnderpandKeuzePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    klik(tabConstructie);
    klik(tabHypotheek);
    EXPECT_NE(page<MaximaalPageControllerT>(), nullptr) << "past the collateral choice the tab returns to its end";
}

namespace {

// Tessa buys a new build V.O.N. in 2027: price € 392.500 with € 18.000 of
// extra work, NHG, € 20.000 own money (her loan stays under every limit
// below), and a salary whose own maximum lies far above what NHG lends, so
// the value's limit is what M.1 reports.
class ProgramNieuwbouwEnergie : public ProgramNieuwbouwTest
{
protected:
    ProgramNieuwbouwEnergie() : ProgramNieuwbouwTest(MakeDate(1, 1, 2027) + 0.4, MakeDate(1, 4, 2027)) {}
    void vulVerder(NewDossierDataT &d) override
    {
        AnalyseInkomenDataT &ink = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(15000.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(40);
        loon.DatumInDienst.setValue(MakeDate(1, 3, 2018));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
    }

    void typMeerwerk(AankoopNieuwbouwViewPlaneT &p, double aMeerwerk, double anEnergie)
    {
        p.edtMeerwerk->SetValue(aMeerwerk);
        p.edtMeerwerk->DoChange();
        p.edtMeerwerk->DoExit();
        p.edtEnergieBesparend->SetValue(anEnergie);
        p.edtEnergieBesparend->DoChange();
        p.edtEnergieBesparend->DoExit();
    }

    MaximaalPageControllerT *naarM1()
    {
        for (int i = 0; i < 8 && !page<MaximaalPageControllerT>(); ++i) {
            dialogs.clear();
            forward();
        }
        return page<MaximaalPageControllerT>();
    }

    // The rows of M.1 whose lender tested the NHG limit on the value.
    static std::vector<const MaximaalCalculationResultT *> getoetst(MaximaalPageControllerT &m)
    {
        std::vector<const MaximaalCalculationResultT *> rijen;
        for (int r = 1; r < m.RijAantal(); ++r)
            if (const MaximaalCalculationResultT *res = m.Resultaat(m.Grid().Cel(mkID, r));
                res && res->MarktwaardeOnderpand() > 0 && res->GHFNormOnderpand() > 0)
                rijen.push_back(res);
        return rijen;
    }
};

} // namespace

// M.1 weighs the energy money as the new-build page and C.2 do: the limit on
// the value is the value plus the money spent, at most 6 % of the value.
// The value 392.500 + 18.000 = 410.500 (6 % of it 24.630):
//   no measures         410.500
//   6.500 (the walk's)  410.500 + 6.500 = 417.000
//   8.000 (the most the page takes for a home that is not energy-neutral)
//                       410.500 + 8.000 = 418.500
// Every lender under NHG reports that limit, as its maximum too, and no
// lender calls the loan over the NHG norm.
TEST_F(ProgramNieuwbouwEnergie, TheMaximumPageCountsTheEnergyMoneyInTheNHGLimitOnTheValue)
{
    const struct
    {
        double energie, grens;
    } gevallen[] = {{0, 410500}, {6500, 417000}, {8000, 418500}};
    naarSituatiepagina();
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.energie);
        auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
        ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
        AankoopNieuwbouwViewPlaneT &p = h3->Plane();
        typH3(p, 392500, true, 20000);
        typMeerwerk(p, 18000, g.energie);
        ASSERT_TRUE(h3->nhgReden().isEmpty()) << h3->nhgReden().toStdString();
        ASSERT_LT(p.edtBehoefte->GetValue(), 410500) << "the loan fits every limit of the table";
        MaximaalPageControllerT *m = naarM1();
        ASSERT_NE(m, nullptr) << dialogs.texts().join('|').toStdString();
        const auto rijen = getoetst(*m);
        EXPECT_FALSE(rijen.empty()) << "no lender's row has a limit on the value";
        for (const MaximaalCalculationResultT *res : rijen) {
            SCOPED_TRACE(res->ArrangementNaam.toStdString());
            EXPECT_DOUBLE_EQ(res->MarktwaardeOnderpand(), 410500);
            EXPECT_DOUBLE_EQ(res->GHFNormOnderpand(), g.grens);
            EXPECT_DOUBLE_EQ(res->MaxLening(), g.grens) << res->StatusTekst.toStdString();
            EXPECT_NE(res->StatusTekst, QStringLiteral("NHG-norm overschreden"));
        }
        for (int i = 0; i < 8 && !page<AankoopNieuwbouwGegevensPageControllerT>(); ++i) {
            dialogs.clear();
            wizard->View()->BackButton()->click();
            run();
        }
    }
}

// The explanation behind M.1's lender rows names the limit of the value as
// it is now: with € 6.500 of measures, extra work of 15.000 gives
// 392.500 + 15.000 = 407.500 + 6.500 = 414.000; raised to 18.000 on H.3,
// 410.500 + 6.500 = 417.000, and the earlier figure is gone.
TEST_F(ProgramNieuwbouwEnergie, TheMaximumPagesExplanationFollowsAChangeOfTheExtraWork)
{
    const struct
    {
        double meerwerk, waarde, grens;
        const char *oud;
    } gevallen[] = {{15000, 407500, 414000, "€ 417.000"}, {18000, 410500, 417000, "€ 414.000"}};
    naarSituatiepagina();
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.meerwerk);
        auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
        ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
        AankoopNieuwbouwViewPlaneT &p = h3->Plane();
        typH3(p, 392500, true, 20000);
        typMeerwerk(p, g.meerwerk, 6500);
        MaximaalPageControllerT *m = naarM1();
        ASSERT_NE(m, nullptr) << dialogs.texts().join('|').toStdString();
        const auto rijen = getoetst(*m);
        EXPECT_FALSE(rijen.empty()) << "no lender's row has a limit on the value";
        const QString zin = QStringLiteral("100% van de marktwaarde (%1) plus € 6.500 aan energiebesparende "
                                           "voorzieningen (ten hoogste 6% van de marktwaarde), samen %2")
                                .arg(FormatBedragKaal(g.waarde, true), FormatBedragKaal(g.grens, true));
        for (const MaximaalCalculationResultT *res : rijen) {
            SCOPED_TRACE(res->ArrangementNaam.toStdString());
            const QString uitleg = res->NormRegels().join(QLatin1Char(' '));
            EXPECT_TRUE(uitleg.contains(zin)) << uitleg.toStdString();
            EXPECT_FALSE(uitleg.contains(QLatin1String(g.oud))) << uitleg.toStdString();
            EXPECT_DOUBLE_EQ(res->GHFNormOnderpand(), g.grens);
        }
        for (int i = 0; i < 8 && !page<AankoopNieuwbouwGegevensPageControllerT>(); ++i) {
            dialogs.clear();
            wizard->View()->BackButton()->click();
            run();
        }
    }
}
