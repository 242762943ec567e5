// The checks of the refinancing page in their order: the negative need
// alone, the cost group's first failure, the registration cut to whole
// euros, the energy-saving amount, the required fields that always run, the
// SNS staff warning that does not stop, and the investor-mortgage bounds.

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/refinancing/OversluitenBerekening.h"
#include "pages/mortgage/financing/refinancing/OversluitenValidatie.h"

#include <gtest/gtest.h>

namespace {

namespace ov = oversluiten;

class OversluitenValidatie : public ::testing::Test
{
protected:
    OversluitenValidatie()
    {
        // A valid page: the costs filled, the registration covering the
        // mortgage.
        b.zet(blad::kBehoefte, 200000);
        b.zet(ov::kBoeterente, 0.0);
        b.zet(ov::kNotariskostenHypotheek, 700);
        b.zet(ov::kHypothecaireInschrijving, 200000);
        in.hypotheekbedrag = 200000;
    }
    QStringList teksten() const
    {
        QStringList t;
        for (const OversluitenMeldingT &m : uit.meldingen)
            t << m.tekst;
        return t;
    }
    void valideer() { uit = ValideerOversluiten(b, in); }

    FinancieringsBladT b;
    OversluitenValidatieInvoerT in;
    OversluitenValidatieT uit;
};

TEST_F(OversluitenValidatie, AValidPagePassesWithoutMessages)
{
    valideer();
    EXPECT_TRUE(uit.geldig);
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST_F(OversluitenValidatie, ANegativeNeedShowsOnlyItsOwnMessage)
{
    b.zet(blad::kBehoefte, -1);
    b.zet(ov::kBoeterente, std::nullopt);
    in.overdrachtsbelastingVerplicht = true;
    valideer();
    EXPECT_FALSE(uit.geldig);
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Totale financieringsbehoefte mag niet negatief zijn.")});
    EXPECT_TRUE(uit.meldingen.front().focus.isEmpty());
}

TEST_F(OversluitenValidatie, TheCostGroupStopsAtItsFirstFailure)
{
    struct GevalT
    {
        const char *naam;
        QString veld;
        std::optional<double> waarde;
        QString tekst; // empty: valid
    } gevallen[] = {
        {"empty penalty", ov::kBoeterente, std::nullopt, QStringLiteral("Het veld [Boeterente] dient ingevuld te worden.")},
        {"negative penalty", ov::kBoeterente, -1, QStringLiteral("Het veld [Boeterente] dient groter of gelijk aan nul te zijn.")},
        {"empty notary", ov::kNotariskostenHypotheek, std::nullopt,
         QStringLiteral("Het veld [Notariskosten hypotheek] dient ingevuld te worden.")},
        {"negative valuation", ov::kTaxatiekosten, -5,
         QStringLiteral("Het veld [Taxatiekosten] dient leeg dan wel groter of gelijk aan nul te zijn.")},
        {"empty valuation", ov::kTaxatiekosten, std::nullopt, QString()},
        {"negative other costs", ov::kOverigeFinancieringskosten, -5,
         QStringLiteral("Het veld [Overige financieringskosten] dient leeg dan wel groter of gelijk aan nul te zijn.")},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        FinancieringsBladT blad = b;
        blad.zet(g.veld, g.waarde);
        // An empty penalty is refused before the other costs are looked at.
        if (g.veld == ov::kBoeterente)
            blad.zet(ov::kNotariskostenHypotheek, std::nullopt);
        // A low registration would fail too, but the group ends first.
        blad.zet(ov::kHypothecaireInschrijving, 1);
        const OversluitenValidatieT u = ValideerOversluiten(blad, in);
        if (g.tekst.isEmpty()) {
            ASSERT_EQ(u.meldingen.size(), 1u);
            EXPECT_EQ(u.meldingen[0].focus, ov::kHypothecaireInschrijving);
            continue;
        }
        ASSERT_EQ(u.meldingen.size(), 1u);
        EXPECT_EQ(u.meldingen[0].tekst, g.tekst);
        EXPECT_EQ(u.meldingen[0].focus, g.veld);
    }
}

TEST_F(OversluitenValidatie, TheRegistrationIsComparedInWholeEuros)
{
    in.hypotheekbedrag = 200000.75;
    valideer();
    EXPECT_TRUE(uit.geldig);
    in.hypotheekbedrag = 200001;
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag zijn")});
}

TEST_F(OversluitenValidatie, EnergySavingStaysWithoutNHGWithinTheRenovationAndIsCappedWithIt)
{
    // Without NHG the measures stay (the 2026 norm counts them on every
    // loan), but only as part of the renovation.
    b.zet(ov::kEnergieBesparend, 8000);
    b.zet(ov::kVerbouwingsbedrag, 10000);
    valideer();
    EXPECT_TRUE(uit.geldig);
    EXPECT_EQ(b.waarde(ov::kEnergieBesparend), 8000.0);
    b.zet(ov::kVerbouwingsbedrag, 5000);
    valideer();
    ASSERT_FALSE(uit.geldig);
    EXPECT_EQ(uit.meldingen.front().focus, ov::kVerbouwingsbedrag);

    in.nhg = true;
    b.zet(ov::kEnergieBesparend, 8000);
    b.zet(ov::kVerbouwingsbedrag, 5000);
    valideer();
    ASSERT_FALSE(uit.geldig);
    EXPECT_EQ(uit.meldingen.front().focus, ov::kVerbouwingsbedrag);

    b.zet(ov::kVerbouwingsbedrag, 10000);
    in.maxEnergiebesparing = 6500;
    valideer();
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_EQ(uit.meldingen[0].tekst, QStringLiteral("De energiebesparende voorzieningen kunnen maximaal € 6.500 zijn."));
    EXPECT_EQ(uit.meldingen[0].focus, ov::kEnergieBesparend);
    b.zet(ov::kEnergieBesparend, 6500);
    valideer();
    EXPECT_TRUE(uit.geldig);
}

TEST_F(OversluitenValidatie, RequiredFieldsAreReportedInOnePassAfterAnEarlierFailure)
{
    b.zet(ov::kBoeterente, std::nullopt);
    in.overdrachtsbelastingVerplicht = true;
    in.woningReserveVerplicht = true;
    in.woningReservePartnerVerplicht = true;
    valideer();
    ASSERT_EQ(uit.meldingen.size(), 4u);
    EXPECT_EQ(uit.meldingen[1].focus, ov::kOverdrachtsbelasting);
    EXPECT_EQ(uit.meldingen[2].tekst, QStringLiteral("Inbreng woningreserve cliënt mag niet leeg zijn"));
    EXPECT_EQ(uit.meldingen[3].tekst, QStringLiteral("Inbreng woningreserve partner mag niet leeg zijn"));
}

TEST_F(OversluitenValidatie, PayOffAmountsMustMatchTheProcessTotals)
{
    in.inlosBox1ClientAan = true;
    in.box1VerplichtingClient = 2500;
    b.zet(ov::kInlosBox1Client, 2000);
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral(
                             "De kosten inlossen Box 1 kredieten moet gelijk zijn aan de som van de box 1 kredieten "
                             "( € 2.500 ) waarvoor aangegeven is dat ze moeten worden overgesloten. (cliënt)")});
    b.zet(ov::kInlosBox1Client, 2500);
    in.inlosVerplichtingenAan = true;
    in.inTeLossenBedrag = 1000;
    b.zet(ov::kInlosBedragVerplichtingen, 1000.01);
    valideer();
    EXPECT_FALSE(uit.geldig);
    EXPECT_TRUE(uit.meldingen.front().focus.isEmpty());
}

TEST_F(OversluitenValidatie, TheSNSStaffWarningDoesNotStop)
{
    in.snsPersoneel = true;
    in.bedragBox3 = 10000;
    b.zet(ov::kAfsluitprovisieBedrag, 1500);
    valideer();
    EXPECT_TRUE(uit.geldig);
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_TRUE(uit.meldingen[0].waarschuwing);
    EXPECT_TRUE(uit.meldingen[0].tekst.contains(QStringLiteral("(box3 = € 10.000)")));
    b.zet(ov::kAfsluitprovisieBedrag, 200);
    valideer();
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST_F(OversluitenValidatie, TheInvestorMortgageBoundsOnReturnAndTerm)
{
    in.beleggen = true;
    in.fondsGekozen = true;
    in.extraBeleggen = 5000;
    in.executiewaarde = 300000;
    b.zet(ov::kVPH2Aflosvrij, 100000);
    struct GevalT
    {
        double rendement;
        double looptijd;
        bool geldig;
    } gevallen[] = {{7, 10, true}, {7.01, 10, false}, {5, 9, false}, {0, 30, false}};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.rendement);
        SCOPED_TRACE(g.looptijd);
        b.zet(ov::kVPH2Rendement, g.rendement);
        b.zet(ov::kVPH2Looptijd, g.looptijd);
        valideer();
        EXPECT_EQ(uit.geldig, g.geldig);
        EXPECT_LE(uit.meldingen.size(), 1u) << "each check runs only while the page is valid";
    }
    b.zet(ov::kVPH2Rendement, 5);
    b.zet(ov::kVPH2Looptijd, 30);
    in.extraBeleggen = 0;
    valideer();
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_TRUE(uit.meldingen[0].tekst.startsWith(QStringLiteral("Het bij te lenen bedrag voor ING VPH2 is nul.")));
}

} // namespace
