// The AEGON set: the parties, the arrangement flags, the half-term date and
// the cover text with its survival line, death clauses and savings lines.

#include "GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "reports/generator/advice/AegonAanvraag.h"
#include "reports/generator/advice/AegonPremie.h"
#include "reports/generator/advice/AegonVariabelen.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/variables/DocVarSets.h"

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const QString kEind = QStringLiteral("01-01-2055");
const QString kHalf = QStringLiteral("01-08-2040");

AegonDekkingInvoerT aegonInvoer()
{
    AegonDekkingInvoerT i;
    i.client = QStringLiteral("Jan Jansen");
    i.partner = QStringLiteral("Els Jansen");
    i.einddatum = kEind;
    i.halveTermijn = kHalf;
    i.spaarEinddatum = QStringLiteral("01-01-2045");
    return i;
}

QStringList aegonRegels(const AegonDekkingInvoerT &i)
{
    return AegonDekkingstekst(i).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}

TEST(AegonDekkingstekst, WithoutAnArrangementOrLifeProductThereIsNoCoverText)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.subproduct = QStringLiteral("levovr1");
    i.ovrClient1 = i.ovrPartner1 = 100000;
    i.bedragClient = 150000;
    EXPECT_TRUE(AegonDekkingstekst(i).isEmpty());
}

TEST(AegonDekkingstekst, ALifeProductOutsideBox1WithLev1GivesTheSurvivalLineOnly)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.llh = true;
    i.subproduct = QStringLiteral("lev1");
    i.ovrClient1 = 100000;
    EXPECT_EQ(AegonDekkingstekst(i), QStringLiteral("Jan Jansen dan in leven is.\r"));
}

TEST(AegonDekkingstekst, TheSurvivalLineFollowsTheInsuredAndTheirCovers)
{
    struct GevalT
    {
        int verzekerden, nemers;
        bool leven;
        double oc1, op1, oc3, op3;
        const char *regel;
    };
    const GevalT gevallen[] = {
        {1, 0, false, 0, 0, 0, 0, "Els Jansen dan in leven is."},
        {2, 0, true, 100, 200, 0, 0, "Els Jansen en Jan Jansen dan in leven zijn of indien Els Jansen alleen in leven is."},
        {2, 0, true, 100, 100, 0, 0, "Jan Jansen en Els Jansen dan in leven zijn."},
        {2, 0, true, 200, 100, 0, 0, "Jan Jansen en Els Jansen dan in leven zijn of indien Jan Jansen alleen in leven is."},
        {2, 0, false, 0, 0, 200, 100, "Jan Jansen en Els Jansen dan in leven zijn of indien Jan Jansen alleen in leven is."},
        {2, 0, false, 0, 0, 100, 200, "Els Jansen en Jan Jansen dan in leven zijn of indien Els Jansen alleen in leven is."},
        {2, 1, false, 0, 0, 0, 0, "Els Jansen en Jan Jansen dan in leven zijn."},
        {2, 2, false, 0, 0, 0, 0, "Jan Jansen en Els Jansen dan in leven zijn."},
    };
    for (const GevalT &g : gevallen) {
        AegonDekkingInvoerT i = aegonInvoer();
        i.llh = true;
        i.leven = g.leven;
        i.verzekerden = g.verzekerden;
        i.verzekeringnemers = g.nemers;
        i.ovrClient1 = g.oc1;
        i.ovrPartner1 = g.op1;
        i.ovrClient3 = g.oc3;
        i.ovrPartner3 = g.op3;
        const QStringList regels = aegonRegels(i);
        ASSERT_FALSE(regels.isEmpty());
        EXPECT_EQ(regels.first(), QString::fromUtf8(g.regel)) << g.verzekerden << " " << g.oc1 << " " << g.op1;
    }
}

TEST(AegonDekkingstekst, EqualBox1CoversOfTwoInsuredGiveOneFirstDeathClause)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.llh = true;
    i.verzekerden = 2;
    i.subproduct = QStringLiteral("levovr1");
    i.ovrClient1 = i.ovrPartner1 = 100000;
    const QStringList regels = aegonRegels(i);
    ASSERT_EQ(regels.size(), 2);
    EXPECT_EQ(regels[1],
              QStringLiteral("€ 100.000 uit te keren terstond na eerste of gelijktijdig overlijden van Jan Jansen en "
                             "Els Jansen voor 01-01-2055; indien dit hoger is, wordt de belegde waarde op dat moment "
                             "uitgekeerd. Indien het overlijden plaatsvindt voor 01-08-2040 wordt tenminste 110% van "
                             "de waarde uitgekeerd."));

    // Both amounts must be above nothing.
    i.ovrClient1 = i.ovrPartner1 = 0;
    EXPECT_EQ(aegonRegels(i).size(), 1);
}

TEST(AegonDekkingstekst, DifferentAmountsSplitIntoCapitalsBAndAWithTheNote)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.llh = true;
    i.verzekerden = 2;
    i.subproduct = QStringLiteral("lev1");
    i.bedragClient = 150000;
    i.bedragPartner = 100000;
    const QStringList regels = aegonRegels(i);
    ASSERT_EQ(regels.size(), 4);
    EXPECT_TRUE(regels[1].startsWith(QStringLiteral("€ 50.000 uit te keren terstond na overlijden van Jan Jansen voor ")));
    EXPECT_TRUE(regels[1].endsWith(QStringLiteral("(kapitaal B).")));
    EXPECT_TRUE(regels[2].startsWith(QStringLiteral(
        "€ 100.000 uit te keren terstond na eerste of gelijktijdig overlijden van Els Jansen en Jan Jansen voor ")));
    EXPECT_TRUE(regels[2].endsWith(QStringLiteral("(kapitaal A).")));
    EXPECT_TRUE(regels[3].startsWith(QStringLiteral("In de hiervoor omschreven uitkering bij overlijden")));
}

TEST(AegonDekkingstekst, TheFirstDeathClauseAtNinetyPercentIsWrittenOnce)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.llh = true;
    i.leven = true;
    i.box1 = true;
    i.verzekerden = 2;
    i.subproduct = QStringLiteral("lev1");
    i.ovrClient1 = 80000;
    i.ovrPartner1 = 120000;
    i.bedragClient = i.bedragPartner = 90000;
    const QString tekst = AegonDekkingstekst(i);
    EXPECT_EQ(tekst.count(QStringLiteral("Een uitkering terstond na het eerste of gelijktijdig overlijden")), 1);
    EXPECT_TRUE(tekst.contains(QStringLiteral("verminderd met € 120.000, voorzover")));
}

TEST(AegonDekkingstekst, TheClientsOwnAmountNamesTheClient)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.llh = true;
    i.box1 = true;
    i.verzekerden = 2;
    i.subproduct = QStringLiteral("ovr1");
    i.bedragClient = 70000;
    const QStringList regels = aegonRegels(i);
    ASSERT_EQ(regels.size(), 4); // survival line, B, A and the client's own clause
    EXPECT_TRUE(regels[3].startsWith(QStringLiteral("Een uitkering terstond na het overlijden van Jan Jansen voor ")));
    EXPECT_TRUE(regels[3].contains(QStringLiteral("verminderd met € 70.000,")));
}

TEST(AegonDekkingstekst, OneInsuredInBox1WithLev1GetsTheNinetyPercentClause)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.llh = true;
    i.box1 = true;
    i.subproduct = QStringLiteral("lev1");
    i.ovrClient1 = 60000;
    const QStringList regels = aegonRegels(i);
    ASSERT_EQ(regels.size(), 2);
    EXPECT_EQ(regels[1], QStringLiteral("Een uitkering terstond na het overlijden van Jan Jansen voor 01-01-2055 ter "
                                        "grootte van de  belegde waarde verminderd met  € 60.000, voorzover dit "
                                        "verschil positief is. Indien het overlijden plaatsvindt voor 01-08-2040 "
                                        "wordt nooit meer dan 90% van de waarde uitgekeerd."));
}

TEST(AegonDekkingstekst, SavingsLinesRunToTheSavingsEndDate)
{
    AegonDekkingInvoerT i = aegonInvoer();
    i.spaar = true;
    i.subproduct = QStringLiteral("levovr1");
    i.kapitaalBijLeven = 200000;
    i.bedragClient = 180000;
    i.bedragPartner = 160000;
    EXPECT_EQ(AegonDekkingstekst(i),
              QStringLiteral("\r€ 200.000 uit te keren op 01-01-2045 indien Jan Jansen dan in leven is.\r€ 180.000 uit "
                             "te keren terstond na overlijden van Jan Jansen voor 01-01-2045."));
    i.verzekerden = 2;
    EXPECT_EQ(aegonRegels(i),
              (QStringList{QStringLiteral("€ 200.000 uit te keren op 01-01-2045 indien Jan Jansen en Els Jansen dan in "
                                          "leven zijn."),
                           QStringLiteral("€ 160.000 uit te keren terstond na het eerste of gelijktijdig overlijden van "
                                          "Jan Jansen en Els Jansen voor 01-01-2045.")}));
    i.subproduct = QStringLiteral("lev1");
    EXPECT_EQ(aegonRegels(i).size(), 1);
    i.subproduct = QStringLiteral("ovr3");
    i.verzekerden = 1;
    EXPECT_EQ(aegonRegels(i), QStringList{QStringLiteral(
                                  "€ 160.000 uit te keren terstond na overlijden van Els Jansen voor 01-01-2045.")});
}

TEST(AegonHalveTermijn, TwentyYearsFromTheFirstOfJanuaryEndInFebruaryTenYearsOn)
{
    EXPECT_EQ(AegonHalveTermijn(MakeDate(1, 1, 2025), 20), MakeDate(1, 2, 2035));
    EXPECT_EQ(AegonHalveTermijn(MakeDate(1, 1, 2025), 30), MakeDate(1, 2, 2040));
}

TEST(AegonArrangement, OnlyTheAegonCodesCount)
{
    EXPECT_TRUE(AegonLevenArrangement(QStringLiteral("AEGLEV")));
    EXPECT_TRUE(AegonLevenArrangement(QStringLiteral("AEGLEVoff")));
    EXPECT_FALSE(AegonLevenArrangement(QStringLiteral("AEGSP")));
    EXPECT_TRUE(AegonSpaarArrangement(QStringLiteral("AEGSPoff")));
    EXPECT_FALSE(AegonSpaarArrangement(QStringLiteral("REF")));
}

class AegonSetTest : public GeneratorTest
{
protected:
    DocVarAegonT &vul(LeningdeelDataT *aDeel)
    {
        opname = std::make_unique<GeneratorOpnameT>(QStringList{QStringLiteral("DocVarAegon")});
        generator = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        FillAegonVariables(*generator, polis, aDeel);
        return *generator->DocVar().PrepareAegon();
    }
    QString naam(bool aClient)
    {
        const AnalyseAlgemeenFieldT &a = generator->Situatie().getAlgemeneGegevens();
        return (aClient ? a.getClientGegevens() : a.getPartnerGegevens()).getVolledigeNaam();
    }

    GemengdeVerzekeringDataT polis;
    LeningdeelDataT deel;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
};

TEST_F(AegonSetTest, WithoutALoanPartTheSavingsFlagAndTargetCapitalAreLeftAlone)
{
    polis.Product.setValue(QStringLiteral("AEGSPR"));
    polis.Verzekeringnemers.setValue(2);
    const DocVarAegonT &s = vul(nullptr);
    EXPECT_EQ(s.VerzekeringNemer, naam(true));
    EXPECT_EQ(s.MedeverzekeringNemer, naam(false));
    EXPECT_FALSE(s.HeeftSpaarHypotheek);
    EXPECT_DOUBLE_EQ(s.b_TotaalDoelKapitaal, -999);
    EXPECT_FALSE(s.HeeftLevenOfLevensloopVerz);
    EXPECT_TRUE(s.VerzekerdKapTekst1.isEmpty());
    EXPECT_TRUE(s.Filled);
}

TEST_F(AegonSetTest, ALoanPartGivesTheArrangementAndTheCover)
{
    polis.Product.setValue(QStringLiteral("AEGLHV"));
    polis.Verzekeringnemers.setValue(1);
    deel.Arrangement.setValue(QStringLiteral("AEGSP"));
    deel.BoxenSplitsingInfo.TotaalDoelvermogen.setValue(250000);
    const DocVarAegonT &s = vul(&deel);
    EXPECT_EQ(s.VerzekeringNemer, naam(false));
    EXPECT_TRUE(s.MedeverzekeringNemer.isEmpty());
    EXPECT_TRUE(s.HeeftSpaarHypotheek);
    EXPECT_TRUE(s.HeeftLevenOfLevensloopVerz);
    EXPECT_DOUBLE_EQ(s.b_TotaalDoelKapitaal, 250000);
    EXPECT_TRUE(s.HeeftGarantieTekst);
    EXPECT_TRUE(s.bPremietekst2);
    EXPECT_FALSE(s.Heeftpremiedepot);
}

TEST_F(AegonSetTest, APremiumDepositIsDescribed)
{
    polis.Product.setValue(QStringLiteral("AEGLHV"));
    polis.DepotType.setValue(1);
    polis.Depotbedrag.setValue(5000);
    polis.Depotpremie.setValue(25);
    polis.Depotrente.setValue(2.5);
    polis.Depotduur.setValue(10);
    const DocVarAegonT &s = vul(nullptr);
    EXPECT_TRUE(s.Heeftpremiedepot);
    EXPECT_DOUBLE_EQ(s.b_DepotBedrag, 5000);
    EXPECT_DOUBLE_EQ(s.DepotRente, 3);
    EXPECT_FALSE(s.bDepot15jaar);
    EXPECT_TRUE(s.Depottekst.startsWith(QStringLiteral("€ 25,00 per ")));
}

TEST(AegonPremie, TheDepositRateIsAtLeastThreeAndLongHigherRatesAreMarked)
{
    const AegonDepotRenteT laag = AegonDepotRente(2.5, 20);
    EXPECT_DOUBLE_EQ(laag.rente, 3);
    EXPECT_FALSE(laag.vijftienJaar);
    const AegonDepotRenteT hoog = AegonDepotRente(3.5, 16);
    EXPECT_DOUBLE_EQ(hoog.rente, 3.5);
    EXPECT_TRUE(hoog.vijftienJaar);
    EXPECT_FALSE(AegonDepotRente(3.5, 15).vijftienJaar);
}

TEST(AegonPremie, TheProductCodeKeepsEveryDigit)
{
    EXPECT_EQ(AegonProvisieCode(QStringLiteral("0.0"), QStringLiteral("0")), QStringLiteral("000"));
}

TEST(AegonPremie, TheGuaranteeFollowsArrangementAndFunds)
{
    AegonFondsenT f;
    EXPECT_FALSE(AegonHeeftGarantie(true, false, false, QString(), f));
    f.heeft310 = true;
    EXPECT_TRUE(AegonHeeftGarantie(true, false, false, QString(), f));
    EXPECT_FALSE(AegonHeeftGarantie(false, true, false, QString(), f));
    f.heeft302 = true;
    EXPECT_TRUE(AegonHeeftGarantie(false, true, false, QStringLiteral("levovr1"), f));
    EXPECT_FALSE(AegonHeeftGarantie(false, true, false, QStringLiteral("ovr3"), f));
    EXPECT_TRUE(AegonHeeftGarantie(false, false, true, QString(), AegonFondsenT{}));
}

TEST(AegonPremie, ThePremiumBasisNamesRateOrTargetCapital)
{
    const AegonPremieBasisT spaar = AegonPremieBasis(true, false, false, {}, 4.5, 100000);
    EXPECT_TRUE(spaar.leningRente);
    EXPECT_TRUE(spaar.tekst.contains(QStringLiteral("hypotheekrente van 4,50%.")));
    AegonFondsenT lhr;
    lhr.heeft310 = lhr.lhr100 = true;
    EXPECT_EQ(AegonPremieBasis(false, true, false, lhr, 4.5, 100000).tekst,
              QStringLiteral("De premie is gebaseerd op een doelkapitaal van € 100.000 en een rendement van 4,50% op "
                             "de Levensloop Hypotheek Rekening."));
    EXPECT_TRUE(AegonPremieBasis(false, true, true, {}, 4.5, 100000).tekst.endsWith(
        QStringLiteral("Nationale Hypotheek Garantie.")));
    EXPECT_EQ(AegonPremieBasis(false, true, false, {}, 4.5, 100000).tekst,
              QStringLiteral("De premie is gebaseerd op een doelkapitaal van € 100.000 en een bruto fondsrendement van "
                             "8%."));
    EXPECT_TRUE(AegonPremieBasis(false, false, false, {}, 4.5, 1).tekst.isEmpty());
}

TEST(AegonProgramma, TheProgramInstallsTheAegonRoutine)
{
    EXPECT_TRUE(static_cast<bool>(ProgrammaPolisStappen().Aegon));
    EXPECT_TRUE(static_cast<bool>(ProgrammaPolisStappen().AegonAVR));
}

} // namespace
