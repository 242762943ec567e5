// The capital insurances of the Onderlinge base: the tariff key from the
// guaranteed capital, the run with a fixed key, the rounds towards the
// target capital with their limits, the read-out and the year results.

#include "core/base/ProgramFormat.h"
#include "insurers/onderlinge/OnderlingeKapitaal.h"
#include "insurers/onderlinge/OnderlingeTekst.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

namespace ogtest {

namespace {

double bedragUitgangspunt(const QString &aProduct)
{
    return veld(aProduct, QStringLiteral("BEDRAG_UITGANGSPUNT")).toDouble();
}

// A library whose example capital at every return is a line in the amount
// asked.
void voorbeeldLijn(NepOnderlingeT &aNep, double aHelling, double aBasis, const QString &aExtra = QString(),
                   int aResultaat = 0, const QString &aMelding = QString())
{
    aNep.bereken = [=](const QString &, const QString &aProduct, const QString &) {
        const double x = aHelling * bedragUitgangspunt(aProduct) + aBasis;
        const QString v = QString::number(x, 'f', 2);
        return AntwoordT{aResultaat, tekst("1LEV|WINST|"),
                         tekst(QStringLiteral("GEM_HIST_WINST_PERCENTAGE=6.1|VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=%1|"
                                              "BEDRAG_PREMIE_PERIODIEK=250|")
                                   .arg(v)
                                   .toUtf8()
                                   .constData())
                             + aExtra,
                         aMelding};
    };
}

// A capital insurance of 20 years for a client, the target at the
// historical return.
std::unique_ptr<OnderlingeBaseBBT> kapitaal(double aDoel, double aRisico)
{
    auto m = maakOnderlinge(kapitaalRij());
    standaardGeval(*m, QStringLiteral("Gelijkblijvend overlijdensrisico"), aRisico);
    m->set(&InvoerT::invoerKapitaal, aDoel);
    m->set(&InvoerT::invoerRendement, 6.1);
    return m;
}

QStringList tweedeBedragen(const NepOnderlingeT &aNep)
{
    QStringList b;
    for (int i = 1; i < aNep.productInvoeren.size(); ++i)
        b << veld(aNep.productInvoeren[i], QStringLiteral("BEDRAG_UITGANGSPUNT"));
    return b;
}

} // namespace

TEST(OnderlingeKapitaal, TheTariffKeyFromTheGuaranteedCapital)
{
    struct Geval
    {
        double garantie, client, partner;
        bool clientVerzekerd, partnerVerzekerd, restitutie;
        const char *sleutel;
        bool vast;
    };
    const Geval gevallen[] = {
        // P = 99.995: within the band round 100.
        {100000, 100005, 0, true, false, false, "30", true},
        {100000, 150000, 0, true, false, false, "31", true},
        // G / R below 0.1: no key yet, then the one-person default.
        {100000, 1500000, 0, true, false, false, "30", false},
        // R / G not above 1.01.
        {100000, 100500, 0, true, false, false, "30", false},
        {120000, 100000, 120000, true, true, false, "2-30", true},
        {100000, 100000, 120000, true, true, false, "2-31", true},
        {100000, 0, 100000, false, true, false, "30", true},
        {100000, 100000, 0, true, false, true, "76", true},
        // Without a guaranteed capital.
        {0, 100000, 0, true, false, false, "30", false},
        {0, 100000, 100000, true, true, false, "2-30", false},
        {0, 100000, 0, true, false, true, "76", false},
    };
    for (const Geval &g : gevallen) {
        const onderlinge::KapitaalSleutelT k = onderlinge::kapitaalSleutel(
            g.garantie, g.client, g.partner, g.clientVerzekerd, g.partnerVerzekerd, g.restitutie);
        EXPECT_EQ(k.sleutel, QString::fromLatin1(g.sleutel)) << g.garantie << " " << g.client << " " << g.partner;
        EXPECT_EQ(k.vast, g.vast) << g.garantie << " " << g.client << " " << g.partner;
        EXPECT_TRUE(k.fout.isEmpty());
    }
    const onderlinge::KapitaalSleutelT k31 = onderlinge::kapitaalSleutel(100000, 150000, 0, true, false, false);
    EXPECT_NEAR(k31.percentage, 66.6667, 1e-4);
    EXPECT_EQ(k31.risicoBedrag, 150000);
    for (bool twee : {false, true})
        EXPECT_EQ(onderlinge::kapitaalSleutel(100000, 0, 0, true, twee, false).fout,
                  QStringLiteral("Het risicobedrag moet groter zijn dan nul."));
}

TEST(OnderlingeKapitaal, AFixedKeyRunsOnceWithTheSecondInputs)
{
    struct Geval
    {
        double risico;
        const char *code;
        const char *bedrag;
        const char *percentage;
        const char *tarief;
    };
    const Geval gevallen[] = {
        {100005, "P30", "100000.00", "0.0000", "GEM"},
        {150000, "P31", "150000.00", "66.6667", "LEVEN"},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        voorbeeldLijn(nep.nep(), 1.0, 0);
        auto m = kapitaal(100000, g.risico);
        m->set(&InvoerT::invoerGarantieKapitaal, 100000.0);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        // The template is asked again for the same product before the run.
        EXPECT_EQ(nep.nep().sjabloonVragen, QStringList(2, QString::fromLatin1(g.code) + QStringLiteral("|1|PRM|HYP|0")));
        ASSERT_EQ(nep.nep().productInvoeren.size(), 1);
        const QString p = nep.nep().productInvoeren.first();
        EXPECT_EQ(veld(p, QStringLiteral("BEDRAG_UITGANGSPUNT")), QLatin1String(g.bedrag));
        EXPECT_EQ(veld(p, QStringLiteral("DOELVERMOGEN")), QLatin1String(g.bedrag));
        EXPECT_EQ(veld(p, QStringLiteral("PERC_KAP_LEVEN")), QLatin1String(g.percentage));
        EXPECT_EQ(veld(p, QStringLiteral("CODE_TARIEF_WINST")), QLatin1String(g.tarief));
        EXPECT_EQ(nep.nep().openSessies, 0);
    }
}

TEST(OnderlingeKapitaal, TheRoundsMoveTheInsuredCapitalTowardsTheTarget)
{
    // Example capital 0.5 C + 70,000 for a target of 100,000 (a worked
    // example): the single run at 100,000 gives 120,000; the key stays "30"
    // (P = 80,000 / 83,333 = 96 %); round 1 at C = 100,000 gives 120,000,
    // slope 1.2, C = 83,333.33; round 2 gives 111,666.67, slope 0.5,
    // C = 59,999.98 (capital and example capital go with two decimals);
    // round 3 meets the target.
    NepBibliotheekT nep;
    voorbeeldLijn(nep.nep(), 0.5, 70000);
    auto m = kapitaal(100000, 80000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(veld(nep.nep().productInvoeren.first(), QStringLiteral("BEDRAG_UITGANGSPUNT")), QStringLiteral("100000.00"));
    EXPECT_EQ(tweedeBedragen(nep.nep()),
              (QStringList{QStringLiteral("100000.00"), QStringLiteral("83333.33"), QStringLiteral("59999.98")}));
    // The rounds send the slope as the percentage and the "GEM" tariff.
    EXPECT_EQ(veld(nep.nep().productInvoeren[1], QStringLiteral("PERC_KAP_LEVEN")), QStringLiteral("1.2000"));
    EXPECT_EQ(veld(nep.nep().productInvoeren[1], QStringLiteral("CODE_TARIEF_WINST")), QStringLiteral("GEM"));
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, 100000, 0.02);
    EXPECT_EQ(m->TariefSleutel(), QStringLiteral("30"));
    EXPECT_EQ(nep.nep().openSessies, 0);

    // A line through the origin is met in the second round.
    NepBibliotheekT tweede;
    voorbeeldLijn(tweede.nep(), 1.25, -2000);
    auto m2 = kapitaal(100000, 80000);
    ASSERT_EQ(m2->bereken(7), 0) << m2->foutmelding.toStdString();
    EXPECT_EQ(tweedeBedragen(tweede.nep()), (QStringList{QStringLiteral("100000.00"), QStringLiteral("81300.81")}));
    EXPECT_NEAR(m2->uitvoer().uitvoerKapitaal, 99626.01, 0.01);
}

TEST(OnderlingeKapitaal, ALargerRiskTurnsTheKeyIntoThirtyOne)
{
    // C = 100,000, the risk 150,000: P = 150 %, the key "31" with its own
    // product; the rounds send the percentage of the insured amount.
    NepBibliotheekT nep;
    voorbeeldLijn(nep.nep(), 1.0, 0);
    auto m = kapitaal(100000, 150000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(m->TariefSleutel(), QStringLiteral("31"));
    EXPECT_EQ(nep.nep().berekenCodes, (QStringList{QStringLiteral("P30"), QStringLiteral("P31")}));
    const QString ronde = nep.nep().productInvoeren[1];
    EXPECT_EQ(veld(ronde, QStringLiteral("PERC_KAP_LEVEN")), QStringLiteral("66.6667"));
    EXPECT_EQ(veld(ronde, QStringLiteral("BEDRAG_UITGANGSPUNT")), QStringLiteral("150000.00"));
    EXPECT_EQ(veld(ronde, QStringLiteral("CODE_TARIEF_WINST")), QStringLiteral("LEVEN"));
}

TEST(OnderlingeKapitaal, ThePartnerInsuredAloneGivesThePercentageOfHisOwnAmount)
{
    // The rounds of a "31" key divide by the insured person's amount, which
    // is the partner's when the partner is insured alone (not the client's
    // amount of 0).
    NepBibliotheekT nep;
    voorbeeldLijn(nep.nep(), 1.0, 0);
    auto m = maakOnderlinge(kapitaalRij());
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(1, 3, 1987), QStringLiteral("Gelijkblijvend overlijdensrisico"), 150000);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerRendement, 6.1);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(m->TariefSleutel(), QStringLiteral("31"));
    EXPECT_EQ(veld(nep.nep().productInvoeren[1], QStringLiteral("PERC_KAP_LEVEN")), QStringLiteral("66.6667"));
}

TEST(OnderlingeKapitaal, TheLimitsOfTheRounds)
{
    struct Geval
    {
        const char *wat;
        double helling, basis, doel, risico;
        QString tekst;
    };
    const Geval gevallen[] = {
        {"example capital 0", 0, 0, 100000, 100000,
         QStringLiteral("Het voorbeeldkapitaal van de verzekering is 0. Hierdoor kan er geen berekening worden gemaakt.")},
        {"risk far above the capital", 1, 0, 100000, 2000000, QStringLiteral("Risicodekking is te hoog.")},
        {"risk above 750,000", 1, 0, 100000, 800000, QStringLiteral("De risicodekking mag niet groter zijn dan € 750.000.")},
        {"risk below the capital", 1, 0, 100000, 50000, QStringLiteral("Risicodekking is te laag.")},
        // The rounds drive the insured capital to 1,000,000.
        {"capital above 750,000", 0.1, 0, 100000, 1000000,
         QStringLiteral("Het hoogste garantiekapitaal mag maximaal € 750.000 zijn")},
        {"no target", 1, 0, 0, 100000, QStringLiteral("Er is geen doelkapitaal opgegeven.")},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        voorbeeldLijn(nep.nep(), g.helling, g.basis);
        auto m = kapitaal(g.doel, g.risico);
        EXPECT_EQ(m->bereken(7), 1) << g.wat;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.wat;
        EXPECT_EQ(nep.nep().openSessies, 0) << g.wat;
    }
}

TEST(OnderlingeKapitaal, TheLimitTextsTakeTheUsersThousandsSeparator)
{
    const ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
    EXPECT_EQ(OnderlingeKapitaalT::garantieKapitaalTeHoogTekst(),
              QStringLiteral("Het hoogste garantiekapitaal mag maximaal € 750,000 zijn"));
    EXPECT_EQ(OnderlingeKapitaalT::risicoDekkingTeGrootTekst(),
              QStringLiteral("De risicodekking mag niet groter zijn dan € 750,000."));
}

TEST(OnderlingeKapitaal, AWarningOfTheLibraryIsShownOnceAndNotFromTheComparison)
{
    const QString melding = tekst("STRING_MELDING=Let op: de premie is indicatief|CODE_MELDINGNIVEAU=1|");
    for (bool vergelijker : {false, true}) {
        NepBibliotheekT nep;
        MeldingenT meldingen;
        voorbeeldLijn(nep.nep(), 0.5, 70000, QString(), 1, melding);
        auto m = kapitaal(100000, 80000);
        m->set(&InvoerT::invoerVanuitVergelijker, vergelijker);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        // Every run warned; the user sees it once, at the end.
        EXPECT_EQ(nep.nep().berekenCodes.size(), 4);
        EXPECT_EQ(meldingen.teksten,
                  vergelijker ? QStringList() : QStringList{QStringLiteral("Let op: de premie is indicatief")});
        if (!vergelijker) {
            EXPECT_EQ(meldingen.soorten.first(), VerzekeringBlackboxT::MeldingSoortT::Waarschuwing);
        }
        EXPECT_TRUE(m->foutmelding.isEmpty());
    }
}

TEST(OnderlingeKapitaal, TheCommonReadOut)
{
    NepBibliotheekT nep;
    const QString waarden = tekst(
        "GEM_HIST_WINST_PERCENTAGE=6.1|PRODUCTRENDEMENT_WINST_PERCENTAGE_FB=3.5|WINST_PERCENTAGE_FB=4|"
        "PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=104|VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=104000|"
        "GEGARANDEERD_KAPITAAL=100000|PERCENTAGE_TOTALE_KOSTEN=1|TOTALE_KOSTEN=500|"
        "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=130000|VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE=115000|"
        "BEDRAG_NHG_VOORBEELD_RENDEMENT_PROGNOSE=116000|BEDRAG_PREMIE_PERIODIEK=300|PREMIE_IS_1E_VERZEKERDE=9|"
        "DATUM_EINDE_PREMIEBETALING_IS_1E_VERZEKERDE=20410101|PREMIE_IS_2E_VERZEKERDE=0|"
        "GEM_HIST_WINST_PERCENTAGE_60_PROCENT=3.66|PRODUCTRENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE=4.3|"
        "PREMIE_KINDERDEKKING=1.5|VOORBEELDWINSTKAPITAAL_GEM_HIST_WINST_PERCENTAGE=30000|"
        "TOTALE_INLEG_VERZEKERING=72000|BRUTORENDEMENT_GEGARANDEERD_KAPITAAL=3|KOSTEN_VERZEKERING=800|"
        "RISICO_INDICATIE_FB=Laag|AFSLUITPROVISIE_TP_BELONINGSTRANSPARANTIE=250|DATUM_EIND_PROV_TP=20310101|"
        "GEZONDHEIDSWAARBORG_1E_VERZEKERDE=KEURING|PREMIE_DUBO_1E_VERZEKERDE=0|PREMIE_DUBO=2.5|"
        "PERCENTAGE_PRODUCTRENDEMENT_REKENRENTE=2.5|PERCENTAGE_PREMIE_REKENRENTE=3|"
        "PRODUCTRENDEMENT_GEM_HIST_WINST_PERCENTAGE=5.6|OMSCHRIJVING_PRODUCT=Zeker+|");
    nep.nep().bereken = [waarden](const QString &, const QString &, const QString &) {
        return AntwoordT{0, tekst("1LEV|WINST|"), waarden, QString()};
    };
    auto m = kapitaal(130000, 100000);
    m->set(&InvoerT::invoerGarantieKapitaal, 100000.0);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    m->set(&InvoerT::invoerBedrijfsSparen, true);
    m->set(&InvoerT::invoerMetDoelkapitaal, true);
    m->set(&InvoerT::invoerDoelkapitaalBedrag, 130000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const UitvoerT &u = m->uitvoer();
    const OnderlingeUitvoerT &o = m->onderlingeUitvoer();
    // The waiver premium of the first insured is part of the premium.
    EXPECT_DOUBLE_EQ(u.uitvoerPremie, 309);
    EXPECT_DOUBLE_EQ(o.premieVrijstelling[0], 9);
    EXPECT_EQ(o.eindePremieVrijstelling[0], MakeDate(1, 1, 2041));
    EXPECT_EQ(o.eindePremieVrijstelling[1], 0);
    EXPECT_DOUBLE_EQ(u.uitvoerKapitaal, 130000);
    EXPECT_DOUBLE_EQ(u.uitvoerKapitaal3, 130000);
    EXPECT_DOUBLE_EQ(u.uitvoerKapitaal2, 115000);
    EXPECT_DOUBLE_EQ(o.voorbeeldKapitaal4, 104000);
    EXPECT_DOUBLE_EQ(o.voorbeeldKapitaal2, 116000);
    EXPECT_DOUBLE_EQ(u.uitvoerGarantieKapitaal, 100000);
    EXPECT_DOUBLE_EQ(u.uitvoerAanvangsStorting, 5000);
    EXPECT_DOUBLE_EQ(o.winstPercentage4, 4);
    EXPECT_DOUBLE_EQ(o.productRendement4, 3.5);
    EXPECT_DOUBLE_EQ(o.totaleKosten, 500);
    EXPECT_DOUBLE_EQ(o.winstPercentageHistorisch, 6.1);
    EXPECT_DOUBLE_EQ(o.winstPercentage60, 3.66);
    EXPECT_DOUBLE_EQ(o.premieKinderdekking, 1.5);
    EXPECT_DOUBLE_EQ(o.voorbeeldWinstKapitaalHistorisch, 30000);
    EXPECT_EQ(o.totaleInleg, (std::array<double, 3>{72000, 72000, 72000}));
    EXPECT_DOUBLE_EQ(o.brutoRendementGarantie, 3);
    EXPECT_DOUBLE_EQ(o.kostenVerzekering, 800);
    EXPECT_EQ(o.risicoIndicatie, QStringLiteral("Laag"));
    EXPECT_DOUBLE_EQ(o.afsluitProvisieTP, 250);
    EXPECT_EQ(o.eindeProvisieTP, MakeDate(1, 1, 2031));
    EXPECT_TRUE(o.bedrijfsSparen);
    EXPECT_TRUE(o.metDoelkapitaal);
    EXPECT_DOUBLE_EQ(o.doelkapitaalBedrag, 130000);
    EXPECT_EQ(o.keuringNodig, 1);
    // One insured: the first extra-cover premium, or the general one when
    // that is 0.
    EXPECT_DOUBLE_EQ(o.premieDubo[0], 2.5);
    // Key "30": the guaranteed capital per insured person is the amount.
    EXPECT_DOUBLE_EQ(u.uitvoerGarantieKapitaalClient, 100000);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementGemiddeld, 6.1);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementPessimistisch, 2.5);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementStandaard, 3);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementKeuze, 5.6);
    EXPECT_EQ(o.productOmschrijving, QStringLiteral("Zeker+"));
    EXPECT_EQ(o.tariefSleutel, QStringLiteral("30"));
    EXPECT_EQ(u.uitvoerTariefcode, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(o.rekenrente, 3);
    EXPECT_TRUE(o.winstdelingAan);
    // The summary: the term in whole years rounded up and the example
    // capital by choice.
    EXPECT_EQ(m->uitvoerTotaalResultaat().Jaar, 20);
    EXPECT_DOUBLE_EQ(m->uitvoerTotaalResultaat().KapitaalKeuze, 130000);
}

TEST(OnderlingeKapitaal, TheExampleCapitalByTheChosenReturn)
{
    struct Geval
    {
        double rendement, kapitaal;
    };
    for (const Geval g : {Geval{6.1, 130000}, Geval{4.8, 115000}, Geval{4.0, 104000}, Geval{5.0, 130000}}) {
        NepBibliotheekT nep;
        nep.nep().bereken = [](const QString &, const QString &, const QString &) {
            return AntwoordT{0, QString(),
                             tekst("PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=104|"
                                   "VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=104000|"
                                   "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=130000|"
                                   "VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE=115000|"
                                   "BEDRAG_PREMIE_PERIODIEK=300|"),
                             QString()};
        };
        auto m = kapitaal(100000, 100000);
        m->set(&InvoerT::invoerGarantieKapitaal, 100000.0);
        m->set(&InvoerT::invoerRendement, g.rendement);
        ASSERT_EQ(m->bereken(7), 0) << g.rendement;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, g.kapitaal) << g.rendement;
    }
}

TEST(OnderlingeKapitaal, TheClauseFlagsFromTheResultCodes)
{
    struct Geval
    {
        const char *codes;
        bool winstAan, winstUit, premieAan, premieUit, wibl, wibol;
        std::array<bool, 8> keuring;
    };
    const Geval gevallen[] = {
        // Flag 8: no code of a second insured and "DEKLEV" (also found in
        // "NDEKLEV": the words are searched as plain text).
        {"1LEV|WINST|PREMIE|NKEUR0VZ1|NKEUR3VZ1|NKEUR2VZ1|DEKLEV|WIBL|", true, false, true, false, true, false,
         {true, false, false, false, false, false, false, true}},
        {"1LEV|NWINST|NPREMIE|NKEUR2VZ1|NKEUR3VZ1|NDEKLEV|", false, true, false, true, false, false,
         {true, true, false, false, false, false, false, true}},
        {"2LEV|NKEUR0VZ1|NKEUR0VZ2|NKEURLFT1VZ1|DEKLEV|WIBOL|", false, false, false, false, false, true,
         {false, false, false, false, true, false, true, true}},
    };
    for (const Geval &g : gevallen) {
        OnderlingeUitvoerT u;
        onderlinge::leesClausules(onderlinge::AntwoordT(tekst(g.codes)), u);
        EXPECT_EQ(u.winstdelingAan, g.winstAan) << g.codes;
        EXPECT_EQ(u.winstdelingUit, g.winstUit) << g.codes;
        EXPECT_EQ(u.premieClausuleAan, g.premieAan) << g.codes;
        EXPECT_EQ(u.premieClausuleUit, g.premieUit) << g.codes;
        EXPECT_EQ(u.dekkingWIBL, g.wibl) << g.codes;
        EXPECT_EQ(u.dekkingWIBOL, g.wibol) << g.codes;
        EXPECT_EQ(u.keuring, g.keuring) << g.codes;
    }
}

TEST(OnderlingeKapitaal, ATermOfTenYearsFromJanuaryGivesElevenReportedResults)
{
    const std::vector<onderlinge::JaarPuntT> punten = onderlinge::jaarPunten(1, 120);
    ASSERT_EQ(punten.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(punten[std::size_t(i)].maandTelling, 12 * (i + 1));
        EXPECT_EQ(punten[std::size_t(i)].jaar, i + 1);
    }
    EXPECT_EQ(punten[10].maandTelling, 121);
    EXPECT_EQ(punten[10].jaar, 10);
    for (const onderlinge::JaarPuntT &p : punten)
        EXPECT_TRUE(p.gerapporteerd);

    // Through the module: each result reads the next item of each series.
    NepBibliotheekT nep;
    QStringList items;
    for (int i = 1; i <= 11; ++i)
        items << QString::number(i * 1000);
    const QString reeks = items.join(QLatin1Char('~'));
    nep.nep().bereken = [reeks](const QString &, const QString &, const QString &) {
        return AntwoordT{0, QString(),
                         tekst(QStringLiteral("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=100000|BEDRAG_PREMIE_PERIODIEK=1|"
                                              "AFKOOPWAARDE_GARANTIEKAPITAAL=%1|AFKOOPWAARDE_GEM_HIST_WINST_PERCENTAGE=%1|"
                                              "DATUM_BEREKENING_AFKOOP=20270101~20280101|")
                                   .arg(reeks)
                                   .toUtf8()
                                   .constData()),
                         QString()};
    };
    auto m = kapitaal(100000, 100000);
    zetLooptijd(*m, 120);
    m->set(&InvoerT::invoerGarantieKapitaal, 100000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const auto &rijen = m->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 11u);
    EXPECT_EQ(rijen[10].Jaar, 10);
    EXPECT_DOUBLE_EQ(rijen[10].AfkoopWaarde, 11000);
    EXPECT_DOUBLE_EQ(rijen[3].KapitaalGemiddeld, 4000);
    // At 6.1 % the chosen capital is the historical surrender value.
    EXPECT_DOUBLE_EQ(rijen[3].KapitaalKeuze, 4000);
    EXPECT_EQ(rijen[1].DatumBerekeningAfkoop, 20280101);
    EXPECT_EQ(rijen[2].DatumBerekeningAfkoop, 0);
}

TEST(OnderlingeKapitaal, TheYearsBetweenReportedOnesAreInterpolated)
{
    // 30 years from January: results at years 1..30 and the last offset;
    // reported are 1..10, 15, 20, 25, 30 and the last.
    const std::vector<onderlinge::JaarPuntT> punten = onderlinge::jaarPunten(1, 360);
    ASSERT_EQ(punten.size(), 31u);
    std::vector<BlackBoxJaarResultaatT> rijen(punten.size());
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const double w = punten[i].gerapporteerd ? 1000.0 * double(i + 1) : 1.0;
        rijen[i].KapitaalKeuze = w;
        rijen[i].AfkoopWaarde = w;
        rijen[i].SomBetaaldePremies = w;
        rijen[i].KapitaalGemiddeld2 = w;
        rijen[i].KapitaalGemiddeld = w;
    }
    EXPECT_FALSE(punten[25].gerapporteerd);
    EXPECT_TRUE(punten[24].gerapporteerd && punten[29].gerapporteerd);
    // Year 30 a little off the line: the step is rounded half to even.
    rijen[29].KapitaalKeuze = 30002.5;
    onderlinge::interpoleer(rijen, 360);
    // Years 26 to 29 between the 25th (25,000) and the 30th.
    for (int jaar = 26; jaar <= 29; ++jaar) {
        EXPECT_DOUBLE_EQ(rijen[std::size_t(jaar - 1)].AfkoopWaarde, 1000.0 * jaar) << jaar;
        EXPECT_DOUBLE_EQ(rijen[std::size_t(jaar - 1)].KapitaalKeuze, 25000 + 1000.0 * (jaar - 25)) << jaar;
    }
    // Years 11 to 14 and the other spans as well; the value read only for
    // the chart is left alone.
    EXPECT_DOUBLE_EQ(rijen[11].SomBetaaldePremies, 12000);
    EXPECT_DOUBLE_EQ(rijen[16].KapitaalGemiddeld2, 17000);
    EXPECT_DOUBLE_EQ(rijen[21].AfkoopWaarde, 22000);
    EXPECT_DOUBLE_EQ(rijen[12].KapitaalGemiddeld, 1.0);

    // 25 years from January: 26 results, no fourth span.
    const std::vector<onderlinge::JaarPuntT> kort = onderlinge::jaarPunten(1, 300);
    ASSERT_EQ(kort.size(), 26u);
    std::vector<BlackBoxJaarResultaatT> r2(kort.size());
    for (std::size_t i = 0; i < kort.size(); ++i)
        r2[i].AfkoopWaarde = kort[i].gerapporteerd ? 1000.0 * double(i + 1) : 1.0;
    onderlinge::interpoleer(r2, 300);
    EXPECT_DOUBLE_EQ(r2[24].AfkoopWaarde, 25000);
    EXPECT_DOUBLE_EQ(r2[22].AfkoopWaarde, 23000);
}

} // namespace ogtest
