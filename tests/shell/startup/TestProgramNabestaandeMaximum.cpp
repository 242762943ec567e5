// The maximum mortgage of the scenario tab's rows for a cohabiting couple
// buying an existing home with label C, the partner repaying a DUO student
// loan, as the adviser reads it in the running program: the column
// "Max. hyp. obv GHF" of the death scenario, before the death the two of
// them, from it the survivor alone. Each year is one new loan of 30 years at
// the test rate of the advice (4,40 %, ten years fixed), the home's label
// amount beside it, and from the death the survivor's maximum is one
// single person's: that person's income and credits, the single's amount.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVerplichtingen.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "pages/results/yearoverview/ResultaatJaarForms.h"
#include "ui/controls/FormRunner.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QPushButton>
#include <QApplication>
#include <map>

#include <cmath>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// R.J. Veldkamp and L.M. Tuinstra: their yearly test incomes, her DUO
// instalment (SF35, 38.000 borrowed, 34.500 left at 2,57 %).
constexpr double kInkomenClient = 62208.0;
constexpr double kInkomenPartner = 44064.0;
constexpr double kDUOMaand = 137.28;
constexpr double kRente = 4.4;
constexpr int kLabelC = 5;

// The hand figures. A loan of 30 years at 4,40 % costs 0,060091 a year per
// euro (12 / the present value of 360 monthly terms of 1 at 4,40 / 12 %).
// Her DUO weighs at its instalment × 12 × 1,30 (the gross-up of a debit
// rate from 4,01 % to 4,50 %): 2.141,57 a year. Label C keeps 5.000 outside
// the financing cost; a single person's 17.000 stays outside it too (the
// test income above 30.000 before the state-pension age).
// The 2026 table 1 (before the state-pension age), rate band 4,001-4,500 %:
//   row 106.000 (the joint 106.272): 27,4 %;
//   rows 44.000 and 62.000 (her 44.064, his 62.208): 23,6 %.
double maximum(double anInkomen, double aWoonquote, double aDUOPerJaar, double anAlleenstaandenbedrag)
{
    const double i = kRente / 1200;
    const double g = std::pow(1 + i, 360);
    const double contanteWaarde = (g - 1) / (i * g);
    return (anInkomen * aWoonquote - aDUOPerJaar) / 12 * contanteWaarde + 5000 + anAlleenstaandenbedrag;
}
const double kDUOPerJaar = kDUOMaand * 12 * 1.30;
// (106.272 × 27,4 % − 2.141,57) / 0,060091 + 5.000 = 453.933.
const double kSamen = maximum(kInkomenClient + kInkomenPartner, 0.274, kDUOPerJaar, 0);
// She after his death: (44.064 × 23,6 % − 2.141,57) / 0,060091 + 5.000 +
// 17.000 = 159.416.
const double kZijAlleen = maximum(kInkomenPartner, 0.236, kDUOPerJaar, 17000);
// He after hers, her DUO remitted: 62.208 × 23,6 % / 0,060091 + 5.000 +
// 17.000 = 266.313.
const double kHijAlleen = maximum(kInkomenClient, 0.236, 0, 17000);

void zetJaarinkomen(SpecificatieInkomenFieldT &aSpec, double aJaarbedrag)
{
    aSpec.InkomenLoon.setValue(false);
    aSpec.Inkomen.setValue(aJaarbedrag);
}

// The reference couple made into Veldkamp and Tuinstra: no children (no
// survivor's benefit muddles the survivor's income), no existing annuity,
// both loan parts at 4,40 %, the bought home with label C, her DUO loan.
void veldkampTuinstra(NewDossierDataT &aDossier, int aOverlijdensjaar)
{
    HuidigeSituatieDataT &huidig = aDossier.HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &alg = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
    alg.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 6, 1988));
    alg.PartnerGegevens.GeboorteDatum.setValue(MakeDate(22, 11, 1994));
    alg.ClientGegevens.HOKinderAantal.setValue(0);
    alg.KinderenGegevens.clear();
    AnalyseBestaandeVoorzieningenDataT &bv = huidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    bv.BestaandeLijfrentesNew.clear();
    bv.AantalBestaandeLijfrentesNew.setValue(0);
    AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getAnalyseInkomen();
    zetJaarinkomen(inkomen.SpecInkomenClient, kInkomenClient);
    zetJaarinkomen(inkomen.SpecInkomenPartner, kInkomenPartner);
    inkomen.SpecInkomenPartner.VerplichtingenOverig.setValue(true);
    VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
    duo.Soort.setValue(7);
    duo.Contractant.setValue(1);
    duo.NaamVerstrekker.setValue(QStringLiteral("DUO"));
    duo.Limiet.setValue(38000.0);
    duo.UitstaandSaldo.setValue(34500.0);
    duo.Maandtermijn.setValue(kDUOMaand);
    duo.Rente.setValue(2.57);
    duo.StudieAflossysteem.setValue(0);
    duo.Afloswijze.setValue(0);
    duo.Ingangsdatum.setValue(MakeDate(1, 1, 2022));
    huidig.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().EnergieLabel.setValue(kLabelC);

    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(aDossier);
    // The arrangement's own annuity and interest-only products with their
    // ten-year period, as the loan-part page names them: the test rate is
    // the rate itself.
    HypConstructieItemDataT &c = advies.HypotheekConstructie.getHypConstructie();
    ASSERT_EQ(c.LeningDelen.getCount(), 2);
    for (int i = 0; i < 2; ++i) {
        LeningdeelDataT &deel = c.LeningDelen.getObjects(i);
        deel.Arrangement.setValue(QString::fromLatin1(i == 0 ? "KLANN" : "KLAF"));
        deel.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        deel.Rente.setValue(kRente);
    }
    advies.getScenariosVervolg().ready4Scenarios.setValue(true);
    aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
        .InstScenarioOverlijden.getScenarioInstellingen()
        ->ScenarioJaar.setValue(aOverlijdensjaar);
}

// The whole euros of the first amount in a text; -1 without one.
qint64 euros(const QString &aTekst)
{
    static const QRegularExpression bedrag(QStringLiteral("([0-9]{1,3}(\\.[0-9]{3})*)"));
    const QRegularExpressionMatch m = bedrag.match(aTekst);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('.')).toLongLong() : -1;
}

// The cell of a column (by its caption) in the row of a year ("2030" or
// "2030 (42)"); empty when either is missing.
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

// Who dies when, and what the column says the year before and of the death.
struct OverlijdenGevalT
{
    const char *naam;
    int persoon; // 0 the client dies, 1 the partner
    int jaar;
    double nabestaande;
};

void PrintTo(const OverlijdenGevalT &aGeval, std::ostream *anUit)
{
    *anUit << aGeval.naam;
}

class ProgramNabestaandeMaximum : public ProgramWizardTest, public ::testing::WithParamInterface<OverlijdenGevalT>
{
protected:
    ProgramNabestaandeMaximum() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        const int jaar = GetParam().jaar;
        startMetDossier(QStringLiteral("Veldkamp"), QStringLiteral("Veldkamp"), [jaar](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            const QString omschrijving = aDossier.BrowseOnlyOmschrijving.getValue();
            const QString naam = aDossier.BrowseOnlyNaamClient.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            aDossier.BrowseOnlyOmschrijving.setValue(omschrijving);
            aDossier.BrowseOnlyNaamClient.setValue(naam);
            veldkampTuinstra(aDossier, jaar);
        });
    }

    void kies(ResultaatScenarioBasePageControllerT &aPagina, const QString &aCombo, int anIndex)
    {
        auto *combo = qobject_cast<QComboBox *>(aPagina.Plane().getForm().Controls().find(aCombo));
        ASSERT_NE(combo, nullptr) << aCombo.toStdString();
        ASSERT_LT(anIndex, combo->count()) << aCombo.toStdString();
        combo->setCurrentIndex(anIndex);
        run();
    }

    VerscheeptProductDbT fVerscheept;
};

TEST_P(ProgramNabestaandeMaximum, TheDeathRowsHoldTheCouplesMaximumThenTheSurvivorsAsASingle)
{
    const OverlijdenGevalT &geval = GetParam();
    openFromBrowse();
    pick(DossierNode::kScenarioAdvies);
    ASSERT_TRUE(wizard->View()->ForwardButton()->isEnabled()) << dialogs.texts().join('|').toStdString();
    forward();
    auto *pagina = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    auto *keuze = qobject_cast<QComboBox *>(pagina->Plane().getForm().Controls().find(QStringLiteral("cmbScenarioKeuze")));
    ASSERT_NE(keuze, nullptr);
    kies(*pagina, QStringLiteral("cmbScenarioKeuze"), keuze->findText(QStringLiteral("Overlijden")));
    kies(*pagina, QStringLiteral("cmbxPersoon"), geval.persoon);
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    const QTableView &tabel = *pagina->Plane().Grid->Tabel();
    const QString kolom = QStringLiteral("Max. hyp. obv GHF");

    // The year before the death: the two of them, the label's 5.000 in it,
    // as the calculation's own maximum has it.
    EXPECT_EQ(euros(cel(tabel, kolom, geval.jaar - 1)), qRound64(kSamen)) << "453.933";
    // From the death: the survivor alone.
    EXPECT_EQ(euros(cel(tabel, kolom, geval.jaar)), qRound64(geval.nabestaande)) << geval.naam;
    closeAnalysis();

    // The documents' death chapter reads the rows of the same death without
    // the advised cover: the same maxima.
    NewDossierDataT kopie;
    kopie.assign(referentie::referentieDossier());
    veldkampTuinstra(kopie, geval.jaar);
    const ScenariosGeneratorT zonder(ScenarioVerzoekT::voor(kopie, &referentie::referentieAdvies(kopie),
                                                            ScenarioSoort::OverlijdenZonderVoorzieningen,
                                                            geval.persoon));
    for (const auto &[jaar, verwacht] : {std::pair{geval.jaar - 1, kSamen}, std::pair{geval.jaar, geval.nabestaande}}) {
        const ResultaatScenarioBaseEngineRowItemT *rij = zonder.getRijVoorJaar(jaar, 0);
        ASSERT_NE(rij, nullptr) << jaar;
        EXPECT_EQ(qRound64(rij->get(RijVeldT::MaximaleHypotheek)), qRound64(verwacht)) << jaar;
    }
}

// The year view of the death scenario (the button "Jaren"): her DUO loan is
// remitted at her death on 1 January 2029, so 2028 still pays its twelve
// instalments and still owes its balance at the year's end; from 2029 it
// neither costs nor owes. A year view that remitted the loan at the end of
// 2028 lost the debt a year before the charges stopped.
using ProgramNabestaandeJaren = ProgramNabestaandeMaximum;

// The row of a label in a grid of the year view and its cell in a column
// titled with a year; empty when the label has no row.
QString jaarCel(const QTableWidget &aGrid, const QString &aLabel, int aJaar)
{
    int kolom = -1;
    for (int k = 2; k < aGrid.columnCount(); ++k)
        if (aGrid.item(0, k) && aGrid.item(0, k)->text().trimmed() == QString::number(aJaar))
            kolom = k;
    for (int r = 1; r < aGrid.rowCount(); ++r)
        if (aGrid.item(r, 1) && aGrid.item(r, 1)->text().trimmed() == aLabel)
            return kolom >= 0 && aGrid.item(r, kolom) ? aGrid.item(r, kolom)->text().trimmed() : QString();
    return {};
}

TEST_P(ProgramNabestaandeJaren, HerStudentLoanCostsAndIsOwedUntilHerDeath)
{
    const OverlijdenGevalT &geval = GetParam();
    openFromBrowse();
    pick(DossierNode::kScenarioAdvies);
    forward();
    auto *pagina = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    auto *keuze = qobject_cast<QComboBox *>(pagina->Plane().getForm().Controls().find(QStringLiteral("cmbScenarioKeuze")));
    ASSERT_NE(keuze, nullptr);
    kies(*pagina, QStringLiteral("cmbScenarioKeuze"), keuze->findText(QStringLiteral("Overlijden")));
    kies(*pagina, QStringLiteral("cmbxPersoon"), geval.persoon);
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    QTableView *tabel = pagina->Plane().Grid->Tabel();
    tabel->setCurrentIndex(tabel->model()->index(0, 0));

    // Per year before, of and after the death: the charge (Inkomsten en
    // uitgaven) and the debt (Vermogen) of the loan.
    std::map<int, QString> last, schuld;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto *venster = qobject_cast<TResultaatJaarFormBase *>(&aVenster);
        if (!venster)
            return int(QDialog::Rejected);
        for (QWidget *tab : {venster->tbshtInkomstenUitgaven, venster->tbshtVermogen}) {
            venster->pgctrl->setCurrentWidget(tab);
            QApplication::processEvents();
            const bool kosten = tab == venster->tbshtInkomstenUitgaven;
            const QTableWidget &grid = kosten ? *venster->grdInkomstenUitgavenOverzicht : *venster->grdVermogenOverzicht;
            for (int jaar = geval.jaar - 1; jaar <= geval.jaar + 1; ++jaar)
                (kosten ? last : schuld)[jaar] = jaarCel(grid, QStringLiteral("Studielening DUO"), jaar);
        }
        return int(QDialog::Accepted);
    });
    qobject_cast<QPushButton *>(pagina->Plane().getForm().btnGetallen)->click();
    run();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("ResultaatJaarOverzichtForm")});
    closeAnalysis();

    // 2028: 12 × 137,28 = 1.647,36 paid, and a balance owed at its end.
    EXPECT_EQ(euros(last[geval.jaar - 1]), 1647);
    EXPECT_GT(euros(schuld[geval.jaar - 1]), 30000) << schuld[geval.jaar - 1].toStdString();
    // 2029 and 2030: remitted.
    for (int jaar : {geval.jaar, geval.jaar + 1}) {
        EXPECT_EQ(last[jaar], QString()) << jaar;
        EXPECT_EQ(schuld[jaar], QString()) << jaar;
    }
}

INSTANTIATE_TEST_SUITE_P(, ProgramNabestaandeJaren,
                         ::testing::Values(OverlijdenGevalT{"SheDiesIn2029", 1, 2029, kHijAlleen}),
                         [](const ::testing::TestParamInfo<OverlijdenGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

INSTANTIATE_TEST_SUITE_P(, ProgramNabestaandeMaximum,
                         ::testing::Values(OverlijdenGevalT{"HeDiesIn2030", 0, 2030, kZijAlleen},
                                           OverlijdenGevalT{"SheDiesIn2029", 1, 2029, kHijAlleen}),
                         [](const ::testing::TestParamInfo<OverlijdenGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

} // namespace
