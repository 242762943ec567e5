// The arithmetic and the checks of a second mortgage (page H.5) without the
// page: the one-time move of the older net amount, the cents residue and
// the registration, the NHG fee with and without a guarantee on the present
// mortgage, the energy-saving rules, the SNS income mortgage, the NHG fee
// field and the unreachable desired need.

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekBerekening.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekControle.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/KostenHulp.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelScenarioInstellingen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace th = tweedehyp;

class TweedeHypotheekBerekening : public ::testing::Test
{
protected:
    TweedeHypotheekBerekening()
    {
        HypInstellingenT::setProductWaardeLookup({});
        item().SoortScenario.setValue(2);
        maak();
    }
    void maak(bool anOpslag = false)
    {
        TweedeHypotheekOmgevingT o;
        o.data = &data();
        o.huidig = &dossier.HuidigeSituatie;
        o.berekening = &item();
        o.instellingen = &inst;
        o.inschrijvingVerhogen = anOpslag;
        o.inschrijvingOpslag = anOpslag ? 5000 : 0;
        reken = std::make_unique<TweedeHypotheekBerekeningT>(o);
        behoefte = std::make_unique<FinancieringsbehoefteT>(b, *reken);
        // Every cost that depends on the amounts is fixed, so the need moves
        // one for one with the amounts entered.
        for (const QString &naam : {th::kNotariskostenHypotheek, th::kTaxatiekosten})
            vast(naam, 0.0);
        vast(th::kHypothecaireInschrijving, 1000000);
    }
    void vast(const QString &aNaam, double aWaarde)
    {
        b.typ(aNaam, aWaarde);
        b.zetNietStandaard(aNaam, true);
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    TweedeHypotheekDataT &data() { return item().TweedeHypotheek.getTweedeHypotheek(); }
    HSKoopFieldT &koop()
    {
        return dossier.HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    }
    std::vector<TweedeHypotheekMeldingT> controle()
    {
        behoefte->Herbereken();
        return ControleerTweedeHypotheek(b, *reken, BepaalVeldStaat(*reken));
    }

    NewDossierDataT dossier;
    HypInstellingenT inst{QString(), QString()};
    FinancieringsBladT b;
    std::unique_ptr<TweedeHypotheekBerekeningT> reken;
    std::unique_ptr<FinancieringsbehoefteT> behoefte;
};

TEST_F(TweedeHypotheekBerekening, TheOlderNetAmountBecomesTheExtraBox3AmountOnce)
{
    data().Nettobedrag.setValue(30000);
    data().Verbouwingsbedrag.setValue(10000);
    reken->Laad(b);
    EXPECT_DOUBLE_EQ(b.waarde(th::kExtraBedragBox3), 20000) << "the net amount less the renovation";
    EXPECT_DOUBLE_EQ(data().Nettobedrag.getValue(), -1);

    data().ExtraBedragBox3.setValue(12000);
    FinancieringsBladT opnieuw;
    reken->Laad(opnieuw);
    EXPECT_DOUBLE_EQ(opnieuw.waarde(th::kExtraBedragBox3), 12000) << "the move never runs again";
}

TEST_F(TweedeHypotheekBerekening, ANewCalculationWithoutANetAmountIsLeftAlone)
{
    data().Verbouwingsbedrag.setValue(10000);
    reken->Laad(b);
    EXPECT_TRUE(b.isLeeg(th::kExtraBedragBox3)) << "no negative extra amount from an empty net amount";
}

TEST_F(TweedeHypotheekBerekening, TheCentsAreTheHouseholdsAndTheRegistrationCoversTheNeed)
{
    b.typ(th::kExtraBedragBox3, 100000);
    b.typ(th::kOverigeFinancieringskosten, 234.56);
    b.herstel(th::kHypothecaireInschrijving);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAfronding), 0.56);
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), 100234);
    EXPECT_DOUBLE_EQ(reken->hypotheekbedrag, 100234);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), 100234.56);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 0) << "no purchase costs on this page";
    EXPECT_GE(b.waarde(th::kHypothecaireInschrijving), 100234);
    EXPECT_DOUBLE_EQ(data().ExtraBedragBox3.getValue(), 100000) << "the totals store into the object";

    // An adviser's registration below the need is raised to it.
    vast(th::kHypothecaireInschrijving, 90000);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.waarde(th::kHypothecaireInschrijving), 100234);
}

TEST_F(TweedeHypotheekBerekening, TheRegistrationDefaultAddsTheSecondMortgageSurcharge)
{
    maak(true);
    b.typ(th::kExtraBedragBox3, 100000);
    b.typ(th::kOverigeFinancieringskosten, 234.56);
    b.herstel(th::kHypothecaireInschrijving);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(*b.standaard(th::kHypothecaireInschrijving), 105234);
    EXPECT_DOUBLE_EQ(b.waarde(th::kHypothecaireInschrijving), 105234);
}

TEST_F(TweedeHypotheekBerekening, TheNHGFeeCoversThePresentMortgageOnlyWithoutItsGuarantee)
{
    koop().Deel1.BedragBox1->setValue(100000);
    reken->keuzes.nhg = true;
    b.typ(th::kExtraBedragBox3, 50000);
    b.typ(th::kNHGStortingMeeFin, 2000);
    b.typ(th::kNHGStortingEigenGeld, 1000);
    KostenBronnenT bronnen;
    bronnen.hypInstellingen = &inst;

    struct
    {
        bool garantie;
        double erbij;
    } gevallen[] = {{true, 0}, {false, 100000}};
    double vorige = -1;
    for (const auto &g : gevallen) {
        koop().NHGgarantie.setValue(g.garantie);
        behoefte->Herbereken();
        const double hypotheek = reken->hypotheekbedrag;
        reken->ZetStandaardwaarden(b);
        const double verwacht = BerekenBorgtochtprovisieNHG(1, hypotheek - 3000 + g.erbij, bronnen);
        EXPECT_GT(verwacht, 0);
        EXPECT_DOUBLE_EQ(*b.standaard(th::kBorgtochtprovisieNHG), verwacht) << "guarantee " << g.garantie;
        EXPECT_NE(verwacht, vorige);
        vorige = verwacht;
    }

    reken->keuzes.nhg = false;
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(*b.standaard(th::kBorgtochtprovisieNHG), 0);
}

TEST_F(TweedeHypotheekBerekening, EnergySavingIsPartOfTheRenovationAndCappedUnderNHG)
{
    const struct
    {
        bool nhg;
        double verbouwing;
        const char *veld; // empty: passes
        const char *begin;
    } gevallen[] = {
        {true, 10000, "EnergieBesparendeVoorzieningen", "De energiebesparende voorzieningen kunnen maximaal € 6.500 zijn."},
        {false, 10000, "", ""},
        {true, 5000, "Verbouwingsbedrag", "De energiebesparende voorzieningen zijn een onderdeel van de verbouwing."},
    };
    for (const auto &g : gevallen) {
        reken->keuzes.nhg = g.nhg;
        vast(th::kBorgtochtprovisieNHG, 100);
        b.typ(th::kVerbouwingsbedrag, g.verbouwing);
        b.typ(th::kEnergieBesparend, 7000);
        const std::vector<TweedeHypotheekMeldingT> m = controle();
        if (QString::fromUtf8(g.veld).isEmpty()) {
            EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m.front().tekst.toStdString());
            EXPECT_DOUBLE_EQ(b.waarde(th::kEnergieBesparend), 0) << "without NHG the amount does not count";
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << "renovation " << g.verbouwing;
        EXPECT_EQ(m.front().veld, QString::fromUtf8(g.veld));
        EXPECT_TRUE(m.front().tekst.startsWith(QString::fromUtf8(g.begin))) << m.front().tekst.toStdString();
    }
}

TEST_F(TweedeHypotheekBerekening, TheSNSIncomeMortgageExceptionKeepsTheLoanWithin75PercentOfTheForcedSaleValue)
{
    ScenarioSpecialDataT &sp = item().ScenarioSpecialsID.getScenarioSpecial();
    sp.SNSEIHaangevinkt.setValue(true);
    sp.SNSEIHUitzondering.DataEnumerationFieldT::setValue(1);
    koop().Deel1.BedragBox1->setValue(150000);
    koop().Executiewaarde.setValue(300000);
    b.typ(th::kExtraBedragBox3, 80000);
    const std::vector<TweedeHypotheekMeldingT> m = controle();
    ASSERT_DOUBLE_EQ(reken->hypotheekbedrag, 80000);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m.front().tekst.endsWith(QStringLiteral("kleiner is dan € 75.000"))) << m.front().tekst.toStdString();
    EXPECT_TRUE(m.front().tekst.contains(QStringLiteral("75% vd executiewaarde")));

    // Within the limit it passes; under the plain rule the limit is 100 %.
    b.typ(th::kExtraBedragBox3, 75000);
    EXPECT_TRUE(controle().empty());
    sp.SNSEIHUitzondering.DataEnumerationFieldT::setValue(2);
    b.typ(th::kExtraBedragBox3, 150001);
    const std::vector<TweedeHypotheekMeldingT> m2 = controle();
    ASSERT_EQ(m2.size(), 1u);
    EXPECT_TRUE(m2.front().tekst.endsWith(QStringLiteral("kleiner is dan € 150.000"))) << m2.front().tekst.toStdString();

    // With NHG the income mortgage is refused as well, whatever else fails.
    reken->keuzes.nhg = true;
    vast(th::kBorgtochtprovisieNHG, 100);
    const std::vector<TweedeHypotheekMeldingT> m3 = controle();
    ASSERT_GE(m3.size(), 2u);
    EXPECT_EQ(m3.front().veld, th::kNHG);
}

TEST_F(TweedeHypotheekBerekening, TheNHGFeeMustBeAboveZeroOnlyWithNHG)
{
    vast(th::kBorgtochtprovisieNHG, 0);
    b.typ(th::kExtraBedragBox3, 50000);
    EXPECT_TRUE(controle().empty()) << "the fee field is closed without NHG";
    reken->keuzes.nhg = true;
    vast(th::kBorgtochtprovisieNHG, 0);
    const std::vector<TweedeHypotheekMeldingT> m = controle();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.front().tekst, QStringLiteral("Het veld [Borgtochtprovisie NHG] moet groter dan nul zijn."));
    EXPECT_EQ(m.front().veld, th::kBorgtochtprovisieNHG);
}

TEST_F(TweedeHypotheekBerekening, AnEmptyValuationIsRefusedFirst)
{
    b.typ(th::kExtraBedragBox3, 50000);
    b.zet(th::kTaxatiekosten, std::nullopt);
    std::vector<TweedeHypotheekMeldingT> m = controle();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front().tekst, QStringLiteral("Het veld [Taxatiekosten] dient groter of gelijk aan nul te zijn."));
}

TEST_F(TweedeHypotheekBerekening, AnUnreachableDesiredNeedWarnsAndPutsTheRequestBack)
{
    b.typ(th::kExtraBedragBox3, 20000);
    vast(th::kOverigeFinancieringskosten, 3000);
    behoefte->Herbereken();
    b.typ(blad::kBehoefte, -500);
    QString melding;
    const FinancieringsbehoefteT::ZoekUitkomstT uit =
        behoefte->ZoekFinancieringsbehoefte([&](const QString &aTekst) { melding = aTekst; });
    EXPECT_FALSE(uit.bereikt);
    EXPECT_EQ(melding, kBehoefteNietBereikt);
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), -500);
}

TEST_F(TweedeHypotheekBerekening, ADesiredNeedMovesExtraBorrowingAndOwnMoney)
{
    b.typ(th::kExtraBedragBox3, 20000);
    behoefte->Herbereken();
    b.typ(blad::kBehoefte, 15000);
    EXPECT_TRUE(behoefte->ZoekFinancieringsbehoefte().bereikt);
    EXPECT_DOUBLE_EQ(b.waarde(th::kExtraBedragBox3), 15000);
    b.typ(blad::kBehoefte, 0);
    EXPECT_TRUE(behoefte->ZoekFinancieringsbehoefte().bereikt);
    EXPECT_DOUBLE_EQ(b.waarde(th::kExtraBedragBox3), 0);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), 0);
}

TEST_F(TweedeHypotheekBerekening, TheValuesAfterRenovationComeFromThePresentHomeWithoutARenovation)
{
    koop().WOZwaarde.setValue(300000);
    koop().Executiewaarde.setValue(270000);
    koop().OZB.setValue(310000);
    koop().VVW.setValue(320000);
    data().WOZWaardeNaVerbouwing.setValue(350000);
    b.typ(th::kVerbouwingsbedrag, 20000);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(data().WOZWaardeNaVerbouwing.getValue(), 350000) << "a filled value stays with a renovation";
    EXPECT_DOUBLE_EQ(data().EWWaardeNaVerbouwing.getValue(), 270000);
    b.typ(th::kVerbouwingsbedrag, 0.0);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(data().WOZWaardeNaVerbouwing.getValue(), 300000);
    EXPECT_DOUBLE_EQ(data().VOVWaardeNaVerbouwing.getValue(), 320000);
}

} // namespace
