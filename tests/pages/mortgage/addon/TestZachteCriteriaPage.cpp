// Page ZC.1 and its process: a new calculation shows "N.v.t." in all ten
// lists, each list offers its own values, NHG fixes two of them, and the
// process loads and stores the calculation's criteria.

#include "pages/mortgage/addon/ZachteCriteriaPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/mortgage/addon/AddonTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"

namespace {

using namespace page_test;

class ZachteCriteriaPage : public ::testing::Test
{
protected:
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    ZachteCriteriaDataT &criteria() { return berekening().ZachteCriteria.getObject(); }

    ZachteCriteriaInventarisatiePage1ControllerT &open()
    {
        page = std::make_unique<ZachteCriteriaInventarisatiePage1ControllerT>();
        page->SetHost(&host);
        page->SetData(&criteria(), &berekening());
        page->Activate();
        return *page;
    }
    ZachteCriteriaInventarisatiePage1ViewPlaneT &p() { return page->Plane(); }

    PageWizardT t;
    addon_test::WaarschuwingenT host;
    std::unique_ptr<ZachteCriteriaInventarisatiePage1ControllerT> page;
};

TEST_F(ZachteCriteriaPage, ANewCalculationShowsNvtInAllTenLists)
{
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("ZC.1"));
    EXPECT_EQ(p().Form().windowTitle(), QStringLiteral("Zachte Criteria"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Selectiecriteria"));
    for (int i = 0; i < kZachteCriteria; ++i) {
        SCOPED_TRACE(ZachteCriteriaTabel()[size_t(i)].veld);
        const int nvt = i == kZachteCriteria - 1 ? 4 : 1;
        EXPECT_EQ(p().Lijsten[size_t(i)]->GetValue(), nvt);
        EXPECT_EQ(ZachtCriteriumVeld(criteria(), i).getValue(), nvt);
    }
    EXPECT_EQ(p().Lijst(QStringLiteral("RenteMiddeling"))->GetValue(), 4);
    EXPECT_TRUE(page->Validate());
}

TEST_F(ZachteCriteriaPage, EachListOffersItsOwnValues)
{
    open();
    const struct
    {
        const char *veld;
        QList<int> aangeboden;
    } gevallen[] = {
        {"VerlengingOfferte", {1, 4, 5, 6, 7}},
        {"RenteOpslag", {1, 2}},
        {"PasseerRente", {1, 4, 5, 6, 7, 8, 9, 10}},
        {"EuriborRente", {1, 3}},
        {"BoetevrijAflossen", {1, 4, 5, 6, 7}},
        {"VerhuisRegeling", {1, 3}},
        {"DoorgeefRegeling", {1, 3}},
        {"OrvVerplicht", {1, 4, 5, 6, 7, 8, 9}},
        {"AflossingsVrij", {1, 4, 5, 6, 7, 8, 9, 10}},
        {"RenteMiddeling", {0, 1, 2, 3, 4}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.veld);
        EnumerationControlAdapterT *lijst = p().Lijst(QLatin1String(g.veld));
        ASSERT_NE(lijst, nullptr);
        const ValueSetT aangeboden = lijst->GetAllowedValues();
        for (int waarde = 0; waarde <= 10; ++waarde)
            EXPECT_EQ(aangeboden.contains(waarde), g.aangeboden.contains(waarde)) << waarde;
    }
}

TEST_F(ZachteCriteriaPage, WithNhgTheCoverAndInterestOnlyListsAreFixedAtNvt)
{
    berekening().SoortScenario.setValue(1);
    berekening().AankoopBestaandeBouw.getObject().NHG.setValue(true);
    ASSERT_TRUE(berekening().getNHG());
    criteria().OrvVerplicht.setValue(5);
    criteria().AflossingsVrij.setValue(10);
    criteria().BoetevrijAflossen.setValue(6);
    open();
    for (const char *veld : {"OrvVerplicht", "AflossingsVrij"}) {
        EnumerationControlAdapterT *lijst = p().Lijst(QLatin1String(veld));
        EXPECT_EQ(lijst->GetValue(), 1) << veld;
        EXPECT_TRUE(lijst->IsReadOnly()) << veld;
    }
    EXPECT_FALSE(p().Lijst(QStringLiteral("BoetevrijAflossen"))->IsReadOnly());
    page->StoreData(&criteria());
    EXPECT_EQ(criteria().OrvVerplicht.getValue(), 1);
    EXPECT_EQ(criteria().AflossingsVrij.getValue(), 1);
    EXPECT_EQ(criteria().BoetevrijAflossen.getValue(), 6);
}

TEST_F(ZachteCriteriaPage, WithoutNhgStoredChoicesStay)
{
    criteria().OrvVerplicht.setValue(5);
    criteria().PasseerRente.setValue(7);
    open();
    EXPECT_EQ(p().Lijst(QStringLiteral("OrvVerplicht"))->GetValue(), 5);
    EXPECT_FALSE(p().Lijst(QStringLiteral("OrvVerplicht"))->IsReadOnly());
    p().Lijst(QStringLiteral("PasseerRente"))->SetValue(10);
    page->StoreData(&criteria());
    EXPECT_EQ(criteria().PasseerRente.getValue(), 10);
    EXPECT_EQ(criteria().OrvVerplicht.getValue(), 5);
    EXPECT_TRUE(criteria().heeftZachteCriteria());
}

TEST(ZachteCriteriaProcess, TheCaptionNamesTheClient)
{
    PageWizardT t;
    PersoonsGegevensFieldT &client = t.hs().AlgemeneGegevens.getObject().ClientGegevens;
    client.Voornaam.setValue(QStringLiteral("Anna"));
    client.Achternaam.setValue(QStringLiteral("Jansen"));
    ZachteCriteriaProcessControllerT proces;
    HypotheekBerekeningItemDataT &b = t.dossier().getTijdelijkAdvies();
    proces.SetData(&b.ZachteCriteria.getObject(), &t.dossier().HuidigeSituatie, &b);
    const QString caption = proces.GetCaption();
    EXPECT_TRUE(caption.contains(QStringLiteral(" (Selectiecriteria) - ")))
        << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(client.getVolledigeNaam())) << caption.toStdString();
    EXPECT_EQ(proces.ChildCount(), 1);
}

} // namespace
