// The AEGON investment-account rules: the profile by points, the gross
// return, the payment, profile and interest-discount sentences and the
// deposit table.

#include "GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBerekeningItemBuren.h"
#include "model/ModelHypConstructie.h"
#include "reports/generator/advice/AegonAVRVariabelen.h"
#include "reports/variables/DocVarSets.h"

#include <gtest/gtest.h>

namespace {

TEST(AegonAVRProfiel, ThePointsGiveTheProfile)
{
    EXPECT_EQ(AegonBeleggingsProfiel(394), 0);
    EXPECT_EQ(AegonBeleggingsProfiel(395), 1);
    EXPECT_EQ(AegonBeleggingsProfiel(524), 1);
    EXPECT_EQ(AegonBeleggingsProfiel(525), 2);
    EXPECT_TRUE(AegonAVRProfielZin(394, false, 4).isEmpty());
}

TEST(AegonAVRProfiel, AReturnBelowTheOffensiveOneStatesTheGrossReturn)
{
    EXPECT_NEAR(AegonAVRBrutoRendement(5), 6.389, 0.001);
    EXPECT_EQ(AegonAVRProfielZin(600, false, 5),
              QStringLiteral("Voor het netto rendement geldt dat er is uitgegaan van het door u opgegeven "
                             "rekenrendement van 6,39%. Dit past binnen uw beleggingsprofiel."));
    EXPECT_TRUE(AegonAVRProfielZin(600, false, 7.1).endsWith(QStringLiteral("offensief beleggingsprofiel.")));
    EXPECT_TRUE(AegonAVRProfielZin(600, true, 6.8).endsWith(QStringLiteral("bruto-rendement van 8,00%.")));
    EXPECT_TRUE(AegonAVRProfielZin(600, true, 7.1).isEmpty());
    EXPECT_TRUE(AegonAVRProfielZin(400, false, 5).endsWith(QStringLiteral("is niet toegestaan.")));
    EXPECT_TRUE(AegonAVRProfielZin(400, false, 4).contains(QStringLiteral("opgegeven rekenrendement")));
    EXPECT_EQ(AegonAVRProfielTekst(100000, 394, false, 5),
              QStringLiteral("\rBovengenoemde betalingen zijn gebaseerd op een doelvermogen van € 100.000, en een "
                             "netto rendement van 5,00%. "));
}

TEST(AegonAVRBetaling, APeriodicDepositIsOneLine)
{
    EXPECT_EQ(AegonAVRBetalingsTekst({{100, 3, MakeDate(1, 1, 2025), MakeDate(1, 1, 2035)}}),
              QStringLiteral("\r€ 100,00 per kwartaal, van 01-01-2025 tot 01-01-2035."));
    // A term without a text repeats the previous one.
    EXPECT_EQ(AegonAVRBetalingsTekst({{50, 1, MakeDate(1, 1, 2025), MakeDate(1, 1, 2030)},
                                      {25, 7, MakeDate(1, 1, 2026), MakeDate(1, 1, 2031)}}),
              QStringLiteral("\r€ 50,00 per maand, van 01-01-2025 tot 01-01-2030.\r€ 25,00 per maand, van "
                             "01-01-2026 tot 01-01-2031."));
}

TEST(AegonAVRToelichting, TheDiscountIsReviewedBelowSixtyFivePercent)
{
    const QString t = AegonAVRToelichting(20000);
    EXPECT_TRUE(t.startsWith(QStringLiteral("\rOmdat het bovenvermeld benodigde aanvangssaldo tenminste € 20.000 ")));
    EXPECT_TRUE(t.contains(QStringLiteral("lager wordt dan € 13.000, wordt beoordeeld")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("gehandhaafd kan blijven.\r\r")));
    EXPECT_TRUE(AegonAVRToelichting(0).isEmpty());
}

TEST(AegonAVRTabel, DepositsAddUpPerYearUntilTheTerm)
{
    std::vector<double> waarden(31);
    for (std::size_t i = 0; i < waarden.size(); ++i)
        waarden[i] = 1000.0 * static_cast<double>(i);
    const AegonAVRTabelT t = AegonAVRTabel(5000, 1200, 20, waarden);
    const QStringList jaren = t.jaren.split(QLatin1Char('\r'));
    const QStringList stortingen = t.stortingen.split(QLatin1Char('\r'));
    ASSERT_EQ(jaren.size(), 20);
    EXPECT_EQ(jaren.first(), QStringLiteral("Na 1 jaar"));
    EXPECT_EQ(jaren.last(), QStringLiteral("Na 20 jaar"));
    EXPECT_EQ(stortingen.first(), QStringLiteral("     6.200,-"));
    EXPECT_EQ(stortingen.last(), QStringLiteral("    29.000,-"));
    EXPECT_EQ(t.waarden.split(QLatin1Char('\r')).last(), QStringLiteral("    20.000,-"));
}

TEST(AegonAVRTabel, LongTermsShowFortyFiveYearsAndTheLastAndLargeAmountsKeepTheirDigits)
{
    const AegonAVRTabelT t = AegonAVRTabel(12345678901.0, 0, 50, std::vector<double>(60, 0.0));
    const QStringList jaren = t.jaren.split(QLatin1Char('\r'));
    ASSERT_EQ(jaren.size(), 46);
    EXPECT_EQ(jaren[44], QStringLiteral("Na 45 jaar"));
    EXPECT_EQ(jaren[45], QStringLiteral("Na 50 jaar"));
    EXPECT_EQ(t.stortingen.split(QLatin1Char('\r')).first(), QStringLiteral("12.345.678.901,-"));
}

} // namespace

namespace {

// The set as the policies block fills it, on a calculation with one loan
// part that may hold an AEGON account.
class AegonAVRSetTest : public generator_test::GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        item = &dossier->Scenarios.addNew();
        item->ArrangementId.setValue(QStringLiteral("REF"));
        HypConstructieItemDataT &c = item->HypotheekConstructie.getHypConstructie();
        deel = &c.LeningDelen.addNew();
        deel->Arrangement.setValue(QStringLiteral("AEGLEV"));
        item->Profiel.getProfiel().PuntenAantal.setValue(530);
    }
    ExtraStortingDataT &storting(const QString &anOmschrijving, double aBedrag, int aTermijn)
    {
        BeleggingsrekeningDataT &b = rekening();
        ExtraStortingDataT &e = b.ExtraStortingen.addNew();
        e.Omschrijving.setValue(anOmschrijving);
        e.Bedrag.setValue(aBedrag);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.BeginDatum.setValue(MakeDate(1, 1, 2025));
        e.EindDatum.setValue(MakeDate(1, 1, 2035));
        return e;
    }
    BeleggingsrekeningDataT &rekening() { return deel->BelegingsRekening.getBeleggingsrekening(); }
    DocVarAegonAVRT &vul(const QString &aMarker)
    {
        opname = std::make_unique<generator_test::GeneratorOpnameT>(QStringList{aMarker});
        generator = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, item);
        FillAegonAVRVariables(*generator, 1, deel, nullptr);
        return *generator->DocVar().PrepareAegonAVR();
    }

    HypotheekBerekeningItemDataT *item = nullptr;
    LeningdeelDataT *deel = nullptr;
    std::unique_ptr<generator_test::GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
};

TEST_F(AegonAVRSetTest, WithoutAnAccountTheIfExistMarkerOnlySaysItIsAbsent)
{
    const DocVarAegonAVRT &s = vul(QStringLiteral("DocVarAegonAVRIfExist"));
    EXPECT_FALSE(s.AVRAanwezig);
    EXPECT_TRUE(s.Filled);
    EXPECT_EQ(s.Puntentotaal, -999);
    EXPECT_EQ(s.LeningdeelNummer, -999);
}

TEST_F(AegonAVRSetTest, AnInterestDiscountDepositDescribesTheAccount)
{
    rekening().Product.setValue(QStringLiteral("BRAEG"));
    rekening().Einddoel.setValue(50000);
    rekening().Rente.setValue(5);
    rekening().Looptijd.setValue(20);
    storting(BeleggingsrekeningDataT::rentekortingOmschrijving(), 20000, 0);
    storting(QStringLiteral("Extra"), 100, 3);
    const DocVarAegonAVRT &s = vul(QStringLiteral("DocVarAegonAVR"));
    EXPECT_TRUE(s.AVRAanwezig);
    EXPECT_EQ(s.LeningdeelNummer, 1);
    EXPECT_EQ(s.BeleggingsProfiel, 2);
    EXPECT_TRUE(s.RedenRentekorting);
    EXPECT_DOUBLE_EQ(s.b_Rentekorting, 20000);
    EXPECT_TRUE(s.PeriodiekeStortingJaNee);
    EXPECT_EQ(s.TekstPeriodiekbetaling, QStringLiteral("\r€ 100,00 per kwartaal, van 01-01-2025 tot 01-01-2035."));
    EXPECT_TRUE(s.TekstToelichting.contains(QStringLiteral("€ 13.000")));
    EXPECT_TRUE(s.TekstBeleggingsprofiel.contains(QStringLiteral("6,39%")));
    EXPECT_TRUE(s.EenmaligebetalingAanwezig);
}

} // namespace
