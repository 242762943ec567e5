// The existing-provisions step on the tab "Voorzieningen": the counting
// pages, which later pages the counts show, the annuity division that must
// add up, the tab jump that lands on "BV.1", and a save after every leave.

#include "pages/provisions/BestaandeVoorzieningenProcess.h"

#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "pages/provisions/AantallenPages.h"
#include "pages/provisions/BestaandeLevenPolisPage.h"
#include "pages/provisions/BestaandePolisProcess.h"

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using BV1 = BestaandeVoorzieningenGegevensPageControllerT;
using BL1 = BestaandeLijfrenteInventarisatiePageControllerT;

void kies(AantallenControlAdapterT &aLijst, const QString &aTekst)
{
    aLijst.SetValueByName(aTekst);
    ASSERT_EQ(aLijst.GetValueName(), aTekst) << aTekst.toStdString() << " is not offered";
    aLijst.DoChange();
}

class BestaandeVoorzieningen : public ::testing::Test
{
protected:
    BV1 *bv1() const { return t.page<BV1>(); }
    BL1 *bl1() const { return t.page<BL1>(); }
    // Opens the wizard on the current situation and goes to "BV.1".
    void naarBV1()
    {
        t.naarVoorzieningen();
        ASSERT_NE(bv1(), nullptr);
        EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabVoorzieningen);
    }
    // The counts of "BV.1" in screen order.
    void tel(const QStringList &aAantallen)
    {
        for (int i = 0; i < aAantallen.size(); ++i)
            kies(bv1()->Plane().Aantal(i), aAantallen.at(i));
    }

    VoorzieningenWizardT t;
};

TEST_F(BestaandeVoorzieningen, CountsNeverEnteredShowGeenAndIncomeProtectionGoesToTwo)
{
    naarBV1();
    AantallenViewPlaneT &plane = bv1()->Plane();
    ASSERT_EQ(plane.Rijen(), 6);
    for (int i = 0; i < plane.Rijen(); ++i)
        EXPECT_EQ(plane.Aantal(i).GetValueName(), QStringLiteral("Geen")) << i;
    QComboBox *aov = plane.Form().Controls().get<QComboBox>(QStringLiteral("cmbNrAOVVerz"));
    QStringList aovTeksten;
    for (int i = 0; i < aov->count(); ++i)
        aovTeksten << aov->itemText(i);
    EXPECT_EQ(aovTeksten, (QStringList{"Geen", "1", "2"}));
    QComboBox *leven = plane.Form().Controls().get<QComboBox>(QStringLiteral("cmbNrLevenVerz"));
    EXPECT_EQ(leven->count(), 5);
    EXPECT_EQ(plane.Form().titleLabel()->text(), QStringLiteral("Bestaande voorzieningen"));
    EXPECT_EQ(plane.getPageCode(), QStringLiteral("BV.1"));
    EXPECT_EQ(plane.Form().Controls().label(QStringLiteral("cmbNrBelRek"))->text(),
              QStringLiteral("Beleggingsrekeningen / Bew's:"));
}

TEST_F(BestaandeVoorzieningen, AllSixGeenSkipTheAnnuitiesAndThePolicies)
{
    naarBV1();
    tel({"Geen", "Geen", "Geen", "Geen", "Geen", "Geen"});
    const int voor = t.saves;
    t.dialogs.addAnswer(IDNO);
    t.forward();
    EXPECT_TRUE(t.leftTheLastStep()) << "nothing of the step after BV.1";
    EXPECT_GE(t.saves, voor + 1);
    auto gelezen = t.store().readAgain();
    auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
    const auto &v = dossier.HuidigeSituatie.getHuidigeSituatie()
                        .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    EXPECT_EQ(v.AantalBestaandeLevenPolissen.getValue(), 0);
    EXPECT_FALSE(v.AantalBestaandeLevenPolissen.isNull()) << "stored as 0, not left empty";
}

TEST_F(BestaandeVoorzieningen, AnnuitiesGeenWithAnotherCountSkipOnlyTheAnnuityPage)
{
    naarBV1();
    tel({"1", "Geen", "Geen", "Geen", "Geen", "Geen"});
    t.forward();
    auto *polis = t.page<BestaandePolisPageControllerT>();
    ASSERT_NE(polis, nullptr) << "BL.1 passed over, the capital page shown";
    EXPECT_EQ(polis->Index(), 0);
    EXPECT_EQ(polis->Polis(), &t.voorzieningen().BestaandeLevenPolissen.getItems(0));
    t.back();
    EXPECT_NE(bv1(), nullptr) << "back passes BL.1 over too";
}

TEST_F(BestaandeVoorzieningen, TheAnnuityDivisionMustAddUpToTheTotal)
{
    naarBV1();
    tel({"Geen", "Geen", "Geen", "Geen", "Geen", "2"});
    t.forward();
    ASSERT_NE(bl1(), nullptr);
    AantallenViewPlaneT &plane = bl1()->Plane();
    EXPECT_EQ(plane.Form().titleLabel()->text(), QStringLiteral("Bestaande lijfrentes"));
    struct CaseT
    {
        QStringList verdeling; // bank, insurance, deferred
        bool past;
    };
    for (const CaseT &c : {CaseT{{"1", "Geen", "Geen"}, false}, CaseT{{"2", "1", "Geen"}, false},
                           CaseT{{"1", "1", "Geen"}, true}}) {
        SCOPED_TRACE(c.verdeling.join(',').toStdString());
        t.dialogs.clear();
        kies(plane.Aantal(QStringLiteral("cmbNrBancaireLijfrentes")), c.verdeling.at(0));
        kies(plane.Aantal(QStringLiteral("cmbNrLijfrenteverzekeringen")), c.verdeling.at(1));
        kies(plane.Aantal(QStringLiteral("cmbNrUitgesteldeLijfrenteuitkeringen")), c.verdeling.at(2));
        EXPECT_EQ(bl1()->Validate(), c.past);
        EXPECT_EQ(t.dialogs.texts(), c.past ? QStringList() : QStringList{BL1::kTelNietOp});
    }
    // Lowering the total afterwards makes the division refuse again.
    t.back();
    ASSERT_NE(bv1(), nullptr);
    kies(bv1()->Plane().Aantal(5), QStringLiteral("1"));
    t.forward();
    ASSERT_NE(bl1(), nullptr);
    EXPECT_EQ(bl1()->Plane().Aantal(QStringLiteral("cmbNrLijfrenteverzekeringen")).GetValueName(),
              QStringLiteral("1"))
        << "the stored division comes back";
    t.dialogs.clear();
    t.forward();
    EXPECT_NE(bl1(), nullptr) << "refused: 1 + 1 is not 1";
    EXPECT_EQ(t.dialogs.texts(), QStringList{BL1::kTelNietOp});
}

TEST_F(BestaandeVoorzieningen, ATabJumpLandsOnTheCountsOnly)
{
    AnalyseBestaandeVoorzieningenDataT &v = t.voorzieningen();
    v.AantalBestaandeLevenPolissen.setValue(2);
    v.AantalBestaandeLijfrentesNew.setValue(1);
    v.AantalBestaandeBancaireLijfrentes.setValue(1);
    vulGeldigePolis(v.BestaandeLevenPolissen.getItems(0), QStringLiteral("P-1"));
    vulGeldigePolis(v.BestaandeLevenPolissen.getItems(1), QStringLiteral("P-2"));
    t.store().storage->save();

    // Forward from the main page by the tab.
    t.open(dmHuidigeSituatie);
    t.wizard->SelectTabPage(tabVoorzieningen);
    t.run();
    ASSERT_NE(bv1(), nullptr);
    EXPECT_FALSE(t.wizard->TabJumpMode()) << "the jump ends on BV.1";

    // Walking on shows everything counted.
    t.forward();
    ASSERT_NE(bl1(), nullptr);
    t.forward();
    auto *polis = t.page<BestaandePolisPageControllerT>();
    ASSERT_NE(polis, nullptr);
    EXPECT_EQ(polis->Index(), 0);
    t.forward();
    polis = t.page<BestaandePolisPageControllerT>();
    ASSERT_NE(polis, nullptr);
    EXPECT_EQ(polis->Index(), 1) << t.dialogs.texts().join('|').toStdString();

    // Back to the same tab from its last page: BV.1 again, not BL.1.
    t.wizard->SelectTabPage(tabVoorzieningen);
    t.run();
    EXPECT_NE(bv1(), nullptr) << (t.wizard->CurrentPage() ? typeid(*t.wizard->CurrentPage()).name() : "none")
                              << " depth " << t.wizard->ProcessCount() << " "
                              << t.dialogs.texts().join('|').toStdString();
}

TEST_F(BestaandeVoorzieningen, EveryPageLeaveAndEveryProcessLeaveSaves)
{
    naarBV1();
    tel({"1", "Geen", "Geen", "Geen", "Geen", "Geen"});
    int voor = t.saves;
    t.forward();
    ASSERT_NE(t.page<BestaandePolisPageControllerT>(), nullptr);
    EXPECT_EQ(t.saves, voor + 2) << "BV.1 left, then the counting step";
    voor = t.saves;
    t.back();
    ASSERT_NE(bv1(), nullptr);
    EXPECT_EQ(t.saves, voor + 2) << "the capital page left backwards, then the policies";
}

} // namespace
