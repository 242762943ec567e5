// The risk chapters of both documents for a single client increasing her
// mortgage, walked as the adviser walked it on the installed program: Eva
// (€ 58.320 a year) with her Oranjebank annuity owing € 168.943 and an
// increase for a renovation from 1 March 2027, the dashboard's tiles for
// disability, death and unemployment switched on; half her salary is
// above what the code of conduct calls responsible, so C.00 asks the
// reason and she chooses "Overige reden (toelichting verplicht)" with her
// explanation. On RSB.1 the disability scenario in 2029, death and
// unemployment in the year the page proposes; then both documents.
//
// What the client reads follows the figures printed beside it: the
// disability advice names the negative NBI its own risk table shows; the
// risk table's heading gives each year of its rows the NBI without a
// calamity of that year; the code of conduct's sentence names the one limit
// exceeded; the reason is her explanation, not the page's label; the
// state-pension year's make-up calls her wages wages.

#include "analysis/scenarios/RecalculatieScenario.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include <QComboBox>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/VerhogingWalk.h"

#include <gtest/gtest.h>

namespace {

const QString kReden = QStringLiteral("Overige reden (toelichting verplicht)");
const QString kToelichting = QStringLiteral("Verbouwing naar energielabel A verlaagt de woonlasten");

// A monthly amount as a table cell prints it ("€ -355", "€ 2.588").
std::optional<qint64> celBedrag(const QString &aTekst)
{
    static const QRegularExpression bedrag(QStringLiteral("^€\\s*(-?)([0-9]{1,3}(\\.[0-9]{3})*)$"));
    const QRegularExpressionMatch m = bedrag.match(aTekst.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 e = m.captured(2).remove(QLatin1Char('.')).toLongLong();
    return m.captured(1).isEmpty() ? e : -e;
}

QString euro(qint64 anEuros)
{
    return QStringLiteral("€ ") + QLocale(QLocale::Dutch).toString(anEuros);
}

// The risk table under a heading that starts with aKop: its heading line
// and its six rows (text, year, NBI in the year, 2 and 5 years on).
struct RisicoTabelT
{
    QString kop;
    struct RijT
    {
        QString wat;
        int jaar = 0;
        std::array<std::optional<qint64>, 3> nbi{};
    };
    std::vector<RijT> rijen;
};

RisicoTabelT risicoTabel(const QStringList &someAlineas, const QString &aHoofdstuk)
{
    RisicoTabelT t;
    const qsizetype h = someAlineas.indexOf(aHoofdstuk, 40);
    if (h < 0)
        return t;
    qsizetype i = h + 1;
    while (i < someAlineas.size() && someAlineas[i] != QLatin1String("Jaar"))
        ++i;
    if (i >= someAlineas.size())
        return t;
    t.kop = someAlineas[i - 1];
    for (qsizetype r = i + 4; r + 4 < someAlineas.size() && t.rijen.size() < 6; r += 5)
        t.rijen.push_back({someAlineas[r], someAlineas[r + 1].toInt(),
                           {celBedrag(someAlineas[r + 2]), celBedrag(someAlineas[r + 3]),
                            celBedrag(someAlineas[r + 4])}});
    return t;
}

class ProgramVerhogingRisico : public ProgramVerscheeptTest
{
protected:
    ProgramVerhogingRisico() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4) { gebruiker = QStringLiteral("Admin"); }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }

    void kies(const char *aCombo, const QString &anItem)
    {
        auto *rsb = page<ResultaatScenarioBasePageControllerT>();
        ASSERT_NE(rsb, nullptr) << waar();
        auto *combo = qobject_cast<QComboBox *>(rsb->Plane().getForm().Controls().find(QString::fromLatin1(aCombo)));
        ASSERT_NE(combo, nullptr) << aCombo;
        const int index = combo->findText(anItem);
        ASSERT_GE(index, 0) << aCombo << ": " << anItem.toStdString();
        combo->setCurrentIndex(index);
        run();
    }

    // The household, the increase and the scenarios as the adviser typed
    // them, to RSB.1; there the three scenarios, then both documents.
    void maakDocumenten()
    {
        woning_invoer::HuidigeWoningT woning = verhoging_walk::koopwoningBijOranjebank(
            {.marktwaarde = 300000, .executiewaarde = 270000, .hypothecaireInschrijving = 250000,
             .oorspronkelijk = 211600, .schuld = 168943});
        woning_invoer::LeningdeelInvoerT &deel = woning.koop->delen.front();
        deel.rente = 3.4;
        deel.ingangsdatum = MakeDate(1, 6, 2016);
        deel.looptijdMaanden = 360;
        deel.rvpOorspronkelijk = 240;
        deel.rvpResterend = 113;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarMaximaal(
            *this, {.huishouden = persoon_invoer::alleenstaandeJansen(),
                    .banenClient = {inkomen_invoer::eva()},
                    .banenPartner = {},
                    .woning = woning,
                    .spaargeld = 0,
                    .verbouwing = 43000.0,
                    .eigenGeld = 0,
                    .na = {},
                    .tegels = {QStringLiteral("chkbxAO"), QStringLiteral("chkbxOverlijden"), QStringLiteral("chkbxWW")}}));
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank));
        QString code;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarConstructie(*this, code));
        dialogs.addAnswer(IDYES);
        forward();
        // On to C.00, where the reason and its explanation are chosen and
        // typed, and on to RSB.1.
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<MotivatieCHFPageControllerT>() != nullptr; }, "C.00"));
        MotivatieCHFViewPlaneT &c00 = page<MotivatieCHFPageControllerT>()->Plane();
        ASSERT_TRUE(c00.CmbxMotivatie->GetItems().contains(kReden)) << c00.CmbxMotivatie->GetItems().join('|').toStdString();
        c00.CmbxMotivatie->SetItemIndex(int(c00.CmbxMotivatie->GetItems().indexOf(kReden)));
        c00.CmbxMotivatie->DoChange();
        c00.edtRedenMotivatieToelichting->SetText(kToelichting);
        c00.edtRedenMotivatieToelichting->DoChange();
        // Past C.00 by hand: the walk's helper would choose its own reason.
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_EQ(page<MotivatieCHFPageControllerT>(), nullptr) << waar();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1"));
        // RSB.1: the scenarios in turn (the page keeps each one's settings
        // when another is chosen), disability in 2029.
        const QString ao = QStringLiteral("Arbeidsongeschiktheid");
        ASSERT_NO_FATAL_FAILURE(kies("cmbScenarioKeuze", ao));
        ASSERT_NO_FATAL_FAILURE(kies("cbScenarioJaar", QStringLiteral("2029")));
        ASSERT_NO_FATAL_FAILURE(kies("cmbScenarioKeuze", QStringLiteral("Overlijden")));
        ASSERT_NO_FATAL_FAILURE(kies("cmbScenarioKeuze", QStringLiteral("Werkloosheid")));
        ASSERT_NO_FATAL_FAILURE(kies("cmbScenarioKeuze", ao));
        // The NBI without a calamity per year, as the page's own run of the
        // advice shows it.
        auto *rsb = page<ResultaatScenarioBasePageControllerT>();
        auto *keuze = qobject_cast<QComboBox *>(rsb->Plane().getForm().Controls().find(QStringLiteral("cmbScenarioKeuze")));
        ASSERT_NE(keuze, nullptr);
        ASSERT_NO_FATAL_FAILURE(kies("cmbScenarioKeuze", keuze->itemText(0)));
        ASSERT_NE(rsb->Recalculatie(), nullptr);
        const ResultaatScenarioBaseEngineT *engine = rsb->Recalculatie()->getEngine();
        ASSERT_NE(engine, nullptr);
        for (int i = 0; i < engine->getRowCount(); ++i)
            fNormaal[engine->getRowItems(i).getJaar()] = qRound64(engine->getRowItems(i).getNetto().get(ItemVeldT::NBI));
        fLening = wizard->GetBerekeningItem()->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).BedragBox1.getValue();
        dialogs.clear();
        const QString pfa = pfa_document::maakPFA(*this);
        ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
        fMeldingen = dialogs.texts();
        const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
        ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
        fPFAXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
        fPFA = pfa_document::alineas(fPFAXml);
        fAdvies = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
    }

    std::map<int, qint64> fNormaal;
    double fLening = 0;
    QStringList fMeldingen;
    QByteArray fPFAXml;
    QStringList fPFA;
    QStringList fAdvies;
};

// The disability advice read beside the risk table after the advice in the
// same document: a disability row whose NBI falls below zero is named there
// with its row, year and amount, and the advice no longer says that no
// extra income is needed.
// Each scenario chapter of the personal advice shows the scenario's figures
// below its introduction: the income table (with the scenario's year) and
// the note on the expenses under it, both at one place of the template, and
// the chart. The income table once lost its place to the note, so that
// every "Inkomen bij ..." chapter read as its introduction and a note.
TEST_F(ProgramVerhogingRisico, EachScenarioChapterShowsItsIncomeTableOnce)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const QStringList grenzen = pfa_document::grenzenVan(fPFAXml);
    const QMap<QString, int> figuren = pfa_document::figurenPerHoofdstuk(fPFAXml);
    const struct
    {
        const char *kop;
        const char *situatie;
    } hoofdstukken[] = {
        {"Inkomen bij werkloosheid van de aanvrager", "Situatie in 2028 zonder werkloosheid"},
        {"Inkomen bij arbeidsongeschiktheid van de aanvrager", "Situatie in 2029 zonder AO 100%"},
        {"Inkomen bij gedeeltelijke arbeidsongeschiktheid met benutte restverdiencapaciteit van de aanvrager",
         "Situatie in 2029 zonder AO 50%, BRVC 50%"},
        {"Inkomen bij gedeeltelijke arbeidsongeschiktheid zonder benutte restverdiencapaciteit van de aanvrager",
         "Situatie in 2029 zonder AO 50%"},
    };
    // The tab's own proposal (80 %) is full disability under the WIA: its
    // chapter would repeat the first one's figures and is left out.
    EXPECT_TRUE(pfa_document::hoofdstuk(fPFA,
                                        QStringLiteral("Inkomen bij arbeidsongeschiktheid naar een zelfgekozen "
                                                       "percentage van de aanvrager"),
                                        grenzen)
                    .isEmpty());
    for (const auto &h : hoofdstukken) {
        const QString kop = QString::fromUtf8(h.kop);
        SCOPED_TRACE(h.kop);
        const QStringList inhoud = pfa_document::hoofdstuk(fPFA, kop, grenzen);
        ASSERT_FALSE(inhoud.isEmpty()) << "the scenario switched on has its chapter";
        // One income table, of the scenario's year, with its totals.
        EXPECT_EQ(inhoud.count(QStringLiteral("Inkomen specificatie")), 1) << inhoud.join('|').toStdString();
        EXPECT_EQ(inhoud.filter(QRegularExpression(QStringLiteral("^Situatie in "))),
                  QStringList{QString::fromUtf8(h.situatie)});
        EXPECT_EQ(inhoud.count(QStringLiteral("Totaal Netto Besteedbaar Inkomen")), 1);
        EXPECT_EQ(inhoud.filter(QStringLiteral("resterend uitgave percentage")).size(), 1);
        // The income table, the note and the chart.
        EXPECT_EQ(figuren.value(kop), 3);
    }
    // The full disability's income table: the year before without the
    // calamity holds her salary of € 58.320 a year, € 4.860 a month; in the
    // year of the calamity no salary is left.
    const QStringList ao = pfa_document::hoofdstuk(fPFA, QString::fromUtf8(hoofdstukken[1].kop), grenzen);
    const qsizetype loon = ao.indexOf(QStringLiteral("Loon cliënt"));
    ASSERT_GE(loon, 0) << ao.join('|').toStdString();
    EXPECT_EQ(ao.mid(loon + 1, 2), (QStringList{euro(qint64(4860)), euro(qint64(0))})) << ao.join('|').toStdString();
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(fPFAXml).join('|').toStdString(), "");
    // The client is single: her death leaves no household, so its chapter
    // tells what becomes of the debt and has no income table.
    const QStringList overlijden =
        pfa_document::hoofdstuk(fPFA, QStringLiteral("Inkomen bij overlijden van de aanvrager"), grenzen);
    EXPECT_EQ(overlijden.count(QStringLiteral("Inkomen specificatie")), 0) << overlijden.join('|').toStdString();
    EXPECT_EQ(overlijden.filter(QStringLiteral("geen huishouden meer dat van een inkomen leeft")).size(), 1)
        << overlijden.join('|').toStdString();
}

TEST_F(ProgramVerhogingRisico, TheDisabilityAdviceNamesTheNegativeNBIOfItsRiskTable)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const RisicoTabelT tabel =
        risicoTabel(fPFA, QStringLiteral("Samenvatting van de risico's voor de aanvrager na het advies"));
    ASSERT_EQ(tabel.rijen.size(), 6u) << tabel.kop.toStdString();
    // The four disability rows; the lowest NBI of them, in its year.
    std::optional<std::pair<qint64, QString>> laagste;
    int jaar = 0;
    for (std::size_t r = 2; r < 6; ++r)
        for (std::size_t k = 0; k < 3; ++k)
            if (const auto &nbi = tabel.rijen[r].nbi[k]; nbi && (!laagste || *nbi < laagste->first)) {
                laagste = std::pair{*nbi, tabel.rijen[r].wat};
                jaar = tabel.rijen[r].jaar + std::array{0, 2, 5}[k];
            }
    ASSERT_TRUE(laagste);
    ASSERT_LT(laagste->first, 0) << "the walk's household: half disabled, her NBI falls below zero";
    const qsizetype kop = fPFA.indexOf(QStringLiteral("Ons advies bij arbeidsongeschiktheid"), 40);
    ASSERT_GT(kop, 0);
    const QString advies = fPFA.mid(kop + 1, 3).join('\n');
    EXPECT_FALSE(advies.contains(QStringLiteral("geen aanvullend inkomen nodig"))) << advies.toStdString();
    const QString verwacht = QStringLiteral("Bij %1 van E. Jansen is het netto besteedbaar inkomen in %2 %3,- per maand")
                                 .arg(laagste->second.toLower())
                                 .arg(jaar)
                                 .arg(euro(laagste->first));
    EXPECT_TRUE(advies.contains(verwacht)) << verwacht.toStdString() << "\n" << advies.toStdString();
    EXPECT_TRUE(advies.contains(QStringLiteral("ten minste %1,- per maand nodig").arg(euro(-laagste->first))))
        << advies.toStdString();
    EXPECT_FALSE(pfa_document::meldtOnvolledig(fMeldingen)) << fMeldingen.join('|').toStdString();
}

// The risk tables' heading and rows: the rows lie in 2028 (death,
// unemployment) and 2029 (disability); the heading names one of those years
// with the NBI the page's run shows for it without a calamity, and a line
// under the rows names the other year's, so the disability rows are not
// read against 2028's figure.
TEST_F(ProgramVerhogingRisico, TheRiskTablesHeadingGivesEachYearOfItsRowsItsOwnNBI)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const RisicoTabelT tabel =
        risicoTabel(fPFA, QStringLiteral("Samenvatting van de risico's voor de aanvrager na het advies"));
    ASSERT_EQ(tabel.rijen.size(), 6u) << tabel.kop.toStdString();
    std::set<int> jaren;
    for (const RisicoTabelT::RijT &r : tabel.rijen)
        jaren.insert(r.jaar);
    ASSERT_EQ(jaren, (std::set<int>{2028, 2029}));
    ASSERT_TRUE(fNormaal.count(2028) && fNormaal.count(2029));
    const QRegularExpression kopVorm(
        QStringLiteral("^E\\. Jansen, netto besteedbaar inkomen (€ [0-9.]+) per maand in (2028|2029)$"));
    const QRegularExpressionMatch kop = kopVorm.match(tabel.kop);
    ASSERT_TRUE(kop.hasMatch()) << tabel.kop.toStdString();
    const int kopJaar = kop.captured(2).toInt();
    EXPECT_EQ(kop.captured(1), euro(fNormaal.at(kopJaar)));
    const int ander = kopJaar == 2028 ? 2029 : 2028;
    const QString regel = QStringLiteral("Netto besteedbaar inkomen zonder calamiteit in %1: %2 per maand")
                              .arg(ander)
                              .arg(euro(fNormaal.at(ander)));
    EXPECT_TRUE(fPFA.contains(regel)) << regel.toStdString();
}

// The chapters of the current situation ("Inkomen bij ..." before the
// advice) print the current situation's figures: in the scenario's year the
// income table's NBI without the calamity is the one the current
// situation's risk table names for that year, and with the calamity its
// row's. They once printed the runs after the advice, whose larger loan
// gives a lower NBI.
TEST_F(ProgramVerhogingRisico, TheCurrentSituationsIncomeChaptersPrintTheCurrentSituationsFigures)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const RisicoTabelT huidig =
        risicoTabel(fPFA, QStringLiteral("Samenvatting van de risico's voor de aanvrager in de huidige situatie"));
    ASSERT_FALSE(huidig.rijen.empty()) << huidig.kop.toStdString();
    // The current situation's NBI without a calamity per year: the heading's
    // year and the line under the rows for the other.
    std::map<int, qint64> zonder;
    const QRegularExpression kopVorm(
        QStringLiteral("^E\\. Jansen, netto besteedbaar inkomen (€ [0-9.]+) per maand in ([0-9]{4})$"));
    const QRegularExpressionMatch kop = kopVorm.match(huidig.kop);
    ASSERT_TRUE(kop.hasMatch()) << huidig.kop.toStdString();
    zonder[kop.captured(2).toInt()] = *celBedrag(kop.captured(1));
    static const QRegularExpression regelVorm(
        QStringLiteral("^Netto besteedbaar inkomen zonder calamiteit in ([0-9]{4}): (€ [0-9.]+) per maand$"));
    const qsizetype naAdvies =
        fPFA.indexOf(QStringLiteral("Samenvatting van de risico's voor de aanvrager na het advies"), 40);
    for (qsizetype i = 0; i < (naAdvies > 0 ? naAdvies : fPFA.size()); ++i)
        if (const QRegularExpressionMatch m = regelVorm.match(fPFA[i]); m.hasMatch())
            zonder.emplace(m.captured(1).toInt(), *celBedrag(m.captured(2)));

    const QStringList grenzen = pfa_document::grenzenVan(fPFAXml);
    const struct
    {
        const char *kop;
        const char *rij; // the risk table's row, lower case
        // The NBI with the calamity compared too. (A single client's death
        // leaves no household: its chapter has no income table to compare,
        // the risk table prints € 0.)
        bool metCalamiteit;
    } hoofdstukken[] = {
        {"Inkomen bij werkloosheid van de aanvrager", "werkloosheid", true},
        {"Inkomen bij arbeidsongeschiktheid van de aanvrager", "arbeidsongeschiktheid (volledig)", true},
    };
    static const QRegularExpression situatie(QStringLiteral("^Situatie in ([0-9]{4}) zonder "));
    for (const auto &h : hoofdstukken) {
        SCOPED_TRACE(h.kop);
        const QStringList inhoud = pfa_document::hoofdstuk(fPFA, QString::fromUtf8(h.kop), grenzen);
        const QStringList jaarRegel = inhoud.filter(situatie);
        ASSERT_EQ(jaarRegel.size(), 1) << inhoud.join('|').toStdString();
        const int jaar = situatie.match(jaarRegel.front()).captured(1).toInt();
        const qsizetype totaal = inhoud.indexOf(QStringLiteral("Totaal Netto Besteedbaar Inkomen"));
        ASSERT_GE(totaal, 0) << inhoud.join('|').toStdString();
        const std::optional<qint64> zonderCalamiteit = celBedrag(inhoud.value(totaal + 1));
        const std::optional<qint64> metCalamiteit = celBedrag(inhoud.value(totaal + 2));
        ASSERT_TRUE(zonderCalamiteit && metCalamiteit) << inhoud.mid(totaal, 3).join('|').toStdString();
        // The household: the advice's larger loan leaves a lower NBI, so the
        // two situations' figures differ in the year.
        ASSERT_TRUE(fNormaal.count(jaar)) << jaar;
        EXPECT_NE(*zonderCalamiteit, fNormaal.at(jaar)) << "the after-advice figure of " << jaar;
        ASSERT_TRUE(zonder.count(jaar)) << jaar << ": " << huidig.kop.toStdString();
        EXPECT_EQ(*zonderCalamiteit, zonder.at(jaar)) << jaar;
        const auto rij = std::find_if(huidig.rijen.begin(), huidig.rijen.end(), [&](const RisicoTabelT::RijT &r) {
            return r.wat.toLower() == QString::fromUtf8(h.rij) && r.jaar == jaar;
        });
        ASSERT_NE(rij, huidig.rijen.end()) << h.rij << " " << jaar;
        if (h.metCalamiteit) {
            EXPECT_EQ(metCalamiteit, rij->nbi[0]) << jaar;
        }
    }
}

// Going beyond the norm at her income only: the loan after the advice
// (the current € 168.943 and the new part) is above the limit at her
// income and below the home's value of € 300.000; both documents name the
// income alone, and the reason is her explanation.
TEST_F(ProgramVerhogingRisico, TheCodeOfConductNamesTheLimitExceededAndTheReasonTyped)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const qint64 lening = qRound64(168943 + fLening);
    ASSERT_LT(lening, 300000) << "below the value's limit";
    const QString grens = fPFA.filter(QStringLiteral("De grens die de Gedragscode voor u stelt, is die bij uw inkomen"))
                              .value(0);
    ASSERT_FALSE(grens.isEmpty()) << "the income's limit binds";
    EXPECT_TRUE(fPFA.contains(QStringLiteral("Uw hypotheek na dit advies is in totaal %1,-.").arg(euro(lening))));
    const QString pfaZin = QStringLiteral("De hypotheek die wij u adviseren gaat uit boven wat de Gedragscode bij uw "
                                          "inkomen verantwoord noemt. Een geldverstrekker mag daarvan afwijken "
                                          "wanneer uw situatie daar een goede reden voor geeft.");
    EXPECT_TRUE(fPFA.contains(pfaZin)) << fPFA.filter(QStringLiteral("gaat uit boven")).join('\n').toStdString();
    EXPECT_FALSE(fAdvies.filter(QStringLiteral("Gedragscode Hypothecaire Financieringen bij uw inkomen verantwoord noemt"))
                     .isEmpty())
        << fAdvies.filter(QStringLiteral("gaat uit boven")).join('\n').toStdString();
    for (const QStringList *doc : {&fPFA, &fAdvies}) {
        EXPECT_TRUE(doc->contains(QStringLiteral("De reden in uw situatie: ") + kToelichting))
            << doc->filter(QStringLiteral("reden")).join('\n').toStdString();
        EXPECT_TRUE(doc->filter(QStringLiteral("toelichting verplicht")).isEmpty());
        EXPECT_EQ(doc->count(kToelichting), 0) << "not printed a second time";
    }
}

// The advice report's state-pension year: she works until her AOW starts,
// so the year holds wages under their own name and no "Overig inkomen"
// (she has no other income).
TEST_F(ProgramVerhogingRisico, TheStatePensionYearCallsHerWagesWages)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const qsizetype kop = fAdvies.indexOf(QRegularExpression(QStringLiteral("^Samenstelling inkomen 20[0-9]{2}$")));
    ASSERT_GE(kop, 0);
    const QStringList tabel = fAdvies.mid(kop, 40);
    const qsizetype arbeid = tabel.indexOf(QStringLiteral("Inkomen uit arbeid"));
    ASSERT_GT(arbeid, 0) << tabel.join('|').toStdString();
    EXPECT_GT(celBedrag(tabel.value(arbeid + 1)).value_or(0), 0) << tabel.value(arbeid + 1).toStdString();
    EXPECT_EQ(tabel.indexOf(QStringLiteral("Overig inkomen")), -1) << tabel.join('|').toStdString();
}

// The annexes of the current situation's income chapters show each year of
// the chapter's own run: the loan in their first year is the current debt
// of € 168.943, as the chapters' figures are, not the loan after the
// increase. They once printed the after-advice runs beside chapters of the
// current situation.
TEST_F(ProgramVerhogingRisico, TheIncomeChaptersAnnexesShowTheChaptersOwnSituation)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const QStringList grenzen = pfa_document::grenzenVan(fPFAXml);
    static const QRegularExpression jaarCel(QStringLiteral("^20[0-9]{2} \\([0-9]+\\)$"));
    for (const char *kop : {"Bijlage: overlijden van de aanvrager per jaar", "Bijlage: werkloosheid van de aanvrager per jaar",
                            "Bijlage: arbeidsongeschiktheid van de aanvrager per jaar"}) {
        SCOPED_TRACE(kop);
        const QStringList inhoud = pfa_document::hoofdstuk(fPFA, QString::fromUtf8(kop), grenzen);
        ASSERT_FALSE(inhoud.isEmpty()) << pfa_document::koppenVan(fPFAXml).join('|').toStdString();
        EXPECT_TRUE(inhoud.front().contains(QStringLiteral("uw huidige situatie, zonder ons advies")))
            << inhoud.front().toStdString();
        // The loan's column counted from the year's, in the header and in
        // the first year's row.
        const qsizetype jaar = inhoud.indexOf(QStringLiteral("Jaar (Leeftijd)"));
        const qsizetype hyp = inhoud.indexOf(QStringLiteral("Hyp."));
        qsizetype eersteJaar = -1;
        for (qsizetype i = 0; i < inhoud.size() && eersteJaar < 0; ++i)
            if (jaarCel.match(inhoud[i]).hasMatch())
                eersteJaar = i;
        ASSERT_GE(jaar, 0) << inhoud.mid(0, 20).join('|').toStdString();
        ASSERT_GT(hyp, jaar) << inhoud.mid(0, 20).join('|').toStdString();
        ASSERT_GT(eersteJaar, hyp) << inhoud.mid(0, 20).join('|').toStdString();
        const qsizetype kolom = hyp - jaar;
        EXPECT_EQ(inhoud.value(eersteJaar + kolom), QStringLiteral("168.943"))
            << inhoud.mid(eersteJaar, 12).join('|').toStdString() << " (the loan after the advice is larger by "
            << fLening << ")";
    }
}

} // namespace
