// A divorced single starter who pays her ex-partner alimony and repays a
// DUO student loan buys a home: the test income, the maximum and the
// obligations as the scenario tab and both documents tell them, made in the
// running program from the browse window as the adviser makes them. What
// the maximum weighs (the alimony off the test income, the student loan's
// weighed charge) is one set of figures wherever it is told; the months of
// alimony still to pay count from the day they were typed.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVerplichtingen.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QMap>
#include <QRegularExpression>
#include <QTableView>

#include <cmath>

#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// Femke's sheet: € 4.750 a month with 8 % holiday pay (€ 61.560 a year),
// € 4.800 a year of partner alimony for 32 more months, a DUO loan on SF35
// of € 125 a month.
constexpr double kMaandloon = 4750.0;
constexpr double kAlimentatiePerJaar = 4800.0;
constexpr int kAlimentatieMaanden = 32;
constexpr double kDUOMaand = 125.0;
// Her test income after the alimony, per month, by hand:
// (4.750 × 12 × 1,08 − 4.800) / 12 = (61.560 − 4.800) / 12.
constexpr qint64 kToetsinkomenPerMaand = 4730;

// The clock of the test: the adviser types the 32 months on 1 July 2026, so
// they end on 1 March 2029 (a run that counted them from 1 January 2026
// ended the alimony in September 2028).
TDateTime vandaag()
{
    return MakeDate(1, 7, 2026) + 0.4;
}

const NewDossierDataT &femke()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::aankoopHuishouden());
        d->HypotheekId.setValue(QStringLiteral("FEMKE"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &alg = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Femke"));
        alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Zandbergen"));
        alg.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 3, 1994));
        // She rents now: a first home.
        huidig.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
        huidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(1100.0);
        AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getAnalyseInkomen();
        InkomenItemDataT &loon = inkomen.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(kMaandloon);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        // The alimony on the deductions page, as I.1 ticks it.
        inkomen.SpecInkomenClient.AftrekpostAlimentatie.setValue(true);
        DuurBedragFieldT &alimentatie = inkomen.BijAfVersClient.getBijAfVerItem().AlimentatieVerplichtingen;
        alimentatie.Bedrag.setValue(kAlimentatiePerJaar);
        alimentatie.Duur.setValue(kAlimentatieMaanden);
        // The student loan on the obligations page; the page keeps the
        // percentage list's first item ("Aflosvrij") it hides for the kind.
        inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
        duo.Soort.setValue(7);
        duo.Contractant.setValue(0);
        duo.NaamVerstrekker.setValue(QStringLiteral("DUO"));
        duo.Limiet.setValue(32000.0);
        duo.UitstaandSaldo.setValue(27500.0);
        duo.Maandtermijn.setValue(kDUOMaand);
        duo.Rente.setValue(2.33);
        duo.StudieAflossysteem.setValue(0);
        duo.Afloswijze.setValue(0);
        duo.Ingangsdatum.setValue(MakeDate(1, 1, 2020));
        // The purchase from 1 March 2027.
        HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*d);
        advies.Omschrijving.setValue(QStringLiteral("Aankoop Femke"));
        advies.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
        // Aged 32 at the transfer she is a starter: the costs page takes the
        // exemption and stores no tax on the price of 400.000.
        BestaandeBouwDataT &f = advies.AankoopBestaandeBouw.getBestaandeBouw();
        f.StartersvrijstellingClient.setValue(true);
        f.Overdrachtsbelasting.setValue(0.0);
        return d;
    }();
    return *dossier;
}

// The whole euros of the first amount in a text; -1 without one.
qint64 euros(const QString &aTekst)
{
    static const QRegularExpression bedrag(QStringLiteral("([0-9]{1,3}(\\.[0-9]{3})*)"));
    const QRegularExpressionMatch m = bedrag.match(aTekst);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('.')).toLongLong() : -1;
}

// The scenario tab's table: the cell of a column (by its caption) in the
// row of a year ("2027" or "2027 (32)"); empty when either is missing.
QString cel(const QTableView &aTabel, const QString &aKolom, int aJaar)
{
    const QAbstractItemModel *m = aTabel.model();
    int kolom = -1;
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal).toString().simplified() == aKolom)
            kolom = k;
    if (kolom < 0)
        return {};
    const QString jaar = QString::number(aJaar);
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString eerste = m->index(r, 0).data().toString();
        if (eerste == jaar || eerste.startsWith(jaar + QLatin1Char(' ')))
            return m->index(r, kolom).data().toString();
    }
    return {};
}

QStringList kolommen(const QTableView &aTabel)
{
    QStringList uit;
    for (int k = 0; k < aTabel.model()->columnCount(); ++k)
        uit << aTabel.model()->headerData(k, Qt::Horizontal).toString().simplified();
    return uit;
}

class ProgramAlimentatieEnStudieschuld : public ProgramWizardTest
{
protected:
    ProgramAlimentatieEnStudieschuld() : ProgramWizardTest(vandaag()) {}

    void SetUp() override
    {
        services.startProductBuild();
        services.waitForProductBuild();
        startMetDossier(QStringLiteral("Zandbergen"), QStringLiteral("Zandbergen"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            const QString omschrijving = aDossier.BrowseOnlyOmschrijving.getValue();
            const QString naam = aDossier.BrowseOnlyNaamClient.getValue();
            aDossier.assign(femke());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            aDossier.BrowseOnlyOmschrijving.setValue(omschrijving);
            aDossier.BrowseOnlyNaamClient.setValue(naam);
            referentie::referentieAdvies(aDossier).getScenariosVervolg().ready4Scenarios.setValue(true);
        });
    }

    VerscheeptProductDbT fVerscheept;
};

// The scenario tab's cost overview tells the test income after the alimony
// while it is paid, a maximum with the alimony and the student loan
// weighed, and the obligations column pays the alimony until March 2029.
TEST_F(ProgramAlimentatieEnStudieschuld, TheScenarioTabWeighsTheAlimonyAndTheStudentLoanAsTheMaximumDoes)
{
    openFromBrowse();
    pick(DossierNode::kScenarioAdvies);
    ASSERT_TRUE(wizard->View()->ForwardButton()->isEnabled()) << dialogs.texts().join('|').toStdString();
    forward();
    auto *pagina = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    auto *keuze = qobject_cast<QComboBox *>(pagina->Plane().getForm().Controls().find(QStringLiteral("cmbScenarioKeuze")));
    ASSERT_NE(keuze, nullptr);
    const int lasten = keuze->findText(QStringLiteral("Lasten overzicht"));
    ASSERT_GE(lasten, 0);
    keuze->setCurrentIndex(lasten);
    run();
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    const QTableView &tabel = *pagina->Plane().Grid->Tabel();
    const std::string koppen = kolommen(tabel).join('|').toStdString();

    // The test income of the advice's first year: the salary less the
    // alimony, € 4.730 a month.
    EXPECT_EQ(euros(cel(tabel, QStringLiteral("Toets ink."), 2027)), kToetsinkomenPerMaand) << koppen;
    // When the alimony ends (1 March 2029) the salary is the test income
    // again, and the maximum rises with it.
    EXPECT_EQ(euros(cel(tabel, QStringLiteral("Toets ink."), 2029)), kToetsinkomenPerMaand);
    EXPECT_EQ(euros(cel(tabel, QStringLiteral("Toets ink."), 2030)), 5130) << "61.560 / 12";
    const qint64 maxMet = euros(cel(tabel, QStringLiteral("Max. hyp. obv GHF"), 2027));
    ASSERT_GT(maxMet, 0) << koppen;
    EXPECT_GT(euros(cel(tabel, QStringLiteral("Max. hyp. obv GHF"), 2030)), maxMet);
    // The student loan weighs too: the same rows of the household without
    // it carry a higher maximum in every year.
    for (const auto &[naam, zonder] : std::initializer_list<std::pair<const char *, bool>>{{"as shown", false},
                                                                                          {"without DUO", true}}) {
        NewDossierDataT kopie;
        kopie.assign(femke());
        if (zonder)
            kopie.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen().Verplichtingen.clear();
        const ScenariosGeneratorT engine(
            ScenarioVerzoekT::voor(kopie, &referentie::referentieAdvies(kopie), ScenarioSoort::Geen, 0));
        for (int jaar : {2027, 2030}) {
            const ResultaatScenarioBaseEngineRowItemT *rij = engine.getRijVoorJaar(jaar, 0);
            ASSERT_NE(rij, nullptr) << naam << " " << jaar;
            const qint64 getoond = euros(cel(tabel, QStringLiteral("Max. hyp. obv GHF"), jaar));
            const qint64 bedrag = qRound64(rij->get(RijVeldT::MaximaleHypotheek));
            if (zonder) {
                EXPECT_GT(bedrag, getoond) << naam << " " << jaar;
            } else {
                EXPECT_EQ(bedrag, getoond) << naam << " " << jaar << ": the tab's rows are the engine's";
            }
        }
    }

    // The obligations a month, the alimony's 400 and DUO's 125: the whole
    // of 2027 and 2028, two months of alimony in 2029 (the 32 months end on
    // 1 March 2029), DUO alone after it.
    for (const auto &[jaar, verwacht] : {std::pair{2027, 525}, std::pair{2028, 525},
                                        std::pair{2029, 192}, std::pair{2030, 125}})
        EXPECT_EQ(euros(cel(tabel, QStringLiteral("Verplichtingen"), jaar)), verwacht) << jaar << " " << koppen;
    closeAnalysis();
}

// Both documents: the test-income chapter tells the maximum's test income,
// the maximum's block lists the student loan beside the alimony at the
// charge the test weighed, and the advice report names the student loan's
// repayment system, not a credit card's percentage.
TEST_F(ProgramAlimentatieEnStudieschuld, BothDocumentsTellWhatTheMaximumWeighed)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
    const std::unique_ptr<MaximaalCalculationResultT> normtoets =
        NormtoetsUitkomst(wizard->GetDossierData()->HuidigeSituatie, *wizard->GetBerekeningItem(),
                          wizard->GetBerekeningItem()->ArrangementId.getValue());
    ASSERT_NE(normtoets, nullptr);
    // The norm test itself takes the alimony off: € 56.760 a year.
    EXPECT_EQ(qRound64(normtoets->ToetsinkomenTotaal), 12 * kToetsinkomenPerMaand);
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QByteArray pfaXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
    const QByteArray adviesXml = docx_test::deel(advies, QStringLiteral("word/document.xml"));
    closeAnalysis();
    const QStringList tekst = pfa_document::alineas(pfaXml);
    const QStringList adviesTekst = pfa_document::alineas(adviesXml);
    const QStringList grenzen = pfa_document::grenzenVan(pfaXml);

    const QString toets = pfa_document::hoofdstuk(tekst, QStringLiteral("Toetsinkomen"), grenzen).join('\n');
    EXPECT_TRUE(toets.contains(QStringLiteral("In 2027, het eerste jaar van de nieuwe hypotheek, is uw toetsinkomen ") +
                               FormatBedragKaal(double(kToetsinkomenPerMaand), true) + QStringLiteral(" per maand.")))
        << toets.toStdString();

    // The maximum's block in both documents: the alimony and the student
    // loan, € 125 × 12 × the factor the test took.
    static const QRegularExpression studie(
        QStringLiteral("^Studieschuld \\(€ 125[,-]* per maand × 12 × ([0-9]+,[0-9]{2})\\):\\s*(€\\s*[0-9.]+)"));
    for (const QStringList *doc : {&tekst, &adviesTekst}) {
        const char *waar = doc == &tekst ? "personal advice" : "advice report";
        const QString alles = doc->join('\n');
        EXPECT_TRUE(alles.contains(QStringLiteral("Alimentatie verplichting:"))) << waar;
        QStringList regels;
        for (qsizetype i = 0; i < doc->size(); ++i)
            if ((*doc)[i].startsWith(QStringLiteral("Studieschuld (")))
                regels << (*doc)[i] + (i + 1 < doc->size() ? QStringLiteral(" ") + (*doc)[i + 1] : QString());
        ASSERT_EQ(regels.size(), 1) << waar << '\n' << alles.toStdString();
        const QRegularExpressionMatch m = studie.match(regels.front());
        ASSERT_TRUE(m.hasMatch()) << waar << ": " << regels.front().toStdString();
        const double factor = QLocale(QLocale::Dutch).toDouble(m.captured(1));
        EXPECT_GE(factor, 1.0);
        EXPECT_EQ(euros(m.captured(2)), qRound64(kDUOMaand * 12 * factor)) << regels.front().toStdString();
    }

    // The financing overview of both documents names the transfer tax, 0,
    // and the exemption that made it so: 2 % of 400.000.
    for (const QStringList *doc : {&tekst, &adviesTekst}) {
        const char *waar = doc == &tekst ? "personal advice" : "advice report";
        const qsizetype regel = doc->indexOf(QStringLiteral("Overdrachtsbelasting"));
        ASSERT_GE(regel, 0) << waar;
        EXPECT_EQ(euros(doc->value(regel + 1)), 0) << waar << ": " << doc->value(regel + 1).toStdString();
        EXPECT_TRUE(doc->contains(QStringLiteral("Startersvrijstelling: € 8.000 minder overdrachtsbelasting.")))
            << waar;
    }

    // The advice report's death table states the NBI the calamity tables
    // read, named as such; no row calls another figure the net income.
    EXPECT_TRUE(adviesTekst.contains(QStringLiteral("Netto besteedbaar inkomen per maand gaat van")));
    EXPECT_FALSE(adviesTekst.contains(QStringLiteral("Netto maandinkomen gaat van")));

    // The advice report's obligations: DUO's system, no credit-card
    // percentage for the student loan.
    const QString soort = femke()
                              .HuidigeSituatie.getHuidigeSituatie()
                              .InkomenGegevens.getAnalyseInkomen()
                              .Verplichtingen.getVerplichtingenBKR(0)
                              .Soort.getDisplayName();
    const qsizetype sl = adviesTekst.indexOf(soort);
    ASSERT_GE(sl, 0) << adviesTekst.join('\n').toStdString();
    QStringList blok;
    for (qsizetype i = sl; i < std::min(adviesTekst.size(), sl + 16); ++i)
        blok << adviesTekst[i];
    const QString blokTekst = blok.join('\n');
    EXPECT_FALSE(blokTekst.contains(QStringLiteral("Maandpercentage"))) << blokTekst.toStdString();
    EXPECT_TRUE(blokTekst.contains(QRegularExpression(QStringLiteral("Aflossysteem\\s*(\\n)?\\s*SF35 \\(35 jaar\\)"))))
        << blokTekst.toStdString();
}

} // namespace
