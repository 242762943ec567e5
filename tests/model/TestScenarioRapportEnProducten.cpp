// Advice fees and their totals, the report choices, the orientation's yearly
// income, the early-repayment and special-expense lists and the separate
// products' funeral insurance.

#include "model/ModelLosseProducten.h"
#include "model/ModelOrientatie.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelVervroegdAflossen.h"

#include <gtest/gtest.h>

namespace {

struct RegelT
{
    double percentage;
    double vast;
    double vastBox3;
    double uren;
    double tarief;
    bool geenProvisie;
};

void vul(AdviesVergoedingArrayFieldT &aLijst, std::initializer_list<RegelT> someRegels)
{
    for (const RegelT &r : someRegels) {
        AdviesVergoedingDataT &regel = aLijst.addNew();
        regel.AfsluitPercentage.setValue(r.percentage);
        regel.VastBedrag.setValue(r.vast);
        regel.VastBedragBox3.setValue(r.vastBox3);
        regel.AantalUur.setValue(r.uren);
        regel.Uurtarief.setValue(r.tarief);
        regel.GeenProvisie.setValue(r.geenProvisie);
    }
}

} // namespace

TEST(AdviesVergoeding, AnEmptyListGivesNothing)
{
    AdviesVergoedingArrayFieldT lijst(QStringLiteral("Adviesvergoedingen"));
    for (bool hele : {false, true}) {
        EXPECT_EQ(lijst.getTotaalUren(hele, 250000), 0.0);
        EXPECT_EQ(lijst.getTotaalVast(hele), 0.0);
        EXPECT_EQ(lijst.getTotaal(hele, 250000), 0.0);
    }
    EXPECT_EQ(lijst.getTotaalAfgerond(), 0.0);
    EXPECT_EQ(lijst.getAfsluitPercentage(), 0.0);
    EXPECT_FALSE(lijst.heeftGeenProvisie());
}

TEST(AdviesVergoeding, HoursReplaceTheFixedFeeExceptInTheGrandTotal)
{
    AdviesVergoedingArrayFieldT lijst(QStringLiteral("Adviesvergoedingen"));
    vul(lijst, {{0, 500, 0, 2, 100, false}});
    EXPECT_EQ(lijst.getTotaalUren(true, 0), 200.0);
    EXPECT_EQ(lijst.getTotaalUren(false, 0), 200.0);
    EXPECT_EQ(lijst.getTotaalAfgerond(), 700.0);

    // A line without hours contributes its fixed fee; box 3 only to the
    // fixed total and the grand total.
    vul(lijst, {{0, 350.125, 99.5, 0, 80, true}});
    EXPECT_DOUBLE_EQ(lijst.getTotaalUren(false, 0), 550.12); // 550.125 halves to even
    EXPECT_EQ(lijst.getTotaalUren(true, 0), 550.0);
    EXPECT_EQ(lijst.getTotaalVast(true), 100.0); // 99.5 rounds to even
    EXPECT_DOUBLE_EQ(lijst.getTotaalVast(false), 99.5);
    EXPECT_DOUBLE_EQ(lijst.getTotaal(false, 0), 550.12 + 99.5);
    EXPECT_EQ(lijst.getTotaalAfgerond(), 1150.0); // 500 + 200 + 350.125 + 99.5 = 1149.625
    EXPECT_TRUE(lijst.heeftGeenProvisie());
}

TEST(AdviesVergoeding, PercentageFeeIsGrossedUpOverTheBaseAndOnlyWithABase)
{
    AdviesVergoedingArrayFieldT lijst(QStringLiteral("Adviesvergoedingen"));
    vul(lijst, {{0, 1000, 0, 0, 0, false}, {1, 0, 0, 0, 0, false}, {2, 0, 0, 0, 0, false}});
    EXPECT_EQ(lijst.getAfsluitPercentage(), 1.0); // the first above 0

    // Base 0: no percentage fee whatever the lines hold.
    EXPECT_EQ(lijst.getTotaalUren(true, 0), 1000.0);
    EXPECT_EQ(lijst.getTotaalUren(true, -5), 1000.0);

    // X = 99000 + 1000: 1 % of the total including the fee is 100000/0.99 - 100000.
    EXPECT_EQ(lijst.getTotaalUren(true, 99000), 1000.0 + 1010.0);
    EXPECT_DOUBLE_EQ(lijst.getTotaalUren(false, 99000), 1000.0 + 1010.10);
}

TEST(RapportageAdvies, HasItsHundredAndThreeFieldsInOrder)
{
    RapportageAdviesDataT advies;
    ASSERT_EQ(advies.root().getFieldCount(), 103);
    EXPECT_EQ(advies.root().getFields(0).getName(), QStringLiteral("PFAAdviesInPFAVerwerken"));
    EXPECT_EQ(advies.root().getFields(22).getName(), QStringLiteral("TekstAfstandAOV"));
    EXPECT_EQ(advies.root().getFields(23).getName(), QStringLiteral("Vraag1PFAChecklistFiscaliteiten"));
    EXPECT_EQ(advies.root().getFields(35).getName(), QStringLiteral("Vraag1PFAChecklistOversluiten"));
    EXPECT_EQ(advies.root().getFields(82).getName(), QStringLiteral("Vraag8PFAChecklistHypothecairKredietViaBelVerz"));
    EXPECT_EQ(advies.root().getFields(83).getName(), QStringLiteral("PFAToonHoofdstuk1"));
    EXPECT_EQ(advies.root().getFields(101).getName(), QStringLiteral("PFAToonHoofdstuk19"));
    EXPECT_EQ(advies.root().getFields(102).getName(), QStringLiteral("PFAVolgorde"));

    // The numbered entries are the fields of those names.
    EXPECT_EQ(advies.ChecklistOversluiten[11], advies.getFieldForPath(QStringLiteral("Vraag12PFAChecklistOversluiten")));
    EXPECT_EQ(advies.ToonHoofdstuk[18], advies.getFieldForPath(QStringLiteral("PFAToonHoofdstuk19")));
    EXPECT_EQ(advies.ChecklistOversluiten[0]->className(), QStringLiteral("JaNeeFieldT"));
    EXPECT_EQ(advies.ChecklistFiscaliteiten[0]->className(), QStringLiteral("JaNeeNVTFieldT"));
}

TEST(OrientatieFase, YearlyIncomeOfAMonthlyAmount)
{
    const struct
    {
        bool dertiende;
        bool vakantiegeld;
        double jaar;
    } cases[] = {{true, true, 41880}, {true, false, 39000}, {false, true, 38880}, {false, false, 36000}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(OrientatieFaseDataT::getJaarInkomen(c.dertiende, c.vakantiegeld, 3000), c.jaar)
            << c.dertiende << c.vakantiegeld;
}

TEST(TussentijdsAflossen, LinksToRemovedTargetsReportNothingAndEmptyListsNoItems)
{
    ScenarioTussentijdsAflossenDataT aflossen;
    ScenarioSpecialeUitgavenDataT uitgaven;
    EXPECT_EQ(aflossen.TussentijdsAflossen.getCount(), 0);
    EXPECT_EQ(aflossen.TussentijdsAflossenBronnen.getCount(), 0);
    EXPECT_EQ(uitgaven.SpecialeUitgaven.getCount(), 0);
    EXPECT_EQ(uitgaven.SpecialeUitgavenBronnen.getCount(), 0);

    auto &aflossing = aflossen.TussentijdsAflossen.addNew();
    auto &bron = aflossen.TussentijdsAflossenBronnen.addNew();
    auto &uitgaveBron = uitgaven.SpecialeUitgavenBronnen.addNew();
    EXPECT_EQ(&aflossen.TussentijdsAflossen.getItems(0), &aflossing);
    {
        BesparingDataT doel; // any model object will do as a target
        aflossing.LinkedObject.setObject(&doel);
        bron.LinkedObject.setObject(&doel);
        uitgaveBron.LinkedObject.setObject(&doel);
        EXPECT_EQ(aflossing.LinkedObject.getObject(), &doel);
    }
    EXPECT_EQ(aflossing.LinkedObject.getObject(), nullptr);
    EXPECT_EQ(bron.LinkedObject.getObject(), nullptr);
    EXPECT_EQ(uitgaveBron.LinkedObject.getObject(), nullptr);
}

TEST(LosseProducten, FuneralInsuranceIsAddedOnceAndThenTheSameObject)
{
    LosseProductenDataT producten;
    EXPECT_EQ(producten.Uitvaarten.getCount(), 0);
    UitvaartVerzekeringDataT &eerste = producten.getUitvaartVerzekering();
    EXPECT_EQ(producten.Uitvaarten.getCount(), 1);
    EXPECT_EQ(&producten.getUitvaartVerzekering(), &eerste);
    EXPECT_EQ(producten.Uitvaarten.getCount(), 1);

    // Removed from the list: the next call takes the new first item instead
    // of a freed one.
    producten.Uitvaarten.clear();
    UitvaartVerzekeringDataT &nieuw = producten.getUitvaartVerzekering();
    EXPECT_EQ(producten.Uitvaarten.getCount(), 1);
    EXPECT_EQ(&producten.Uitvaarten.getItems(0), &nieuw);
}

TEST(LosseProducten, SideListsReadTheirItems)
{
    BesparingArrayFieldT besparingen(QStringLiteral("Besparingen"));
    BankpakketArrayFieldT pakketten(QStringLiteral("Bankpakket"));
    DoelsparenArrayFieldT doelen(QStringLiteral("DoelsparenArrayID"));
    auto &besparing = besparingen.addNew();
    auto &pakket = pakketten.addNew();
    auto &doel = doelen.addNew();
    EXPECT_EQ(&besparingen.getItems(0), &besparing);
    EXPECT_EQ(&pakketten.getItems(0), &pakket);
    EXPECT_EQ(&doelen.getDoelsparen(0), &doel);
    EXPECT_EQ(doelen.getCount(), 1);
    EXPECT_THROW(doelen.getDoelsparen(1), EListError);
}
