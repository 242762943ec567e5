// The housing-cost ratio tables of 2026 and the shipped lenders' rules as the
// maximum test reads them from the shipped product database.

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/RegelDocument.h"
#include "calculation/maximum/Alleenstaandenbedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "calculation/maximum/Woonquote.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"
#include "tests/support/RunKlok.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"

namespace {

ValidatieProductDbT &verscheepteNormen()
{
    static ValidatieProductDbT theDb;
    return theDb;
}

// The maximum test's rule tables read from the shipped database.
class NormtabellenTest : public ValidatieTest
{
protected:
    void SetUp() override
    {
        ValidatieTest::SetUp();
        VergeetWoonquoteTabellen();
        fVorige = RegelTabellenT::setFactory(
            [] { return std::make_unique<TBlackboxHypotheekValidatieDB>(verscheepteNormen().db()); });
    }
    void TearDown() override
    {
        RegelTabellenT::setFactory(std::move(fVorige));
        VergeetWoonquoteTabellen();
        ValidatieTest::TearDown();
    }

    double woonquote(bool aNaAOW, bool aMaatschappij900, double aRente, double anInkomen)
    {
        WoonquoteVraagT v;
        v.naAOW = aNaAOW;
        v.maatschappij900 = aMaatschappij900;
        v.toetsrente = aRente;
        v.toetsinkomen = anInkomen;
        return BepaalWoonquote(v, &productDb);
    }

    MaximaalProductDbT productDb{verscheepteNormen().db()};

private:
    RegelTabellenT::FactoryT fVorige;
};

} // namespace

TEST_F(NormtabellenTest, FourCellsOfEachPublishedTableReadBackExactly)
{
    // Table 1, before state-pension age: income row, rate band, percentage.
    const struct
    {
        double inkomen, rente, percentage;
    } tabel1[] = {
        {31000, 2.8, 19.3},   // row 31000, band 2.501-3.000 %
        {50000, 5.0, 24.6},   // row 50000, band 4.501-5.000 %
        {80500, 6.2, 29.6},   // row 80000, band 6.001-6.500 %
        {200000, 7.0, 32.2},  // the highest row, band above 6.5 %
    };
    for (const auto &c : tabel1) {
        EXPECT_DOUBLE_EQ(woonquote(false, false, c.rente, c.inkomen), c.percentage) << c.inkomen;
        EXPECT_DOUBLE_EQ(woonquote(false, true, c.rente, c.inkomen), c.percentage) << c.inkomen << " (900)";
    }
    // Table 2, from state-pension age.
    const struct
    {
        double inkomen, rente, percentage;
    } tabel2[] = {
        {20000, 1.2, 18.5},   // the lowest row, band up to 1.5 %
        {30000, 4.8, 22.1},   // row 30000, band 4.501-5.000 %
        {65000, 3.2, 32.3},   // row 65000, band 3.001-3.500 %
        {110000, 6.5, 40.6},  // the highest row, band 6.001-6.500 %
    };
    for (const auto &c : tabel2) {
        EXPECT_DOUBLE_EQ(woonquote(true, false, c.rente, c.inkomen), c.percentage) << c.inkomen;
        EXPECT_DOUBLE_EQ(woonquote(true, true, c.rente, c.inkomen), c.percentage) << c.inkomen << " (900)";
    }
    // A row ends where the next begins: 30999.99 and 31000 at 2.8 %.
    EXPECT_DOUBLE_EQ(woonquote(false, false, 2.8, 30999.99), 18.4);
}

TEST_F(NormtabellenTest, EveryRowNamesItsYearAndSource)
{
    productdb::TControllerDB lezer(QStringLiteral("test"), true, verscheepteNormen().db());
    for (const QString &tabel : {QStringLiteral("Woonquote"), QStringLiteral("WoonquoteNa65")}) {
        for (int mij : {0, 900}) {
            auto rs = lezer.OpenQuery(
                QStringLiteral("SELECT %1 AS doc FROM %2 WHERE MaatschappijGUID = ?")
                    .arg(tabel == QStringLiteral("Woonquote") ? QStringLiteral("Woonquote") : QStringLiteral("woonquote"),
                         tabel),
                {mij});
            int rijen = 0;
            for (; !rs->Eof(); rs->Next()) {
                const RegelDocumentT document = RegelDocumentT::uitKolom(rs->textValue(QStringLiteral("doc")));
                ASSERT_EQ(document.getal(QStringLiteral("Jaar")), 2026);
                ASSERT_TRUE(document.waarde(QStringLiteral("Bron"))->textValue.contains(QStringLiteral("Stcrt. 2025, 36471")));
                ++rijen;
            }
            EXPECT_EQ(rijen, tabel == QStringLiteral("Woonquote") ? 99 * 12 : 84 * 12) << tabel.toStdString() << mij;
        }
    }
}

TEST_F(NormtabellenTest, EveryShippedArrangementsLenderHasRulesForAMaximum)
{
    productdb::TControllerDB lezer(QStringLiteral("test"), true, verscheepteNormen().db());
    auto rs = lezer.OpenQuery(QStringLiteral("SELECT DISTINCT LeningMaatschappijID FROM Arrangement"));
    int aantal = 0;
    for (; !rs->Eof(); rs->Next()) {
        const int mij = rs->intValue(QStringLiteral("LeningMaatschappijID"));
        BlackboxMaatschappijP record = productDb.maatschappij(mij);
        ASSERT_TRUE(record) << mij;
        TBlackboxHypotheekValidatieDB regels(verscheepteNormen().db());
        regels.setMaatschappijID(mij);
        regels.setValidatieAanwezig(record->HeeftValidatieInfo);
        regels.GetValidaties();
        EXPECT_EQ(regels.foutTekst(), QString()) << mij;
        // A lender with rules has its ratio table; one without is served by
        // the general rules, whose tables the lookup reads.
        if (record->HeeftValidatieInfo) {
            const BlackboxValidatieT *tabel = regels.getRegel(255);
            ASSERT_NE(tabel, nullptr) << mij;
            EXPECT_FALSE(tabel->items.empty()) << mij;
        }
        ++aantal;
    }
    EXPECT_GE(aantal, 5);
    EXPECT_GT(woonquote(false, false, 4.5, 60000), 0);
}

// The shipped demonstration lenders accept the ordinary kinds of transaction
// and NHG: an ordinary purchase, refinancing or increase is never refused
// for its kind, as the maximum page runs it over every lender.
namespace {

// The maxima on the income of an ordinary case of every kind at the
// demonstration lenders on the clock's today (a loan starting on the 1st of
// next month, a client of 40), checking that none is refused for the kind
// of case; eight a lender, its two kinds of purchase first. Delta Noval (290)
// is an outdated product: no maximum of a new loan, as the calculation says.
std::vector<double> geenWeigeringVoorDeSoort(MaximaalProductDbT &aProductDb)
{
    const TDateTime ingang = NextMonthStart(Today() + 1);
    std::vector<double> maxima;
    const QStringList soortWeigeringen = {
        QStringLiteral("Geen nieuwbouw"),         QStringLiteral("Geen aankoop bestaande bouw"),
        QStringLiteral("Geen oversluiting"),      QStringLiteral("Geen tweede hypotheek"),
        QStringLiteral("Geen verhoging"),         QStringLiteral("NHG niet mogelijk"),
        QStringLiteral("Verbouw niet mogelijk")};
    for (int lener : {0, 86, 272, 355})
        for (int soort : {1, 2, 3, 4})
            for (bool nhg : {false, true}) {
                BlackboxMaximaalT t(&aProductDb);
                t.Ingangsdatum = ingang;
                t.SoortTransactie = std::uint8_t(soort);
                t.NHG = nhg;
                t.Marktwaarde = t.MarktwaardeVoorVerbouwing = 300000;
                t.Koopsom = soort <= 2 ? 300000 : 0;
                t.Executiewaarde = 270000;
                t.ExecutiewaardeBekend = true;
                t.Verbouwingskosten = soort >= 3 ? 20000 : 0; // NHG refinancing needs an improvement
                t.Hypotheekbedrag = 250000;
                t.ToetsrenteVast = true;
                t.ToetsrenteOpgegeven = 5;
                t.ToetsRVPMaanden = 120;
                t.LooptijdJaren = 30;
                t.GeboortedatumClient = AddMonths(-40 * 12, ingang);
                t.ClientEigenaar = true;
                InkomenPartT &loon = t.InkomenClient.GetInkomenUitVerband(t.InkomenClient.AantalDienstverbanden++);
                loon.Salaris = 80000;
                const std::uint8_t status = t.BerekenMaximaal(lener, QString(), nullptr, 0, 0, false);
                EXPECT_NE(status, 7) << lener << " " << soort;
                EXPECT_FALSE(soortWeigeringen.contains(t.StatusTekst))
                    << lener << " soort " << soort << " NHG " << nhg << ": " << t.StatusTekst.toStdString();
                maxima.push_back(t.MaxHypotheekInkomen);
            }
    return maxima;
}

} // namespace

TEST_F(NormtabellenTest, TheDemonstrationLendersDoNotRefuseAnOrdinaryCaseForItsKind)
{
    const ScopedClockOverrideT klok(MakeDate(15, 1, 2026));
    geenWeigeringVoorDeSoort(productDb);
    // The outdated product is refused as such, also without a calculation.
    BlackboxMaximaalT t(&productDb);
    t.SoortTransactie = 2;
    t.Marktwaarde = t.MarktwaardeVoorVerbouwing = t.Koopsom = 300000;
    EXPECT_EQ(t.BerekenMaximaal(290, QString(), nullptr, 0, 0, false), 22);
    EXPECT_EQ(t.StatusTekst, QStringLiteral("Verouderd product"));
}

// The norm tables and the lenders' rules of the shipped data still give a
// maximum on the run's today and as long after the build as the shipped
// data must last (the tables of the latest published year apply).
class NormtabellenLater : public NormtabellenTest
{
};

TEST_F(NormtabellenLater, TheLendersStillGiveTheSameMaximaThreeYearsAfterTheBuild)
{
    const std::vector<double> vandaag = geenWeigeringVoorDeSoort(productDb);
    ASSERT_EQ(vandaag.size(), 32u);
    for (std::size_t i = 0; i < vandaag.size(); i += 8)
        for (std::size_t aankoop = i; aankoop < i + 4; ++aankoop)
            EXPECT_GT(vandaag[aankoop], 300000) << aankoop;
    std::vector<double> later;
    {
        const ScopedClockOverrideT klok(tarvo::test::maandenNaBouwdag(tarvo::test::kGeldigheidGeleverdeDataMaanden));
        later = geenWeigeringVoorDeSoort(productDb);
    }
    EXPECT_EQ(later, vandaag);
}

// ---- The single consumer's amount of 2026 on the shipped tables -------------------------------

// The general norm's quick maximum at 5 % over 30 years, A(5 %, 360) =
// 186.28161 (the present value of 1 a month). The ratio is read from the
// band 4.501-5.000 % of the shipped tables; an income strictly between
// 19,500 and 30,000 gets 3 points more, capped at the ratio of 30,000.
TEST_F(NormtabellenTest, TheSingleAmountJoinsTheQuickMaximumAboveTheIncomeLimitOfTheAge)
{
    const struct
    {
        const char *geval;
        double inkomenEerste, inkomenTweede;
        bool aow, alleenstaand;
        double maximum;
    } gevallen[] = {
        // Table 1, row 30,000: 21.6 %; 0.216 x 30,000 / 12 = 540 a month;
        // 540 x 186.28161 = 100,592. 30,000 is not above the limit.
        {"alleenstaand 30.000", 30000, 0, false, true, 100592},
        // Row 31,000: 22.7 %; 7,037 / 12 = 586.42; x A = 109,238; + 17,000.
        {"alleenstaand 31.000", 31000, 0, false, true, 109238 + 17000},
        // Row 40,000: 24.6 %; 820 a month; 152,750 + 17,000.
        {"alleenstaand 40.000", 40000, 0, false, true, 152750 + 17000},
        // Table 2 (state-pension age), row 29,000: 20.9 % + 3 points, capped
        // at 22.1 % (row 30,000); 534.08 a month; 99,489. Not above 29,000.
        {"alleenstaand AOW 29.000", 29000, 0, true, true, 99489},
        // 29,500: the same 22.1 %; 543.29 a month; 101,205 + 17,000.
        {"alleenstaand AOW 29.500", 29500, 0, true, true, 101205 + 17000},
        // A couple of 40,000 and 20,000: test income 60,000 at 24.6 %;
        // 14,760 / 12 = 1,230 a month; 229,126; no single amount.
        {"stel 60.000", 40000, 20000, false, false, 229126},
        // The same 40,000 for a client of a couple asked alone: no amount.
        {"cliënt van een stel alleen", 40000, 0, false, false, 152750},
    };
    for (const auto &g : gevallen) {
        VerantwoordInvoerT v;
        v.looptijdJaren = 30;
        v.rentePercentage = 5;
        v.inkomenEerste = g.inkomenEerste;
        v.inkomenTweede = g.inkomenTweede;
        v.aowEerste = g.aow;
        v.gezamenlijk = g.inkomenTweede > 0;
        v.alleenstaand = g.alleenstaand;
        const OrientatieMaximumT uit = BepaalOrientatieMaximum(v, &productDb);
        ASSERT_TRUE(uit.isBerekenbaar()) << g.geval;
        EXPECT_EQ(uit.maximum, g.maximum) << g.geval;
    }
}

TEST_F(NormtabellenTest, TheSingleAmountIsTheLawsOf2026AndNeedsAnIncomeAboveTheLimit)
{
    const AlleenstaandenRegelT &r = AlleenstaandenRegel();
    EXPECT_EQ(r.jaar, 2026);
    EXPECT_EQ(r.bedrag, 17000);
    EXPECT_EQ(r.grensVoorAOW, 30000);
    EXPECT_EQ(r.grensVanafAOW, 29000);
    EXPECT_TRUE(QString::fromUtf8(r.bron).contains(QStringLiteral("Stcrt. 2025, 36471")));
    EXPECT_EQ(AlleenstaandenBedrag(30000, false), 0);
    EXPECT_EQ(AlleenstaandenBedrag(30000.01, false), 17000);
    EXPECT_EQ(AlleenstaandenBedrag(29000, true), 0);
    EXPECT_EQ(AlleenstaandenBedrag(29000.01, true), 17000);
    EXPECT_EQ(AlleenstaandenBedrag(29500, false), 0);
}

// The maximum test of the general rules (lender 0, NHG) on the shipped
// tables: a single client above the limit gets 17,000 more on the norm
// route than the same client counted as one of a couple asked alone, and
// the explanation says why; at 30,000 nothing changes.
TEST_F(NormtabellenTest, TheMaximumTestOfTheGeneralRulesAddsTheSingleAmount)
{
    const ScopedClockOverrideT klok(MakeDate(15, 1, 2026));
    auto run = [this](double aSalaris, bool anAlleenstaand) {
        auto t = std::make_unique<BlackboxMaximaalT>(&productDb);
        t->Ingangsdatum = MakeDate(1, 3, 2026);
        t->SoortTransactie = 2;
        t->NHG = true;
        t->Alleenstaand = anAlleenstaand;
        t->Marktwaarde = t->MarktwaardeVoorVerbouwing = t->Koopsom = 300000;
        t->Executiewaarde = 270000;
        t->ExecutiewaardeBekend = true;
        t->Hypotheekbedrag = 150000;
        t->ToetsrenteVast = true;
        t->ToetsrenteOpgegeven = 5;
        t->ToetsRVPMaanden = 120;
        t->LooptijdJaren = 30;
        t->GeboortedatumClient = MakeDate(1, 6, 1985);
        t->ClientEigenaar = true;
        InkomenPartT &loon = t->InkomenClient.GetInkomenUitVerband(t->InkomenClient.AantalDienstverbanden++);
        loon.Salaris = aSalaris;
        loon.DertiendeMaand = false;
        t->BerekenMaximaal(0, QString(), nullptr, 0, 0, false);
        return t;
    };
    for (double salaris : {58320.0, 30000.0}) {
        const auto alleen = run(salaris, true);
        const auto stel = run(salaris, false);
        ASSERT_GT(stel->MaxHypotheekInkomen, 0) << salaris;
        const double verwacht = salaris > 30000 ? 17000 : 0;
        EXPECT_NEAR(alleen->MaxHypotheekInkomen - stel->MaxHypotheekInkomen, verwacht, 0.01) << salaris;
        const bool uitgelegd = std::any_of(alleen->Uitleg.cbegin(), alleen->Uitleg.cend(), [](const QString &s) {
            return s.contains(QStringLiteral("is een bedrag van € 17.000 buiten beschouwing van de financieringslast"));
        });
        EXPECT_EQ(uitgelegd, salaris > 30000) << salaris;
    }
}

// ---- The shape of the financing-cost tables -------------------------------------------------

// What holds for every published year, whatever its cells: a higher income
// never gets a lower percentage at the same test rate, and a higher test
// rate never a lower one at the same income. Walked over every income row
// (steps of 500 up to past the last row) and every rate band of both tables
// of both rule sets, as the maximum test reads them.
TEST_F(NormtabellenTest, NoCellFallsAsTheIncomeOrTheRateRises)
{
    const double rentes[] = {1.0, 1.75, 2.25, 2.75, 3.25, 3.75, 4.25, 4.75, 5.25, 5.75, 6.25, 7.0};
    for (const bool aow : {false, true})
        for (const bool mij900 : {false, true}) {
            int cellen = 0;
            for (const double rente : rentes) {
                double vorige = 0;
                for (double inkomen = 0; inkomen <= 220000; inkomen += 500) {
                    const double q = woonquote(aow, mij900, rente, inkomen);
                    ASSERT_GT(q, 0) << "AOW " << aow << " 900 " << mij900 << " rente " << rente << " " << inkomen;
                    EXPECT_GE(q, vorige) << "AOW " << aow << " 900 " << mij900 << " rente " << rente << " inkomen "
                                         << inkomen;
                    vorige = q;
                    ++cellen;
                }
            }
            for (double inkomen = 0; inkomen <= 220000; inkomen += 500) {
                double vorige = 0;
                for (const double rente : rentes) {
                    const double q = woonquote(aow, mij900, rente, inkomen);
                    EXPECT_GE(q, vorige) << "AOW " << aow << " 900 " << mij900 << " inkomen " << inkomen << " rente "
                                         << rente;
                    vorige = q;
                }
            }
            EXPECT_EQ(cellen, 12 * 441);
        }
}
