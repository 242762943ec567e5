// The checks of the increase page in their order, and its NHG pre-check:
// a conversion without an increase needs no fee but keeps NHG, NHG on an
// increase of a mortgage without NHG is refused, the registration room of
// the current home and each person's own-home reserve bound the increase.

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/increase/VerhogingValidatie.h"
#include "pages/mortgage/financing/refinancing/OversluitenBerekening.h"

#include <gtest/gtest.h>

namespace {

namespace vh = oversluiten;

class VerhogingValidatie : public ::testing::Test
{
protected:
    VerhogingValidatie()
    {
        // A valid increase of 50000 on a home registered for 300000.
        b.zet(blad::kBehoefte, 50000);
        b.zet(vh::kNotariskostenHypotheek, 700);
        b.zet(vh::kTaxatiekosten, 0.0);
        in.hypotheekbedrag = 50000;
        in.inschrijvingsruimte = 300000;
    }
    QStringList teksten() const
    {
        QStringList t;
        for (const OversluitenMeldingT &m : uit.meldingen)
            t << m.tekst;
        return t;
    }
    void valideer() { uit = ValideerVerhoging(b, in); }
    void metNHG(std::optional<double> aProvisie)
    {
        in.nhg = true;
        in.nhgKostenAan = true;
        b.zet(vh::kBorgtochtprovisieNHG, aProvisie);
    }

    FinancieringsBladT b;
    VerhogingValidatieInvoerT in;
    OversluitenValidatieT uit;
};

const QString kVerhogenMetNHG = QStringLiteral(
    "Verhogen MET nationale hypotheek garantie is alleen mogelijk als de eerste hypotheek ook met nationale hypotheek "
    "garantie is afgesloten.");
const QString kOmzettingNHG =
    QStringLiteral("De huidige hypotheek is NHG, dit kan niet veranderen bij omzetting. NHG is dus verplicht.");

TEST_F(VerhogingValidatie, AValidIncreasePassesWithoutMessages)
{
    valideer();
    EXPECT_TRUE(uit.geldig);
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST_F(VerhogingValidatie, ANegativeNeedShowsOnlyItsOwnMessage)
{
    b.zet(blad::kBehoefte, -1);
    b.zet(vh::kTaxatiekosten, std::nullopt);
    in.overdrachtsbelastingVerplicht = true;
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Totale financieringsbehoefte mag niet negatief zijn.")});
}

TEST_F(VerhogingValidatie, TheCostGroupEndsAtItsFirstFailure)
{
    struct Geval
    {
        const char *wat;
        std::function<void(FinancieringsBladT &)> zet;
        QString melding;
        QString focus;
    };
    const Geval gevallen[] = {
        {"negative notary", [](FinancieringsBladT &bl) { bl.zet(vh::kNotariskostenHypotheek, -1); },
         QStringLiteral("Het veld [Notariskosten hypotheek] dient groter of gelijk aan nul te zijn."),
         vh::kNotariskostenHypotheek},
        {"empty valuation", [](FinancieringsBladT &bl) { bl.zet(vh::kTaxatiekosten, std::nullopt); },
         QStringLiteral("Het veld [Taxatiekosten] dient ingevuld te worden."), vh::kTaxatiekosten},
        {"negative other costs", [](FinancieringsBladT &bl) { bl.zet(vh::kOverigeFinancieringskosten, -5); },
         QStringLiteral("Het veld [Overige financieringskosten] dient leeg dan wel groter of gelijk aan nul te zijn."),
         vh::kOverigeFinancieringskosten},
    };
    for (const Geval &g : gevallen) {
        FinancieringsBladT blad = b;
        g.zet(blad);
        blad.zet(vh::kEigenWoningReserve, 1000); // above the reserve, but the page is already invalid
        uit = ValideerVerhoging(blad, in);
        EXPECT_FALSE(uit.geldig) << g.wat;
        EXPECT_EQ(teksten(), QStringList{g.melding}) << g.wat;
        EXPECT_EQ(uit.meldingen.front().focus, g.focus) << g.wat;
    }
}

TEST_F(VerhogingValidatie, AnIncreaseAboveTheRegistrationRoomIsRefusedWithBothAmounts)
{
    in.hypotheekbedrag = 300001;
    valideer();
    EXPECT_FALSE(uit.geldig);
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_EQ(uit.meldingen.front().tekst,
              QStringLiteral("Verhoging (€ 300.001) is hoger dan de aangegeven hypothecaire inschrijvingsruimte "
                             "(€ 300.000).\r") +
                  verhoging::kInschrijvingsruimteUitweg);
    EXPECT_EQ(uit.meldingen.front().focus, vh::kExtraBedragBox3);
    in.hypotheekbedrag = 300000;
    valideer();
    EXPECT_TRUE(uit.geldig) << "equal to the room passes";
}

// A new deed for the increase is registered for the increase's amount, so
// no room in the current registration is needed, also with none at all.
TEST_F(VerhogingValidatie, ANewDeedRegistersTheIncreaseWhateverTheRoom)
{
    const struct
    {
        double ruimte;
        bool nieuweAkte;
        bool geldig;
    } gevallen[] = {{0, false, false}, {0, true, true}, {10000, true, true}, {43224, false, true}};
    for (const auto &g : gevallen) {
        in.hypotheekbedrag = 43224;
        in.inschrijvingsruimte = g.ruimte;
        in.nieuweAkte = g.nieuweAkte;
        valideer();
        EXPECT_EQ(uit.geldig, g.geldig) << g.ruimte << " " << g.nieuweAkte << " " << teksten().join('|').toStdString();
    }
}

TEST_F(VerhogingValidatie, NHGOnAnIncreaseOfAMortgageWithoutNHGIsRefused)
{
    metNHG(350);
    valideer();
    EXPECT_FALSE(uit.geldig);
    EXPECT_EQ(teksten(), QStringList{kVerhogenMetNHG});
    EXPECT_TRUE(uit.meldingen.front().focus.isEmpty());

    in.huidigeNHG = true;
    valideer();
    EXPECT_TRUE(uit.geldig);

    // The sign shows as soon as the box is checked.
    const VerhogingNhgStapT stap = VerhogingNhgVoorcontrole(true, false, false, 50000);
    EXPECT_FALSE(stap.toetsen);
    EXPECT_TRUE(stap.icoon);
    EXPECT_EQ(stap.melding, QStringLiteral("Onderhands verhogen kan alleen als de eerste hypotheek óók met NHG is "
                                           "afgesloten."));
    const VerhogingNhgStapT uitgevinkt = VerhogingNhgVoorcontrole(false, false, false, 50000);
    EXPECT_FALSE(uitgevinkt.icoon);
    EXPECT_TRUE(uitgevinkt.melding.isEmpty());
}

TEST_F(VerhogingValidatie, AConversionWithoutAnIncreaseNeedsNoFeeButKeepsNHG)
{
    in.omzetting = true;
    in.huidigeNHG = true;
    b.zet(blad::kBehoefte, 0);
    in.hypotheekbedrag = 0;
    metNHG(std::nullopt);
    valideer();
    EXPECT_TRUE(uit.geldig) << teksten().join('|').toStdString();

    // No pre-check runs without an increase; with one it does.
    const VerhogingNhgStapT zonder = VerhogingNhgVoorcontrole(true, true, true, 0);
    EXPECT_FALSE(zonder.toetsen);
    EXPECT_FALSE(zonder.icoon);
    EXPECT_TRUE(VerhogingNhgVoorcontrole(true, true, true, 25000).toetsen);
    EXPECT_TRUE(VerhogingNhgVoorcontrole(true, true, false, 0).toetsen) << "an increase is always checked";

    // The NHG box may not be unticked.
    in.nhg = false;
    in.nhgKostenAan = false;
    valideer();
    EXPECT_EQ(teksten(), QStringList{kOmzettingNHG});
    EXPECT_EQ(uit.meldingen.front().focus, oversluiten::kFocusNHG);

    // With an increase the fee must be filled and above 0.
    in.nhg = true;
    in.nhgKostenAan = true;
    b.zet(blad::kBehoefte, 25000);
    in.hypotheekbedrag = 25000;
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Het veld [Borgtochtprovisie NHG] dient ingevuld te worden.")});
    b.zet(vh::kBorgtochtprovisieNHG, 0.0);
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Het veld [Borgtochtprovisie NHG] moet groter dan nul zijn.")});

    // A conversion of a mortgage without NHG may add NHG to the increase.
    in.huidigeNHG = false;
    b.zet(vh::kBorgtochtprovisieNHG, 150.0);
    valideer();
    EXPECT_TRUE(uit.geldig);
    const VerhogingNhgStapT stap = VerhogingNhgVoorcontrole(true, false, true, 25000);
    EXPECT_TRUE(stap.icoon);
    EXPECT_EQ(stap.melding, QStringLiteral("Bij omzetting van een NHG-hypotheek, blijft de hypotheek NHG. Vinkje NHG is "
                                           "dus verplicht."));
}

TEST_F(VerhogingValidatie, TooMuchOwnHomeReserveIsRefusedForClientAndPartnerSeparately)
{
    in.eigenWoningReserveClient = 10000;
    in.eigenWoningReservePartner = 4000;
    in.heeftPartner = true;
    b.zet(vh::kEigenWoningReserve, 10000);
    b.zet(vh::kEigenWoningReservePartner, 4000);
    valideer();
    EXPECT_TRUE(uit.geldig);

    b.zet(vh::kEigenWoningReservePartner, 4001);
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("De ingebrachte eigenwoningreserve van de partner is groter dan de "
                                                    "eigenwoningreserve die de partner heeft ( =€ 4.000).")});
    EXPECT_EQ(uit.meldingen.front().focus, vh::kEigenWoningReservePartner);

    b.zet(vh::kEigenWoningReserve, 12000);
    valideer();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("De ingebrachte eigenwoningreserve van de clënt is groter dan de "
                                                    "eigenwoningreserve die de cliënt heeft ( =€ 10.000).")})
        << "the partner's check runs only while the page is valid";

    in.heeftPartner = false;
    b.zet(vh::kEigenWoningReserve, 0.0);
    valideer();
    EXPECT_TRUE(uit.geldig) << "without a partner only the client's reserve counts";
}

TEST_F(VerhogingValidatie, TheSharedRulesRunInTheIncreaseOrder)
{
    // The amount row ends at its first failure; the required fields still
    // show; the energy rules and the pay-off checks wait for a valid page.
    b.zet(vh::kBedragAfkoopErfpacht, -1);
    b.zet(vh::kVerbouwingsbedrag, -1);
    in.overdrachtsbelastingVerplicht = true;
    in.inlosBox1ClientAan = true;
    in.box1VerplichtingClient = 5000;
    metNHG(300);
    in.huidigeNHG = true;
    b.zet(vh::kEnergieBesparend, 9000);
    valideer();
    ASSERT_EQ(uit.meldingen.size(), 2u) << teksten().join('|').toStdString();
    EXPECT_EQ(uit.meldingen[0].tekst,
              QStringLiteral("Het veld [Afkoop erfpachtcanon] dient leeg dan wel groter of gelijk aan nul te zijn."));
    EXPECT_EQ(uit.meldingen[1].focus, vh::kOverdrachtsbelasting);

    // Valid otherwise: energy above the renovation is refused before the
    // pay-off check.
    b.zet(vh::kBedragAfkoopErfpacht, 0.0);
    b.zet(vh::kVerbouwingsbedrag, 5000);
    b.zet(vh::kOverdrachtsbelasting, 0.0);
    valideer();
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_EQ(uit.meldingen[0].focus, vh::kVerbouwingsbedrag);

    // Without NHG the energy amount stays: the 2026 norm leaves measures out
    // of the income test on every loan. Above the renovation it is refused
    // as with NHG; within it the pay-off check runs.
    in.nhg = false;
    in.nhgKostenAan = false;
    valideer();
    EXPECT_EQ(b.waarde(vh::kEnergieBesparend), 9000);
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_EQ(uit.meldingen[0].focus, vh::kVerbouwingsbedrag);
    b.zet(vh::kVerbouwingsbedrag, 10000);
    valideer();
    EXPECT_EQ(b.waarde(vh::kEnergieBesparend), 9000);
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_TRUE(uit.meldingen[0].tekst.endsWith(QStringLiteral("(cliënt)")));
}

} // namespace
