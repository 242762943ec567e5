// The program's road to the funds of a mixed insurance: a calculation whose
// loan part 1 carries a policy of a test product module with two funds in
// the product database, opened from the browse window; past C.2 and the
// policy details NV.1 the fund page F.1 follows. The adviser types the
// percentages and goes on; the policy's fund choice and expected return are
// stored, and going back shows the choice again.

#include "core/base/Dates.h"
#include "insurers/generic/GeneriekeFamilie.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/mixed/GemVerzInventarisatie.h"
#include "pages/products/mixed/GemVerzSpaarfondsen.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ProductDb.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

// A unit-linked policy of a test insurer.
class ProefFondsPolisBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("PRFFV");
        info.naam = QStringLiteral("Proefpolis Fondsen");
        info.maatschappijId = 320;
        info.vorm = 1;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        info().box3Mogelijk = true;
        UitgangsPositie() = BlackboxUitgangsPositieT::alleen({0, 7, 14});
    }
};

class ProgramGemVerzFondsen : public ProgramVerscheeptTest
{
protected:
    ProgramGemVerzFondsen() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void start()
    {
        // A life mortgage (KLANN made one here) with the test policy and its
        // two funds, each with management costs of 0,5 %.
        wijzigProducten(
            {QStringLiteral("UPDATE Lening SET hypotheekvorm = 5 WHERE GUID = 'KLANN'"),
             QStringLiteral("INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) "
                            "VALUES ('PRFFV', 'Proefpolis Fondsen', 1, 320, 1)"),
             QStringLiteral("INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, Profiel, HistorischRendement, "
                            "BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES "
                            "('PRFF-MIX', 'PRFFV', 'Proef Mixfonds', 'PMIX', 4, 5.0, 0.5, 0.5), "
                            "('PRFF-AAN', 'PRFFV', 'Proef Aandelenfonds', 'PAAN', 6, 7.5, 0.5, 0.5)")});
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        registry.registreer<ProefFondsPolisBBT>();
        fController = std::make_unique<BlackboxControllerT>(ProductDb::instance(), std::move(registry));
        fProducten = std::make_unique<PolisControllerOverrideT>(*fController);
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), &vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        // A mixed-insurance loan part keeps its box-1 interest deduction
        // only under the old regime: the client brings that room along.
        dossier.HuidigeSituatie.getHuidigeSituatie().HypVerledenClient.getObject().OudRegimeSaldo.setValue(450000.0);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        LeningdeelDataT &deel = delen.getItems(0);
        deel.Arrangement.setValue(QStringLiteral("KLANN"));
        deel.GemengdeVerzekeringen.getItems(0).Product.setValue(QStringLiteral("PRFFV"));
    }

    void TearDown() override
    {
        ProgramVerscheeptTest::TearDown();
        fProducten.reset();
    }

    const GemengdeVerzekeringDataT &polis() const
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .GemengdeVerzekeringen.getItems(0);
    }
    static void typ(QLineEdit *anEdit, const QString &aTekst)
    {
        anEdit->setFocus();
        anEdit->selectAll();
        QTest::keyClicks(anEdit, aTekst);
    }

    std::unique_ptr<BlackboxControllerT> fController;
    std::unique_ptr<PolisControllerOverrideT> fProducten;
};

TEST_F(ProgramGemVerzFondsen, TheFundsAreChosenAfterThePolicyDetailsAndReadBack)
{
    start();
    constructie_walk::voorbijLeningdeel1(*this);
    ASSERT_NE(page<GemVerzInventarisatiePageControllerT>(), nullptr) << waar();
    forward();
    auto *f1 = page<GemVerzSpaarfondsenPageControllerT>();
    ASSERT_NE(f1, nullptr) << waar();
    GemVerzSpaarfondsenViewT &v = f1->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(v.getPageCode(), QStringLiteral("F.1"));
    EXPECT_EQ(v.TitleCaption->GetCaption(), QStringLiteral("Gemengde verzekering Proefpolis Fondsen"));
    ASSERT_EQ(v.AantalRijen(), 2);
    EXPECT_FALSE(v.getForm().grpLegenda->isHidden());
    auto *rendement = v.getForm().ScrollBox1->findChild<QLabel *>(QStringLiteral("lblRendement1"));
    ASSERT_NE(rendement, nullptr);
    EXPECT_EQ(rendement->text(), QStringLiteral("8,00 %"));

    // A total of 99 holds the page.
    typ(v.getPercentageEdit(0), QStringLiteral("60"));
    typ(v.getPercentageEdit(1), QStringLiteral("39"));
    EXPECT_EQ(v.getForm().lblTotPerc->text(), QStringLiteral("99 %"));
    dialogs.clear();
    forward();
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("Het totaal van de percentages moet precies 100 % zijn."));
    ASSERT_EQ(page<GemVerzSpaarfondsenPageControllerT>(), f1);

    typ(v.getPercentageEdit(1), QStringLiteral("40"));
    EXPECT_EQ(v.getForm().lblTotPerc->text(), QStringLiteral("100 %"));
    // (5,50 x 60 + 8,00 x 40) / 100 with the costs in the returns.
    EXPECT_EQ(v.getForm().lblGemRendement->text(), QStringLiteral("6,50 %"));
    EXPECT_EQ(v.getForm().lblGemKosten->text(), QStringLiteral("0,50 %"));
    constructie_walk::expectNetjes(*this, v.getForm().referentiePanel(), QStringLiteral("-f1.png"));
    dialogs.clear();
    forward();
    EXPECT_NE(page<GemVerzSpaarfondsenPageControllerT>(), f1) << waar();

    const FondsArrayFieldT &keuze = polis().Fondskeuze;
    ASSERT_EQ(keuze.getCount(), 2);
    EXPECT_EQ(keuze.getItems(0).FondsId.getValue(), QStringLiteral("PRFF-MIX"));
    EXPECT_EQ(keuze.getItems(0).Verdeling.getValue(), 60);
    EXPECT_EQ(keuze.getItems(1).FondsId.getValue(), QStringLiteral("PRFF-AAN"));
    EXPECT_EQ(keuze.getItems(1).Verdeling.getValue(), 40);
    EXPECT_DOUBLE_EQ(polis().Rendement.getValue(), 6.5);

    // Back on the page the choice is read from the policy again.
    wizard->View()->BackButton()->click();
    run();
    auto *terug = page<GemVerzSpaarfondsenPageControllerT>();
    ASSERT_NE(terug, nullptr) << waar();
    EXPECT_EQ(terug->Plane().getPercentageEdit(0)->text(), QStringLiteral("60"));
    EXPECT_EQ(terug->Plane().getPercentageEdit(1)->text(), QStringLiteral("40"));
    EXPECT_EQ(terug->Plane().getForm().lblTotPerc->text(), QStringLiteral("100 %"));
}

} // namespace
