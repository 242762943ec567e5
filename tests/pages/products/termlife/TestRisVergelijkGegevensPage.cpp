// The comparison "Risico keuze" on its own: which products it lists and
// which it leaves out, what each module is given, the premium and remark of
// a row, the chosen row as the policy's product, and that a run cannot be
// started again while it runs.

#include "tests/pages/products/termlife/RisicoTestSupport.h"

#include "core/base/ProgramFormat.h"
#include "pages/products/termlife/RisVergelijkGegevensPage.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace risico_test;
using InvoerT = VerzekeringBlackboxT::InvoerT;
using K = TfrmRisVergelijk::KolomT;

const QString kLogos = QStringLiteral("/logos/");

class RisVergelijkPage : public RisicoPagina
{
protected:
    RisVergelijkPage()
    {
        polis.BedragClient.setValue(200000.0);
        polis.Looptijd.setValue(20);
        polis.LooptijdPremie.setValue(20);
        polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    }
    // The page entered as the process enters it: bound, then shown, which
    // runs the comparison.
    RisVergelijkGegevensPageControllerT &vergelijk()
    {
        vpage = std::make_unique<RisVergelijkGegevensPageControllerT>(
            RisVergelijkServicesT{{}, [] { return kLogos; }});
        vpage->SetHost(&host);
        vpage->SetData(&polis, &hs, &berekening);
        vpage->Activate();
        return *vpage;
    }
    RisVergelijkGegevensViewPlaneT &v() { return vpage->Plane(); }
    // The row of a product; 0 when it is not listed.
    int rij(const QString &aCode) const
    {
        for (int r = 1; r <= vpage->Rijen(); ++r)
            if (vpage->getcells(K::kolCode, r) == aCode)
                return r;
        return 0;
    }
    QString cel(const QString &aCode, int aKolom) const { return vpage->getcells(aKolom, rij(aCode)); }
    // The inputs the module of a product got in its calculation.
    InvoerT &volg(const QString &aCode)
    {
        InvoerT &in = gezien[aCode];
        producten()[aCode].bijBerekenen = [&in](const InvoerT &anInvoer) { in = anInvoer; };
        return in;
    }

    std::map<QString, InvoerT> gezien;
    std::unique_ptr<RisVergelijkGegevensPageControllerT> vpage;
};

TEST_F(RisVergelijkPage, TheHeaderTheTitleAndARowPerProduct)
{
    vergelijk();
    EXPECT_EQ(v().getPageCode(), QStringLiteral("RV.1"));
    EXPECT_EQ(v().TitleCaption->GetCaption(), QStringLiteral("Risico keuze"));
    const QStringList koppen{QStringLiteral("Icon"), QStringLiteral("Verzekering"), QStringLiteral("Versie"),
                             QStringLiteral("Premie"), QStringLiteral("Opmerking")};
    for (int k = 0; k < koppen.size(); ++k)
        EXPECT_EQ(vpage->getcells(k, 0), koppen.at(k));
    ASSERT_GT(rij(QStringLiteral("TSTRV")), 0);
    const BlackboxMaatschappijP polder = risicoController().GetMaatschappij(320);
    ASSERT_TRUE(polder);
    EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolIcoon), kLogos + polder->getIconNaam());
    EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolVerzekering), polder->Naam);
    EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolVersie), QString::fromLatin1(VerzekeringBlackboxT::kStandaardVersie));
    // 200,000 at 1 per mille a year, per month.
    EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolPremie), QStringLiteral("€  16,67"));
    EXPECT_TRUE(cel(QStringLiteral("TSTRV"), K::kolOpmerking).isEmpty());
    EXPECT_FALSE(v().getForm().progresBar->isVisibleTo(&v().getForm())) << "hidden after the run";
    EXPECT_FALSE(vpage->Modified());
}

TEST_F(RisVergelijkPage, WithoutAPartnerOnlyTheClientTwoLivesLeftOutOneLifeListed)
{
    vergelijk();
    auto *lijst = v().getForm().Controls().get<QComboBox>(QStringLiteral("cmbVerzekerdenRisico"));
    EXPECT_EQ(lijst->count(), 1);
    EXPECT_EQ(lijst->currentText(), QStringLiteral("Cliënt"));
    EXPECT_EQ(rij(QStringLiteral("FLRR2L")), 0);
    EXPECT_GT(rij(QStringLiteral("FLRRN")), 0);
    EXPECT_FALSE(cel(QStringLiteral("FLRRN"), K::kolPremie).isEmpty());
    // Excluded whatever the dossier, and codes without a module.
    for (const char *code : {"FLRR", "WUHORV", "DLORV", "WLRISBR", "BFR"})
        EXPECT_EQ(rij(QString::fromLatin1(code)), 0) << code;
    EXPECT_FALSE(v().edtLengtePartner->GetEnabled());
}

TEST_F(RisVergelijkPage, BothInsuredLeaveOutTheOneLifeProductAndAOneInsuredModuleSaysSo)
{
    metPartner();
    producten()[QStringLiteral("TSTRV")].aantalVerzekerden = 1;
    vergelijk();
    auto *lijst = v().getForm().Controls().get<QComboBox>(QStringLiteral("cmbVerzekerdenRisico"));
    EXPECT_EQ(lijst->count(), 3);
    EXPECT_EQ(v().cmbVerzekerdenRisico->GetValue(), 2) << "Beiden";
    EXPECT_EQ(rij(QStringLiteral("FLRRN")), 0);
    EXPECT_GT(rij(QStringLiteral("FLRR2L")), 0);
    EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolOpmerking), QStringLiteral("Slechts 1 verzekerde mogelijk"));
    EXPECT_TRUE(cel(QStringLiteral("TSTRV"), K::kolPremie).isEmpty());
    EXPECT_TRUE(cel(QStringLiteral("TSTRV"), K::kolVersie).isEmpty());
}

TEST_F(RisVergelijkPage, LengthsAndWeightsLeftAtZeroGoAsTheDefaultsOfTheSex)
{
    metPartner(); // a man of 40 and a woman of 38
    const InvoerT &in = volg(QStringLiteral("TSTRV"));
    vergelijk();
    EXPECT_EQ(in.invoerLengteClient, 185);
    EXPECT_EQ(in.invoerGewichtClient, 85);
    EXPECT_EQ(in.invoerLengtePartner, 171);
    EXPECT_EQ(in.invoerGewichtPartner, 70);
    EXPECT_TRUE(in.invoerClientVerzekerd);
    EXPECT_TRUE(in.invoerPartnerVerzekerd);
    EXPECT_EQ(in.invoerGeboorteDatumPartner, geboren(38));
    EXPECT_EQ(in.invoerLevensstijlClient, 0);
    EXPECT_EQ(in.invoerLevensstijlPartner, 1);
    // What the adviser types goes as typed.
    typ(*v().edtLengteClient, 178);
    typ(*v().edtGewichtPartner, 64);
    ASSERT_TRUE(vpage->VergelijkPremies());
    EXPECT_EQ(in.invoerLengteClient, 178);
    EXPECT_EQ(in.invoerGewichtClient, 85);
    EXPECT_EQ(in.invoerGewichtPartner, 64);
    EXPECT_FALSE(vpage->Modified()) << "the inputs do not mark the page";
}

TEST_F(RisVergelijkPage, TheModuleGetsTheCommonInputs)
{
    hs.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens.Roker.setValue(true);
    polis.AnnPercClient.setValue(4.5);
    const InvoerT &in = volg(QStringLiteral("TSTRV"));
    const InvoerT &nn = volg(QStringLiteral("NNRIS"));
    vergelijk();
    EXPECT_EQ(in.invoerPremieSoort, 1) << "net, without commission";
    EXPECT_EQ(in.invoerAanvangstDatum, MakeDate(1, 7, 2026)) << "the first of next month";
    EXPECT_EQ(in.invoerPremieTermijn, 1);
    EXPECT_EQ(in.invoerMaandenLooptijd, 240);
    EXPECT_EQ(in.invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_DOUBLE_EQ(in.invoerClientBedrag, 200000);
    EXPECT_DOUBLE_EQ(in.invoerClientPercentage, 4.5);
    EXPECT_EQ(in.invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    EXPECT_EQ(in.invoerBeroepsklasseClient, QStringLiteral("0")) << "the module's first class";
    EXPECT_EQ(in.invoerRookgedragClient, 4);
    EXPECT_EQ(in.invoerAantalSigarettenClient, 0) << "only some products count cigarettes";
    EXPECT_EQ(nn.invoerAantalSigarettenClient, 20);
    EXPECT_DOUBLE_EQ(in.invoerLeningBedrag, 200000);
    EXPECT_DOUBLE_EQ(in.invoerHypotheekRente, 5.0);
    EXPECT_TRUE(in.invoerVerpand);
    EXPECT_FALSE(in.invoerPartnerVerzekerd);
}

TEST_F(RisVergelijkPage, LinearToZeroShortensThePremiumTermOfSomeProductsByFiveYears)
{
    polis.DekkingClient.setValue(QStringLiteral("Lineair dalend tot nul"));
    polis.Looptijd.setValue(30);
    polis.LooptijdPremie.setValue(30);
    const InvoerT &kb = volg(QStringLiteral("KBORV"));
    const InvoerT &eigen = volg(QStringLiteral("TSTRV"));
    vergelijk();
    EXPECT_EQ(kb.invoerMaandenLooptijd, 360);
    EXPECT_EQ(kb.invoerMaandenLooptijdPremieBetalen, 300);
    EXPECT_EQ(kb.invoerClientDekkingMethode, QStringLiteral("Lineair dalend")) << "the module's linear cover";
    EXPECT_EQ(eigen.invoerMaandenLooptijdPremieBetalen, 360);
}

TEST(RisVergelijkPremieTekst, BlanksAfterTheEuroSignAndTwoDecimalsInTheProgramsFormat)
{
    const std::pair<double, const char *> gevallen[] = {
        {7.5, "€   7,50"}, {42.1, "€  42,10"}, {123.456, "€ 123,46"}, {0, "€   0,00"}, {1234.567, "€ 1234,60"},
    };
    for (const auto &[premie, tekst] : gevallen)
        EXPECT_EQ(RisVergelijkPremieTekst(premie), QString::fromUtf8(tekst)) << premie;
    const ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
    EXPECT_EQ(RisVergelijkPremieTekst(42.1), QStringLiteral("€  42.10"));
}

TEST_F(RisVergelijkPage, TheGridShowsTheModulesPremium)
{
    const std::pair<double, QString> gevallen[] = {
        {7.5, QStringLiteral("€   7,50")}, {42.1, QStringLiteral("€  42,10")}, {123.456, QStringLiteral("€ 123,46")}};
    for (const auto &[premie, tekst] : gevallen) {
        producten()[QStringLiteral("TSTRV")].premie = premie;
        vergelijk();
        EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolPremie), tekst);
    }
}

TEST_F(RisVergelijkPage, AModuleWithoutACoverOfTheMethodSaysSo)
{
    producten()[QStringLiteral("TSTRV")].dekkingen = {{QStringLiteral("Gelijkblijvend"), 2, 0}};
    polis.DekkingClient.setValue(QStringLiteral("Annuitair dalend tot nul"));
    vergelijk();
    EXPECT_EQ(cel(QStringLiteral("TSTRV"), K::kolOpmerking), QStringLiteral("Ondersteunt dekkingsmethode niet"));
    EXPECT_TRUE(cel(QStringLiteral("TSTRV"), K::kolPremie).isEmpty());
    EXPECT_FALSE(cel(QStringLiteral("KBORV"), K::kolPremie).isEmpty()) << "its own annuity cover";
}

// The remark of a row, by what the module does.
struct OpmerkingGevalT
{
    const char *naam;
    const char *code;
    std::function<void(ProductT &)> product;
    bool metPremie;
    QString opmerking;
};

class RisVergelijkOpmerking : public RisVergelijkPage, public ::testing::WithParamInterface<OpmerkingGevalT>
{
};

TEST_P(RisVergelijkOpmerking, TheRemarkOfTheRow)
{
    const OpmerkingGevalT &g = GetParam();
    g.product(producten()[QString::fromLatin1(g.code)]);
    polis.LooptijdPremie.setValue(15);
    vergelijk();
    const QString code = QString::fromLatin1(g.code);
    ASSERT_GT(rij(code), 0);
    EXPECT_EQ(cel(code, K::kolOpmerking), g.opmerking);
    EXPECT_EQ(cel(code, K::kolPremie).isEmpty(), !g.metPremie);
}

INSTANTIATE_TEST_SUITE_P(
    Rijen, RisVergelijkOpmerking,
    ::testing::Values(
        OpmerkingGevalT{"Refusal", "TSTRV", [](ProductT &p) { p.weigering = QStringLiteral("Leeftijd te hoog."); }, false,
                        QStringLiteral("Leeftijd te hoog.")},
        OpmerkingGevalT{"RefusalOverAnotherPremiumTerm", "AEGOVR",
                        [](ProductT &p) {
                            p.weigering = QStringLiteral("Fout 12");
                            p.premieMaanden = 240;
                        },
                        false, QStringLiteral("De looptijd van de premie moet gelijk zijn aan de looptijd van de verzekering")},
        OpmerkingGevalT{"RefusalOfTheSameTerm", "AEGOVR",
                        [](ProductT &p) {
                            p.weigering = QStringLiteral("Fout 12");
                            p.premieMaanden = 180;
                        },
                        false, QStringLiteral("Fout 12")},
        OpmerkingGevalT{"NoEngine", "TSTRV", [](ProductT &p) { p.gooit = true; }, false,
                        QStringLiteral("rekenkern niet aanwezig")},
        OpmerkingGevalT{"YearlyRisingPremium", "WFORV", [](ProductT &) {}, true,
                        QStringLiteral("Variabele jaar premie (stijgt jaarlijks)")},
        OpmerkingGevalT{"ProfitSharing", "TSTRV", [](ProductT &p) { p.maatschappijId = 396; }, true,
                        QStringLiteral("Winstdelend product. Uitkering bij leven op de einddatum door winstdeling mogelijk.")}),
    [](const ::testing::TestParamInfo<OpmerkingGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(RisVergelijkPage, TheChosenRowBecomesThePolicysProduct)
{
    metPartner();
    vergelijk();
    EXPECT_TRUE(vpage->GekozenProduct().isEmpty());
    EXPECT_FALSE(vpage->Validate()) << "no product chosen";
    EXPECT_EQ(host.meldingen.value(0), RisVergelijkGegevensPageControllerT::kKiesProduct);
    EXPECT_FALSE(vpage->KiesRij(vpage->Rijen() + 1)) << "an empty row";
    ASSERT_TRUE(vpage->KiesRij(rij(QStringLiteral("TSTRV"))));
    EXPECT_EQ(v().getForm().MainGrid->currentRow(), rij(QStringLiteral("TSTRV")) - 1);
    // A click on an empty row leaves the choice as it was.
    v().getForm().MainGrid->setCurrentCell(vpage->Rijen(), 1);
    EXPECT_EQ(vpage->GekozenProduct(), QStringLiteral("TSTRV"));
    EXPECT_TRUE(vpage->Validate());
    risico_test::kies(*v().cmbxDekkingsmethodeRisico, 4);
    typ(*v().edtLengteClient, 181);
    risico_test::kies(*v().cmbVerzekerdenRisico, 1);
    vpage->Store();
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("TSTRV"));
    EXPECT_EQ(polis.DekkingClient.getValue(), QStringLiteral("Lineair dalend tot nul"));
    EXPECT_EQ(polis.Verzekerden.getValue(), 1);
    EXPECT_EQ(hs.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens.Lengte.getValue(), 181);
    // Entered again the run selects the policy's product.
    vergelijk();
    EXPECT_EQ(vpage->GekozenProduct(), QStringLiteral("TSTRV"));
    EXPECT_EQ(v().getForm().MainGrid->selectionModel()->selectedRows().value(0).row(), rij(QStringLiteral("TSTRV")) - 1);
}

// Mended: the run lets the window repaint after every product, so a click
// could start a second run inside the first. Now the inputs are closed and
// the page cannot be left while it runs, and a second start is refused.
TEST_F(RisVergelijkPage, ASecondStartDuringARunIsRefused)
{
    int berekeningen = 0;
    int tweedeStarts = 0;
    bool tijdensRun = false;
    vergelijk();
    producten()[QStringLiteral("TSTRV")].bijBerekenen = [&](const InvoerT &) {
        if (tijdensRun)
            return;
        tijdensRun = true;
        EXPECT_TRUE(vpage->Bezig());
        EXPECT_FALSE(vpage->CanLeave());
        EXPECT_FALSE(v().btnBerekenRisicoNet->GetEnabled());
        EXPECT_FALSE(v().grpGegevens->GetEnabled());
        v().getForm().btnBerekenRisicoNet->click();
        if (!vpage->VergelijkPremies())
            ++tweedeStarts;
    };
    producten()[QStringLiteral("FLRRN")].bijBerekenen = [&](const InvoerT &) { ++berekeningen; };
    ASSERT_TRUE(vpage->VergelijkPremies());
    EXPECT_EQ(tweedeStarts, 1);
    EXPECT_EQ(berekeningen, 1) << "one run only";
    EXPECT_FALSE(vpage->Bezig());
    EXPECT_TRUE(vpage->CanLeave());
    EXPECT_TRUE(v().btnBerekenRisicoNet->GetEnabled());
    EXPECT_GT(rij(QStringLiteral("TSTRV")), 0);
}

} // namespace
