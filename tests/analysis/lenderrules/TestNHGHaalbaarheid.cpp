#include "analysis/lenderrules/NHGHaalbaarheid.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kInleiding = QStringLiteral(
    "Deze aanvraag is zeer waarschijnlijk niet mogelijk met NHG vanwege de volgende reden:\r");

struct GevalT
{
    const char *naam;
    int soort;
    bool reden;
    double behoefte, koopsom, marktwaarde, kwaliteit, erfpacht, schuld, overig, exPartner,
        restschuld;
    // The reason after the opening line; empty when NHG is feasible.
    const char *reden_tekst;
};

// The cases' own figures, each limit low enough to bite: K 320000, G 265000,
// m 0.05 (105 %), costs 0.06, a new build's surcharge 0.05 (the year's
// norms, NormWaarde's, are tested below).
NHGHaalbaarheidNormenT gevalNormen()
{
    NHGHaalbaarheidNormenT n;
    n.kostengrensWoningen = 320000;
    n.maximaleGarantie = 265000;
    n.margeMarktwaarde = 0.05;
    n.kostenVerkrijging = 0.06;
    n.kostenNieuwbouw = 0.05;
    return n;
}

const GevalT kGevallen[] = {
    {"TweedeHypotheekBovenMarktwaarde", nhgTweedeHypotheek, false, 70000, 0, 200000, 0, 0, 150000,
     0, 0, 0,
     "De totale hypotheekschuld (€ 220.000) is groter dan 105% van de marktwaarde (€ 210.000,00)"},
    {"AankoopBovenMarktwaarde", nhgAankoopBestaand, false, 220000, 200000, 200000, 0, 0, 0, 0, 0, 0,
     "De totale hypotheekschuld (€ 220.000) is groter dan 105% van de marktwaarde (€ 210.000,00)"},
    // A price above the market value counts at the market value, except
    // for a new build, whose costs take the new build's own surcharge (the
    // one the maximum's NHG norm reads, default 5 %): 1.05 x 310000 = 325500
    // is above K, 1.06 x 250000 is not.
    {"KoopsomBovenMarktwaardeTeltMarktwaarde", nhgAankoopBestaand, false, 250000, 310000, 250000, 0,
     0, 0, 0, 0, 0, ""},
    {"NieuwbouwTeltDeKoopsom", nhgAankoopNieuwbouw, false, 250000, 310000, 250000, 0, 0, 0, 0, 0, 0,
     "De kosten voor verkrijgen eigendom (€ 325.500) zijn groter dan de kostengrens voor woningen "
     "(€ 320.000,00)"},
    // 1.05 x (200000 + 5000 extra work) = 215250 < 216000; an existing home's
    // 6 % would have let it through.
    {"NieuwbouwBehoefteBovenDeEigenOpslag", nhgAankoopNieuwbouw, false, 216000, 200000, 0, 5000, 0, 0, 0, 0, 0,
     "De financieringsbehoefte (€ 216.000) is groter dan de kosten voor verkrijgen eigendom (€ 215.250,00)."},
    {"BehoefteBovenKostengrens", nhgAankoopOverig, false, 330000, 400000, 400000, 0, 0, 0, 0, 0, 0,
     "De financieringsbehoefte (€ 330.000) is groter dan kostengrens voor woningen (€ 320.000,00)"},
    {"BehoefteBovenKostenVerkrijging", nhgAankoopBestaand, false, 205000, 190000, 200000, 0, 0, 0,
     0, 0, 0,
     "De financieringsbehoefte (€ 205.000) is groter dan de kosten voor verkrijgen eigendom (€ "
     "201.400,00)."},
    // Without the remaining debt 220000 is above 210000, so the checks go
    // on and the later reason takes its place.
    {"RestschuldLatereRedenVervangtDeEerste", nhgAankoopBestaand, false, 250000, 200000, 200000, 0,
     0, 0, 0, 0, 30000,
     "De financieringsbehoefte minus restschuld (€ 220.000) is groter dan de kosten voor "
     "verkrijgen eigendom "
     "(€ 212.000,00)."},
    {"RestschuldBinnenDeGrenzen", nhgAankoopBestaand, false, 230000, 200000, 200000, 0, 0, 0, 0, 0,
     30000, ""},
    {"OversluitenZonderReden", nhgOversluiten, false, 100000, 0, 300000, 0, 0, 100000, 2000, 0, 0,
     "Er kan alleen worden oversluiten met NHG vanwege kwaliteitsverbetering, relatiebeëindiging, "
     "erfopvolging "
     "en/of afkoop erfpacht."},
    {"OversluitenMetRedenBinnenKosten", nhgOversluiten, true, 100000, 0, 300000, 0, 0, 100000, 2000,
     0, 0, ""},
    {"OversluitenKwaliteitBovenGarantie", nhgOversluiten, false, 200000, 0, 300000, 20000, 0,
     250000, 0, 0, 0,
     "De kosten i.v.m. kwaliteitsverbetering (€ 270.000) zijn groter dan de maximale "
     "garantieverstrekking "
     "(€ 265.000)"},
    {"OversluitenErfpachtBovenMarktwaarde", nhgOversluiten, false, 100000, 0, 100000, 0, 20000,
     90000, 0, 0, 0,
     "De restschuld plus de kosten van afkoop erfpacht mag niet groter zijn dan de marktwaarde (€ "
     "100.000)"},
    {"VerhogenRestantBovenMarktwaarde", nhgVerhogen, false, 10000, 0, 100000, 5000, 0, 120000, 0, 0,
     0,
     "De restantschuld (€ 120.000) mag niet groter zijn dan de marktwaarde (vóór "
     "kwaliteitsverbetering) van de "
     "woning."},
    {"VerhogenZonderReden", nhgVerhogen, false, 10000, 0, 300000, 0, 0, 100000, 0, 0, 0,
     "Er kan alleen een aanvullende lening worden afgesloten in verband met kwaliteitsverbetering, "
     "relatiebeëindiging, erfopvolging en/of afkoop erfpacht."},
    {"VerhogenBovenKwaliteitskosten", nhgVerhogen, false, 30000, 0, 300000, 20000, 0, 100000, 1000,
     0, 0,
     "De financieringsbehoefte (€ 30.000) is groter dan de som van de kosten voor "
     "kwaliteitsverbetering, taxatie "
     "en financiering (€ 21.000)"},
    {"VerhogenAllesBinnen", nhgVerhogen, false, 20000, 0, 300000, 20000, 0, 100000, 0, 0, 0, ""},
    {"OmzettenExPartnerBovenKostengrens", nhgOmzetten, false, 50000, 0, 400000, 0, 0, 300000, 0,
     50000, 0,
     "De som van de restschuld en kosten i.v.m. erfopvolging, relatiebeëindiging, afkoop erfpacht, "
     "verkrijgen "
     "volle eigendom van de grond plus eventuele kosten voor kwaliteitsverbetering (€ 350.000) is "
     "groter dan de "
     "maximale garantieverstrekking (€ 320.000)"},
};

class NHGHaalbaarheidGeval : public ::testing::TestWithParam<GevalT>
{
};

TEST_P(NHGHaalbaarheidGeval, GivesTheReasonOfTheRules)
{
    const GevalT &g = GetParam();
    QString tekst = QStringLiteral("oud");
    ToetsNHGHaalbaarheid(g.soort, g.reden, tekst, g.behoefte, g.koopsom, g.marktwaarde, g.kwaliteit,
                         g.erfpacht, g.schuld, g.overig, g.exPartner, 12345, g.restschuld,
                         gevalNormen());
    const QString reden = QString::fromUtf8(g.reden_tekst);
    EXPECT_EQ(tekst, reden.isEmpty() ? QString() : kInleiding + reden);
}

INSTANTIATE_TEST_SUITE_P(NHGHaalbaarheid, NHGHaalbaarheidGeval, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<GevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

TEST(NHGHaalbaarheid, TheDefaultsAreTheDocumentedOnes)
{
    const NHGHaalbaarheidNormenT normen;
    EXPECT_EQ(normen.kostengrensWoningen, NormWaarde::Standaard(383));
    EXPECT_EQ(normen.maximaleGarantie, NormWaarde::Standaard(285));
    EXPECT_EQ(normen.margeMarktwaarde, NormWaarde::Standaard(387));
    EXPECT_EQ(normen.kostenVerkrijging, NormWaarde::Standaard(370));
    EXPECT_EQ(normen.kostenNieuwbouw, NormWaarde::Standaard(386));
    // The 2026 limit, not the 320,000 of an earlier year.
    EXPECT_EQ(NormWaarde::Standaard(383), 470000);
}

TEST(NHGHaalbaarheid, ReadsItsFiguresFromTheProductDatabase)
{
    // A margin of 0.07 shows as 107 %, and the 2026 limits come from the data.
    ValidatieProductDbT productDb(sqlWaarde(387, 0.07));
    MaximaalProductDbT db(productDb.db());
    const NHGHaalbaarheidNormenT normen = NHGHaalbaarheidNormenT::uit(&db);
    EXPECT_EQ(normen.kostengrensWoningen, 470000);
    EXPECT_EQ(normen.maximaleGarantie, 470000);
    EXPECT_DOUBLE_EQ(normen.margeMarktwaarde, 0.07);
    EXPECT_DOUBLE_EQ(normen.kostenNieuwbouw, 0.0) << "2026: a new build's costs without a surcharge";

    QString tekst;
    ToetsNHGHaalbaarheid(nhgTweedeHypotheek, false, tekst, 70000, 0, 200000, 0, 0, 150000, 0, 0, 0,
                         0, normen);
    EXPECT_EQ(tekst,
              kInleiding +
                  QStringLiteral("De totale hypotheekschuld (€ 220.000) is groter dan 107% van de "
                                 "marktwaarde (€ 214.000,00)"));
}

TEST(NHGHaalbaarheid, AFractionalMarginShowsItsWholePercentage)
{
    // 100 x 0.29 is 28.999... in binary; the text still says 129 %.
    NHGHaalbaarheidNormenT normen;
    normen.margeMarktwaarde = 0.29;
    QString tekst;
    ToetsNHGHaalbaarheid(nhgVerhogen, true, tekst, 100000, 0, 100000, 0, 0, 50000, 0, 0, 0, 0,
                         normen);
    EXPECT_TRUE(tekst.contains(QStringLiteral("groter dan 129% van de marktwaarde (€ 129.000,00)")))
        << qPrintable(tekst);
}

} // namespace
