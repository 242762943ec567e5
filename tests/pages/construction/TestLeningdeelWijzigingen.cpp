// Page C.2 while it is shown: the change and exit rules (terms, the rate
// after the first period, SNS and staff discounts, the staff boxes, the ING
// lines), the "Restant" buttons and labels, the help values and the
// residual-debt help, and the residual-debt term itself.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "ui/adapters/ControlAdapters.h"
#include "pages/construction/LeningdeelRente.h"
#include "pages/construction/LeningdeelRestschuld.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cmath>

namespace {

using namespace page_test;
using namespace constructie_test;

class LeningdeelWijziging : public LeningdeelPaginaTestT
{
protected:
    BestaandeBouwDataT &aankoop() { return berekening().AankoopBestaandeBouw.getBestaandeBouw(); }
    PersoonsGegevensFieldT &client() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens; }
    PersoonsGegevensFieldT &partner() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens; }
    // One loan part of a product with its period chosen, and a second so
    // that the first is not the last.
    void openMet(const QString &aProduct, const QString &aPeriode = QStringLiteral("10 jaar vast"))
    {
        deel(1).Arrangement.setValue(aProduct);
        deel(1).RentevastPeriode.setValue(aPeriode);
        deel(1).Looptijd.setValue(30);
        deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
        open();
    }
    void wijzig(SimpleDataControlAdapterT &anAdapter) { anAdapter.DoChange(); }
    void verlaat(ControlAdapterT *anAdapter) { pagina()->ControlExit(anAdapter); }
};

TEST_F(LeningdeelWijziging, MonthsBeyondAYearMoveToTheYearsButTwelveStay)
{
    openMet(QStringLiteral("KLANN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    p.edtLooptijdInJaren->SetValue(20);
    p.edtLooptijdInMnd->SetValue(30);
    verlaat(p.edtLooptijdInMnd);
    EXPECT_EQ(p.edtLooptijdInJaren->GetValue(), 22);
    EXPECT_EQ(p.edtLooptijdInMnd->GetValue(), 6);
    p.edtLooptijdInMnd->SetValue(12);
    verlaat(p.edtLooptijdInMnd);
    EXPECT_EQ(p.edtLooptijdInJaren->GetValue(), 22);
    EXPECT_EQ(p.edtLooptijdInMnd->GetValue(), 12);
}

// A period as long as the loan leaves no rate after it: the field follows
// the rate; one month more and the adviser gives it.
TEST_F(LeningdeelWijziging, APeriodAsLongAsTheLoanDisablesTheRateAfterIt)
{
    openMet(QStringLiteral("KLANN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    p.edtLooptijdInJaren->SetValue(10);
    p.edtLooptijdInMnd->SetValue(0);
    wijzig(*p.cmbxRentevastperiode);
    ASSERT_EQ(pagina()->RVPMaanden(), 120);
    EXPECT_FALSE(p.edtRenteNa1rvp->GetEnabled());
    EXPECT_FALSE(p.lblDuurRVPtekst->GetEnabled());
    EXPECT_DOUBLE_EQ(p.edtRenteNa1rvp->GetValue(), p.edtRente->GetValue());
    EXPECT_GT(p.edtRente->GetValue(), 0);
    EXPECT_EQ(p.lblDuurRVPtekst->GetCaption(), QStringLiteral("(Eerste rvp = 120 maanden)"));
    p.edtLooptijdInMnd->SetValue(1);
    wijzig(*p.cmbxRentevastperiode);
    EXPECT_TRUE(p.edtRenteNa1rvp->GetEnabled());
    EXPECT_TRUE(p.lblDuurRVPtekst->GetEnabled());
}

// A variable rate is fixed for one month: the label says "maand", not "1 maanden".
TEST_F(LeningdeelWijziging, AFirstPeriodOfOneMonthReadsInTheSingular)
{
    openMet(QStringLiteral("AEGAN"), QStringLiteral("Variabel"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    wijzig(*plane().cmbxRentevastperiode);
    ASSERT_EQ(pagina()->RVPMaanden(), 1);
    EXPECT_EQ(plane().lblDuurRVPtekst->GetCaption(), QStringLiteral("(Eerste rvp = 1 maand)"));
}

// SNS staff conditions: 70 percent of the list tariff, cut to hundredths.
TEST_F(LeningdeelWijziging, TheSNSStaffRateIsSeventyPercentOfTheListTariff)
{
    client().SNSpersoneelslid.setValue(true);
    aankoop().NHG.setValue(true);
    openMet(QStringLiteral("SNSPB_AN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    ASSERT_TRUE(p.chkbkSNSpersoneelCondities->GetEnabled());
    const double zonder = p.edtRente->GetValue();
    PageWizardT::tick(*p.chkbkSNSpersoneelCondities, true);
    wijzig(*p.cmbxRentevastperiode);
    // Table rate 4.27 with NHG plus the list tariff's 0.1: 4.37 × 0.7 = 3.059.
    EXPECT_NEAR(p.edtRente->GetValue(), 3.05, 1e-9) << zonder;
    PageWizardT::tick(*p.chkbkSNSpersoneelCondities, false);
    wijzig(*p.cmbxRentevastperiode);
    EXPECT_NEAR(p.edtRente->GetValue(), zonder, 1e-9);
}

struct PersoneelsGevalT
{
    const char *product;
    double deeltijd;
    double verwacht;
    double personeelsrente;
};

void PrintTo(const PersoneelsGevalT &aGeval, std::ostream *aUit)
{
    *aUit << aGeval.product;
}

class LeningdeelPersoneel : public LeningdeelWijziging, public ::testing::WithParamInterface<PersoneelsGevalT>
{
};

// Lender 377: two thirds cut to a quarter (4.6 → 3.0); lender 374: 30
// percent, for a client working 80 percent 24 percent, cut to a tenth
// (4.6 → 3.4).
TEST_P(LeningdeelPersoneel, TheStaffDiscountOfTheLender)
{
    const PersoneelsGevalT &g = GetParam();
    aankoop().NHG.setValue(true);
    berekening().getScenariosVervolg().ASRpersoneelRekenMetKorting.setValue(true);
    client().ASRpersoneelslid.setValue(true);
    t.hs().InkomenGegevens.getAnalyseInkomen().LoonInkomensClient.getItems(0).PercentageDeeltijd.setValue(
        int(g.deeltijd));
    // An amount, so that the page lets the loan part go.
    deel(1).BedragBox1.setValue(200000.0);
    openMet(QLatin1String(g.product));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    ASSERT_TRUE(p.chkbkASRpersoneelClient->GetEnabled());
    PageWizardT::tick(*p.chkbkASRpersoneelClient, true);
    wijzig(*p.cmbxRentevastperiode);
    EXPECT_NEAR(p.edtRente->GetValue(), g.verwacht, 1e-9);
    EXPECT_NEAR(pagina()->Personeelsrente(), g.personeelsrente, 1e-9);
    EXPECT_NEAR(pagina()->PersoneelsrenteKorting(4.6), g.product == std::string("ASRPH") ? g.verwacht : 3.2, 1e-9);
    t.forward();
    EXPECT_NEAR(deel(1).ASRrente.getValue(), g.personeelsrente, 1e-9) << "the staff rate is stored; " << meldingen();
}

INSTANTIATE_TEST_SUITE_P(Leningdeel, LeningdeelPersoneel,
                         ::testing::Values(PersoneelsGevalT{"AMEVPH", 0, 3.0, 4.6},
                                           PersoneelsGevalT{"ASRPH", 80, 3.4, 4.6}));

TEST_F(LeningdeelWijziging, AtMostOneStaffBoxIsTicked)
{
    berekening().getScenariosVervolg().ASRpersoneelRekenMetKorting.setValue(true);
    client().ASRpersoneelslid.setValue(true);
    partner().ASRpersoneelslid.setValue(true);
    openMet(QStringLiteral("ASRPH"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    PageWizardT::tick(*p.chkbkASRpersoneelClient, true);
    PageWizardT::tick(*p.chkbkASRpersoneelPartner, true);
    EXPECT_FALSE(p.chkbkASRpersoneelClient->GetValue());
    EXPECT_TRUE(p.chkbkASRpersoneelPartner->GetValue());
    PageWizardT::tick(*p.chkbkASRpersoneelClient, true);
    EXPECT_FALSE(p.chkbkASRpersoneelPartner->GetValue());
}

// What the construction leaves over, never below 0.
TEST_F(LeningdeelWijziging, TheRestantButtonsGiveWhatIsLeftAndNeverLessThanZero)
{
    box3 = 50000;
    deel(1).BedragBox1.setValue(100000.0);
    deel(1).BedragBox3.setValue(20000.0);
    openMet(QStringLiteral("KLANN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    constructie->totaal = 300000;
    constructie->somBox1 = 350000.4;
    constructie->somBox3 = 60000;
    p.btnRestantBox1->Click();
    EXPECT_EQ(p.edtBedragBox1->GetValue(), 0) << "(300000 - 50000) - 250000.4 is below 0";
    constructie->somBox1 = 290000.5;
    pagina()->RestantBox1Click();
    EXPECT_EQ(p.edtBedragBox1->GetValue(), 60000) << "59999.5 rounds to the even neighbour";
    pagina()->RestantBox3Click();
    EXPECT_EQ(p.edtBedragBox3->GetValue(), 10000);
    constructie->somBox3 = 90000;
    p.btnRestantBox3->Click();
    EXPECT_EQ(p.edtBedragBox3->GetValue(), 0);
    EXPECT_EQ(p.lblTotaalbedrag->GetCaption(), FormatBedragKaal(true, true, 60000));
}

TEST_F(LeningdeelWijziging, TheTotalShowsItsShareOfTheMarketValue)
{
    berekening().getScenariosVervolg().Marktwaarde.setValue(400000.0);
    openMet(QStringLiteral("KLANN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    PageWizardT::type(*p.edtBedragBox1, 150000);
    PageWizardT::type(*p.edtBedragBox3, 50000);
    EXPECT_EQ(p.lblTotaalbedrag->GetCaption(), FormatBedragKaal(true, true, 200000));
    EXPECT_EQ(p.lblEWperc->GetCaption(),
              QStringLiteral("(50,0 % marktwaarde)"));
}

// The service's lines for the chosen period: the standard rate less the
// surcharge for no active payment account, and each adjustment not 0.
TEST_F(LeningdeelWijziging, TheINGLinesExplainTheServicesRate)
{
    NepINGT::StandT stand;
    INGRentePeriodeT periode = ingPeriode(QStringLiteral("7 jaar vast"), 84, 3.8);
    periode.standaardRente = 4.0;
    periode.loyaliteitsAanpassing = -0.1;
    periode.dagrenteOpslag = 0.05;
    stand.antwoord.perioden = {periode};
    NepINGT::InstallatieT installatie(stand);
    openMet(QStringLiteral("OBAN"), QStringLiteral("7 jaar vast"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    wijzig(*p.cmbxRentevastperiode);
    EXPECT_NEAR(p.edtRente->GetValue(), 3.8, 1e-9);
    const QString verwacht = QStringLiteral("Standaardtarief: \t") + RenteGetal(3.75) + QStringLiteral("%\r")
                             + QStringLiteral("Renteaanpassing: \t") + RenteGetal(-0.1)
                             + QStringLiteral("% (Loyaliteitsbonus)\r") + QStringLiteral("Renteaanpassing: \t+")
                             + RenteGetal(0.25) + QStringLiteral("% (opslag géén actieve betaalrekening)\r")
                             + QStringLiteral("Renteaanpassing: \t+") + RenteGetal(0.05)
                             + QStringLiteral("% (opslag dagrente)");
    EXPECT_EQ(p.memINGrente->GetText().replace(QLatin1Char('\n'), QLatin1Char('\r')), verwacht);
}

// A purchase taking a box-1 and a box-3 part along: the boxes hold the
// whole loan, the ported parts in their own box, and add up to the total
// beside them, as on M.1 and in the documents.
TEST_F(LeningdeelWijziging, TheHelpValuesBoxesHoldThePortedParts)
{
    aankoop().NHG.setValue(false);
    berekening().getScenariosVervolg().Marktwaarde.setValue(600000.0);
    t.hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = t.hs().HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    koop.Deel1.BedragBox1->setValue(242016.0);
    koop.Deel1.Meeverhuizen->setValue(true);
    koop.Deel2.BedragBox3->setValue(20000.0);
    koop.Deel2.Meeverhuizen->setValue(true);
    berekening().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    // As the financing page brings them in.
    aankoop().MeeverhuisdBox1.setValue(242016.0);
    aankoop().MeeverhuisdBox3.setValue(20000.0);
    openMet(QStringLiteral("AEGAN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    const double nieuw = berekening().getHypotheekbedrag();
    const QStringList links = plane().memLeftInfo->GetText().split(QLatin1Char('\n'));
    ASSERT_GE(links.size(), 3) << plane().memLeftInfo->GetText().toStdString();
    const double box3Nieuw = berekening().getBedragBox3(t.dossier().HuidigeSituatie, false);
    EXPECT_EQ(links[0], QStringLiteral("Totaal box 1\t\t = ") + FormatBedragKaal(true, true, nieuw - box3Nieuw + 242016));
    EXPECT_EQ(links[1], QStringLiteral("Totaal box 3\t\t = ") + FormatBedragKaal(true, true, box3Nieuw + 20000));
    EXPECT_EQ(links[2], QStringLiteral("Totale hypotheek\t\t = ") + FormatBedragKaal(true, true, nieuw + 262016));
}

// Without NHG: the totals, the market value with the loan's percentage of it
// (the one figure every lender's rate band is read at, a lender that once
// banded on the forced-sale value too), the rate bands and the year's limits.
TEST_F(LeningdeelWijziging, TheHelpValuesWithoutNHGNameTheMarketValueTheRateIsBandedOn)
{
    aankoop().NHG.setValue(false);
    berekening().getScenariosVervolg().Marktwaarde.setValue(400000.0);
    openMet(QStringLiteral("AEGAN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    ASSERT_TRUE(pagina()->ToontMarktwaarde());
    LeningdeelViewPlaneT &p = plane();
    const QStringList links = p.memLeftInfo->GetText().split(QLatin1Char('\n'));
    const QStringList rechts = p.memRightInfo->GetText().split(QLatin1Char('\n'));
    ASSERT_EQ(links.size(), 4) << p.memLeftInfo->GetText().toStdString();
    EXPECT_TRUE(links[0].startsWith(QStringLiteral("Totaal box 1\t\t = ")));
    EXPECT_EQ(links[1], QStringLiteral("Totaal box 3\t\t = ") + FormatBedragKaal(true, true, 0));
    EXPECT_EQ(links[2], QStringLiteral("Marktwaarde  \t\t = ") + FormatBedragKaal(true, true, 400000));
    // The percentage in Dutch whatever the system's language, as in the
    // page's description.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Bevoorschotting\t\t = [0-9]+,[0-9]{2}% marktwaarde$"))
                    .match(links[3])
                    .hasMatch())
        << links[3].toStdString();
    const QString percentage = links[3].section(QStringLiteral(" = "), 1);
    EXPECT_TRUE(p.DescriptionCaption->GetCaption().endsWith(QStringLiteral("op basis van ") + percentage + QLatin1Char('.')))
        << p.DescriptionCaption->GetCaption().toStdString();
    // The rate bands, then the loan limit of 2026 (the whole market value,
    // 106 % of it with energy-saving measures), from the product database.
    EXPECT_EQ(rechts, (QStringList{QStringLiteral("\t  50% MW\t = ") + FormatBedragKaal(true, true, 200000),
                                   QStringLiteral("\t  60% MW\t = ") + FormatBedragKaal(true, true, 240000),
                                   QStringLiteral("\t  80% MW\t = ") + FormatBedragKaal(true, true, 320000),
                                   QStringLiteral("\t100% MW\t = ") + FormatBedragKaal(true, true, 400000),
                                   QStringLiteral("\t106% MW\t = ") + FormatBedragKaal(true, true, 424000)}))
        << p.memRightInfo->GetText().toStdString();
    EXPECT_EQ(p.getForm().memRightInfo->toolTip(),
              QStringLiteral("100% MW: de hoogste lening op de marktwaarde; 106% MW: met energiebesparende voorzieningen."));
    EXPECT_TRUE(p.getForm().memRightInfo->isVisible());
}

TEST_F(LeningdeelWijziging, WithNHGTheLeftMemoSpansThePanelWithTheHomesValue)
{
    aankoop().NHG.setValue(true);
    aankoop().Verbouwingskosten.setValue(20000.0);
    t.hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().VVW.setValue(280000.0);
    openMet(QStringLiteral("KLANN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    const QStringList links = p.memLeftInfo->GetText().split(QLatin1Char('\n'));
    ASSERT_EQ(links.size(), 6) << p.memLeftInfo->GetText().toStdString();
    EXPECT_TRUE(links[2].isEmpty());
    EXPECT_EQ(links[3], QStringLiteral("Waarde van de woning\t = ") + FormatBedragKaal(true, true, 300000));
    EXPECT_EQ(links[4], QStringLiteral("50% waarde woning   \t = ") + FormatBedragKaal(true, true, 150000));
    // No value after the renovation is given: the loan limit stands on the
    // home's value of 280.000, no energy money above it.
    EXPECT_EQ(links[5], QStringLiteral("Leengrens marktwaarde\t = ") + FormatBedragKaal(true, true, 280000));
    EXPECT_TRUE(p.memRightInfo->GetText().isEmpty());
    TfrmLeningdeel &form = p.getForm();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.memRightInfo->isVisible());
    EXPECT_GT(form.memLeftInfo->width(), form.memLeftInfo->parentWidget()->width() * 3 / 4);
}

// Under NHG the help names the loan limit on the market value of 2026: the
// whole value, plus only the money spent on energy saving up to 6 % of it.
TEST_F(LeningdeelWijziging, WithNHGTheHelpShowsTheLoanLimitWithOnlyTheEnergyMoney)
{
    const struct
    {
        double energie, grens;
    } gevallen[] = {{0, 397000}, {8000, 405000}, {30000, 420820}};
    for (const auto &g : gevallen) {
        aankoop().NHG.setValue(true);
        aankoop().Verbouwingskosten.setValue(40000.0);
        aankoop().EnergieBesparendeVoorzieningen.setValue(g.energie);
        aankoop().VOVWaardeNaVerbouwing.setValue(397000.0);
        t.hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().VVW.setValue(357000.0);
        openMet(QStringLiteral("KLANN"));
        ASSERT_NE(pagina(), nullptr) << meldingen();
        const QStringList links = plane().memLeftInfo->GetText().split(QLatin1Char('\n'));
        ASSERT_EQ(links.size(), 6) << plane().memLeftInfo->GetText().toStdString();
        EXPECT_EQ(links[5], QStringLiteral("Leengrens marktwaarde\t = ") + FormatBedragKaal(true, true, g.grens))
            << g.energie;
    }
}

// A new build of 395.000 with 15.000 of extra work, 6.000 of it for energy
// saving: the limit is 410.000 + 6.000 = 416.000. The extra work goes up to
// 18.000 after the maximum page stored its value of 410.000: back on the
// page the limit is 413.000 + 6.000 = 419.000, beside the home's value of
// 413.000, not the 416.000 of the value the maximum page left behind.
TEST_F(LeningdeelWijziging, TheLoanLimitFollowsAChangeOfTheExtraWork)
{
    berekening().SoortScenario.setValue(0);
    NieuwbouwDataT &nieuwbouw = berekening().AankoopNieuwbouw.getNieuwbouw();
    nieuwbouw.NHG.setValue(true);
    nieuwbouw.Aanneemsom.setValue(395000.0);
    nieuwbouw.EnergieBesparendeVoorzieningen.setValue(6000.0);
    berekening().getScenariosVervolg().Marktwaarde.setValue(410000.0);
    const struct
    {
        double meerwerk, waarde, grens;
    } stappen[] = {{15000, 410000, 416000}, {18000, 413000, 419000}};
    for (const auto &s : stappen) {
        nieuwbouw.Meerwerk.setValue(s.meerwerk);
        openMet(QStringLiteral("KLANN"));
        ASSERT_NE(pagina(), nullptr) << meldingen();
        const QStringList links = plane().memLeftInfo->GetText().split(QLatin1Char('\n'));
        ASSERT_EQ(links.size(), 6) << plane().memLeftInfo->GetText().toStdString();
        EXPECT_EQ(links[3], QStringLiteral("Waarde van de woning\t = ") + FormatBedragKaal(true, true, s.waarde))
            << s.meerwerk;
        EXPECT_EQ(links[5], QStringLiteral("Leengrens marktwaarde\t = ") + FormatBedragKaal(true, true, s.grens))
            << s.meerwerk;
    }
}

// The residual-debt loan part asks the maximum-mortgage test of its own
// lender; a period of 119 months computes with the capital rate, 120 months
// with the page's rate.
TEST_F(LeningdeelWijziging, TheResidualDebtHelpAsksThePagesLenderAndPicksItsRate)
{
    aankoop().NHG.setValue(true);
    aankoop().Restschuld.setValue(30000.0);
    std::vector<int> gevraagd;
    const RestschuldWoonlastT woonlast{20000, 15000};
    restschuldWoonlast = [&gevraagd, woonlast](HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int aMij) {
        gevraagd.push_back(aMij);
        return std::optional<RestschuldWoonlastT>(woonlast);
    };
    kapitaalrente = 5.0;
    deel(1).Arrangement.setValue(QStringLiteral("ASRPH"));
    deel(1).RentevastPeriode.setValue(QStringLiteral("119 maanden vast"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    ASSERT_TRUE(p.pnlRestschuld->GetVisible());
    ASSERT_FALSE(gevraagd.empty());
    EXPECT_EQ(gevraagd.back(), 374);
    const RestschuldHulpT metKapitaalrente = BerekenRestschuldHulp(woonlast, 30000, 5.0);
    const RestschuldHulpT metPaginarente = BerekenRestschuldHulp(woonlast, 30000, 2.0);
    ASSERT_GT(metKapitaalrente.looptijd, 0);
    ASSERT_NE(metPaginarente.looptijd, metKapitaalrente.looptijd);
    EXPECT_EQ(pagina()->MaxRestschuldLooptijd(), metKapitaalrente.looptijd);
    PageWizardT::choose(*p.cmbxRentevastperiode, QStringLiteral("119 maanden vast"));
    ASSERT_EQ(pagina()->RVPMaanden(), 119);
    p.edtRente->SetValue(2.0);
    verlaat(p.edtRente);
    EXPECT_EQ(pagina()->MaxRestschuldLooptijd(), metKapitaalrente.looptijd);
    PageWizardT::choose(*p.cmbxRentevastperiode, QStringLiteral("10 jaar vast"));
    p.edtRente->SetValue(2.0);
    verlaat(p.cmbxRentevastperiode);
    EXPECT_EQ(pagina()->MaxRestschuldLooptijd(), metPaginarente.looptijd);
    EXPECT_EQ(p.lblrestschuld->GetCaption(), QString(metPaginarente.tekst).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_EQ(gevraagd, std::vector<int>(gevraagd.size(), 374)) << "every time the page's own lender";
}

// --- the term itself ------------------------------------------------------------------

// The room an annuity at a yearly rate needs to repay a debt in n months.
double ruimteVoor(double aSchuld, double aRente, int aMaanden)
{
    const double e = aRente / 1200;
    return 12 * aSchuld * e / (1 - std::pow(1 + e, -aMaanden));
}

QString kop(double aBeschikbaar, double aVerbruikt)
{
    return QStringLiteral("RESTSCHULD hulp\r\rBeschikbare woonlast:\t") + FormatBedragKaal(true, true, aBeschikbaar)
           + QStringLiteral("\rReeds verbruikt:\t") + FormatBedragKaal(true, true, aVerbruikt)
           + QStringLiteral("\r");
}

struct TermijnGevalT
{
    const char *naam;
    double ruimte;
    double schuld;
    double rente;
    int looptijd;
    const char *begin;
};

void PrintTo(const TermijnGevalT &aGeval, std::ostream *aUit)
{
    *aUit << aGeval.naam;
}

class RestschuldTermijn : public ::testing::TestWithParam<TermijnGevalT>
{
};

TEST_P(RestschuldTermijn, GivesTheTermAndItsText)
{
    const TermijnGevalT &g = GetParam();
    const RestschuldHulpT hulp = BerekenRestschuldHulp(RestschuldWoonlastT{10000 + g.ruimte, 10000}, g.schuld, g.rente);
    EXPECT_EQ(hulp.looptijd, g.looptijd);
    EXPECT_TRUE(hulp.tekst.startsWith(kop(10000 + g.ruimte, 10000) + QLatin1String(g.begin)))
        << hulp.tekst.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Leningdeel, RestschuldTermijn,
    ::testing::Values(
        TermijnGevalT{"NoRoom", 0, 50000, 4, -1, "Financiering van restschuld is niet mogelijk."},
        // The interest alone takes the room: never repaid, so not possible
        // (the growth factor would be negative).
        TermijnGevalT{"InterestTakesTheRoom", 2000, 50000, 4, -1, "Financiering van restschuld is niet mogelijk."},
        TermijnGevalT{"PaidInTheFirstMonth", 1e9, 1000, 4, -1, "Er is nog zoveel woonlast beschikbaar"},
        TermijnGevalT{"Exactly180Months", ruimteVoor(100000, 6, 180), 100000, 6, 180,
                      "Aangezien de restschuld in een zo kort mogelijke tijd moet worden afgelost, betekent dit een "
                      "looptijd van maximaal 180 maanden."},
        TermijnGevalT{"Needs181Months", ruimteVoor(100000, 6, 181), 100000, 6, 181,
                      "De restschuld kan niet binnen 15 jaar worden afgelost anders worden de lasten te hoog (181 "
                      "maanden nodig). Dit kan een probleem zijn voor het verkrijgen van de hypotheek."},
        TermijnGevalT{"BeyondThirtyYears", ruimteVoor(100000, 6, 400), 100000, 6, 361,
                      "De restschuld kan niet binnen 15 jaar worden afgelost anders worden de lasten te hoog (361 "
                      "maanden nodig)."},
        TermijnGevalT{"WithoutInterest", 1200, 12000, 0, 120, "Aangezien"}),
    [](const ::testing::TestParamInfo<TermijnGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST(RestschuldTermijnZonderUitkomst, SaysTheTermCannotBeWorkedOut)
{
    const RestschuldHulpT hulp = BerekenRestschuldHulp(std::nullopt, 30000, 4);
    EXPECT_EQ(hulp.looptijd, -1);
    EXPECT_TRUE(hulp.tekst.contains(QStringLiteral("niet worden berekend"))) << hulp.tekst.toStdString();
}

} // namespace

namespace {

using namespace constructie_test;

// In the program the help asks the dossier's maximum-mortgage test: the
// page shows what that test gives for the page's lender without the
// residual-debt loan part.
TEST_F(LeningdeelPaginaTestT, TheProgramsResidualDebtHelpRunsTheMaximumTest)
{
    berekening().ArrangementId.setValue(QStringLiteral("KL"));
    berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().Restschuld.setValue(30000.0);
    restschuldWoonlast = {};
    // The current situation's state pension, as the program's calculation
    // gives it.
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
    const std::shared_ptr<void> herstel(nullptr,
                                        [](void *) { AOWCalculationObjectT::setMaandbedragInAOWJaarBron({}); });
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    // The test itself, for the page's lender and the calculation's
    // arrangement, without the last loan part.
    std::optional<RestschuldWoonlastT> woonlast;
    {
        const auto maximaal =
            MaximaleHypotheekCalculationT::Create(t.dossier().HuidigeSituatie, berekening(), true, false, false);
        const auto resultaat = maximaal->BerekenRestschuldVoorMaatschappij(86, QStringLiteral("KL"));
        if (resultaat)
            woonlast = RestschuldWoonlastT{resultaat->MaximaleWoonlast,
                                           MaximaleHypotheekCalculationT::getVerbruikteWoonlast(
                                               t.dossier().HuidigeSituatie, berekening(), resultaat->WoonquoteGebruikt)};
    }
    const RestschuldHulpT verwacht =
        BerekenRestschuldHulp(woonlast, 30000, pagina()->RVPMaanden() >= 120 ? plane().edtRente->GetValue() : 5.3);
    EXPECT_EQ(pagina()->MaxRestschuldLooptijd(), verwacht.looptijd);
    EXPECT_EQ(plane().lblrestschuld->GetCaption(), QString(verwacht.tekst).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

} // namespace
