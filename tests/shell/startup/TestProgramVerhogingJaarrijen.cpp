// The year rows of an increase that starts in a later month, walked as the
// adviser walked it on the installed program: a married couple (€ 67.392 and
// € 37.584 a year) in their own home of € 390.000, its Oranjebank annuity of
// € 255.000 from 1 April 2014 (3,40 %, 30 years, 240 months fixed) owing
// € 176.900, € 46.500 of savings of which € 12.500 goes into the
// renovation of € 75.000 the increase pays from 1 March 2027. From the
// household's tabs through the dashboard's "Verhogen", H.1, the fee, H.4 with
// the own money through S.10, M.1 (Oranjebank) and the construction to
// RSB.1, then both documents.
//
// The balance typed is what the current part owes when the advice starts;
// until then the household pays its instalment on it, interest and
// repayment, every month. A year row holds the interest and repayment of
// every month of the parts running in it: 2026 and January-February 2027
// the current part alone, from March the current part and the new one. The
// own money stays in the savings until the advice starts.

#include "analysis/scenarios/RecalculatieScenario.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/VerhogingWalk.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSchuld = 176900;   // what the current part owes when the advice starts
constexpr double kRente = 3.4;       // its rate, fixed until 2034
constexpr double kWaarde = 390000;   // the home
constexpr double kSpaargeld = 46500; // the savings typed
constexpr double kEigenGeld = 12500; // of which the renovation takes this

// The interest and repayment of a run of months, as the lender charges an
// annuity: each month's interest on the balance at a twelfth of the rate,
// the rest of the instalment repaid.
struct MaandenT
{
    double rente = 0;
    double aflossing = 0;
    double schuldNa = 0;
};

double annuiteit(double aSchuld, double aJaarRente, int aMaanden)
{
    const double r = aJaarRente / 100 / 12;
    return aSchuld * r / (1 - std::pow(1 + r, -aMaanden));
}

// aMaanden months of the instalment aTermijn on aSchuld; with aSchuldVast
// the balance stays (the months before the advice, whose repayments the
// balance typed already holds).
MaandenT maanden(double aSchuld, double aJaarRente, double aTermijn, int aMaanden,
                 bool aSchuldVast = false)
{
    MaandenT m;
    double schuld = aSchuld;
    for (int i = 0; i < aMaanden; ++i) {
        const double rente = schuld * aJaarRente / 100 / 12;
        m.rente += rente;
        m.aflossing += aTermijn - rente;
        if (!aSchuldVast)
            schuld -= aTermijn - rente;
    }
    m.schuldNa = schuld;
    return m;
}

double som(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Beide);
}

// The paragraph aVerder after the first paragraph from anIndex on that reads
// aLabel; empty when there is none.
QString na(const QStringList &someAlineas, const QString &aLabel, qsizetype aVerder = 1,
           qsizetype anIndex = 0)
{
    const qsizetype i = someAlineas.indexOf(aLabel, anIndex);
    return i < 0 ? QString() : someAlineas.value(i + aVerder);
}

QString euro(double anEuros)
{
    return QStringLiteral("€ ") + QLocale(QLocale::Dutch).toString(qRound64(anEuros));
}

class ProgramVerhogingJaarrijen : public ProgramVerscheeptTest
{
protected:
    ProgramVerhogingJaarrijen() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4)
    {
        gebruiker = QStringLiteral("Admin");
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }

    void naarResultaten()
    {
        persoon_invoer::HuishoudenT h = persoon_invoer::echtpaarDeBoer();
        h.client = persoon_invoer::metAdres(
            persoon_invoer::persoon(QStringLiteral("T.J."), QStringLiteral("Thomas"),
                                    QStringLiteral("Peeters"), persoon_invoer::GeslachtT::Man,
                                    MakeDate(12, 8, 1981)),
            {QStringLiteral("3511 AB"), QStringLiteral("21"), QStringLiteral("Dorpsstraat"),
             QStringLiteral("Utrecht")},
            {QStringLiteral("123456782"), QStringLiteral("thomas@voorbeeld.nl"),
             QStringLiteral("0612345678")});
        h.partner = persoon_invoer::persoon(
            QStringLiteral("A.M."), QStringLiteral("Anne"), QStringLiteral("Van Leeuwen"),
            persoon_invoer::GeslachtT::Vrouw, MakeDate(23, 2, 1984));
        h.partner->adresAlsClient = true;
        // Yearly salaries with the page's 8 % holiday pay on top.
        inkomen_invoer::BaanT hij = inkomen_invoer::jeroen();
        hij.bedrag = 62400;
        inkomen_invoer::BaanT zij = inkomen_invoer::lotte();
        zij.bedrag = 34800;
        woning_invoer::HuidigeWoningT woning =
            verhoging_walk::koopwoningBijOranjebank({.marktwaarde = kWaarde,
                                                     .executiewaarde = 351000,
                                                     .hypothecaireInschrijving = 255000,
                                                     .oorspronkelijk = 255000,
                                                     .schuld = kSchuld});
        woning.koop->eigendomClient = 50;
        woning_invoer::LeningdeelInvoerT &deel = woning.koop->delen.front();
        deel.rente = kRente;
        deel.ingangsdatum = MakeDate(1, 4, 2014);
        deel.looptijdMaanden = 360;
        deel.rvpOorspronkelijk = 240;
        deel.rvpResterend = 88;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarMaximaal(*this, {.huishouden = h,
                                                                     .banenClient = {hij},
                                                                     .banenPartner = {zij},
                                                                     .woning = woning,
                                                                     .spaargeld = kSpaargeld,
                                                                     .verbouwing = 75000,
                                                                     .eigenGeld = kEigenGeld,
                                                                     .na = {}}));
        ASSERT_NO_FATAL_FAILURE(
            verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank));
        QString code;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarConstructie(*this, code));
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; },
            "RSB.1"));
        const LeningdeelDataT &nieuw = wizard->GetBerekeningItem()
                                           ->HypotheekConstructie.getHypConstructie()
                                           .LeningDelen.getItems(0);
        fNieuw = nieuw.BedragBox1.getValue() + nieuw.BedragBox3.getValue();
        fNieuwRente = nieuw.Rente.getValue();
        fNieuwMaanden = 12 * nieuw.Looptijd.getValue() + nieuw.LooptijdInMnd.getValue();
        ASSERT_GT(fNieuw, 0);
        ASSERT_GT(fNieuwRente, 0);
        ASSERT_EQ(nieuw.Soort.getValue(), shAnnuiteitenHypotheek);
    }

    // By hand: the current part's instalment, the annuity of the balance
    // typed over the months from the advice's start (1 March 2027) to its
    // end (1 April 2044), paid in every month before the advice on that
    // balance too; the year 2026, and 2027's two months before the advice
    // and ten after it, the new part's ten months beside them.
    void rekenUit()
    {
        const double termijn = annuiteit(kSchuld, kRente, 205);
        f2026 = maanden(kSchuld, kRente, termijn, 12, true);
        const MaandenT voor = maanden(kSchuld, kRente, termijn, 2, true);
        const MaandenT erna = maanden(kSchuld, kRente, termijn, 10);
        fHuidig2027 = {voor.rente + erna.rente, voor.aflossing + erna.aflossing, erna.schuldNa};
        fNieuw2027 =
            maanden(fNieuw, fNieuwRente, annuiteit(fNieuw, fNieuwRente, fNieuwMaanden), 10);
    }

    double fNieuw = 0;
    double fNieuwRente = 0;
    int fNieuwMaanden = 0;
    MaandenT f2026;
    MaandenT fHuidig2027;
    MaandenT fNieuw2027;
};

// The run the page and both documents read: every month's interest and
// repayment of the parts running in it, the current balance as typed until
// the advice starts, the own money in the savings until then; the scenario
// table opens with the advice's year.
TEST_F(ProgramVerhogingJaarrijen,
       EachYearHoldsTheInterestAndRepaymentOfEveryMonthOfThePartsRunningInIt)
{
    ASSERT_NO_FATAL_FAILURE(naarResultaten());
    rekenUit();
    auto *rsb = page<ResultaatScenarioBasePageControllerT>();
    const CalculationResultsT *run = rsb->Resultaten();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->startYear(), 2026);
    ASSERT_GE(run->getYearCount(), 2);
    const CalculationYearResultsT &j2026 = run->getYears(0);
    const CalculationYearResultsT &j2027 = run->getYears(1);
    ASSERT_EQ(j2027.getJaar(), 2027);

    // 2026: the current part's twelve instalments (the walk's 2026 held its
    // interest alone), its balance as typed at the year's end.
    EXPECT_NEAR(som(j2026, Categorie::Hypotheekrente), f2026.rente, 0.05);
    EXPECT_NEAR(som(j2026, Categorie::Aflossing), f2026.aflossing, 0.05);
    EXPECT_NEAR(som(j2026, Categorie::Hypotheek), kSchuld, 0.01);
    // 2027: January and February's instalments of the current part, then
    // both parts from March (the new part's ten months: interest,
    // repayment and the deduction of its interest and costs).
    EXPECT_NEAR(som(j2027, Categorie::Hypotheekrente), fHuidig2027.rente + fNieuw2027.rente, 0.05);
    EXPECT_NEAR(som(j2027, Categorie::Aflossing), fHuidig2027.aflossing + fNieuw2027.aflossing,
                0.05);
    EXPECT_NEAR(som(j2027, Categorie::Hypotheek), fHuidig2027.schuldNa + fNieuw2027.schuldNa, 0.05);
    EXPECT_GT(j2027.getBelastingAmountForKinds(1u << BelastingSoort::AftrekEigenWoning,
                                               ResultaatPersoonT::Beide),
              fHuidig2027.rente + fNieuw2027.rente)
        << "the interest of both parts and the new part's costs deducted";

    // The savings: as typed through 2026, less the own money from the
    // advice's start.
    EXPECT_NEAR(som(j2026, Categorie::Bezit), kWaarde + kSpaargeld, 0.01);
    EXPECT_NEAR(som(j2027, Categorie::Bezit), kWaarde + kSpaargeld - kEigenGeld, 0.01);

    // The page's table: its first row is the advice's year, its monthly
    // interest and repayment the year's by hand.
    ASSERT_NE(rsb->Recalculatie(), nullptr);
    const ResultaatScenarioBaseEngineT *engine = rsb->Recalculatie()->getEngine();
    ASSERT_NE(engine, nullptr);
    ASSERT_GT(engine->getRowCount(), 0);
    const ResultaatScenarioBaseEngineRowItemT &rij = engine->getRowItems(0);
    EXPECT_EQ(rij.getJaar(), 2027) << "the rows open with the advice's year";
    EXPECT_NEAR(rij.get(RijVeldT::Aflossing), (fHuidig2027.aflossing + fNieuw2027.aflossing) / 12,
                0.51);
    EXPECT_NEAR(rij.getBruto().get(ItemVeldT::Hypotheekrente),
                (fHuidig2027.rente + fNieuw2027.rente) / 12, 0.51);
}

// Both documents read that run: the cost overview's 2027 row (the walk's
// 1.298 a month left January and February's repayment out), the advice
// report's year table whose 2026 row is the household now (the walk's took
// the own money out a year early), one figure for the net worth now and for
// the current debt.
TEST_F(ProgramVerhogingJaarrijen,
       TheDocumentsYearRowsHoldEveryMonthAndTheOwnMoneyFromTheAdvicesStart)
{
    ASSERT_NO_FATAL_FAILURE(naarResultaten());
    rekenUit();
    // The NBI of 2027 without a calamity as the page's run has it.
    auto *rsb = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(rsb->Recalculatie(), nullptr);
    const ResultaatScenarioBaseEngineT *engine = rsb->Recalculatie()->getEngine();
    ASSERT_NE(engine, nullptr);
    ASSERT_GT(engine->getRowCount(), 0);
    ASSERT_EQ(engine->getRowItems(0).getJaar(), 2027);
    const double nbi2027 = engine->getRowItems(0).getNetto().get(ItemVeldT::NBI);
    dialogs.clear();
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QString advies =
        pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QStringList pfaTekst =
        pfa_document::alineas(docx_test::deel(pfa, QStringLiteral("word/document.xml")));
    const QStringList adviesTekst =
        pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));

    // The cost overview per year: 2027's repayment, gross interest and
    // their sum a month, each in whole euros.
    const qsizetype lasten = pfaTekst.indexOf(QStringLiteral("Bijlage: lastenoverzicht per jaar"));
    ASSERT_GE(lasten, 0);
    const qsizetype rij = pfaTekst.indexOf(QStringLiteral("2027 (46/43)"), lasten);
    ASSERT_GT(rij, lasten) << pfaTekst.mid(lasten, 30).join('|').toStdString();
    const qint64 aflossing = qRound64((fHuidig2027.aflossing + fNieuw2027.aflossing) / 12);
    const qint64 rente = qRound64((fHuidig2027.rente + fNieuw2027.rente) / 12);
    const QLocale nl(QLocale::Dutch);
    EXPECT_EQ(pfaTekst.value(rij + 3).toStdString(), nl.toString(aflossing).toStdString())
        << "Aflossing";
    EXPECT_EQ(pfaTekst.value(rij + 4).toStdString(), nl.toString(rente).toStdString())
        << "Hyp. rente (Bruto)";
    EXPECT_EQ(pfaTekst.value(rij + 5).toStdString(), nl.toString(aflossing + rente).toStdString())
        << "Last hyp./huur (bruto)";

    // The risks after the advice are read against that NBI, the new
    // part's ten months in it.
    const QString naAdvies =
        QStringLiteral("T.J. Peeters, gezamenlijk netto besteedbaar inkomen ") + euro(nbi2027) + QStringLiteral(" per maand in 2027");
    const qsizetype risicos = pfaTekst.indexOf(QStringLiteral("Samenvatting van de risico's voor de aanvrager na het advies"), 40);
    ASSERT_GE(risicos, 0);
    EXPECT_EQ(pfaTekst.value(risicos + 2).toStdString(), naAdvies.toStdString());

    // The net worth now: the home and the savings as typed, the debt as
    // typed.
    const double nu = kWaarde + kSpaargeld - kSchuld;
    const qsizetype vermogenNu = pfaTekst.indexOf(QStringLiteral("Eigen vermogen nu"), 30);
    ASSERT_GE(vermogenNu, 0);
    EXPECT_EQ(na(pfaTekst, QStringLiteral("Schuld"), 1, vermogenNu).toStdString(),
              euro(kSchuld).toStdString());
    EXPECT_EQ(na(pfaTekst, QStringLiteral("Eigen vermogen"), 1, vermogenNu).toStdString(),
              euro(nu).toStdString());

    // The advice report's year table after the advice (year, income,
    // expenses, balance, assets, debts, capital): 2026 is the household
    // now, the own money leaves the savings in 2027.
    const qsizetype tabel = adviesTekst.indexOf(QStringLiteral("Uw situatie na het advies"));
    ASSERT_GE(tabel, 0);
    const QStringList jaren = adviesTekst.mid(tabel);
    EXPECT_EQ(na(jaren, QStringLiteral("2026"), 4).toStdString(),
              euro(kWaarde + kSpaargeld).toStdString())
        << jaren.mid(0, 24).join('|').toStdString();
    EXPECT_EQ(na(jaren, QStringLiteral("2026"), 5).toStdString(), euro(kSchuld).toStdString());
    EXPECT_EQ(na(jaren, QStringLiteral("2026"), 6).toStdString(), euro(nu).toStdString());
    EXPECT_EQ(na(jaren, QStringLiteral("2027"), 4).toStdString(),
              euro(kWaarde + kSpaargeld - kEigenGeld).toStdString());
    EXPECT_EQ(na(jaren, QStringLiteral("2027"), 5).toStdString(),
              euro(fHuidig2027.schuldNa + fNieuw2027.schuldNa).toStdString());
    // Now, with and without the advice, is one household.
    const qsizetype beide =
        adviesTekst.indexOf(QStringLiteral("Uw situatie nu en na het advies"), tabel);
    ASSERT_GT(beide, tabel);
    const QStringList nuEnNa = adviesTekst.mid(beide);
    EXPECT_EQ(na(nuEnNa, QStringLiteral("2026"), 3).toStdString(), euro(nu).toStdString());
    EXPECT_EQ(na(nuEnNa, QStringLiteral("2026"), 4).toStdString(), euro(nu).toStdString());

    // The current debt, wherever either document names it, is the balance
    // typed.
    for (const QStringList *doc : {&pfaTekst, &adviesTekst}) {
        const QStringList genoemd = doc->filter(QStringLiteral("Bestaand hypotheekbedrag box 1:"));
        EXPECT_FALSE(genoemd.isEmpty());
        for (const QString &a : genoemd)
            EXPECT_EQ(a.toStdString(),
                      QStringLiteral("Bestaand hypotheekbedrag box 1:€ 176.900,-").toStdString());
    }
}

} // namespace
