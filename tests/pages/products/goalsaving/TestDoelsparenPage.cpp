// The goal-saving page Doel.1 on its tab in the advice wizard, with the
// products and the calculation of the page's own services: the checks, the
// product rules, the value table, the chart and the cleared results.

#include "tests/pages/PageTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelDoelsparen.h"
#include "pages/products/goalsaving/DoelsparenPage.h"
#include "pages/products/goalsaving/DoelsparenProcess.h"
#include "ui/advice/AdviceDossier.h"

#include <QAbstractSeries>
#include <QChart>
#include <QTableView>

using namespace page_test;

namespace {

struct DoelProductT
{
    const char *code;
    const char *naam;
};
constexpr DoelProductT kDoelProducten[] = {
    {"OLDS", "Onderlinge Doelverzekeren"},
    {"OLSV", "Onderlinge Studieverzekering"},
    {"ALGDSP", "Doelsparen (generieke spaarrekening)"},
};

QString naamVan(const QString &aCode)
{
    for (const DoelProductT &p : kDoelProducten)
        if (aCode == QLatin1String(p.code))
            return QString::fromUtf8(p.naam);
    return {};
}

class DoelsparenPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabDoelsparen, std::make_unique<DoelsparenProcessControllerT>([this] {
                DoelsparenDienstenT d;
                d.productCodes = [] {
                    QStringList codes;
                    for (const DoelProductT &p : kDoelProducten)
                        codes << QLatin1String(p.code);
                    return codes;
                };
                d.productNaam = &naamVan;
                d.productCode = [](const QString &aNaam) {
                    for (const DoelProductT &p : kDoelProducten)
                        if (aNaam == QString::fromUtf8(p.naam))
                            return QString::fromLatin1(p.code);
                    return QString();
                };
                d.bereken = [this](const DoelsparenDataT &aDoel, HuidigeSituatieFieldT &, DoelsparenUitkomstT &aUit,
                                   QString &aMelding) {
                    ++berekeningen;
                    gevraagdProduct = aDoel.ProductID.getValue();
                    if (!fout.isEmpty()) {
                        aMelding = fout;
                        return false;
                    }
                    aUit = uitkomst;
                    return true;
                };
                d.adressen = [] {
                    return DoelSparenViewPlaneT::AdressenT{QStringLiteral("https://og.example/formulieren"),
                                                           QStringLiteral("https://og.example/brochure.pdf"),
                                                           QStringLiteral("https://og.example/kaart.pdf")};
                };
                d.openAdres = [](const QString &) { return true; };
                return std::make_unique<DoelsparenPageControllerT>(std::move(d));
            }));
        };
        uitkomst.premie = 85.25;
        uitkomst.verzekerdBedrag = 20000;
        uitkomst.kapitaal4Procent = 21500;
        uitkomst.kapitaalHistorisch = 23000;
        uitkomst.gegarandeerdKapitaal = 20000;
        uitkomst.maatschappijId = 121;
        for (int j = 1; j <= 45; ++j)
            uitkomst.jaren.push_back({j, 450.0 * j, 470.0 * j, 440.0 * j});
    }

    // Opens the tab with a goal filled in as the adviser would.
    DoelsparenPageControllerT &open(const char *aProduct = "OLSV")
    {
        w.openOnTab(dmDoelsparen, tabDoelsparen);
        auto *p = w.page<DoelsparenPageControllerT>();
        EXPECT_NE(p, nullptr);
        DoelSparenViewPlaneT &v = p->Plane();
        v.dtStartdatum->SetValue(MakeDate(1, 7, 2024));
        v.dtEinddatum->SetValue(MakeDate(1, 7, 2042));
        PageWizardT::type(*v.edtDoelbedrag, 20000);
        PageWizardT::choose(*v.cmbxProducten, naamVan(QLatin1String(aProduct)));
        v.cmbxTermijn->SetValue(termijnMaand);
        v.cmbxVerzekerde->SetValue(kDoelsparenClient);
        p->ControlExit(nullptr);
        w.dialogs.clear();
        return *p;
    }

    PageWizardT w;
    DoelsparenUitkomstT uitkomst;
    QString fout;
    QString gevraagdProduct;
    int berekeningen = 0;
};

TEST_F(DoelsparenPage, TheStepIsOnItsTabBoundToANewFirstGoal)
{
    EXPECT_EQ(w.dossier().DoelsparenArrayID.getCount(), 0);
    DoelsparenPageControllerT &p = open();
    EXPECT_EQ(w.dossier().DoelsparenArrayID.getCount(), 1);
    EXPECT_EQ(p.Plane().getPageCode(), QStringLiteral("Doel.1"));
    EXPECT_EQ(p.Plane().TitleCaption->GetCaption(), QStringLiteral("Doelsparen (box 3)"));
    // Only month and year are offered, and the client alone without partner.
    EXPECT_EQ(entries(*p.Plane().cmbxProducten).size(), 3);
}

TEST_F(DoelsparenPage, AnEmptyStartDateBecomesTheFirstOfNextMonth)
{
    w.openOnTab(dmDoelsparen, tabDoelsparen);
    auto *p = w.page<DoelsparenPageControllerT>();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->Plane().dtStartdatum->GetValue(), MakeDate(1, 7, 2024));
}

struct InvoerGevalT
{
    const char *naam;
    TDateTime begin;
    double rendement;
    QString melding; // empty: the checks pass
};

TEST_F(DoelsparenPage, TheChecksOfStartDateAndReturn)
{
    const InvoerGevalT gevallen[] = {
        {"vandaag", MakeDate(14, 6, 2024), 3, DoelsparenPageControllerT::kBeginInVerleden},
        {"morgen", MakeDate(15, 6, 2024), 3, {}},
        {"rendement 15", MakeDate(1, 7, 2024), 15, {}},
        {"rendement 15.01", MakeDate(1, 7, 2024), 15.01, DoelsparenPageControllerT::kRendementTeHoog},
        {"rendement negatief", MakeDate(1, 7, 2024), -0.5, DoelsparenPageControllerT::kRendementNegatief},
    };
    DoelsparenPageControllerT &p = open("ALGDSP");
    for (const InvoerGevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        w.dialogs.clear();
        p.Plane().dtStartdatum->SetValue(g.begin);
        p.Plane().edtRendement->SetValue(g.rendement);
        EXPECT_EQ(p.ControleerInvoer(), g.melding.isEmpty());
        EXPECT_EQ(w.dialogs.texts(), g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
    }
}

TEST_F(DoelsparenPage, EveryInputMessageInTurnAndNoCalculation)
{
    DoelsparenPageControllerT &p = open("ALGDSP");
    DoelSparenViewPlaneT &v = p.Plane();
    v.dtStartdatum->SetValue(MakeDate(1, 1, 2024));
    v.dtEinddatum->SetValue(MakeDate(1, 1, 2023));
    v.cmbxVerzekerde->Clear();
    v.edtRendement->SetValue(-1);
    v.edtDoelbedrag->SetValue(0);
    p.Bereken();
    EXPECT_EQ(w.dialogs.texts(), (QStringList{DoelsparenPageControllerT::kBeginInVerleden,
                                              DoelsparenPageControllerT::kBeginNaEinde,
                                              DoelsparenPageControllerT::kGeenVerzekerde,
                                              DoelsparenPageControllerT::kRendementNegatief,
                                              DoelsparenPageControllerT::kDoelbedragNul}));
    EXPECT_EQ(berekeningen, 0);
}

struct ProductGevalT
{
    const char *code;
    bool link;
    bool downloads;
    const char *premie;
    const char *verzekerde;
    const char *kapitaal;
};

TEST_F(DoelsparenPage, WhatEachProductShows)
{
    const ProductGevalT gevallen[] = {
        {"OLSV", true, true, "Premie", "Verzekerde", "Gegarandeerd kapitaal"},
        {"OLDS", true, false, "Premie", "Verzekerde", "Gegarandeerd kapitaal"},
        {"ALGDSP", false, false, "Inleg", "Rekeninghouder", "Kapitaal bij gelijke rente"},
    };
    DoelsparenPageControllerT &p = open();
    DoelSparenViewPlaneT &v = p.Plane();
    for (const ProductGevalT &g : gevallen) {
        SCOPED_TRACE(g.code);
        PageWizardT::choose(*v.cmbxProducten, naamVan(QLatin1String(g.code)));
        EXPECT_EQ(v.lblOGConnect->GetVisible(), g.link);
        EXPECT_EQ(v.lblDownloads->GetVisible(), g.downloads);
        EXPECT_EQ(v.lblBrochure->GetVisible(), g.downloads);
        EXPECT_EQ(v.lblProductkaart->GetVisible(), g.downloads);
        EXPECT_EQ(v.edtKapitaal4Perc->GetVisible(), g.link);
        EXPECT_EQ(v.edtRendement->GetEnabled(), !g.link);
        if (g.link) {
            EXPECT_DOUBLE_EQ(v.edtRendement->GetValue(), 1.5);
        }
        EXPECT_EQ(v.edtPremie->CaptionAdapter()->GetCaption(), QLatin1String(g.premie));
        EXPECT_EQ(v.cmbxVerzekerde->CaptionAdapter()->GetCaption(), QLatin1String(g.verzekerde));
        EXPECT_EQ(v.edtKapitaalGarantie->CaptionAdapter()->GetCaption(), QLatin1String(g.kapitaal));
    }
}

TEST_F(DoelsparenPage, ACalculationFillsResultsTableAndChart)
{
    DoelsparenPageControllerT &p = open("OLSV");
    DoelSparenViewPlaneT &v = p.Plane();
    p.Bereken();
    EXPECT_TRUE(w.dialogs.texts().isEmpty()) << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gevraagdProduct, QStringLiteral("OLSV"));
    EXPECT_DOUBLE_EQ(v.edtPremie->GetValue(), 85.25);
    EXPECT_DOUBLE_EQ(v.edtKapitaalHistPerc->GetValue(), 23000);
    EXPECT_DOUBLE_EQ(v.edtKapitaalGarantie->GetValue(), 20000);
    const DoelsparenTabelModelT &t = *v.Form().Tabel;
    EXPECT_EQ(t.rowCount(), 46);
    EXPECT_EQ(t.data(t.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(t.data(t.index(1, 2), Qt::DisplayRole).toString(), FormatBedragKaal(450.0, true));
    EXPECT_FALSE(t.data(t.index(45, 0), Qt::DisplayRole).isValid());
    QStringList series;
    for (QAbstractSeries *s : v.Grafiek().series())
        series << s->name();
    EXPECT_EQ(series, (QStringList{QStringLiteral("Gegarandeerd kapitaal"), QStringLiteral("Gem. hist. kapitaal"),
                                   QStringLiteral("Cumulatief betaald")}));
    // Forward: stored and saved.
    w.forward();
    EXPECT_TRUE(w.leftTheStepOn(tabDoelsparen));
    const DoelsparenDataT &d = w.dossier().DoelsparenArrayID.getItems(0);
    EXPECT_EQ(d.ProductID.getValue(), QStringLiteral("OLSV"));
    EXPECT_DOUBLE_EQ(d.Premie.getValue(), 85.25);
    EXPECT_GE(w.saves, 1);
}

TEST_F(DoelsparenPage, OtherInsurersChartNoHistoricalCapital)
{
    uitkomst.maatschappijId = 6;
    DoelsparenPageControllerT &p = open("ALGDSP");
    p.Plane().edtRendement->SetValue(2);
    p.Bereken();
    EXPECT_EQ(p.Plane().Grafiek().series().size(), 2);
    EXPECT_EQ(p.Plane().Grafiek().series().first()->name(), QStringLiteral("Kapitaal bij gelijke rente"));
}

TEST_F(DoelsparenPage, LeavingWithoutPremiumIsRefused)
{
    open("OLDS");
    w.forward();
    EXPECT_EQ(w.dialogs.texts(), QStringList{DoelsparenPageControllerT::kPremieNul});
    EXPECT_NE(w.page<DoelsparenPageControllerT>(), nullptr);
}

TEST_F(DoelsparenPage, ChangingTheTargetAfterACalculationClearsTheResults)
{
    DoelsparenPageControllerT &p = open("OLDS");
    DoelSparenViewPlaneT &v = p.Plane();
    p.Bereken();
    ASSERT_DOUBLE_EQ(v.edtPremie->GetValue(), 85.25);
    PageWizardT::type(*v.edtDoelbedrag, 25000);
    EXPECT_DOUBLE_EQ(v.edtPremie->GetValue(), 0);
    EXPECT_TRUE(v.edtKapitaalGarantie->IsEmpty());
    EXPECT_EQ(p.Uitkomst(), nullptr);
    EXPECT_TRUE(v.Form().Tabel->Rijen().empty());
    EXPECT_TRUE(v.Grafiek().series().isEmpty());
    w.forward();
    EXPECT_EQ(w.dialogs.texts(), QStringList{DoelsparenPageControllerT::kPremieNul});
    ASSERT_EQ(w.page<DoelsparenPageControllerT>(), &p);
    w.dialogs.clear();
    p.Bereken();
    w.forward();
    EXPECT_TRUE(w.leftTheStepOn(tabDoelsparen));
    EXPECT_DOUBLE_EQ(w.dossier().DoelsparenArrayID.getItems(0).Doelbedrag.getValue(), 25000);
}

TEST_F(DoelsparenPage, AModuleFailureShowsItsTextAndLeavesNoPremium)
{
    DoelsparenPageControllerT &p = open("OLSV");
    DoelSparenViewPlaneT &v = p.Plane();
    p.Bereken();
    fout = QStringLiteral("Looptijd te kort.");
    p.Bereken();
    EXPECT_EQ(w.dialogs.texts(), QStringList{fout});
    EXPECT_DOUBLE_EQ(v.edtPremie->GetValue(), 0);
    EXPECT_EQ(v.Form().Tabel->rowCount(), DoelsparenTabelModelT::kMinimumRijen);
    EXPECT_TRUE(v.Form().Tabel->Rijen().empty());
}

TEST(DoelsparenRijen, TwoYearsWithTheSameRoundedCapitalWriteOnlyTheFirst)
{
    const std::vector<DoelsparenJaarT> jaren = {
        {0, 100, 0, 100}, {1, 1000.2, 0, 1000}, {2, 999.8, 0, 2000}, {3, 2500.4, 0, 3000}, {4, -1, 0, 0},
        {5, 2500.6, 0, 4000},
    };
    const std::vector<DoelsparenRijT> rijen = DoelsparenRijen(jaren);
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[0].jaar, 1);
    EXPECT_DOUBLE_EQ(rijen[0].opbouw, 1000);
    EXPECT_EQ(rijen[1].jaar, 3);
    EXPECT_DOUBLE_EQ(rijen[1].opbouw, 1500);
    EXPECT_EQ(rijen[2].jaar, 5);
    EXPECT_DOUBLE_EQ(rijen[2].opbouw, 1);
}

} // namespace
