// The death tables: the joint net monthly income before and after a death
// and the survivor's yearly incomes with the half-orphans' pensions.

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "reports/tables/OverlijdenTabellen.h"

#include "tests/reports/tables/TabelTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr TDateTime kVandaag = 46188; // 15-06-2026

class OverlijdenTabellen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstellingenObjectT::herlaad(QString()); // the built-in figures of 2026
        algemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
        algemeen().ClientGegevens.GeboorteDatum.setValue(31413); // 01-01-1986: 40
        inkomen().SpecInkomenClient.InkomenLoon.setValue(false); // one amount, not per employment
        inkomen().SpecInkomenClient.Inkomen.setValue(60000);
    }
    void TearDown() override { InstellingenObjectT::vergeet(); }

    HuidigeSituatieDataT &situatie() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseAlgemeenDataT &algemeen() { return situatie().AlgemeneGegevens.getObject(); }
    AnalyseInkomenDataT &inkomen() { return situatie().InkomenGegevens.getObject(); }
    void metPartner(TDateTime aGeboren)
    {
        algemeen().PartnerAanwezig.setValue(true);
        algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Piet"));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(aGeboren);
    }
    void kind(TDateTime aGeboren) { algemeen().KinderenGegevens.addNew().GeboorteDatum.setValue(aGeboren); }
    void overlijdenIn(int aJaar)
    {
        dossier.RisicoEnLifeCycleScenario.getObject().InstScenarioOverlijden.getObject().ScenarioJaar.setValue(aJaar);
    }

    ScopedClockOverrideT klok{kVandaag};
    NewDossierDataT dossier;
};

// The table states the runs' NBI it is given: the household's without the
// death, the survivor's after it and the fall, under the year.
TEST_F(OverlijdenTabellen, WithoutPartnerTheSurvivorsAreNamedAsAGroup)
{
    const auto tabel = CreateTabelOverlijden(dossier.HuidigeSituatie, true, {2030, 3674.4, 0.0});
    ASSERT_EQ(tabel->getRowCount(), 2);
    ASSERT_EQ(tabel->getColumnCount(), 4);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("Onvoorziene situatie"));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Netto besteedbaar inkomen per maand gaat van"));
    EXPECT_EQ(tabel->getCellTexts(2, 0), QStringLiteral("Netto besteedbaar inkomen nabestaanden naar"));
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Overlijden Anna in 2030"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 3.674"));
    EXPECT_EQ(tabel->getCellTexts(2, 1), QStringLiteral("€ 0"));
    EXPECT_EQ(tabel->getCellTexts(3, 1), QStringLiteral("€ 3.674"));
}

TEST_F(OverlijdenTabellen, ThePartnersDeathExchangesTheRolesAndTheFallIsOfTheRoundedFigures)
{
    metPartner(32143); // 01-01-1988
    // 6.500,17 and 2.895,49 print as 6.500 and 2.895: the fall is 3.605.
    const auto tabel = CreateTabelOverlijden(dossier.HuidigeSituatie, false, {2031, 6500.17, 2895.49});
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Gezamenlijk netto besteedbaar inkomen per maand gaat van"));
    EXPECT_EQ(tabel->getCellTexts(2, 0), QStringLiteral("Netto besteedbaar inkomen voor Anna naar"));
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Overlijden Piet in 2031"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 6.500"));
    EXPECT_EQ(tabel->getCellTexts(2, 1), QStringLiteral("€ 2.895"));
    EXPECT_EQ(tabel->getCellTexts(3, 1), QStringLiteral("€ 3.605"));
    // A figure the runs did not give is left empty, and so is the fall.
    const auto zonder = CreateTabelOverlijden(dossier.HuidigeSituatie, false, {2031, 6500.0, std::nullopt});
    EXPECT_EQ(zonder->getCellTexts(2, 1), QString());
    EXPECT_EQ(zonder->getCellTexts(3, 1), QString());
}

TEST_F(OverlijdenTabellen, TheSurvivorsIncomesBeforeAndAfterThePensionDate)
{
    metPartner(32143);
    inkomen().SpecInkomenPartner.InkomenLoon.setValue(false);
    inkomen().SpecInkomenPartner.Inkomen.setValue(30000);
    algemeen().PartnerGegevens.KortingsjarenAOW.setValue(5);
    UPODataT &client = inkomen().UPOCL.addNew();
    client.UpoNPvoorPD.setValue(4000);
    client.UpoNPnaPD.setValue(2500);
    inkomen().UPOPA.addNew().UpoOP.setValue(7000);
    const auto tabel = CreateTabelOverlijdenNBIClient(dossier);
    ASSERT_EQ(tabel->getRowCount(), 6);
    ASSERT_EQ(tabel->getColumnCount(), 3);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("Overlijden van de cliënt"));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 0));
    // The columns say which is before the survivor's AOW date and which from it.
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("Per jaar tot de AOW-datum"));
    EXPECT_EQ(tabel->getCellTexts(2, 1),
              QStringLiteral("Per jaar vanaf de AOW-datum (") +
                  DateToText(InstellingenObjectT::getInstance().getAOWDatum(32143)) + QStringLiteral(")"));
    EXPECT_TRUE(tabel->getCellTexts(2, 1).contains(QString::number(YearOfDate(32143) + 67)) ||
                tabel->getCellTexts(2, 1).contains(QString::number(YearOfDate(32143) + 68)))
        << tabel->getCellTexts(2, 1).toStdString();
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("Bruto-inkomen partner"));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("€ 30.000"));
    EXPECT_EQ(tabel->getCellTexts(2, 2), QStringLiteral("€ 0"));
    EXPECT_EQ(tabel->getCellTexts(2, 3), QStringLiteral("€ 7.000"));
    EXPECT_EQ(tabel->getCellTexts(2, 4),
              FormatBedragKaal(12 * AOWCalculationObjectT::getAOWPerMaand(5, false), true));
    EXPECT_EQ(tabel->getCellTexts(1, 5), QStringLiteral("€ 4.000"));
    EXPECT_EQ(tabel->getCellTexts(2, 5), QStringLiteral("€ 2.500"));
}

TEST_F(OverlijdenTabellen, OrphansRowsByTheChildrensAgesOnTheFirstOfJanuaryOfTheDeathYear)
{
    metPartner(32143);
    UPODataT &client = inkomen().UPOCL.addNew();
    client.upoWP18voorPD.setValue(900);
    client.upoWPvoorPD.setValue(700);
    kind(38869); // 01-06-2006
    kind(38504); // 01-06-2005
    struct GevalT
    {
        int jaar;
        QStringList extra;
    };
    const GevalT gevallen[] = {
        {2026, {QStringLiteral("Halfwezenpensioen tot 21 jaar")}}, // 19 and 20
        {2027, {QStringLiteral("Halfwezenpensioen tot 21 jaar")}}, // 20 and 21
        {2028, {}},                                                // 21 and 22
        {2024, {QStringLiteral("Halfwezenpensioen tot 18 jaar"), QStringLiteral("Halfwezenpensioen tot 21 jaar")}},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.jaar);
        overlijdenIn(geval.jaar);
        const auto tabel = CreateTabelOverlijdenNBIClient(dossier);
        EXPECT_EQ(tabel_test::Kolom(*tabel, 0).mid(6), geval.extra);
    }
    overlijdenIn(2026);
    const auto tabel = CreateTabelOverlijdenNBIClient(dossier);
    ASSERT_EQ(tabel->getRowCount(), 7);
    EXPECT_EQ(tabel->getCellTexts(1, 6), QStringLiteral("€ 700"));
}

TEST_F(OverlijdenTabellen, TheSurvivorsStatePensionDateStandsForTheSixtyFifthBirthday)
{
    // Partner born 1962: the 65th birthday falls in 2027, the state pension
    // starts in 2029. A child born in 2010 is 17 at the first, 19 at the
    // second: only the row up to 21.
    metPartner(22647);
    inkomen().UPOCL.addNew();
    kind(40179);
    overlijdenIn(2040);
    EXPECT_EQ(tabel_test::Kolom(*CreateTabelOverlijdenNBIClient(dossier), 0).mid(6),
              QStringList({QStringLiteral("Halfwezenpensioen tot 21 jaar")}));
}

} // namespace
