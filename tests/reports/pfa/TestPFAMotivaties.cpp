// The adviser's typed motivations in the personal financial advice: each in
// the chapter it is about, once, and in the advice's or the mortgage's
// argument only when the office's chapter set leaves its own chapter out;
// the break-even chapter in the terms of the results page; the test-income
// chapter's figures beside its chart.

#include "tests/reports/pfa/PFATestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/framework/Report.h"
#include "model/FinancieringsOverzicht.h"
#include "reports/pfa/PFAAdvieskosten.h"
#include "reports/pfa/PFAEigenVermogen.h"
#include "reports/pfa/PFAZonderVoorziening.h"
#include "model/ModelVermogen.h"
#include "model/ModelBerekeningItem.h"
#include "reports/pfa/PFABreakEven.h"
#include "reports/pfa/PFAMotivaties.h"
#include "reports/pfa/PFAToetsinkomen.h"
#include "reports/variables/DocVarVariabelen.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include <map>
#include <optional>

namespace {

using namespace pfa_test;

// The variables a report received, as "Naam=waarde" lines in name order
// (the recording writes a yes/no as "true"/"false").
using GeschrevenT = std::map<QString, QString>;
QString alsRegels(const GeschrevenT &someWaarden)
{
    QStringList regels;
    for (const auto &[naam, waarde] : someWaarden)
        regels << naam + QLatin1Char('=') + waarde;
    return regels.join(QLatin1Char('\n'));
}

GeschrevenT geschreven(const report_test::RecordingLogT &aLog)
{
    GeschrevenT uit;
    static const QString kop = QStringLiteral("SetVariable(");
    for (const QString &c : aLog.calls)
        if (c.startsWith(kop)) {
            const qsizetype is = c.indexOf(QLatin1Char('='));
            uit[c.mid(kop.size(), is - kop.size())] = c.mid(is + 1, c.size() - is - 2);
        }
    return uit;
}

TEST(PFAMotivatiePlaatsen, ATypedMotivationFallsBackOnlyWhenItsOwnChapterIsMissing)
{
    KlantProfielVariabelenT profiel;
    profiel.KHBAflossingsvrijdeel = QStringLiteral("AO-tekst");
    profiel.KHBCCHFNorm = QStringLiteral("WW-tekst");
    profiel.KHBLangLeven = QStringLiteral("LL-tekst");
    profiel.KHBBreakEvenPoint = QStringLiteral("BEP-tekst");
    const PFAMotivatieHoofdstukkenT alle = {"KHBAflossingsvrijdeel", "KHBRentevastperiode", "KHBCCHFNorm",
                                            "KHBLangLeven", "KHBBreakEvenPoint"};
    const std::vector<PFAOnderwerpT> langLeven = {{QStringLiteral("LangLeven"), true}};
    // Per memo: elders, here; then the advice's argument. Death is not typed:
    // it is neither here nor elsewhere.
    const struct
    {
        const char *wat;
        PFAMotivatieHoofdstukkenT eigen;
        std::vector<PFAOnderwerpT> onderwerpen;
        const char *ao, *ol, *ww, *ll, *bep;
        const char *advies;
        // The mortgage's argument: its heading only with a text to hold.
        const char *hypotheek;
        const char *aanbieder = "";
    } gevallen[] = {
        {"every own chapter", alle, langLeven, "false true", "false false", "false true", "false true", "false true",
         "false", "false"},
        {"every own chapter, the form of capital building typed", alle, langLeven, "false true", "false false",
         "false true", "false true", "false true", "false", "true", "Geen vermogensopbouw: de annuïteit lost af."},
        {"no own chapter", {}, langLeven, "true false", "false false", "true false", "true false", "true false", "true",
         "true"},
        // The break-even point falls back on the mortgage's argument, not
        // the advice's.
        {"only the break-even chapter missing",
         {"KHBAflossingsvrijdeel", "KHBRentevastperiode", "KHBCCHFNorm", "KHBLangLeven"},
         langLeven,
         "false true",
         "false false",
         "false true",
         "false true",
         "true false",
         "false",
         "true"},
        // The long-life chapter without the scenario's figures keeps no
        // heading: its motivation argues the advice.
        {"long life without figures", alle, {}, "false true", "false false", "false true", "true false", "false true",
         "true", "false"},
    };
    for (const auto &g : gevallen) {
        auto log = std::make_shared<report_test::RecordingLogT>();
        ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
        profiel.KHBAanbieder = QString::fromUtf8(g.aanbieder);
        ZetPFAMotivatiePlaatsen(report, g.eigen, profiel, g.onderwerpen);
        GeschrevenT verwacht{{"PFAOnderbouwingAdvies", QString::fromLatin1(g.advies)},
                             {"PFAOnderbouwingHypotheek", QString::fromLatin1(g.hypotheek)}};
        const std::pair<const char *, const char *> memos[] = {{"KHBAflossingsvrijdeel", g.ao},
                                                               {"KHBRentevastperiode", g.ol},
                                                               {"KHBCCHFNorm", g.ww},
                                                               {"KHBLangLeven", g.ll},
                                                               {"KHBBreakEvenPoint", g.bep}};
        for (const auto &[memo, waarden] : memos) {
            const QStringList w = QString::fromLatin1(waarden).split(QLatin1Char(' '));
            verwacht[QStringLiteral("PFAElders") + QString::fromLatin1(memo)] = w[0];
            verwacht[QStringLiteral("PFAHier") + QString::fromLatin1(memo)] = w[1];
        }
        EXPECT_EQ(alsRegels(geschreven(*log)), alsRegels(verwacht)) << g.wat;
    }
}

TEST(PFAMotivatiePlaatsen, TheOwnChaptersAreFoundByTheirBookmarks)
{
    const PFAMotivatieHoofdstukkenT eigen = PFAEigenMotivatieHoofdstukken(
        [](const QString &aBladwijzer) { return aBladwijzer == QLatin1String("DocVarAdviesMotivatieWW"); });
    EXPECT_EQ(eigen, PFAMotivatieHoofdstukkenT{QStringLiteral("KHBCCHFNorm")});
}

TEST(PFABreakEvenTest, TheChapterTellsThePagesFiguresWithAndWithoutAdvantage)
{
    ResultaatOversluitenT bep;
    bep.actief = true;
    bep.maanden = 120;
    bep.besparingEindeRVP = 9340.4;
    bep.kosten = 4100;
    bep.voordeel = 5240.4;
    bep.voordeelPerMaand = 43.67;
    bep.terugverdienTekst = QStringLiteral("53");
    bep.huidigeRenteTekst = QStringLiteral("Voor de huidige hypotheek is ... daarna met 4,40 %, de rente na de rentevaste periode.");
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
    ZetPFABreakEven(report, bep);
    EXPECT_EQ(alsRegels(geschreven(*log)), alsRegels({{"PFABEPMaanden", "120"},
                                                            {"PFABEPBesparing", "€ 9.340"},
                                                            {"PFABEPBesparingZin", "Tot het einde van de kortste rentevaste periode van 120 maanden bespaart u € 9.340 aan rente."},
                                                            {"PFABEPGeenVoordeelZin", "De bespaarde rente haalt de kosten binnen die periode niet in; daarom is uw voordeel € 0."},
                                                            {"PFABEPKosten", "€ 4.100"},
                                                            {"PFABEPVoordeel", "€ 5.240"},
                                                            {"PFABEPPerMaand", "€ 44"},
                                                            {"PFABEPTerugverdientijd", "53"},
                                                            {"PFABEPRenteHuidig", "Voor de huidige hypotheek is ... daarna met 4,40 %, de rente na de rentevaste periode."},
                                                            {"PFAMetBEPVoordeel", "true"},
                                                            {"PFAGeenBEPVoordeel", "false"}}));

    // The saving does not reach the costs: no advantage, and the months say so.
    bep.besparingEindeRVP = 3000;
    bep.voordeel = 0;
    bep.voordeelPerMaand = 0;
    bep.terugverdienTekst = QStringLiteral("Geen voordeel bij oversluiten");
    log->calls.clear();
    ZetPFABreakEven(report, bep);
    const auto zonder = geschreven(*log);
    EXPECT_EQ(zonder.at("PFABEPVoordeel"), QStringLiteral("€ 0"));
    EXPECT_EQ(zonder.at("PFABEPTerugverdientijd"), QStringLiteral("Geen voordeel bij oversluiten"));
    EXPECT_EQ(zonder.at("PFAMetBEPVoordeel"), QStringLiteral("false"));
    EXPECT_EQ(zonder.at("PFAGeenBEPVoordeel"), QStringLiteral("true"));

    // The new loan costs more interest than the old: the chapter says what
    // it costs, and why nothing is earned back; no saving "€ -".
    bep.besparingEindeRVP = -40686.2;
    log->calls.clear();
    ZetPFABreakEven(report, bep);
    const auto duurder = geschreven(*log);
    EXPECT_EQ(duurder.at("PFABEPBesparingZin"),
              QStringLiteral("Tot het einde van de kortste rentevaste periode van 120 maanden kost de nieuwe hypotheek "
                             "u € 40.686 meer aan rente dan uw huidige hypotheek."));
    EXPECT_EQ(duurder.at("PFABEPGeenVoordeelZin"),
              QStringLiteral("Omdat u met de nieuwe hypotheek meer rente betaalt, verdient u de kosten van het "
                             "oversluiten niet terug; daarom is uw voordeel € 0."));
    for (const auto &[naam, tekst] : duurder) {
        if (naam != QStringLiteral("PFABEPBesparing")) {
            EXPECT_FALSE(tekst.contains(QStringLiteral("€ -"))) << naam.toStdString();
        }
    }

    // Not a refinancing: nothing.
    log->calls.clear();
    ZetPFABreakEven(report, ResultaatOversluitenT{});
    EXPECT_TRUE(geschreven(*log).empty());
}

// The verdict and the shortfall are the norm test's, not a comparison of
// the chart's two monthly figures: a test income above the chart's norm is
// still short when the norm test says so, and the month is the year's
// twelfth. Without a norm test the chapter gives no verdict.
TEST(PFAToetsinkomenTest, TheVerdictAndTheShortfallAreTheNormTestsAndTheMonthIsTheYearsTwelfth)
{
    const struct
    {
        const char *geval;
        double toets;
        double norm;
        std::optional<ToetsinkomenTekortT> tekort;
        const char *jaar;
        const char *maand;
        const char *binnen;
        const char *onder;
        const char *nietBerekend;
    } gevallen[] = {
        {"short by the norm test, above the chart's norm", 6417.2, 5120.4, ToetsinkomenTekort(-3610.32, 24.0),
         "€ 15.043", "€ 1.254", "false", "true", "false"},
        {"exactly enough", 4860.0, 5575.3, ToetsinkomenTekort(0.0, 30.0), "€ 0", "€ 0", "true", "false", "false"},
        {"enough", 5000.4, 5000.2, ToetsinkomenTekort(900.0, 30.0), "€ 0", "€ 0", "true", "false", "false"},
        {"short, no ratio", 5000.0, 4000.0, ToetsinkomenTekort(-900.0, 0.0), "€ 0", "€ 0", "false", "false",
         "true"},
        {"no norm test", 5000.0, 4000.0, std::nullopt, "€ 0", "€ 0", "false", "false", "false"},
    };
    for (const auto &g : gevallen) {
        auto log = std::make_shared<report_test::RecordingLogT>();
        ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
        ZetPFAToetsinkomen(report, 2027, g.toets, g.norm, g.tekort);
        const GeschrevenT w = geschreven(*log);
        EXPECT_EQ(w.at("PFAToetsJaar"), QStringLiteral("2027"));
        EXPECT_EQ(w.at("PFAToetsinkomen"), FormatBedragKaal(g.toets, true));
        EXPECT_EQ(w.at("PFAToetsNorm"), FormatBedragKaal(g.norm, true));
        EXPECT_EQ(w.at("PFAToetsTekortJaar"), QString::fromUtf8(g.jaar)) << g.geval;
        EXPECT_EQ(w.at("PFAToetsVerschil"), QString::fromUtf8(g.maand)) << g.geval;
        EXPECT_EQ(w.at("PFAToetsBinnenNorm"), QString::fromUtf8(g.binnen)) << g.geval;
        EXPECT_EQ(w.at("PFAToetsOnderNorm"), QString::fromUtf8(g.onder)) << g.geval;
        EXPECT_EQ(w.at("PFAToetsNietBerekend"), QString::fromUtf8(g.nietBerekend)) << g.geval;
    }
}

// The chapter on financing the advice fees reads the financing summary:
// the fees in the financing costs (arrangement fee and fixed advice fee
// together), the part of them paid in instalments outside the loan, the
// rest the loan finances, and the loan itself; a part of € 0 leaves its
// sentence out.
TEST(PFAAdvieskostenTest, TheFeesAndTheLoanAreTheFinancingSummarysAndAZeroPartIsLeftOut)
{
    const struct
    {
        double afsluitprovisie;
        double adviesVast;
        double edr;
        double hypotheek;
        const char *totaal;
        const char *elders;
        const char *inHypotheek;
        const char *lening;
    } gevallen[] = {
        {2500.0, 750.0, 0.0, 340000.0, "€ 3.250", "", "€ 3.250", "€ 340.000"},
        // Of the fees, 2,500 in instalments: the loan finances the rest.
        {3250.0, 0.0, 2500.0, 340000.0, "€ 3.250", "€ 2.500", "€ 750", "€ 340.000"},
        {2500.0, 0.0, 2500.0, 337500.0, "€ 2.500", "€ 2.500", "", "€ 337.500"},
        // Cents that round to nothing are no fee.
        {0.0, 0.3, 0.0, 250000.0, "", "", "", "€ 250.000"},
        // No loan: no sentence that the loan comes to € 0.
        {0.0, 0.0, 0.0, 0.0, "", "", "", ""},
    };
    for (const auto &g : gevallen) {
        FinancieringsOverzichtT overzicht;
        overzicht.afsluitprovisie = g.afsluitprovisie;
        overzicht.adviesvergoedingVast = g.adviesVast;
        overzicht.edrGefinancierd = g.edr;
        overzicht.hypotheek = g.hypotheek;
        auto log = std::make_shared<report_test::RecordingLogT>();
        ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
        ZetPFAAdvieskosten(report, overzicht);
        const GeschrevenT w = geschreven(*log);
        EXPECT_EQ(w.at("PFAAdvieskostenTotaal"), QString::fromUtf8(g.totaal)) << g.afsluitprovisie;
        EXPECT_EQ(w.at("PFAAdvieskostenElders"), QString::fromUtf8(g.elders)) << g.edr;
        EXPECT_EQ(w.at("PFAAdvieskostenInHypotheek"), QString::fromUtf8(g.inHypotheek)) << g.edr;
        EXPECT_EQ(w.at("PFAHypotheekBedrag"), QString::fromUtf8(g.lening)) << g.hypotheek;
    }
}

// The own funds after the advice: the own money as the adviser typed it
// (the cents the loan drops are a term of their own), the savings and investments the adviser entered (the items the
// count declares, not a removed one) and what is left of them once the
// calculation took its own money off them; without savings no sentence
// about them.
TEST(PFAEigenVermogenTest, TheOwnMoneyIsTheSummarysAndWhatIsLeftIsTheSavingsLessWhatTheAdviceTakes)
{
    const struct
    {
        std::vector<double> spaargeld;
        std::vector<double> aandelen;
        int aantalSpaar; // the count the dossier declares
        double eigenGeld;
        double aanneemsom;
        const char *ingebracht;
        const char *voor;
        const char *na;
    } gevallen[] = {
        {{30000.0}, {10000.0}, 1, 25000.0, 0.0, "€ 25.000", "€ 40.000", "€ 15.000"},
        // A second savings item the adviser removed by lowering the count.
        {{30000.0, 50000.0}, {}, 1, 0.0, 0.0, "", "€ 30.000", "€ 30.000"},
        // More own money than savings: nothing left, said as € 0.
        {{5000.0}, {}, 1, 20000.0, 0.0, "€ 20.000", "€ 5.000", "€ 0"},
        {{}, {}, 0, 20000.0, 0.0, "€ 20.000", "", ""},
        // A need with cents: the loan drops them and they are a term of
        // their own, not part of the own money typed (never € 30.001).
        {{40000.0}, {}, 1, 30000.0, 300000.6, "€ 30.000", "€ 40.000", "€ 10.000"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.voor);
        AnalyseBestaandeVoorzieningenDataT voorzieningen;
        for (int i = 0; i < int(g.spaargeld.size()); ++i)
            voorzieningen.BestaandeSpaartegoeden.getItems(i).HuidigeWaarde.setValue(g.spaargeld[size_t(i)]);
        voorzieningen.AantalBestaandeSpaartegoeden.setValue(g.aantalSpaar);
        for (int i = 0; i < int(g.aandelen.size()); ++i)
            voorzieningen.BestaandeAandelentegoeden.getItems(i).HuidigeWaarde.setValue(g.aandelen[size_t(i)]);
        voorzieningen.AantalBestaandeAandelentegoeden.setValue(int(g.aandelen.size()));
        HypotheekBerekeningItemDataT item;
        item.SoortScenario.setValue(ssAankoopNieuwbouw);
        item.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(g.eigenGeld);
        item.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(g.aanneemsom);
        auto log = std::make_shared<report_test::RecordingLogT>();
        ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
        ZetPFAEigenVermogen(report, item, voorzieningen);
        const GeschrevenT w = geschreven(*log);
        EXPECT_EQ(w.at("PFAEigenGeldIngebracht"), QString::fromUtf8(g.ingebracht));
        EXPECT_EQ(w.at("PFASpaargeldVoorAdvies"), QString::fromUtf8(g.voor));
        EXPECT_EQ(w.at("PFASpaargeldNaAdvies"), QString::fromUtf8(g.na));
    }
}

// Each risk a product label of the advised-policies table covers; a part of
// the loan's construction is no cover the client may leave out.
TEST(PFAZonderVoorzieningTest, AProductLabelNamesTheRiskItCovers)
{
    const std::pair<const char *, PFADekkingT> gevallen[] = {
        {"Losse ORV", PFADekkingT::Overlijden},
        {"ORV tekort Overlijden", PFADekkingT::Overlijden},
        {"Risico", PFADekkingT::Overlijden},
        {"Losse AOV/WLV", PFADekkingT::Arbeidsongeschiktheid},
        {"Koopsom AOV/WLV", PFADekkingT::Arbeidsongeschiktheid},
        {"AOV tekort bij WW/AO", PFADekkingT::ArbeidsongeschiktheidEnWerkloosheid},
        {"Lijfrente opbouw bancair", PFADekkingT::Pensioen},
        {"KEW", PFADekkingT::Geen},
        {"Beleggings hypotheek", PFADekkingT::Geen},
        {"Starterslening:", PFADekkingT::Geen},
    };
    for (const auto &[label, dekking] : gevallen)
        EXPECT_EQ(PFADekkingVan(QString::fromUtf8(label)), dekking) << label;
}

// Per risk one sentence naming the advised products it concerns; a risk
// without an advised product has none, and only an advice without any cover
// says that it adds none.
TEST(PFAZonderVoorzieningTest, EachAdvisedCoverGetsItsConsequenceAndNoneSaysSo)
{
    const auto schrijf = [](const QList<PFAGeadviseerdeDekkingT> &someDekkingen) {
        auto log = std::make_shared<report_test::RecordingLogT>();
        ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
        ZetPFAZonderVoorziening(report, someDekkingen);
        return geschreven(*log);
    };
    const GeschrevenT beide = schrijf({{PFADekkingT::Overlijden, QStringLiteral("ORV Plus bij Leven NV")},
                                       {PFADekkingT::ArbeidsongeschiktheidEnWerkloosheid, QStringLiteral("Woonlasten")},
                                       {PFADekkingT::Overlijden, QStringLiteral("ORV Basis")}});
    EXPECT_EQ(beide.at("PFAZonderOverlijdensdekking"),
              QStringLiteral("Sluit u de geadviseerde overlijdensrisicoverzekering (ORV Plus bij Leven NV en ORV Basis) "
                             "niet af, dan keert er bij overlijden niets uit om de hypotheek mee af te lossen: de "
                             "hypotheeklasten moeten dan worden betaald van het inkomen dat overblijft."));
    EXPECT_EQ(beide.at("PFAZonderAODekking"),
              QStringLiteral("Sluit u de geadviseerde verzekering tegen inkomensverlies (Woonlasten) niet af, dan vult "
                             "niets het inkomen aan dat u bij arbeidsongeschiktheid of werkloosheid verliest, en "
                             "betaalt u de hypotheeklasten van dat lagere inkomen."));
    EXPECT_EQ(beide.at("PFAZonderPensioenaanvulling"), QString());
    EXPECT_EQ(beide.at("PFAGeenNieuweVoorzieningen"), QStringLiteral("false"));

    // Disability alone names no unemployment; a product without a name
    // leaves no empty brackets.
    const GeschrevenT ao = schrijf({{PFADekkingT::Arbeidsongeschiktheid, QString()}});
    EXPECT_TRUE(ao.at("PFAZonderAODekking").startsWith(QStringLiteral("Sluit u de geadviseerde verzekering tegen "
                                                                      "inkomensverlies niet af")))
        << ao.at("PFAZonderAODekking").toStdString();
    EXPECT_FALSE(ao.at("PFAZonderAODekking").contains(QStringLiteral("werkloosheid")));
    EXPECT_EQ(ao.at("PFAZonderOverlijdensdekking"), QString());

    const GeschrevenT geen = schrijf({});
    for (const char *naam : {"PFAZonderOverlijdensdekking", "PFAZonderAODekking", "PFAZonderPensioenaanvulling"})
        EXPECT_EQ(geen.at(naam), QString()) << naam;
    EXPECT_EQ(geen.at("PFAGeenNieuweVoorzieningen"), QStringLiteral("true"));
    EXPECT_EQ(geen.at("PFARisicoVerwijzing"), QString()) << "no risk chapter to point at";
}

// The words that point at the risk chapters stand only beside them.
TEST(PFAZonderVoorzieningTest, TheWordsOnTheRiskChaptersStandOnlyWhenThereAreSome)
{
    for (bool hoofdstukken : {false, true}) {
        auto log = std::make_shared<report_test::RecordingLogT>();
        ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(log, QStringList{}));
        ZetPFAZonderVoorziening(report, {}, hoofdstukken);
        EXPECT_EQ(geschreven(*log).at("PFARisicoVerwijzing"),
                  hoofdstukken ? QStringLiteral(", zoals de hoofdstukken over deze risico's laten zien") : QString());
    }
}

// A run on the program's own chapter templates, the risk scenarios on and
// every motivation of the results page typed.
class PFAMotivatieRun : public PFARunTest
{
protected:
    struct GetyptT
    {
        const char *memo;
        const char *tekst;
        const char *eigenKop; // the heading of the chapter it belongs to
    };
    static constexpr GetyptT kGetypt[] = {
        {"KHBAflossingsvrijdeel", "Bij arbeidsongeschiktheid vangt uw buffer het eerste jaar op.",
         "Ons advies bij arbeidsongeschiktheid"},
        {"KHBRentevastperiode", "Uw partner kan met het nabestaandenpensioen in de woning blijven.",
         "Ons advies bij overlijden"},
        {"KHBCCHFNorm", "Uw vaste aanstelling maakt een WW-dekking overbodig.", "Ons advies bij werkloosheid"},
        {"KHBLangLeven", "Uw pensioen sluit aan bij uw wensen; een aanvulling is niet nodig.",
         "Inkomen bij pensionering van de aanvrager"},
    };

    void SetUp() override
    {
        PFARunTest::SetUp();
        diensten.installeerSjabloon = {};
        AnalyseAlgemeenDataT &algemeen =
            dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);
        KlantProfielMemoDataT &memo = algemeen.KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo();
        for (const GetyptT &g : kGetypt) {
            auto *veld = dynamic_cast<DataStringFieldT *>(memo.getFieldForPath(QString::fromLatin1(g.memo)));
            ASSERT_NE(veld, nullptr) << g.memo;
            veld->setValue(QString::fromUtf8(g.tekst));
        }
        RisicoEnLifeCycleScenarioDataT &s = dossier->RisicoEnLifeCycleScenario.getObject();
        s.HeeftScenarioAO.setValue(true);
        s.HeeftScenarioOoverlijden.setValue(true);
        s.HeeftScenarioWW.setValue(true);
        s.HeeftScenarioLangleven.setValue(true);
        for (ScenarioInstellingenFieldT *inst : {&s.InstScenarioArbeidsongeschiktheid, &s.InstScenarioOverlijden,
                                                 &s.InstScenarioWerkloosheid, &s.InstScenarioLangLeven}) {
            inst->getScenarioInstellingen()->ScenarioJaar.setValue(CurrentYear() + 3);
            inst->getScenarioInstellingen()->client.getScenarioInstellingenPersoon()->PercentageUitgaveTabel.setValue(80);
        }
    }

    QString maakMet(std::initializer_list<int> someIds)
    {
        neemMee(someIds);
        const PFAUitkomstT uitkomst = PFAGeneratorT::Generate(nullptr, dossier->HuidigeSituatie,
                                                              &referentie::referentieAdvies(*dossier), QString(),
                                                              PFAGeneratorT::MetProgrammaDiensten(diensten));
        EXPECT_FALSE(uitkomst.document.isEmpty());
        return uitkomst.document.isEmpty() ? QString() : documentTekst(uitkomst.document);
    }
};

// The risk chapters, the pension chapter and both arguments: each typed
// text once, in its own chapter (after its heading, before the next
// chapter's), and no empty argument of the advice.
TEST_F(PFAMotivatieRun, EveryTypedMotivationStandsOnceInItsOwnChapter)
{
    const QString tekst = maakMet({31, 48, 51, 52, 53, 54});
    ASSERT_FALSE(tekst.isEmpty());
    for (const GetyptT &g : kGetypt) {
        const QString getypt = QString::fromUtf8(g.tekst) + QLatin1Char('|');
        EXPECT_EQ(tekst.count(getypt), 1) << g.memo << '\n' << tekst.toStdString();
        // The heading in the body, after the contents page's entry.
        const qsizetype kop = tekst.lastIndexOf(QString::fromUtf8(g.eigenKop) + QLatin1Char('|'));
        ASSERT_GE(kop, 0) << g.eigenKop << '\n' << tekst.toStdString();
        const qsizetype plek = tekst.indexOf(getypt);
        EXPECT_GT(plek, kop) << g.memo;
        for (const GetyptT &ander : kGetypt) {
            const qsizetype anderKop = tekst.lastIndexOf(QString::fromUtf8(ander.eigenKop) + QLatin1Char('|'));
            if (anderKop > kop) {
                EXPECT_LT(plek, anderKop) << g.memo << " before " << ander.eigenKop;
            }
        }
    }
    EXPECT_FALSE(tekst.contains(QStringLiteral("Onderbouwing van ons advies")))
        << "every motivation has its own chapter: the advice's argument would be a heading alone";
}

// Nothing typed on the results page: no question without its answer and no
// "niet beantwoord" in any of the chapters.
TEST_F(PFAMotivatieRun, AnUntypedMotivationLeavesNeitherItsQuestionNorAPlaceholder)
{
    KlantProfielMemoDataT &memo = dossier->HuidigeSituatie.getHuidigeSituatie()
                                      .AlgemeneGegevens.getAnalyseAlgemeen()
                                      .KlantProfiel.getKlantProfiel()
                                      .KlantProfielMemo.getKlantProfielMemo();
    for (const GetyptT &g : kGetypt)
        dynamic_cast<DataStringFieldT *>(memo.getFieldForPath(QString::fromLatin1(g.memo)))->setValue(QString());
    const QString tekst = maakMet({31, 48, 51, 52, 53, 54});
    ASSERT_TRUE(tekst.contains(QStringLiteral("Ons advies bij werkloosheid|"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("niet beantwoord"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Waarom is"))) << tekst.toStdString();
}

// The mortgage's argument holds the typed form of capital building and the
// break-even motivation whose own chapter is left out. With neither it is
// left out, heading and contents entry alike, where it was its
// introduction alone; with one typed it stands with it.
TEST_F(PFAMotivatieRun, TheMortgagesArgumentStandsOnlyWithATextToHold)
{
    const QString kop = QStringLiteral("Onderbouwing van de hypotheek|");
    const QString aanbieder = QStringLiteral("Wij adviseren geen vermogensopbouw: de annuïteit lost zelf af.");
    KlantProfielMemoDataT &memo = dossier->HuidigeSituatie.getHuidigeSituatie()
                                      .AlgemeneGegevens.getAnalyseAlgemeen()
                                      .KlantProfiel.getKlantProfiel()
                                      .KlantProfielMemo.getKlantProfielMemo();
    const QString leeg = maakMet({30, 31});
    ASSERT_FALSE(leeg.isEmpty());
    EXPECT_FALSE(leeg.contains(kop)) << leeg.toStdString();
    EXPECT_FALSE(leeg.contains(QStringLiteral("De onderbouwing van die afweging leest u hier.")));

    memo.KHBAanbieder.setValue(aanbieder);
    const QString getypt = maakMet({30, 31});
    ASSERT_FALSE(getypt.isEmpty());
    // In the contents and in the body, the text after the body's heading.
    EXPECT_EQ(getypt.count(kop), 2) << getypt.toStdString();
    EXPECT_GT(getypt.indexOf(aanbieder + QLatin1Char('|')), getypt.lastIndexOf(kop)) << getypt.toStdString();
}

// The standard chapter set has none of the risk chapters: the typed texts
// stand in the advice's argument instead, each once with its question.
TEST_F(PFAMotivatieRun, WithoutTheirOwnChaptersTheRiskMotivationsArgueTheAdvice)
{
    const QString tekst = maakMet({31, 54});
    ASSERT_FALSE(tekst.isEmpty());
    const qsizetype kop = tekst.lastIndexOf(QStringLiteral("Onderbouwing van ons advies|"));
    ASSERT_GE(kop, 0) << tekst.toStdString();
    for (const GetyptT &g : kGetypt) {
        const QString getypt = QString::fromUtf8(g.tekst) + QLatin1Char('|');
        EXPECT_EQ(tekst.count(getypt), 1) << g.memo << '\n' << tekst.toStdString();
        EXPECT_GT(tekst.indexOf(getypt), kop) << g.memo;
    }
    EXPECT_EQ(tekst.count(QStringLiteral("Waarom is een AO dekking wel/niet geadviseerd?")), 1);
}

} // namespace

namespace {

// The shipped chapters of the code of conduct and the future home, on the
// same run: what they say follows this calculation.
class PFAHoofdstukTekstenRun : public PFAMotivatieRun
{
protected:
    HypotheekBerekeningItemDataT &advies() { return referentie::referentieAdvies(*dossier); }
};

TEST_F(PFAHoofdstukTekstenRun, TheCodeOfConductChapterSaysWhetherTheAdviceDepartsFromIt)
{
    const QString binnen = QStringLiteral("De hypotheek die wij u adviseren blijft binnen");
    const QString boven = QStringLiteral("De hypotheek die wij u adviseren gaat uit boven");
    hoofdstuk(26).ExtraCheck.setValue(6); // whatever the guarantee of the reference advice
    advies().CHFoke.setValue(true);
    QString tekst = maakMet({26});
    EXPECT_TRUE(tekst.contains(binnen)) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(boven));
    advies().CHFoke.setValue(false);
    advies().MaximaalLeningCHF.setValue(150000.0);
    tekst = maakMet({26});
    EXPECT_TRUE(tekst.contains(boven)) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(binnen));
    // No maximum found (the test stopped on a lender's validation): neither
    // within nor above, but that it is not known yet.
    advies().MaximaalLeningCHF.setValue(0.0);
    tekst = maakMet({26});
    EXPECT_TRUE(tekst.contains(QStringLiteral("hebben wij nog niet kunnen vaststellen"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(boven));
    EXPECT_FALSE(tekst.contains(binnen));
    EXPECT_FALSE(tekst.contains(QStringLiteral("tot € 0,-")));
}

TEST_F(PFAHoofdstukTekstenRun, ARefinancingIsToldWithoutPurchasePriceOrPurchaseCosts)
{
    const QString aankoop = QStringLiteral("de koopsom");
    for (const auto &[soort, isAankoop] : {std::pair{ssAankoopBestaandeBouw, true}, std::pair{ssOversluiten, false},
                                           std::pair{ssVerhogen, false}}) {
        advies().SoortScenario.setValue(soort);
        const QString tekst = maakMet({19});
        const qsizetype kop = tekst.lastIndexOf(QStringLiteral("Toekomstige woonsituatie|"));
        ASSERT_GE(kop, 0) << soort << tekst.toStdString();
        const QString hoofdstuk = tekst.mid(kop);
        EXPECT_EQ(hoofdstuk.contains(aankoop), isAankoop) << soort << hoofdstuk.toStdString();
        EXPECT_EQ(hoofdstuk.contains(QStringLiteral("de kosten die bij de aankoop komen")), isAankoop) << soort;
        EXPECT_EQ(hoofdstuk.contains(QStringLiteral("de kosten die bij de nieuwe hypotheek komen")), !isAankoop) << soort;
    }
}

} // namespace

namespace {

// The title page of the personal financial advice names the office that
// gives it; a line of which the office has nothing is left out.
TEST_F(PFAHoofdstukTekstenRun, TheTitlePageNamesTheOffice)
{
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis Noord"));
    kantoor.straatnaam.setValue(QStringLiteral("Dorpsstraat"));
    kantoor.huisnummer.setValue(QStringLiteral("12"));
    kantoor.postcode.setValue(QStringLiteral("9711 AB"));
    kantoor.plaatsnaam.setValue(QStringLiteral("Groningen"));
    diensten.generator.Kantoor = [this](const QString &) { return &kantoor; };
    const QString tekst = maakMet({3, 4}); // one chapter alone is a document without title page
    // The title, the people it is for, the office's lines (the texts of
    // their runs) and no line of a telephone the office does not have, then
    // the contents page.
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Persoonlijk Financieel Advies|Opgesteld voor |de heer Kees Referentie en "
                                                "mevrouw Anna Referentie|Opgesteld door |Hypotheekhuis Noord|"
                                                "Dorpsstraat 12|9711 AB| |Groningen|Inhoudsopgave|")))
        << tekst.toStdString();
}

} // namespace

namespace {

// The client-profile appendix of the shipped chapter: the willingness rows
// under their own subjects (not the knowledge subjects' names) and the
// sentence that adds both tables' totals to the profile's score.
TEST_F(PFAHoofdstukTekstenRun, TheProfileAppendixAddsItsTablesUpToTheProfilesScore)
{
    KlantProfielNewDataT &p = dossier->HuidigeSituatie.getHuidigeSituatie()
                                  .AlgemeneGegevens.getAnalyseAlgemeen()
                                  .KlantProfielNew.getKlantProfielNew();
    dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel.getKlantProfiel()
        .KlantProfielOnNew.setValue(true);
    p.Risicobereidheid.setValue(true);
    p.Pensioen.setValue(true);
    p.Algemeen1Vraag2.setValue(8); // 4
    p.PensioenVraag1.setValue(1);  // 4
    p.RisicoVraag1.setValue(1);    // 7
    p.RisicoVraag2.setValue(5);    // 2: W1 = 9
    p.PensioenVraag5.setValue(11); // 2
    p.PensioenVraag6.setValue(14); // 2
    p.PensioenVraag7.setValue(18); // 5: W8 = 9
    const QString tekst = maakMet({84});
    const qsizetype kop = tekst.lastIndexOf(QStringLiteral("Bijlage: uw klantprofiel|"));
    ASSERT_GE(kop, 0) << tekst.toStdString();
    const QString bijlage = tekst.mid(kop);
    EXPECT_EQ(bijlage.count(QStringLiteral("Algemene Financiële productkennis")), 1) << bijlage.toStdString();
    EXPECT_TRUE(bijlage.contains(QStringLiteral("Algemene risicobereidheid"))) << bijlage.toStdString();
    EXPECT_TRUE(bijlage.contains(QStringLiteral("Samen geven uw antwoorden een risico-score van 26: 8 voor uw kennis "
                                                "en ervaring en 18 voor uw risicobereidheid.")))
        << bijlage.toStdString();
}

} // namespace

namespace {

// The shipped chapters of the current situation, the mortgage and the
// appendices on the reference run (those that need no product database;
// the new mortgage's summary is the one with lines of labels and values):
// no line puts a label against its value on the page.
TEST_F(PFAHoofdstukTekstenRun, NoChapterPutsALabelAgainstItsValue)
{
    neemMee({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30, 149, 154,
             83, 84, 85, 86});
    const PFAUitkomstT uitkomst = PFAGeneratorT::Generate(nullptr, dossier->HuidigeSituatie,
                                                          &referentie::referentieAdvies(*dossier), QString(),
                                                          PFAGeneratorT::MetProgrammaDiensten(diensten));
    ASSERT_FALSE(uitkomst.document.isEmpty());
    const docx_test::LabelsTegenWaardeT gevonden = docx_test::LabelsTegenWaarde(uitkomst.document);
    EXPECT_GE(gevonden.labels, 10) << "the new mortgage's summary";
    EXPECT_TRUE(gevonden.tegenElkaar.isEmpty()) << gevonden.tegenElkaar.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
