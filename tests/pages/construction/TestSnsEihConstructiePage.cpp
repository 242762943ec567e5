// Page SNS.3, the income account of an SNS extra-income loan part: rate,
// period and term from the loan part, the deposit fixed by the exception
// rule, the checks, what is stored, and its place right after C.2 of such a
// loan part.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelScenarioInstellingen.h"
#include "pages/construction/SnsEihConstructiePage.h"
#include "pages/mortgage/SnsEihInkomen.h"
#include "pages/mortgage/SnsEihPage.h"
#include "tests/pages/housing/MeldingenHost.h"

#include <QLocale>

namespace {

using namespace page_test;
using namespace constructie_test;

using SnsMeldingenT = housing_test::MeldingenT;

class SnsInkomensrekening : public ::testing::Test
{
protected:
    SnsInkomensrekening()
    {
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        deel(1).Arrangement.setValue(QStringLiteral("SNSEIH"));
        deel(1).RentevastPeriode.setValue(QStringLiteral("12 jaar vast"));
        deel(1).Rente.setValue(5.0);
        specials().SNSEIHhoofdsom.setValue(100000.0);
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    ScenarioSpecialDataT &specials() { return berekening().ScenarioSpecialsID.getObject(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }

    SnsEihConstructiePageControllerT &open()
    {
        SnsEihConstructieServicesT services;
        services.rvpLooptijd = [this](const QString &aProduct, const QString &aPeriode, int aStandaard) {
            gevraagd << aProduct + QLatin1Char('/') + aPeriode;
            return aPeriode == QLatin1String("12 jaar vast") ? 144 : aStandaard;
        };
        page = std::make_unique<SnsEihConstructiePageControllerT>(services);
        page->SetHost(&host);
        page->SetData(&berekening(), &deel(1));
        page->Activate();
        return *page;
    }
    SnsEihConstructieViewPlaneT &p() { return page->Plane(); }
    void storting(double aWaarde)
    {
        PageWizardT::type(*p().edtStorting, aWaarde);
        p().edtStorting->DoExit();
    }
    bool valideer()
    {
        host.teksten.clear();
        return page->Validate();
    }
    std::string meldingen() const { return host.teksten.join('|').toStdString(); }

    PageWizardT t;
    SnsMeldingenT host;
    QStringList gevraagd;
    std::unique_ptr<SnsEihConstructiePageControllerT> page;
};

TEST_F(SnsInkomensrekening, RateAndPeriodComeFromTheLoanPart)
{
    open();
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("SNSEIH/12 jaar vast")});
    EXPECT_EQ(page->Looptijd(), 12);
    EXPECT_EQ(p().getPageCode(), QStringLiteral("SNS.3"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Invoergegevens SNS inkomensrekening"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(),
              QStringLiteral("behorende bij de geselecteerde SNS Extra Inkomen Hypotheek"));
    EXPECT_EQ(p().lblHoofdsomBedrag->GetCaption(), QStringLiteral("€ 100.000"));
    EXPECT_EQ(p().lblRVP->GetCaption(), QStringLiteral("12 jaar vast"));
    EXPECT_EQ(p().lblRentePerc->GetCaption(), QStringLiteral("4,00%"));
    EXPECT_TRUE(p().edtVerwachtInkomen->IsReadOnly());
    EXPECT_FALSE(p().edtStorting->IsReadOnly());
    EXPECT_FALSE(p().lblUitzonderingsregel->GetVisible());

    storting(50000);
    EXPECT_NEAR(p().edtVerwachtInkomen->GetValue(), BerekenVerwachtInkomen(12, 4, 50000, 100000), 0.005);
    EXPECT_TRUE(valideer()) << meldingen();
    page->GetData();
    EXPECT_DOUBLE_EQ(specials().SNSEIHstorting.getValue(), 50000);
    EXPECT_EQ(specials().SNSEIHlooptijdjr.getValue(), 12);
    EXPECT_EQ(specials().SNSEIHrentevastperiode.getValue(), QStringLiteral("12 jaar vast"));
    EXPECT_DOUBLE_EQ(specials().SNSEIHrente.getValue(), 5);
    EXPECT_NEAR(specials().SNSEIHverwachtinkomen.getValue(), BerekenVerwachtInkomen(12, 4, 50000, 100000), 0.01);
}

TEST_F(SnsInkomensrekening, TheDepositRules)
{
    open();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld [Storting] dient ingevuld te worden.")});
    storting(49999.99);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("De storting moet minimaal 50% van de hoofdsom zijn.")});
    storting(100001);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("De storting kan niet groter zijn dan de hoofdsom.")});
    storting(100000);
    EXPECT_TRUE(valideer()) << meldingen();
}

TEST_F(SnsInkomensrekening, ALoanRateOfOneGivesNoIncomeAndRefusesThePage)
{
    deel(1).Rente.setValue(1.0);
    open();
    storting(60000);
    EXPECT_TRUE(p().edtVerwachtInkomen->IsEmpty());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten,
              QStringList{QStringLiteral("De storting is onvoldoende om de rentelast te betalen. Er kan dus geen "
                                         "inkomen onttrokken worden uit de rekening.\rVerhoog de storting en/of de "
                                         "hoofdsom.")});
}

TEST_F(SnsInkomensrekening, WithTheExceptionTheDepositOfTheStartingPointsIsFixed)
{
    specials().SNSEIHUitzondering.setValue(1);
    specials().SNSEIHstorting.setValue(70000.0);
    open();
    EXPECT_DOUBLE_EQ(p().edtStorting->GetValue(), 70000);
    EXPECT_TRUE(p().edtStorting->IsReadOnly());
    EXPECT_TRUE(p().lblUitzonderingsregel->GetVisible());
    EXPECT_GT(p().edtVerwachtInkomen->GetValue(), 0);
    EXPECT_TRUE(valideer()) << meldingen();
}

// The rates beside page SNS.2 are those of "SNSBEIH" at 74 % of the
// forced-sale value: the band up to 75 %, not the one above.
TEST(SnsEihTarieven, TheProductsPeriodsAtSeventyFourPercent)
{
    productDb();
    const QList<QPair<QString, double>> tarieven = SnsEihPageControllerT::ProgrammaTarieven();
    ASSERT_EQ(tarieven.size(), 2);
    EXPECT_EQ(tarieven[0].first, QStringLiteral("10 jaar vast"));
    EXPECT_DOUBLE_EQ(tarieven[0].second, 4.6);
    EXPECT_EQ(tarieven[1].first, QStringLiteral("20 jaar vast"));
    EXPECT_DOUBLE_EQ(tarieven[1].second, 5.2);
}

// In the loan-part process: C.2 of an SNS extra-income loan part, then
// SNS.3, which stores when it is left.
class SnsInkomensrekeningInLeningdeel : public SnsInkomensrekening
{
protected:
    void plaats()
    {
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            LeningdeelProcessServicesT services;
            services.producten = &producten();
            services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
                return false;
            };
            // The extra-income part holds its principal in box 3; the other
            // part the rest in box 1.
            auto stap = std::make_unique<ProefConstructieT>(LeningdeelKinderenT::programma(), services);
            stap->box3 = stap->somBox3 = 100000;
            stap->somBox1 = 200000;
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
        t.openAndEnter(dmHypotheekberekening);
    }
};

TEST_F(SnsInkomensrekeningInLeningdeel, FollowsC2OfAnSnsExtraIncomeLoanPart)
{
    deel(1).BedragBox3.setValue(100000.0);
    deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(2).BedragBox1.setValue(200000.0);
    plaats();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(c2->Nummer(), 1);
    // The adviser gives the loan part its rate.
    PageWizardT::type(*c2->Plane().edtRente, 5.0);
    t.forward();
    auto *sns = t.page<SnsEihConstructiePageControllerT>();
    ASSERT_NE(sns, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(sns->Plane().lblRVP->GetCaption(), deel(1).RentevastPeriode.getValue());
    EXPECT_DOUBLE_EQ(deel(1).Rente.getValue(), 5);
    PageWizardT::type(*sns->Plane().edtStorting, 60000);
    sns->Plane().edtStorting->DoExit();
    t.forward();
    auto *volgende = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(volgende, nullptr) << t.dialogs.texts().join('|').toStdString() << " rate "
                                 << deel(1).Rente.getValue() << " period "
                                 << deel(1).RentevastPeriode.getValue().toStdString() << " years " << sns->Looptijd()
                                 << " principal " << sns->Hoofdsom();
    EXPECT_EQ(volgende->Nummer(), 2) << "a loan part of another product has no income account";
    EXPECT_DOUBLE_EQ(specials().SNSEIHstorting.getValue(), 60000);
    EXPECT_EQ(specials().SNSEIHlooptijdjr.getValue(), sns->Looptijd());
    EXPECT_EQ(specials().SNSEIHrentevastperiode.getValue(), deel(1).RentevastPeriode.getValue());
}

} // namespace
