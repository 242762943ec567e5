// The Florius risk tariff and its three term-life members.

#include "insurers/TariefTabel.h"
#include "insurers/florius/FloriusRisico.h"
#include "tests/insurers/ModuleTestSupport.h"

namespace {

using SoortT = FloriusrisicodataT::SoortT;

// A born on 1 January, so the age at the start date (1 January 2026) is
// whole.
const QString kFloriusLooptijdFout = QStringLiteral("De minimale looptijd is 10 jaar.");
const QString kEindLeeftijd = QStringLiteral("De maximale eindleeftijd is 75 jaar.");
const QString kAnnuitairDuur = QStringLiteral("Bij annuitair-dalende risicodekking moet de duur van premiebetaling 5 "
                                              "jaar korter zijn dan de duur van de verzekering.");
const QString kGelijkDuur = QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling "
                                           "gelijk zijn aan de duur van de verzekering.");
const QString kMinimumBedrag =
    QStringLiteral("Bij de risicoverzekering van Florius is het minimaal te verzekeren bedrag 50.000 euro.");

// A created Florius term-life module: a man, non-smoker, of the age, level
// cover of the amount, over the term with equal premium term.
std::unique_ptr<VerzekeringBlackboxT> florius(const char *aCode, int aLeeftijd, int aJaren, double aBedrag = 100000,
                                              const QString &aDekking = QStringLiteral("Gelijkblijvend"),
                                              int aTermijn = 1)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, geborenOpLeeftijd(aLeeftijd), aDekking, aBedrag);
    zetLooptijd(*m, aJaren * 12, aTermijn);
    return m;
}

FloriusBBT &basis(VerzekeringBlackboxT &aModule)
{
    return dynamic_cast<FloriusBBT &>(aModule);
}

} // namespace

TEST(FloriusTarief, GrossLevelManNonSmokerFortyTwentyYears)
{
    // 16.11 x 10 + 63.15.
    EXPECT_NEAR(FloriusrisicodataT::tariefGelijkblijvend(true, false, 100000, 20, 40), 224.25, 1e-4);
    auto m = florius("FLRR", 40, 20, 100000, QStringLiteral("Gelijkblijvend"), 5);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, 224.25, 1e-4);
    m->set(&InvoerT::invoerPremieTermijn, 1);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, 18.6875, 1e-5);
}

TEST(FloriusTarief, AgesAndDurationsOutsideTheTablesFail)
{
    struct Case
    {
        int leeftijd;
        int jaren;
        bool geprijsd;
    };
    for (const Case &c : {Case{80, 10, true}, Case{81, 10, false}, Case{18, 10, true}, Case{17, 10, false},
                          Case{40, 9, false}, Case{40, 30, true}, Case{40, 31, false}}) {
        auto m = florius("FLRR", c.leeftijd, c.jaren);
        bool ok = false;
        m->foutmelding.clear();
        const double premie = basis(*m).berekenFloriusPremie(false, false, 100000, ok);
        EXPECT_EQ(ok, c.geprijsd) << c.leeftijd << " " << c.jaren;
        if (c.geprijsd) {
            EXPECT_GT(premie, 0);
        } else {
            EXPECT_EQ(premie, 0);
            EXPECT_EQ(m->foutmelding, FloriusBBT::mislukTekst());
        }
        EXPECT_EQ(FloriusrisicodataT::tariefAnnuitairDalend(true, false, 100000, c.jaren, c.leeftijd) > 0, c.geprijsd);
    }
}

TEST(FloriusTarief, NetTariffBandsByAmountAndNoGender)
{
    struct Case
    {
        double bedrag;
        const char *klasse;
    };
    const TariefBestandT tabellen = TariefBestandT::uitResource(QStringLiteral("florius-risico.tarief"));
    for (const Case &c : {Case{99999.99, "laag"}, Case{100000, "midden"}, Case{150000, "midden"},
                          Case{150000.01, "hoog"}}) {
        const QString naam = QStringLiteral("netto-gelijkblijvend-nietroker-") + QString::fromLatin1(c.klasse);
        EXPECT_EQ(FloriusrisicodataT::tabelNaam(SoortT::Netto, false, true, false, c.bedrag), naam);
        const double verwacht = tabellen.tabel(naam + QStringLiteral("-tarief")).enkel(40, 20) * c.bedrag / 10000
                                + tabellen.tabel(naam + QStringLiteral("-opslag")).enkel(40, 20);
        EXPECT_DOUBLE_EQ(FloriusRisicoNettoDataT::tariefGelijkblijvend(true, false, c.bedrag, 20, 40), verwacht);
        EXPECT_DOUBLE_EQ(FloriusRisicoNettoDataT::tariefGelijkblijvend(false, false, c.bedrag, 20, 40), verwacht);
    }
    // The bands differ, and the gross tariff does not use them.
    EXPECT_NE(FloriusRisicoNettoDataT::tariefGelijkblijvend(true, false, 150000, 20, 40) / 150000,
              FloriusRisicoNettoDataT::tariefGelijkblijvend(true, false, 150000.01, 20, 40) / 150000.01);
    EXPECT_EQ(FloriusrisicodataT::tabelNaam(SoortT::Bruto, true, false, true, 500000),
              QStringLiteral("bruto-annuitair-vrouw-roker"));
    EXPECT_NEAR(FloriusRisicoNettoDataT::tariefGelijkblijvend(true, false, 50000, 20, 40), 9.26 * 5 + 39.05, 1e-4);
    EXPECT_NEAR(FloriusRisico2LNettoDataT::tariefGelijkblijvend(true, false, 50000, 20, 40), 7.94 * 5 + 34.10, 1e-4);
}

TEST(FloriusTarief, PremiumPerTermCode)
{
    const double jaar = FloriusrisicodataT::tariefGelijkblijvend(true, false, 100000, 20, 40);
    struct Case
    {
        int termijn;
        double deler;
    };
    for (const Case &c : {Case{1, 12}, Case{3, 4}, Case{4, 2}, Case{5, 1}, Case{0, 1}, Case{2, 1}, Case{6, 1}}) {
        auto m = florius("FLRR", 40, 20, 100000, QStringLiteral("Gelijkblijvend"), c.termijn);
        bool ok = false;
        EXPECT_NEAR(basis(*m).berekenFloriusPremie(false, false, 100000, ok), jaar / c.deler, 1e-9) << c.termijn;
        EXPECT_TRUE(ok);
    }
}

TEST(FloriusTarief, NetWhenThePremiumBasisAsksForIt)
{
    auto m = florius("FLRR", 40, 20, 100000, QStringLiteral("Gelijkblijvend"), 5);
    bool ok = false;
    m->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_DOUBLE_EQ(basis(*m).berekenFloriusPremie(false, false, 100000, ok),
                     FloriusRisicoNettoDataT::tariefGelijkblijvend(true, false, 100000, 20, 40));
    // A client not insured costs nothing.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    EXPECT_EQ(basis(*m).berekenFloriusPremie(false, false, 100000, ok), 0);
    EXPECT_TRUE(ok);
}

TEST(FloriusTarief, CoversMatchCaseInsensitiveSubstrings)
{
    auto m = maakModule("FLRR");
    struct Case
    {
        const char *naam;
        int type; // -1: none
    };
    for (const Case &c : {Case{"Gelijkblijvend", 0}, Case{"gelijkblijvend kapitaal", 0}, Case{"5% Annuitair Dalend", 2},
                          Case{"Gelijkblijvend of 5% annuitair dalend", 2}, Case{"Lineair dalend", -1},
                          Case{"7% annuitair dalend", -1}}) {
        const auto d = m->GetRisicoDekking(QString::fromLatin1(c.naam));
        if (c.type < 0) {
            EXPECT_FALSE(d) << c.naam;
            continue;
        }
        ASSERT_TRUE(d) << c.naam;
        EXPECT_EQ(d->dekkingtype, c.type) << c.naam;
        EXPECT_EQ(d->volgorde, c.type == 0 ? 1 : 2);
        EXPECT_TRUE(d->bedrag);
        EXPECT_FALSE(d->bedragdaaltnaar);
        EXPECT_FALSE(d->percentage);
        EXPECT_EQ(d->dekkinginvoertype, 2);
    }
}

TEST(FloriusRisico, MembersAndTheirClassValues)
{
    struct Case
    {
        const char *code;
        int id;
        int verzekerden;
        bool bedragenGelijk;
    };
    for (const Case &c : {Case{"FLRR", 219, 1, false}, Case{"FLRRN", 219, 1, false}, Case{"FLRR2L", 219, 2, true},
                          Case{"FLRSP", 196, 2, true}, Case{"FLRBSP", 196, 2, false}}) {
        auto m = maakModule(c.code);
        EXPECT_EQ(m->MaatschappijID(), c.id) << c.code;
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Florius")) << c.code;
        EXPECT_EQ(m->info().AantalMogelijkeVerzekerden, c.verzekerden) << c.code;
        EXPECT_EQ(m->VerzekerdeBedragenGelijk(QStringLiteral("Gelijkblijvend")), c.bedragenGelijk) << c.code;
    }
    auto m = maakModule("FLRRN");
    EXPECT_EQ(m->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("5% annuitair dalend")}));
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(m->info().infoRookGedrag, (std::vector<int>{4, 5}));
    EXPECT_TRUE(m->DekkingsMethodenGelijk(QStringLiteral("Gelijkblijvend")));
    EXPECT_TRUE(m->UitgangsPositie().mogelijk(7));
    EXPECT_FALSE(m->UitgangsPositie().mogelijk(0));
}

TEST(FloriusRisico, TheLastFailingRuleDecides)
{
    struct Case
    {
        int leeftijd;
        int jaren;
        int premieJaren;
        const char *dekking;
        double bedrag;
        QString fout; // empty: priced
    };
    const Case cases[] = {
        // The term rule replaces the minimum-age text.
        {17, 9, 9, "Gelijkblijvend", 100000, kFloriusLooptijdFout},
        {17, 20, 20, "Gelijkblijvend", 100000, QStringLiteral("De minimale leeftijd is 18 jaar.")},
        {81, 20, 20, "Gelijkblijvend", 100000, QStringLiteral("De maximale aanvangsleeftijd is 80 jaar.")},
        {45, 30, 30, "Gelijkblijvend", 100000, {}},
        {46, 30, 30, "Gelijkblijvend", 100000, kEindLeeftijd},
        // The end-age rule runs only while no message: the age text stands.
        {81, 10, 10, "Gelijkblijvend", 100000, QStringLiteral("De maximale aanvangsleeftijd is 80 jaar.")},
        {40, 31, 31, "Gelijkblijvend", 100000, QStringLiteral("De maximale looptijd is 30 jaar.")},
        {40, 30, 25, "5% annuitair dalend", 100000, {}},
        {40, 30, 30, "5% annuitair dalend", 100000, kAnnuitairDuur},
        {40, 30, 25, "Gelijkblijvend", 100000, kGelijkDuur},
        {40, 20, 20, "Gelijkblijvend", 49999.99, kMinimumBedrag},
        {40, 20, 20, "Gelijkblijvend", 50000, {}},
        // The amount rule runs only while no message.
        {40, 20, 19, "Gelijkblijvend", 1000, kGelijkDuur},
    };
    for (const char *code : {"FLRR", "FLRRN"})
        for (const Case &c : cases) {
            auto m = florius(code, c.leeftijd, c.jaren, c.bedrag, QString::fromLatin1(c.dekking));
            m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, c.premieJaren * 12);
            const int antwoord = m->bereken(7);
            EXPECT_EQ(m->foutmelding, c.fout) << code << " " << c.leeftijd << " " << c.jaren;
            EXPECT_EQ(antwoord, c.fout.isEmpty() ? 0 : 1) << code << " " << c.leeftijd << " " << c.jaren;
            EXPECT_EQ(m->uitvoer().uitvoerPremie > 0, c.fout.isEmpty());
        }
}

TEST(FloriusRisico, GrossAndNetMembersPriceFromTheirTariff)
{
    auto bruto = florius("FLRR", 40, 30, 200000, QStringLiteral("5% annuitair dalend"), 3);
    auto netto = florius("FLRRN", 40, 30, 200000, QStringLiteral("5% annuitair dalend"), 3);
    for (auto *m : {bruto.get(), netto.get()})
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 25 * 12);
    ASSERT_EQ(bruto->bereken(7), 0);
    ASSERT_EQ(netto->bereken(7), 0);
    EXPECT_DOUBLE_EQ(bruto->uitvoer().uitvoerPremie,
                     FloriusrisicodataT::tariefAnnuitairDalend(true, false, 200000, 30, 40) / 4);
    EXPECT_DOUBLE_EQ(netto->uitvoer().uitvoerPremie,
                     FloriusRisicoNettoDataT::tariefAnnuitairDalend(true, false, 200000, 30, 40) / 4);
}

TEST(FloriusRisico, TwoLivesNeedBothInsuredAndPriceTheirSum)
{
    auto m = florius("FLRR2L", 40, 20, 100000);
    ASSERT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding,
              QStringLiteral("Deze verzekering is alleen geschikt voor het verzekeren van twee levens"));
    // A later rule replaces the two-lives text.
    m->set(&InvoerT::invoerMaandenLooptijd, 108);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 108);
    ASSERT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kFloriusLooptijdFout);

    m = florius("FLRR2L", 40, 20, 100000, QStringLiteral("Gelijkblijvend"), 5);
    zetPartner(*m, 1, geborenOpLeeftijd(46), QStringLiteral("Gelijkblijvend"), 100000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie,
                     FloriusRisico2LNettoDataT::tariefGelijkblijvend(true, false, 100000, 20, 40)
                         + FloriusRisico2LNettoDataT::tariefGelijkblijvend(false, false, 100000, 20, 46));

    // The partner's end age and amount are checked as the client's.
    m->set(&InvoerT::invoerGeboorteDatumPartner, geborenOpLeeftijd(56));
    ASSERT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kEindLeeftijd);
    m->set(&InvoerT::invoerGeboorteDatumPartner, geborenOpLeeftijd(46));
    m->set(&InvoerT::invoerPartnerBedrag, 40000.0);
    ASSERT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kMinimumBedrag);
    // The partner's annuity cover makes the policy annuity-shaped.
    m->set(&InvoerT::invoerPartnerBedrag, 100000.0);
    m->set(&InvoerT::invoerPartnerDekkingMethode, QStringLiteral("5% annuitair dalend"));
    ASSERT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kAnnuitairDuur);
}
