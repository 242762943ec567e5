// One person's test income is one figure in every explanation of the
// maximum: the income table ("Totaal toetsinkomen cliënt") and the lines of
// the income test that the code-of-conduct pages show under "Meer
// informatie" name the same amount, and what the lender takes off it (its
// administration cost of 12,50 a month, lender 86 of the shipped product
// database) is a line of its own.

#include "analysis/maximum/MaximaleHypotheekCalculation.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/analysis/maximum/MaximaalDossierTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr double kAdminkostenPerJaar = 12.5 * 12;

class ToetsinkomenEenBedragTest : public VerscheeptReferentieDossierT, public ::testing::Test
{
protected:
    // A salary a month with 8 % holiday pay, employed for years.
    static void zetSalaris(InkomenItemDataT &anItem, double aPerMaand)
    {
        anItem.Inkomen.setValue(aPerMaand);
        anItem.InkomenTermijn.setValue(1);
        anItem.Vakantiegeld.setValue(8.0);
        anItem.UrenPerWeek.setValue(40);
        anItem.DatumInDienst.setValue(MakeDate(1, 1, 2015));
        anItem.SoortDienstverband.setValue(decltype(anItem.SoortDienstverband.getValue())(0));
    }

    void zetHuishouden(double aClientPerMaand, double aPartnerPerMaand)
    {
        HuidigeSituatieDataT &hs = H.getHuidigeSituatie();
        AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getObject();
        const bool metPartner = aPartnerPerMaand > 0;
        a.BurgerlijkeStaat.setValue(metPartner ? 0 : 2);
        a.PartnerGegevens.GeboorteDatum.setValue(metPartner ? MakeDate(12, 9, 1987) : 0.0);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        zetSalaris(ink.LoonInkomensClient.getItems(0), aClientPerMaand);
        if (metPartner) {
            zetSalaris(ink.LoonInkomensPartner.getItems(0), aPartnerPerMaand);
            ink.SpecInkomenPartner.InkomenLoon.setValue(true);
        }
    }
};

} // namespace

TEST_F(ToetsinkomenEenBedragTest, TheIncomeTestNamesTheTestIncomeOfTheIncomeTableAndWhatComesOffIt)
{
    struct GevalT
    {
        const char *naam;
        double clientPerMaand;
        double partnerPerMaand;
        // By hand: a month × 12 × 1,08.
        double toetsinkomenClient;
        double toetsinkomenPartner;
        bool kostenBijClient; // the cost comes off the higher test income
    };
    const GevalT gevallen[] = {
        {"a salaried single of 4.250 a month", 4250, 0, 55080, 0, true},
        {"a couple, the client earning more", 4250, 2500, 55080, 32400, true},
        {"a couple, the partner earning more", 2500, 4250, 32400, 55080, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        zetHuishouden(g.clientPerMaand, g.partnerPerMaand);
        const std::unique_ptr<MaximaleHypotheekCalculationT> c = bereken();
        const BlackboxMaximaalT &t = c->Blackbox();
        const QString tabel = tekst(t.InkomenUitleg);
        const QString toets = tekst(t.Uitleg);
        auto bedrag = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };

        EXPECT_TRUE(tabel.contains(QStringLiteral("Totaal toetsinkomen cliënt: ") + bedrag(g.toetsinkomenClient)))
            << tabel.toStdString();
        const double kostenClient = g.kostenBijClient ? kAdminkostenPerJaar : 0.0;
        const double kostenPartner = g.kostenBijClient ? 0.0 : kAdminkostenPerJaar;
        const QString kosten = QStringLiteral(" min administratiekosten van de geldverstrekker ") +
                               bedrag(kAdminkostenPerJaar) + QStringLiteral("<br/>");
        const QString regelClient = QStringLiteral("Toetsinkomen1 ") + bedrag(g.toetsinkomenClient) + kosten;
        const QString regelPartner = QStringLiteral("Toetsinkomen2 ") + bedrag(g.toetsinkomenPartner) + kosten;
        EXPECT_EQ(toets.contains(regelClient), g.kostenBijClient) << toets.toStdString();
        EXPECT_TRUE(toets.contains(QStringLiteral("Inkomen1 = ") + bedrag(g.toetsinkomenClient - kostenClient)))
            << toets.toStdString();
        if (g.partnerPerMaand > 0) {
            EXPECT_TRUE(tabel.contains(QStringLiteral("Totaal toetsinkomen partner: ") +
                                       bedrag(g.toetsinkomenPartner)))
                << tabel.toStdString();
            EXPECT_EQ(toets.contains(regelPartner), !g.kostenBijClient) << toets.toStdString();
            EXPECT_TRUE(toets.contains(QStringLiteral("Inkomen2 = ") + bedrag(g.toetsinkomenPartner - kostenPartner)))
                << toets.toStdString();
        }
        // The test itself still weighs the income after the cost.
        EXPECT_NEAR(t.ToetsinkomenTotaal, g.toetsinkomenClient + g.toetsinkomenPartner - kAdminkostenPerJaar, 0.01);
    }
}

// With NHG the lender's cost stays out of the test: no line for it, and
// the test's income is the income table's.
TEST_F(ToetsinkomenEenBedragTest, WithNHGNoCostComesOffTheTestIncome)
{
    zetHuishouden(4250, 0);
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    const std::unique_ptr<MaximaleHypotheekCalculationT> c = bereken();
    const BlackboxMaximaalT &t = c->Blackbox();
    const QString toets = tekst(t.Uitleg);
    EXPECT_FALSE(toets.contains(QStringLiteral("administratiekosten van de geldverstrekker"))) << toets.toStdString();
    EXPECT_TRUE(toets.contains(QStringLiteral("Inkomen1 = ") + FormatBedragKaal(55080, true))) << toets.toStdString();
}
