// The risk chapters as the adviser gets them when she switches the
// scenarios on at the calculation's start and goes straight to the
// documents: on the dashboard the tiles for unemployment, disability, death
// and retirement, then tab "Rapportage" with every chapter, without opening
// the scenario tab. Both documents then tell of each scenario for everyone
// it concerns (the client and, beside her, the partner; a single client
// only herself), from the starting points the scenario tab would show, and
// the personal advice's words that point at those chapters stand only when
// they are there.

#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ScenarioHoofdstukken.h"
#include "pages/housing/OnderpandProcess.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// The dashboard's tiles of the four scenarios.
const QStringList kTegels = {QStringLiteral("chkbxWW"), QStringLiteral("chkbxAO"), QStringLiteral("chkbxOverlijden"),
                             QStringLiteral("chkbxLangleven")};

// The chapter headings of the personal advice per scenario, "%1" the
// person ("de aanvrager", "de partner"): the income at each calamity and at
// retirement, after the advice at retirement (after the advice at a
// calamity only when the advice closes its shortfall), and the year tables
// of the annexes.
const QStringList kKoppen = {
    QStringLiteral("Inkomen bij overlijden van %1"),
    QStringLiteral("Inkomen bij arbeidsongeschiktheid van %1"),
    QStringLiteral("Inkomen bij werkloosheid van %1"),
    QStringLiteral("Inkomen bij pensionering van %1"),
    QStringLiteral("Inkomen na het advies bij pensionering van %1"),
    QStringLiteral("Bijlage: overlijden van %1 per jaar"),
    QStringLiteral("Bijlage: arbeidsongeschiktheid van %1 per jaar"),
    QStringLiteral("Bijlage: werkloosheid van %1 per jaar"),
};
// What a risk chapter's heading starts with.
const QStringList kRisicoKoppen = {QStringLiteral("Inkomen bij "), QStringLiteral("Inkomen na het advies bij "),
                                   QStringLiteral("Ons advies bij "),
                                   QStringLiteral("Bijlage: overlijden"), QStringLiteral("Bijlage: werkloosheid"),
                                   QStringLiteral("Bijlage: arbeidsongeschiktheid")};

struct RisicoHuishoudenT
{
    const char *naam;
    std::function<const NewDossierDataT &()> dossier;
    bool partner;
};

class ProgramRisicoHoofdstukkenBasis : public ProgramWizardTest
{
protected:
    ProgramRisicoHoofdstukkenBasis() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}
    virtual const RisicoHuishoudenT &huishouden() const = 0;
    // The adviser switches the four scenarios on; otherwise none is on.
    virtual bool scenarios() const { return true; }

    void SetUp() override
    {
        services.startProductBuild();
        services.waitForProductBuild();
        // The household and its advice as stored, the scenarios not yet
        // switched on and never looked at: as a new calculation has them.
        startMetDossier(QStringLiteral("Risico's"), QStringLiteral("Jansen"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(huishouden().dossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            const RisicoEnLifeCycleScenarioDataT nieuw;
            aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario().assign(nieuw);
            // The couple rents the home they live in together, as the
            // dashboard asks it.
            SpecificatieOnderpandFieldT &spec =
                aDossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
            if (spec.HuidigeWoonSituatieClient.isNull() || spec.HuidigeWoonSituatieClient.getValue() == 0)
                spec.HuidigeWoonSituatieClient.setValue(Woonsituatie::kHuurwoning);
            if (aDossier.HuidigeSituatie.getHuidigeSituatie().heeftPartner())
                spec.HuidigeWoonSituatiePartner.setValue(Woonsituatie::kIdentiekAanClient);
        });
    }

    // The dashboard's four tiles switched on as the adviser clicks them,
    // and on; then both documents made on tab "Rapportage".
    void schakelAanEnMaakDocumenten()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kAdviesItem);
        auto *dashboard = page<InventarisatiePageControllerT>();
        ASSERT_NE(dashboard, nullptr) << dialogs.texts().join('|').toStdString();
        for (const QString &tegel : scenarios() ? kTegels : QStringList()) {
            ASSERT_FALSE(dashboard->TegelAan(tegel)) << tegel.toStdString();
            ASSERT_NE(dashboard->Plane().Form().Knop(tegel), nullptr) << tegel.toStdString();
            dashboard->Plane().Form().Knop(tegel)->click();
            ASSERT_TRUE(dashboard->TegelAan(tegel)) << tegel.toStdString();
        }
        forward();
        ASSERT_EQ(page<InventarisatiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
        dialogs.clear();
        const QString pfa = pfa_document::maakPFA(*this);
        ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
        fMeldingen = dialogs.texts();
        const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
        ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
        fPFAXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
        fPFA = pfa_document::alineas(fPFAXml);
        fAdvies = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
        if (fVoorSluiten)
            fVoorSluiten();
        closeAnalysis();
    }

    // Run on the calculation the documents were made of, before it closes.
    std::function<void()> fVoorSluiten;
    QStringList fMeldingen;
    QByteArray fPFAXml;
    QStringList fPFA;
    QStringList fAdvies;
};

class ProgramRisicoHoofdstukken : public ProgramRisicoHoofdstukkenBasis,
                                  public ::testing::WithParamInterface<RisicoHuishoudenT>
{
protected:
    const RisicoHuishoudenT &huishouden() const override { return GetParam(); }
};

// The single client's household with no scenario switched on.
class ProgramZonderRisicoScenarios : public ProgramRisicoHoofdstukkenBasis
{
protected:
    const RisicoHuishoudenT &huishouden() const override
    {
        static const RisicoHuishoudenT h{"Alleenstaand",
                                         []() -> const NewDossierDataT & { return referentie::aankoopHuishouden(); },
                                         false};
        return h;
    }
    bool scenarios() const override { return false; }
};

// The calamity tables of the advice report: the heading "<name>, [gezamenlijk
// ]netto besteedbaar inkomen € X per maand in <year>" over "Jaar", and the
// years of its rows.
struct CalamiteitTabelT
{
    QString kop;
    QList<int> jaren;
};

QList<CalamiteitTabelT> calamiteitTabellen(const QStringList &someAlineas)
{
    static const QRegularExpression kop(
        QStringLiteral("^.+, (gezamenlijk )?netto besteedbaar inkomen € -?[0-9.]+ per maand( in [0-9]{4})?$"));
    QList<CalamiteitTabelT> uit;
    for (qsizetype i = 0; i + 5 < someAlineas.size(); ++i) {
        if (!kop.match(someAlineas[i]).hasMatch() || someAlineas[i + 1] != QLatin1String("Jaar"))
            continue;
        CalamiteitTabelT t{someAlineas[i], {}};
        for (qsizetype r = i + 5; r + 4 < someAlineas.size() && t.jaren.size() < 6; r += 5)
            t.jaren << someAlineas[r + 1].toInt();
        uit << t;
    }
    return uit;
}

TEST_P(ProgramRisicoHoofdstukken, ScenariosSwitchedOnAtTheStartHaveTheirChaptersInBothDocumentsForEveryoneTheyConcern)
{
    ASSERT_NO_FATAL_FAILURE(schakelAanEnMaakDocumenten());
    EXPECT_FALSE(pfa_document::meldtOnvolledig(fMeldingen)) << fMeldingen.join('|').toStdString();
    const QStringList koppen = pfa_document::koppenVan(fPFAXml);
    const bool partner = huishouden().partner;
    for (const QString &kop : kKoppen) {
        EXPECT_TRUE(koppen.contains(kop.arg(QStringLiteral("de aanvrager"))))
            << kop.toStdString() << " for the client; chapters: " << koppen.join('|').toStdString();
        EXPECT_EQ(koppen.contains(kop.arg(QStringLiteral("de partner"))), partner)
            << kop.toStdString() << " for the partner";
    }
    // The advice on each risk, once for the household.
    for (const char *kop : {"Ons advies bij overlijden", "Ons advies bij arbeidsongeschiktheid", "Ons advies bij werkloosheid"})
        EXPECT_EQ(koppen.count(QString::fromUtf8(kop)), 1) << kop;
    // Each risk chapter tells of this household: more than its heading and
    // introduction.
    for (const QString &kop : pfa_document::hoofdstukkenZonderInhoud(fPFAXml))
        for (const QString &begin : kRisicoKoppen)
            EXPECT_FALSE(kop.startsWith(begin)) << kop.toStdString() << " holds nothing of the household";

    // The advice report's risk section has a calamity table for each
    // person, its rows in the scenario years the personal advice uses: the
    // year the scenario tab proposes (the year after next) for death,
    // disability and unemployment alike.
    const QList<CalamiteitTabelT> tabellen = calamiteitTabellen(fAdvies);
    ASSERT_EQ(tabellen.size(), partner ? 2 : 1) << fAdvies.join('|').toStdString();
    const int voorgesteld = CurrentYear() + 2;
    for (const CalamiteitTabelT &t : tabellen) {
        ASSERT_FALSE(t.jaren.isEmpty()) << t.kop.toStdString();
        for (int jaar : t.jaren)
            EXPECT_EQ(jaar, voorgesteld) << t.kop.toStdString();
    }
    const QString scenarioJaar = QString::number(voorgesteld);
    for (const char *naam : {"Inkomen bij overlijden van de aanvrager", "Inkomen bij werkloosheid van de aanvrager"}) {
        const QStringList hoofdstuk =
            pfa_document::hoofdstuk(fPFA, QString::fromUtf8(naam), pfa_document::grenzenVan(fPFAXml));
        EXPECT_TRUE(hoofdstuk.join('\n').contains(scenarioJaar)) << naam << ": " << hoofdstuk.join('|').toStdString();
    }

    // Each person's retirement chapter, of the current situation and after
    // the advice alike, stands in the year that person's AOW begins: the
    // partner's is not a copy of the client's.
    const AnalyseAlgemeenDataT &algemeen =
        huishouden().dossier().HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const auto aowJaar = [](const PersoonsGegevensFieldT &aPersoon) {
        return YearOfDate(InstellingenObjectT::getInstance().getAOWDatum(aPersoon.GeboorteDatum.getValue()));
    };
    const int clientJaar = aowJaar(algemeen.ClientGegevens);
    if (partner) {
        ASSERT_NE(aowJaar(algemeen.PartnerGegevens), clientJaar) << "the household shows the fault only so";
    }
    for (const bool vanPartner : partner ? QList<bool>{false, true} : QList<bool>{false}) {
        const QString wie = vanPartner ? QStringLiteral("de partner") : QStringLiteral("de aanvrager");
        const QString kolom = QStringLiteral("Situatie in %1 zonder pensionering")
                                  .arg(vanPartner ? aowJaar(algemeen.PartnerGegevens) : clientJaar);
        for (const QString &kop : {QStringLiteral("Inkomen bij pensionering van %1"),
                                   QStringLiteral("Inkomen na het advies bij pensionering van %1")}) {
            const QStringList hoofdstuk = pfa_document::hoofdstuk(fPFA, kop.arg(wie), pfa_document::grenzenVan(fPFAXml));
            EXPECT_TRUE(hoofdstuk.contains(kolom))
                << kop.arg(wie).toStdString() << " wants " << kolom.toStdString() << ": " << hoofdstuk.join('|').toStdString();
            // Retiring or not, that year's rent and charges are paid: the
            // column without retiring holds the costs of its own year, as
            // the one beside it does (the income is that of the year
            // before).
            const qsizetype uitgaven = hoofdstuk.indexOf(QStringLiteral("Totaal Uitgaven"));
            ASSERT_GE(uitgaven, 0) << kop.arg(wie).toStdString() << ": " << hoofdstuk.join('|').toStdString();
            ASSERT_LT(uitgaven + 2, hoofdstuk.size());
            EXPECT_EQ(hoofdstuk[uitgaven + 1], hoofdstuk[uitgaven + 2])
                << kop.arg(wie).toStdString() << ": " << hoofdstuk.mid(uitgaven, 5).join('|').toStdString();
        }
    }

    // The closing words on covers not taken point at the risk chapters,
    // which are there.
    for (const QString &a : fPFA) {
        if (a.startsWith(QStringLiteral("Dit advies voegt geen nieuwe verzekering toe"))) {
            EXPECT_TRUE(a.contains(QStringLiteral("zoals de hoofdstukken over deze risico's laten zien"))) << a.toStdString();
        }
    }
}

// Each risk's advice quotes the norm's maximum and shortfall of its own
// calamity after the advice, in the year the chapter reads (disability six
// years into the scenario), for the client and, beside her, the partner:
// the figures of that calamity's run on the advised mortgage, asked as the
// annexes ask a run. With the scenario tab never opened no disability
// variant is shown, and the chapter still speaks of full disability at its
// standards, not of a salary lost without any benefit as unemployment's
// later years are. The shortfall at death is that of the debt without the
// advised cover, so only its maximum is the run's.
struct RisicoAdviesT
{
    const char *kop;
    const char *zin;
    int soort;
    int jarenNaScenarioJaar;
    bool tekortUitRun;
};
const RisicoAdviesT kRisicoAdviezen[] = {
    {"Ons advies bij arbeidsongeschiktheid", "Bij AO van ", ScenarioSoort::AO, 6, true},
    {"Ons advies bij werkloosheid", "Bij WW van ", ScenarioSoort::WW, 0, true},
    {"Ons advies bij overlijden", "Bij het overlijden van ", ScenarioSoort::Overlijden, 0, false},
};

// A calamity's GHF maximum and shortfall in one year of a person's run
// after the advice, as the documents print amounts ("€ 184.361").
struct NormCijfersT
{
    QString maximum;
    QString tekort;
};

NormCijfersT normCijfersNaAdvies(NewDossierDataT &aDossier, const HypotheekBerekeningItemDataT *anAdvies,
                                 int aSoort, int aPersoon, int aJaar)
{
    ScenarioVerzoekT v = ScenarioVerzoekT::voor(aDossier, anAdvies, aSoort, aPersoon);
    if (aSoort == ScenarioSoort::AO) {
        const ScenarioInstellingenDataT &ao = *aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                                                   .getInstScenario(quint8(ScenarioSoort::AO))
                                                   .getScenarioInstellingen();
        const ScenarioInstellingenPersoonDataT &p =
            *(aPersoon == 1 ? ao.partner : ao.client).getScenarioInstellingenPersoon();
        // Full and lasting disability: the first variant, at its standards,
        // as no variant is shown.
        for (const DataBooleanFieldT *getoond : {&p.toonHiaatAO1, &p.toonHiaatAO2, &p.toonHiaatAO3, &p.toonHiaatAO4})
            EXPECT_FALSE(getoond->getValue()) << "a disability variant is shown for person " << aPersoon;
        const scenario_hoofdstukken::AOVariantT variant = scenario_hoofdstukken::aoVariant(p, 1);
        v.ao.aoPercentage = variant.aoPercentage;
        v.ao.benutteRestCapaciteit = variant.restCapaciteit;
        v.ao.nietDuurzaam = p.NietDuurzaam.getValue();
    }
    const ScenariosGeneratorT run(v);
    const ResultaatScenarioBaseEngineRowItemT *rij = run.getRijVoorJaar(aJaar, 0);
    if (!rij)
        return {};
    const double maximum = std::max(rij->get(RijVeldT::MaximaleHypotheek), 0.0);
    return {pfa_document::alsBedrag(maximum),
            pfa_document::alsBedrag(std::abs(rij->get(RijVeldT::Hypotheek) - maximum))};
}

TEST_P(ProgramRisicoHoofdstukken, EachRiskAdviceQuotesTheNormFiguresOfItsOwnCalamity)
{
    const bool partner = huishouden().partner;
    const int scenarioJaar = CurrentYear() + 2;
    // Per calamity and person the run's figures, from the calculation the
    // documents were made of.
    std::map<std::pair<int, int>, NormCijfersT> naAdvies;
    fVoorSluiten = [&]() {
        NewDossierDataT &dossier = *wizard->GetDossierData();
        for (const RisicoAdviesT &r : kRisicoAdviezen)
            for (int p = 0; p < (partner ? 2 : 1); ++p)
                naAdvies[{r.soort, p}] = normCijfersNaAdvies(dossier, wizard->GetBerekeningItem(), r.soort, p,
                                                             scenarioJaar + r.jarenNaScenarioJaar);
    };
    ASSERT_NO_FATAL_FAILURE(schakelAanEnMaakDocumenten());
    const QStringList grenzen = pfa_document::grenzenVan(fPFAXml);
    QSet<QString> maxima;
    for (const RisicoAdviesT &r : kRisicoAdviezen) {
        const QString tekst = pfa_document::hoofdstuk(fPFA, QString::fromUtf8(r.kop), grenzen).join('\n');
        const QRegularExpression zin(QRegularExpression::escape(QString::fromUtf8(r.zin)) +
                                     QStringLiteral("(.+?) is op basis van het resterende inkomen de maximale "
                                                    "hypotheek volgens\\s*de GHF norm (€ -?[0-9.]+),-(,\\s+hetgeen een "
                                                    "tekort geeft (voor .+? )?van (€ [0-9.]+),-)?"));
        QList<QRegularExpressionMatch> personen;
        for (auto it = zin.globalMatch(tekst); it.hasNext();)
            personen << it.next();
        ASSERT_EQ(personen.size(), partner ? 2 : 1) << r.kop << ": " << tekst.toStdString();
        for (qsizetype p = 0; p < personen.size(); ++p) {
            const NormCijfersT &run = naAdvies[{r.soort, int(p)}];
            ASSERT_FALSE(run.maximum.isEmpty())
                << r.kop << ": the run has no year " << scenarioJaar + r.jarenNaScenarioJaar;
            const QString maximum = personen[p].captured(2);
            EXPECT_EQ(maximum.toStdString(), run.maximum.toStdString())
                << r.kop << " for " << personen[p].captured(1).toStdString();
            if (r.tekortUitRun && !personen[p].captured(5).isEmpty()) {
                EXPECT_EQ(personen[p].captured(5).toStdString(), run.tekort.toStdString())
                    << r.kop << " shortfall for " << personen[p].captured(1).toStdString();
            }
            if (p == 0)
                maxima << maximum;
        }
    }
    // The three calamities differ for this household, so a chapter that
    // read another's run shows.
    EXPECT_EQ(maxima.size(), 3) << QStringList(maxima.begin(), maxima.end()).join('|').toStdString();
}

// After the death of a single client no household is left: the death
// chapter of the personal advice tells what becomes of the debt (the cover,
// the estate, the heirs) and prints no NBI of the deceased, as the advice
// report's calamity row shows € 0. A couple's chapter keeps the survivor's
// income.
TEST_P(ProgramRisicoHoofdstukken, TheDeathOfASingleClientLeavesNoIncomeButTellsWhatBecomesOfTheDebt)
{
    ASSERT_NO_FATAL_FAILURE(schakelAanEnMaakDocumenten());
    const bool partner = huishouden().partner;
    const QString hoofdstuk = pfa_document::hoofdstuk(fPFA, QStringLiteral("Inkomen bij overlijden van de aanvrager"),
                                                      pfa_document::grenzenVan(fPFAXml))
                                  .join('\n');
    ASSERT_FALSE(hoofdstuk.isEmpty());
    for (const char *woorden : {"geen huishouden meer dat van een inkomen leeft", "overlijdensrisicoverzekering",
                                "erfgenamen"})
        EXPECT_EQ(hoofdstuk.contains(QString::fromUtf8(woorden)), !partner) << woorden << ": " << hoofdstuk.toStdString();
    // The income table (its sum row) only where someone lives on.
    EXPECT_EQ(hoofdstuk.contains(QStringLiteral("Totaal Netto Besteedbaar")), partner) << hoofdstuk.toStdString();
}

// The starting points the documents read, per scenario and person, as text.
QStringList startpunten(const RisicoEnLifeCycleScenarioDataT &s)
{
    QStringList uit;
    for (int soort : {0, 1, 5, 7}) {
        const ScenarioInstellingenDataT &i = *s.getInstScenario(quint8(soort)).getScenarioInstellingen();
        for (const ScenarioInstellingenPersoonFieldT *p : {&i.client, &i.partner}) {
            const ScenarioInstellingenPersoonDataT &d = *p->getScenarioInstellingenPersoon();
            uit << QStringLiteral("%1: jaar %2, bruto %3, uitgaven %4, AO %5")
                       .arg(soort)
                       .arg(i.ScenarioJaar.isNull() ? QStringLiteral("-") : QString::number(i.ScenarioJaar.getValue()))
                       .arg(i.BrutoMode.getValue())
                       .arg(d.PercentageUitgaveTabel.isNull() ? QStringLiteral("-")
                                                                : QString::number(d.PercentageUitgaveTabel.getValue()))
                       .arg(soort == 1 ? QString::number(d.eigenAOPercentage()) : QString());
        }
    }
    // The charges overview, in every document: its net/gross choice decides
    // the annex's columns ("Hyp. rente (Bruto)" or "(Netto)").
    const DataBooleanFieldT &lasten = s.InstGeenScenario.getScenarioInstellingen()->BrutoMode;
    uit << QStringLiteral("lastenoverzicht: bruto %1")
               .arg(lasten.isNull() ? QStringLiteral("-") : QString::number(lasten.getValue()));
    return uit;
}

// The tab "Scenario's" offers the four scenarios switched on, each with
// the year the documents use; left with "Volgende" it stores what it
// showed, so what the documents read is the same whether the adviser
// opened it or not.
TEST_P(ProgramRisicoHoofdstukken, TheScenarioTabOffersTheScenariosAndLeavesTheirStartingPointsAsTheyWere)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << dialogs.texts().join('|').toStdString();
    for (const QString &tegel : kTegels)
        dashboard->Plane().Form().Knop(tegel)->click();
    forward();
    ASSERT_EQ(page<InventarisatiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    const RisicoEnLifeCycleScenarioDataT &s =
        wizard->GetDossierData()->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    const QStringList voor = startpunten(s);
    EXPECT_FALSE(voor.join('|').contains(QStringLiteral("jaar -"))) << voor.join('|').toStdString();
    EXPECT_FALSE(voor.join('|').contains(QStringLiteral("bruto -"))) << voor.join('|').toStdString();

    selectTab(tabResultaten);
    auto *rsb = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(rsb, nullptr) << dialogs.texts().join('|').toStdString();
    QStringList keuzes = rsb->Plane().cmbScenarioKeuze->GetItems();
    for (const char *naam : {"Overlijden", "Arbeidsongeschiktheid", "Werkloosheid"})
        EXPECT_TRUE(keuzes.contains(QString::fromUtf8(naam))) << naam << ": " << keuzes.join('|').toStdString();
    EXPECT_GE(keuzes.size(), 5) << "the costs and the four scenarios: " << keuzes.join('|').toStdString();
    forward();
    EXPECT_EQ(page<ResultaatScenarioBasePageControllerT>(), nullptr) << "left with Volgende";
    EXPECT_EQ(startpunten(s), voor);
}

// With no scenario switched on the personal advice has no risk chapter, and
// its words on covers not taken point at none.
TEST_F(ProgramZonderRisicoScenarios, NoRiskChapterIsPrintedNorPointedAt)
{
    ASSERT_NO_FATAL_FAILURE(schakelAanEnMaakDocumenten());
    const QStringList koppen = pfa_document::koppenVan(fPFAXml);
    for (const QString &kop : koppen)
        for (const QString &begin : kRisicoKoppen)
            EXPECT_FALSE(kop.startsWith(begin)) << kop.toStdString();
    bool gezegd = false;
    for (const QString &a : fPFA)
        if (a.startsWith(QStringLiteral("Dit advies voegt geen nieuwe verzekering toe"))) {
            gezegd = true;
            EXPECT_FALSE(a.contains(QStringLiteral("hoofdstukken"))) << a.toStdString();
        }
    EXPECT_TRUE(gezegd) << "the advice adds no cover: " << fPFA.join('|').toStdString();
}

// The single client as a tenant: her benefit's tax is not lowered by an
// own-home deduction.
const NewDossierDataT &alleenstaandeHuurder()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::aankoopHuishouden());
        HuidigeSituatieDataT &hs = d->HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(
            Woonsituatie::kHuurwoning);
        hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(900.0);
        return d;
    }();
    return *dossier;
}

class ProgramHuurderRisico : public ProgramRisicoHoofdstukkenBasis
{
protected:
    const RisicoHuishoudenT &huishouden() const override
    {
        static const RisicoHuishoudenT h{"Huurder", &alleenstaandeHuurder, false};
        return h;
    }
};

// The amounts of a row of a chapter's income table ("Totaal belasting"),
// one per column, in whole euros.
QList<int> bedragenInRij(const QStringList &aHoofdstuk, const QString &aNaam)
{
    QList<int> uit;
    const qsizetype i = aHoofdstuk.indexOf(aNaam);
    for (qsizetype k = i + 1; i >= 0 && k < aHoofdstuk.size() && aHoofdstuk[k].startsWith(QStringLiteral("€ ")); ++k)
        uit << aHoofdstuk[k].mid(2).remove(QLatin1Char('.')).toInt();
    return uit;
}

// The tax the personal advice prints on a year of a benefit, as the adviser
// makes the documents: box-1 tax with the state-pension premium and the
// general credit, no labour credit. By hand, on the shipped 2026 figures
// (35.75 % up to 38,883; general credit 3,115 below 29,736), for her wage of
// 58,320 (4,860 a month):
//
//   WW, the year she loses her job: five months of WW, 2 × 75 % × 4,860 +
//     3 × 70 % × 4,860 = 7,290 + 10,206 = 17,496 (the table's € 608 and
//     € 850 a month); box 1 17,496 × 35.75 % = 6,254.82; less 3,115:
//     3,139.82 a year, € 262 a month.
//   50 % disabled, no remaining capacity used, five years on: the WGA
//     follow-up benefit alone, € 892 a month (10,709 a year); box 1
//     10,709 × 35.75 % = 3,828.47; less 3,115: 713.47 a year, € 59 a month.
//
// An owner's deduction would lower them; a tenant has none.
TEST_F(ProgramHuurderRisico, ABenefitsTaxInThePersonalAdviceIsTheBox1TaxLessTheGeneralCredit)
{
    ASSERT_NO_FATAL_FAILURE(schakelAanEnMaakDocumenten());
    const struct
    {
        const char *hoofdstuk;
        int kolom; // 1 the scenario year, 3 five years on
        QList<std::pair<const char *, int>> uitkeringen;
        int belasting;
    } gevallen[] = {
        {"Inkomen bij werkloosheid van de aanvrager", 1, {{"WW-uitkering 75%", 608}, {"WW-uitkering 70%", 850}}, 262},
        {"Inkomen bij gedeeltelijke arbeidsongeschiktheid zonder benutte restverdiencapaciteit van de aanvrager",
         3,
         {{"WGA-vervolguitkering", 892}},
         59},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.hoofdstuk);
        const QStringList hoofdstuk =
            pfa_document::hoofdstuk(fPFA, QString::fromUtf8(g.hoofdstuk), pfa_document::grenzenVan(fPFAXml));
        int bruto = 0;
        for (const auto &[naam, bedrag] : g.uitkeringen) {
            const QList<int> bedragen = bedragenInRij(hoofdstuk, QString::fromUtf8(naam));
            ASSERT_GT(bedragen.size(), g.kolom) << naam << ": " << hoofdstuk.join('|').toStdString();
            EXPECT_EQ(bedragen[g.kolom], bedrag) << naam;
            bruto += bedragen[g.kolom];
        }
        // The benefit is the column's whole gross income.
        const QList<int> totaal = bedragenInRij(hoofdstuk, QStringLiteral("Totaal Bruto Inkomen"));
        ASSERT_GT(totaal.size(), g.kolom) << hoofdstuk.join('|').toStdString();
        EXPECT_NEAR(totaal[g.kolom], bruto, 1);
        const QList<int> belasting = bedragenInRij(hoofdstuk, QStringLiteral("Totaal belasting"));
        ASSERT_GT(belasting.size(), g.kolom) << hoofdstuk.join('|').toStdString();
        EXPECT_EQ(belasting[g.kolom], g.belasting) << hoofdstuk.join('|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Huishoudens, ProgramRisicoHoofdstukken,
    ::testing::Values(RisicoHuishoudenT{"Stel", []() -> const NewDossierDataT & { return referentie::referentieAdviesDossier(); }, true},
                      RisicoHuishoudenT{"Alleenstaand", []() -> const NewDossierDataT & { return referentie::aankoopHuishouden(); }, false}),
    [](const ::testing::TestParamInfo<RisicoHuishoudenT> &anInfo) { return std::string(anInfo.param.naam); });

} // namespace
