#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Selectiecriteria.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <gtest/gtest.h>

namespace {

using A = ArrangementCriteriumT;

// Arrangements with chosen criteria, in the column order of table
// Arrangement: extension, surcharge, moving, transfer, passing rate, Euribor,
// penalty-free, averaging, term life, interest-only.
MaximaalProductDbBouwerT &arrangementenDb()
{
    static MaximaalProductDbBouwerT theDb(QStringLiteral(
        "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, CritOfferteverlenging, "
        "CritRenteopslag, CritVerhuisregeling, CritMeeneemregeling, CritPassantenrente, CritEuriborkoppeling, "
        "CritBoetevrijAflossen, CritRentemiddeling, CritORVVerplicht, CritAflossingsvrij) VALUES\n"
        "('LEEG', 'Zonder criteria', 86, 86, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),\n"
        "('OPSL', 'Alleen renteopslag', 86, 86, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),\n"
        "('NHGT', 'Met ORV en aflossingsvrij', 86, 86, 0, 3, 0, 0, 0, 0, 0, 0, 3, 3),\n"
        "('PASS', 'Passeerrente en verlenging', 86, 86, 2, 0, 0, 0, 5, 0, 6, 0, 0, 0);\n"));
    return theDb;
}

// A calculation that applies the criteria and has no preference anywhere.
MaximaalBerekeningT zonderWensen()
{
    MaximaalBerekeningT b;
    b.ExtraSelectieCriteriaToepassen = true;
    for (const SelectiecriteriumT &c : SelectiecriteriaTabel())
        b.ZachteCriteria[std::size_t(c.criterium)] = c.geenVoorkeur;
    return b;
}

class SelectiecriteriaTest : public ::testing::Test
{
protected:
    MaximaalProductDbT productDb{arrangementenDb().db()};
    BlackboxMaximaalT test{&productDb};

    QString blok() const { return test.Selectiecriteria.isEmpty() ? QString() : test.Selectiecriteria.first(); }
};

} // namespace

TEST_F(SelectiecriteriaTest, AnArrangementWithoutValuesAndAUserWithoutWishesGivesNoBlockAndNoCounts)
{
    test.AantalCriteria = 4;
    test.AantalCriteriaOvereen = 2;
    test.Selectiecriteria << QStringLiteral("oud");
    const MaximaalBerekeningT b = zonderWensen();
    test.getSelectiecriteriaHTML(QStringLiteral("LEEG"), &b);
    EXPECT_TRUE(test.Selectiecriteria.isEmpty());
    EXPECT_EQ(test.AantalCriteria, 0);
    EXPECT_EQ(test.AantalCriteriaOvereen, 0);

    // Wishes the arrangement says nothing about are unknown (blue), but with
    // nothing counted there is still no block.
    MaximaalBerekeningT wensen = b;
    wensen.ZachteCriteria[std::size_t(A::Renteopslag)] = 3;
    test.getSelectiecriteriaHTML(QStringLiteral("LEEG"), &wensen);
    EXPECT_TRUE(test.Selectiecriteria.isEmpty());
    EXPECT_EQ(test.AantalCriteria, 0);
}

TEST_F(SelectiecriteriaTest, NoPreferenceOnAStatedValueIsGreenAndRaisesBothCounters)
{
    const MaximaalBerekeningT b = zonderWensen();
    test.getSelectiecriteriaHTML(QStringLiteral("OPSL"), &b);
    EXPECT_EQ(test.AantalCriteria, 1);
    EXPECT_EQ(test.AantalCriteriaOvereen, 1);
    ASSERT_EQ(test.Selectiecriteria.size(), 1);
    // The other nine criteria are black rows after the green one.
    QString zwart;
    for (const char *naam :
         {"Mogelijkheid Verlenging Offerte", "Mogelijkheid VerhuisRegeling", "Mogelijkheid DoorgeefRegeling",
          "Mogelijkheid PasseerRente", "Mogelijkheid Koppeling Euribor-rente", "Mogelijkheid Boetevrij Aflossen",
          "Mogelijkheid Rentemiddeling", "Verplichting OverlijdensRisicoVerzekering", "Mogelijkheid Aflossingsvrij"})
        zwart += QStringLiteral("<tr valign=\"top\"><td><li></td><td style=\"color: black;\">") +
                 QString::fromUtf8(naam) + QStringLiteral(" is niet relevant.</li></td></tr>");
    EXPECT_EQ(blok(),
              QStringLiteral("<b><i><u>Selectiecriteria</u></i></b><br><i>Van de 10 selectiecriteria zijn er 1 bekend "
                             "en van toepassing.<br>Hiervan voldoen er 1 aan uw wensen (weergegeven in groen),<br>en "
                             "voldoen er 0 niet aan uw wensen (weergegeven in rood).<br><br></i><table "
                             "style=\"font-size: 12px;\"><tr valign=\"top\"\"><td><li></td><td style=\"color: "
                             "green;\">Mogelijkheid RenteOpslag komt overeen met uw keuze (N.v.t.).</li></td></tr>") +
                  zwart + QStringLiteral("</table>"));
}

TEST_F(SelectiecriteriaTest, WithNHGTheBlockCountsEightAndLeavesOutTheLastTwoCriteria)
{
    MaximaalBerekeningT b = zonderWensen();
    test.getSelectiecriteriaHTML(QStringLiteral("NHGT"), &b);
    EXPECT_TRUE(blok().contains(QStringLiteral("<i>Van de 10 selectiecriteria zijn er 3 bekend")));
    EXPECT_TRUE(blok().contains(QStringLiteral("Verplichting OverlijdensRisicoVerzekering komt overeen")));
    EXPECT_TRUE(blok().contains(QStringLiteral("Mogelijkheid Aflossingsvrij komt overeen")));
    EXPECT_EQ(test.AantalCriteria, 3);

    b.NHG = true;
    test.getSelectiecriteriaHTML(QStringLiteral("NHGT"), &b);
    EXPECT_TRUE(blok().contains(QStringLiteral("<i>Van de 8 selectiecriteria zijn er 1 bekend")));
    EXPECT_FALSE(blok().contains(QStringLiteral("OverlijdensRisicoVerzekering")));
    EXPECT_FALSE(blok().contains(QStringLiteral("Mogelijkheid Aflossingsvrij")));
    EXPECT_EQ(test.AantalCriteria, 1);
    EXPECT_EQ(test.AantalCriteriaOvereen, 1);
}

TEST_F(SelectiecriteriaTest, AMismatchIsRedWithBothTextsAndAWishOutsideTheListGivesNoRow)
{
    MaximaalBerekeningT b = zonderWensen();
    b.ZachteCriteria[std::size_t(A::Passantenrente)] = 4;    // offer rate; the arrangement has day rate
    b.ZachteCriteria[std::size_t(A::Offerteverlenging)] = 2; // "Nee": no row for this wish
    b.ZachteCriteria[std::size_t(A::BoetevrijAflossen)] = 5; // 15 %; the arrangement allows 20 %
    test.getSelectiecriteriaHTML(QStringLiteral("PASS"), &b);
    EXPECT_EQ(test.AantalCriteria, 3);
    EXPECT_EQ(test.AantalCriteriaOvereen, 1);
    const QString html = blok();
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<td style=\"color: red;\">Mogelijkheid PasseerRente (Dagrente) komt niet overeen met uw keuze "
        "(Offerterente).</li></td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<td style=\"color: green;\">Mogelijkheid Boetevrij Aflossen komt overeen met uw keuze (15%).</li>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Verlenging Offerte")));
    EXPECT_TRUE(html.contains(QStringLiteral("en voldoen er 2 niet aan uw wensen")));
    // Green rows come before red ones.
    EXPECT_LT(html.indexOf(QStringLiteral("color: green")), html.indexOf(QStringLiteral("color: red")));
    EXPECT_FALSE(html.contains(QStringLiteral("%MZW"), Qt::CaseInsensitive));
}

TEST_F(SelectiecriteriaTest, NothingIsComparedWithoutACalculationOrWhenItDoesNotApplyTheCriteria)
{
    MaximaalBerekeningT b = zonderWensen();
    test.getSelectiecriteriaHTML(QStringLiteral("OPSL"), &b);
    ASSERT_EQ(test.AantalCriteria, 1);
    b.ExtraSelectieCriteriaToepassen = false;
    test.getSelectiecriteriaHTML(QStringLiteral("OPSL"), &b);
    EXPECT_TRUE(test.Selectiecriteria.isEmpty());
    EXPECT_EQ(test.AantalCriteria, 0);
    EXPECT_EQ(test.AantalCriteriaOvereen, 0);

    // The test's own calculation is used when none is given.
    test.Berekening = zonderWensen();
    test.getSelectiecriteriaHTML(QStringLiteral("OPSL"));
    EXPECT_EQ(test.AantalCriteriaOvereen, 1);
    test.Berekening.reset();
    test.getSelectiecriteriaHTML(QStringLiteral("OPSL"));
    EXPECT_EQ(test.AantalCriteria, 0);
    // An unknown arrangement states nothing.
    test.getSelectiecriteriaHTML(QStringLiteral("ONBEKEND"), &b);
    EXPECT_EQ(test.AantalCriteria, 0);
}

TEST(Selectiecriterium, EachRuleDecidesWhetherAValueMeetsAWish)
{
    const auto tabel = SelectiecriteriaTabel();
    ASSERT_EQ(tabel.size(), 10U);
    struct GevalT
    {
        A criterium;
        int waarde;
        int wens;
        std::optional<bool> voldoet;
    };
    const GevalT gevallen[] = {
        {A::Offerteverlenging, 2, 6, true},  {A::Offerteverlenging, 5, 4, false},
        {A::Offerteverlenging, 4, 5, true},  {A::Offerteverlenging, 5, 5, true},
        {A::Offerteverlenging, 7, 7, true},  {A::Offerteverlenging, 5, 7, false},
        {A::Offerteverlenging, 4, 3, std::nullopt},
        {A::Renteopslag, 3, 3, true},        {A::Renteopslag, 2, 3, false},
        {A::Passantenrente, 8, 4, true},     {A::Passantenrente, 9, 4, false},
        {A::Passantenrente, 9, 5, true},     {A::Passantenrente, 8, 6, true},
        {A::Passantenrente, 10, 10, true},   {A::Passantenrente, 9, 10, false},
        {A::Passantenrente, 4, 2, std::nullopt},
        {A::Rentemiddeling, 3, 2, true},     {A::Rentemiddeling, 1, 2, false},
        {A::Aflossingsvrij, 6, 7, false},    {A::Aflossingsvrij, 8, 7, true},
    };
    for (const GevalT &g : gevallen) {
        const SelectiecriteriumT &c = tabel[std::size_t(g.criterium)];
        EXPECT_EQ(VoldoetAanWens(c, std::uint8_t(g.waarde), std::uint8_t(g.wens)), g.voldoet)
            << c.naam << " waarde " << g.waarde << " wens " << g.wens;
    }
    EXPECT_EQ(tabel[std::size_t(A::Rentemiddeling)].geenVoorkeur, 4);
    EXPECT_EQ(CriteriumTekst(tabel[std::size_t(A::Rentemiddeling)], 2), QStringLiteral("Mogelijk"));
    EXPECT_EQ(CriteriumTekst(tabel[std::size_t(A::Renteopslag)], 9), QString());
}

TEST(Selectiecriterium, AFallbackGreenRowDoesNotCountAndEmptyTextsLeaveNoBrackets)
{
    SelectiecriteriaRijenT rijen;
    rijen.VoegCriteriumToe(false, CriteriumStaatT::NietOvereen, CriteriumStaatT::Overeen, QStringLiteral("X"),
                           QStringLiteral("Ja"), QString());
    EXPECT_EQ(rijen.aantalOvereen(), 0);
    EXPECT_TRUE(rijen.rood().isEmpty());
    EXPECT_TRUE(rijen.groen().contains(QStringLiteral(">X komt overeen met uw keuze.</li>")));
    rijen.VoegCriteriumToe(true, CriteriumStaatT::NietOvereen, CriteriumStaatT::Overeen, QStringLiteral("Y"),
                           QStringLiteral("Ja"), QStringLiteral("Nee"));
    EXPECT_TRUE(rijen.rood().contains(QStringLiteral(">Y (Ja) komt niet overeen met uw keuze (Nee).</li>")));
    rijen.VoegCriteriumToe(true, CriteriumStaatT::Onbekend, CriteriumStaatT::Overeen, QStringLiteral("Z"), {}, {});
    EXPECT_TRUE(rijen.blauw().contains(QStringLiteral(">Z is niet bekend.</li>")));
    EXPECT_EQ(rijen.aantalOvereen(), 0);
}
