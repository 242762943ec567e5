// The Avero Achmea and Woonfonds modules against an in-process fake of
// "Raadll.dll": the checks, the request lines, the answer lines.

#include "core/base/ProgramFormat.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/avero/AveroTestSupport.h"

using namespace averotest;

namespace {

// A man born 15 March 1986, 20 years monthly from 2026, a target of 100,000
// at 5 %, the first fund of the product at 100 %.
void averoGeval(AveroAchmeaBaseBBT &m, const QString &aDekking)
{
    zetClient(m, 0, MakeDate(15, 3, 1986), aDekking, 50000);
    zetLooptijd(m, 240);
    m.set(&InvoerT::invoerKapitaal, 100000.0);
    m.set(&InvoerT::invoerRendement, 5.0);
    m.set(&InvoerT::invoerHypotheekRente, 4.5);
    m.set(&InvoerT::invoerPremie, 250.0);
}

QStringList regelsMet(const QString &aTekst, const QString &aBegin)
{
    QStringList gevonden;
    for (const QString &r : aTekst.split(QStringLiteral("\r\n")))
        if (r.startsWith(aBegin))
            gevonden << r;
    return gevonden;
}

} // namespace

TEST(AveroAchmea, TheMembersAndTheirCapabilities)
{
    auto vh = averoModule("AVEVH");
    auto sp = averoModule("AVESP");
    auto wf = averoModule("WFSP");
    ASSERT_TRUE(vh && sp && wf);
    EXPECT_EQ(vh->info().infoRisicoDekkingen, AveroAchmeaBaseBBT::AveroDekkingen().mid(0, 8));
    EXPECT_EQ(sp->info().infoRisicoDekkingen, AveroAchmeaBaseBBT::AveroDekkingen().mid(11, 4));
    EXPECT_EQ(sp->info().infoRisicoDekkingen.last(), QStringLiteral("Gelijkblijvend met Ongv. én Vrzg."));
    EXPECT_EQ(vh->info().infoBeroepsKlassen, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_EQ(sp->info().infoBeroepsKlassen, (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(vh->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    for (int p : {0, 1, 7, 8, 14})
        EXPECT_TRUE(vh->UitgangsPositie().mogelijk(p)) << p;
    EXPECT_FALSE(sp->UitgangsPositie().mogelijk(0));
    EXPECT_FALSE(sp->UitgangsPositie().mogelijk(1));
    EXPECT_TRUE(sp->UitgangsPositie().mogelijk(7));
    EXPECT_EQ(wf->MaatschappijNaam(), QStringLiteral("WoonFonds"));
    EXPECT_EQ(wf->MaatschappijID(), 322);
    const auto d = vh->GetRisicoDekking(QStringLiteral("Ann. dalend met minimum en 110%"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->bedragdaaltnaar && d->percentage);
    EXPECT_EQ(d->dekkinginvoertype, 5);
    EXPECT_EQ(d->volgorde, 2);
    EXPECT_TRUE(d->naam.isEmpty());
    EXPECT_FALSE(vh->GetRisicoDekking(QStringLiteral("onbekend")));
    EXPECT_EQ(AveroAchmeaBaseBBT::EngineMelding(65), QStringLiteral("DEKKING: Het verzekerd bedrag is negatief."));
    EXPECT_EQ(AveroAchmeaBaseBBT::EngineMelding(66), QStringLiteral("RAA: Onbekende fout."));
}

TEST(AveroAchmea, TheEndAgeIs80)
{
    NepRaadllT lib(averoAntwoord(250));
    auto m = averoModule("AVESP");
    averoGeval(*m, QStringLiteral("Gelijkblijvend"));
    // 80 at the end date (1 January 2046) passes, 81 is refused.
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1966));
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1965));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De leeftijd van de cliënt op einddatum is groter dan 80 jaar. Verkort de "
                                             "looptijd van de verzekering."));
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    zetPartner(*m, 1, MakeDate(1, 1, 1965), QStringLiteral("Gelijkblijvend"), 0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("De leeftijd van de partner op einddatum")));
    m->set(&InvoerT::invoerPartnerVerzekerd, false);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 252);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De duur van premiebetaling moet altijd korter of gelijk zijn aan de duur van "
                                             "de verzekering."));
    EXPECT_EQ(lib.nep().verzoeken.size(), 1);
}

TEST(AveroAchmea, TheMinimumPremiumByTerm)
{
    struct Geval
    {
        int termijn;
        double premie;
        const char *minimum;
    };
    for (const Geval &g : {Geval{1, 44.99, "45"}, Geval{3, 134.99, "135"}, Geval{4, 269.99, "270"}, Geval{5, 539.99, "540"},
                           Geval{2, 1.00, nullptr}, Geval{1, 45.00, nullptr}}) {
        NepRaadllT lib(averoAntwoord(g.premie));
        auto m = averoModule("AVESP");
        averoGeval(*m, QStringLiteral("Gelijkblijvend"));
        m->set(&InvoerT::invoerPremieTermijn, g.termijn);
        const int antwoord = m->bereken(7);
        if (!g.minimum) {
            EXPECT_EQ(antwoord, 0) << g.termijn << " " << m->foutmelding.toStdString();
            continue;
        }
        EXPECT_EQ(antwoord, 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("De premie moet minimaal ") + QLatin1String(g.minimum)
                                      + QStringLiteral(" euro bedragen.\r\nMet het nu gewenste doelvermogen en risicodekkingen "
                                                       "is de premie ")
                                      + ProgramFormatT().algemeen(g.premie)
                                      + QStringLiteral(" euro.\r\nGeef een hoger doelkapitaal en/of risicodekking op."));
    }
}

TEST(AveroAchmea, YearResultsFromTheAfkoopLines)
{
    {
        NepRaadllT lib(averoAntwoord(250));
        auto m = averoModule("AVESP");
        averoGeval(*m, QStringLiteral("Gelijkblijvend"));
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 250);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    }
    QList<int> jaren;
    for (int j = 1; j < 20; ++j)
        jaren << j;
    jaren << 999;
    NepRaadllT lib(averoAntwoord(250, jaren));
    auto m = averoModule("AVESP");
    averoGeval(*m, QStringLiteral("Gelijkblijvend"));
    m->set(&InvoerT::invoerMaandenLooptijd, 235); // 19 years and 7 months: 20 policy years
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 235);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_EQ(m->uitvoerJaarResultaten()[4].Jaar, 5);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[4].KapitaalKeuze, 5000);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[4].KapitaalGemiddeld, 5000);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten().back().KapitaalPessimistisch, 99999);
}

TEST(AveroAchmea, TheStartingPositionChoosesPaymentsAndCapitalCover)
{
    NepRaadllT lib(averoAntwoord(250));
    auto m = averoModule("AVEVH");
    averoGeval(*m, QStringLiteral("110% unitwaarde"));
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding.toStdString();
    QString v = lib.laatste();
    EXPECT_EQ(regelsMet(v, QStringLiteral("<VERMOGENSDEKKING ")),
              QStringList{QStringLiteral("<VERMOGENSDEKKING CODE_BEREKENINGSWIJZE=\"2\" DOELVERMOGEN=\"100000.00\" "
                                         "NDL_PERCENTAGE=\"110\" TYPE=\"KAP\" INGANGSDATUM=\"01-01-2026\" "
                                         "EINDDATUM=\"01-01-2046\" >")});
    EXPECT_EQ(regelsMet(v, QStringLiteral("<STORTING ")),
              (QStringList{QStringLiteral("<STORTING CODE_BEREKENINGSWIJZE=\"5\" TYPE=\"PRM\" INGANGSDATUM=\"01-01-2026\" "
                                          "EINDDATUM=\"01-01-2046\" TERMIJN=\"M\" />"),
                           QStringLiteral("<STORTING CODE_BEREKENINGSWIJZE=\"2\" TYPE=\"KPS\" INGANGSDATUM=\"01-01-2026\" "
                                          "BEDRAG=\"5000.00\" />")}));
    // The premium given (position 0): the premium first, the capital computed.
    ASSERT_EQ(m->bereken(0), 0) << m->foutmelding.toStdString();
    v = lib.laatste();
    const QStringList regels = v.split(QStringLiteral("\r\n"));
    const qsizetype storting = regels.indexOf(QStringLiteral("<STORTING CODE_BEREKENINGSWIJZE=\"2\" BEDRAG=\"250.00\" "
                                                              "TYPE=\"PRM\" INGANGSDATUM=\"01-01-2026\" "
                                                              "EINDDATUM=\"01-01-2046\" TERMIJN=\"M\" />"));
    ASSERT_GE(storting, 0) << v.toStdString();
    EXPECT_TRUE(regels.at(storting + 1).startsWith(QStringLiteral("<VERMOGENSDEKKING CODE_BEREKENINGSWIJZE=\"5\" NDL")));
    EXPECT_TRUE(regelsMet(v, QStringLiteral("<STORTING CODE_BEREKENINGSWIJZE=\"2\" TYPE=\"KPS\"")).isEmpty());
}

TEST(AveroAchmea, TheVermogensplanRequest)
{
    NepRaadllT lib(averoAntwoord(250));
    auto m = averoModule("AVEVH");
    averoGeval(*m, QStringLiteral("Lin. dalend met minimum en 110%"));
    m->set(&InvoerT::invoerClientBedragDaaltNaar, 10000.0);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("3"));
    auto &fondsen = m->GetFondsController().fondsen();
    ASSERT_EQ(fondsen.size(), 3u);
    fondsen[0].Deelname = 60;
    fondsen[1].Deelname = 40;
    fondsen[2].Deelname = 0;
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QString v = lib.laatste();
    EXPECT_TRUE(v.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<!DOCTYPE REKENSET SYSTEM "
                                            "\"raa.dtd\">\r\n<REKENSET>\r\n<CTR BEDRAG_FRANCHISE=\"10000.00\" "
                                            "BEREKEN_COMMUNICATIEPREMIE=\"N\" BEREKEN_PESS_RENDEMENT=\"J\" "
                                            "BEREKEN_PRODUCTRENDEMENTEN=\"J\" EINDDATUM_POLIS=\"01-01-2046\" "
                                            "INGANGSDATUM_BEREKENING=\"01-01-2026\" INGANGSDATUM_POLIS=\"01-01-2026\" "
                                            "PREMIESPLITSING=\"N\" PARTIEEL=\"STOPPEN\" >\r\n<DOELVERMOGEN TYPE=\"USER\"/>\r\n")))
        << v.toStdString();
    EXPECT_TRUE(v.endsWith(QStringLiteral("</CTR>\r\n</REKENSET>")));
    const QString vzd = QStringLiteral("<VZD VERZEKERDE_VOLGNUMMER=\"1\" PERSOONSNUMMER_VERZEKERDE=\"1\" GEBOORTEDATUM=\"15-03-1986\" "
                                       "GESLACHT=\"M\" BEROEPSKLASSE=\"2\" CODE_DIENSTVERBAND=\"L\" PARTTIME_PERC_VERZ=\"100\" />");
    EXPECT_EQ(regelsMet(v, QStringLiteral("<VZD ")).first(), vzd);
    // The funds with a share, with their categories.
    const QStringList fondsRegels = regelsMet(v, QStringLiteral("<FONDS "));
    ASSERT_EQ(fondsRegels.size(), 2);
    EXPECT_TRUE(fondsRegels[0].startsWith(QStringLiteral("<FONDS CODE=\"F004\" PERCENTAGE_INLEG_PREMIE=\"60.00\" ")));
    EXPECT_TRUE(fondsRegels[0].contains(QStringLiteral("CATEGORIE=\"MIX\"")));
    EXPECT_TRUE(fondsRegels[1].contains(QStringLiteral("CATEGORIE=\"AANDELEN\"")));
    // 5 % chosen, below the historical return plus costs.
    EXPECT_TRUE(fondsRegels[0].contains(QStringLiteral("PERCENTAGE_USER=\"5.00\"")));
    // Level plus linear, then the waiver's two parts.
    const QStringList dekkingen = regelsMet(v, QStringLiteral("<RISICODEKKING "));
    ASSERT_EQ(dekkingen.size(), 4);
    EXPECT_EQ(dekkingen[0], QStringLiteral("<RISICODEKKING INGANGSDATUM=\"01-01-2026\" PREMIE_ALS_OPSLAG=\"N\" "
                                           "EINDDATUM=\"01-01-2046\" CODE_BEREKENINGSWIJZE=\"2\" TYPE=\"OVLR\" "
                                           "NDL_PERCENTAGE=\"110\" VERZEKERDBEDRAG=\"50000.00\" >"));
    EXPECT_TRUE(dekkingen[1].contains(QStringLiteral("TYPE=\"LIN\" NDL_PERCENTAGE=\"0\" VERZEKERDBEDRAG=\"40000.00\"")));
    EXPECT_EQ(dekkingen[2], QStringLiteral("<RISICODEKKING INGANGSDATUM=\"01-01-2026\" PREMIE_ALS_OPSLAG=\"N\" "
                                           "CODE_BEREKENINGSWIJZE=\"4\" EINDDATUM=\"01-01-2046\" TYPE=\"PVA\" "
                                           "VARIANT=\"AIV_CB\" WACHTTIJD=\"12\" PERCENTAGE_KORTING=\"10.00\" "
                                           "UITKERINGSKLASSE=\"7\" AO_CRITERIUM=\"G\" >"));
}

TEST(AveroAchmea, CoverLimitsAndIdenticalCovers)
{
    NepRaadllT lib(averoAntwoord(250));
    struct Geval
    {
        const char *dekking;
        double bedrag, daaltNaar, percentage;
        const char *tekst;
    };
    for (const Geval &g : {Geval{"Lin. dalend met minimum en 110%", 50000, 2000, 0, "Het minimale bedrag van de risicodekking is € 2.250,-"},
                           Geval{"110% u.w. / vast minimum", 2000, 0, 0,
                                 "Het verzekerd bedrag van de risicodekking moet minimaal € 2.250,- bedragen."},
                           Geval{"Ann. dalend, geen minimum, 110%", 50000, 0, 0, "Het annuitair percentage moet groter zijn dan nul."},
                           Geval{"Ann. dalend, geen minimum, 110%", 50000, 0, 5, ""}, Geval{"90% unitwaarde", 0, 0, 0, ""}}) {
        auto m = averoModule("AVEVH");
        averoGeval(*m, QString::fromUtf8(g.dekking));
        m->set(&InvoerT::invoerClientBedrag, g.bedrag);
        m->set(&InvoerT::invoerClientBedragDaaltNaar, g.daaltNaar);
        m->set(&InvoerT::invoerClientPercentage, g.percentage);
        EXPECT_EQ(m->bereken(7), *g.tekst ? 1 : 0) << g.dekking;
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst)) << g.dekking;
    }
    auto m = averoModule("AVEVH");
    averoGeval(*m, QStringLiteral("110% u.w. / vast minimum"));
    zetPartner(*m, 1, MakeDate(1, 1, 1988), QStringLiteral("110% u.w. / vast minimum"), 40000);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De risicodekkingen moeten volledig identiek zijn."));
    m->set(&InvoerT::invoerPartnerBedrag, 50000.0);
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    // Both persons at the contract, in the capital cover and in their covers.
    EXPECT_EQ(regelsMet(lib.laatste(), QStringLiteral("<VZD ")).size(), 6);
    EXPECT_EQ(regelsMet(lib.laatste(), QStringLiteral("<VZD VERZEKERDE_VOLGNUMMER=\"2\"")).size(), 3);
}

TEST(AveroAchmea, TheSavingsRequestAndWoonfondsSendsTheSame)
{
    NepRaadllT lib(averoAntwoord(250));
    auto sp = averoModule("AVESP");
    averoGeval(*sp, QStringLiteral("Gelijkblijvend met Ongv. én Vrzg."));
    sp->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    sp->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("4"));
    ASSERT_EQ(sp->bereken(7), 0) << sp->foutmelding.toStdString();
    const QString verwacht = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<!DOCTYPE REKENSET SYSTEM \"raa.dtd\">\r\n<REKENSET>\r\n"
        "<CTR INGANGSDATUM_MUTATIE=\"01-01-2026\" INGANGSDATUM_BEREKENING=\"01-01-2026\" INGANGSDATUM_POLIS=\"01-01-2026\" "
        "EINDDATUM_POLIS=\"01-01-2046\" VERJAARDATUM=\"01-01-2026\" >\r\n"
        "<PRODUCT TYPE=\"TRADITIONEEL\" NUMMER=\"60\" DOORLOPENDE_PROVISIE_PERC=\"0.0\" AFSLUITPROVISIE_PERC=\"160\" />\r\n"
        "<VZD VERZEKERDE_VOLGNUMMER=\"1\" PERSOONSNUMMER_VERZEKERDE=\"1\" GEBOORTEDATUM=\"15-03-1986\" GESLACHT=\"M\" "
        "BEROEPSKLASSE=\"3\" />\r\n"
        "<VERMOGENSDEKKING HYPOTHEEKRENTE=\"4.50\" CODE_BEREKENINGSWIJZE=\"2\" VERZEKERDBEDRAG=\"100000.00\" TYPE=\"SPH\" "
        "INGANGSDATUM=\"01-01-2026\" EINDDATUM=\"01-01-2046\" >\r\n"
        "<VZD VERZEKERDE_VOLGNUMMER=\"1\" PERSOONSNUMMER_VERZEKERDE=\"1\" GEBOORTEDATUM=\"15-03-1986\" GESLACHT=\"M\" "
        "BEROEPSKLASSE=\"3\" />\r\n</VERMOGENSDEKKING>\r\n"
        "<STORTING CODE_BEREKENINGSWIJZE=\"5\" TYPE=\"PRM\" INGANGSDATUM=\"01-01-2026\" EINDDATUM=\"01-01-2046\" TERMIJN=\"M\" />\r\n"
        "<RISICODEKKING INGANGSDATUM=\"01-01-2026\" EINDDATUM=\"01-01-2046\" CODE_BEREKENINGSWIJZE=\"5\" TYPE=\"PVI\" "
        "VARIANT=\"TABEL\" UITKERINGSKLASSE=\"3\" HYPOTHEEKRENTE=\"4.50\" >\r\n"
        "<VZD VERZEKERDE_VOLGNUMMER=\"1\" PERSOONSNUMMER_VERZEKERDE=\"1\" GEBOORTEDATUM=\"15-03-1986\" GESLACHT=\"M\" "
        "BEROEPSKLASSE=\"3\" />\r\n</RISICODEKKING>\r\n"
        "<RISICODEKKING INGANGSDATUM=\"01-01-2026\" EINDDATUM=\"01-01-2046\" CODE_BEREKENINGSWIJZE=\"5\" TYPE=\"VRZO\" "
        "REKENRENTE=\"3.0\" >\r\n"
        "<VZD VERZEKERDE_VOLGNUMMER=\"1\" PERSOONSNUMMER_VERZEKERDE=\"1\" GEBOORTEDATUM=\"15-03-1986\" GESLACHT=\"M\" "
        "BEROEPSKLASSE=\"3\" />\r\n</RISICODEKKING>\r\n"
        "<RISICODEKKING INGANGSDATUM=\"01-01-2026\" EINDDATUM=\"01-01-2046\" CODE_BEREKENINGSWIJZE=\"2\" TYPE=\"ONGV\" "
        "VERZEKERD_BEDRAG=\"100000.00\" >\r\n"
        "<VZD VERZEKERDE_VOLGNUMMER=\"1\" PERSOONSNUMMER_VERZEKERDE=\"1\" GEBOORTEDATUM=\"15-03-1986\" GESLACHT=\"M\" "
        "BEROEPSKLASSE=\"3\" />\r\n</RISICODEKKING>\r\n</CTR>\r\n</REKENSET>");
    EXPECT_EQ(lib.laatste(), verwacht);
    // The cover amounts are the target capital.
    EXPECT_DOUBLE_EQ(sp->invoer().invoerClientBedrag, 100000);

    auto wf = averoModule("WFSP");
    averoGeval(*wf, QStringLiteral("Gelijkblijvend met Ongv. én Vrzg."));
    wf->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    wf->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("4"));
    ASSERT_EQ(wf->bereken(7), 0) << wf->foutmelding.toStdString();
    EXPECT_EQ(lib.laatste(), verwacht);
}

TEST(AveroAchmea, FundReturnsAndEndValues)
{
    const QByteArray antwoord =
        "<REKENSET_UITVOER FOUTCODE=\"0\" BEREKENDEPREMIE=\"0\" TOTALE_TERMIJNPREMIE=\"310.50\" VOORBEELDKAPITAAL=\"0\">\r\n"
        "<AFKOOPWAARDE TYPE=\"USER\" PRODUCTRENDEMENT=\"4.80\" UNITWAARDETOTAAL=\"120000.00\">\r\n"
        "  <FONDS CODE=\"f004\" UNITWAARDE=\"70000.00\"/>\r\n</AFKOOPWAARDE>\r\n"
        "<AFKOOPWAARDE TYPE=\"PESSIMISTISCH\" PRODUCTRENDEMENT=\"1.90\" UNITWAARDETOTAAL=\"80000.00\">\r\n"
        "  <FONDS CODE=\"F004\" UNITWAARDE=\"50000.00\" PESSIMISTISCH_RENDEMENT=\"2.10\"/>\r\n</AFKOOPWAARDE>\r\n"
        "<UITVOER_VERMOGENSDEKKING VERZEKERDBEDRAG=\"115000.00\"/>\r\n";
    NepRaadllT lib(antwoord);
    auto m = averoModule("AVEVH");
    averoGeval(*m, QStringLiteral("110% unitwaarde"));
    m->set(&InvoerT::invoerKapitaal, 0.0);
    m->GetFondsController().fondsen()[0].Deelname = 100;
    ASSERT_EQ(m->bereken(0), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 310.5);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 115000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerProductRendementKeuze, 4.8);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerProductRendementPessimistisch, 1.9);
    EXPECT_DOUBLE_EQ(m->uitvoerTotaalResultaat().KapitaalKeuze, 120000);
    const BlackBoxFondsT &f = m->GetFondsController().fondsen()[0];
    EXPECT_DOUBLE_EQ(f.KapitaalKeuze, 70000);
    EXPECT_DOUBLE_EQ(f.KapitaalPessimistisch, 50000);
    EXPECT_DOUBLE_EQ(f.FondsRendement[BlackBoxFondsT::Pessimistisch].bruto, 2.1);
}

TEST(AveroAchmea, EngineErrorsAndMissingAnswers)
{
    {
        NepRaadllT lib(averoAntwoord(250, {}, 45));
        auto m = averoModule("AVESP");
        averoGeval(*m, QStringLiteral("Gelijkblijvend"));
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("De rekenmodule van Avero Achmea geeft de volgende foutmelding:\r\nSTR: De "
                                                 "premie is te laag voor de gekozen dekkingen.\r\nDe berekening kan niet "
                                                 "worden uitgevoerd."));
        EXPECT_EQ(m->LaatsteFoutcode(), 45);
    }
    {
        // No answer file: the library wrote none, and none was left over.
        NepRaadllT lib(averoAntwoord(250));
        lib.nep().schrijfAntwoord = false;
        auto m = averoModule("AVESP");
        averoGeval(*m, QStringLiteral("Gelijkblijvend"));
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand dat de resultaten zou moeten bevatten, bestaat niet.\r\nAveroUit.xml"));
        EXPECT_FALSE(lib.nep().antwoordWasEr);
        // The exchange files lived in a private folder, not the program folder.
        ASSERT_EQ(lib.nep().paden.size(), 2);
        EXPECT_FALSE(lib.nep().paden[0].startsWith(lib.map().map()));
        EXPECT_FALSE(QFileInfo::exists(lib.nep().paden[0]));
    }
    {
        NepRaadllT lib("niets bruikbaars");
        auto m = averoModule("AVESP");
        averoGeval(*m, QStringLiteral("Gelijkblijvend"));
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("AveroUit.xml"), QStringLiteral("REKENSET_UITVOER")));
    }
    {
        // A net premium: refused without a text, the library not called.
        NepRaadllT lib(averoAntwoord(250));
        auto m = averoModule("AVESP");
        averoGeval(*m, QStringLiteral("Gelijkblijvend"));
        m->set(&InvoerT::invoerPremieSoort, 1);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_TRUE(m->foutmelding.isEmpty());
        EXPECT_TRUE(lib.nep().verzoeken.isEmpty());
    }
}

TEST(AveroAchmea, AMissingLibraryIsTriedOncePerInstance)
{
    bridgetest::ProgrammaMapT map;
    auto m = averoModule("AVESP");
    averoGeval(*m, QStringLiteral("Gelijkblijvend"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand Raadll.dll kan niet worden benaderd.\r\nHierdoor kunnen "
                                             "berekeningen voor Avero Achmea niet worden gemaakt."));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De rekenmodule van Avero Achmea geeft een foutmelding.\r\nDe berekening kan "
                                             "niet worden gemaakt."));
}

TEST(AveroAchmea, LargeAmountsAreWrittenInFixedNotation)
{
    NepRaadllT lib(averoAntwoord(250));
    auto m = averoModule("AVESP");
    averoGeval(*m, QStringLiteral("Gelijkblijvend"));
    m->set(&InvoerT::invoerKapitaal, 123456789.5);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_TRUE(lib.laatste().contains(QStringLiteral("VERZEKERDBEDRAG=\"123456789.50\""))) << lib.laatste().toStdString();
}
