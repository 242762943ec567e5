// The Reaal group's bridge: the key text written to the library, the reading
// of its answer, the checks before the call and the library's lifetime,
// against an in-process fake of "HHBlackBox.dll".

#include "core/base/Clock.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/insurers/reaal/ReaalTestSupport.h"

using namespace reaaltest;

namespace {

const QString kProvisie = QStringLiteral(
    "[DOORLOPENDE PROVISIE]=100\r\n[KOOPSOMPROVISIE]=0\r\n[FONDSPROVISIE]=0\r\n[VERHOGINGSPROVISIE]=0\r\n"
    "[GESPREIDE AFSLUITPROVISIE]=0\r\n[AFSLUITPROVISIE]=0\r\n[TIJDELIJK DOORLOPENDE PROVISIE]=0\r\n"
    "[PROVISIEPERIODIEKEPREMIE]=0\r\n[ISPROVISIELOOS]=J\r\n");

} // namespace

TEST(ReaalSleuteltekst, AGoldenPremiumRequestWithADisabilityCoverAndAPartner)
{
    NepBibliotheekT bibliotheek;
    auto m = reaalModule("REALCMFT");
    standaardGeval(*m);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("AO-dekking + lineair dalend"));
    m->set(&InvoerT::invoerClientBedragDaaltNaar, 40000.0);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("4")); // class 3
    zetPartner(*m, 1, MakeDate(15, 6, 1988), QStringLiteral("gelijkblijvend"), 80000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    m->set(&InvoerT::invoerPremieDepot, true);
    m->set(&InvoerT::invoerPremieDepotRente, 3.5);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;

    const QString verwacht = QStringLiteral(
        "[LOGFILE]=False\r\n[DUMPFILE]=False\r\n[OUTFILE]=False\r\n[INPUTFILE]=False\r\n[TRAPEZIUMRULE]=False\r\n"
        "[MESSAGEBOX]=False\r\n[BO_AFROND]=True\r\n[BB_REKENKERN]=False\r\n[SUFFIX]=HYBPP\r\n"
        "[TERMIJN WAARDEOVERZICHT]=J\r\n"
        "[INGANGSDATUM VERZEKERING]=01012026\r\n[VERZEKERINGSDUUR JRN]=20\r\n[VERZEKERINGSDUUR MND]=0\r\n"
        "[PREMIEDUUR JRN]=20\r\n[PREMIEDUUR MND]=0\r\n[PREMIEFREQUENTIE]=M\r\n[NHG]=N\r\n[PRODUCTVORM]=COMFORT\r\n"
        "[HYPOTHEEK RENTE]=4.00\r\n"
        "[GESLACHT VZ1]=M\r\n[GEBOORTEDATUM VZ1]=01011986\r\n[ROOKGEDRAG VZ1]=N\r\n[PVA VZ1]=J\r\n"
        "[BEROEPSKLASSE-AO VZ1]=3\r\n[BEOORDELING-AO VZ1]=W\r\n[VERZEKERD BEDRAG VZ1]=100000\r\n"
        "[DEKKING-AO VZ1]=AOT\r\n[EINDDATUM-RISICO AO VZ1]=01012046\r\n[EINDDATUM-UITKERING VZ1]=01012046\r\n"
        "[JAARLIJKSE AANPASSING VERZEKERD BEDRAG VZ1]=-3000\r\n"
        "[GESLACHT VZ2]=V\r\n[GEBOORTEDATUM VZ2]=15061988\r\n[ROOKGEDRAG VZ2]=J\r\n[PVA VZ2]=N\r\n"
        "[VERZEKERD BEDRAG VZ2]=80000\r\n"
        "[KEUZERENDEMENT]=4.00\r\n[PREMIEDEPOT]=J\r\n[BEDRAG DEPOT]=0\r\n[DEPOTRENTE]=3.50\r\n")
        + kProvisie + QStringLiteral("[UITGANGSPUNT]=DOELKAPITAAL\r\n[DOELKAPITAAL]=100000.00\r\n");
    EXPECT_EQ(bibliotheek.laatste(), verwacht);
    EXPECT_EQ(m->InvoerTekst(), verwacht);
    // The library gets the program's buffer of 50,000 bytes.
    EXPECT_EQ(bibliotheek.nep().groottes, QList<int>{50000});
}

TEST(ReaalSleuteltekst, TheStartDateIsTheFirstOfAMonth)
{
    NepBibliotheekT bibliotheek;
    for (const auto &[start, tekst] : {std::pair{MakeDate(15, 3, 2012), "01042012"}, std::pair{MakeDate(1, 3, 2012), "01032012"},
                                       std::pair{MakeDate(31, 12, 2025), "01012026"}}) {
        auto m = reaalModule("REALOPST");
        standaardGeval(*m);
        m->set(&InvoerT::invoerAanvangstDatum, start);
        m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1975));
        ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
        EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("INGANGSDATUM VERZEKERING")), QLatin1String(tekst));
    }
}

TEST(ReaalSleuteltekst, AmountsAreFixedWithTwoDecimalsNeverAnExponent)
{
    NepBibliotheekT bibliotheek;
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    m->set(&InvoerT::invoerKapitaal, 1250000.0);
    m->set(&InvoerT::invoerRendement, 12345.678);
    m->set(&InvoerT::invoerClientBedrag, 1234567.89);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("DOELKAPITAAL")), QStringLiteral("1250000.00"));
    // Cents are kept from 10,000 on.
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("KEUZERENDEMENT")), QStringLiteral("12345.68"));
    // The insured amount is a whole amount, truncated.
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("VERZEKERD BEDRAG VZ1")), QStringLiteral("1234567"));
}

TEST(ReaalSleuteltekst, FundsWithAShareAreNumberedOverThoseFundsOnly)
{
    NepBibliotheekT bibliotheek;
    auto m = reaalModule("REALKVB");
    standaardGeval(*m);
    auto &fondsen = m->GetFondsController().fondsen();
    ASSERT_EQ(fondsen.size(), 3u);
    fondsen[0].Deelname = 60;
    fondsen[1].Deelname = 0;
    fondsen[2].Deelname = 40;
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    const QString t = bibliotheek.laatste();
    EXPECT_EQ(sleutel(t, QStringLiteral("FONDSCODE 1")), QStringLiteral("RMIX"));
    EXPECT_EQ(sleutel(t, QStringLiteral("FONDSPERC 1")), QStringLiteral("60"));
    EXPECT_EQ(sleutel(t, QStringLiteral("FONDSCODE 2")), QStringLiteral("RAAN"));
    EXPECT_EQ(sleutel(t, QStringLiteral("FONDSPERC 2")), QStringLiteral("40"));
    EXPECT_TRUE(sleutel(t, QStringLiteral("FONDSCODE 3")).isEmpty());

    // The savings products write the one fixed fund.
    auto diba = reaalModule("DIBASP");
    standaardGeval(*diba);
    diba->set(&InvoerT::invoerClientBedrag, 60000.0);
    ASSERT_EQ(diba->berekenKapitaal(), 0) << diba->foutmelding;
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("FONDSCODE 1")), QStringLiteral("HYPRENT"));
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("FONDSPERC 1")), QStringLiteral("100"));
}

TEST(ReaalSleuteltekst, TheInsuredLabelsFollowWhoIsInsured)
{
    NepBibliotheekT bibliotheek;
    auto alleenPartner = reaalModule("REALOPST");
    standaardGeval(*alleenPartner);
    alleenPartner->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*alleenPartner, 1, MakeDate(3, 4, 1980), QStringLiteral("gelijkblijvend"), 75000);
    ASSERT_EQ(alleenPartner->berekenPremie(), 0) << alleenPartner->foutmelding;
    const QString t = bibliotheek.laatste();
    EXPECT_EQ(sleutel(t, QStringLiteral("GESLACHT VZ1")), QStringLiteral("V"));
    EXPECT_EQ(sleutel(t, QStringLiteral("GEBOORTEDATUM VZ1")), QStringLiteral("03041980"));
    EXPECT_EQ(sleutel(t, QStringLiteral("VERZEKERD BEDRAG VZ1")), QStringLiteral("75000"));
    EXPECT_FALSE(t.contains(QLatin1String("VZ2")));
}

TEST(ReaalSleuteltekst, AnAnnuityCoverWithoutAPercentageIsSentWithFive)
{
    NepBibliotheekT bibliotheek;
    MeldingenT meldingen;
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 0.0);
    zetPartner(*m, 1, MakeDate(1, 1, 1988), QStringLiteral("annuitair dalend"), 100000);
    m->set(&InvoerT::invoerPartnerPercentage, 0.0);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    EXPECT_EQ(meldingen.teksten,
              QStringList{QStringLiteral("Annuïteits-percentage moet groter zijn dan nul.\r\nEr wordt nu gerekend met 5% "
                                         "omdat anders de rekenmodule van Reaal crashed.")});
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("ANNUITEITSPERCENTAGE VZ1")), QStringLiteral("5.00"));
    // The partner's empty percentage is sent as it is, without a message.
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("ANNUITEITSPERCENTAGE VZ2")), QStringLiteral("0.00"));
    EXPECT_EQ(m->invoer().invoerClientPercentage, 5.0);

    // A term-life module writes the key without a label, once per insured.
    auto risico = reaalModule("SNSRISPV");
    standaardGeval(*risico);
    risico->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    risico->set(&InvoerT::invoerClientPercentage, 4.5);
    ASSERT_EQ(risico->berekenPremie(), 0) << risico->foutmelding;
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("ANNUITEITSPERCENTAGE")), QStringLiteral("4.50"));
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("DEKKING SOORT")), QStringLiteral("A"));
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("UITGANGSPUNT")), QStringLiteral("VERZEKERDBEDRAG"));
}

TEST(ReaalControle, TheTermLimitIsThirtyYearsExceptForTheServiceTermLives)
{
    NepBibliotheekT bibliotheek;
    const QString dertig = QStringLiteral("De verzekering mag niet langer dan 30 jaar lopen.");
    const QString vijfendertig = QStringLiteral("De verzekering mag niet langer dan 35 jaar lopen.");
    for (const VerzekeringModuleInfoT &info : familieRegistry().modules()) {
        auto m = maakModule(info.code.toLatin1().constData());
        auto *r = dynamic_cast<ReaalBaseBBT *>(m.get());
        if (!r)
            continue;
        standaardGeval(*r);
        r->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1996));
        zetLooptijd(*r, 361);
        // The direct key-text slot, which every member keeps.
        const int antwoord = r->berekenPremieenpremieEenmalig();
        if (r->isRisic()) {
            EXPECT_EQ(antwoord, 0) << info.code.toStdString() << r->foutmelding.toStdString();
            zetLooptijd(*r, 421);
            EXPECT_EQ(r->berekenPremieenpremieEenmalig(), 1);
            EXPECT_EQ(r->foutmelding, vijfendertig) << info.code.toStdString();
        } else {
            EXPECT_EQ(antwoord, 1) << info.code.toStdString();
            EXPECT_EQ(r->foutmelding, dertig) << info.code.toStdString();
        }
    }
}

TEST(ReaalControle, TheEndAgeCountsCalendarYearsFromTheStartNotFromToday)
{
    NepBibliotheekT bibliotheek;
    const ScopedClockOverrideT klok(MakeDate(14, 12, 2026));
    struct Geval
    {
        TDateTime start;
        int maanden;
        int antwoord;
    };
    // Born in 1950: start plus term in 2025 passes, from 2026 on it fails,
    // whatever the day and month.
    for (const Geval &g : {Geval{MakeDate(1, 1, 2000), 311, 0}, Geval{MakeDate(1, 1, 2000), 312, 1},
                           Geval{MakeDate(1, 1, 2005), 251, 0}, Geval{MakeDate(1, 1, 2005), 252, 1}}) {
        auto m = reaalModule("REALOPST");
        standaardGeval(*m);
        m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(31, 12, 1950));
        m->set(&InvoerT::invoerAanvangstDatum, g.start);
        m->set(&InvoerT::invoerMaandenLooptijd, g.maanden);
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, std::min(g.maanden, 240));
        EXPECT_EQ(m->berekenPremie(), g.antwoord) << g.maanden << m->foutmelding.toStdString();
        if (g.antwoord == 1) {
            EXPECT_EQ(m->foutmelding, QStringLiteral("De cliënt is op einddatum ouder dan 75 jaar. Dit is niet toegestaan."));
        }
    }
    auto partner = reaalModule("REALOPST");
    standaardGeval(*partner);
    zetPartner(*partner, 1, MakeDate(1, 6, 1950), QStringLiteral("gelijkblijvend"), 100000);
    EXPECT_EQ(partner->berekenPremie(), 1);
    EXPECT_EQ(partner->foutmelding, QStringLiteral("De partner is op einddatum ouder dan 75 jaar. Dit is niet toegestaan."));
}

TEST(ReaalControle, ThePremiumTermMayNotExceedTheTerm)
{
    NepBibliotheekT bibliotheek;
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 241);
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De duur van premiebetaling moet kleiner of gelijk zijn aan de looptijd van "
                                             "de verzekering."));
    EXPECT_TRUE(bibliotheek.nep().verzoeken.isEmpty());
}

TEST(ReaalAntwoord, AQuarterlyAnswerForAMonthlyPremiumIsConverted)
{
    NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=K\r\n[PREMIE]=25.80\r\n");
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, 8.80, 1e-9);
}

TEST(ReaalAntwoord, ATermTheLibraryRefusesGivesItsText)
{
    struct Geval
    {
        int termijn;
        const char *frequentie;
        const char *tekst;
    };
    for (const Geval &g : {Geval{1, "J", "Maandbetaling is niet mogelijk omdat de premie onder het minimale bedrag uit zou komen."},
                           Geval{3, "M", "Kwartaalbetaling is niet mogelijk omdat de premie onder het minimale bedrag uit zou komen."},
                           Geval{4, "K", "Halfjaarlijkse betaling is niet mogelijk omdat de premie onder het minimale bedrag uit zou komen."},
                           Geval{5, "M", nullptr}}) {
        NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=" + QByteArray(g.frequentie) + "\r\n[PREMIE]=300.00\r\n");
        auto m = reaalModule("REALOPST");
        standaardGeval(*m);
        m->set(&InvoerT::invoerPremieTermijn, g.termijn);
        EXPECT_EQ(m->berekenPremie(), g.tekst ? 1 : 0) << g.termijn;
        EXPECT_EQ(m->foutmelding, g.tekst ? QString::fromUtf8(g.tekst) : QString());
        // What was read before the check stays.
        EXPECT_EQ(m->uitvoer().uitvoerPremie, 300.0);
    }
}

TEST(ReaalAntwoord, APremiumCalculationShowsTheLibrarysPremiumBelowAStaleInput)
{
    NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=M\r\n[PREMIE]=180.00\r\n[DOELKAPITAAL]=90000\r\n");
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    m->set(&InvoerT::invoerPremie, 250.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 180.0);

    // In a capital calculation the premium was given: it stands.
    ASSERT_EQ(m->bereken(0), 0) << m->foutmelding;
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 250.0);
    EXPECT_EQ(m->uitvoer().uitvoerKapitaal, 90000.0);
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("PREMIE")), QStringLiteral("250.00"));
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("UITGANGSPUNT")), QStringLiteral("BESCHIKBAREPREMIE"));
}

TEST(ReaalAntwoord, YearResultsEndRecordAndTheNamedValues)
{
    QByteArray a = "[premie frequentie]=M\r\n[PREMIE]=100,50\r\n[RISICOPREMIE VZ1]=12.5\r\n[Doelkapitaal]=55000\r\n"
                   "[versie]=Demo 7\r\n[GELDIGHEIDSDATUM]=01042026\r\n[EINDE GARANTIERENDEMENT]=30000\r\n"
                   "[Productrendement keuze]=3.5\r\n[EINDE KEUZERENDEMENT]=56000\r\n[BEDRAG DEPOT]=onleesbaar\r\n";
    for (int j = 1; j <= 3; ++j)
        a += QStringLiteral("[JAAR%1 KEUZERENDEMENT]=%2\r\n").arg(j, 3).arg(j * 1000).toLatin1();
    NepBibliotheekT bibliotheek(a);
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    zetLooptijd(*m, 25); // three policy years
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    const UitvoerT &u = m->uitvoer();
    EXPECT_EQ(u.uitvoerPremie, 100.5);
    EXPECT_EQ(u.uitvoerRisicoPremieClient, 12.5);
    EXPECT_EQ(u.uitvoerKapitaal, 55000.0);
    EXPECT_EQ(u.uitvoerGarantieKapitaal, 30000.0);
    EXPECT_EQ(u.uitvoerProductRendementKeuze, 3.5);
    EXPECT_EQ(u.uitvoerDepotBedrag, 0.0);
    EXPECT_EQ(u.uitvoerGeldigheidsDatum, QStringLiteral("01042026"));
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Demo 7"));
    const auto &rijen = m->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 3u);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(rijen[std::size_t(j - 1)].Jaar, j);
        EXPECT_EQ(rijen[std::size_t(j - 1)].KapitaalKeuze, j * 1000.0);
        EXPECT_NEAR(rijen[std::size_t(j - 1)].SomBetaaldePremies, j * 12 * 100.5, 1e-9);
    }
    EXPECT_EQ(m->uitvoerTotaalResultaat().Jaar, 3);
    EXPECT_EQ(m->uitvoerTotaalResultaat().KapitaalKeuze, 56000.0);
}

TEST(ReaalAntwoord, ARefusalOrAnEmptyAnswerFails)
{
    {
        NepBibliotheekT bibliotheek("[FOUT]=Leeftijd buiten de grenzen\r\n");
        auto m = reaalModule("REALOPST");
        standaardGeval(*m);
        EXPECT_EQ(m->berekenPremie(), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("Leeftijd buiten de grenzen"));
    }
    // An empty answer is no result, also for a yearly premium.
    for (int termijn : {1, 5}) {
        NepBibliotheekT bibliotheek("");
        auto m = reaalModule("REALOPST");
        standaardGeval(*m);
        m->set(&InvoerT::invoerPremieTermijn, termijn);
        EXPECT_EQ(m->berekenPremie(), 1) << termijn;
        EXPECT_EQ(m->foutmelding, GeenAntwoordTekst(QStringLiteral("HHBlackBox.dll")));
    }
}

TEST(ReaalBibliotheek, AMissingLibraryFailsEveryCalculationWithoutRetrying)
{
    bridgetest::ProgrammaMapT map;
    bridgetest::NepOpenerT opener;
    ScopedBibliotheekOpenerT scope(opener);
    MeldingenT meldingen;
    auto m = reaalModule("REALOPST");
    // Looked for when created: the message names the file.
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_EQ(meldingen.teksten.first(), QStringLiteral("Het bestand HHBlackBox.dll kan niet worden gevonden.\rHierdoor "
                                                        "kunnen berekeningen voor REAAL niet worden gemaakt."));
    standaardGeval(*m);
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(
        QStringLiteral("Het bestand HHBlackBox.dll kan niet worden benaderd.\rHierdoor kunnen berekeningen voor REAAL niet "
                       "worden gemaakt.De meest waarschijnlijke reden voor deze fout, is dat Microsoft's DotNet framework "
                       "3.5 niet is geïnstalleerd op uw computer.\r\r")))
        << m->foutmelding.toStdString();
    const QString eerste = m->foutmelding;
    const qsizetype pogingen = opener.geopend.size();
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_EQ(m->foutmelding, eerste);
    EXPECT_EQ(opener.geopend.size(), pogingen);
}

TEST(ReaalBibliotheek, TheLibraryIsLoadedOncePerModule)
{
    NepBibliotheekT bibliotheek;
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    EXPECT_EQ(bibliotheek.opener().geopend.size(), 1);
    EXPECT_EQ(bibliotheek.nep().verzoeken.size(), 2);
}

TEST(ReaalDekking, TheFourteenCoversAndTheirSecondSpellings)
{
    auto m = reaalModule("REALOPST");
    struct Geval
    {
        const char *naam;
        int volgorde, type, invoer;
        bool daalt, percentage;
    };
    for (const Geval &g : {Geval{"gelijkblijvend", 1, 0, 2, false, false}, Geval{"W-Dekking annuitair dalend", 2, 2, 4, false, true},
                           Geval{"lineair dalend", 3, 1, 3, true, false},
                           Geval{"AO-dekking + annuitair dalend W-dekking ", 5, 2, 4, false, true},
                           Geval{"Lineair dalend tot nul", 9, 1, 2, false, false},
                           Geval{"Vaste termijn met kinderdekking", 14, 0, 2, false, false},
                           Geval{"Gelijkblijvend kapitaal", 17, 0, 2, false, false},
                           Geval{"AO-dekking + annuitair dalend W-dekking", 17, 0, 2, false, false}}) {
        const auto d = m->GetRisicoDekking(QString::fromUtf8(g.naam));
        ASSERT_TRUE(d) << g.naam;
        EXPECT_TRUE(d->bedrag);
        EXPECT_EQ(d->volgorde, g.volgorde) << g.naam;
        EXPECT_EQ(d->dekkingtype, g.type) << g.naam;
        EXPECT_EQ(d->dekkinginvoertype, g.invoer) << g.naam;
        EXPECT_EQ(d->bedragdaaltnaar, g.daalt) << g.naam;
        EXPECT_EQ(d->percentage, g.percentage) << g.naam;
        EXPECT_TRUE(d->naam.isEmpty());
    }
    EXPECT_EQ(ReaalBaseBBT::ReaalDekkingen().size(), 14);
}

TEST(ReaalBibliotheek, KeyTextLogsOnlyWithLoggingOn)
{
    NepBibliotheekT bibliotheek;
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding;
    // No exchange log lands in the module folder.
    EXPECT_FALSE(QFileInfo::exists(bibliotheek.map().map() + QStringLiteral("ReaalInLog.txt")));
    EXPECT_FALSE(QFileInfo::exists(bibliotheek.map().map() + QStringLiteral("ReaalOutLog.txt")));
}
