// The Onderlinge offer and application set: product and tariff, the health
// declaration threshold, the partner wording, the clause switches, the
// premium start, and the three value tables with their amount cells.

#include "core/base/Dates.h"
#include "reports/generator/advice/OnderlingeVariabelen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/variables/DocVarVariabelen.h"
#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

OnderlingeBronT olBron(const char *aNummer)
{
    OnderlingeBronT b;
    b.productNummer = QString::fromLatin1(aNummer);
    b.looptijd = 20;
    b.start = MakeDate(1, 1, 2027);
    b.ingangsDatum = b.start;
    b.vandaag = MakeDate(16, 12, 2026);
    b.gegarandeerd = 100000;
    b.overlijdensKapitaal = {150000, 0};
    b.looptijdMaandenModule = 240;
    return b;
}

std::unique_ptr<OnderlingeVariabelenT> olVul(const OnderlingeBronT &aBron)
{
    auto s = std::make_unique<OnderlingeVariabelenT>();
    VulOnderlingeSet(*s, aBron);
    return s;
}

} // namespace

TEST(OnderlingeVariabelen, WoonPlusIsTariff76WithSurvivalOnlyAndItsOwnHealthText)
{
    for (const double kapitaal : {0.0, 14000.0, 500000.0}) {
        OnderlingeBronT b = olBron("76");
        b.overlijdensKapitaal = {kapitaal, 0};
        const std::unique_ptr<OnderlingeVariabelenT> p = olVul(b);
        const OnderlingeVariabelenT &s = *p;
        EXPECT_EQ(s.Product, QStringLiteral("Woon+"));
        EXPECT_EQ(s.VerzTarief, 76);
        EXPECT_EQ(s.VerzTariefstring, QStringLiteral("76"));
        EXPECT_EQ(s.Winstbijschrijving, QStringLiteral("bij leven"));
        EXPECT_EQ(s.KapitaalBij, QStringLiteral("Kapitaal bij leven\t€ 100.000,-"));
        EXPECT_TRUE(s.GezondsheidsverklaringTekstVerzAanvraag.startsWith(QStringLiteral("Als bij 4 wordt gekozen")));
        EXPECT_TRUE(s.Filled);
    }
}

TEST(OnderlingeVariabelen, TariffProductAndProfitTextsPerProductNumber)
{
    struct GevalT
    {
        const char *nummer;
        int tarief;
        const char *product;
        const char *winst2;
        const char *winstbij;
        const char *percentage;
    } const gevallen[] = {
        {"30", 30, "Zeker+", "OlWinst2", "bij overlijden en bij leven", "0"},
        {"31", 31, "Zeker+", "OlWinst4", "bij leven", "66,6667"},
        {"2-30", 230, "Zeker+", "OlWinst5", "bij overlijden en bij leven", "0"},
        {"2-31", 231, "Zeker+", "OlWinst6", "bij leven", "66,6667"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.nummer);
        const std::unique_ptr<OnderlingeVariabelenT> p = olVul(olBron(g.nummer));
        const OnderlingeVariabelenT &s = *p;
        EXPECT_EQ(s.VerzTarief, g.tarief);
        EXPECT_EQ(s.Product, QString::fromLatin1(g.product));
        EXPECT_EQ(s.AandeelWinst2, GeneratorTekst(QLatin1String(g.winst2)));
        EXPECT_FALSE(s.AandeelWinst2.startsWith(QLatin1Char('[')));
        EXPECT_EQ(s.Winstbijschrijving, QString::fromLatin1(g.winstbij));
        EXPECT_EQ(s.PercentageKapitaalLeven, QString::fromLatin1(g.percentage));
    }
    // The insurer's double blanks and final blank are kept.
    EXPECT_TRUE(olVul(olBron("30"))->AandeelWinst.contains(QStringLiteral("einddatum  van uw")));
    EXPECT_TRUE(olVul(olBron("30"))->AandeelWinst.endsWith(QStringLiteral("'s-Gravenhage. ")));
    // Two insured: the death line names the first death and the death capital.
    EXPECT_EQ(olVul(olBron("2-31"))->KapitaalBij,
              QStringLiteral("Kapitaal bij leven\t€ 100.000,-\rKapitaal bij eerste overlijden\t€ 150.000,-"));
}

TEST(OnderlingeVariabelen, ADeathCapitalOfZeroGivesAPercentageOfZero)
{
    OnderlingeBronT b = olBron("31");
    b.overlijdensKapitaal = {0, 0};
    EXPECT_EQ(olVul(b)->PercentageKapitaalLeven, QStringLiteral("0"));
}

TEST(OnderlingeVariabelen, FifteenThousandAtRiskAsksForTheFullDeclaration)
{
    OnderlingeBronT b = olBron("30");
    b.aanvangsStortingModule = 5000;
    b.overlijdensKapitaal = {20000, 0};
    b.gegarandeerd = 20000;
    EXPECT_EQ(olVul(b)->GezondsheidsverklaringTekstVerzAanvraag,
              QStringLiteral("Voor deze aanvraag dient de gezondheidsverklaring te worden ingevuld."));
    b.overlijdensKapitaal = {19999.99, 0};
    EXPECT_EQ(olVul(b)->GezondsheidsverklaringTekstVerzAanvraag,
              QStringLiteral("Voor deze aanvraag dient de verkorte gezondheidsverklaring te worden ingevuld."));
}

TEST(OnderlingeVariabelen, HealthLinesInTheirOrderWithTheirLineBreaks)
{
    OnderlingeBronT b = olBron("2-30");
    EXPECT_FALSE(olVul(b)->HeeftGezondheidstoestand);
    b.gezondheid = {false, true, false, false, false, true};
    const std::unique_ptr<OnderlingeVariabelenT> p = olVul(b);
        const OnderlingeVariabelenT &s = *p;
    EXPECT_TRUE(s.HeeftGezondheidstoestand);
    EXPECT_EQ(s.Gezondheidstoestand,
              QStringLiteral("- een gezondheidsverklaring van de eerste verzekerde\r"
                             "- een medisch keuringsrapport van de tweede verzekerde (wij nemen hiervoor contact met "
                             "u op)\r"));
}

TEST(OnderlingeVariabelen, PartnerWordingByMaritalStatus)
{
    struct GevalT
    {
        bool beiden;
        int staat;
        int geslacht;
        const char *aanduiding;
        const char *relatie;
    } const gevallen[] = {
        {false, 0, 0, "", "uzelf"},
        {true, 0, 0, "uw echtgenoot", "echtgenoot"},
        {true, 1, 1, "uw echtgenote", "echtgenote"},
        {true, 3, 0, "uw partner", "partner"},
        {true, 6, 1, "uw partner", "partner"},
        {true, 2, 0, "uw partner", ""},
        {true, 7, 0, "uw partner", ""},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.staat);
        OnderlingeBronT b = olBron("2-30");
        b.beiden = g.beiden;
        b.burgerlijkeStaat = g.staat;
        b.partnerGeslacht = g.geslacht;
        const std::unique_ptr<OnderlingeVariabelenT> p = olVul(b);
        const OnderlingeVariabelenT &s = *p;
        EXPECT_EQ(s.PartnerAanduiding, QString::fromLatin1(g.aanduiding));
        EXPECT_EQ(s.RelatietotDeelnemer, QString::fromLatin1(g.relatie));
    }
}

TEST(OnderlingeVariabelen, ClauseSwitchesOverTheFlags)
{
    struct GevalT
    {
        OnderlingeSchakelaarT vlaggen;
        const char *waar;
    } const gevallen[] = {
        {{.cx = true, .nk = true, .ninb = true, .d = 10}, "C53"},
        {{.cx = true, .nk = true, .ninb = true, .d = 0}, "C54"},
        {{.cx = true, .nk = false, .ninb = true, .d = 10}, "C55"},
        {{.cx = true, .nk = false, .ninb = true, .d = 0}, "C56"},
        {{.cx = true, .nk = true, .n = true}, "C65"},
        {{.cx = true, .nk = false, .inb = true, .d = 0}, "C66"},
        {{.cx = true, .nk = true, .inb = true, .d = 5}, "C67"},
        {{.cx = true, .nk = false, .inb = true, .d = 5}, "C68"},
    };
    const char *const namen[] = {"C53", "C54", "C55", "C56", "C65", "C66", "C67", "C68"};
    for (const GevalT &g : gevallen)
        for (const char *naam : namen) {
            SCOPED_TRACE(std::string(g.waar) + " " + naam);
            EXPECT_EQ(OnderlingeSchakelaar(QLatin1String(naam), g.vlaggen), qstrcmp(naam, g.waar) == 0);
        }
    // Not complex: none of them.
    EXPECT_FALSE(OnderlingeSchakelaar(QStringLiteral("C53"), {.nk = true, .ninb = true, .d = 10}));
    // Net pricing keeps the commission switches off.
    EXPECT_FALSE(OnderlingeSchakelaar(QStringLiteral("C53"), {.cx = true, .nk = true, .n = true, .ninb = true, .d = 1}));

    OnderlingeBronT b = olBron("30");
    b.complex = true;
    b.ninb = true;
    b.ketenCode = QStringLiteral("NKETEN");
    b.doorlopendeProvisieTP = 12.5;
    const std::unique_ptr<OnderlingeVariabelenT> p = olVul(b);
        const OnderlingeVariabelenT &s = *p;
    EXPECT_TRUE(s.C52);
    EXPECT_TRUE(s.C53);
    EXPECT_FALSE(s.C55);
    EXPECT_TRUE(s.IsGeenKeten);
    EXPECT_TRUE(s.DOORLTP);
}

TEST(OnderlingeVariabelen, AYearlyTermWithAFirstDepositStartsThePremiumsAYearLater)
{
    OnderlingeBronT b = olBron("30");
    b.heeftAanvangsstorting = true;
    b.premieTermijn = 5;
    EXPECT_EQ(olVul(b)->d_PremieStartdatum, AddMonths(12, b.ingangsDatum));
    b.premieTermijn = 2;
    EXPECT_EQ(olVul(b)->d_PremieStartdatum, b.ingangsDatum);
    b.premieTermijn = 5;
    b.heeftAanvangsstorting = false;
    EXPECT_EQ(olVul(b)->d_PremieStartdatum, b.ingangsDatum);
    EXPECT_EQ(olVul(b)->d_Geldigheidsdatum, b.vandaag + 20);
    EXPECT_EQ(olVul(b)->d_Einddatum, MakeDate(1, 1, 2047));
}

TEST(OnderlingeVariabelen, WithoutPaidPremiumsTheYearTablesAreEmptyAndTheReturnsTableHasFourLines)
{
    OnderlingeBronT b = olBron("30");
    b.jaren.resize(20); // no premiums paid in any year
    const OnderlingeTabellenT t = OnderlingeWaardeTabellen(b);
    for (int tabel = 0; tabel < 2; ++tabel)
        for (const QString &kolom : t[tabel])
            EXPECT_TRUE(kolom.isEmpty());
    for (const QString &kolom : t[2])
        EXPECT_EQ(kolom.split(QLatin1Char('\r')).size(), 4);
    EXPECT_EQ(t[2][2].split(QLatin1Char('\r')).first(), QStringLiteral("€       0,00"));
}

TEST(OnderlingeVariabelen, TheLastYearIsTakenAlsoOutsideTheFixedRows)
{
    OnderlingeBronT b = olBron("30");
    b.looptijdMaandenModule = 23 * 12;
    for (int i = 0; i < 23; ++i) {
        OnderlingeJaarT j;
        j.somPremies = 1000.0 * (i + 1);
        j.datumAfkoop = 20280101 + 10000 * i;
        b.jaren.push_back(j);
    }
    const OnderlingeTabellenT t = OnderlingeWaardeTabellen(b);
    const QStringList datums = t[0][0].split(QLatin1Char('\r'));
    // Rows 0..9, 14, 19 and the last (22).
    ASSERT_EQ(datums.size(), 13);
    EXPECT_EQ(datums.first(), QStringLiteral("01-01-2028"));
    EXPECT_EQ(datums.last(), QStringLiteral("01-01-2050"));
    EXPECT_EQ(t[0][1].split(QLatin1Char('\r')).last(), QStringLiteral("€  23.000,00"));
}

TEST(OnderlingeVariabelen, AWideAmountWidensItsCellInsteadOfBeingCut)
{
    EXPECT_EQ(OnderlingeBedragCel(1234567.89, 6, 11, true), QStringLiteral("€1.234.567,89"));
    EXPECT_EQ(OnderlingeBedragCel(1234.5, 6, 11, true), QStringLiteral("€   1.234,50"));
    EXPECT_EQ(OnderlingeBedragCel(12345, 9, 10, false), QStringLiteral("€  12.345,-"));
    EXPECT_EQ(OnderlingeBedragCel(12345678, 9, 10, false), QStringLiteral("€12.345.678,-"));
}

TEST(OnderlingeVariabelen, AccidentCoverByWhoseDeathIsCovered)
{
    struct GevalT
    {
        const char *nummer;
        double p1, p2;
        const char *aanhef; // empty: no accident cover
        const char *kapitaal;
        const char *premiezin;
        const char *premie;
    } const gevallen[] = {
        {"30", 0, 0, "", "", "", ""},
        {"30", 12.5, 0, "Direct na overlijden van de verzekerde ten gevolge van een ongeval wordt ", "€ 150.000,-",
         " uitgekeerd. Hiervoor betaalt u een premie van ", "€ 12,50"},
        // A single product's own case wins over the two-insured one.
        {"31", 12.5, 3, "Direct na overlijden van de verzekerde ten gevolge van een ongeval wordt ", "€ 150.000,-",
         " uitgekeerd. Hiervoor betaalt u een premie van ", "€ 12,50"},
        {"2-31", 12.5, 7.25, "Direct na overlijden van de eerste of de tweede verzekerde ten gevolge van een ongeval wordt ",
         "€ 150.000,-", " uitgekeerd. Hiervoor betaalt u per verzekerde een premie van ", "€ 12,50"},
        {"2-31", 12.5, 0, "Direct na overlijden van de eerste verzekerde ten gevolge van een ongeval wordt ",
         "€ 150.000,-", " uitgekeerd. Hiervoor betaalt u per verzekerde een premie van ", "€ 12,50"},
        {"2-31", 0, 7.25, "Direct na overlijden van de tweede verzekerde ten gevolge van een ongeval wordt ",
         "€ 90.000,-", " uitgekeerd. Hiervoor betaalt u per verzekerde een premie van ", "€ 7,25"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.nummer) + " " + std::to_string(g.p1) + " " + std::to_string(g.p2));
        OnderlingeBronT b = olBron(g.nummer);
        b.overlijdensKapitaal = {150000, 90000};
        b.ongevallenPremie = {g.p1, g.p2};
        b.termijnWoord = QStringLiteral("maand");
        const std::unique_ptr<OnderlingeVariabelenT> p = olVul(b);
        const OnderlingeVariabelenT &s = *p;
        if (*g.aanhef == '\0') {
            EXPECT_TRUE(s.OngevallenverzekeringTekstOfferte.isEmpty());
            EXPECT_TRUE(s.OngevallenverzekeringTekstCijfer.isEmpty());
            EXPECT_FALSE(s.HeeftOngevallenVerzekering);
            EXPECT_FALSE(s.HeeftAanvullendeVerzekeringen);
            continue;
        }
        const QString kern = QString::fromUtf8(g.aanhef) + QString::fromUtf8(g.kapitaal) +
                             QString::fromUtf8(g.premiezin) + QStringLiteral("01-01-2027 tot 01-01-2047 van ") +
                             QString::fromUtf8(g.premie) + QStringLiteral(" per maand");
        EXPECT_EQ(s.OngevallenverzekeringTekstOfferte.toStdString(),
                  (QStringLiteral("De ongevallenverzekering geldt van 01-01-2027 tot 01-01-2047. ") + kern +
                   QStringLiteral(". De aanvullende voorwaarden Ongevallenverzekering zijn van toepassing."))
                      .toStdString());
        EXPECT_EQ(s.OngevallenverzekeringTekstCijfer.toStdString(), (kern + QLatin1Char('.')).toStdString());
        EXPECT_TRUE(s.HeeftOngevallenVerzekering);
        EXPECT_TRUE(s.HeeftAanvullendeVerzekeringen);
    }
}

TEST(OnderlingeVariabelen, PremiumWaiverPerInsuredWithItsOwnPeriod)
{
    const QString voorwaarden = QStringLiteral(
        "De aanvullende voorwaarden Vrijstelling van premiebetaling bij arbeidsongeschiktheid zijn van toepassing. "
        "Voor deze aanvullende verzekering zijn gezondheidswaarborgen vereist.");
    const QString verlenen =
        QStringLiteral("verlenen wij u gehele of gedeeltelijke vrijstelling van premiebetaling.");
    const QString cijfer = QStringLiteral("Bij gehele of gedeeltelijke arbeidsongeschiktheid van de %1 wordt gehele "
                                          "of gedeeltelijke vrijstelling van premiebetaling verleend. Hiervoor "
                                          "betaalt u een premie van ");
    struct GevalT
    {
        const char *nummer;
        double w1, w2;
        QString offerte;
        QString cijfer;
    } const gevallen[] = {
        {"30", 0, 0, QString(), QString()},
        // A single product ignores a second waiver premium.
        {"31", 0, 9.5, QString(), QString()},
        {"31", 4.2, 0,
         QStringLiteral("Als de verzekerde, in de periode van 01-01-2027 tot 01-01-2052, geheel of gedeeltelijk "
                        "arbeidsongeschiktheid raakt, ") +
             verlenen +
             QStringLiteral(" Hiervoor betaalt u een premie van 01-01-2027 tot 01-01-2052 van € 4,20 per kwartaal. ") +
             voorwaarden,
         cijfer.arg(QStringLiteral("verzekerde")) +
             QStringLiteral("\r01-01-2027 tot 01-01-2052 van € 4,20 per kwartaal.")},
        {"2-30", 4.2, 9.5,
         QStringLiteral("Als de eerste verzekerde, in de periode van 01-01-2027 tot 01-01-2052, geheel of gedeeltelijk "
                        "arbeidsongeschiktheid raakt, ") +
             verlenen +
             QStringLiteral(" Hiervoor betaalt u een premie van 01-01-2027 tot 01-01-2052 van € 4,20 per kwartaal."
                            "\r\rAls de tweede verzekerde, in de periode van 01-01-2027 tot 01-06-2050, geheel of "
                            "gedeeltelijk arbeidsongeschiktheid raakt, ") +
             verlenen +
             QStringLiteral(" Hiervoor betaalt u een premie van 01-01-2027 tot 01-06-2050 van € 9,50 per kwartaal."
                            "\r\r") +
             voorwaarden,
         cijfer.arg(QStringLiteral("eerste verzekerde")) +
             QStringLiteral("\r01-01-2027 tot 01-01-2052 van € 4,20 per kwartaal.\r\r") +
             cijfer.arg(QStringLiteral("tweede verzekerde")) +
             QStringLiteral("\r01-01-2027 tot 01-06-2050 van € 9,50 per kwartaal.")},
        {"2-31", 4.2, 0,
         QStringLiteral("Als de eerste verzekerde, in de periode van 01-01-2027 tot \r01-01-2052 geheel of "
                        "gedeeltelijk arbeidsongeschiktheid raakt, ") +
             verlenen +
             QStringLiteral("\rHiervoor betaalt u een premie van 01-01-2027 tot 01-01-2052 van € 4,20 per kwartaal. ") +
             voorwaarden,
         cijfer.arg(QStringLiteral("eerste verzekerde")) +
             QStringLiteral("01-01-2027 tot \r01-01-2052 van € 4,20 per kwartaal.")},
        {"2-31", 0, 9.5,
         QStringLiteral("Als de tweede verzekerde, in de periode van 01-01-2027 tot \r01-06-2050 geheel of "
                        "gedeeltelijke arbeidsongeschiktheid raakt, ") +
             verlenen +
             QStringLiteral("\rHiervoor betaalt u een premie van 01-01-2027 tot 01-06-2050 van € 9,50 per kwartaal. ") +
             voorwaarden,
         cijfer.arg(QStringLiteral("tweede verzekerde")) +
             QStringLiteral("01-01-2027 tot \r01-06-2050 van € 9,50 per kwartaal.")},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.nummer) + " " + std::to_string(g.w1) + " " + std::to_string(g.w2));
        OnderlingeBronT b = olBron(g.nummer);
        b.vrijstellingPremie = {g.w1, g.w2};
        b.vrijstellingEinde = {MakeDate(1, 1, 2052), MakeDate(1, 6, 2050)};
        b.termijnWoord = QStringLiteral("kwartaal");
        const std::unique_ptr<OnderlingeVariabelenT> p = olVul(b);
        const OnderlingeVariabelenT &s = *p;
        EXPECT_EQ(s.PremievrijstellingTekstOfferte.toStdString(), g.offerte.toStdString());
        EXPECT_EQ(s.PremievrijstellingTekstCijfer.toStdString(), g.cijfer.toStdString());
        EXPECT_EQ(s.HeeftPremieVrijstelling, !g.offerte.isEmpty());
        EXPECT_EQ(s.HeeftAanvullendeVerzekeringen, !g.offerte.isEmpty());
    }
    // The child cover alone also makes supplementary covers.
    OnderlingeBronT b = olBron("30");
    b.kinderdekking = 2.5;
    EXPECT_TRUE(olVul(b)->HeeftAanvullendeVerzekeringen);
    EXPECT_FALSE(olVul(b)->HeeftPremieVrijstelling);
}

namespace {

// A "30" capital policy of 20 years calculated against the in-process
// library, whose answer gives every example capital a value of its own.
std::unique_ptr<OnderlingeBaseBBT> olBerekend(ogtest::NepBibliotheekT &aNep, const OnderlingeProvisieT &aProvisie)
{
    using namespace ogtest;
    const QString waarden = tekst(
        "GEM_HIST_WINST_PERCENTAGE=6.1|PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=104|"
        "VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=104000|GEGARANDEERD_KAPITAAL=100000|"
        "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=130000|VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE=115000|"
        "BEDRAG_NHG_VOORBEELD_RENDEMENT_PROGNOSE=116000|BEDRAG_PREMIE_PERIODIEK=300|TOTALE_INLEG_VERZEKERING=72000|"
        "OMSCHRIJVING_PRODUCT=Zeker+|");
    aNep.nep().bereken = [waarden](const QString &, const QString &, const QString &) {
        return AntwoordT{0, tekst("1LEV|WINST|"), waarden, QString()};
    };
    auto m = maakOnderlinge(kapitaalRij());
    standaardGeval(*m, QStringLiteral("Gelijkblijvend overlijdensrisico"), 100000);
    m->set(&InvoerT::invoerKapitaal, 130000.0);
    m->set(&InvoerT::invoerRendement, 6.1);
    m->set(&InvoerT::invoerGarantieKapitaal, 100000.0);
    m->zetProvisie(aProvisie);
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    return m;
}

} // namespace

// Each printed capital is the module output that holds it: the 60 % example
// the contract's second capital, the NHG example the family's second example
// capital; the value table's capital column likewise.
TEST(OnderlingeVariabelen, EveryCapitalIsPrintedFromTheModuleOutputThatHoldsIt)
{
    ogtest::NepBibliotheekT nep;
    const auto m = olBerekend(nep, {});
    ASSERT_EQ(m->TariefSleutel(), QStringLiteral("30"));
    OnderlingeBronT b = olBron("30");
    LeesOnderlingeModule(b, *m);
    const auto s = olVul(b);
    EXPECT_DOUBLE_EQ(s->b_Eindkapitaal58, m->uitvoer().uitvoerKapitaal2);
    EXPECT_DOUBLE_EQ(s->b_Eindkapitaal58, 115000);
    EXPECT_DOUBLE_EQ(s->b_EindkapitaalNHG, m->onderlingeUitvoer().voorbeeldKapitaal2);
    EXPECT_DOUBLE_EQ(s->b_EindkapitaalNHG, 116000);
    EXPECT_DOUBLE_EQ(s->b_Eindkapitaal76, m->onderlingeUitvoer().voorbeeldKapitaalHistorisch);
    EXPECT_DOUBLE_EQ(s->b_Eindkapitaal76, 130000);
    EXPECT_DOUBLE_EQ(s->b_EindkapitaalWinst, 104000);
    EXPECT_DOUBLE_EQ(s->b_EindkapitaalGarantie, m->uitvoer().uitvoerGarantieKapitaal);
    const QStringList kapitalen = OnderlingeWaardeTabellen(b)[2][4].split(QLatin1Char('\r'));
    EXPECT_EQ(kapitalen, (QStringList{OnderlingeBedragCel(130000, 9, 10, false), OnderlingeBedragCel(115000, 9, 10, false),
                                      OnderlingeBedragCel(104000, 9, 10, false),
                                      OnderlingeBedragCel(100000, 9, 10, false)}));
    // Without commission settings: no built-in commission, no chain.
    EXPECT_FALSE(s->HeeftInbouwprovisie);
    EXPECT_FALSE(s->HeeftNetpricing);
    EXPECT_TRUE(s->IsGeenKeten);
    EXPECT_TRUE(s->InbouwprovisieOfferteTekst.isEmpty());
}

// The commission a module calculated with reaches the offer: it was sent to
// the library and it is read back from the module's output.
TEST(OnderlingeVariabelen, TheModulesCommissionAndChainReachTheOffer)
{
    ogtest::NepBibliotheekT nep;
    const auto m = olBerekend(nep, {.inbouwPercentage = 2.5, .ketenCode = QStringLiteral("KETEN7"), .ketenPercentage = 1});
    ASSERT_FALSE(nep.nep().productInvoeren.isEmpty());
    const QString invoer = nep.nep().productInvoeren.last();
    EXPECT_EQ(ogtest::veld(invoer, QStringLiteral("PERC_INBOUW_PROV")), QStringLiteral("2.500"));
    EXPECT_EQ(ogtest::veld(invoer, QStringLiteral("PERC_AFSL_PROV_KETEN")), QStringLiteral("1.000"));
    EXPECT_EQ(m->onderlingeUitvoer().ketenCode, QStringLiteral("KETEN7"));
    OnderlingeBronT b = olBron("30");
    LeesOnderlingeModule(b, *m);
    const auto s = olVul(b);
    EXPECT_TRUE(s->HeeftInbouwprovisie);
    EXPECT_EQ(s->PercInbouwProvisie, QStringLiteral("2,50"));
    EXPECT_EQ(s->InbouwprovisieOfferteTekst,
              QStringLiteral("De premie en verzekerde bedrag(en) voor deze verzekering zijn berekend met een inbouw van "
                             "2,50% van de afsluitprovisie."));
    EXPECT_FALSE(s->IsGeenKeten);
    EXPECT_TRUE(s->C51);
}
