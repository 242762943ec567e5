// Page BR.1 of a basic investment account and its process: the starting
// situations locking the deposits, the own-home investment right's
// situations and durations, the calculation into the year table, the
// failed calculations that keep the page, the weighted fund return's
// question, and which children the process passes over.

#include "tests/products/ProductDbTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingFondsen.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/BeleggingRekeningBasic.h"
#include "products/contract/BeleggingBlackbox.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QTableWidget>

#include "tests/pages/housing/MeldingenHost.h"

#include <gtest/gtest.h>

namespace {

class BrProcesT : public BeleggingRekeningBasicProcessControllerT
{
public:
    using BeleggingRekeningBasicProcessControllerT::BeleggingRekeningBasicProcessControllerT;
    using BeleggingRekeningBasicProcessControllerT::SkipChild;
};

class BeleggingRekeningBasicPagina : public ::testing::Test
{
protected:
    BeleggingRekeningBasicPagina()
    {
        deel.BedragBox1.setValue(150000);
        deel.Looptijd.setValue(30);
        deel.Rente.setValue(4.0);
        rekening.Product.setValue(QStringLiteral("BRBASIC"));
    }

    // The module of every code: a standard account with the test's flags.
    BeleggingRekeningBasicServicesT services()
    {
        BeleggingRekeningBasicServicesT s;
        s.module = [this](const QString &aCode) -> std::unique_ptr<BeleggingBlackboxT> {
            auto m = std::make_unique<BeleggingBlackboxT>(sharedTestProductDb());
            m->Code = aCode;
            m->Naam = QStringLiteral("Beleggingsrekening");
            m->isStandaardRekening = true;
            m->IsAlgemeen = true;
            m->IsBEW = bew;
            m->heeftfondsen = !fondsen.empty();
            m->Beleggingsprofiel = profielCode;
            if (aanpassen)
                aanpassen(*m);
            for (const BlackBoxFondsT &f : fondsen)
                m->FondsController.voegToe(f);
            return m;
        };
        s.vraag = [this](const QString &aVraag) {
            vragen << aVraag;
            return antwoord;
        };
        s.waarde = [](int, double aDefault) { return aDefault; };
        return s;
    }

    BeleggingRekeningBasicViewPlaneT &open()
    {
        page = std::make_unique<BeleggingRekeningBasicPageControllerT>(1, services());
        page->SetHost(&host);
        page->SetData(&rekening, &berekening, nullptr, &deel);
        page->Activate();
        return page->Plane();
    }

    void kies(int aSituatie)
    {
        auto &p = page->Plane();
        p.cmbUitgangssituatie->SetValue(aSituatie);
        p.cmbUitgangssituatie->DoChange();
    }
    void vul(FloatControlAdapterT *anAdapter, double aWaarde)
    {
        anAdapter->SetValue(aWaarde);
        anAdapter->DoChange();
    }
    QTableWidget &tabel() { return *page->Plane().getForm().strgdWaardeoverzicht; }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    bool bew = false;
    QString profielCode;
    std::function<void(BeleggingBlackboxT &)> aanpassen;
    std::vector<BlackBoxFondsT> fondsen;
    QStringList vragen;
    bool antwoord = false;
    LeningdeelDataT deel;
    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<BeleggingRekeningBasicPageControllerT> page;
};

TEST_F(BeleggingRekeningBasicPagina, APeriodicSituationEmptiesAndLocksTheInitialDepositAndTheSingleOneThePeriodic)
{
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("BR.1"));
    // A new account starts on "Doelvermogen + met/zonder eenmalige storting".
    EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 20);
    vul(p.edtEenmaligeInleg, 5000);
    vul(p.edtPeriodiekeInleg, 150);
    kies(16);
    EXPECT_EQ(p.edtEenmaligeInleg->GetValue(), 0);
    EXPECT_FALSE(p.edtEenmaligeInleg->GetEnabled());
    EXPECT_TRUE(p.edtEenmaligeInleg->IsReadOnly());
    EXPECT_FALSE(p.edtPeriodiekeInleg->IsReadOnly());
    EXPECT_TRUE(p.edtPeriodiekeInleg->IsRequired());
    EXPECT_TRUE(p.edtEindkapitaal->IsReadOnly()) << "the target is the result";

    vul(p.edtPeriodiekeInleg, 150);
    kies(17);
    EXPECT_EQ(p.edtPeriodiekeInleg->GetValue(), 0);
    EXPECT_FALSE(p.edtPeriodiekeInleg->GetEnabled());
    EXPECT_FALSE(p.cmbxTermijn->GetEnabled());
    EXPECT_TRUE(p.edtEenmaligeInleg->GetEnabled());
    EXPECT_FALSE(p.edtEenmaligeInleg->IsReadOnly());
}

TEST_F(BeleggingRekeningBasicPagina, BerekenFillsTheYearTableAndTheAccount)
{
    auto &p = open();
    kies(16);
    vul(p.edtPeriodiekeInleg, 200);
    p.edtLooptijd->SetValue(20);
    vul(p.edtRendement, 5);
    p.cmbxBeleggingProfiel->SetValue(4);
    p.btnBereken->Click();
    ASSERT_FALSE(page->Mislukt()) << meldingen();
    // A header row and years 0 to 20.
    ASSERT_EQ(tabel().rowCount(), 22);
    EXPECT_EQ(tabel().columnCount(), 6);
    EXPECT_EQ(tabel().item(0, 1)->text(), QStringLiteral("Kapitaal [€]"));
    EXPECT_EQ(tabel().item(21, 0)->text(), QStringLiteral("20"));
    // 48,000 paid in at 5 % grows beyond what was paid.
    EXPECT_GT(rekening.Einddoel.getValue(), 48000.0);
    EXPECT_FALSE(p.lblBerekendDoelvermogen->GetCaption().isEmpty());
    EXPECT_TRUE(page->Validate()) << meldingen();
    page->StoreData();
    ASSERT_EQ(rekening.ExtraStortingen.getCount(), 1);
    EXPECT_DOUBLE_EQ(rekening.ExtraStortingen.getExtraStortingen(0).Bedrag.getValue(), 200.0);
}

TEST_F(BeleggingRekeningBasicPagina, ANegativeResultLeavesOneRowAndBlocksLeaving)
{
    auto &p = open();
    kies(17);
    vul(p.edtEenmaligeInleg, 1000);
    vul(p.edtonttrekking, 500);
    p.cmbxTermijnOnttrekking->SetValue(termijnMaand);
    p.edtLooptijd->SetValue(10);
    vul(p.edtRendement, 3);
    p.cmbxBeleggingProfiel->SetValue(4);
    EXPECT_FALSE(page->Bereken());
    EXPECT_EQ(tabel().rowCount(), 1);
    EXPECT_TRUE(host.teksten.contains(belegging_basic::kNegatief)) << meldingen();
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_TRUE(host.teksten.contains(belegging_basic::kBerekeningMislukt)) << meldingen();
}

TEST_F(BeleggingRekeningBasicPagina, ATargetAlreadyCoveredShowsTheCalculatorsMessageAndKeepsThePage)
{
    auto &p = open();
    kies(19);
    vul(p.edtPeriodiekeInleg, 1000);
    vul(p.edtEindkapitaal, 100000);
    p.edtLooptijd->SetValue(30);
    vul(p.edtRendement, 4);
    p.cmbxBeleggingProfiel->SetValue(4);
    EXPECT_FALSE(page->Bereken());
    const QString melding = QStringLiteral("De periodieke storting alleen is al voldoende om het doelvermogen te "
                                           "verkrijgen. Een storting op ingangsdatum is niet nodig.");
    EXPECT_TRUE(host.teksten.contains(melding)) << meldingen();
    EXPECT_EQ(p.edtEenmaligeInleg->GetValue(), 0);
    EXPECT_FALSE(page->Validate());
}

TEST_F(BeleggingRekeningBasicPagina, AnOwnHomeInvestmentRightFollowsItsLoanPart)
{
    bew = true;
    deel.Looptijd.setValue(14);
    auto &p = open();
    EXPECT_TRUE(p.chkbxBox1->GetValue());
    EXPECT_FALSE(p.chkbxBox3->GetValue());
    EXPECT_FALSE(p.chkbxNietVerpand->GetVisible());
    EXPECT_FALSE(p.edtonttrekking->GetVisible());
    EXPECT_TRUE(p.lblInlegVerhouding->GetVisible());
    EXPECT_EQ(p.edtLooptijd->GetValue(), 14);
    EXPECT_EQ(p.edtEindkapitaal->GetValue(), 150000);
    EXPECT_EQ(p.cmbUitgangssituatie->GetAllowedValues(), (ValueSetT{16, 19, 20}));
    p.cmbUitgangssituatie->SetValue(17);
    EXPECT_TRUE(p.cmbUitgangssituatie->IsEmpty()) << "a single deposit is not offered";
    // The deposit ratio follows the deposits as the adviser leaves them.
    kies(20);
    vul(p.edtEenmaligeInleg, 12000);
    p.cmbxTermijn->SetValue(termijnMaand);
    p.edtPeriodiekeInleg->SetValue(100);
    p.edtPeriodiekeInleg->DoExit();
    EXPECT_EQ(p.lblInlegVerhouding->GetCaption(), QStringLiteral("1 : 11,00"));
    EXPECT_DOUBLE_EQ(page->InlegVerhouding(), 11.0);
    // Fourteen years is too short.
    vul(p.edtRendement, 4);
    p.cmbxBeleggingProfiel->SetValue(4);
    EXPECT_FALSE(page->Bereken());
    EXPECT_TRUE(host.teksten.contains(belegging_basic::kBewTeKort)) << meldingen();
}

TEST_F(BeleggingRekeningBasicPagina, TheProductSetsTheCostsTheirLabelsAndTheKindOfReturn)
{
    // A provider's own standard account: its costs, fixed, with minimums.
    aanpassen = [](BeleggingBlackboxT &m) {
        m.IsAlgemeen = false;
        m.AankoopKostenPerc = 1.5;
        m.VerkoopKostenPerc = 0.75;
        m.BeheerKostenPerc = 0.4;
        m.MinimaleAankoopkosten = 25;
        m.MinimaleVerkoopkosten = 10;
        m.MaatschappijID = 231;
    };
    auto &p = open();
    EXPECT_DOUBLE_EQ(p.edtAankoopKosten->GetValue(), 1.5);
    EXPECT_DOUBLE_EQ(p.edtVerkoopKosten->GetValue(), 0.75);
    EXPECT_DOUBLE_EQ(p.edtBeheersKosten->GetValue(), 0.4);
    EXPECT_TRUE(p.edtAankoopKosten->IsReadOnly());
    EXPECT_TRUE(p.edtBeheersKosten->IsReadOnly());
    EXPECT_EQ(p.lblAankoopKosten->GetCaption(), QStringLiteral("% (minimaal 25)"));
    EXPECT_EQ(p.lblVerkoopKosten->GetCaption(), QStringLiteral("% (minimaal 10 per fonds)"));
    EXPECT_EQ(p.lblRendementPostfix->GetCaption(), QStringLiteral("% (Bruto)"));
    EXPECT_TRUE(p.edtAankoopKosten->GetVisible());

    // A lender that quotes net returns: no costs on the page.
    aanpassen = [](BeleggingBlackboxT &m) { m.MaatschappijID = 80; };
    auto &n = open();
    EXPECT_EQ(n.lblRendementPostfix->GetCaption(), QStringLiteral("% (Netto)"));
    EXPECT_FALSE(n.edtAankoopKosten->GetVisible());
    EXPECT_FALSE(n.edtBeheersKosten->GetVisible());
    EXPECT_EQ(n.lblAankoopKosten->GetCaption(), QStringLiteral("%"));
}

TEST_F(BeleggingRekeningBasicPagina, AWithdrawalAsksForItsTermAndATargetFixedToTheLoanPartFollowsIt)
{
    aanpassen = [](BeleggingBlackboxT &m) { m.DoelkapitaalIsLeningdeel = true; };
    auto &p = open();
    EXPECT_EQ(p.cmbUitgangssituatie->GetAllowedValues(), (ValueSetT{20}));
    EXPECT_DOUBLE_EQ(p.edtEindkapitaal->GetValue(), 150000);
    EXPECT_TRUE(p.edtEindkapitaal->IsReadOnly());
    EXPECT_FALSE(p.edtEenmaligeInleg->IsReadOnly());
    EXPECT_FALSE(p.cmbxTermijnOnttrekking->GetEnabled());
    vul(p.edtonttrekking, 100);
    EXPECT_TRUE(p.cmbxTermijnOnttrekking->GetEnabled());
    EXPECT_TRUE(p.cmbxTermijnOnttrekking->IsRequired());
    vul(p.edtonttrekking, 0);
    EXPECT_FALSE(p.cmbxTermijnOnttrekking->GetEnabled());
}

BlackBoxFondsT brpFonds(const char *anId, double aRendement, double aKosten)
{
    BlackBoxFondsT f;
    f.GUID = QLatin1String(anId);
    f.Naam = QStringLiteral("Fonds ") + QLatin1String(anId);
    f.HistorischRendement = aRendement;
    f.BeheerKostenPerc = aKosten;
    f.BeheerKostenPercmetNHG = aKosten;
    f.SetNHG(false);
    return f;
}

TEST_F(BeleggingRekeningBasicPagina, AWeightedFundReturnAboveTheTypedOneIsOffered)
{
    fondsen = {brpFonds("A", 5.0, 1.0)};
    auto &keuze = static_cast<FondsDataT &>(rekening.Fondsenkeuze.addNew());
    keuze.FondsId.setValue(QStringLiteral("A"));
    keuze.Verdeling.setValue(100);
    // Typed 4 %, the fund earns 5 % after 1 % costs: 6 % gross.
    rekening.Koerswinst.setValue(4.0);
    antwoord = true;
    auto &p = open();
    ASSERT_EQ(vragen.size(), 1);
    EXPECT_EQ(vragen[0], QStringLiteral("Het huidige gewenste rekenrendement (4,00%) verschilt van het gewogen "
                                        "historische rendement van de gekozen fondsen (6,00).\rWilt u het gewogen "
                                        "historische rendement gaan gebruiken?"));
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 6.0);
    EXPECT_DOUBLE_EQ(p.edtBeheersKosten->GetValue(), 1.0);
    // A typed return above the funds' is brought down without a question.
    vragen.clear();
    rekening.Koerswinst.setValue(8.0);
    page->SetData(&rekening, &berekening, nullptr, &deel);
    page->Activate();
    EXPECT_TRUE(vragen.isEmpty());
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 6.0);
}

TEST_F(BeleggingRekeningBasicPagina, TheProcessPassesOverTheQuestionnaireAndFundsAProductDoesNotAsk)
{
    const struct
    {
        QString profiel;
        bool metFondsen;
        bool vragenlijst, fondsenPagina;
    } gevallen[] = {{QString(), false, false, false},
                    {QStringLiteral("P7"), false, true, false},
                    {QString(), true, false, true},
                    {QStringLiteral("P7"), true, true, true}};
    for (const auto &g : gevallen) {
        profielCode = g.profiel;
        fondsen.clear();
        if (g.metFondsen)
            fondsen = {brpFonds("A", 5.0, 1.0)};
        BrProcesT proces(1, services());
        proces.SetData(&rekening, &deel, nullptr, &berekening);
        EXPECT_EQ(proces.ProfielCode(), g.profiel);
        EXPECT_EQ(proces.HeeftFondsen(), g.metFondsen);
        ASSERT_EQ(proces.ChildCount(), 3);
        EXPECT_EQ(proces.SkipChild(proces.getPages(0)), !g.vragenlijst);
        EXPECT_EQ(proces.SkipChild(proces.getPages(1)), !g.fondsenPagina);
        EXPECT_FALSE(proces.SkipChild(proces.getPages(2))) << "BR.1 is always shown";
        EXPECT_EQ(proces.getPages(2).page(), &proces.Pagina());
    }
}

} // namespace
