// The Onderlinge base against the in-process library: loading, the rate
// check, the ages, the session with its texts, the product and persons
// inputs, the tariff keys of term life and the results by kind.

#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/productdb/BlackboxSettings.h"
#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

namespace ogtest {

namespace {

const QString kLaadFout = QStringLiteral("Het bestand prdf_og.dll kan niet worden benaderd.\rHierdoor kunnen "
                                         "berekeningen voor Onderlinge 's Gravenhage niet worden gemaakt.");

std::unique_ptr<OnderlingeBaseBBT> risico()
{
    auto m = maakOnderlinge(risicoRij());
    standaardGeval(*m, QStringLiteral("Gelijkblijvend"), 150000);
    return m;
}

} // namespace

TEST(OnderlingeBase, ClassValuesCoversAndCapabilities)
{
    auto m = maakOnderlinge(kapitaalRij());
    EXPECT_EQ(m->VerzekeringsNaam(), QStringLiteral("OnderlingeBase"));
    EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Onderlinge 's Gravenhage U.A."));
    EXPECT_EQ(m->MaatschappijID(), 121);
    EXPECT_EQ(m->VerzekeringsVorm(), 1);
    EXPECT_EQ(m->ProductGroep(), QStringLiteral("HYP"));
    EXPECT_EQ(m->BibliotheekNaam(), QStringLiteral("prdf_og.dll"));
    EXPECT_EQ(m->info().infoBeroepsKlassen, QStringList{QStringLiteral("11")});
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 5}));
    EXPECT_FALSE(m->info().infoPremieDepotMogelijk);
    EXPECT_FALSE(m->info().RendementKeuzeNietVrij);
    EXPECT_TRUE(m->info().RendementInfoTekst.isEmpty());
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 8 || p == 21) << p;

    struct Dekking
    {
        const char *naam;
        bool bedrag, daaltNaar, percentage;
        int invoerType, type, volgorde;
        bool bedragenGelijk;
    };
    const Dekking dekkingen[] = {
        {"Gelijkblijvend overlijdensrisico", true, false, false, 2, 0, 1, true},
        {"Premierestitutie", false, false, false, 0, 4, 2, false},
        {"Gelijkblijvend", true, false, false, 2, 0, 3, true},
        {"Lineair dalend", true, true, false, 3, 1, 4, true},
        {"Annuitair dalend", true, false, true, 4, 2, 5, true},
    };
    QStringList namen;
    for (const Dekking &d : dekkingen) {
        const QString naam = QString::fromUtf8(d.naam);
        namen << naam;
        const auto c = m->GetRisicoDekking(naam);
        ASSERT_TRUE(c) << d.naam;
        EXPECT_EQ(c->bedrag, d.bedrag) << d.naam;
        EXPECT_EQ(c->bedragdaaltnaar, d.daaltNaar) << d.naam;
        EXPECT_EQ(c->percentage, d.percentage) << d.naam;
        EXPECT_EQ(c->dekkinginvoertype, d.invoerType) << d.naam;
        EXPECT_EQ(c->dekkingtype, d.type) << d.naam;
        EXPECT_EQ(c->volgorde, d.volgorde) << d.naam;
        EXPECT_TRUE(c->naam.isEmpty()) << d.naam;
        EXPECT_TRUE(m->DekkingsMethodenGelijk(naam)) << d.naam;
        EXPECT_EQ(m->VerzekerdeBedragenGelijk(naam), d.bedragenGelijk) << d.naam;
    }
    EXPECT_EQ(m->info().infoRisicoDekkingen, namen);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("gelijkblijvend")));
    EXPECT_FALSE(m->DekkingsMethodenGelijk(QStringLiteral("Onbekend")));

    // The three example returns.
    const double verwacht[] = {0, 6.1, 4.8, 4.0, 0};
    for (int keuze = 0; keuze <= 4; ++keuze)
        EXPECT_DOUBLE_EQ(m->getinfoRendementKeuze(keuze, false), verwacht[keuze]) << keuze;
}

TEST(OnderlingeBase, AMissingLibraryFailsEveryCalculationWithTheSameText)
{
    bridgetest::ProgrammaMapT map;
    // A file by that name that is no library.
    map.leegBestand(QStringLiteral("prdf_og.dll"));
    bridgetest::NepOpenerT opener;
    ScopedBibliotheekOpenerT scope(opener);
    const ScopedClockOverrideT klok(testMoment());
    auto m = risico();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kLaadFout);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kLaadFout);
    // Looked for once.
    EXPECT_EQ(opener.geopend.size(), 1);
    EXPECT_TRUE(m->RekenmoduleGeladen);
}

TEST(OnderlingeBase, ALibraryWithoutEveryEntryCountsAsMissing)
{
    NepBibliotheekT nep;
    // The same file without the entry the program never calls.
    nep.opener().voegToe(QStringLiteral("prdf_og.dll"),
                         {{PD_INGANG_INITIALISEER, reinterpret_cast<void *>(&nepInit)},
                          {PD_INGANG_AANWENDINGEN, reinterpret_cast<void *>(&nepAanwendingen)},
                          {PD_INGANG_PRODUCTEN, reinterpret_cast<void *>(&nepProducten)},
                          {PD_INGANG_PRODUCTINVOER, reinterpret_cast<void *>(&nepProductInvoer)},
                          {PD_INGANG_BEREKEN, reinterpret_cast<void *>(&nepBereken)},
                          {PD_INGANG_BEEINDIG, reinterpret_cast<void *>(&nepBeeindig)},
                          {PD_INGANG_REKENRENTE, reinterpret_cast<void *>(&nepRekenrente)}});
    auto m = risico();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kLaadFout);
    EXPECT_TRUE(nep.nep().aanroepen.isEmpty());
}

TEST(OnderlingeBase, TheRateRowHoldsFromItsDateForFortyDaysToTheMoment)
{
    // The demonstration row of 1 December 2026, 3 %, check number 6119, as
    // the only row (as an update brings it).
    const TDateTime datum = MakeDate(1, 12, 2026);
    TestProductDbT eenRij(QStringLiteral("DELETE FROM onderlinge WHERE Datum <> 46357;"));
    struct Geval
    {
        const char *wanneer;
        TDateTime nu;
        bool goed;
    };
    const Geval gevallen[] = {
        {"the date itself, at midnight", datum, true},
        {"the date itself, in the evening", datum + 0.9, true},
        {"39 days later, at the end of the day", datum + 39 + 0.999, true},
        {"40 days later, a second after midnight", datum + 40 + 1.0 / 86400, false},
        {"40 days later, at noon", datum + 40.5, false},
        {"a day before the date (a date in the future)", datum - 1 + 0.5, false},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        const ScopedClockOverrideT klok(g.nu);
        auto m = maakOnderlinge(risicoRij(), eenRij.db());
        standaardGeval(*m, QStringLiteral("Gelijkblijvend"), 150000);
        EXPECT_EQ(m->bereken(7), g.goed ? 0 : 1) << g.wanneer;
        if (g.goed) {
            EXPECT_EQ(nep.nep().rekenrenteTeksten,
                      QStringList{tekst("VERSIE_NR=Demonstratie prdf_og 1.0|DATUM_INGANG=20261201|"
                                        "PERC_REKENRENTE=3.0000|CONTROLE_GETAL=6119")})
                << g.wanneer;
            EXPECT_EQ(m->GetVersie(), QStringLiteral("Demonstratie prdf_og 1.0"));
        } else {
            EXPECT_EQ(m->foutmelding, OnderlingeBaseBBT::rekenrenteFoutTekst()) << g.wanneer;
            // Refused before the library is asked.
            EXPECT_TRUE(nep.nep().aanroepen.isEmpty()) << g.wanneer;
        }
    }
}

TEST(OnderlingeBase, WithSeveralRowsTheLatestThatHasStartedHolds)
{
    // The shipped rows run every 30 days from 1 December 2026 to 5 August
    // 2037, so the demonstration rate never runs out: each moment takes the
    // row of its period, with that row's date and check number.
    struct Geval
    {
        const char *wanneer;
        TDateTime nu;
        const char *tekst;
    };
    const Geval gevallen[] = {
        {"the first row's own day", MakeDate(1, 12, 2026) + 0.5,
         "DATUM_INGANG=20261201|PERC_REKENRENTE=3.0000|CONTROLE_GETAL=6119"},
        {"the second row's day, at midnight", MakeDate(31, 12, 2026),
         "DATUM_INGANG=20261231|PERC_REKENRENTE=3.0000|CONTROLE_GETAL=6149"},
        {"past the first row's 40 days", MakeDate(10, 1, 2027) + 0.5,
         "DATUM_INGANG=20261231|PERC_REKENRENTE=3.0000|CONTROLE_GETAL=6149"},
        {"the last row, 39 days on", MakeDate(5, 8, 2037) + 39.5,
         "DATUM_INGANG=20370805|PERC_REKENRENTE=3.0000|CONTROLE_GETAL=6020"},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        const ScopedClockOverrideT klok(g.nu);
        auto m = risico();
        EXPECT_EQ(m->bereken(7), 0) << g.wanneer << ": " << m->foutmelding.toStdString();
        EXPECT_EQ(nep.nep().rekenrenteTeksten,
                  QStringList{tekst((std::string("VERSIE_NR=Demonstratie prdf_og 1.0|") + g.tekst).c_str())})
            << g.wanneer;
    }
    // Before the first row and after the last one's 40 days the rate is
    // refused, before the library is asked.
    for (const TDateTime nu : {MakeDate(30, 11, 2026) + 0.5, MakeDate(5, 8, 2037) + 40.5}) {
        NepBibliotheekT nep;
        const ScopedClockOverrideT klok(nu);
        auto m = risico();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, OnderlingeBaseBBT::rekenrenteFoutTekst());
        EXPECT_TRUE(nep.nep().aanroepen.isEmpty());
    }
}

TEST(OnderlingeBase, TheLibraryOrAMissingRowRefusesTheRate)
{
    {
        NepBibliotheekT nep;
        nep.nep().rekenrenteResultaat = 1;
        auto m = risico();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("De huidige rekenrente van de Onderlinge 's Gravenhage is niet correct. "
                                                 "Neem contact op met de helpdesk."));
        EXPECT_EQ(nep.nep().aanroepen, QStringList{QStringLiteral(PD_INGANG_REKENRENTE)});
    }
    {
        NepBibliotheekT nep;
        TestProductDbT zonderRij(QStringLiteral("DELETE FROM onderlinge;"));
        auto m = maakOnderlinge(risicoRij(), zonderRij.db());
        standaardGeval(*m, QStringLiteral("Gelijkblijvend"), 150000);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, OnderlingeBaseBBT::rekenrenteFoutTekst());
    }
}

TEST(OnderlingeBase, EveryInsuredPersonIsAtLeastSixteenAtTheStart)
{
    struct Geval
    {
        const char *wie;
        bool partner;
        TDateTime geboorte;
        bool goed;
    };
    // The policy starts on 1 January 2026.
    const Geval gevallen[] = {
        {"client of 15", false, MakeDate(2, 1, 2010), false},
        {"client of exactly 16", false, MakeDate(1, 1, 2010), true},
        {"partner of 15", true, MakeDate(2, 1, 2010), false},
        {"partner of 16", true, MakeDate(31, 12, 2009), true},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        auto m = risico();
        if (g.partner)
            zetPartner(*m, 1, g.geboorte, QStringLiteral("Gelijkblijvend"), 150000);
        else
            m->set(&InvoerT::invoerGeboorteDatumClient, g.geboorte);
        EXPECT_EQ(m->bereken(7), g.goed ? 0 : 1) << g.wie;
        if (!g.goed) {
            EXPECT_EQ(m->foutmelding, QStringLiteral("De leeftijd van de verzekerden moet minimaal 16 jaar zijn."));
            EXPECT_FALSE(nep.nep().aanroepen.contains(QStringLiteral(PD_INGANG_INITIALISEER))) << g.wie;
        }
    }
}

TEST(OnderlingeBase, TheSessionRunsInOrderOverTheAreasAndIsClosed)
{
    NepBibliotheekT nep;
    auto m = risico();
    const QString map = QDir::currentPath();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    // The program folder is never made the current folder.
    EXPECT_EQ(QDir::currentPath(), map);
    EXPECT_EQ(nep.nep().aanroepen,
              (QStringList{PD_INGANG_REKENRENTE, PD_INGANG_INITIALISEER, PD_INGANG_AANWENDINGEN, PD_INGANG_PRODUCTEN,
                           PD_INGANG_PRODUCTINVOER, PD_INGANG_BEREKEN, PD_INGANG_BEEINDIG}));
    EXPECT_EQ(nep.nep().openSessies, 0);
    EXPECT_EQ(nep.nep().groepen, QStringList{QStringLiteral("HYP")});
    EXPECT_EQ(nep.nep().sjabloonVragen, QStringList{QStringLiteral("P20|1|PRM|HYP|0")});
    EXPECT_EQ(nep.nep().berekenCodes, QStringList{QStringLiteral("P20")});
    // Every area goes with its size.
    const QHash<QString, int> &g = nep.nep().groottes;
    EXPECT_EQ(g.value(QStringLiteral("melding")), 10240);
    EXPECT_EQ(g.value(QStringLiteral("aanwendingen")), 10240);
    EXPECT_EQ(g.value(QStringLiteral("producten")), 20481);
    EXPECT_EQ(g.value(QStringLiteral("sjabloon")), 10240);
    EXPECT_EQ(g.value(QStringLiteral("codes")), 10240);
    EXPECT_EQ(g.value(QStringLiteral("waarden")), 10240);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 12.34);
    EXPECT_TRUE(m->foutmelding.isEmpty());
    EXPECT_EQ(m->GekozenProductCode(), QStringLiteral("P20"));
}

TEST(OnderlingeBase, AFailingStepGivesItsTextAndClosesTheSession)
{
    struct Geval
    {
        const char *ingang;
        const char *tekst;
    };
    const Geval gevallen[] = {
        {PD_INGANG_INITIALISEER, "Fout tijdens de initialisatie van de onderlinge rekenmodule. (Initfunction)"},
        {PD_INGANG_AANWENDINGEN, "Fout tijdens de aanroep van de onderlinge rekenmodule. (BepaalAanwendigFunction)"},
        {PD_INGANG_PRODUCTEN, "Fout tijdens de aanroep van de onderlinge rekenmodule.(BepaalProductenFunction)"},
        {PD_INGANG_PRODUCTINVOER, "Fout tijdens de aanroep van de onderlinge rekenmodule.(BepaalInvoerFunction)"},
        // The library's own message of level 3.
        {PD_INGANG_BEREKEN, "nep mislukt"},
        {PD_INGANG_BEEINDIG, "Fout tijdens het afsluiten van de onderlinge rekenmodule."},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        nep.nep().foutIngang = QLatin1String(g.ingang);
        auto m = risico();
        EXPECT_EQ(m->bereken(7), 1) << g.ingang;
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst)) << g.ingang;
        // Opened and closed, also when a step after the opening failed.
        EXPECT_EQ(nep.nep().openSessies, 0) << g.ingang;
        const bool geopend = QLatin1String(g.ingang) != QLatin1String(PD_INGANG_INITIALISEER);
        EXPECT_EQ(nep.nep().aanroepen.count(QStringLiteral(PD_INGANG_BEEINDIG)), geopend ? 1 : 0) << g.ingang;
    }
}

TEST(OnderlingeBase, AnAnswerThatDoesNotFitItsAreaFails)
{
    NepBibliotheekT nep;
    nep.nep().bereken = [](const QString &, const QString &, const QString &) {
        return AntwoordT{0, QString(), QStringLiteral("BEDRAG_PREMIE_PERIODIEK=1") + QString(11000, QLatin1Char('x')),
                         QString()};
    };
    auto m = risico();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, AntwoordTeLangTekst(QStringLiteral("prdf_og.dll"), 10240));
    EXPECT_EQ(nep.nep().openSessies, 0);
}

TEST(OnderlingeBase, AnAnswerWithoutThePremiumIsNoResult)
{
    NepBibliotheekT nep;
    nep.nep().bereken = [](const QString &, const QString &, const QString &) {
        return AntwoordT{0, QString(), tekst("GEGARANDEERD_KAPITAAL=1|"), QString()};
    };
    auto m = risico();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("prdf_og.dll"), QStringLiteral("BEDRAG_PREMIE_PERIODIEK")));
    EXPECT_EQ(nep.nep().openSessies, 0);
}

TEST(OnderlingeBase, MessageLevelsOfTheLibrary)
{
    struct Geval
    {
        int niveau;
        int resultaat;
    };
    for (const Geval g : {Geval{1, 0}, Geval{2, 1}, Geval{3, 1}}) {
        NepBibliotheekT nep;
        MeldingenT meldingen;
        nep.nep().bereken = [g](const QString &, const QString &, const QString &) {
            return AntwoordT{1, QString(), tekst("BEDRAG_PREMIE_PERIODIEK=20|"),
                             QStringLiteral("STRING_MELDING=Let op|CODE_MELDINGNIVEAU=%1|").replace(u'|', QChar(0x1B)).arg(g.niveau)};
        };
        auto m = risico();
        EXPECT_EQ(m->bereken(7), g.resultaat) << g.niveau;
        // A warning of a term life stays in front of the result.
        EXPECT_EQ(m->foutmelding, QStringLiteral("Let op")) << g.niveau;
        EXPECT_TRUE(meldingen.teksten.isEmpty()) << g.niveau;
        EXPECT_EQ(nep.nep().openSessies, 0);
    }
}

TEST(OnderlingeBase, TheProductInputOfATermLife)
{
    NepBibliotheekT nep;
    auto m = risico();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    ASSERT_EQ(nep.nep().productInvoeren.size(), 1);
    EXPECT_EQ(leesbaar(nep.nep().productInvoeren.first()),
              leesbaar(tekst("|VLAG_RENDEMENTNHG=1|DATUM_INGANG=20260101|DATUM_EIND=20460101|CODE_UITGANGSPUNT=KAP|"
                             "BEDRAG_UITGANGSPUNT=150000.00|CODE_TERMIJN=1|PREMIE_EERSTE=|VLAG_WINSTDELEND=1|"
                             "CODE_TARIEF_WINST=LEVEN|VLAG_WINSTGARANTIE=|PERC_KAP_LEVEN=0.0000|VLAG_IS_VZ1=0|"
                             "VLAG_IS_VZ2=0|LFT_VERHOGING_VZ1=0|LFT_VERHOGING_VZ2=0|CODE_INDEXATIE=GEEN|"
                             "PERC_INBOUW_PROV=0.000|VLAG_NETPRICING=0|PERC_AFSL_PROV_KETEN=0.000|ROOKGEDRAG_VZ1=N|"
                             "ROOKGEDRAG_VZ2=R|PERC_ANNUITEIT=0.00|PERC_KAP_DALEND=100.00||DOELVERMOGEN=0.00|||"
                             "CODE_DOELKAPITAAL=F|")));
    EXPECT_EQ(leesbaar(nep.nep().personenInvoeren.first()),
              leesbaar(tekst("DATUM_GEB_VZ1=19850301|CODE_GESLACHT_VZ1=M|PERC_REND_ACT=3.0000|")));
}

TEST(OnderlingeBase, OnlyTheTemplatesNamesAreSentAndANameInsideALongerOneCounts)
{
    struct Geval
    {
        const char *sjabloon;
        const char *invoer;
    };
    const Geval gevallen[] = {
        // "DATUM_EIND" is found inside "DATUM_EIND_PREMIEBET"; the premium
        // end has no value for a term life.
        {"DATUM_EIND_PREMIEBET|", "DATUM_EIND=20460101||"},
        // A field without a value for the kind goes as a bare ESC; a field
        // the template lacks is not sent.
        {"CODE_CLAUSULERING|BEDRAG_UITGANGSPUNT|", "|BEDRAG_UITGANGSPUNT=150000.00|"},
        {"", ""},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        nep.nep().sjabloon = tekst(g.sjabloon);
        auto m = risico();
        ASSERT_EQ(m->bereken(7), 0) << g.sjabloon;
        EXPECT_EQ(leesbaar(nep.nep().productInvoeren.first()), leesbaar(tekst(g.invoer))) << g.sjabloon;
    }
}

TEST(OnderlingeBase, TheTariffKeyOfATermLifeFollowsCoverAndInsured)
{
    struct Geval
    {
        const char *dekking;
        bool client, partner;
        const char *sleutel;
    };
    const Geval gevallen[] = {
        {"Gelijkblijvend", true, false, "20"},
        {"Lineair dalend", true, false, "20/03"},
        {"Annuitair dalend", true, false, "1-20/03"},
        {"Gelijkblijvend", true, true, "2-20"},
        {"Lineair dalend", true, true, "2-20/03"},
        {"Annuitair dalend", true, true, "4-20/03"},
        // The partner insured alone: the partner's cover decides.
        {"Lineair dalend", false, true, "20/03"},
    };
    for (const Geval &g : gevallen) {
        NepBibliotheekT nep;
        auto m = maakOnderlinge(risicoRij());
        const QString dekking = QString::fromUtf8(g.dekking);
        zetLooptijd(*m, 240);
        m->set(&InvoerT::invoerClientVerzekerd, g.client);
        if (g.client)
            zetClient(*m, 0, MakeDate(1, 3, 1985), dekking, 150000);
        if (g.partner)
            zetPartner(*m, 1, MakeDate(1, 3, 1987), dekking, 150000);
        ASSERT_EQ(m->bereken(7), 0) << g.dekking << m->foutmelding.toStdString();
        EXPECT_EQ(m->TariefSleutel(), QString::fromLatin1(g.sleutel)) << g.dekking;
        EXPECT_EQ(nep.nep().berekenCodes, QStringList{QStringLiteral("P") + QLatin1String(g.sleutel)}) << g.dekking;
        EXPECT_TRUE(nep.nep().sjabloonVragen.first().startsWith(
            QStringLiteral("P%1|%2|").arg(QLatin1String(g.sleutel)).arg(g.client && g.partner ? 2 : 1)));
    }
}

TEST(OnderlingeBase, ThePartnerInsuredAloneIsTheFirstInsuredPerson)
{
    NepBibliotheekT nep;
    auto m = maakOnderlinge(risicoRij());
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(15, 6, 1988), QStringLiteral("Lineair dalend"), 200000);
    m->set(&InvoerT::invoerPartnerBedragDaaltNaar, 50000.0);
    m->set(&InvoerT::invoerPremievrijstellingAOPartner, true);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QString product = nep.nep().productInvoeren.first();
    EXPECT_EQ(veld(product, QStringLiteral("BEDRAG_UITGANGSPUNT")), QStringLiteral("200000.00"));
    EXPECT_EQ(veld(product, QStringLiteral("PERC_KAP_DALEND")), QStringLiteral("75.00"));
    EXPECT_EQ(veld(product, QStringLiteral("VLAG_IS_VZ1")), QStringLiteral("1"));
    EXPECT_EQ(veld(product, QStringLiteral("VLAG_IS_VZ2")), QStringLiteral("0"));
    EXPECT_EQ(veld(product, QStringLiteral("ROOKGEDRAG_VZ1")), QStringLiteral("N"));
    EXPECT_EQ(leesbaar(nep.nep().personenInvoeren.first()),
              leesbaar(tekst("DATUM_GEB_VZ1=19880615|CODE_GESLACHT_VZ1=V|PERC_REND_ACT=3.0000|")));
}

TEST(OnderlingeBase, PremiumRestitutionInsuresOnePersonOnly)
{
    NepBibliotheekT nep;
    auto m = maakOnderlinge(kapitaalRij());
    standaardGeval(*m, QStringLiteral("Premierestitutie"), 100000);
    zetPartner(*m, 1, MakeDate(1, 3, 1987), QStringLiteral("Gelijkblijvend overlijdensrisico"), 100000);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Deze risicodekking kan alleen voor 1 verzekerde gesloten worden."));
    EXPECT_EQ(nep.nep().openSessies, 0);
}

TEST(OnderlingeBase, AKeyMissingFromTheProductListFails)
{
    NepBibliotheekT nep;
    nep.nep().productLijst = tekst("CODE_PRODUCT=P30|NAAM=30|");
    MeldingenT meldingen;
    BlackboxSettingsT::setDebug(true);
    auto m = risico();
    EXPECT_EQ(m->bereken(7), 1);
    BlackboxSettingsT::setDebug(false);
    EXPECT_EQ(m->foutmelding,
              QStringLiteral("Het product met tariefsleutel \"20\" komt niet voor in de productlijst van Onderlinge 's "
                             "Gravenhage."));
    // With the debug setting the library's message area is shown.
    EXPECT_EQ(meldingen.teksten.size(), 1);
    EXPECT_EQ(nep.nep().openSessies, 0);
}

TEST(OnderlingeBase, OneCalculationOfTheFamilyAtATime)
{
    NepBibliotheekT nep;
    auto m = risico();
    const std::optional<BezigSlotT> bezig = BezigSlotT::neem(OnderlingeBaseBBT::familieNaam());
    ASSERT_TRUE(bezig);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, BezigTekst(QStringLiteral("Onderlinge")));
    EXPECT_TRUE(nep.nep().aanroepen.isEmpty());
}

TEST(OnderlingeBase, ASetterClearsTheFamilysOutputs)
{
    NepBibliotheekT nep;
    auto m = maakOnderlinge(kapitaalRij());
    m->uitvoerDirect().uitvoerPremie = 1;
    const_cast<OnderlingeUitvoerT &>(m->onderlingeUitvoer()).premieVrijstelling[0] = 5;
    m->set(&InvoerT::invoerKapitaal, 1000.0);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(m->onderlingeUitvoer().premieVrijstelling[0], 0);
}

} // namespace ogtest
