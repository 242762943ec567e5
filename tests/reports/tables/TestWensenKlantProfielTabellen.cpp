// The soft criteria against the chosen arrangement, and the free texts of
// the client profile.

#include "tests/reports/tables/TabelTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelKlantProfiel.h"
#include "products/records/BlackboxRecords.h"
#include "reports/tables/WensenKlantProfielTabellen.h"

#include <gtest/gtest.h>

namespace {

using tabel_test::Kolom;
using tabel_test::Rij;

class WensenNieuweHypotheek : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetArrangementCriteriaDienst(
            {[this](const QString &anId) -> std::optional<ArrangementCriteriaWaardenT> {
                gevraagd << anId;
                if (anId != QStringLiteral("ARR1"))
                    return std::nullopt;
                return criteria;
            }});
    }
    void TearDown() override { SetArrangementCriteriaDienst({}); }
    ZachteCriteriaDataT &wensen() { return item.ZachteCriteria.getZachteCriteria(); }
    void zet(ArrangementCriteriumT aCriterium, int aWaarde)
    {
        criteria[std::size_t(aCriterium)] = std::uint8_t(aWaarde);
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT item;
    ArrangementCriteriaWaardenT criteria{};
    QStringList gevraagd;
};

TEST_F(WensenNieuweHypotheek, WithoutArrangementTheWishesStandAgainstNvt)
{
    wensen().DoorgeefRegeling.setValue(3);
    wensen().AflossingsVrij.setValue(4);
    const auto tabel = CreateTabelWensenNieuweHypotheek(situatie, item);
    ASSERT_EQ(tabel->getRowCount(), 12);
    ASSERT_EQ(tabel->getColumnCount(), 3);
    EXPECT_FALSE(tabel->basic);
    EXPECT_TRUE(gevraagd.isEmpty()); // no arrangement: the product layer is not asked
    EXPECT_EQ(Rij(*tabel, 0),
              QStringLiteral("Vraag zachte criteria|Uw wens|Criteria gekozen hypotheek"));
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("||"));
    EXPECT_EQ(Rij(*tabel, 8), QStringLiteral("Moet de bank een doorgeefregeling bieden?|Ja|n.v.t"));
    EXPECT_EQ(Rij(*tabel, 9), QStringLiteral("Welk percentage aflossingsvrij moet minimaal "
                                             "mogelijk zijn?|50% executiewaarde|n.v.t"));
    const QStringList derde = Kolom(*tabel, 2).mid(2);
    EXPECT_EQ(derde, QStringList(10, QStringLiteral("n.v.t")));
    EXPECT_EQ(
        tabel->getCellTexts(0, 2),
        QStringLiteral("Welke boetevrije aflosmogelijkheid moet er jaarlijks aanwezig zijn?"));
    EXPECT_EQ(tabel->getCellTexts(0, 11), QStringLiteral("Moet de bank aan rentemiddeling doen?"));
}

TEST_F(WensenNieuweHypotheek, TheArrangementsCriteriaFillTheThirdColumnEachInItsRow)
{
    item.ArrangementId.setValue(QStringLiteral("ARR1"));
    zet(ArrangementCriteriumT::Meeneemregeling, 2); // pass-on: "Nee"
    zet(ArrangementCriteriumT::Aflossingsvrij, 5);  // interest-only: "75% executiewaarde"
    zet(ArrangementCriteriumT::Rentemiddeling, 3);
    zet(ArrangementCriteriumT::BoetevrijAflossen, 1);
    const auto tabel = CreateTabelWensenNieuweHypotheek(situatie, item);
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("ARR1")});
    EXPECT_EQ(tabel->getCellTexts(2, 8), QStringLiteral("Nee"));
    EXPECT_EQ(tabel->getCellTexts(2, 9), QStringLiteral("75% executiewaarde"));
    EXPECT_EQ(tabel->getCellTexts(2, 11), QStringLiteral("Mogelijk onder voorwaarden"));
    EXPECT_EQ(tabel->getCellTexts(2, 2), QStringLiteral("N.v.t."));
    EXPECT_EQ(tabel->getCellTexts(2, 3), QStringLiteral("Onbekend"));

    // An id the product layer does not know leaves "n.v.t".
    item.ArrangementId.setValue(QStringLiteral("ONBEKEND"));
    EXPECT_EQ(CreateTabelWensenNieuweHypotheek(situatie, item)->getCellTexts(2, 8),
              QStringLiteral("n.v.t"));
}

class KlantProfielVrij : public ::testing::Test
{
protected:
    AnalyseAlgemeenDataT &algemeen()
    {
        return situatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }
    KlantProfielNewDataT &profiel() { return algemeen().KlantProfielNew.getKlantProfielNew(); }
    void vrij(bool aAan)
    {
        algemeen().KlantProfiel.getKlantProfiel().KlantprofielVrij.setValue(aAan);
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT item;
};

TEST_F(KlantProfielVrij, OffGivesTheOneSentence)
{
    profiel().VrijVeld1.setValue(QStringLiteral("Verhuizing"));
    const auto tabel = CreateTabelKlantProfielVrij(situatie, item);
    ASSERT_EQ(tabel->getRowCount(), 1);
    ASSERT_EQ(tabel->getColumnCount(), 1);
    EXPECT_TRUE(tabel->basic);
    EXPECT_EQ(tabel->getCellTexts(0, 0),
              QStringLiteral("Er is binnen dit advies geen klantprofiel opgemaakt."));
}

TEST_F(KlantProfielVrij, OnlyTheThirdTextGetsASpacerItsHeadingAndTheTrimmedText)
{
    vrij(true);
    profiel().VrijVeld3.setValue(QStringLiteral("  Belegt al tien jaar. "));
    const auto tabel = CreateTabelKlantProfielVrij(situatie, item);
    EXPECT_EQ(Kolom(*tabel, 0),
              QStringList({QString(), QStringLiteral(" "), QStringLiteral("Kennis en ervaring"),
                           QStringLiteral("Belegt al tien jaar.")}));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 2));
    EXPECT_FALSE(tabel->getCellTextsBold(0, 3));
    EXPECT_EQ(tabel->getCellAlignments(0, 3), catLeftJustify);
}

TEST_F(KlantProfielVrij, TheFirstTextHasNoSpacerABlankTextNoRows)
{
    vrij(true);
    profiel().VrijVeld1.setValue(QStringLiteral("Verhuizing"));
    profiel().VrijVeld2.setValue(QStringLiteral("   "));
    profiel().VrijVeld6.setValue(QStringLiteral("Neutraal profiel"));
    const auto tabel = CreateTabelKlantProfielVrij(situatie, item);
    EXPECT_EQ(Kolom(*tabel, 0), QStringList({QString(), QStringLiteral("Aanleiding adviesgesprek"),
                                             QStringLiteral("Verhuizing"), QStringLiteral(" "),
                                             QStringLiteral("Conclusie klantprofiel"),
                                             QStringLiteral("Neutraal profiel")}));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 1));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 4));
}

} // namespace
