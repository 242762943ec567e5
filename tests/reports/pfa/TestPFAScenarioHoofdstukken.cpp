// The scenario chapters of the personal financial advice: which person
// blocks run under which switches, bookmarks and settings, the variables
// each writes, the disability variants' figures, the income formation and
// what a failing block leaves behind.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/generator/advice/ScenarioTabellen.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/pfa/PFAScenarioHoofdstukken.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

namespace {

using namespace generator_test;

// What the routines asked of the advice-report generator, in order.
struct AanvragenT
{
    std::vector<ScenarioTabelVerzoekT> tabellen;
    QStringList volgorde; // "tabellen", "overlijden", "ao", "ww"
    // The person whose scenario tables fail: 0 client, 1 partner, -1 none.
    int faalt = -1;
};

class PFAScenarioHoofdstukken : public GeneratorTest
{
protected:
    RisicoEnLifeCycleScenarioDataT &scenarios()
    {
        return dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    }
    ScenarioInstellingenDataT &ao()
    {
        return *scenarios().InstScenarioArbeidsongeschiktheid.getScenarioInstellingen();
    }
    ScenarioInstellingenDataT &overlijden()
    {
        return *scenarios().InstScenarioOverlijden.getScenarioInstellingen();
    }
    ScenarioInstellingenDataT &ww()
    {
        return *scenarios().InstScenarioWerkloosheid.getScenarioInstellingen();
    }
    ScenarioInstellingenDataT &pensioen()
    {
        return *scenarios().InstScenarioLangLeven.getScenarioInstellingen();
    }
    ScenarioInstellingenDataT &eerder()
    {
        return *scenarios().InstScenarioEerderStoppen.getScenarioInstellingen();
    }
    static ScenarioInstellingenPersoonDataT &persoon(ScenarioInstellingenDataT &s, bool aPartner)
    {
        return *(aPartner ? s.partner : s.client).getScenarioInstellingenPersoon();
    }
    // The expense percentages of the scenario; -1 leaves a person's empty.
    static void percentages(ScenarioInstellingenDataT &s, int aClient, int aPartner)
    {
        if (aClient >= 0)
            persoon(s, false).PercentageUitgaveTabel.setValue(aClient);
        if (aPartner >= 0)
            persoon(s, true).PercentageUitgaveTabel.setValue(aPartner);
    }
    void zonderPartner()
    {
        AnalyseAlgemeenDataT &a =
            dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(2);
        a.PartnerAanwezig.setValue(false);
        ASSERT_FALSE(dossier->HuidigeSituatie.heeftPartner());
    }

    std::unique_ptr<PFAGeneratorT> generator(GeneratorOpnameT &anOpname)
    {
        auto g = std::make_unique<PFAGeneratorT>(
            nullptr, *anOpname.medium, QStringLiteral("PFA_Basis.dotx"), dossier->HuidigeSituatie,
            &advies(), nullptr, QStringLiteral("TP1"), QStringLiteral("PFA"), anOpname.diensten);
        // The names the advice variables give the person sets.
        g->DocVar().PreparePersoonClient()->VolledigeNaam = QStringLiteral("Kees Referentie");
        g->DocVar().PreparePersoonPartner()->VolledigeNaam = QStringLiteral("Anna Referentie");
        return g;
    }

    PFAScenarioDienstenT opname()
    {
        PFAScenarioDienstenT d;
        d.scenarioTabellen = [this](ReportGeneratorT &, const ScenarioTabelVerzoekT &r) {
            aanvragen.tabellen.push_back(r);
            aanvragen.volgorde << QStringLiteral("tabellen");
            if (aanvragen.faalt == (r.partner ? 1 : 0))
                throw std::runtime_error("scenario run failed");
        };
        d.overlijdenUitgangspunten = [this](ReportGeneratorT &) {
            aanvragen.volgorde << QStringLiteral("overlijden");
        };
        d.aoUitgangspunten = [this](ReportGeneratorT &) {
            aanvragen.volgorde << QStringLiteral("ao");
        };
        d.wwUitgangspunten = [this](ReportGeneratorT &) {
            aanvragen.volgorde << QStringLiteral("ww");
        };
        return d;
    }

    AanvragenT aanvragen;
};

// ---- Disability

TEST_F(PFAScenarioHoofdstukken,
       VariantTwoWithoutOverridesIsHalfDisabledUsingHalfTheRemainingCapacity)
{
    percentages(ao(), 80, -1);
    persoon(ao(), false).TweedeJaarSalaris.setValue(2);
    persoon(ao(), false).VerzekeringAO.setValue(4);
    GeneratorOpnameT o({"ScenarioAO2"});
    const auto g = generator(o);
    EXPECT_TRUE(FillDisabilityScenario(*g, 2, opname()).isEmpty());

    const DocVarT &v = g->DocVar();
    EXPECT_EQ(v.ZAO2AOPercClient, "50");
    EXPECT_EQ(v.ZAO2aRestVerdienCapaciteitClient, "50");
    EXPECT_EQ(v.ZAOAOPercClient, "50");
    EXPECT_EQ(v.ZAOaRestVerdienCapaciteitClient, "50");
    EXPECT_EQ(v.scenDuurzaamClient, 0);
    EXPECT_EQ(v.ScenAOsalarisClient, "90/80%");
    EXPECT_EQ(v.ScenVerzekeringClient, "Vrij in te vullen");
    // The variables every scenario sets.
    EXPECT_EQ(v.ScenarioDuurClient, referentie::kScenarioDuur);
    EXPECT_EQ(v.ResterendeUitgavenClient, 80);
    EXPECT_EQ(v.NettoBrutoClient, "Netto bedragen");
    EXPECT_DOUBLE_EQ(v.b_GewenstInkomenClient, referentie::kGewenstNettoInkomen);
    EXPECT_FALSE(v.GewenstInkomenNulClient);
    EXPECT_EQ(v.scenjaarClient, referentie::kAOJaar);
    // The partner never had her settings looked at: her block runs all the
    // same, the scenario concerns her too.
    EXPECT_EQ(v.ZAO2AOPercPartner, "50");
    EXPECT_EQ(v.scenjaarPartner, referentie::kAOJaar);

    ASSERT_EQ(aanvragen.tabellen.size(), 2u);
    EXPECT_TRUE(aanvragen.tabellen[1].partner);
    const ScenarioTabelVerzoekT &r = aanvragen.tabellen[0];
    EXPECT_EQ(r.soort, 2);
    EXPECT_EQ(r.aoNummer, 2);
    EXPECT_EQ(r.aoPercentage, 50);
    EXPECT_EQ(r.restCapaciteit, 50);
    EXPECT_TRUE(r.aoGegeven);
    EXPECT_FALSE(r.partner);
    EXPECT_TRUE(r.samenvatting);
    // The chapter tells the current situation, before the advice: its
    // income table reads the current situation's runs.
    EXPECT_TRUE(r.huidigeSituatie);
    EXPECT_EQ(r.titel, "Kees Referentie");
    // The starting points come first.
    EXPECT_EQ(aanvragen.volgorde, (QStringList{"ao", "tabellen", "tabellen"}));
}

TEST_F(PFAScenarioHoofdstukken, EachVariantTakesItsFiguresOrThePersonsOverrides)
{
    percentages(ao(), 80, 70);
    ScenarioInstellingenPersoonDataT &partner = persoon(ao(), true);
    partner.HIAATAO1.setValue(80);
    partner.HIAATRV3.setValue(20);
    partner.HIAATBedrag3.setValue(500.0);
    partner.HiaatDuur3.setValue(5);
    partner.AOPercentage.setValue(35);
    partner.BenutteRestCapaciteit.setValue(10);
    partner.NietDuurzaam.setValue(true);
    const struct
    {
        int variant;
        const char *bladwijzer;
        int clientAO, clientRest, clientDuurzaam;
        int partnerAO, partnerRest, partnerDuurzaam;
    } gevallen[] = {
        {1, "ScenarioAO1", 100, 0, 1, 80, 0, 1},
        {3, "ScenarioAO3", 50, 0, 0, 50, 20, 0},
        // The client's own figures: 80 % (reference), no rest capacity set.
        {4, "ScenarioAO4", referentie::kAOPercentage, 0, 1, 35, 10, 0},
    };
    for (const auto &c : gevallen) {
        aanvragen = {};
        GeneratorOpnameT o({c.bladwijzer});
        const auto g = generator(o);
        FillDisabilityScenario(*g, c.variant, opname());
        const DocVarT &v = g->DocVar();
        EXPECT_EQ(v.ZAOAOPercClient, QString::number(c.clientAO)) << c.variant;
        EXPECT_EQ(v.ZAOaRestVerdienCapaciteitClient, QString::number(c.clientRest)) << c.variant;
        EXPECT_EQ(v.scenDuurzaamClient, c.clientDuurzaam) << c.variant;
        // The block's last writer is the partner's.
        EXPECT_EQ(v.ZAOAOPercPartner, QString::number(c.partnerAO)) << c.variant;
        EXPECT_EQ(v.ZAOaRestVerdienCapaciteitPartner, QString::number(c.partnerRest)) << c.variant;
        EXPECT_EQ(v.scenDuurzaamPartner, c.partnerDuurzaam) << c.variant;
        ASSERT_EQ(aanvragen.tabellen.size(), 2u) << c.variant;
        const ScenarioTabelVerzoekT &p = aanvragen.tabellen[1];
        EXPECT_TRUE(p.partner);
        EXPECT_EQ(p.titel, "Anna Referentie");
        EXPECT_EQ(p.soort, c.variant);
        EXPECT_EQ(p.aoPercentage, c.partnerAO);
        EXPECT_EQ(p.restCapaciteit, c.partnerRest);
        // The person's own switch goes with every variant's calculation.
        EXPECT_TRUE(p.nietDuurzaam);
        EXPECT_FALSE(aanvragen.tabellen[0].nietDuurzaam);
    }
    // Variant 3's gap for the partner, in its own variables.
    GeneratorOpnameT o({"ScenarioAO3"});
    const auto g = generator(o);
    FillDisabilityScenario(*g, 3, opname());
    EXPECT_DOUBLE_EQ(g->DocVar().b_ZAO3HiaatPartner, 500.0);
    EXPECT_EQ(g->DocVar().ZAO3HiaatduurPartner, 5);
    EXPECT_EQ(g->DocVar().ZAO3AOPercPartner, "50");
    EXPECT_EQ(g->DocVar().ZAO3aRestVerdienCapaciteitPartner, "20");
    EXPECT_DOUBLE_EQ(aanvragen.tabellen.back().hiaatBedrag, 500.0);
    EXPECT_EQ(aanvragen.tabellen.back().hiaatDuur, 5);
}

TEST_F(PFAScenarioHoofdstukken, AFailingPersonBlockEndsThatBlockOnlyAndNamesItsChapter)
{
    percentages(ao(), 80, 70);
    for (const int faalt : {1, 0}) {
        aanvragen = {};
        aanvragen.faalt = faalt;
        GeneratorOpnameT o({"ScenarioAO2"});
        const auto g = generator(o);
        const QStringList onvolledig = FillDisabilityScenario(*g, 2, opname());
        // Both blocks were tried.
        EXPECT_EQ(aanvragen.tabellen.size(), 2u);
        const QString hoofdstuk = faalt == 1 ? QStringLiteral("Scenario AO 50 50 Partner NBI")
                                             : QStringLiteral("Scenario AO 50 50 Client NBI");
        EXPECT_EQ(onvolledig, QStringList{hoofdstuk});
        // The block's failure is the reason the adviser reads, with where
        // to look.
        EXPECT_EQ(g->OnvolledigReden(hoofdstuk), PFAOnvolledigFout(std::runtime_error("scenario run failed")));
        EXPECT_TRUE(g->OnvolledigReden(hoofdstuk).contains(QStringLiteral("\"scenario run failed\"")));
        EXPECT_TRUE(g->OnvolledigReden(hoofdstuk).contains(QStringLiteral("tabblad \"Scenario's\"")));
        // The other person's block got its variables.
        EXPECT_EQ(faalt == 1 ? g->DocVar().ZAO2AOPercClient : g->DocVar().ZAO2AOPercPartner, "50");
    }
}

// One line per chapter with its reason; a chapter without one is told that
// none was given and where to look.
TEST(PFAOnvolledigMelding, NamesEachChapterWithWhatStoppedIt)
{
    EXPECT_TRUE(PFAOnvolledigMelding({}).isEmpty());
    const auto reden = [](const QString &aHoofdstuk) {
        return aHoofdstuk == QLatin1String("A") ? QStringLiteral("vul op pagina X het veld Y in") : QString();
    };
    const QString melding = PFAOnvolledigMelding({"A", "B"}, reden);
    const QStringList regels = melding.split(QLatin1Char('\n'));
    ASSERT_EQ(regels.size(), 3) << melding.toStdString();
    EXPECT_EQ(regels[0], "Niet alle hoofdstukken konden volledig worden gevuld. Vul aan wat hieronder per hoofdstuk "
                         "staat en maak het document opnieuw:");
    EXPECT_EQ(regels[1], "- A: vul op pagina X het veld Y in");
    EXPECT_TRUE(regels[2].startsWith(QStringLiteral("- B: de berekening van dit hoofdstuk stopte zonder opgave van "
                                                    "reden; controleer")))
        << regels[2].toStdString();
    EXPECT_TRUE(regels[2].contains(QStringLiteral("tabblad \"Scenario's\""))) << regels[2].toStdString();
}

TEST_F(PFAScenarioHoofdstukken, ASwitchedOffScenarioOrAMissingBookmarkWritesNothing)
{
    for (ScenarioInstellingenDataT *s : {&ao(), &overlijden(), &ww(), &pensioen(), &eerder()})
        percentages(*s, 80, 70);
    const QStringList alle{
        "ScenarioAO1",       "ScenarioAO2",           "ScenarioAO3",
        "ScenarioAO4",       "ScenarioOverlijden",    "ScenarioWW",
        "ScenarioLangLeven", "ScenarioEerderStoppen", "InkomensvormingOverlijden"};
    const auto allesVullen = [&](PFAGeneratorT &g) {
        for (int variant = 0; variant <= 5; ++variant)
            FillDisabilityScenario(g, variant, opname());
        FillDeathScenario(g, opname());
        FillUnemploymentScenario(g, opname());
        FillRetirementScenario(g, opname());
        FillEarlyRetirementScenario(g, opname());
    };
    {
        GeneratorOpnameT o(QStringList{"DocVarBasis"});
        const auto g = generator(o);
        allesVullen(*g);
        EXPECT_TRUE(aanvragen.volgorde.isEmpty()) << aanvragen.volgorde.join(',').toStdString();
        EXPECT_EQ(g->DocVar().ScenarioDuurClient, DocVarBasisT::kEmpty);
    }
    for (DataBooleanFieldT *heeft :
         {&scenarios().HeeftScenarioOoverlijden, &scenarios().HeeftScenarioAO,
          &scenarios().HeeftScenarioWW, &scenarios().HeeftScenarioEerderStoppen,
          &scenarios().HeeftScenarioLangleven})
        heeft->setValue(false);
    GeneratorOpnameT o(alle);
    const auto g = generator(o);
    allesVullen(*g);
    EXPECT_TRUE(aanvragen.volgorde.isEmpty()) << aanvragen.volgorde.join(',').toStdString();
    EXPECT_FALSE(g->DocVar().OLHeeftSpaarOntspaar);
}

TEST_F(PFAScenarioHoofdstukken, TheProgramsScenarioTablesPutEachPersonsPictureInThePictureFolder)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    percentages(ao(), 80, 70);
    GeneratorOpnameT o({"ScenarioAO2"});
    const auto g = generator(o);
    g->PlaatjesMap = map.path() + QLatin1Char('/');
    EXPECT_TRUE(FillDisabilityScenario(*g, 2).isEmpty());
    QStringList bestanden = QDir(map.path()).entryList(QDir::Files);
    bestanden.sort();
    EXPECT_EQ(bestanden, (QStringList{"zao2_client.png", "zao2_partner.png"}));
    EXPECT_FALSE(QImage(map.filePath(QStringLiteral("zao2_partner.png"))).isNull());
}

// ---- Death

TEST_F(PFAScenarioHoofdstukken, DeathWithoutPartnerWritesTheSinglePersonTableBesideTheClientBlock)
{
    zonderPartner();
    percentages(overlijden(), 75, 60);
    persoon(overlijden(), false).VerzekeringORV.setValue(1);
    GeneratorOpnameT o({"ScenarioOverlijden", "TabelScenarioOverlijdenAlleenstaand"});
    const auto g = generator(o);
    // What the scenario tables leave in the test income and shortfall stays.
    DocVarT &v = g->DocVar();
    v.b_SOToetsInkomenClient = 4321.0;
    v.SOTekortClientAanwezig = true;
    v.b_SOToetsInkomenPartner = 1234.0;
    EXPECT_TRUE(FillDeathScenario(*g, opname()).isEmpty());

    EXPECT_EQ(aanvragen.volgorde, (QStringList{"tabellen", "overlijden", "tabellen"}));
    ASSERT_EQ(aanvragen.tabellen.size(), 2u);
    EXPECT_TRUE(aanvragen.tabellen[0].alleen);
    EXPECT_FALSE(aanvragen.tabellen[1].alleen);
    for (const ScenarioTabelVerzoekT &r : aanvragen.tabellen) {
        EXPECT_EQ(r.soort, 0);
        EXPECT_FALSE(r.partner);
        EXPECT_EQ(r.titel, "Kees Referentie");
    }
    EXPECT_EQ(v.scenjaarClient, referentie::kOverlijdenJaar);
    EXPECT_EQ(v.ResterendeUitgavenClient, 75);
    EXPECT_EQ(v.ScenVerzekeringClient, "ANW-hiaat");
    EXPECT_DOUBLE_EQ(v.b_SOToetsInkomenClient, 4321.0);
    EXPECT_TRUE(v.SOTekortClientAanwezig);
    EXPECT_DOUBLE_EQ(v.b_SOToetsInkomenPartner, 1234.0);
    // No partner: no partner block, whatever the partner's settings hold.
    EXPECT_EQ(v.ResterendeUitgavenPartner, DocVarBasisT::kEmpty);
}

TEST_F(PFAScenarioHoofdstukken, TheSinglePersonTableIsTheScenariosOwnText)
{
    zonderPartner();
    percentages(overlijden(), 75, -1);
    GeneratorOpnameT o({"ScenarioOverlijden", "TabelScenarioOverlijdenAlleenstaand",
                        "TabelScenarioOverlijdenAlleenKolom1"});
    const auto g = generator(o);
    // The program's scenario tables and starting points, on the reference
    // dossier's engine.
    PFAScenarioDienstenT d;
    d.overlijdenUitgangspunten = [](ReportGeneratorT &) {};
    EXPECT_TRUE(FillDeathScenario(*g, d).isEmpty());
    // The scenario ran for the single person and placed its text.
    EXPECT_NE(o.log->text("TabelScenarioOverlijdenAlleenKolom1"), QStringLiteral("<leeg>"));
    EXPECT_TRUE(g->LaatsteScenarioResultaten);
}

TEST_F(PFAScenarioHoofdstukken, AnUnreadableDeathYearWarnsAndLeavesTheChapterEmpty)
{
    zonderPartner();
    percentages(overlijden(), 75, -1);
    overlijden().ScenarioJaar.setNull();
    GeneratorOpnameT o({"ScenarioOverlijden", "TabelScenarioOverlijdenAlleenstaand"});
    const auto g = generator(o);
    EXPECT_TRUE(FillDeathScenario(*g, opname()).isEmpty());
    EXPECT_EQ(o.meldingen->waarschuwingen, QStringList{"Scenario Overlijden is niet doorlopen."});
    EXPECT_TRUE(aanvragen.volgorde.isEmpty());
    EXPECT_EQ(g->DocVar().ResterendeUitgavenClient, DocVarBasisT::kEmpty);

    // A household with a partner has no single-person table: no warning.
    AnalyseAlgemeenDataT &a =
        dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    a.BurgerlijkeStaat.setValue(0);
    a.PartnerAanwezig.setValue(true);
    percentages(overlijden(), -1, 60);
    GeneratorOpnameT metPartner({"ScenarioOverlijden", "TabelScenarioOverlijdenAlleenstaand"});
    const auto h = generator(metPartner);
    FillDeathScenario(*h, opname());
    EXPECT_TRUE(metPartner.meldingen->waarschuwingen.isEmpty());
    EXPECT_EQ(aanvragen.volgorde, (QStringList{"overlijden", "tabellen", "tabellen"}));
}

// ---- Unemployment

TEST_F(PFAScenarioHoofdstukken, UnemploymentWithoutAYearMakesNoTablesButSetsThePartnersWorkHistory)
{
    percentages(ww(), 80, 70);
    ww().ScenarioJaar.setValue(0);
    AnalyseInkomenDataT &inkomen =
        dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenPartner.JareneisWW.setValue(true);
    inkomen.SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(8);
    GeneratorOpnameT o({"ScenarioWerkloosheid"});
    const auto g = generator(o);
    EXPECT_TRUE(FillUnemploymentScenario(*g, opname()).isEmpty());
    EXPECT_EQ(aanvragen.volgorde, QStringList{"ww"});
    const DocVarT &v = g->DocVar();
    EXPECT_EQ(v.WWArbeidsverledenPartner, "8 jaar");
    EXPECT_EQ(v.WWJarenEisPartner, "Ja");
    EXPECT_TRUE(v.WWArbeidsverledenClient.isEmpty());
    EXPECT_EQ(v.scenjaarClient, DocVarBasisT::kEmpty);
}

TEST_F(PFAScenarioHoofdstukken,
       UnemploymentRunsBothBlocksForItsYearWhetherOrNotThePercentagesWereChosen)
{
    percentages(ww(), 80, 70);
    dossier->HuidigeSituatie.getHuidigeSituatie()
        .InkomenGegevens.getAnalyseInkomen()
        .SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(10);
    GeneratorOpnameT o({"ScenarioWW"});
    const auto g = generator(o);
    FillUnemploymentScenario(*g, opname());
    const DocVarT &v = g->DocVar();
    EXPECT_EQ(v.scenjaarClient, referentie::kWWJaar);
    EXPECT_EQ(v.scenjaarPartner, referentie::kWWJaar);
    EXPECT_EQ(v.WWArbeidsverledenClient, "10 jaar");
    EXPECT_EQ(v.WWJarenEisClient, "Nee");
    ASSERT_EQ(aanvragen.tabellen.size(), 2u);
    EXPECT_EQ(aanvragen.tabellen[0].soort, 5);
    EXPECT_FALSE(aanvragen.tabellen[0].partner);
    EXPECT_TRUE(aanvragen.tabellen[1].partner);

    // An empty client percentage (the tab never opened for her): both
    // blocks still run.
    aanvragen = {};
    persoon(ww(), false).PercentageUitgaveTabel.setNull();
    GeneratorOpnameT leeg({"ScenarioWW"});
    const auto h = generator(leeg);
    FillUnemploymentScenario(*h, opname());
    ASSERT_EQ(aanvragen.tabellen.size(), 2u);
    EXPECT_FALSE(aanvragen.tabellen[0].partner);
    EXPECT_TRUE(aanvragen.tabellen[1].partner);
    EXPECT_EQ(h->DocVar().ResterendeUitgavenPartner, 70);
}

// ---- Retirement and early retirement

TEST_F(PFAScenarioHoofdstukken, RetirementRunsTheClientsBlockThenThePartners)
{
    percentages(pensioen(), -1, 70);
    {
        GeneratorOpnameT o({"ScenarioPensioen"});
        const auto g = generator(o);
        FillRetirementScenario(*g, opname());
        ASSERT_EQ(aanvragen.tabellen.size(), 2u) << "no percentage of the client's chosen";
        EXPECT_FALSE(aanvragen.tabellen[0].partner);
        EXPECT_TRUE(aanvragen.tabellen[1].partner);
        EXPECT_EQ(g->DocVar().ResterendeUitgavenPartner, 70);
    }
    aanvragen = {};
    persoon(pensioen(), true).PercentageUitgaveTabel.setNull();
    percentages(pensioen(), 90, -1);
    GeneratorOpnameT o({"ScenarioLangLeven"});
    const auto g = generator(o);
    FillRetirementScenario(*g, opname());
    ASSERT_EQ(aanvragen.tabellen.size(), 2u);
    EXPECT_EQ(aanvragen.tabellen[0].soort, 7);
    EXPECT_TRUE(aanvragen.tabellen[1].partner);
    EXPECT_EQ(g->DocVar().ResterendeUitgavenClient, 90);
}

TEST_F(PFAScenarioHoofdstukken, EarlyRetirementRunsTheBlocksOfBothPersons)
{
    percentages(eerder(), -1, 70);
    GeneratorOpnameT o({"ScenarioEerderStoppen"});
    const auto g = generator(o);
    FillEarlyRetirementScenario(*g, opname());
    ASSERT_EQ(aanvragen.tabellen.size(), 2u);
    EXPECT_EQ(aanvragen.tabellen[0].soort, 6);
    EXPECT_FALSE(aanvragen.tabellen[0].partner);
    EXPECT_TRUE(aanvragen.tabellen[1].partner);
    EXPECT_EQ(g->DocVar().scenjaarPartner, referentie::kEerderStoppenJaar);
}

// ---- Income formation

ScenarioInkomensVormingPeriodeDataT &periode(ScenarioInstellingenDataT &s,
                                             const QString &anOmschrijving, bool anAan)
{
    ScenarioInkomensVormingPeriodeDataT &p = s.Inkomensvorming.Periodes.addNew();
    p.Aan.setValue(anAan);
    p.Omschrijving.setValue(anOmschrijving);
    p.BeginJaar.setValue(2030);
    p.EindJaar.setValue(2040);
    p.GewenstOnderInkomen.setValue(2500.0);
    p.benodigdKapitaalVoorOntsparen.setValue(40000.0);
    p.inlegSpaarBronVoorOntsparen.setValue(100.0);
    p.OntspaarBedrag.setValue(300.0);
    p.InkomensVerschil.setValue(350.0);
    p.InlegSpaarBron.setValue(125.0);
    return p;
}

TEST_F(PFAScenarioHoofdstukken, OfFourIncomePeriodsTheFirstThreeAreWritten)
{
    ScenarioInstellingenDataT &s = overlijden();
    s.Inkomensvorming.Aan.setValue(true);
    periode(s, "Eerste", true).RendementSpaarBron.setValue(3.5);
    periode(s, "Tweede", false);
    periode(s, "Derde", true);
    periode(s, "Vierde", true);
    GeneratorOpnameT o({"InkomensvormingOverlijden"});
    const auto g = generator(o);
    FillIncomeFormation(*g, scenarios().InstScenarioOverlijden,
                        QStringLiteral("InkomensvormingOverlijden"));
    const DocVarT &v = g->DocVar();
    EXPECT_TRUE(v.OLHeeftSpaarOntspaar);
    EXPECT_TRUE(v.OLHeeftSpaarbron1);
    EXPECT_EQ(v.OLOms1, "Eerste");
    EXPECT_EQ(v.OLStart1, 2030);
    EXPECT_EQ(v.OLEind1, 2040);
    EXPECT_DOUBLE_EQ(v.b_OLNBI1, 2500.0);
    EXPECT_EQ(v.OLRend1, "3,5%");
    EXPECT_DOUBLE_EQ(v.b_OLKapitaal1, 40000.0);
    EXPECT_DOUBLE_EQ(v.b_OLInleg1, 100.0);
    EXPECT_DOUBLE_EQ(v.b_OLOntspaarKap1, 300.0);
    EXPECT_DOUBLE_EQ(v.b_OLOntspaarBenodigKap1, 350.0);
    EXPECT_DOUBLE_EQ(v.b_OLOntspaarInleg1, 125.0);
    // The second is switched off and keeps its place.
    EXPECT_FALSE(v.OLHeeftSpaarbron2);
    EXPECT_TRUE(v.OLOms2.isEmpty());
    EXPECT_TRUE(v.OLHeeftSpaarbron3);
    EXPECT_EQ(v.OLOms3, "Derde");
    EXPECT_EQ(v.OLRend3, "0%");
    EXPECT_EQ(s.Inkomensvorming.Periodes.getCount(), 4);

    // Without the bookmark, or with the income formation off, nothing.
    GeneratorOpnameT zonder({"ScenarioOverlijden"});
    const auto h = generator(zonder);
    FillIncomeFormation(*h, scenarios().InstScenarioOverlijden,
                        QStringLiteral("InkomensvormingOverlijden"));
    EXPECT_FALSE(h->DocVar().OLHeeftSpaarOntspaar);
    s.Inkomensvorming.Aan.setValue(false);
    FillIncomeFormation(*g, scenarios().InstScenarioOverlijden,
                        QStringLiteral("InkomensvormingOverlijden"));
    DocVarT andere;
    FillIncomeFormationVariables(andere, s, InkomensvormingSoortT::Overlijden);
    EXPECT_FALSE(andere.OLHeeftSpaarOntspaar);
}

TEST_F(PFAScenarioHoofdstukken,
       AnEmptyReturnIsZeroPercentForLongLifeWithoutTouchingTheDossierAndUnsetForES)
{
    ScenarioInstellingenDataT &s = pensioen();
    s.Inkomensvorming.Aan.setValue(true);
    ScenarioInkomensVormingPeriodeDataT &p = periode(s, "Pensioen", true);
    ASSERT_TRUE(p.RendementSpaarBron.isNull());
    DocVarT v;
    FillIncomeFormationVariables(v, s, InkomensvormingSoortT::LangLeven);
    EXPECT_TRUE(v.LLHeeftSpaarOntspaar);
    EXPECT_EQ(v.LLRend1, "0%");
    EXPECT_EQ(v.LLOms1, "Pensioen");
    EXPECT_TRUE(p.RendementSpaarBron.isNull());

    FillIncomeFormationVariables(v, s, InkomensvormingSoortT::EerderStoppen);
    EXPECT_TRUE(v.ESHeeftSpaarbron1);
    EXPECT_TRUE(v.ESRend1.isEmpty());
    EXPECT_DOUBLE_EQ(v.b_ESKapitaal1, 40000.0);

    // Switched on without periods: the switch alone, and the list stays empty.
    ScenarioInstellingenDataT &e = eerder();
    e.Inkomensvorming.Aan.setValue(true);
    DocVarT leeg;
    FillIncomeFormationVariables(leeg, e, InkomensvormingSoortT::EerderStoppen);
    EXPECT_TRUE(leeg.ESHeeftSpaarOntspaar);
    EXPECT_FALSE(leeg.ESHeeftSpaarbron1);
    EXPECT_EQ(e.Inkomensvorming.Periodes.getCount(), 0);
}

TEST_F(PFAScenarioHoofdstukken, RetirementWritesItsIncomeFormationWithoutABookmarkTest)
{
    ScenarioInstellingenDataT &s = pensioen();
    s.Inkomensvorming.Aan.setValue(true);
    periode(s, "Later", true).RendementSpaarBron.setValue(2.0);
    GeneratorOpnameT o({"ScenarioPensioen"});
    const auto g = generator(o);
    FillRetirementScenario(*g, opname());
    EXPECT_TRUE(g->DocVar().LLHeeftSpaarbron1);
    EXPECT_EQ(g->DocVar().LLRend1, "2%");
}

} // namespace
