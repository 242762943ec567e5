// Construction and loan parts.

#include "model/ModelHypConstructie.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

LeningdeelDataT &leningdeel(HypConstructieItemDataT &aConstructie, int aJaren, int aMaanden,
                            const char *anArrangement = "A1")
{
    LeningdeelDataT &deel = aConstructie.LeningDelen.addNew();
    deel.Looptijd.setValue(aJaren);
    deel.LooptijdInMnd.setValue(aMaanden);
    deel.Arrangement.setValue(anArrangement);
    return deel;
}

void vulPolis(GemengdeVerzekeringDataT &aPolis, const char *aProduct, double aStorting,
              double aDepot)
{
    aPolis.Product.setValue(aProduct);
    aPolis.Aanvangsstorting.setValue(aStorting);
    aPolis.Depotbedrag.setValue(aDepot);
}

} // namespace

TEST(HypConstructie, LongestTermOfTheLoanParts)
{
    HypConstructieItemDataT constructie;
    int jaren = 0;
    int maanden = 0;
    constructie.getLangsteLooptijd(jaren, maanden);
    EXPECT_EQ(jaren, -1);
    EXPECT_EQ(maanden, -1);

    leningdeel(constructie, 20, 6);
    leningdeel(constructie, 20, 7, ""); // slots not in use count too
    leningdeel(constructie, 19, 11);
    constructie.getLangsteLooptijd(jaren, maanden);
    EXPECT_EQ(jaren, 20);
    EXPECT_EQ(maanden, 7);
}

TEST(HypConstructie, OnEqualTermsTheFirstLoanPartStays)
{
    HypConstructieItemDataT constructie;
    leningdeel(constructie, 30, 0);
    leningdeel(constructie, 29, 12); // the same number of months
    int jaren = 0;
    int maanden = 0;
    constructie.getLangsteLooptijd(jaren, maanden);
    EXPECT_EQ(jaren, 30);
    EXPECT_EQ(maanden, 0);
}

TEST(HypConstructie, DepositTotalsCountOnlyFilledPoliciesOfLoanPartsInUse)
{
    HypConstructieItemDataT constructie;
    vulPolis(constructie.GemengdeVerzekering.getGemengdeVerzekering(), "EIGEN", 1000.0, 100.0);

    LeningdeelDataT &inGebruik = leningdeel(constructie, 30, 0);
    vulPolis(inGebruik.GemengdeVerzekeringen.getItems(0), "P1", 200.0, 20.0);
    vulPolis(inGebruik.GemengdeVerzekeringen.getItems(1), "", 5000.0, 500.0); // no product: skipped
    vulPolis(inGebruik.GemengdeVerzekeringen.getItems(2), "P2", 30.0, 3.0);

    LeningdeelDataT &leeg = leningdeel(constructie, 30, 0, "");
    vulPolis(leeg.GemengdeVerzekeringen.getItems(0), "P3", 7000.0, 700.0); // slot not in use

    EXPECT_DOUBLE_EQ(inGebruik.getTotaalAanvangsstorting(), 230.0);
    EXPECT_DOUBLE_EQ(inGebruik.getTotaalDepotbedrag(), 23.0);
    EXPECT_DOUBLE_EQ(constructie.getTotaalAanvangsstorting(), 1230.0);
    EXPECT_DOUBLE_EQ(constructie.getTotaalDepotbedrag(), 123.0);

    constructie.GemengdeVerzekering.getGemengdeVerzekering().Product.setValue("");
    EXPECT_DOUBLE_EQ(constructie.getTotaalAanvangsstorting(), 230.0);
}

TEST(HypConstructie, PoliciesAppendedByTheIndexedGetterCountAsEmpty)
{
    LeningdeelDataT deel;
    deel.GemengdeVerzekeringen.getItems(2);
    EXPECT_EQ(deel.GemengdeVerzekeringen.getCount(), 3);
    EXPECT_DOUBLE_EQ(deel.getTotaalAanvangsstorting(), 0.0);
    EXPECT_DOUBLE_EQ(deel.getTotaalDepotbedrag(), 0.0);
    // The totals only read: they append nothing.
    EXPECT_EQ(deel.GemengdeVerzekeringen.getCount(), 3);
}

TEST(Leningdeel, AmountDefaultsAndEmptiness)
{
    LeningdeelDataT deel;
    EXPECT_TRUE(deel.isLeeg());
    EXPECT_DOUBLE_EQ(deel.ASRrente.getValue(), -1.0);
    deel.BedragBox1.setValue(150000.0);
    deel.BedragBox3.setValue(25000.5);
    EXPECT_DOUBLE_EQ(deel.getBedrag(), 175000.5);
    deel.Arrangement.setValue("ARR");
    EXPECT_FALSE(deel.isLeeg());
}

TEST(Leningdeel, ListOfLoanPartsDoesNotGrowWhenRead)
{
    HypConstructieItemDataT constructie;
    EXPECT_THROW(constructie.LeningDelen.getItems(0), EListError);
    EXPECT_EQ(constructie.LeningDelen.getCount(), 0);
    for (int i = 0; i < 5; ++i)
        constructie.LeningDelen.addNew();
    EXPECT_NO_THROW(constructie.LeningDelen.getItems(4));
    EXPECT_THROW(constructie.LeningDelen.getItems(5), EListError);
    EXPECT_EQ(constructie.LeningDelen.getCount(), 5);
}

TEST(Leningdeel, EmptyLoanPartsNeverDifferFilledAndEmptyAlways)
{
    LeningdeelDataT een;
    LeningdeelDataT twee;
    een.Rente.setValue(4.5);
    twee.Rente.setValue(3.9);
    EXPECT_FALSE(een.differs(twee, nullptr));
    DataDiffListT verschillen;
    EXPECT_FALSE(een.differs(twee, &verschillen));
    EXPECT_TRUE(verschillen.empty());

    twee.Arrangement.setValue("A");
    EXPECT_TRUE(een.differs(twee, &verschillen));
    ASSERT_EQ(verschillen.size(), 1u);
    EXPECT_EQ(verschillen[0].kind, DataDiffT::OwnNull);
    EXPECT_EQ(verschillen[0].ownObject, nullptr);
    EXPECT_EQ(verschillen[0].otherObject, &twee);

    een.Arrangement.setValue("A");
    verschillen.clear();
    EXPECT_TRUE(een.differs(twee, &verschillen));
    ASSERT_GE(verschillen.size(), 2u);
    EXPECT_EQ(verschillen[0].kind, DataDiffT::ValueChanged);
    EXPECT_EQ(verschillen[0].ownObject, &een);
    EXPECT_TRUE(std::any_of(verschillen.begin(), verschillen.end(), [&](const DataDiffT &anEntry) {
        return anEntry.ownField == &een.Rente;
    }));

    // The box split composite takes part in the comparison.
    twee.Rente.setValue(4.5);
    EXPECT_FALSE(een.differs(twee, nullptr));
    twee.BoxenSplitsingInfo.OVRClient1.setValue(12.0);
    EXPECT_TRUE(een.differs(twee, nullptr));
}

TEST(Leningdeel, AdviserOverrideFlagIsNoDifference)
{
    LeningdeelDataT een;
    LeningdeelDataT twee;
    een.Arrangement.setValue("A");
    twee.Arrangement.setValue("A");
    een.RenteNotDefault.setValue(true);
    twee.RenteNotDefault.setValue(false);
    EXPECT_FALSE(een.differs(twee, nullptr));
}

TEST(LeningDeelIndex, AcceptsZeroToFour)
{
    EXPECT_NO_THROW(checkLeningDeelIndex(0, QString()));
    EXPECT_NO_THROW(checkLeningDeelIndex(4, QStringLiteral("X")));
    EXPECT_THROW(checkLeningDeelIndex(-1, QString()), ELeningDeelIndexException);
    EXPECT_THROW(checkLeningDeelIndex(5, QString()), ELeningDeelIndexException);
}

TEST(LeningDeelIndex, MessageNamesIndexAndCaller)
{
    try {
        checkLeningDeelIndex(7, QStringLiteral("ValidatieT.controleer"));
        FAIL();
    } catch (const ELeningDeelIndexException &e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("Foutieve waarde voor LeningDeelIndex (7) in ValidatieT.controleer"));
    }
    try {
        checkLeningDeelIndex(5, QString());
        FAIL();
    } catch (const ELeningDeelIndexException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Foutieve waarde voor LeningDeelIndex (5)"));
    }
}

TEST(HypConstructie, FieldOrderAndObjectsOfTheConstruction)
{
    HypConstructieItemFieldT field(QStringLiteral("HypotheekConstructie"));
    HypConstructieItemDataT &constructie = field.getHypConstructie();
    const QStringList verwacht = {
        "SoortConstructie",  "Omschrijving",      "LeningDelen", "GemengdeVerzekering",
        "RisicoVerzekering", "BelegingsRekening", "WoonAOV",     "WoonAOV2",
        "Overbrugging",      "Spaardeel"};
    ASSERT_EQ(constructie.getFieldCount(), verwacht.size());
    for (int i = 0; i < constructie.getFieldCount(); ++i)
        EXPECT_EQ(constructie.getFields(i).getName(), verwacht[i]);
    EXPECT_TRUE(constructie.WoonAOV.getAOV().isLeeg());
    EXPECT_NE(&constructie.WoonAOV.getAOV(), &constructie.WoonAOV2.getAOV());
    EXPECT_TRUE(constructie.BelegingsRekening.getBeleggingsrekening().isLeeg());
    EXPECT_TRUE(constructie.RisicoVerzekering.getRisicoVerzekering().isLeeg());
}
