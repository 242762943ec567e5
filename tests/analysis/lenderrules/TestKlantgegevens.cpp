#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "products/productdb/ProductDb.h"

#include <QDate>

namespace {

constexpr int kNL = 26;
constexpr int kBE = 4;
constexpr int kUS = 62; // in none of the residence sets

// Lender 601 with an age window and a valuation age, lender 239 and 133
// (the arrangement tables) without rules that matter, lender 602 whose
// document leaves rule 149 out, and lender 203 in the NIB group and 204 in
// the BOS group for the regional minimum values.
QString klantSql()
{
    RegelDocumentSchrijverT regels601;
    regels601.integer(QStringLiteral("MinLeeftijd"), 18)
        .integer(QStringLiteral("MaxLeeftijd"), 75)
        .integer(QStringLiteral("MaxMaandenTaxatie"), 6)
        .integer(QStringLiteral("MinLooptijd"), 60)
        .integer(QStringLiteral("MaxLooptijd"), 360);
    RegelDocumentSchrijverT leeg;
    leeg.getal(QStringLiteral("MaxPercEW"), 125);
    return sqlDocument(601, regels601) + sqlDocument(239, leeg) + sqlDocument(133, leeg) + sqlDocument(602, leeg) +
           sqlDocument(203, leeg) + sqlDocument(204, leeg) + sqlDocument(164, leeg) + sqlDocument(13, leeg) +
           sqlGroep(701, QStringLiteral("NIB"), {203}) + sqlGroep(702, QStringLiteral("BOS"), {204}) +
           sqlMeldingen({1, 2, 29, 36, 38, 40, 41, 43, 46, 47, 48, 57, 82, 93, 108, 125, 162, 163, 185, 186, 189, 190,
                      191, 192, 215, 216, 217, 218, 245, 246, 266}) +
           sqlMeldingen({116, 121}, 1) + sqlWaarde(287, 470000) + sqlWaarde(285, 400000);
}

ProductDb &klantDb()
{
    static ValidatieProductDbT theDb(klantSql());
    return theDb.db();
}

class KlantgegevensTest : public ValidatieOpDatumTest
{
protected:

    // A complete, ordinary input: one Dutch applicant of 40 buying an
    // existing home of 300000 with 200000 over 30 years.
    std::unique_ptr<BlackboxHypotheekValidatieT> engine(int aMij)
    {
        auto e = std::make_unique<BlackboxHypotheekValidatieT>(klantDb());
        e->setMaatschappij(aMij);
        e->setValidatieAanwezig(true);
        e->SoortTransactie = 2;
        e->LooptijdMaanden = 360;
        e->AantalAanvragers = 1;
        e->LeeftijdClient = 40;
        e->Hypotheekbedrag = 200000;
        e->Executiewaarde = e->ExecutiewaardeHuidig = 300000;
        e->Marktwaarde = e->MarktwaardeHuidig = 300000;
        e->WOZwaarde = 300000;
        e->Koopsom = 300000;
        e->NationaliteitClient = e->NationaliteitPartner = kNL;
        return e;
    }

    static bool heeft(const BlackboxHypotheekValidatieT &e, const QString &aTekst)
    {
        return e.Meldingen.contains(aTekst);
    }

};

} // namespace

TEST_F(KlantgegevensTest, AnOrdinaryApplicantPassesWithoutMessages)
{
    auto e = engine(601);
    EXPECT_EQ(e->ValideerKlantgegevens(true), 0);
    EXPECT_TRUE(e->Meldingen.isEmpty()) << e->Meldingen.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(KlantgegevensTest, AMinimumAgeOf18IsLiftedByADissolvedMarriage)
{
    auto e = engine(601);
    e->LeeftijdClient = 17;
    EXPECT_EQ(e->ValideerKlantgegevens(true), 2);
    EXPECT_EQ(e->Meldingen, QStringList{QStringLiteral("M46 17")});

    e->GescheidenClient = true;
    EXPECT_EQ(e->ValideerKlantgegevens(true), 0);
    EXPECT_TRUE(e->Meldingen.isEmpty());

    // The partner has a test of his own, and the maximum age holds for both.
    e->AantalAanvragers = 2;
    e->LeeftijdPartner = 16;
    e->LeeftijdClient = 76;
    e->ValideerKlantgegevens(true);
    EXPECT_EQ(e->Meldingen, (QStringList{QStringLiteral("M48 75"), QStringLiteral("M47 17")}));
}

TEST_F(KlantgegevensTest, TheArrangementTablesOfLender239CompareTheRoundedLoanToValue)
{
    struct GevalT
    {
        double hypotheek;
        bool zelfstandig;
        bool afwijkend;
        QStringList verwacht;
    };
    // EW 100000: the mortgage is the loan-to-value in percent.
    const GevalT gevallen[] = {
        {85000, false, false, {}},
        {85049, false, false, {}}, // 85.049 rounds to 85.0
        {85100, false, false, {QStringLiteral("M215 85")}},
        {85100, true, false, {QStringLiteral("M216 85")}},
        // Special income proof: 70 for ELQWAEH; with self-employment both
        // tables speak.
        {75000, false, true, {QStringLiteral("M217 70")}},
        {86000, true, true, {QStringLiteral("M216 85"), QStringLiteral("M217 70")}},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(239);
        e->Arrangement = QStringLiteral("ELQWAEH");
        e->Executiewaarde = 100000;
        e->Marktwaarde = 100000;
        e->Hypotheekbedrag = g.hypotheek;
        e->Zelfstandige = g.zelfstandig;
        e->AfwijkendInkomensbewijs = g.afwijkend;
        e->ValideerKlantgegevens(true);
        EXPECT_EQ(e->Meldingen, g.verwacht) << g.hypotheek;
    }

    // An arrangement outside the table has the default maximum, 95.
    auto e = engine(239);
    e->Arrangement = QStringLiteral("ANDERS");
    e->Executiewaarde = e->Marktwaarde = 100000;
    e->Hypotheekbedrag = 95100;
    e->ValideerKlantgegevens(true);
    EXPECT_EQ(e->Meldingen, QStringList{QStringLiteral("M215 95")});
    // Under NHG the tables do not apply.
    e->NHG = true;
    e->ValideerKlantgegevens(true);
    EXPECT_FALSE(heeft(*e, QStringLiteral("M215 95")));
}

TEST_F(KlantgegevensTest, AValuationOlderThanTheRuleAllowsIsRefused)
{
    const TDateTime vandaag = Today();
    struct GevalT
    {
        int maatschappij;
        bool nhg;
        int maandenGeleden;
        QStringList verwacht;
    };
    const GevalT gevallen[] = {
        {601, false, 7, {QStringLiteral("M246 6")}},
        {601, false, 6, {}},
        {601, false, 5, {}},
        // Without the rule nothing is tested, with or without NHG.
        {602, false, 24, {}},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(g.maatschappij);
        e->NHG = g.nhg;
        e->TaxatieAanwezig = true;
        e->Taxatiedatum = AddMonths(-g.maandenGeleden, vandaag);
        e->ValideerKlantgegevens(true);
        EXPECT_EQ(e->Meldingen, g.verwacht) << g.maatschappij << " " << g.maandenGeleden;
    }
    // The clock decides: the same valuation a month earlier is still young
    // enough.
    auto e = engine(601);
    e->TaxatieAanwezig = true;
    e->Taxatiedatum = DateFromQDate(QDate(2026, 5, 15));
    ScopedClockOverrideT eerder(DateFromQDate(QDate(2026, 11, 15)));
    e->ValideerKlantgegevens(true);
    EXPECT_TRUE(e->Meldingen.isEmpty());
}

TEST_F(KlantgegevensTest, NationalitiesOutsideTheEuropeanSetsNeedAPermanentPermit)
{
    struct GevalT
    {
        int aanvragers;
        int client;
        int partner;
        int vergunningPartner;
        QStringList verwacht;
    };
    const GevalT gevallen[] = {
        // The worked case: a Belgian client and an American partner with a
        // temporary permit.
        {2, kBE, kUS, 2, {QStringLiteral("M190 0")}},
        {2, kBE, kUS, 1, {QStringLiteral("M189 0")}},
        {2, kNL, kNL, 0, {}},
        {2, kBE, kNL, 0, {}},
        // Norway is in set A but not in set B.
        {1, 27, kNL, 0, {QStringLiteral("M186 0")}},
        // Poland: set B without set C.
        {1, 28, kNL, 0, {QStringLiteral("M191 0")}},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(601);
        e->AantalAanvragers = g.aanvragers;
        e->LeeftijdPartner = 40;
        e->NationaliteitClient = g.client;
        e->NationaliteitPartner = g.partner;
        e->VerblijfsvergunningPartner = g.vergunningPartner;
        e->ValideerKlantgegevens(true);
        EXPECT_EQ(e->Meldingen, g.verwacht) << g.client << "/" << g.partner;
    }
}

TEST_F(KlantgegevensTest, AnyBlockingMessageRefusesWhateverItsLevel)
{
    // Two messages of level 2: before, a worst level below 3 answered 0 and
    // the maximum test took the refusal for a pass.
    auto e = engine(601);
    e->LeeftijdClient = 17;
    e->LoonbeslagClient = true;
    EXPECT_EQ(e->ValideerKlantgegevens(true), 2);
    EXPECT_EQ(e->AantalFouten, 2);
    EXPECT_EQ(e->ErgsteNivo, 2);

    // Warnings alone answer 1.
    auto w = engine(601);
    w->InkomenClient.BuitenlandsInkomen = 1000;
    w->InkomenClient.Huurinkomsten = 1000;
    EXPECT_EQ(w->ValideerKlantgegevens(true), 1);
    EXPECT_EQ(w->AantalFouten, 0);
    EXPECT_EQ(w->Meldingen.size(), 2);

    // Without clearing, the messages of an earlier check stay.
    w->InkomenClient = InkomenT{};
    EXPECT_EQ(w->ValideerKlantgegevens(false), 1);
    EXPECT_EQ(w->Meldingen.size(), 2);
}

TEST_F(KlantgegevensTest, WithoutAForcedSaleValueNoCheckDividesByIt)
{
    // Lender 13 tests the loan-to-value by house type, 164 that of older
    // applicants, 203 the regional minimum values: with EW 0 only 29 speaks.
    for (int mij : {13, 164, 203}) {
        auto e = engine(mij);
        e->Executiewaarde = 0;
        e->SoortWoning = 3;
        e->LeeftijdClient = 80;
        e->Provincie = 1;
        e->ValideerKlantgegevens(true);
        ASSERT_FALSE(e->Meldingen.isEmpty()) << mij;
        EXPECT_EQ(e->Meldingen.first(), QStringLiteral("M29 0")) << mij;
        for (const QString &m : e->Meldingen)
            EXPECT_EQ(m, QStringLiteral("M29 0")) << mij;
    }
}

TEST_F(KlantgegevensTest, TheNHGLoanLimitGoesIntoTheGeneralRules)
{
    // Purchases, and the others with a buy-out or transfer tax, take value
    // 287; the others value 285.
    auto e = engine(601);
    e->NHG = true;
    e->SoortTransactie = 2;
    e->ValideerKlantgegevens(true);
    EXPECT_DOUBLE_EQ(e->getNHGValidatieDB()->getValidatie(14)->waardeFloat, 470000);

    auto v = engine(601);
    v->NHG = true;
    v->SoortTransactie = 4;
    v->HuidigeHypotheek = 100000;
    v->ValideerKlantgegevens(true);
    EXPECT_DOUBLE_EQ(v->getNHGValidatieDB()->getValidatie(14)->waardeFloat, 400000);

    v->AfkoopExPartner = 10000;
    v->ValideerKlantgegevens(true);
    EXPECT_DOUBLE_EQ(v->getNHGValidatieDB()->getValidatie(14)->waardeFloat, 470000);
}

TEST_F(KlantgegevensTest, RegionalMinimumValuesFollowTheProvince)
{
    struct GevalT
    {
        int maatschappij;
        int provincie;
        double ew;
        double hypotheek;
        QStringList verwacht;
    };
    const GevalT gevallen[] = {
        // BOS group: 100000 in the Randstad, 60000 elsewhere.
        {204, 1, 90000, 60000, {QStringLiteral("M93 100000")}},
        {204, 5, 90000, 60000, {}},
        {204, 5, 50000, 30000, {QStringLiteral("M57 60000")}},
        // NIB group: 80000 in the west; a cheap home in the large cities
        // is lent at most 75 %.
        {203, 1, 140000, 105000, {}},
        {203, 1, 140000, 105100, {QStringLiteral("M162 75")}},
        {203, 16, 70000, 40000, {QStringLiteral("M93 80000")}},
        // No province: nothing.
        {203, 0, 70000, 40000, {}},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(g.maatschappij);
        e->Provincie = g.provincie;
        e->Executiewaarde = e->ExecutiewaardeHuidig = g.ew;
        e->Hypotheekbedrag = g.hypotheek;
        e->ValideerKlantgegevens(true);
        EXPECT_EQ(e->Meldingen, g.verwacht) << g.maatschappij << " " << g.provincie << " " << g.hypotheek;
    }
    // Under NHG the minimum values do not apply.
    auto e = engine(204);
    e->NHG = true;
    e->Provincie = 1;
    e->Executiewaarde = 90000;
    e->ValideerMinimaleWaarde();
    EXPECT_TRUE(e->Meldingen.isEmpty());
}
