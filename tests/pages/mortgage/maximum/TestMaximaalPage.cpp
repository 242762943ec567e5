// Page M.1 with a pass that answers laid-out results: the grid, its sort and
// choice, the boundary conditions, what the page stores, and the page on the
// reference dossier with the real pass.

#include "pages/mortgage/maximum/MaximaalPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "tests/analysis/maximum/MaximaalDossierTestSupport.h"
#include "tests/pages/mortgage/maximum/MaximaalPageTestSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using maximaal_test::MaximaalPageTest;
using maximaal_test::resultaat;

namespace {

// Three arrangements: one possible, one just short, one refused.
class MaximaalPagina : public MaximaalPageTest
{
protected:
    MaximaalPagina()
    {
        voegToe(resultaat(QStringLiteral("ZB"), 15, 0, 4.9));
        voegToe(resultaat(QStringLiteral("OB"), 1, 247000, 4.2));
        voegToe(resultaat(QStringLiteral("KL"), 0, 300000, 4.6));
    }
};

} // namespace

TEST_F(MaximaalPagina, EnteringCalculatesAndListsThePossibleArrangementFirst)
{
    open();
    EXPECT_EQ(berekeningen, 1);
    EXPECT_EQ(plane().getPageCode(), QStringLiteral("M.1"));
    EXPECT_EQ(plane().TitleCaption->GetCaption(), MaximaalPageControllerT::kTitel);
    EXPECT_EQ(plane().DescriptionCaption->GetCaption(),
              QStringLiteral("Benodigd bedrag is ") + FormatBedragKaal(berekening.getHypotheekbedrag(), true));
    EXPECT_EQ(plane().lblBox1->GetCaption(),
              QStringLiteral("Box1 = ") + FormatBedragKaal(berekening.getHypotheekbedrag(), true));
    EXPECT_EQ(plane().lblbox3->GetCaption(), QStringLiteral("Box3 = € 0"));
    // Sorted by annuity rate, then possible above near misses above refusals.
    EXPECT_EQ(ids(), (QStringList{"KL", "OB", "ZB"}));
    EXPECT_EQ(grid().Cel(mkExplain, 1), QStringLiteral("1"));
    EXPECT_EQ(grid().Cel(mkExplain, 2), QStringLiteral("2"));
    EXPECT_EQ(grid().Cel(mkExplain, 3), QStringLiteral("4"));
    EXPECT_EQ(grid().Cel(mkMaxLening, 3), QString()) << "a refusal shows no maximum";
    // Without a chosen arrangement the first row is chosen.
    EXPECT_EQ(page->GekozenId(), QStringLiteral("KL"));
    EXPECT_TRUE(page->RijGekozen());
    EXPECT_TRUE(page->Mogelijk());
    EXPECT_EQ(plane().edtSelectedId->GetText(), QStringLiteral("KL"));
    EXPECT_EQ(form().MainGrid->currentRow(), 0);
    EXPECT_TRUE(page->CanLeave());
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();
}

TEST_F(MaximaalPagina, TheStarterLoanCountsInTheRequestedAmount)
{
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    open();
    ASSERT_EQ(grid().Cel(mkExplain, 2), QStringLiteral("2")); // 3,000 short
    berekening.getScenariosVervolg().Starterslening.setValue(true);
    berekening.getScenariosVervolg().StartersleningBedrag.setValue(2500);
    page->VulGrid();
    EXPECT_EQ(grid().Cel(mkExplain, 2), QStringLiteral("3")); // 5,500 short
}

TEST_F(MaximaalPagina, WithNHGTheHeadersSaySo)
{
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    open();
    EXPECT_EQ(grid().cells(grid().GridKolom(mkExplain), 0), QStringLiteral("Norm#toets"));
    EXPECT_FALSE(plane().chkUseNHG->GetValue());
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    page->VulGrid();
    EXPECT_EQ(grid().cells(grid().GridKolom(mkExplain), 0), QStringLiteral("NHG"));
    EXPECT_EQ(grid().cells(grid().GridKolom(mkMaxObvExplain), 0), QStringLiteral("Leenbedrag op#basis van NHG"));
    EXPECT_TRUE(plane().chkUseNHG->GetValue());
    // The header draws it over its words, three lines as narrow as
    // "Leenbedrag", and names it whole in its tooltip.
    const QTableWidgetItem *kop = form().MainGrid->horizontalHeaderItem(grid().GridKolom(mkMaxObvExplain));
    EXPECT_EQ(kop->text(), QStringLiteral("Leenbedrag\nop basis\nvan NHG"));
    EXPECT_EQ(kop->toolTip(), QStringLiteral("Leenbedrag op basis van NHG: ") + MaximaalKolomUitleg(mkMaxObvExplain, true));
    EXPECT_TRUE(kop->toolTip().contains(QStringLiteral("Nationale Hypotheek Garantie")));
}

TEST_F(MaximaalPagina, EveryShownHeaderIsWhole)
{
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    open();
    QTableWidget &tabel = *form().MainGrid;
    const QFontMetrics maat(tabel.horizontalHeader()->font());
    int getoond = 0;
    for (int k = 0; k < tabel.columnCount(); ++k) {
        if (tabel.isColumnHidden(k) || tabel.columnWidth(k) == 0 || !tabel.horizontalHeaderItem(k))
            continue;
        ++getoond;
        for (const QString &regel : tabel.horizontalHeaderItem(k)->text().split(u'\n'))
            EXPECT_GE(tabel.columnWidth(k), maat.horizontalAdvance(regel)) << regel.toStdString();
    }
    EXPECT_GT(getoond, 10);
}

// A chosen row must not clip the captions: the header would draw every
// section of a selected row's columns in bold, wider than the column is made
// for ("Max. leenbedra", "GHF norm onderpan" on a laptop). Each line fits
// the font the header paints it in, within the style's margins.
TEST_F(MaximaalPagina, EveryShownHeaderIsWholeWithARowChosen)
{
    open();
    QTableWidget &tabel = *form().MainGrid;
    ASSERT_GT(tabel.rowCount(), 0);
    tabel.selectRow(0);
    ASSERT_FALSE(tabel.selectionModel()->selectedRows().isEmpty());
    QHeaderView &kop = *tabel.horizontalHeader();
    QFont letter = kop.font();
    if (kop.highlightSections())
        letter.setBold(true); // how the header paints the sections of a selection
    const QFontMetrics maat(letter);
    const int marge = 2 * kop.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &kop);
    int getoond = 0;
    for (int k = 0; k < tabel.columnCount(); ++k) {
        if (tabel.isColumnHidden(k) || tabel.columnWidth(k) == 0 || !tabel.horizontalHeaderItem(k))
            continue;
        ++getoond;
        for (const QString &regel : tabel.horizontalHeaderItem(k)->text().split(u'\n'))
            EXPECT_GE(tabel.columnWidth(k), maat.horizontalAdvance(regel) + marge) << regel.toStdString();
    }
    EXPECT_GT(getoond, 10);
}

// A header's tooltip explains the column in words, not its abbreviation
// again: the caption whole, then what the column shows.
TEST_F(MaximaalPagina, EachHeadersTooltipExplainsItsColumn)
{
    open();
    const struct
    {
        int kolom;
        const char *noemt;
    } kolommen[] = {
        {mkMaxLening, "maximale leenbedrag"},
        {mkVerplRisico, "overlijdensrisicodekking"},
        {mkAnnRente, "annuïtair"},
        {mkGHF, "Gedragscode Hypothecaire Financieringen"},
        {mkGHFNormOnderpand, "waarde van de woning"},
        {mkGHFNormInkomen, "op het inkomen"},
        {mkWoonlast, "per jaar, niet per maand"},
        {mkToetsrente, "toetst"},
    };
    for (const auto &k : kolommen) {
        const int g = grid().GridKolom(k.kolom);
        if (g < 0 || form().MainGrid->isColumnHidden(g))
            continue;
        const QTableWidgetItem *kop = form().MainGrid->horizontalHeaderItem(g);
        ASSERT_NE(kop, nullptr) << k.kolom;
        const QString voluit = MaximaalKolomKopVoluit(MaximaalKolomKop(k.kolom, false));
        EXPECT_TRUE(kop->toolTip().startsWith(voluit + QStringLiteral(": "))) << kop->toolTip().toStdString();
        EXPECT_TRUE(kop->toolTip().contains(QString::fromUtf8(k.noemt))) << kop->toolTip().toStdString();
    }
    // Every column has words of its own.
    for (int k = 0; k < kMaximaalKolommen; ++k)
        EXPECT_GT(MaximaalKolomUitleg(k, false).split(u' ').size(), 4) << k;
}

TEST_F(MaximaalPageTest, FifteenResultsGiveAVerticalScrollBarFourteenNone)
{
    for (int aantal : {14, 15}) {
        SCOPED_TRACE(aantal);
        info = nieuweInfo();
        for (int i = 0; i < aantal; ++i)
            voegToe(resultaat(QStringLiteral("A%1").arg(i), 0, 300000 + i));
        open();
        EXPECT_EQ(page->RijAantal(), aantal + 1);
        EXPECT_EQ(form().MainGrid->verticalScrollBarPolicy(),
                  aantal >= 15 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

TEST_F(MaximaalPagina, OnlyPossibleArrangementsWhenAsked)
{
    voegToe(resultaat(QStringLiteral("VH"), 20, 280000));
    voegToe(resultaat(QStringLiteral("DN"), 23, 270000));
    open();
    EXPECT_EQ(page->RijAantal(), 6);
    plane().chkbxAlleenMogelijkeTonen->SetValue(true);
    plane().chkbxAlleenMogelijkeTonen->DoChange();
    EXPECT_EQ(ids(), (QStringList{"VH", "KL", "DN"}));
    EXPECT_EQ(berekeningen, 1) << "filtering does not calculate";
}

TEST_F(MaximaalPageTest, WithoutResultsThePageSaysSoAndChoosesNothing)
{
    open();
    EXPECT_EQ(page->RijAantal(), 2) << "one empty row under the header";
    EXPECT_EQ(form().lblMelding->text(), MaximaalPageControllerT::kGeenResultaten);
    EXPECT_FALSE(form().lblMelding->isHidden());
    EXPECT_FALSE(page->RijGekozen());
    EXPECT_EQ(page->GekozenId(), QString());
}

TEST_F(MaximaalPagina, AFailedCalculationEmptiesTheGridAndSaysWhy)
{
    open();
    ASSERT_EQ(page->RijAantal(), 4);
    fout = QStringLiteral("geen rentetabel");
    plane().cbToetsRVP->setValue(14);
    plane().cbToetsRVP->DoChange();
    EXPECT_EQ(berekeningen, 2);
    EXPECT_EQ(page->Resultaten(), nullptr);
    EXPECT_EQ(ids(), QStringList{QString()}) << "no figures of the earlier input stay";
    EXPECT_EQ(form().lblMelding->text(),
              QStringLiteral("De maximale hypotheek kon niet worden berekend: geen rentetabel"));
    EXPECT_FALSE(form().MainGrid->isHidden());
    EXPECT_TRUE(page->CanLeave());
}

TEST_F(MaximaalPageTest, AHeaderClickSortsAndKeepsThePossibleRowsOnTop)
{
    voegToe(resultaat(QStringLiteral("ST"), 15, 0, 3.0));
    voegToe(resultaat(QStringLiteral("HOOGRENTE"), 0, 350000, 4.9));
    voegToe(resultaat(QStringLiteral("LAAGRENTE"), 0, 350000, 4.1));
    voegToe(resultaat(QStringLiteral("BIJNA"), 1, 248000, 3.9));
    voegToe(resultaat(QStringLiteral("MINDER"), 0, 300000, 4.0));
    berekening.ArrangementId.setValue(QStringLiteral("MINDER"));
    open();
    EXPECT_EQ(ids(), (QStringList{"MINDER", "LAAGRENTE", "HOOGRENTE", "BIJNA", "ST"}));
    const int maximum = grid().GridKolom(mkMaxLening);
    const int rente = grid().GridKolom(mkAnnRente);
    EXPECT_TRUE(page->SorteertAflopend(maximum));
    EXPECT_TRUE(page->SorteertAflopend(rente)) << "the fill sorted on the rate once";

    page->GridMuisLos(maximum, 0);
    EXPECT_EQ(ids(), (QStringList{"LAAGRENTE", "HOOGRENTE", "MINDER", "BIJNA", "ST"}));
    EXPECT_FALSE(page->SorteertAflopend(maximum));
    // The chosen arrangement stays chosen where it went.
    EXPECT_EQ(page->GekozenId(), QStringLiteral("MINDER"));
    EXPECT_EQ(form().MainGrid->currentRow(), 2);
    // The Info buttons follow their rows: "info" for possible rows.
    ASSERT_NE(grid().InfoKnop(4), nullptr);
    EXPECT_EQ(grid().InfoKnop(4)->property("Tag").toInt(), 4);
    EXPECT_EQ(grid().Cel(mkAdvies, 4), QStringLiteral("2"));

    page->GridMuisLos(maximum, 0);
    EXPECT_EQ(ids(), (QStringList{"MINDER", "HOOGRENTE", "LAAGRENTE", "BIJNA", "ST"}));
}

TEST_F(MaximaalPagina, ChoosingRows)
{
    voegToe(resultaat(QStringLiteral("OPM"), 23, 240000, 4.0, 1));
    open();
    ASSERT_EQ(ids(), (QStringList{"KL", "OPM", "OB", "ZB"}));
    page->SelecteerRegel(2);
    EXPECT_EQ(page->GekozenId(), QStringLiteral("OPM"));
    // A "5" row counts as possible when its code-of-conduct outcome is.
    EXPECT_FALSE(page->Mogelijk()) << "GHF outcome " << grid().Cel(mkGHF, 2).toStdString();
    EXPECT_FALSE(page->ValidatieStop());
    page->SelecteerRegel(4);
    EXPECT_TRUE(page->ValidatieStop());
    EXPECT_FALSE(page->Mogelijk());
    // A click on a data row shows the extra information of that row only.
    info->GetResult(2)->HeeftRenteOpslagTeksten = true; // KL
    page->VulGrid();
    EXPECT_EQ(grid().Cel(mkExtraInfo, 1), QStringLiteral("1"));
    page->GridMuisLos(0, 2);
    EXPECT_FALSE(plane().btnExtraInfo->GetVisible());
    page->GridMuisLos(0, 1);
    EXPECT_TRUE(plane().btnExtraInfo->GetVisible());
    EXPECT_TRUE(page->RijGekozen());
}

TEST_F(MaximaalPagina, ThePreviousChoiceIsChosenAgainWithoutRegardToCase)
{
    berekening.ArrangementId.setValue(QStringLiteral("ob"));
    open();
    EXPECT_EQ(page->GekozenId(), QStringLiteral("OB"));
    EXPECT_EQ(page->VorigeId(), QStringLiteral("ob"));
    EXPECT_EQ(form().MainGrid->currentRow(), 1);
    EXPECT_FALSE(page->Mogelijk());
}

TEST_F(MaximaalPagina, TheFixedRatePeriodsOnOffer)
{
    const ValueSetT alle = ValueSetT::range(1, 17);
    open();
    EXPECT_EQ(plane().cbToetsRVP->GetAllowedValues(), alle);

    berekening.AankoopBestaandeBouw.getObject().HeeftKoopsubsidie.setValue(true);
    page->SetData(&berekening, &H);
    EXPECT_EQ(plane().cbToetsRVP->GetAllowedValues(), ValueSetT::range(11, 17));

    H.getHuidigeSituatie().AlgemeneGegevens.getObject().NonConforming.setValue(true);
    const struct
    {
        int product;
        ValueSetT aangeboden;
    } producten[] = {
        {0, {}},           {1, {1, 4, 6}},       {2, {1, 4, 7, 11}}, {3, {1, 4, 6}},
        {4, {1, 2, 4, 6}}, {5, {1, 2, 4, 6, 11}}, {6, {1, 5}},        {7, {1, 5}},
    };
    for (const auto &p : producten) {
        berekening.BKRproduct.setValue(decltype(berekening.BKRproduct.getValue())(p.product));
        page->SetData(&berekening, &H);
        EXPECT_EQ(plane().cbToetsRVP->GetAllowedValues(), p.aangeboden) << p.product;
    }
}

TEST_F(MaximaalPagina, TheBoundaryConditionsShownOnActivation)
{
    berekening.MaximaalhypLooptijd.setValue(0);
    berekening.MaximaalExtraStorting.setValue(15000);
    open();
    EXPECT_EQ(plane().edtLooptijd->GetValue(), 30);
    EXPECT_EQ(plane().cbToetsRVP->getValue(), 11);
    EXPECT_EQ(berekening.MaximaalRenteVastPeriode.getValue(), 11);
    EXPECT_DOUBLE_EQ(plane().edtExtraStorting->GetValue(), 15000);
    EXPECT_TRUE(plane().edtExtraStorting->GetVisible());
    EXPECT_DOUBLE_EQ(plane().edtRenteBespreek->GetValue(), 7.0);
    EXPECT_EQ(berekening.MotivatieReden.getValue(), 51);
    EXPECT_EQ(plane().cmbABNAMROTypeOnderpand->GetText(), QStringLiteral("Type onderpand: Regulier"));

    // A refinancing has no extra pledge.
    berekening.SoortScenario.setValue(ssOversluiten);
    page->SetData(&berekening, &H);
    page->Activate();
    EXPECT_FALSE(plane().edtExtraStorting->GetVisible());
    EXPECT_DOUBLE_EQ(berekening.MaximaalExtraStorting.getValue(), 0);
}

TEST_F(MaximaalPagina, ReturningWithoutAChangeDoesNotCalculateAgain)
{
    open();
    const MaximaalCalculationResultInfoT *eerste = page->Resultaten();
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabKolommen);
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabMaximaal);
    EXPECT_EQ(berekeningen, 1);
    EXPECT_EQ(page->Resultaten(), eerste);
    EXPECT_EQ(page->RijAantal(), 4);

    // A changed boundary condition calculates at once, and again only after
    // the next change.
    plane().cbxInkomenHuurNiet->SetValue(true);
    plane().cbxInkomenHuurNiet->DoExit();
    EXPECT_EQ(berekeningen, 1);
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabRandvoorwaarden);
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabMaximaal);
    EXPECT_EQ(berekeningen, 2);
    EXPECT_EQ(berekening.ScenarioSpecialsID.getObject().InkomenHuurRekenwijze.getValue(), 1);
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabKolommen);
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabMaximaal);
    EXPECT_EQ(berekeningen, 2);

    // Entering the page again loads it and calculates.
    page->SetData(&berekening, &H);
    EXPECT_FALSE(page->CanLeave()) << "loading until the calculation after activation";
    page->Activate();
    EXPECT_EQ(berekeningen, 3);
    EXPECT_TRUE(page->CanLeave());
}

TEST_F(MaximaalPagina, TheTermIsBoundedTo5And30Years)
{
    open();
    plane().edtLooptijd->SetValue(40);
    plane().edtLooptijd->DoExit();
    EXPECT_EQ(host.teksten, QStringList{MaximaalPageControllerT::kLooptijdMaximaal});
    EXPECT_EQ(plane().edtLooptijd->GetValue(), 30);
    EXPECT_EQ(berekening.MaximaalhypLooptijd.getValue(), 30);
    EXPECT_EQ(berekeningen, 2);
    plane().edtLooptijd->SetValue(0);
    plane().edtLooptijd->DoExit();
    EXPECT_EQ(host.teksten.size(), 1) << "below 1 without a message";
    EXPECT_EQ(berekening.MaximaalhypLooptijd.getValue(), 5);
}

TEST_F(MaximaalPagina, TheSelfEmployedBoxesExcludeEachOther)
{
    berekening.ScenarioSpecialsID.getObject().InkomenZelfstandigRekenwijze.setValue(2);
    berekening.ScenarioSpecialsID.getObject().InkomenBuitenLandRekenwijze.setValue(1);
    open();
    EXPECT_TRUE(plane().cbxInkomenZelfstandigVast->GetValue());
    EXPECT_TRUE(plane().cbxInkomenBuitenlandNiet->GetValue());
    EXPECT_FALSE(plane().cbxInkomenZelfstandigNiet->GetValue());
    plane().cbxInkomenZelfstandigNiet->SetValue(true);
    plane().cbxInkomenZelfstandigNiet->DoChange();
    EXPECT_FALSE(plane().cbxInkomenZelfstandigVast->GetValue());
    page->GetData(berekening);
    EXPECT_EQ(berekening.ScenarioSpecialsID.getObject().InkomenZelfstandigRekenwijze.getValue(), 1);
    EXPECT_EQ(berekening.ScenarioSpecialsID.getObject().InkomenBuitenLandRekenwijze.getValue(), 1);
}

TEST_F(MaximaalPagina, TheDeviatingRateMessageComesOncePerRun)
{
    const auto vorige = BlackboxMaximaalT::setKapitaalrenteBron([](bool anEigen) { return anEigen ? 3.5 : 5.0; });
    open();
    ASSERT_EQ(host.teksten.size(), 1);
    EXPECT_EQ(host.teksten.front(),
              QStringLiteral("LET OP:  dit overzicht is gemaakt met een afwijkende GHF-toetsrente van 3,500% (de "
                             "correcte waarde moet zijn 5,000 %)\rAls dit niet gewenst is, gebruik het menu "
                             "\"instelling\" optie \"functionaliteit\" om de GHF-toetsrente op de standaard waarde "
                             "terug te zetten.\r(Dit bericht komt maar 1 keer)"));
    EXPECT_TRUE(chfGetoond);
    plane().cbToetsRVP->DoChange();
    open();
    EXPECT_EQ(host.teksten.size(), 1);
    BlackboxMaximaalT::setKapitaalrenteBron(vorige);
}

TEST_F(MaximaalPagina, TheEqualRateShowsNoMessage)
{
    const auto vorige = BlackboxMaximaalT::setKapitaalrenteBron([](bool) { return 5.0; });
    open();
    EXPECT_TRUE(host.teksten.isEmpty());
    EXPECT_FALSE(chfGetoond);
    BlackboxMaximaalT::setKapitaalrenteBron(vorige);
}

namespace {

struct KeuzeGevalT
{
    const char *naam;
    int status;
    int ghfStatus;
    // The code-of-conduct maximum less the mortgage.
    double ruimte;
    bool binnenGHF;
};

class MaximaalKeuze : public MaximaalPageTest, public ::testing::WithParamInterface<KeuzeGevalT>
{
};

} // namespace

TEST_P(MaximaalKeuze, GetDataStoresTheChosenArrangement)
{
    const KeuzeGevalT &g = GetParam();
    const double bedrag = berekening.getHypotheekbedrag();
    const double maxGHF = bedrag + g.ruimte;
    auto r = resultaat(QStringLiteral("KL"), g.status, 300000, 4.6, g.ghfStatus);
    r->MaxHypotheekScenario = maxGHF;
    r->RenteEffect = 0.2;
    r->RenteOpslagTekst = QStringLiteral("Opslag\r");
    r->BenodigdeInkomensstijging = 4200;
    r->WoningwaardeGebruikt = 310000;
    voegToe(std::move(r));
    berekening.MotivatieReden.setValue(12);
    open();
    ASSERT_EQ(page->GekozenId(), QStringLiteral("KL"));
    page->GetData(berekening);
    EXPECT_EQ(berekening.ArrangementId.getValue(), QStringLiteral("KL"));
    EXPECT_DOUBLE_EQ(berekening.RenteOpslag.getValue(), 0.2);
    EXPECT_EQ(berekening.RenteOpslagTekst.getValue(), QStringLiteral("Opslag\r"));
    EXPECT_DOUBLE_EQ(page->RenteOpslag(), 0.2);
    EXPECT_DOUBLE_EQ(berekening.getScenariosVervolg().Marktwaarde.getValue(), 310000);
    EXPECT_EQ(berekening.CHFoke.getValue(), g.binnenGHF);
    EXPECT_EQ(berekening.MotivatieReden.getValue(), g.binnenGHF ? 51 : 12);
    EXPECT_DOUBLE_EQ(berekening.InkomenStijgingNodigVoorCHF.getValue(), g.binnenGHF ? 0 : 4200);
    EXPECT_DOUBLE_EQ(berekening.MaximaalLeningCHF.getValue(), maxGHF);
    EXPECT_DOUBLE_EQ(berekening.MaximaalToetsInkomen.getValue(), 77760);
    EXPECT_EQ(berekening.MaximaalhypLooptijd.getValue(), 30);
    EXPECT_DOUBLE_EQ(berekening.MaximaalMaandVerzekeringPremie.getValue(), 0);
    EXPECT_DOUBLE_EQ(berekening.OverruledBox1.getValue(), bedrag);
    EXPECT_DOUBLE_EQ(berekening.OverruledBox3.getValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, MaximaalKeuze,
                         ::testing::Values(KeuzeGevalT{"BinnenGHF", 0, 0, 30000, true},
                                           KeuzeGevalT{"PreciesGHF", 20, 0, 0, true},
                                           KeuzeGevalT{"BovenGHF", 0, 1, -50000, false}),
                         [](const ::testing::TestParamInfo<KeuzeGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

// The code-of-conduct maximum is that of the whole mortgage: what the norm
// weighs against it is the new money with the current debt that stays (an
// increase, a second mortgage) or the parts a purchase takes along.
TEST_F(MaximaalPageTest, TheNormWeighsTheWholeMortgageAfterTheAdvice)
{
    HSKoopFieldT &koop = H.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
    koop.deel(1).BedragBox1->setValue(151800.0);
    koop.deel(1).Meeverhuizen->setValue(true);
    struct GevalT
    {
        const char *naam;
        int soort;
        bool meeverhuizen;
        double schuld; // of the current mortgage, in the whole mortgage
    };
    const GevalT gevallen[] = {
        {"increase", ssVerhogen, false, 151800},
        {"second mortgage", ssTweedeHypotheek, false, 151800},
        {"purchase taking the part along", ssAankoopBestaandeBouw, true, 151800},
        {"purchase", ssAankoopBestaandeBouw, false, 0},
    };
    for (const GevalT &g : gevallen) {
        berekening.SoortScenario.setValue(g.soort);
        berekening.getScenariosVervolg().HypotheekMeeverhuizen.setValue(g.meeverhuizen);
        const double geheel = berekening.getHypotheekbedrag() + g.schuld;
        // Just above and just below the whole mortgage; the one below is
        // still above the new money alone.
        for (const double ruimte : {10.0, -10.0}) {
            info = nieuweInfo();
            auto r = resultaat(QStringLiteral("KL"), 0, 300000, 4.6, 0);
            r->MaxHypotheekScenario = geheel + ruimte;
            voegToe(std::move(r));
            berekening.CHFoke.setValue(ruimte < 0);
            open();
            page->GetData(berekening);
            EXPECT_EQ(berekening.CHFoke.getValue(), ruimte > 0) << g.naam << " " << ruimte;
            EXPECT_DOUBLE_EQ(berekening.MaximaalLeningCHF.getValue(), geheel + ruimte) << g.naam;
        }
    }
}

TEST_F(MaximaalPageTest, TheRateTextsOfBLGAndSNSB)
{
    voegToe(resultaat(QStringLiteral("BLG"), 0, 300000, 4.1));
    voegToe(resultaat(QStringLiteral("SNSB"), 0, 300000, 4.2));
    berekening.ArrangementId.setValue(QStringLiteral("BLG"));
    open();
    page->GetData(berekening);
    EXPECT_EQ(berekening.RenteOpslagTekst.getValue(),
              QStringLiteral("Bij Bankspaar en Effectenhypotheek geldt een korting van 0,1% omdat de hypotheek "
                             "provisievrij wordt aangevraagd.\r"));

    berekening.ArrangementId.setValue(QStringLiteral("SNSB"));
    berekening.setProductKenmerk(64, 2);
    open();
    page->GetData(berekening);
    EXPECT_EQ(berekening.RenteOpslagTekst.getValue(),
              QStringLiteral("Bij deze leningdelen geldt een rentekorting van 0,1% vanwege provisieloze hypotheek:\r"
                             "  spaarrekening-, beleggers- en de rendementhypotheek\r"
                             "  en de hypotheek met duurzame asn-fondsen.\r"));
    // Leaving writes feature 64 as 2 before the text is made: the SNS
    // Budget is always taken without commission.
    berekening.setProductKenmerk(64, 1);
    open();
    page->GetData(berekening);
    EXPECT_EQ(berekening.getProductKenmerk(64), 2);
    EXPECT_TRUE(berekening.RenteOpslagTekst.getValue().startsWith(QStringLiteral("Bij deze leningdelen")));
    // Another arrangement gets no text.
    voegToe(resultaat(QStringLiteral("KL"), 0, 300000, 4.3));
    berekening.ArrangementId.setValue(QStringLiteral("KL"));
    open();
    page->GetData(berekening);
    EXPECT_EQ(berekening.RenteOpslagTekst.getValue(), QString());
}

TEST_F(MaximaalPageTest, WithoutAChosenResultOnlyTheBoundaryConditionsAreStored)
{
    berekening.ArrangementId.setValue(QStringLiteral("WEG"));
    berekening.RenteOpslag.setValue(0.3);
    open();
    plane().edtRenteBespreek->SetValue(6.5);
    page->GetData(berekening);
    EXPECT_EQ(berekening.ArrangementId.getValue(), QStringLiteral("WEG"));
    EXPECT_DOUBLE_EQ(berekening.RenteOpslag.getValue(), 0.3);
    EXPECT_DOUBLE_EQ(berekening.getScenariosVervolg().BespreekHypotheekRente.getValue(), 6.5);
    EXPECT_EQ(berekening.MaximaalRenteVastPeriode.getValue(), 11);
}

TEST_F(MaximaalPageTest, TheHeaderLeavesOutAPercentageWithoutAValue)
{
    HypotheekBerekeningItemDataT b;
    for (int soort : {ssTweedeHypotheek, ssVerhogen, ssOmzetten}) {
        SCOPED_TRACE(soort);
        b.SoortScenario.setValue(soort);
        const QString tekst = MaximaalPageControllerT::Omschrijving(b, H);
        EXPECT_TRUE(tekst.contains(QStringLiteral("   Totale hypotheek: € 0"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << tekst.toStdString();
        // The other kinds take 100 % when there is no value.
        EXPECT_EQ(tekst.contains(QStringLiteral("( 100,00% MW)")), soort != ssOmzetten) << tekst.toStdString();
        EXPECT_EQ(tekst.count(QStringLiteral("% MW)")), soort != ssOmzetten ? 1 : 0) << tekst.toStdString();
    }
    b.SoortScenario.setValue(ssOversluiten);
    EXPECT_EQ(MaximaalPageControllerT::Omschrijving(b, H), QStringLiteral("Benodigd bedrag is € 0 ( 100,00% MW)"));
}

TEST_F(MaximaalPageTest, TheHeaderOfASecondMortgageWithItsValue)
{
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssTweedeHypotheek);
    TweedeHypotheekDataT &t = b.TweedeHypotheek.getTweedeHypotheek();
    t.VOVWaardeNaVerbouwing.setValue(400000);
    const double bedrag = b.getHypotheekbedrag();
    const double waarde = b.getVOVWaardeNaVerbouwing(H);
    ASSERT_GT(waarde, 0);
    const QString tekst = MaximaalPageControllerT::Omschrijving(b, H);
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Benodigd bedrag is ") + FormatBedragKaal(bedrag, true) +
                                 QStringLiteral(" ( ") + FixedText(bedrag / waarde * 100, 2) + QStringLiteral("% MW)")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("   Totale hypotheek: "))) << tekst.toStdString();
    EXPECT_EQ(tekst.count(QStringLiteral("% MW)")), 2) << tekst.toStdString();
}

TEST_F(MaximaalPagina, TheExportIsNotAvailableWithoutItsService)
{
    open();
    plane().edtLooptijd->SetValue(35);
    plane().btnPrint->Click();
    EXPECT_EQ(host.teksten, (QStringList{MaximaalPageControllerT::kLooptijdMaximaal,
                                         MaximaalPageControllerT::kExportNietBeschikbaar}));
    EXPECT_EQ(berekening.MaximaalhypLooptijd.getValue(), 30);

    MaximaalExportT ontvangen;
    MaximaalDienstenT d = diensten();
    d.exportWord = [&ontvangen](const MaximaalExportT &anExport) { ontvangen = anExport; };
    page = std::make_unique<MaximaalPageControllerT>(d);
    page->SetHost(&host);
    page->SetData(&berekening, &H);
    page->Activate();
    plane().btnPrint->Click();
    EXPECT_EQ(ontvangen.naam, QStringLiteral("Maximaal berekening"));
    EXPECT_EQ(ontvangen.berekening, &berekening);
    EXPECT_EQ(ontvangen.huidigeSituatie, &H);
}

TEST_F(MaximaalPagina, TheInfoButtonsChooseTheirRow)
{
    open();
    QToolButton *knop = grid().InfoKnop(3);
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->toolTip(), QStringLiteral("Info"));
    {
        QString titel;
        ScopedFormRunnerT runner([&titel](QDialog &aVenster) {
            titel = aVenster.windowTitle();
            return int(QDialog::Rejected);
        });
        knop->click();
        EXPECT_EQ(titel, MaximaalAdviesPaginasT::kTitelValidatie + QStringLiteral("Arrangement ZB"));
    }
    EXPECT_EQ(page->GekozenId(), QStringLiteral("ZB"));
    EXPECT_EQ(gevalideerd, QStringList{QStringLiteral("ZB")});
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();

    QString getoond;
    bool mogelijk = false;
    MaximaalDienstenT d = diensten();
    d.toonInfo = [&](const MaximaalCalculationResultT &r, bool aMogelijk) {
        getoond = r.ArrangementCode;
        mogelijk = aMogelijk;
    };
    page = std::make_unique<MaximaalPageControllerT>(d);
    page->SetHost(&host);
    page->SetData(&berekening, &H);
    page->Activate();
    grid().InfoKnop(1)->click();
    EXPECT_EQ(getoond, QStringLiteral("KL"));
    EXPECT_TRUE(mogelijk);
    grid().InfoKnop(2)->click();
    EXPECT_EQ(getoond, QStringLiteral("OB"));
    EXPECT_FALSE(mogelijk);
}

TEST_F(MaximaalPagina, TheColumnTabSavesTheSwitches)
{
    berekening.ExtraSelectieCriteriaToepassen.setValue(false);
    open();
    EXPECT_FALSE(page->FiltersGebouwd());
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabKolommen);
    ASSERT_TRUE(page->FiltersGebouwd());
    for (int k = 0; k <= mkInformatie; ++k) {
        auto *vinkje = form().tsKolommen->findChild<QCheckBox *>(QStringLiteral("chkbox%1").arg(k));
        ASSERT_NE(vinkje, nullptr) << k;
        EXPECT_EQ(vinkje->pos(), QPoint(k < 10 ? 18 : 360, 50 + 20 * (k % 10)));
        const bool uit = k == mkExplain || k == mkAdvies || k == mkInformatie || k == mkSelectie;
        EXPECT_EQ(vinkje->isEnabled(), !uit) << k;
    }
    EXPECT_EQ(form().tsKolommen->findChild<QCheckBox *>(QStringLiteral("chkbox3"))->text(),
              QStringLiteral("Max. leenbedrag"));
    EXPECT_EQ(form().tsKolommen->findChild<QCheckBox *>(QStringLiteral("chkbox19")), nullptr);

    ASSERT_TRUE(grid().Toont(mkWFD));
    plane().chkbox[mkWFD]->SetValue(false);
    plane().btnSaveKolommen->Click();
    EXPECT_FALSE(kolommen.isKolomAan(mkWFD));
    EXPECT_TRUE(host.teksten.isEmpty());
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabMaximaal);
    EXPECT_FALSE(grid().Toont(mkWFD)) << "the next fill leaves the column out";
    EXPECT_EQ(berekeningen, 1);
}

TEST_F(MaximaalPagina, AColumnSaveThatFailsSaysSo)
{
    open();
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabKolommen);
    {
        const maximaal_test::OnschrijfbaarT onschrijfbaar;
        plane().btnSaveKolommen->Click();
    }
    EXPECT_EQ(host.teksten, QStringList{KolommenHandlerT::kBewaarFout});
}

TEST_F(MaximaalPagina, TheCompulsoryRepaymentIsDrawnInRed)
{
    info->GetResult(2)->StatusTekst = MaximaalGridT::kVerplichteAflossing; // KL, row 1
    open();
    form().resize(1280, 800);
    form().show();
    QTableWidget &tabel = *form().MainGrid;
    const int kolom = grid().GridKolom(mkInformatie);
    tabel.scrollTo(tabel.model()->index(0, kolom));
    const auto kleurIn = [&](int aRij) {
        const QRect cel = tabel.visualRect(tabel.model()->index(aRij, kolom));
        const QImage beeld = tabel.viewport()->grab(cel).toImage();
        return beeld.pixelColor(beeld.width() - 3, beeld.height() - 3);
    };
    tabel.clearSelection();
    tabel.setCurrentIndex(QModelIndex());
    EXPECT_EQ(kleurIn(0), QColor(Qt::red));
    EXPECT_NE(kleurIn(1), QColor(Qt::red));
    EXPECT_EQ(grid().Hint(1), MaximaalGridT::kVerplichteAflossing);
    grid().ZetKleurenblind(true);
    EXPECT_EQ(kleurIn(0), QColor(Qt::black));
}

TEST_F(MaximaalPagina, TheCommunicationOfTheLenderComesFromItsService)
{
    MaximaalDienstenT d = diensten();
    d.communicatie = [](const QString &anArrangement) {
        return MaximaalCommunicatieT{anArrangement == QLatin1String("OB"), true};
    };
    page = std::make_unique<MaximaalPageControllerT>(d);
    page->SetHost(&host);
    page->SetData(&berekening, &H);
    page->Activate();
    EXPECT_TRUE(grid().Communicatie(2).viaHoofdkantoor);
    EXPECT_FALSE(grid().Communicatie(1).viaHoofdkantoor);
    EXPECT_TRUE(grid().Communicatie(1).viaFunder);
}

// --- the reference dossier with the real pass ------------------------------------------------------

namespace {

class MaximaalReferentie : public ReferentieDossierT, public ::testing::Test
{
protected:
    MaximaalReferentie() : kolommen(HKEY_CURRENT_USER, maximaal_test::eigenSleutel())
    {
        for (int id : {272, 290, 167})
            accepteerAlles(regels(id));
    }

    KolommenHandlerT kolommen;
    bool chfGetoond = true;
    housing_test::MeldingenT host;
};

} // namespace

TEST_F(MaximaalReferentie, EveryArrangementThatOffersThePurchaseIsListed)
{
    MaximaalDienstenT d;
    d.productDb = &productDb;
    d.kolommen = &kolommen;
    d.chfMeldingGetoond = &chfGetoond;
    MaximaalPageControllerT page(d);
    page.SetHost(&host);
    page.SetData(&berekening, &H);
    page.Activate();
    ASSERT_NE(page.Resultaten(), nullptr);
    const MaximaalGridT &grid = page.Grid();
    ASSERT_EQ(page.RijAantal() - 1, page.Resultaten()->Count());
    QStringList namen;
    for (int r = 1; r < page.RijAantal(); ++r)
        namen << grid.Cel(mkProduct, r);
    namen.sort();
    // Lender 355 (Veluwe) never takes part.
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Delta Noval Hypotheek"), QStringLiteral("Kustlicht Woonhypotheek"),
                                  QStringLiteral("Noorderlicht Hypotheek"), QStringLiteral("Oranjebank Hypotheek"),
                                  QStringLiteral("SNS Bank Hypotheek")}));
    // A possible arrangement is on top and chosen.
    EXPECT_EQ(grid.Cel(mkExplain, 1), QStringLiteral("1"));
    EXPECT_EQ(page.GekozenId(), grid.Cel(mkID, 1));
    EXPECT_GT(grid.Cel(mkMaxLening, 1).trimmed().toDouble(), 0);
    page.GetData(berekening);
    EXPECT_EQ(berekening.ArrangementId.getValue(), page.GekozenId());
}
