// The members of the Onderlinge family: the annuity build-up, target saving
// and the study insurance (rows of one class), and the funeral insurance.

#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

namespace ogtest {

namespace {

// The series of one reported point, as many items as there are points.
QString reeks(int anAantal, double aStap)
{
    QStringList items;
    for (int i = 1; i <= anAantal; ++i)
        items << QString::number(aStap * i, 'f', 2);
    return items.join(QLatin1Char('~'));
}

std::unique_ptr<OnderlingeDoelsparenBBT> doel(const char *aCode, int aMaanden)
{
    auto m = lid<OnderlingeDoelsparenBBT>(aCode);
    standaardGeval(*m, QString(), 0);
    zetLooptijd(*m, aMaanden);
    m->set(&InvoerT::invoerKapitaal, 25000.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    return m;
}

} // namespace

TEST(OnderlingeLeden, TheRegisteredMembersAndTheirRows)
{
    struct Geval
    {
        const char *code, *naam;
        int vorm;
        const char *groep;
        std::vector<int> posities;
        int verzekerden;
    };
    const Geval gevallen[] = {
        {"OLLYF", "Onderlinge Lijfrenteopbouw", 9, "LYFKV", {7, 8, 21}, 2},
        {"OLDS", "Onderlinge Doelverzekeren (inclusief risicodekking)", 12, "KSPR", {7, 21}, 1},
        {"OLSV", "Onderlinge Studieverzekering (inclusief risicodekking)", 12, "KSPR", {7, 21}, 1},
    };
    for (const Geval &g : gevallen) {
        auto m = lid<OnderlingeBaseBBT>(g.code);
        ASSERT_TRUE(m) << g.code;
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(g.naam));
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Onderlinge 's Gravenhage U.A."));
        EXPECT_EQ(m->MaatschappijID(), 121);
        EXPECT_EQ(m->VerzekeringsVorm(), g.vorm);
        EXPECT_EQ(m->ProductGroep(), QLatin1String(g.groep));
        EXPECT_EQ(m->info().AantalMogelijkeVerzekerden, g.verzekerden) << g.code;
        EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 5})) << g.code;
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            EXPECT_EQ(m->UitgangsPositie().mogelijk(p),
                      std::find(g.posities.begin(), g.posities.end(), p) != g.posities.end())
                << g.code << " " << p;
    }
    EXPECT_TRUE(lid<OnderlingeLijfrenteBBT>("OLLYF"));
    EXPECT_TRUE(lid<OnderlingeDoelsparenBBT>("OLSV"));

    auto uitvaart = maakOnderlinge(kOnderlingeUitvaartRij);
    EXPECT_EQ(uitvaart->VerzekeringsVorm(), 11);
    EXPECT_EQ(uitvaart->ProductGroep(), QStringLiteral("BGRF"));
    EXPECT_TRUE(uitvaart->GetCode().isEmpty());
}

TEST(OnderlingeLeden, TheAnnuityBuildUpByItsTariffChoice)
{
    struct Geval
    {
        int positie;
        int keuze;
        const char *code;
        const char *uitgangspunt;
        const char *bedrag;
    };
    const Geval gevallen[] = {
        {31, 1, "20", "PEXIS", "1200.00"},
        {32, 5, "58", "KAP", "80000.00"},
        {31, 6, "60", "PEXIS", "1200.00"},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        nep.nep().productLijst = tekst("CODE_PRODUCT=20|NAAM=6-30~CODE_PRODUCT=58|NAAM=6-76~CODE_PRODUCT=60|NAAM=6-79|");
        nep.nep().bereken = [](const QString &, const QString &, const QString &) {
            return AntwoordT{0, QString(),
                             tekst("GEM_HIST_WINST_PERCENTAGE=6.1|PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=1|"
                                   "VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=61000|GEGARANDEERD_KAPITAAL=52000|"
                                   "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=80000|"
                                   "VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE=70000|"
                                   "BEDRAG_UITKERING_BIJ_LEVEN=52000|BEDRAG_PREMIE_PERIODIEK=1850.25|"),
                             QString()};
        };
        auto m = lid<OnderlingeLijfrenteBBT>("OLLYF");
        InvoerT &in = m->invoerDirect();
        m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
        in.invoerlijfrenteBegindatumOpbouw = MakeDate(1, 2, 2026);
        in.invoerLijfrenteEinddatumOpbouw = MakeDate(1, 2, 2046);
        in.invoerLijfrentePeriodiekeInleg = 1200;
        in.invoerLijfrenteDoelkapitaal = 80000;
        in.invoerLijfrenteSoort = g.keuze;
        in.invoerOpbouwTermijn = 1;
        in.invoerLijfrenteGeboorteDatum1 = MakeDate(10, 5, 1980);
        in.invoerLijfrenteGeslacht1 = 1;
        m->foutmelding = QStringLiteral("oud");
        ASSERT_EQ(m->bereken(g.positie), 0) << g.keuze << m->foutmelding.toStdString();
        EXPECT_EQ(nep.nep().groepen, QStringList{QStringLiteral("LYFKV")});
        EXPECT_EQ(nep.nep().sjabloonVragen, QStringList{QLatin1String(g.code) + QStringLiteral("|1|PRM|LYFKV|0")});
        EXPECT_EQ(m->TariefSleutel(), g.keuze == 1 ? QStringLiteral("6-30") : g.keuze == 5 ? QStringLiteral("6-76")
                                                                                          : QStringLiteral("6-79"));
        const QString p = nep.nep().productInvoeren.first();
        EXPECT_EQ(veld(p, QStringLiteral("CODE_CLAUSULERING")), QStringLiteral("VOLDG"));
        EXPECT_EQ(veld(p, QStringLiteral("DATUM_INGANG")), QStringLiteral("20260201"));
        EXPECT_EQ(veld(p, QStringLiteral("DATUM_EIND")), QStringLiteral("20460201"));
        EXPECT_EQ(veld(p, QStringLiteral("CODE_UITGANGSPUNT")), QLatin1String(g.uitgangspunt));
        EXPECT_EQ(veld(p, QStringLiteral("BEDRAG_UITGANGSPUNT")), QLatin1String(g.bedrag));
        EXPECT_EQ(veld(p, QStringLiteral("CODE_TERMIJN")), QStringLiteral("12"));
        EXPECT_EQ(veld(p, QStringLiteral("CODE_TARIEF_WINST")), QStringLiteral("LEVEN"));
        EXPECT_EQ(veld(p, QStringLiteral("VLAG_NETPRICING")), QStringLiteral("1"));
        EXPECT_EQ(leesbaar(nep.nep().personenInvoeren.first()),
                  leesbaar(tekst("DATUM_GEB_VZ1=19800510|CODE_GESLACHT_VZ1=V|PERC_REND_ACT=3.0000|")));
        const UitvoerT &u = m->uitvoer();
        EXPECT_DOUBLE_EQ(u.uitvoerLijfrenteEindkapitaal, g.positie == 31 ? 52000 : 0);
        EXPECT_DOUBLE_EQ(u.uitvoerLijfrentePeriodiekeInleg, g.positie == 32 ? 1850.25 : 0);
        EXPECT_DOUBLE_EQ(u.uitvoerGarantieKapitaal, 52000);
        EXPECT_DOUBLE_EQ(m->onderlingeUitvoer().voorbeeldKapitaalHistorisch, 80000);
        EXPECT_DOUBLE_EQ(m->onderlingeUitvoer().voorbeeldKapitaal4, 61000);
        EXPECT_DOUBLE_EQ(m->onderlingeUitvoer().voorbeeldKapitaal2, 70000);
        EXPECT_TRUE(m->foutmelding.isEmpty());
    }

    // Another choice gives no key and no code: the library is asked for an
    // empty code and refuses.
    NepBibliotheekT nep;
    nep.nep().foutIngang = QStringLiteral(PD_INGANG_PRODUCTINVOER);
    auto m = lid<OnderlingeLijfrenteBBT>("OLLYF");
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    m->invoerDirect().invoerLijfrenteSoort = 2;
    EXPECT_EQ(m->bereken(31), 1);
    EXPECT_EQ(nep.nep().sjabloonVragen, QStringList{QStringLiteral("|1|PRM|LYFKV|0")});
}

TEST(OnderlingeLeden, TheFuneralInsuranceBySingleOrPeriodicPremium)
{
    for (bool koopsom : {true, false}) {
        NepBibliotheekT nep;
        nep.nep().sjabloon = tekst("DATUM_INGANG|BEDRAG_UITGANGSPUNT|CODE_TERMIJN|CODE_TARIEF_WINST|CODE_CLAUSULERING|"
                                   "DATUM_EIND_PREMIEBET|");
        nep.nep().bereken = [](const QString &, const QString &, const QString &) {
            return AntwoordT{0, QString(), tekst("BEDRAG_KOOPSOM=3150.40|BEDRAG_PREMIE_PERIODIEK=18.75|"), QString()};
        };
        auto m = maakOnderlinge(kOnderlingeUitvaartRij);
        standaardGeval(*m, QString(), 7500);
        zetLooptijd(*m, 240, koopsom ? 0 : 1);
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_EQ(nep.nep().sjabloonVragen,
                  QStringList{koopsom ? QStringLiteral("P10|1|KPS|BGRF|0") : QStringLiteral("P10|1|PRM|BGRF|0")});
        // No clause, no end date, no profit tariff; the term and the end of
        // the premium payment only with a periodic premium. "DATUM_EIND" is
        // found inside "DATUM_EIND_PREMIEBET" and sent without a value.
        EXPECT_EQ(leesbaar(nep.nep().productInvoeren.first()),
                  koopsom ? QStringLiteral("|DATUM_INGANG=20260101||BEDRAG_UITGANGSPUNT=7500.00||||")
                          : QStringLiteral("|DATUM_INGANG=20260101||BEDRAG_UITGANGSPUNT=7500.00|CODE_TERMIJN=1||"
                                           "DATUM_EIND_PREMIEBET=20410101|"));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, koopsom ? 3150.40 : 18.75);
    }
}

TEST(OnderlingeLeden, TargetSavingShowsTheSurrenderValueOrMinusOneForAnUnreportedYear)
{
    // 35 years from January: years 1..35 and the last offset; reported are
    // 1..10, 15, 20, 25, 30 and the last; years 11..29 are interpolated and
    // 31..35 stay unreported.
    NepBibliotheekT nep;
    const int punten = 15;
    const QString waarden = tekst(QStringLiteral("GEM_HIST_WINST_PERCENTAGE=6.1|BEDRAG_PREMIE_PERIODIEK=45.10|"
                                                 "GEGARANDEERD_KAPITAAL=21000|VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=33000|"
                                                 "PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=1|"
                                                 "VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=25000|"
                                                 "BEDRAG_UITKERING_BIJ_OVERLEDEN_ZIJN=25000|AFKOOPWAARDE_GARANTIEKAPITAAL=%1|"
                                                 "AFKOOPWAARDE_FB=%2|")
                                      .arg(reeks(punten, 600), reeks(punten, 700))
                                      .toUtf8()
                                      .constData());
    nep.nep().bereken = [waarden](const QString &, const QString &, const QString &) {
        return AntwoordT{0, QString(), waarden, QString()};
    };
    auto m = doel("OLDS", 420);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 45.10);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerGarantieKapitaal, 21000);
    EXPECT_DOUBLE_EQ(m->onderlingeUitvoer().voorbeeldKapitaalHistorisch, 33000);
    EXPECT_DOUBLE_EQ(m->onderlingeUitvoer().voorbeeldKapitaal4, 25000);
    EXPECT_DOUBLE_EQ(m->onderlingeUitvoer().overlijdensUitkering, 25000);
    const auto &rijen = m->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 36u);
    // Reported and interpolated years show the surrender value of the
    // guaranteed capital.
    EXPECT_DOUBLE_EQ(rijen[0].KapitaalKeuze, 600);
    EXPECT_DOUBLE_EQ(rijen[9].KapitaalKeuze, 6000);
    EXPECT_DOUBLE_EQ(rijen[14].KapitaalKeuze, 6600);
    EXPECT_DOUBLE_EQ(rijen[12].KapitaalKeuze, rijen[12].AfkoopWaarde);
    for (int jaar = 31; jaar <= 35; ++jaar)
        EXPECT_DOUBLE_EQ(rijen[std::size_t(jaar - 1)].KapitaalKeuze, -1.0) << jaar;
    EXPECT_DOUBLE_EQ(rijen[35].KapitaalKeuze, 9000);

    // The study insurance calculates alike; only name and code differ.
    const QStringList productInvoeren = nep.nep().productInvoeren;
    const QStringList personenInvoeren = nep.nep().personenInvoeren;
    const QStringList sjabloonVragen = nep.nep().sjabloonVragen;
    nep.nep() = NepOnderlingeT{};
    nep.nep().bereken = [waarden](const QString &, const QString &, const QString &) {
        return AntwoordT{0, QString(), waarden, QString()};
    };
    auto s = doel("OLSV", 420);
    ASSERT_EQ(s->bereken(7), 0) << s->foutmelding.toStdString();
    EXPECT_EQ(nep.nep().productInvoeren, productInvoeren);
    EXPECT_EQ(nep.nep().personenInvoeren, personenInvoeren);
    EXPECT_EQ(nep.nep().sjabloonVragen, sjabloonVragen);
    EXPECT_EQ(sjabloonVragen, QStringList{QStringLiteral("P40|1|PRM|KSPR|0")});
    ASSERT_EQ(s->uitvoerJaarResultaten().size(), rijen.size());
    for (std::size_t i = 0; i < rijen.size(); ++i)
        EXPECT_DOUBLE_EQ(s->uitvoerJaarResultaten()[i].KapitaalKeuze, rijen[i].KapitaalKeuze) << i;
    EXPECT_DOUBLE_EQ(s->uitvoer().uitvoerPremie, m->uitvoer().uitvoerPremie);
}

TEST(OnderlingeLeden, TheProductInputOfTargetSaving)
{
    NepBibliotheekT nep;
    auto m = doel("OLDS", 180);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(leesbaar(nep.nep().productInvoeren.first()),
              leesbaar(tekst("|VLAG_RENDEMENTNHG=1|DATUM_INGANG=20260101|DATUM_EIND=20410101|CODE_UITGANGSPUNT=KAP|"
                             "BEDRAG_UITGANGSPUNT=25000.00|CODE_TERMIJN=1|PREMIE_EERSTE=|VLAG_WINSTDELEND=1|"
                             "CODE_TARIEF_WINST=TFIX|VLAG_WINSTGARANTIE=|PERC_KAP_LEVEN=0.0000|VLAG_IS_VZ1=0|"
                             "VLAG_IS_VZ2=0|LFT_VERHOGING_VZ1=0|LFT_VERHOGING_VZ2=0||PERC_INBOUW_PROV=0.000|"
                             "VLAG_NETPRICING=0|PERC_AFSL_PROV_KETEN=0.000|ROOKGEDRAG_VZ1=N|ROOKGEDRAG_VZ2=R|"
                             "PERC_ANNUITEIT=0.00|PERC_KAP_DALEND=1||DOELVERMOGEN=25000.00|VOORBEELDRENDEMENT=4.0000||"
                             "CODE_DOELKAPITAAL=F|")));
}

} // namespace ogtest
