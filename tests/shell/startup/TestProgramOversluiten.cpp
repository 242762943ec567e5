// The program's road to a refinancing: a dossier whose client owns the
// home with a mortgage on it, its advice item picked and forward through
// the collateral choice (refinancing), page H.1 and the advice fee to page
// H.6 on the tab "Hypotheek", where the penalty button opens the penalty
// dialog as a picker and its OK fills the penalty. The wizard's menu opens
// the same dialog as a plain calculator.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "ui/controls/FormRunner.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/financing/refinancing/Boeteberekening.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "ui/controls/DravelinControls.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <typeinfo>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramOversluiten : public ProgramWizardTest
{
protected:
    ProgramOversluiten() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Oversluiten Bakker"), QStringLiteral("Bakker"), [](NewDossierDataT &d) {
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
            h.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1980));
            h.BurgerlijkeStaat.setValue(2);
            // The client owns the present home: 150,000 in box 1, 20,000 in
            // box 3, borrowed from Kustlicht in 2016.
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
            HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
            koop.VVW.setValue(400000);
            koop.Executiewaarde.setValue(360000);
            koop.Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
            koop.Deel1.BedragBox1->setValue(150000);
            koop.Deel1.IngangsDatum->setValue(MakeDate(1, 4, 2016));
            koop.Deel2.BedragBox3->setValue(20000);
            hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Oversluiten"));
            item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
        });
    }

    // The present home on the collateral choice, refinanced; H.1 and the
    // advice fee forward.
    // The texts of the page shown, each whole at the window's size.
    void veeg(const QString &aStap)
    {
        QApplication::processEvents();
        page_layout::expectTekstenHeel(*wizard->View(), aStap);
    }

    OversluitenGegevensPageControllerT *naarH6()
    {
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        if (!keuze)
            return nullptr;
        keuze->KiesOnderpand(0);
        keuze->KiesMutatie(4);
        veeg(QStringLiteral("onderpandkeuze"));
        forward();
        auto *selectie = page<ScenarioSelectiePageControllerT>();
        if (!selectie)
            return nullptr;
        // A refinancing states its aim.
        ScenarioSelectieViewPlaneT &h1 = selectie->Plane();
        if (h1.cbDoelstellingOversluiten->GetVisible())
            h1.cbDoelstellingOversluiten->SelectFirst();
        if (h1.memoRedenOversluiten->GetVisible())
            h1.memoRedenOversluiten->SetText(QStringLiteral("Lagere rente"));
        veeg(QStringLiteral("H.1"));
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        if (!fee)
            return nullptr;
        fee->Plane().VastBedrag1->SetValue(1000);
        veeg(QStringLiteral("adviesvergoeding"));
        forward();
        if (page<OversluitenGegevensPageControllerT>())
            veeg(QStringLiteral("H.6"));
        return page<OversluitenGegevensPageControllerT>();
    }
};

TEST_F(ProgramOversluiten, ARefinancingReachesH6WhereThePenaltyButtonFillsThePenalty)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_NE(page<InventarisatiePageControllerT>(), nullptr);
    page<InventarisatiePageControllerT>()->KiesAdvies(QStringLiteral("btnOversluiten"));
    dashboard_walk::voorbijDashboard(*this);
    OversluitenGegevensPageControllerT *h6 = naarH6();
    ASSERT_NE(h6, nullptr) << dialogs.texts().join('|').toStdString() << " on "
                           << (wizard->CurrentPage() ? typeid(*wizard->CurrentPage()).name() : "none");
    OversluitenViewPlaneT &p = h6->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten oversluiten"));
    EXPECT_EQ(p.chckbxNiaNotarisService->GetCaption(), QStringLiteral("Notarisservice."))
        << "the box carries the service's name";
    EXPECT_EQ(p.edtSchuldrestBox1->GetValue(), 150000);
    EXPECT_EQ(p.edtSchuldrestBox3->GetValue(), 20000);
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    // The penalty picker: the remaining debt of both boxes is handed over;
    // the adviser fills the loan's terms and presses OK.
    QString sluiten;
    double restschuld = 0;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto *f = dynamic_cast<TfrmBoeteberekening *>(&aDialoog);
        if (!f)
            return int(QDialog::Rejected);
        sluiten = f->btnClose->text();
        restschuld = f->edtRestschuld->EditValue().value_or(0);
        const std::pair<TQDWCustomNumEdit *, double> velden[] = {{f->edtResterendeRVP, 60},
                                                                  {f->edtBoetevrijeBedrag, 20000},
                                                                  {f->edtContractRente, 5},
                                                                  {f->edtMarktrente, 3}};
        for (const auto &[edit, waarde] : velden) {
            edit->setEditValue(waarde);
            f->Change(edit);
        }
        return int(QDialog::Accepted);
    });
    p.btnBoeterente->OnClick(p.btnBoeterente);
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmBoeteberekening")});
    EXPECT_EQ(sluiten, QStringLiteral("Annuleren"));
    EXPECT_EQ(restschuld, 170000);
    // 5 % against 3 % on 150,000 above the penalty-free part, five years.
    EXPECT_GT(p.edtBoeterente->GetValue(), 12000);
    EXPECT_EQ(p.edtBoeterente->GetValue(), std::trunc(p.edtBoeterente->GetValue()));

    // Left forward, the page is stored in the calculation. The ownership
    // shares of the new situation differ from the present ones, so the
    // transfer tax must be filled, if only with 0.
    for (FloatControlAdapterT *e : {p.edtNotariskostenHypotheek, p.edtTaxatiekosten, p.edtOverdrachtsbelasting}) {
        e->SetValue(0);
        e->DoExit();
    }
    const double boete = p.edtBoeterente->GetValue();
    forward();
    EXPECT_EQ(page<OversluitenGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    const auto &item = static_cast<const HypotheekBerekeningItemDataT &>(*h6->Berekening().omgeving().berekening);
    EXPECT_EQ(item.SoortScenario.getValue(), 4);
    EXPECT_EQ(item.Oversluiten.getOversluiten().Boeterente.getValue(), boete);
    EXPECT_EQ(item.Oversluiten.getOversluiten().SchuldrestBox1.getValue(), 150000);
}

// The inventory gave the owned home but not its loan: H.1 says where the
// debt is asked, H.6 takes it, and the penalty dialog then starts from the
// loan's terms as the dossier holds them.
class ProgramOversluitenZonderLening : public ProgramOversluiten
{
protected:
    void SetUp() override
    {
        startMetDossier(QStringLiteral("Oversluiten Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &d) {
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
            h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1980));
            h.BurgerlijkeStaat.setValue(2);
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
            HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
            koop.VVW.setValue(400000);
            koop.Executiewaarde.setValue(360000);
            hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Oversluiten"));
            item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
        });
    }
};

TEST_F(ProgramOversluitenZonderLening, H6AsksForTheLoanAndThePenaltyDialogStartsFromItsTerms)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_NE(page<InventarisatiePageControllerT>(), nullptr);
    page<InventarisatiePageControllerT>()->KiesAdvies(QStringLiteral("btnOversluiten"));
    dashboard_walk::voorbijDashboard(*this);
    OversluitenGegevensPageControllerT *h6 = naarH6();
    ASSERT_NE(h6, nullptr) << dialogs.texts().join('|').toStdString();
    OversluitenViewPlaneT &p = h6->Plane();
    ASSERT_FALSE(p.edtSchuldrestBox1->IsReadOnly()) << "the road asks for the loan being refinanced";
    p.edtSchuldrestBox1->SetValue(250000);
    p.edtSchuldrestBox1->DoExit();
    EXPECT_GE(p.edtBehoefte->GetValue(), 250000);
    schermafdruk(QStringLiteral("-h6-schuldrest"));

    // First opening: the adviser types the loan's terms; they stay with the loan.
    int geopend = 0;
    double rente = -1;
    double maanden = -1;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto *f = dynamic_cast<TfrmBoeteberekening *>(&aDialoog);
        if (!f)
            return int(QDialog::Rejected);
        if (++geopend == 1) {
            const std::pair<TQDWCustomNumEdit *, double> velden[] = {
                {f->edtResterendeRVP, 27}, {f->edtBoetevrijeBedrag, 25000}, {f->edtContractRente, 4.8},
                {f->edtMarktrente, 3.95}};
            for (const auto &[edit, waarde] : velden) {
                edit->setEditValue(waarde);
                f->Change(edit);
            }
        }
        rente = f->edtContractRente->EditValue().value_or(0);
        maanden = f->edtResterendeRVP->EditValue().value_or(0);
        return int(QDialog::Accepted);
    });
    p.btnBoeterente->OnClick(p.btnBoeterente);
    EXPECT_GT(p.edtBoeterente->GetValue(), 0);
    const HSKoopFieldT &koop = h6->Berekening().omgeving().huidig->getHuidigeWoonsituatie().Koop;
    EXPECT_EQ(koop.Deel1.BedragBox1->getValue(), 250000);
    EXPECT_DOUBLE_EQ(koop.Deel1.Rente->getValue(), 4.8);
    EXPECT_EQ(koop.Deel1.RVP->getValue(), 27);

    // Back on H.1 the current mortgage is the one typed; forward again the
    // page and its dialog start from the dossier's loan.
    // H.6 leaves backwards without checks; the advice fee lies between.
    for (int i = 0; i < 2; ++i) {
        wizard->View()->BackButton()->click();
        run();
    }
    auto *h1 = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(h1, nullptr);
    EXPECT_EQ(h1->Plane().lblHuidigeHypBox1->GetCaption(), QStringLiteral("Huidige (box1) hypotheek = € 250.000"));
    forward();
    forward();
    h6 = page<OversluitenGegevensPageControllerT>();
    ASSERT_NE(h6, nullptr);
    EXPECT_EQ(h6->Plane().edtSchuldrestBox1->GetValue(), 250000);
    h6->Plane().btnBoeterente->OnClick(h6->Plane().btnBoeterente);
    EXPECT_EQ(geopend, 2);
    EXPECT_DOUBLE_EQ(rente, 4.8);
    EXPECT_EQ(maanden, 27);
}

TEST_F(ProgramOversluiten, TheAdviceWizardsMenuOpensThePenaltyCalculator)
{
    openFromBrowseWithoutMessages();
    QAction *action =
        wizard->View()->MenuItem(QStringLiteral("H&ulpberekeningen"), QStringLiteral("&Boeteberekening"));
    ASSERT_NE(action, nullptr);
    QString sluiten;
    bool okZichtbaar = true;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        if (auto *knop = aDialoog.findChild<QPushButton *>(QStringLiteral("btnClose")))
            sluiten = knop->text();
        if (auto *ok = aDialoog.findChild<QPushButton *>(QStringLiteral("btnOk")))
            okZichtbaar = !ok->isHidden();
        return int(QDialog::Rejected);
    });
    action->trigger();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmBoeteberekening")});
    EXPECT_EQ(sluiten, QStringLiteral("Sluiten")) << "a plain calculator, no picker";
    EXPECT_FALSE(okZichtbaar);
}

} // namespace
