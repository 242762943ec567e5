// The whole-mortgage validation of a lender: its result, worst level and
// texts, the loan-to-value rounding, a group rule, and the two checks that
// must not fire on missing figures.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "products/productdb/ProductDb.h"

#include <QDate>

namespace {

// Lender 611 lends up to 120 % of the forced-sale value, interest-only up to
// 50 %, and requires no death cover (615 the same with death cover); lender 212 is in the UCB group (a group holds ids below 256) with the
// same rules; lender 613 keeps no rules.
QString controleSql()
{
    RegelDocumentSchrijverT regels;
    regels.integer(QStringLiteral("MinLooptijd"), 60)
        .integer(QStringLiteral("MaxLooptijd"), 360)
        .getal(QStringLiteral("MaxPercEW"), 120)
        .getal(QStringLiteral("MaxAflosvrij"), 50)
        .getal(QStringLiteral("MaxAflosvrijEenDeel"), 50)
        .getal(QStringLiteral("MinLeningdeel"), 5000);
    RegelDocumentSchrijverT zonderLTV;
    zonderLTV.integer(QStringLiteral("MinLooptijd"), 60).integer(QStringLiteral("MaxLooptijd"), 360);
    // Lender 615 asks term-life cover for the loan above 80 % of the market
    // value.
    RegelDocumentSchrijverT metDekking = regels;
    metDekking.getal(QStringLiteral("PercOverlijdensdekking"), 80);
    return sqlDocument(611, regels) + sqlDocument(212, regels) + sqlDocument(614, zonderLTV)
           + sqlDocument(615, metDekking) + sqlMeldingen({61, 62, 63, 64})
           + sqlGroep(711, QStringLiteral("UCB"), {212})
           + sqlMeldingen({1, 2, 3, 4, 8, 10, 33, 59, 60, 69, 71, 118, 182, 260, 261, 262})
           + sqlMeldingen({84}, 1);
}

ProductDb &controleDb()
{
    static ValidatieProductDbT theDb(controleSql());
    return theDb.db();
}

class HypotheekControleTest : public ValidatieOpDatumTest
{
protected:

    // One Dutch applicant of 40 buying an existing home with one annuity
    // loan part of 200000 over 30 years; the forced-sale value 250000.
    std::unique_ptr<BlackboxHypotheekValidatieT> engine(int aMij)
    {
        auto e = std::make_unique<BlackboxHypotheekValidatieT>(controleDb());
        e->setMaatschappij(aMij);
        e->setValidatieAanwezig(aMij != 613);
        e->SoortTransactie = 2;
        e->LooptijdMaanden = 360;
        e->AantalAanvragers = 1;
        e->LeeftijdClient = 40;
        e->NationaliteitClient = 26;
        e->Hypotheekbedrag = 200000;
        e->Aflossingsvrij = 0;
        e->Executiewaarde = e->ExecutiewaardeHuidig = 250000;
        e->Marktwaarde = e->MarktwaardeHuidig = 280000;
        e->WOZwaarde = 280000;
        e->Koopsom = 280000;
        e->setAantalLeningdelen(1);
        e->SetInvoerLeningdeelArrangement(0, QStringLiteral("TESTAN"));
        e->SetInvoerLeningdeelBedrag(0, 200000);
        e->SetInvoerLeningdeelLooptijdmaanden(0, 360);
        e->SetInvoerLeningdeelVorm(0, BlackboxHypotheekValidatieT::VormAnnuiteit);
        return e;
    }

    static std::string tekst(const BlackboxHypotheekValidatieT &e)
    {
        return e.Meldingen.join(QStringLiteral(" | ")).toStdString();
    }

};

} // namespace

TEST_F(HypotheekControleTest, ARunWithoutFindingsPassesAndSaysSo)
{
    auto e = engine(611);
    EXPECT_EQ(e->ValideerHypotheek(), 0) << tekst(*e);
    EXPECT_TRUE(e->Meldingen.isEmpty()) << tekst(*e);
    EXPECT_EQ(e->ErgsteNivo, 0);
    EXPECT_EQ(e->ErgsteTekst, QStringLiteral("Validatie succesvol !"));
}

TEST_F(HypotheekControleTest, TheLoanToValueIsRoundedBeforeItIsCompared)
{
    struct GevalT
    {
        double hypotheek;
        QStringList verwacht;
    };
    // 120 and 120.2 round to 120, which the rule allows; 120.52 rounds to 121.
    const GevalT gevallen[] = {
        {300000, {}},
        {300500, {}},
        {301300, {QStringLiteral("M3 120")}},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(611);
        e->Hypotheekbedrag = g.hypotheek;
        e->SetInvoerLeningdeelBedrag(0, g.hypotheek);
        e->Marktwaarde = e->MarktwaardeHuidig = e->Koopsom = 400000;
        e->ValideerHypotheek();
        EXPECT_EQ(e->Meldingen, g.verwacht) << g.hypotheek;
    }
    // On an increase the same excess has its own message.
    auto e = engine(611);
    e->SoortTransactie = 4;
    e->HuidigeHypotheek = 101300;
    e->BestaandeVoorzieningen = 0;
    e->Marktwaarde = e->MarktwaardeHuidig = e->Koopsom = 400000;
    e->ValideerHypotheek();
    EXPECT_TRUE(e->Meldingen.contains(QStringLiteral("M69 120"))) << tekst(*e);
    EXPECT_FALSE(e->Meldingen.contains(QStringLiteral("M3 120")));
}

// The loan-to-value finding names the amounts it compares, in Dutch: the
// mortgage (on an increase the existing one with the new), the forced-sale
// value, the lender's maximum on it and the excess. Every other message has
// its place in the list, empty.
TEST_F(HypotheekControleTest, TheLoanToValueFindingNamesTheAmountsItCompares)
{
    const QString cijfers = QStringLiteral("Hypotheek € 301.300 tegen een executiewaarde van € 250.000: maximaal "
                                           "€ 300.000 (120%), € 1.300 te veel.");
    auto e = engine(611);
    e->Hypotheekbedrag = 301300;
    e->SetInvoerLeningdeelBedrag(0, 301300);
    e->Marktwaarde = e->MarktwaardeHuidig = e->Koopsom = 400000;
    e->ValideerHypotheek();
    ASSERT_EQ(e->Meldingen, QStringList{QStringLiteral("M3 120")}) << tekst(*e);
    EXPECT_EQ(e->MeldingCijfers, QStringList{cijfers});

    auto verhoging = engine(611);
    verhoging->SoortTransactie = 4;
    verhoging->HuidigeHypotheek = 101300;
    verhoging->BestaandeVoorzieningen = 0;
    verhoging->Marktwaarde = verhoging->MarktwaardeHuidig = verhoging->Koopsom = 400000;
    verhoging->ValideerHypotheek();
    ASSERT_EQ(verhoging->MeldingCijfers.size(), verhoging->Meldingen.size());
    const qsizetype i = verhoging->Meldingen.indexOf(QStringLiteral("M69 120"));
    ASSERT_GE(i, 0) << tekst(*verhoging);
    EXPECT_EQ(verhoging->MeldingCijfers.at(i), cijfers);
    for (qsizetype j = 0; j < verhoging->Meldingen.size(); ++j) {
        if (j != i) {
            EXPECT_TRUE(verhoging->MeldingCijfers.at(j).isEmpty()) << verhoging->Meldingen.at(j).toStdString();
        }
    }
}

TEST_F(HypotheekControleTest, MoreThanOneBlockingMessageRaisesTheWorstLevelByFour)
{
    auto e = engine(611);
    // No loan parts, no interest-only amount and no kind of transaction.
    e->setAantalLeningdelen(0);
    e->Aflossingsvrij = ValidatieInvoerT::kNietOpgegeven;
    e->SoortTransactie = 0;
    EXPECT_EQ(e->ValideerHypotheek(), 2);
    EXPECT_EQ(e->Meldingen, (QStringList{QStringLiteral("M33 0"), QStringLiteral("M60 0"), QStringLiteral("M71 0")}))
        << tekst(*e);
    EXPECT_EQ(e->AantalFouten, 3);
    EXPECT_EQ(e->ErgsteNivo, 6);
    EXPECT_EQ(e->ErgsteTekst, QStringLiteral("M33 0"));

    // One blocking message keeps its level; warnings alone answer 1.
    auto een = engine(611);
    een->SoortTransactie = 0;
    EXPECT_EQ(een->ValideerHypotheek(), 2);
    EXPECT_EQ(een->ErgsteNivo, 2);
    auto waarschuwing = engine(611);
    waarschuwing->Jaarlasten = 20000;
    waarschuwing->MaximaleJaarlasten = 15000;
    // Rule 103 is not in the lender's rules: the yearly-cost test is off.
    EXPECT_EQ(waarschuwing->ValideerHypotheek(), 0) << tekst(*waarschuwing);
}

TEST_F(HypotheekControleTest, ALenderWithoutRulesAnswersOneWithTheReason)
{
    auto e = engine(613);
    EXPECT_EQ(e->ValideerHypotheek(), 1);
    EXPECT_TRUE(e->Meldingen.isEmpty());
    EXPECT_EQ(e->ErgsteTekst, QStringLiteral("Deze maatschappij heeft geen validatiegegevens."));
}

TEST_F(HypotheekControleTest, AUCBLenderWantsAtMostAThirdRepaidByAnnuityOrLinearParts)
{
    auto e = engine(212);
    e->Hypotheekbedrag = 150000;
    e->Aflossingsvrij = 50000;
    e->setAantalLeningdelen(2);
    e->SetInvoerLeningdeelBedrag(0, 100000);
    e->SetInvoerLeningdeelArrangement(1, QStringLiteral("TESTAF"));
    e->SetInvoerLeningdeelBedrag(1, 50000);
    e->SetInvoerLeningdeelLooptijdmaanden(1, 360);
    e->SetInvoerLeningdeelVorm(1, BlackboxHypotheekValidatieT::VormAflossingsvrij);
    e->ValideerHypotheek();
    EXPECT_EQ(e->Meldingen, QStringList{QStringLiteral("M182 0")}) << tekst(*e);

    // The same construction at a lender outside the group passes.
    auto ander = engine(611);
    ander->Hypotheekbedrag = 150000;
    ander->Aflossingsvrij = 50000;
    ander->setAantalLeningdelen(2);
    ander->SetInvoerLeningdeelBedrag(0, 100000);
    ander->SetInvoerLeningdeelBedrag(1, 50000);
    ander->SetInvoerLeningdeelLooptijdmaanden(1, 360);
    ander->SetInvoerLeningdeelVorm(1, BlackboxHypotheekValidatieT::VormAflossingsvrij);
    EXPECT_EQ(ander->ValideerHypotheek(), 0) << tekst(*ander);
}

TEST_F(HypotheekControleTest, TheHalfMaximumLimitNeedsAMaximum)
{
    auto e = engine(611);
    e->Aflossingsvrij = 100000;
    // No maximum from the maximum test: nothing to halve.
    EXPECT_EQ(e->ValideerHypotheek(), 0) << tekst(*e);

    e->MaximaleHypotheek = 180001; // half, rounded half to even: 90000
    e->ValideerHypotheek();
    EXPECT_EQ(e->Meldingen, QStringList{QStringLiteral("M260 10000")}) << tekst(*e);
}

TEST_F(HypotheekControleTest, ARenovationIsComparedOnlyWithALoanToValueLimit)
{
    // Without rule 15 a renovation raises nothing and marks no depot.
    auto zonder = engine(614);
    zonder->Verbouwing = 30000;
    zonder->ExecutiewaardeHuidig = 150000;
    zonder->ValideerHypotheek();
    EXPECT_FALSE(zonder->Verbouwing125) << tekst(*zonder);
    EXPECT_TRUE(zonder->Meldingen.isEmpty()) << tekst(*zonder);

    // With it, the mortgage against the value before the renovation counts.
    auto met = engine(611);
    met->Verbouwing = 30000;
    met->ExecutiewaardeHuidig = 150000;
    met->ValideerHypotheek();
    EXPECT_TRUE(met->Verbouwing125);
    EXPECT_EQ(met->Meldingen, QStringList{QStringLiteral("M118 30000")}) << tekst(*met);
}

TEST_F(HypotheekControleTest, EachLoanPartIsHeldToTheTermLimits)
{
    auto e = engine(611);
    e->setAantalLeningdelen(2);
    e->SetInvoerLeningdeelBedrag(0, 196000);
    e->SetInvoerLeningdeelArrangement(1, QStringLiteral("TESTAN"));
    e->SetInvoerLeningdeelBedrag(1, 4000); // below the smallest loan part
    e->SetInvoerLeningdeelLooptijdmaanden(1, 48); // below the shortest term
    e->SetInvoerLeningdeelVorm(1, BlackboxHypotheekValidatieT::VormAnnuiteit);
    e->LooptijdMaanden = 300;
    e->SetInvoerLeningdeelLooptijdmaanden(0, 360); // longer than the mortgage
    e->ValideerHypotheek();
    EXPECT_EQ(e->Meldingen, (QStringList{QStringLiteral("M8 60"), QStringLiteral("M4 0"), QStringLiteral("M10 5000")}))
        << tekst(*e);

    // A whole term below the minimum is said once, though two checks test it.
    auto kort = engine(611);
    kort->LooptijdMaanden = 48;
    kort->SetInvoerLeningdeelLooptijdmaanden(0, 48);
    kort->ValideerHypotheek();
    EXPECT_EQ(kort->Meldingen, (QStringList{QStringLiteral("M2 60"), QStringLiteral("M8 60")})) << tekst(*kort);
    EXPECT_EQ(kort->AantalFouten, 2);
}

// The cover a lender asks is kept with the run, whether or not the cover
// given meets it, and is the figure its too-low message names: the advice
// documents print it beside the construction's message.
TEST_F(HypotheekControleTest, TheDeathCoverTheLenderAsksIsKeptAsItsMessageNamesIt)
{
    struct GevalT
    {
        const char *wat;
        int mij;
        int aanvragers;
        double dekking;
        double nodig;
        bool beideLevens;
        const char *melding; // nullptr: none of 61 to 64
    };
    // 200000 on a market value of 200000: 80 % leaves 40000 to cover.
    const GevalT gevallen[] = {
        {"alone without cover", 615, 1, 0, 40000, false, "M61 40000"},
        {"alone with enough cover", 615, 1, 40000, 40000, false, nullptr},
        {"two applicants, one insured, the second not carrying the loan", 615, 2, 0, 40000, true, "M62 40000"},
        {"a lender asking no cover", 611, 2, 0, 0, false, nullptr},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(g.mij);
        e->Marktwaarde = e->MarktwaardeHuidig = e->Koopsom = 200000;
        e->Executiewaarde = e->ExecutiewaardeHuidig = 200000;
        e->AantalAanvragers = g.aanvragers;
        if (g.aanvragers == 2) {
            e->LeeftijdPartner = 38;
            e->NationaliteitPartner = 26;
        }
        e->AantalVerzekerden = 1;
        e->DekkingOverlijdenClient = g.dekking;
        e->TweedeMaximumtoetsVoldoet = false;
        e->ValideerHypotheek();
        EXPECT_DOUBLE_EQ(e->NodigeOverlijdensdekking, g.nodig) << g.wat << ": " << tekst(*e);
        EXPECT_EQ(e->NodigeOverlijdensdekkingBeideLevens, g.beideLevens) << g.wat;
        QStringList dekking;
        for (const QString &m : e->Meldingen)
            for (int code : {61, 62, 63, 64})
                if (m.startsWith(QStringLiteral("M%1 ").arg(code)))
                    dekking << m;
        EXPECT_EQ(dekking, g.melding ? QStringList{QString::fromLatin1(g.melding)} : QStringList{}) << g.wat;
        // A following run starts without the previous demand.
        e->wisResultaat();
        EXPECT_EQ(e->NodigeOverlijdensdekking, 0.0);
    }
}
