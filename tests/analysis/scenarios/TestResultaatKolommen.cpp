// The column catalogue of the scenario table: captions, colours, hints, the
// grid's defaults per kind of engine, the graph and the formats.

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioSoort.h"

#include "core/base/Exceptions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace K = ResultaatKolom;

// Spot checks of the catalogue: number, caption, colour, format, line
// thickness, always gross, always net, marked in the graph.
struct KolomGevalT
{
    int nummer;
    const char *caption;
    const char *kleur;
    int formaat;
    int dikte;
    bool bruto;
    bool netto;
    bool markering;
};

constexpr KolomGevalT kKolommen[] = {
    {0, "Jaar", "#000000", 256, 1, false, false, false},
    {1, "Tekort NBI tov gewenst NBI", "#FF0000", 6, 1, false, true, false},
    {2, "Tekort ink. tov GHF ink.", "#FF0000", 6, 1, false, false, false},
    {3, "Jaar (Leeftijd)", "#000000", 256, 1, false, false, false},
    {4, "Min. ink. obv GHF", "#000000", 6, 1, true, false, false},
    {13, "Pensioen", "#800000", 6, 1, false, false, false},
    {15, "Kinder bijslag", "#C0DCC0", 6, 1, false, true, false},
    {21, "Periodieke belaste uitk.", "#0000FF", 6, 1, true, false, true},
    {28, "Belasting % cliënt", "#000000", 256, 1, false, false, false},
    {29, "Belasting % partner", "#000000", 256, 1, false, false, false},
    {30, "Fiscaal voordeel", "#000000", 6, 1, false, true, true},
    {35, "Premie lijfrente", "#000000", 6, 1, false, false, true},
    {37, " Onbelast ink.", "#A6CAF0", 6, 1, false, true, false},
    {38, " Box 1 ink.", "#FFFF00", 6, 1, false, false, false},
    {46, "Wia Excendent (70%)", "#800080", 6, 1, false, false, false},
    {56, "Loon gerelateerde uitk.(na 1ste 2 mdn)", "#C0C0C0", 6, 1, false, false, false},
    {150, "Gewenst NBI", "#808080", 6, 6, false, true, false},
    {151, " Minimaal ink. obv GHF", "#808080", 6, 6, false, false, false},
    {152, "  Toets ink.", "#008000", 6, 1, true, false, false},
    {154, "Lastenverschil (cumm.)", "#000000", 6, 6, false, false, false},
    {155, "Financieringskosten", "#FF0000", 6, 6, false, false, false},
    {158, "Last hyp./huur (bruto) ", "#000000", 6, 1, true, false, true},
    {159, "Last hyp./huur (netto) ", "#000000", 6, 1, false, true, true},
    {160, "Heffing box 3", "#000000", 6, 1, false, true, false},
    {161, "Hyp. rente", "#000000", 6, 1, false, false, true},
    {36, "Onbekend", "?", 6, 1, false, false, false},
    {149, "Onbekend", "?", 6, 1, false, false, false},
};

TEST(ResultaatKolommen, TheCatalogue)
{
    ResultaatScenarioBaseEngineColumnHandlerT k(false, true);
    EXPECT_EQ(k.getCount(), 162);
    for (const KolomGevalT &g : kKolommen) {
        SCOPED_TRACE(g.nummer);
        const ResultaatScenarioBaseEngineColumnItemT &item = k.getHeaderItems(g.nummer);
        EXPECT_EQ(item.getNummer(), g.nummer);
        EXPECT_EQ(k.getCaption(g.nummer), QString::fromUtf8(g.caption));
        EXPECT_EQ(item.getCaption(), QString::fromUtf8(g.caption));
        EXPECT_EQ(k.getKleur(g.nummer), QString::fromLatin1(g.kleur));
        EXPECT_EQ(k.getFormaat(g.nummer), g.formaat);
        EXPECT_EQ(k.getLijnDikte(g.nummer), g.dikte);
        EXPECT_EQ(item.isAltijdBruto(), g.bruto);
        EXPECT_EQ(item.isAltijdNetto(), g.netto);
        EXPECT_EQ(item.isGrafiekMarkering(), g.markering);
    }
    EXPECT_THROW(k.getHeaderItems(162), EListError);
    EXPECT_THROW(k.getHeaderItems(-1), EListError);
    EXPECT_EQ(k.getCaption(500), QStringLiteral("Onbekend"));
}

TEST(ResultaatKolommen, TheQuotedHints)
{
    ResultaatScenarioBaseEngineColumnHandlerT k(false, true);
    auto hint = [&k](int aNummer) { return k.getHint(k.getCaption(aNummer)); };
    const QString jaar = QStringLiteral(
        "Het jaar van berekening. De genoemde leeftijd(en) is/zijn de leeftijd(en) op 1 "
        "januari van het betreffende jaar.");
    EXPECT_EQ(hint(0), jaar);
    EXPECT_EQ(hint(3), jaar);
    EXPECT_EQ(hint(7), QStringLiteral("---"));
    EXPECT_EQ(hint(151), QStringLiteral("..."));
    EXPECT_EQ(hint(152), QStringLiteral("..."));
    EXPECT_EQ(
        hint(6),
        QStringLiteral(
            "Het Netto Besteedbaar Inkomen (NBI) per maand, wat bestaat uit het totale netto "
            "inkomen minus alle uitgaven. Deze kolom bevat uitsluitend netto bedragen."));
    EXPECT_EQ(hint(150), QStringLiteral("Het netto besteedbaar maandinkomen dat wordt gewenst."));
    EXPECT_EQ(
        hint(154),
        QStringLiteral("De plaats waar deze lijn de lasten-lijn kruist, is het terugverdienpunt."));
    EXPECT_EQ(
        hint(155),
        QStringLiteral(
            "De plaats waar deze lijn de lastenverschil-lijn kruist, is het terugverdienpunt."));
    EXPECT_TRUE(hint(10).startsWith(QStringLiteral("Het totale maandinkomen van de partner")));
    EXPECT_EQ(hint(31), hint(158));
    EXPECT_EQ(hint(31), hint(159));
    EXPECT_EQ(hint(38), hint(11));

    // Every other column with a caption explains itself; 36, 37 and the
    // numbers without a column do not.
    const QString geen = QStringLiteral("onbekende kolom voor hints");
    std::set<QString> teksten;
    for (int n = 0; n < 162; ++n) {
        const bool zonder = n == 36 || n == 37 || (n >= 61 && n <= 149);
        EXPECT_EQ(hint(n) == geen, zonder) << n;
        if (!zonder && n >= 8 && n != 31 && n != 38 && n != 151 && n != 152 && n != 158 &&
            n != 159) {
            EXPECT_TRUE(teksten.insert(hint(n)).second) << n << " deelt zijn uitleg";
        }
    }
}

// The columns a grid shows by default.
struct ZichtbaarGevalT
{
    const char *naam;
    bool huidigeSituatie;
    bool partner;
    int kind;
    std::set<int> zichtbaar;
};

const ZichtbaarGevalT kZichtbaar[] = {
    {"HuidigeSituatie", true, true, 8, {3, 6, 17, 34, 150, 158, 159}},
    {"GeenScenario", false, true, 8, {3, 22, 27, 30, 156, 157, 158, 159, 160, 161}},
    {"AOMetPartner", false, true, 1, {3, 4, 5, 10, 16, 22, 25, 26, 27, 31, 32, 33}},
    {"AOZonderPartner", false, false, 1, {3, 4, 5, 16, 22, 25, 26, 27, 31, 32, 33}},
    {"OverlijdenMetPartner", false, true, 0, {3, 4, 5, 10, 16, 18, 22, 25, 26, 27, 29, 31, 32, 33}},
    {"OverlijdenZonderPartner", false, false, 0, {3, 4, 5, 10, 16, 18, 22, 25, 26, 27, 31, 32, 33}},
};

TEST(ResultaatKolommen, VisibleByDefault)
{
    for (const ZichtbaarGevalT &g : kZichtbaar) {
        ResultaatScenarioBaseEngineColumnHandlerT k(g.huidigeSituatie, g.partner);
        k.setKind(g.kind);
        std::set<int> zichtbaar;
        for (int n = 0; n < k.getCount(); ++n)
            if (k.getHeaderItems(n).isStandaardZichtbaar())
                zichtbaar.insert(n);
        EXPECT_EQ(zichtbaar, g.zichtbaar) << g.naam;
    }
}

TEST(ResultaatKolommen, DefaultPositions)
{
    struct PositieGevalT
    {
        bool huidigeSituatie;
        int kind;
        std::vector<int> volgorde; // the columns at positions 1, 2, ...
    };
    const PositieGevalT kGevallen[] = {
        {true, 8, {3, 158, 159, 6, 34, 150, 17}},
        {false, 8, {3, 22, 156, 157, 161, 158, 30, 159, 160}},
        {false, 1, {3, 5, 4, 16, 31, 25, 22, 26, 32, 33}},
        {false, 0, {3, 5, 4, 16, 31, 25, 22, 26, 32, 33, 18}},
    };
    for (const PositieGevalT &g : kGevallen) {
        ResultaatScenarioBaseEngineColumnHandlerT k(g.huidigeSituatie, true);
        k.setKind(g.kind);
        for (std::size_t p = 0; p < g.volgorde.size(); ++p)
            EXPECT_EQ(k.getHeaderItems(g.volgorde[p]).getStandaardPositie(), int(p) + 1)
                << g.volgorde[p];
        EXPECT_EQ(k.getHeaderItems(K::Jaar).getStandaardPositie(), 100);
        EXPECT_EQ(k.getHeaderItems(K::WW75).getStandaardPositie(), 100);
    }
    ResultaatScenarioBaseEngineColumnHandlerT ao(false, true);
    ao.setKind(ScenarioSoort::AO);
    EXPECT_EQ(ao.getHeaderItems(K::OnbelasteUitkeringORV).getStandaardPositie(), 100);
}

TEST(ResultaatKolommen, ChoosableByTheUser)
{
    struct KiesGevalT
    {
        bool huidigeSituatie;
        bool partner;
        int kind;
        std::set<int> wel;
        std::set<int> niet;
    };
    const KiesGevalT kGevallen[] = {
        // The separator, the year and the benefits of other kinds only when
        // shown by default; the partner's income with a partner.
        {false,
         true,
         1,
         {3, 4, 10, 12, 22, 25, 31, 46, 50, 56, 57, 150, 161},
         {0, 1, 2, 7, 19, 36, 39, 42, 59, 61, 149}},
        {false, false, 1, {3, 29, 46}, {10, 42}},
        {false, true, 5, {42, 43, 44, 45}, {46, 39}},
        {false, true, 0, {10, 18, 29, 39, 40, 41, 59}, {42, 46}},
        {false, false, 0, {10, 39}, {42}},
        {true, true, 8, {22, 30, 156, 157, 160, 161, 3, 6}, {25, 31, 0}},
    };
    for (const KiesGevalT &g : kGevallen) {
        ResultaatScenarioBaseEngineColumnHandlerT k(g.huidigeSituatie, g.partner);
        k.setKind(g.kind);
        for (int n : g.wel)
            EXPECT_TRUE(k.getHeaderItems(n).isKiesbaar()) << "kind " << g.kind << " kolom " << n;
        for (int n : g.niet)
            EXPECT_FALSE(k.getHeaderItems(n).isKiesbaar()) << "kind " << g.kind << " kolom " << n;
    }
}

TEST(ResultaatKolommen, TheGraphsDefaultLines)
{
    struct GrafiekGevalT
    {
        ResultaatKolomSetT set;
        std::set<int> lijnen;
    };
    const GrafiekGevalT kGevallen[] = {
        {{K::NBI, K::GrafiekGewenstNBI}, {0, 1, 150, 153}},
        {{K::MinimaalInkomen, K::Toetsinkomen}, {0, 2, 151, 152}},
        {{K::BreakEvenTotaal, K::BreakEvenKosten}, {0, 154, 155}},
        {{K::BreakEvenTotaal, K::NBI, K::MinimaalInkomen}, {0, 154, 155}},
        {{}, {0}},
    };
    for (const GrafiekGevalT &g : kGevallen) {
        ResultaatScenarioBaseEngineColumnHandlerT k(false, true);
        k.setKolomSet(g.set);
        std::set<int> lijnen;
        for (int n = 0; n < k.getCount(); ++n) {
            EXPECT_EQ(k.getHeaderItems(n).getKolomSet(), g.set);
            if (k.getHeaderItems(n).isGrafiekStandaard())
                lijnen.insert(n);
        }
        EXPECT_EQ(lijnen, g.lijnen);
        // The handler never draws the year itself.
        EXPECT_FALSE(k.isGrafiekStandaard(K::Jaar));
        for (int n : g.lijnen) {
            if (n != K::Jaar) {
                EXPECT_TRUE(k.isGrafiekStandaard(n)) << n;
            }
        }
    }
}

TEST(ResultaatKolommen, FindByCaptionAndTheFullSet)
{
    ResultaatScenarioBaseEngineColumnHandlerT k(false, true);
    ResultaatScenarioBaseEngineColumnItemT *item = k.findByCaption(QStringLiteral("Hyp. rente"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNummer(), K::Hypotheekrente);
    EXPECT_EQ(k.findByCaption(QStringLiteral("Onbekend"))->getNummer(), 36);
    EXPECT_EQ(k.findByCaption(QStringLiteral("hyp. rente")), nullptr);

    ResultaatKolomSetT alle;
    ResultaatScenarioBaseEngineColumnHandlerT::vulAlleKolommen(alle);
    for (int n = 0; n < 162; ++n)
        EXPECT_TRUE(alle.bevat(n)) << n;
    EXPECT_FALSE(alle.bevat(162));

    k.setKind(ScenarioSoort::WW);
    for (int n = 0; n < k.getCount(); ++n)
        EXPECT_EQ(k.getHeaderItems(n).getKind(), ScenarioSoort::WW);
}

} // namespace

// A cell as the tables show it: an amount with the thousands point; the
// year, the year with the ages and the tax percentages as they are.
TEST(ResultaatKolomTekst, AmountsGetTheThousandsPointOtherCellsStayAsTheyAre)
{
    const struct
    {
        int kolom;
        const char *waarde;
        const char *tekst;
    } gevallen[] = {
        {22, "201188", "201.188"}, {6, "-431", "-431"},       {6, "0", "0"},
        {6, "1234567", "1.234.567"}, {0, "2026", "2026"},      {3, "2033 (67/75)", "2033 (67/75)"},
        {28, "15,7 %", "15,7 %"},  {22, "", ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ResultaatScenarioBaseEngineColumnHandlerT::getCelTekst(g.kolom, QString::fromUtf8(g.waarde)),
                  QString::fromUtf8(g.tekst))
            << g.kolom << " " << g.waarde;
}
