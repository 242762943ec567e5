// The maximum-mortgage block: the lines of the tested data with their zero
// forms and conditions, the paragraph and the table written once per
// document whoever asks, and the fill's step with its choice of lender.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "model/ModelFinanciering.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelInkomen.h"
#include "reports/generator/advice/MaximumBlok.h"

namespace {

using namespace generator_test;

const QString kParagraaf = QStringLiteral("MaximaalBerekeningGegevens");
const QString kTabel = QStringLiteral("TabelMaximaalOverzicht");

// The visible lines as "label|value|style|indent".
QStringList zichtbaar(const LineListT &someRegels)
{
    QStringList uit;
    for (const auto &r : someRegels)
        if (!r->Hidden)
            uit << QStringLiteral("%1|%2|%3|%4").arg(r->Part1, r->Part2).arg(r->Style).arg(r->Indent);
    return uit;
}

std::shared_ptr<MaximaalCalculationResultInfoT> info(double aPremiePerJaar = 0)
{
    auto i = std::make_shared<MaximaalCalculationResultInfoT>(QString(), 120, aPremiePerJaar, true, 300000.0);
    for (const auto &[id, naam, bedrag] : {std::tuple{86, "KL Hypotheek", 310000.0}, {10, "Andere Bank", 290000.0}}) {
        auto r = std::make_unique<MaximaalCalculationResultT>();
        r->MaatschappijId = id;
        r->ArrangementNaam = QString::fromLatin1(naam);
        r->MaxHypotheek = bedrag;
        r->Rente = 4.0;
        r->Toetsrente = 5.0;
        i->Add(std::move(r));
    }
    return i;
}

QString euro(double anAmount)
{
    return FormatBedrag(true, true, false, anAmount);
}

class MaximumBlok : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        advies().MaximaalhypLooptijd.setValue(30);
        advies().MaximaalRenteVastPeriode.setValue(11);
        // A purchase price and own money, so the advice needs a mortgage.
        BestaandeBouwDataT &aankoop = advies().AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(350000.0);
        aankoop.EigenGeld.setValue(60000.0);
    }

    std::unique_ptr<ReportGeneratorT> generator(QStringList aBladwijzers = {kParagraaf, kTabel})
    {
        opname = std::make_unique<GeneratorOpnameT>(std::move(aBladwijzers));
        return opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    }

    QStringList regels(double aPremiePerJaar = 0)
    {
        auto g = generator();
        return zichtbaar(MaximumMortgageLines(*g, *info(aPremiePerJaar)));
    }

    AnalyseInkomenDataT &inkomen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    }

    // A source that counts its runs and knows arrangement "KL" of lender 86.
    MaximumBronT bron()
    {
        MaximumBronT b;
        b.ArrangementMaatschappij = [](const QString &anId) { return anId == QLatin1String("KL") ? 86 : -1; };
        b.Bereken = [this](ReportGeneratorT &, int aMaatschappij) {
            gevraagd << aMaatschappij;
            return info();
        };
        return b;
    }

    std::unique_ptr<GeneratorOpnameT> opname;
    QList<int> gevraagd;
};

TEST_F(MaximumBlok, APurchaseShowsTheNeededAmountsWithTheBox3PartInItsZeroForm)
{
    const HypotheekBerekeningItemDataT &a = advies();
    ASSERT_EQ(a.SoortScenario.getValue(), ssAankoopBestaandeBouw);
    ASSERT_EQ(a.getBedragBox3(dossier->HuidigeSituatie, false), 0.0);
    const QStringList verwacht{
        QStringLiteral(" ||0|0"),
        QStringLiteral("Gewenste hypotheek||6|0"),
        QStringLiteral("Hypotheeksituatie:|%1|0|0").arg(a.SoortScenario.getDisplayName()),
        QStringLiteral("NHG garantie:|%1|0|0").arg(a.getNHG() ? "Ja" : "Nee"),
        QStringLiteral(" ||0|0"),
        QStringLiteral("Benodigd hypotheekbedrag box 1:|%1|0|0").arg(euro(a.getHypotheekbedrag())),
        QStringLiteral("Benodigd hypotheekbedrag box 3:\t€ 0,-||1|0"),
        QStringLiteral(" ||0|0"),
        QStringLiteral("Looptijd hypotheek:|30 jaar|0|0"),
        QStringLiteral("Rentevastperiode:|10 jaar|0|0"),
    };
    EXPECT_EQ(regels(), verwacht);
    EXPECT_GT(a.getHypotheekbedrag(), 0.0);
}

TEST_F(MaximumBlok, ASecondMortgageWithoutACurrentMortgageShowsTheFourZeroFormsAndNotTheNeededAmounts)
{
    advies().SoortScenario.setValue(ssTweedeHypotheek);
    const QStringList r = regels();
    const QStringList verwacht{
        QStringLiteral("Bestaand hypotheekbedrag box 1:\t\t€ 0,-||1|0"),
        QStringLiteral("Bestaand hypotheekbedrag box 3:\t€ 0,-||1|0"),
        QStringLiteral("Extra benodigd hypotheekbedrag box 1:\t€ 0,-||1|0"),
        QStringLiteral("Extra benodigd hypotheekbedrag box 3:\t€ 0,-||1|0"),
    };
    const int begin = int(r.indexOf(verwacht.first()));
    ASSERT_GE(begin, 0) << r.join('\n').toStdString();
    EXPECT_EQ(r.mid(begin, 4), verwacht);
    EXPECT_EQ(r.filter(QStringLiteral("Benodigd hypotheekbedrag")).size(), 0) << r.join('\n').toStdString();
}

TEST_F(MaximumBlok, AnIncreaseShowsTheCurrentMortgageByBoxAndTheExtraBox3PartIndented)
{
    advies().SoortScenario.setValue(ssVerhogen);
    HSKoopFieldT &koop = dossier->HuidigeSituatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
    koop.Deel1.BedragBox1->setValue(120000.0);
    const double box1 = koop.getTotaalBedragBox1();
    ASSERT_GT(box1, 0.0);
    const QStringList r = regels();
    EXPECT_TRUE(r.contains(QStringLiteral("Bestaand hypotheekbedrag box 1:|%1|0|0").arg(euro(box1))))
        << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Extra benodigd hypotheekbedrag box 3:\t€ 0,-||1|0")));
}

TEST_F(MaximumBlok, ObligationsAreHeadedPerPersonAndThePartnersHeadingFollowsABlankLine)
{
    // Nobody has obligations: no heading at all, the block starts blank.
    EXPECT_EQ(regels().mid(0, 2), (QStringList{QStringLiteral(" ||0|0"), QStringLiteral("Gewenste hypotheek||6|0")}));

    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.VerplichtingDK.setValue(true);
    ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1.Limiet.setValue(5000.0);
    const QStringList alleenClient = regels();
    EXPECT_EQ(alleenClient.mid(0, 3), (QStringList{QStringLiteral("Verplichtingen cliënt||0|0"),
                                                   QStringLiteral("Maandlast doorlopend krediet:|%1|0|0").arg(euro(100)),
                                                   QStringLiteral(" ||0|0")}));
    EXPECT_EQ(alleenClient.filter(QStringLiteral("partner")).size(), 0);

    ink.SpecInkomenPartner.VerplichtingPL.setValue(true);
    ink.SpecInkomenPartner.AftrekpostAlimentatie.setValue(true);
    ink.BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet2.Bedrag.setValue(150.0);
    ink.BijAfVersPartner.getBijAfVerItem().AlimentatieVerplichtingen.Bedrag.setValue(0.0);
    const QStringList beiden = regels();
    EXPECT_EQ(beiden.mid(0, 6),
              (QStringList{QStringLiteral("Verplichtingen cliënt||0|0"),
                           QStringLiteral("Maandlast doorlopend krediet:|%1|0|0").arg(euro(100)),
                           QStringLiteral(" ||0|0"), QStringLiteral("Verplichtingen partner||0|0"),
                           QStringLiteral("Totaal maandbedrag persoonlijke lening:|%1|0|0").arg(euro(150)),
                           QStringLiteral(" ||0|0")}))
        << "an alimony of 0 is not shown";
}

// A kept revolving credit is listed with the monthly charge the maximum
// weighed (the amount typed, else 2 % of the limit), never with its limit.
TEST_F(MaximumBlok, AKeptRevolvingCreditIsListedWithTheChargeTheMaximumWeighed)
{
    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.VerplichtingDK.setValue(true);
    VerplichtingFieldT &krediet = ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1;
    krediet.Limiet.setValue(5000.0);
    krediet.Opgenomen.setValue(1800.0);
    for (const auto &[bedrag, last] : {std::pair{0.0, 100.0}, std::pair{100.0, 100.0}, std::pair{175.0, 175.0}}) {
        krediet.Bedrag.setValue(bedrag);
        ASSERT_DOUBLE_EQ(maandlastKrediet(krediet), last) << bedrag;
        const QStringList r = regels().filter(QStringLiteral("doorlopend krediet"));
        EXPECT_EQ(r, QStringList{QStringLiteral("Maandlast doorlopend krediet:|%1|0|0").arg(euro(last))})
            << bedrag << ": " << r.join('\n').toStdString();
    }
    EXPECT_TRUE(regels().filter(euro(5000)).isEmpty()) << "the limit is no charge";
}

// The maximum does not weigh a credit H.1 pays off (before the deed or in
// the mortgage), so the block does not list it; one kept it lists.
TEST_F(MaximumBlok, ACreditPaidOffByTheAdviceIsNotListedBesideTheMaximum)
{
    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.VerplichtingPL.setValue(true);
    ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet2.Bedrag.setValue(300.0);
    ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet2.Opgenomen.setValue(9600.0);
    const QString lening = QStringLiteral("Totaal maandbedrag persoonlijke lening:|%1|0|0").arg(euro(300));
    for (const auto &[keuze, genoemd] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
        advies().AflVerplClient2.setValue(keuze);
        const QStringList r = regels();
        EXPECT_EQ(r.contains(lening), genoemd) << keuze << ": " << r.join('\n').toStdString();
        EXPECT_EQ(r.contains(QStringLiteral("Verplichtingen cliënt||0|0")), genoemd) << keuze;
    }
}

TEST_F(MaximumBlok, ThePledgeAndTheLifeInsurancePremiumAppearOnlyWhenAboveZero)
{
    EXPECT_EQ(regels(0).filter(QStringLiteral("Additionele")).size(), 0);
    advies().MaximaalExtraStorting.setValue(10000.0);
    const QStringList r = regels(1800.0);
    EXPECT_EQ(r.mid(r.size() - 2),
              (QStringList{QStringLiteral("Additionele zekerheidstelling: |%1|0|0").arg(FormatBedragKaal(true, true, 10000.0)),
                           QStringLiteral("Levensverzekering premie:|%1|0|0").arg(euro(1800))}));
}

TEST_F(MaximumBlok, WithoutTheCurrencySignTheAmountsHaveNoneButTheZeroFormsKeepIt)
{
    auto g = generator({kParagraaf, kTabel, QStringLiteral("DocVarGeenValutaTeken")});
    const QStringList r = zichtbaar(MaximumMortgageLines(*g, *info()));
    EXPECT_TRUE(r.contains(
        QStringLiteral("Benodigd hypotheekbedrag box 1:|%1|0|0").arg(FormatBedrag(true, false, false, advies().getHypotheekbedrag()))))
        << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Benodigd hypotheekbedrag box 3:\t€ 0,-||1|0")));
}

TEST_F(MaximumBlok, TwoCallsWriteTheParagraphAndTheTableOnceAndRunTheCalculationOnce)
{
    auto g = generator();
    EXPECT_TRUE(InsertMaximumMortgage(*g, nullptr, bron()).empty());
    EXPECT_TRUE(InsertMaximumMortgage(*g, nullptr, bron()).empty());
    EXPECT_TRUE(InsertMaximumMortgage(*g, g->MaximaalResultaten.get(), bron()).empty());
    EXPECT_EQ(gevraagd, QList<int>{86}) << "the lender of the advice's arrangement, once";
    EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertParagraph")),
              QStringList{QStringLiteral("InsertParagraph(MaximaalBerekeningGegevens,10 regels,2,1)")});
    EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertTable")).size(), 1);
    // The table is told the advice's lender: the other lender gets no row
    // (not even an empty one).
    const StoredReportTableT *tabel = opname->log->table(kTabel);
    ASSERT_NE(tabel, nullptr);
    ASSERT_EQ(tabel->getRowCount(), 2);
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("KL Hypotheek"));
}

// An advice without an arrangement has no lender of its own: the block
// tests every lender and the table shows them all.
TEST_F(MaximumBlok, WithoutAnArrangementTheBlockTestsEveryLender)
{
    advies().ArrangementId.setValue(QString());
    auto g = generator();
    EXPECT_TRUE(InsertMaximumMortgage(*g, nullptr, bron()).empty());
    EXPECT_EQ(gevraagd, QList<int>{-1});
    const StoredReportTableT *tabel = opname->log->table(kTabel);
    ASSERT_NE(tabel, nullptr);
    ASSERT_EQ(tabel->getRowCount(), 3);
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("KL Hypotheek"));
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("Andere Bank"));
}

TEST_F(MaximumBlok, WithResultsTheLinesComeBackOnceAndTheTableIsWrittenOnce)
{
    auto g = generator();
    const auto i = info();
    EXPECT_EQ(zichtbaar(InsertMaximumMortgage(*g, i.get(), bron())).size(), 10);
    EXPECT_TRUE(InsertMaximumMortgage(*g, i.get(), bron()).empty());
    EXPECT_TRUE(g->MaximaalParagraafGeschreven);
    EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertTable")).size(), 1);
    EXPECT_TRUE(opname->callsBeginningWith(QStringLiteral("InsertParagraph")).isEmpty()) << "the caller places them";
    EXPECT_TRUE(gevraagd.isEmpty());
}

TEST_F(MaximumBlok, TheFillStepTestsTheAdvicesLenderAndWritesTheParagraphOnlyUnderAProgressWindow)
{
    advies().ArrangementId.setValue(QStringLiteral("KL"));
    {
        auto g = generator();
        g->Report().DocumentName = QStringLiteral("Adviesrapport");
        FillMaximumBlok(*g, bron());
        EXPECT_EQ(gevraagd, QList<int>{86});
        EXPECT_TRUE(opname->callsBeginningWith(QStringLiteral("InsertParagraph")).isEmpty());
        EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertTable")).size(), 1);
        EXPECT_FALSE(g->MaximaalParagraafGeschreven);
    }
    gevraagd.clear();
    {
        auto g = generator();
        OpnameVoortgangT voortgang;
        g->Progress = &voortgang;
        g->Report().DocumentName = QStringLiteral("Maximaal berekening");
        FillMaximumBlok(*g, bron());
        EXPECT_EQ(gevraagd, QList<int>{-1}) << "the maximum document tests every lender";
        EXPECT_EQ(voortgang.titels, QStringList{QStringLiteral("Verzenden max. resultaten naar Word")});
        EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertParagraph")).size(), 1);
        EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertTable")).size(), 1);
        // Still told the arrangement's lender: its row only.
        EXPECT_EQ(opname->log->table(kTabel)->getRowCount(), 2);
        EXPECT_EQ(opname->log->table(kTabel)->getCellTexts(0, 1), QStringLiteral("KL Hypotheek"));
    }
}

TEST_F(MaximumBlok, AFillOfAnAdviceReportRunsTheStepOnlyForItsTableAndThePassClearsTheFlags)
{
    auto g = generator({kTabel});
    opname->diensten.MaximumBlok = [b = bron()](ReportGeneratorT &aGenerator) { FillMaximumBlok(aGenerator, b); };
    g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    g->MaximaalParagraafGeschreven = true;
    g->Fill(67, -1, QString());
    EXPECT_EQ(gevraagd, QList<int>{86}) << "the reference advice's arrangement";
    EXPECT_EQ(opname->callsBeginningWith(QStringLiteral("InsertTable(TabelMaximaalOverzicht")).size(), 1);
    EXPECT_FALSE(g->MaximaalParagraafGeschreven) << "the advice-variable pass starts the block afresh";

    gevraagd.clear();
    auto zonder = generator({kParagraaf});
    opname->diensten.MaximumBlok = [b = bron()](ReportGeneratorT &aGenerator) { FillMaximumBlok(aGenerator, b); };
    zonder = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    zonder->Fill(67, -1, QString());
    EXPECT_TRUE(gevraagd.isEmpty()) << "no table bookmark, no calculation";
}

} // namespace
