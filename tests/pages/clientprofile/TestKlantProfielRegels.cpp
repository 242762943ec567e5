// The questionnaire's rules without windows: which pages the flags walk,
// the excluding boxes, page 9's forms and pictures and the contradictions.

#include "pages/clientprofile/KlantProfielRegels.h"
#include "pages/clientprofile/KlantProfielVragen.h"

#include <gtest/gtest.h>

namespace {

QList<int> gelopen(const KlantProfielVlaggenT &aVlaggen)
{
    QList<int> paginas;
    if (!KlantProfielOvergeslagen(kKeuzePagina, aVlaggen))
        paginas << kKeuzePagina;
    for (int pagina : kKlantProfielVolgorde)
        if (!KlantProfielOvergeslagen(pagina, aVlaggen))
            paginas << pagina;
    return paginas;
}

KlantProfielVlaggenT standaard(std::initializer_list<const char *> someThemas)
{
    KlantProfielVlaggenT v;
    v.oudStandaard = true;
    for (const char *thema : someThemas)
        v.themas.insert(QLatin1String(thema));
    return v;
}

struct WalkCaseT
{
    const char *naam;
    KlantProfielVlaggenT vlaggen;
    QList<int> paginas;
};

class KlantProfielWalk : public ::testing::TestWithParam<WalkCaseT>
{
};

TEST_P(KlantProfielWalk, WalksThePagesTheFlagsShow)
{
    EXPECT_EQ(gelopen(GetParam().vlaggen), GetParam().paginas) << GetParam().naam;
}

KlantProfielVlaggenT vrij(bool aNieuwVrij)
{
    KlantProfielVlaggenT v;
    v.oudVrij = true;
    v.vrij = aNieuwVrij;
    return v;
}

KlantProfielVlaggenT advies(KlantProfielVlaggenT v, bool anActief, bool aBeperkt)
{
    v.adviesWizard = true;
    v.klantprofielActief = anActief;
    v.beperkt = aBeperkt;
    return v;
}

KlantProfielVlaggenT overslaan(KlantProfielVlaggenT v)
{
    v.overslaan = true;
    return v;
}

const KlantProfielVlaggenT kAlles = standaard({"Algemeen", "Doelstellingen", "Inkomensvoorzieningen",
                                               "Risicobereidheid", "Hypotheken1", "Hypotheken2", "Vermogensopbouw",
                                               "Arbeidsongeschiktheid", "Pensioen", "Nabestaanden", "Werkloosheid",
                                               "Dynamisch1", "Dynamisch2", "Dynamisch3"});

INSTANTIATE_TEST_SUITE_P(
    Vlaggen, KlantProfielWalk,
    ::testing::Values(
        WalkCaseT{"both boxes unchecked: only K.0", {}, {kKeuzePagina}},
        WalkCaseT{"standard profile, page 0 not yet shown", standaard({}), {kKeuzePagina, 0}},
        WalkCaseT{"page 0 shown sets Algemeen", standaard({"Algemeen"}), {kKeuzePagina, 0, 1}},
        WalkCaseT{"a theme ticked", standaard({"Algemeen", "Risicobereidheid"}), {kKeuzePagina, 0, 1, 7, 8}},
        WalkCaseT{"every theme: page 2, 29 and 30 never, 31 and 32 after 25",
                  kAlles,
                  {kKeuzePagina, 0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                   16,           17, 18, 19, 20, 21, 22, 23, 24, 25, 31, 32, 26, 27, 28}},
        WalkCaseT{"self-composed profile", vrij(true), {kKeuzePagina, 29, 30}},
        WalkCaseT{"self-composed in the older profile only", vrij(false), {kKeuzePagina, 0, 29, 30}},
        WalkCaseT{"profile already filled in", overslaan(kAlles), {kKeuzePagina}},
        WalkCaseT{"self-composed, already filled in", overslaan(vrij(true)), {kKeuzePagina}},
        WalkCaseT{"advice wizard, profile active", advies(standaard({"Algemeen"}), true, false),
                  {kKeuzePagina, 0, 1}},
        WalkCaseT{"advice wizard, KlantprofielActief false", advies(kAlles, false, false), {kKeuzePagina}},
        WalkCaseT{"advice wizard, restricted mode", advies(kAlles, true, true), {kKeuzePagina}},
        WalkCaseT{"restricted mode counts only in the advice wizard", [] {
                      KlantProfielVlaggenT v = standaard({});
                      v.beperkt = true;
                      return v;
                  }(),
                  {kKeuzePagina, 0}}),
    [](const ::testing::TestParamInfo<WalkCaseT> &anInfo) { return "Case" + std::to_string(anInfo.index); });

TEST(KlantProfielExclusief, TheExcludingBoxClearsAndDisablesTheOthers)
{
    QList<KlantProfielVinkjeT> v{{true, true}, {false, true}, {true, true}};
    PasExclusiefToe(v, 2);
    EXPECT_FALSE(v[0].aan);
    EXPECT_FALSE(v[0].actief);
    EXPECT_FALSE(v[1].actief);
    EXPECT_TRUE(v[2].aan);
    EXPECT_TRUE(v[2].actief);
}

TEST(KlantProfielExclusief, AnotherBoxDisablesTheExcludingOneAndNoneEnablesAll)
{
    QList<KlantProfielVinkjeT> v{{true, true}, {false, false}, {false, true}};
    PasExclusiefToe(v, 2);
    EXPECT_FALSE(v[2].aan);
    EXPECT_FALSE(v[2].actief);
    v[0].aan = false;
    PasExclusiefToe(v, 2);
    for (const KlantProfielVinkjeT &b : v)
        EXPECT_TRUE(b.actief);
    // A question the page keeps disabled stays so.
    QList<KlantProfielVinkjeT> dicht{{false, false}, {false, false}};
    PasExclusiefToe(dicht, 1, false);
    EXPECT_FALSE(dicht[0].actief);
    EXPECT_FALSE(dicht[1].actief);
}

TEST(KlantProfielVormen, AFourthFormUnchecksTheFirstOtherAndThePicturesFollow)
{
    // "Annuitair", "Belegging", "Lineair" checked, then "Spaar".
    std::array<bool, 8> aan{true, false, true, false, true, false, true, false};
    const KlantProfielVormUitkomstT uitkomst = KlantProfielVormRegel(aan, 6);
    EXPECT_EQ(uitkomst.uitvinken, 0);
    ASSERT_EQ(uitkomst.plaatjes, (QList<int>{2, 4, 6}));
    QStringList bestanden;
    for (int vorm : uitkomst.plaatjes)
        bestanden << PlaatjeBestand(kVormPlaatje[size_t(vorm)]);
    EXPECT_EQ(bestanden, (QStringList{"kp1_bl.bmp", "kp3_bl.bmp", "kp5_bl.bmp"}));
}

TEST(KlantProfielVormen, TheChangedBoxStaysWhenItIsTheFirst)
{
    std::array<bool, 8> aan{true, true, true, true, false, false, false, false};
    EXPECT_EQ(KlantProfielVormRegel(aan, 0).uitvinken, 1);
    EXPECT_EQ(KlantProfielVormRegel({}, -1).plaatjes, QList<int>());
}

TEST(KlantProfielTegenstrijdig, Page7ShowsEveryPairThatHoldsInTableOrder)
{
    EXPECT_EQ(Tegenstrijdigheden7(1, 0, 4, 8),
              (QList<KlantProfielPaarT>{{"15", "16"}, {"4", "16"}, {"15", "17"}, {"4", "17"}}));
    EXPECT_TRUE(Tegenstrijdigheden7(std::nullopt, 1, 3, 9).isEmpty());
    EXPECT_EQ(Tegenstrijdigheden7(std::nullopt, 0, 5, 8), (QList<KlantProfielPaarT>{{"15", "17"}}));
}

TEST(KlantProfielTegenstrijdig, Pages8And16)
{
    EXPECT_EQ(Tegenstrijdigheden8(8, 12).size(), 1);
    EXPECT_EQ(Tegenstrijdigheden8(11, 13).size(), 1);
    EXPECT_TRUE(Tegenstrijdigheden8(8, 13).isEmpty());
    EXPECT_TRUE(Tegenstrijdigheden8(std::nullopt, 12).isEmpty());
    EXPECT_EQ(Tegenstrijdigheden16(19, 31, true), (QList<KlantProfielPaarT>{{"36", "39"}}));
    EXPECT_TRUE(Tegenstrijdigheden16(19, 31, false).isEmpty());
    EXPECT_TRUE(Tegenstrijdigheden16(19, 28, true).isEmpty());
}

TEST(KlantProfielTegenstrijdig, TheWarningHasABlankLineBetweenItsSentences)
{
    EXPECT_EQ(KlantProfielTegenstrijdigTekst({{"15", "16"}, {"4", "17"}, {"18", ""}}),
              QStringLiteral("Het antwoord van vraag 15 is (mogelijk) tegenstrijdig met het antwoord van vraag 16"
                             "\r\n\r\n"
                             "Het antwoord van vraag 4 is (mogelijk) tegenstrijdig met het antwoord van vraag 17"
                             "\r\n\r\nWilt u dit negeren?"));
}

TEST(KlantProfielPaginas, CodesAndTheFamilyTable)
{
    const auto &p = KlantProfielPaginas();
    EXPECT_EQ(p[4].code, QStringLiteral("KN.5.0"));
    EXPECT_EQ(p[5].code, QStringLiteral("KN.5.0"));
    EXPECT_EQ(p[29].code, QStringLiteral("KW.1.0"));
    EXPECT_EQ(p[30].code, QStringLiteral("KW.1.0"));
    EXPECT_EQ(p[9].code, QStringLiteral("KN.9"));
    // The 68 numbered questions of the standard profile, each once, in
    // order over the pages in walking order (page 2 is the older copy of 4, 5).
    QStringList nummers;
    for (int pagina : kKlantProfielVolgorde)
        if (pagina != 2)
            for (const KlantProfielVraagT &v : p[size_t(pagina)].vragen)
                if (!v.nummer.isEmpty() && pagina <= 32 && !(pagina >= 26 && pagina <= 30))
                    nummers << v.nummer;
    ASSERT_EQ(nummers.size(), 68);
    for (int i = 0; i < 68; ++i)
        EXPECT_EQ(nummers[i], QString::number(i + 1));
    // Question 52 offers "Anders:" (24) after its three answers.
    const KlantProfielVraagT &v52 = p[21].vragen[2];
    EXPECT_TRUE(v52.waarden.contains(24));
    EXPECT_EQ(v52.waarden.count(), 4);
}

KlantProfielVlaggenT metThema(const char *aThema)
{
    return standaard({aThema});
}

TEST(KlantProfielThemas, EachThemeShowsItsOwnPages)
{
    const struct
    {
        const char *thema;
        QList<int> paginas;
    } rijen[] = {{"Doelstellingen", {3, 4}},   {"Inkomensvoorzieningen", {5, 6}},  {"Hypotheken1", {9}},
                 {"Hypotheken2", {10, 11, 12, 13}}, {"Vermogensopbouw", {14, 15, 16, 17}},
                 {"Arbeidsongeschiktheid", {18, 19, 20}}, {"Pensioen", {21, 22, 23}}, {"Nabestaanden", {24, 25}},
                 {"Werkloosheid", {31, 32}},   {"Dynamisch2", {27}}};
    for (const auto &rij : rijen)
        EXPECT_EQ(gelopen(metThema(rij.thema)), (QList<int>{kKeuzePagina, 0} + rij.paginas)) << rij.thema;
}

// The questions the walk shows, numbered in its order, with the numbers
// of the table.
QList<std::pair<QString, int>> genummerd(const KlantProfielVlaggenT &aVlaggen)
{
    const KlantProfielNummeringT nummering = KlantProfielNummering(aVlaggen);
    QList<std::pair<QString, int>> vragen;
    for (int pagina : kKlantProfielVolgorde)
        if (!KlantProfielOvergeslagen(pagina, aVlaggen))
            for (const KlantProfielVraagT &vraag : ::KlantProfielPagina(pagina).vragen)
                if (!vraag.nummer.isEmpty())
                    vragen.append({vraag.nummer, nummering.value(vraag.nummer)});
    return vragen;
}

TEST(KlantProfielNummering, TheQuestionsShownAreNumberedInTheWalksOrderWithoutGaps)
{
    struct GevalT
    {
        const char *naam;
        KlantProfielVlaggenT vlaggen;
        // Questions of the table and the number each shows.
        QList<std::pair<QString, QString>> steekproef;
    };
    const GevalT gevallen[] = {
        // Without the income theme 8 was followed by 15.
        {"no income theme", standaard({"Algemeen", "Doelstellingen", "Risicobereidheid"}),
         {{"8", "8"}, {"15", "9"}, {"18", "12"}}},
        // Without capital building 30 was followed by 42.
        {"no capital theme", standaard({"Algemeen", "Doelstellingen", "Hypotheken2", "Arbeidsongeschiktheid"}),
         {{"19", "9"}, {"30", "20"}, {"42", "21"}, {"49", "28"}}},
        // Every theme: the table's own numbers, the unemployment pages last.
        {"every theme", standaard({"Algemeen", "Doelstellingen", "Inkomensvoorzieningen", "Risicobereidheid",
                                   "Hypotheken1", "Hypotheken2", "Vermogensopbouw", "Arbeidsongeschiktheid",
                                   "Pensioen", "Nabestaanden", "Werkloosheid"}),
         {{"1", "1"}, {"42", "42"}, {"62", "62"}, {"63", "63"}, {"68", "68"}}},
    };
    for (const GevalT &g : gevallen) {
        const QList<std::pair<QString, int>> vragen = genummerd(g.vlaggen);
        ASSERT_FALSE(vragen.isEmpty()) << g.naam;
        for (int i = 0; i < vragen.size(); ++i)
            EXPECT_EQ(vragen.at(i).second, i + 1) << g.naam << ": question " << vragen.at(i).first.toStdString();
        const KlantProfielNummeringT nummering = KlantProfielNummering(g.vlaggen);
        for (const auto &[tabel, getoond] : g.steekproef)
            EXPECT_EQ(KlantProfielGetoondNummer(nummering, tabel), getoond) << g.naam << ": " << tabel.toStdString();
    }
    // Nothing walked numbers nothing.
    EXPECT_TRUE(KlantProfielNummering(KlantProfielVlaggenT{}).isEmpty());
}

TEST(KlantProfielNummering, AQuestionOutsideTheWalkKeepsItsTableNumberAndSaysSo)
{
    const KlantProfielNummeringT nummering = KlantProfielNummering(standaard({"Algemeen", "Risicobereidheid"}));
    // A page on its own, outside any walk.
    EXPECT_EQ(KlantProfielGetoondNummer({}, QStringLiteral("15")), QStringLiteral("15"));
    // Question 4 (goals) is left out: shown as 4 it would be question 15.
    EXPECT_EQ(KlantProfielGetoondNummer(nummering, QStringLiteral("15")), QStringLiteral("4"));
    EXPECT_EQ(KlantProfielGetoondePairs(nummering, {{QStringLiteral("4"), QStringLiteral("16")}}),
              (QList<KlantProfielPaarT>{{QStringLiteral("4 (eerder beantwoord)"), QStringLiteral("5")}}));
}

} // namespace

