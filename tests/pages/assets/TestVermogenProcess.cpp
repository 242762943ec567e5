// The assets step on the tab "Vermogen": the counts page "BV.0", the group
// pages "BV.2" the counts show with their blocks, kinds, owners and checks,
// what leaving a page stores (all four blocks, the part set aside for the
// mortgage kept within the value) and a save after every leave.

#include "pages/assets/VermogenProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"
#include "pages/expenses/UitgavenPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

using namespace page_test;

using BV0 = HSBestaandVermogenGegevensPageControllerT;
using BV2 = BestaandVermogenPageControllerT;

void kiesVermogen(EnumerationControlAdapterDecoratorT &aLijst, const QString &aTekst)
{
    aLijst.SetValueByName(aTekst);
    ASSERT_EQ(aLijst.GetValueName(), aTekst) << aTekst.toStdString() << " is not offered";
    aLijst.DoChange();
}

QStringList lijstTeksten(const QComboBox *aLijst)
{
    QStringList result;
    for (int i = 0; i < aLijst->count(); ++i)
        result << aLijst->itemText(i);
    return result;
}

class Vermogen : public ::testing::Test
{
protected:
    BV0 *bv0() const { return t.page<BV0>(); }
    BV2 *bv2() const { return t.page<BV2>(); }
    BestaandVermogenPolisViewPlaneT &p() const { return bv2()->Plane(); }
    AnalyseBestaandeVoorzieningenDataT &v() const
    {
        return t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    void naarBV0()
    {
        t.openOnTab(dmHuidigeSituatie, tabVermogen);
        ASSERT_NE(bv0(), nullptr);
        ASSERT_EQ(t.wizard->View()->GetSelectedTab(), tabVermogen);
    }
    // The counts on BV.0, then forward.
    void tel(const QString &aSpaar, const QString &aAandelen, const QString &aOnroerend)
    {
        HSBestaandVermogenViewPlaneT &plane = bv0()->Plane();
        kiesVermogen(plane.Aantal(0), aSpaar);
        kiesVermogen(plane.Aantal(1), aAandelen);
        kiesVermogen(plane.Aantal(2), aOnroerend);
        t.forward();
    }
    bool getoond(int aVak) const { return p().getVak(aVak).GetVisible(); }
    // A savings block that passes every check.
    void vulSpaarVak(int aVak, const QString &aSoort = QStringLiteral("Spaartegoed"))
    {
        kiesVermogen(p().getVermogenSoort(aVak), aSoort);
        PageWizardT::type(p().getOmschrijving(aVak), QStringLiteral("Rekening %1").arg(aVak + 1));
        PageWizardT::type(p().getHuidigeWaarde(aVak), 10000 * (aVak + 1));
        PageWizardT::type(p().getRendement(aVak), 1.5);
    }

    PageWizardT t;
};

TEST_F(Vermogen, TheCountsPageOffersNoneToFourInEachGroup)
{
    naarBV0();
    HSBestaandVermogenViewPlaneT &plane = bv0()->Plane();
    EXPECT_EQ(plane.getPageCode(), QStringLiteral("BV.0"));
    EXPECT_EQ(plane.Form().titleLabel()->text(), QStringLiteral("Bestaand vermogen"));
    ASSERT_EQ(plane.Rijen(), 3);
    const QStringList labels{"Spaartegoeden / contante middelen:", "Aandelen/obligaties/durfkap/overig:",
                             "Onroerend goed:"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plane.Aantal(i).GetValueName(), QStringLiteral("Geen")) << i;
        EXPECT_EQ(lijstTeksten(plane.Form().Controls().get<QComboBox>(BV0::Pagina().rijen.at(i).lijst)), (QStringList{"Geen", "1", "2", "3", "4"}));
        EXPECT_EQ(plane.Form().Controls().label(BV0::Pagina().rijen.at(i).lijst)->text(), labels.at(i));
    }
    EXPECT_FALSE(bv0()->Modified());
}

TEST_F(Vermogen, AllCountsGeenSkipTheGroupPagesAndGoOnToTheNextStep)
{
    naarBV0();
    const int voor = t.saves;
    tel(QStringLiteral("Geen"), QStringLiteral("Geen"), QStringLiteral("Geen"));
    EXPECT_TRUE(t.leftTheStepOn(tabVermogen));
    EXPECT_EQ(bv2(), nullptr);
    EXPECT_GE(t.saves, voor + 1);
    EXPECT_EQ(v().AantalBestaandeSpaartegoeden.getValue(), 0);
    EXPECT_FALSE(v().AantalBestaandeOnroerendgoed.isNull()) << "stored as 0";
}

TEST_F(Vermogen, TwoSavingsShowOnlyTheSavingsPageWithTwoBlocks)
{
    naarBV0();
    tel(QStringLiteral("2"), QStringLiteral("Geen"), QStringLiteral("Geen"));
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(bv2()->Groep(), 1);
    EXPECT_EQ(p().getPageCode(), QStringLiteral("BV.2"));
    EXPECT_EQ(p().Form().titleLabel()->text(),
              QStringLiteral("Voer hier de bestaande spaartegoeden en contante middelen in"));
    EXPECT_EQ(p().Form().vakken[1].vak->title(), QStringLiteral(" Spaartegoeden/contante middelen 2 "));
    EXPECT_TRUE(getoond(0));
    EXPECT_TRUE(getoond(1));
    EXPECT_FALSE(getoond(2));
    EXPECT_FALSE(getoond(3));
    EXPECT_TRUE(p().getTegoedGroup(0).GetVisible());
    EXPECT_FALSE(p().getOnroerGroup(0).GetVisible());
    EXPECT_EQ(lijstTeksten(p().Form().vakken[0].soort), (QStringList{"Bank/Giro tegoed", "Spaartegoed", "Contant geld"}));
    EXPECT_EQ(lijstTeksten(p().Form().vakken[0].termijn), (QStringList{"Maand", "Kwartaal", "Halfjaar", "Jaar"}));
    ASSERT_GE(v().BestaandeSpaartegoeden.getCount(), 4) << "four items to hold the blocks";
    vulSpaarVak(0);
    vulSpaarVak(1, QStringLiteral("Bank/Giro tegoed"));
    t.forward();
    EXPECT_TRUE(t.leftTheStepOn(tabVermogen)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(v().BestaandeSpaartegoeden.getItems(1).VermogenSoort.getValue(), 1);
    EXPECT_EQ(v().BestaandeSpaartegoeden.getItems(1).HuidigeWaarde.getValue(), 20000);
}

TEST_F(Vermogen, EachGroupOffersItsKindsAndRealEstateItsOwnPanel)
{
    naarBV0();
    tel(QStringLiteral("Geen"), QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(bv2()->Groep(), 2);
    EXPECT_EQ(lijstTeksten(p().Form().vakken[0].soort),
              (QStringList{"Aandelen", "Obligaties", "Durfkapitaal", "Overig vermogen"}));
    kiesVermogen(p().getVermogenSoort(0), QStringLiteral("Aandelen"));
    PageWizardT::type(p().getOmschrijving(0), QStringLiteral("Fonds"));
    PageWizardT::type(p().getHuidigeWaarde(0), 5000);
    PageWizardT::type(p().getRendement(0), 4);
    t.forward();
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(bv2()->Groep(), 3);
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("Voer hier de bestaande onroerende goederen in"));
    EXPECT_EQ(p().getVermogenSoort(0).GetValueName(), QStringLiteral("Onroerend goed"));
    EXPECT_TRUE(p().getOnroerGroup(0).GetVisible());
    EXPECT_FALSE(p().getTegoedGroup(0).GetVisible());
    EXPECT_FALSE(p().getPeriodiekeInleg(0).GetVisible());
    EXPECT_TRUE(p().getMarktwaarde(0).GetVisible());
    EXPECT_TRUE(p().getMarktwaarde(0).IsHighlighted());
    EXPECT_FALSE(p().getHuidigeWaarde(0).IsHighlighted());
}

TEST_F(Vermogen, LoweringACountHidesBlocksKeepsTheirDataAndStoresThemUnchanged)
{
    v().AantalBestaandeSpaartegoeden.setValue(3);
    for (int i = 0; i < 3; ++i) {
        AnalyseHuidigVermogenDataT &item = v().BestaandeSpaartegoeden.getItems(i);
        item.VermogenSoort.setValue(2);
        item.Omschrijving.setValue(QStringLiteral("Spaar %1").arg(i + 1));
        item.Eigenaar.setValue(0);
        item.HuidigeWaarde.setValue(1000 * (i + 1));
        item.Rendement.setValue(1);
    }
    naarBV0();
    EXPECT_EQ(bv0()->Plane().Aantal(0).GetValueName(), QStringLiteral("3"));
    tel(QStringLiteral("1"), QStringLiteral("Geen"), QStringLiteral("Geen"));
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(getoond(0));
    EXPECT_FALSE(getoond(1));
    EXPECT_FALSE(getoond(2));
    EXPECT_EQ(p().getOmschrijving(1).GetText(), QStringLiteral("Spaar 2")) << "loaded, only hidden";
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabVermogen)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(v().AantalBestaandeSpaartegoeden.getValue(), 1);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(v().BestaandeSpaartegoeden.getItems(i).Omschrijving.getValue(), QStringLiteral("Spaar %1").arg(i + 1));
        EXPECT_EQ(v().BestaandeSpaartegoeden.getItems(i).HuidigeWaarde.getValue(), 1000 * (i + 1));
    }
}

TEST_F(Vermogen, CashShowsNoDepositAndSavingsDo)
{
    naarBV0();
    tel(QStringLiteral("1"), QStringLiteral("Geen"), QStringLiteral("Geen"));
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    struct CaseT
    {
        const char *soort;
        bool inleg;
    };
    for (const CaseT &c : {CaseT{"Contant geld", false}, CaseT{"Spaartegoed", true}, CaseT{"Bank/Giro tegoed", true},
                           CaseT{"Contant geld", false}}) {
        SCOPED_TRACE(c.soort);
        kiesVermogen(p().getVermogenSoort(0), QString::fromUtf8(c.soort));
        EXPECT_EQ(p().getPeriodiekeInleg(0).GetVisible(), c.inleg);
        EXPECT_EQ(p().getTermijnInleg(0).GetVisible(), c.inleg);
        EXPECT_EQ(p().getStartdatumInleg(0).GetVisible(), c.inleg);
        EXPECT_EQ(p().getEinddatumInleg(0).GetVisible(), c.inleg);
        EXPECT_TRUE(p().getHuidigeWaarde(0).GetVisible());
    }
}

TEST_F(Vermogen, TheChecksNameTheBlockTheyFailOn)
{
    v().AantalBestaandeSpaartegoeden.setValue(3);
    naarBV0();
    t.forward();
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    for (int i = 0; i < 3; ++i)
        vulSpaarVak(i);
    ASSERT_TRUE(bv2()->Validate()) << t.dialogs.texts().join('|').toStdString();

    // A deposit without its term.
    PageWizardT::type(p().getPeriodiekeInleg(1), 100);
    t.dialogs.clear();
    EXPECT_FALSE(bv2()->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Het veld [Inleg termijn (deel 2)] dient ingevuld te worden."});
    kiesVermogen(p().getTermijnInleg(1), QStringLiteral("Maand"));
    ASSERT_TRUE(bv2()->Validate());

    // A deposit that starts after it ends.
    PageWizardT::type(p().getPeriodiekeInleg(0), 50);
    kiesVermogen(p().getTermijnInleg(0), QStringLiteral("Maand"));
    p().getStartdatumInleg(0).SetValue(MakeDate(1, 1, 2030));
    p().getEinddatumInleg(0).SetValue(MakeDate(1, 1, 2020));
    t.dialogs.clear();
    EXPECT_FALSE(bv2()->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Startdatum kan niet na de einddatum liggen (deel 1)."});
    ASSERT_NE(t.focus(), nullptr);
    EXPECT_TRUE(t.focus() == p().Form().vakken[0].startdatum ||
                p().Form().vakken[0].startdatum->isAncestorOf(t.focus()))
        << t.focus()->objectName().toStdString();
    p().getEinddatumInleg(0).SetValue(MakeDate(1, 1, 2040));
    ASSERT_TRUE(bv2()->Validate());

    // A negative deposit and a negative return.
    PageWizardT::type(p().getPeriodiekeInleg(2), -5);
    t.dialogs.clear();
    EXPECT_FALSE(bv2()->Validate());
    EXPECT_EQ(t.dialogs.texts(),
              QStringList{"Het veld [Inleg (deel 3).] dient leeg dan wel groter of gelijk aan nul te zijn."});
    p().getPeriodiekeInleg(2).Clear();
    PageWizardT::type(p().getRendement(2), -1);
    t.dialogs.clear();
    EXPECT_FALSE(bv2()->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Het veld [Rendement (deel 3)] dient groter of gelijk aan nul te zijn."});
}

TEST_F(Vermogen, AnEmptyReturnIsNamedOnlyInTheFirstBlock)
{
    v().AantalBestaandeSpaartegoeden.setValue(3);
    naarBV0();
    t.forward();
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    for (int i = 0; i < 3; ++i)
        vulSpaarVak(i);
    p().getRendement(2).Clear();
    EXPECT_FALSE(bv2()->Validate());
    EXPECT_EQ(t.dialogs.texts(),
              QStringList{"Het veld waar de cursor zich in bevindt, dient ingevuld te worden."});
    PageWizardT::type(p().getRendement(2), 2);
    p().getRendement(0).Clear();
    t.dialogs.clear();
    EXPECT_FALSE(bv2()->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Het veld [Rendement] dient ingevuld te worden."});
    // A hidden block is not checked.
    PageWizardT::type(p().getRendement(0), 2);
    p().getOmschrijving(3).Clear();
    t.dialogs.clear();
    EXPECT_TRUE(bv2()->Validate()) << t.dialogs.texts().join('|').toStdString();
}

TEST_F(Vermogen, ThePartSetAsideForTheMortgageStaysWithinTheValue)
{
    v().AantalBestaandeSpaartegoeden.setValue(1);
    AnalyseHuidigVermogenDataT &item = v().BestaandeSpaartegoeden.getItems(0);
    item.VermogenSoort.setValue(2);
    item.Omschrijving.setValue(QStringLiteral("Spaar"));
    item.Eigenaar.setValue(0);
    item.HuidigeWaarde.setValue(40000);
    item.Rendement.setValue(1);
    item.DeelVerlagenHypo.setValue(30000);
    naarBV0();
    t.forward();
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    PageWizardT::type(p().getHuidigeWaarde(0), 35000);
    t.back();
    EXPECT_EQ(item.DeelVerlagenHypo.getValue(), 30000) << "within the value: unchanged";
    t.forward();
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    PageWizardT::type(p().getHuidigeWaarde(0), 20000);
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabVermogen)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(item.DeelVerlagenHypo.getValue(), 20000);
    EXPECT_EQ(item.HuidigeWaarde.getValue(), 20000);
}

TEST_F(Vermogen, TheOwnerChoiceFollowsThePartnerAndAnEmptyOwnerBecomesTheClient)
{
    struct CaseT
    {
        bool partner;
        QStringList eigenaren;
    };
    for (const CaseT &c : {CaseT{false, {"Cliënt"}}, CaseT{true, {"Cliënt", "Partner", "Beiden"}}}) {
        SCOPED_TRACE(c.partner);
        t.close();
        t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(c.partner);
        v().AantalBestaandeAandelentegoeden.setValue(1);
        naarBV0();
        t.forward();
        ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
        EXPECT_EQ(lijstTeksten(p().Form().vakken[0].eigenaar), c.eigenaren);
        EXPECT_EQ(p().getEigenaar(0).GetValueName(), QStringLiteral("Cliënt"));
        EXPECT_EQ(p().getEigenaar(3).GetValueName(), QStringLiteral("Cliënt"));
    }
}

TEST_F(Vermogen, EveryLeaveSavesTheDossierAndATabJumpLandsOnTheCounts)
{
    v().AantalBestaandeOnroerendgoed.setValue(1);
    naarBV0();
    int voor = t.saves;
    t.forward();
    ASSERT_NE(bv2(), nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.saves, voor + 1) << "after BV.0";
    PageWizardT::type(p().getOmschrijving(0), QStringLiteral("Vakantiehuis"));
    PageWizardT::type(p().getJaarlijkseOpbrengst(0), 6000);
    PageWizardT::type(p().getMarktwaarde(0), 250000);
    PageWizardT::type(p().getHypotheeksom(0), 100000);
    PageWizardT::tick(p().getNegeerInMaxToets(0), true);
    voor = t.saves;
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabVermogen)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_GE(t.saves, voor + 2) << "after BV.2 and after the group process";
    auto gelezen = t.store().readAgain();
    auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
    const AnalyseHuidigVermogenDataT &huis = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                 .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                                                 .BestaandeOnroerendgoed.getItems(0);
    EXPECT_EQ(huis.Omschrijving.getValue(), QStringLiteral("Vakantiehuis"));
    EXPECT_EQ(huis.VermogenSoort.getValue(), 6);
    EXPECT_EQ(huis.Marktwaarde.getValue(), 250000);
    EXPECT_TRUE(huis.NegeerInMaxToets.getValue());

    t.wizard->SelectTabPage(tabVermogen);
    t.run();
    EXPECT_NE(bv0(), nullptr) << "the jump lands on the counts page";
    t.forward();
    EXPECT_NE(bv2(), nullptr) << "after the jump the counts lead on";
}

} // namespace
