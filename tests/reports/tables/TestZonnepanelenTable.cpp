// The solar-panel table: the calculator's inputs per way of financing, the
// rows read from the chosen series, the break-even sentence and the layout.

#include "tests/reports/tables/TabelTestSupport.h"

#include "calculation/engine/ZonnePaneel.h"
#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "reports/tables/DossierTabellen.h"
#include "reports/tables/ZonnepanelenTable.h"

#include <gtest/gtest.h>

namespace {

using tabel_test::Kolom;
using tabel_test::Rij;

class Zonnepanelen : public ::testing::Test
{
protected:
    Zonnepanelen()
    {
        besparing.AantalPanelen.setValue(12);
        besparing.LiggingDak.setValue(2);
        besparing.ExtraKosten.setValue(150.0);
        besparing.PrijsElec.setValue(23.0);
        besparing.StijgingElec.setValue(3.0);
        besparing.TotaleKosten.setValue(6250.0);
        besparing.Rente.setValue(4.5);
        besparing.LooptijdInMnd.setValue(180);
        besparing.FinKosten.setValue(250.0);
        besparing.BTWteruggave.setValue(true);
    }
    ReportT::TablePtr bouw(int aSoort)
    {
        besparing.TypeFinanciering.setValue(aSoort);
        return BuildZonnepanelenTableVoor(besparing);
    }
    // The calculator's series as the table must have read them.
    ZonnePaneelReeksenT reeksen() const { return TZonnePaneel(ZonnepanelenInvoer(besparing)).Bereken(); }
    static QString besparingNa(const BesparingReeksT &aReeks, int aMaand)
    {
        const TBesparingSingleData &m = aReeks[static_cast<std::size_t>(aMaand - 1)];
        return TabelBedrag(m.cumulatieveOpbrengst - m.cumulatieveKosten);
    }
    // Rows 5, 6 and 10 to 16 as the series gives them.
    static QStringList verwachteRijen(const BesparingReeksT &aReeks)
    {
        const TBesparingSingleData &jaar = aReeks[11];
        QStringList rijen{TabelBedrag(jaar.cumulatieveKosten / 12.0),
                          TabelBedrag((jaar.cumulatieveOpbrengst - jaar.cumulatieveKosten) / 12.0)};
        for (int maand : {12, 36, 60, 144, 240, 300})
            rijen << besparingNa(aReeks, maand);
        rijen << ZonnepanelenTerugverdienTekst(getTerugverdienMaand(aReeks)).second;
        return rijen;
    }
    static QStringList gelezenRijen(const ReportTableT &aTabel)
    {
        QStringList rijen;
        for (int rij : {5, 6, 10, 11, 12, 13, 14, 15, 16})
            rijen << aTabel.getCellTexts(1, rij);
        return rijen;
    }

    BesparingDataT besparing;
};

TEST_F(Zonnepanelen, OwnMoneyComputesWithTwoPercentOverTenYearsWithoutCosts)
{
    besparing.TypeFinanciering.setValue(1);
    const TZonnePaneelInvoerT invoer = ZonnepanelenInvoer(besparing);
    for (const ZonneFinancieringT *f : {&invoer.duurzaamheidslening, &invoer.hypotheek, &invoer.krediet}) {
        EXPECT_DOUBLE_EQ(f->rente, 0.02);
        EXPECT_EQ(f->looptijd, 120);
        EXPECT_DOUBLE_EQ(f->kosten, 0.0);
    }
    EXPECT_EQ(invoer.aantalPanelen, 12);
    EXPECT_EQ(invoer.liggingDak, 2);
    EXPECT_DOUBLE_EQ(invoer.extraKosten, 150.0);
    EXPECT_DOUBLE_EQ(invoer.prijsElectriciteit, 0.23);
    EXPECT_DOUBLE_EQ(invoer.stijgingElectriciteit, 0.03);
    EXPECT_DOUBLE_EQ(invoer.belastingPercentage, 0.0);
    EXPECT_DOUBLE_EQ(invoer.spaarRente, 0.0);
    EXPECT_TRUE(invoer.btwTeruggave);

    const ReportT::TablePtr tabel = bouw(1);
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("Financiëring|Nee|"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Financiëringsmogelijkheid|n.v.t.|"));
    EXPECT_EQ(gelezenRijen(*tabel), verwachteRijen(reeksen().eigenGeld));
}

TEST_F(Zonnepanelen, AFinancedKindTakesItsOwnRateTermAndCosts)
{
    besparing.TypeFinanciering.setValue(3);
    const TZonnePaneelInvoerT invoer = ZonnepanelenInvoer(besparing);
    EXPECT_DOUBLE_EQ(invoer.duurzaamheidslening.rente, 0.045);
    EXPECT_EQ(invoer.duurzaamheidslening.looptijd, 180);
    EXPECT_DOUBLE_EQ(invoer.hypotheek.rente, 0.045);
    EXPECT_EQ(invoer.hypotheek.looptijd, 180);
    EXPECT_DOUBLE_EQ(invoer.hypotheek.kosten, 250.0);
    EXPECT_EQ(invoer.krediet.looptijd, 180);
    EXPECT_DOUBLE_EQ(invoer.krediet.kosten, 250.0);
}

TEST_F(Zonnepanelen, EachKindShowsItsTextsAndReadsItsSeries)
{
    struct GevalT
    {
        int soort;
        const char *financiering, *mogelijkheid;
        BesparingReeksT ZonnePaneelReeksenT::*reeks;
    };
    // Kind 5 has no series of its own: the sustainability loan's.
    const GevalT gevallen[] = {
        {0, "", "", &ZonnePaneelReeksenT::eigenGeld},
        {2, "Ja", "Duurzaamheidslening", &ZonnePaneelReeksenT::duurzaamheidslening},
        {3, "Ja", "Hypotheek", &ZonnePaneelReeksenT::hypotheek},
        {4, "Ja", "Consumptief krediet", &ZonnePaneelReeksenT::krediet},
        {5, "Ja", "Energiebespaarlening", &ZonnePaneelReeksenT::duurzaamheidslening},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.soort);
        const ReportT::TablePtr tabel = bouw(g.soort);
        EXPECT_EQ(tabel->getCellTexts(1, 2), QString::fromUtf8(g.financiering));
        EXPECT_EQ(tabel->getCellTexts(1, 3), QString::fromUtf8(g.mogelijkheid));
        const ZonnePaneelReeksenT r = reeksen();
        EXPECT_EQ(gelezenRijen(*tabel), verwachteRijen(r.*g.reeks));
        // The first year's monthly yield is month 5 of own money, always.
        EXPECT_EQ(tabel->getCellTexts(1, 4), TabelBedrag(r.eigenGeld[4].opbrengst));
    }
    // The financed series differ from own money, so the rows do tell them apart.
    const ZonnePaneelReeksenT r = (besparing.TypeFinanciering.setValue(3), reeksen());
    EXPECT_NE(verwachteRijen(r.hypotheek), verwachteRijen(r.eigenGeld));
}

TEST_F(Zonnepanelen, LayoutLabelsAndFixedRows)
{
    besparing.BTWteruggave.setValue(false);
    const ReportT::TablePtr tabel = bouw(2);
    EXPECT_EQ(tabel->getRowCount(), 17);
    EXPECT_EQ(tabel->getColumnCount(), 3);
    EXPECT_TRUE(tabel->frame);
    EXPECT_FALSE(tabel->basic);
    for (int rij = 0; rij < 17; ++rij) {
        EXPECT_EQ(tabel->getCellAlignments(0, rij), catLeftJustify);
        EXPECT_EQ(tabel->getCellAlignments(1, rij), catRightJustify);
        EXPECT_EQ(tabel->getCellAlignments(2, rij), catLeftJustify);
    }
    EXPECT_EQ(Kolom(*tabel, 2), QStringList(17, QString()));
    const QStringList labels = Kolom(*tabel, 0).mid(0, 16);
    EXPECT_EQ(labels, (QStringList{"", "Investering", "Financiëring", "Financiëringsmogelijkheid",
                                   "Opbrengst per maand (1e jaar)", "Kosten per maand (1e jaar)",
                                   "Uw besparing per maand (1e jaar)", "BTW teruggave", "Gratis dakscan",
                                   "Gratis BTW teruggave service", "Uw besparing na 1 jaar",
                                   "Uw besparing na 3 jaar", "Uw besparing na 5 jaar", "Uw besparing na 12 jaar",
                                   "Uw besparing na 20 jaar", "Uw besparing na 25 jaar"}));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Berekende waarde"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 6.250,-"));
    EXPECT_EQ(Rij(*tabel, 7), QStringLiteral("BTW teruggave|Nee|"));
    EXPECT_EQ(Rij(*tabel, 8), QStringLiteral("Gratis dakscan|Ja|"));
    EXPECT_EQ(Rij(*tabel, 9), QStringLiteral("Gratis BTW teruggave service|Ja|"));
    besparing.BTWteruggave.setValue(true);
    const ReportT::TablePtr met = bouw(2);
    EXPECT_EQ(Rij(*met, 7), QStringLiteral("BTW teruggave|Ja|"));
    EXPECT_EQ(Rij(*met, 8), QStringLiteral("Gratis dakscan|Ja|"));
    EXPECT_EQ(Rij(*met, 9), QStringLiteral("Gratis BTW teruggave service|Ja|"));
}

TEST(ZonnepanelenTerugverdienen, TheSentenceFollowsTheBreakEvenMonth)
{
    struct GevalT
    {
        int maand;
        const char *zin, *waarde;
    };
    const GevalT gevallen[] = {
        {1, "De besparing is groter dan de kosten en aflossing van de financiering", "per direct voordeel"},
        {87, "De investering is terugverdiend na ", "87 maanden"},
        {2, "De investering is terugverdiend na ", "2 maanden"},
        {-1, "De investering wordt niet terugverdiend.", ""},
        {-4, "De investering wordt niet terugverdiend.", ""},
    };
    for (const GevalT &g : gevallen) {
        const auto [zin, waarde] = ZonnepanelenTerugverdienTekst(g.maand);
        EXPECT_EQ(zin, QString::fromUtf8(g.zin)) << g.maand;
        EXPECT_EQ(waarde, QString::fromUtf8(g.waarde)) << g.maand;
    }
}

TEST(ZonnepanelenDossier, TheFirstSavingsCheckOrNoTableWithoutOne)
{
    NewDossierDataT dossier;
    dossier.ZonnePanelenSpecificatie.setValue(true);
    EXPECT_EQ(BuildZonnepanelenTable(dossier), nullptr);
    EXPECT_TRUE(IsIngeschakeld(TabelVoorwaardeT::ZonnePanelenSpecificatie, dossier, nullptr));

    BesparingDataT &eerste = dossier.Besparingen.addNew();
    eerste.AantalPanelen.setValue(10);
    eerste.TotaleKosten.setValue(5000.0);
    eerste.TypeFinanciering.setValue(1);
    BesparingDataT &tweede = dossier.Besparingen.addNew();
    tweede.TotaleKosten.setValue(9999.0);
    const ReportT::TablePtr tabel = BuildZonnepanelenTable(dossier);
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 5.000,-"));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("Nee"));
}

} // namespace
