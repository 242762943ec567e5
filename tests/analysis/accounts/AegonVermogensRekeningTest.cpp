// Aegon's account calculation by code on the demonstration method: the
// basic monthly projection at the net return without costs, with the
// interest-discount deposit invested beside the initial deposit.

#include "analysis/accounts/AegonVermogensRekeningCalculator.h"
#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"

#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kAegonNeutraal = 41;

std::unique_ptr<BeleggingsrekeningDataT> aegonRekening(double anEenmalig, double aPeriodiek, double aKorting = 0)
{
    auto r = std::make_unique<BeleggingsrekeningDataT>();
    r->Product.setValue(QStringLiteral("BRAEG"));
    r->IngangsDatum.setValue(MakeDate(1, 1, 2026));
    r->Looptijd.setValue(20);
    r->Koerswinst.setValue(9);       // gross: the calculation takes the net return
    r->JaarlijkseKosten.setValue(2); // and charges no cost
    r->StortingTermijn.setValue(termijnMaand);
    r->Einddoel.setValue(100000);
    const auto voegToe = [&](int aTermijn, double aBedrag, const QString &anOmschrijving) {
        ExtraStortingDataT &e = r->ExtraStortingen.addNew();
        e.OpnameStorting.setValue(0);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
        e.Omschrijving.setValue(anOmschrijving);
    };
    voegToe(termijnEenmalig, anEenmalig, QString());
    voegToe(termijnMaand, aPeriodiek, QString());
    if (aKorting > 0)
        voegToe(termijnEenmalig, aKorting, AegonVermogensRekeningCalculatorT::Omschrijving());
    return r;
}

// The basic projection of the same deposits at aRendement without costs.
double aegonBasisEind(double anEenmalig, double aPeriodiek, double aRendement)
{
    auto r = aegonRekening(anEenmalig, aPeriodiek);
    r->Koerswinst.setValue(aRendement);
    r->JaarlijkseKosten.setValue(0);
    BeleggingRekeningBasicCalculatorT c(*r);
    c.bereken(18);
    return c.getEndCapital();
}

} // namespace

TEST(AegonVermogensRekening, TheEndCapitalIsTheBasicProjectionAtTheNetReturnWithTheDiscountDepositInvested)
{
    EXPECT_EQ(AegonVermogensRekeningCalculatorT::Omschrijving(), QStringLiteral("Storting voor Rentekorting"));
    EXPECT_EQ(AegonVermogensRekeningCalculatorT::kVersie, QStringLiteral("Demonstratie"));
    auto r = aegonRekening(10000, 100, 5000);
    AegonVermogensRekeningCalculatorT c(*r, {});
    c.setProfiel(kAegonNeutraal, 5);
    const auto eind = c.bereken(AegonVermogensRekeningCalculatorT::kCodeEindkapitaal);
    ASSERT_TRUE(eind.has_value());
    EXPECT_NEAR(*eind, aegonBasisEind(15000, 100, 5), 0.01);
    EXPECT_GT(*eind, aegonBasisEind(10000, 100, 5));
    EXPECT_DOUBLE_EQ(c.getRentekortingStorting(), 5000);
    EXPECT_NEAR(c.getKapitaal()[20], *eind, 0.01);
    EXPECT_DOUBLE_EQ(c.getTeBetalen()[1], 1200);
    // The account itself keeps its entries and its gross return.
    EXPECT_EQ(r->ExtraStortingen.getCount(), 3);
    EXPECT_DOUBLE_EQ(r->Koerswinst.getValue(), 9);
}

TEST(AegonVermogensRekening, ASolvedDepositReachesTheTargetBesideTheDiscountDeposit)
{
    auto r = aegonRekening(0, 150, 5000);
    AegonVermogensRekeningCalculatorT c(*r, {});
    c.setProfiel(kAegonNeutraal, 5);
    const auto eerste = c.bereken(AegonVermogensRekeningCalculatorT::kCodeEersteStorting);
    ASSERT_TRUE(eerste.has_value());
    EXPECT_GT(*eerste, 0);
    EXPECT_NEAR(aegonBasisEind(*eerste + 5000, 150, 5), 100000, 100000 * 0.0002);

    auto s = aegonRekening(10000, 0);
    AegonVermogensRekeningCalculatorT p(*s, {});
    p.setProfiel(kAegonNeutraal, 5);
    const auto periodiek = p.bereken(AegonVermogensRekeningCalculatorT::kCodePeriodiekeStorting);
    ASSERT_TRUE(periodiek.has_value());
    EXPECT_NEAR(aegonBasisEind(10000, *periodiek, 5), 100000, 100000 * 0.0002);
}

TEST(AegonVermogensRekening, AFailureIsReportedAndGivesNoResult)
{
    auto r = aegonRekening(10000, 100);
    QStringList meldingen;
    AegonVermogensRekeningCalculatorT c(*r, [&meldingen](const QString &aTekst) { meldingen << aTekst; });
    EXPECT_FALSE(c.bereken(AegonVermogensRekeningCalculatorT::kCodeEindkapitaal).has_value());
    EXPECT_EQ(meldingen.value(0), QStringLiteral("Er is geen beleggingsprofiel gekozen."));
    c.setProfiel(kAegonNeutraal, 5);
    EXPECT_FALSE(c.bereken(70).has_value());
    EXPECT_EQ(meldingen.value(1), QStringLiteral("Onbekende berekening 70."));
}
