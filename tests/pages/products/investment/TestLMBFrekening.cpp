// The leveraged fund account: the process asks the questionnaire "LMBF"
// before page LMBF.1; the page shows the client's profile as the fund's
// level, warns and blocks unless it is the most offensive one, checks its
// input and calculates the year table and the end capital.

#include "analysis/accounts/LMBFCalculator.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "pages/products/investment/LMBFrekening.h"
#include "products/records/BeleggingsProfiel.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QTableWidget>

#include "tests/pages/housing/MeldingenHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString kLmbfProfielE = QStringLiteral("De klant moet binnen het beleggingsprofiel E vallen (Zeer offensief).\n"
                                             "Uit de antwoorden op de vragen van het beleggingsprofiel blijkt dit "
                                             "niet het geval te zijn.\n"
                                             "De LMBF-aanvraag kan niet worden gedaan.");

class LMBFPagina : public ::testing::Test
{
protected:
    LMBFPagina()
    {
        berekening.Ingangsdatum.setValue(MakeDate(15, 3, 2026));
        rekening.Product.setValue(QStringLiteral("BRLMBF"));
        rekening.BeleggingProfiel.setValue(7);
    }

    LMBFRekeningViewPlaneT &open()
    {
        host.teksten.clear();
        page = std::make_unique<LMBFrekeningPageControllerT>();
        page->SetHost(&host);
        page->SetData(&rekening, &berekening, nullptr);
        page->Activate();
        return page->Plane();
    }
    // A page that passes every check: 10000 at once, 6 % for 20 years.
    LMBFRekeningViewPlaneT &openGeldig()
    {
        auto &p = open();
        vul(p.edtEenmaligeInleg, 10000);
        vul(p.edtRendement, 6);
        p.edtLooptijd->SetValue(20);
        return p;
    }
    void vul(FloatControlAdapterT *anAdapter, double aWaarde)
    {
        anAdapter->SetValue(aWaarde);
        anAdapter->DoChange();
    }
    QTableWidget &tabel() { return *page->Plane().getForm().strgdWaardeoverzicht; }
    QString laatsteMelding() const { return host.teksten.isEmpty() ? QString() : host.teksten.last(); }

    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<LMBFrekeningPageControllerT> page;
};

} // namespace

TEST(LMBFProfiel, TheInvestorProfilesMapOntoTheFundsFiveLevelsAndBack)
{
    const int niveaus[] = {0, 1, 2, 2, 3, 4, 4, 5, 5};
    for (int profiel = 0; profiel <= 8; ++profiel)
        EXPECT_EQ(LMBFrekeningPageControllerT::NiveauVanProfiel(profiel), niveaus[profiel]) << profiel;
    const int profielen[] = {0, 1, 2, 4, 6, 7};
    for (int niveau = 0; niveau <= 5; ++niveau)
        EXPECT_EQ(LMBFrekeningPageControllerT::ProfielVanNiveau(niveau), profielen[niveau]) << niveau;
    EXPECT_EQ(LMBFrekeningPageControllerT::NiveauVanProfiel(-1), 0);
    EXPECT_EQ(LMBFrekeningPageControllerT::ProfielVanNiveau(9), 0);
}

TEST_F(LMBFPagina, ANewAccountGetsTheFundsDefaults)
{
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("LMBF.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Leveraged Mortgage Bond Fund"));
    EXPECT_EQ(p.edtLooptijd->GetValue(), 30);
    EXPECT_DOUBLE_EQ(p.edtEenmaligeInleg->GetValue(), 0);
    EXPECT_DOUBLE_EQ(p.edtAankoopkosten->GetValue(), 6);
    EXPECT_DOUBLE_EQ(p.edtVerkoopkosten->GetValue(), 0.25);
    EXPECT_TRUE(p.edtVerkoopkosten->IsReadOnly());
    EXPECT_TRUE(p.edtEindkapitaal->IsReadOnly());
    EXPECT_FALSE(p.cmbxBeleggingProfiel->GetEnabled());
    EXPECT_EQ(p.cmbxBeleggingProfiel->GetValue(), LMBFrekeningPageControllerT::kNiveauE);
    EXPECT_EQ(p.cmbxTermijn->GetAllowedValues(), ValueSetT{termijnMaand});
    EXPECT_EQ(p.cmbxTermijnOnttrekking->GetAllowedValues(), ValueSetT{termijnMaand});
    // Without an amount there is no term to choose.
    EXPECT_FALSE(p.cmbxTermijn->GetEnabled());
    vul(p.edtPeriodiekeInleg, 100);
    EXPECT_TRUE(p.cmbxTermijn->GetEnabled());
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();

    p.btnHelpAankoop->Click();
    EXPECT_EQ(laatsteMelding(), LMBFrekeningPageControllerT::kTariefTekst);
    EXPECT_TRUE(laatsteMelding().contains(QStringLiteral("\n4% van € 25.000,- tot €  75.000,-\n")));
}

TEST_F(LMBFPagina, AProfileBelowTheMostOffensiveWarnsOnLoadingAndAlwaysBlocks)
{
    rekening.BeleggingProfiel.setValue(4);
    auto &p = open();
    ASSERT_EQ(host.teksten.size(), 1);
    EXPECT_EQ(host.teksten.first(),
              QStringLiteral("Het product Leveraged Mortgage Bond Fund is een zeer offensief product.\n"
                             "Uit het ingevulde beleggingsprofiel volgt, dat de klant binnen een beleggingsprofiel "
                             "\"Neutraal\" past.\n"
                             "Voor Leveraged Mortgage Bond Fund moet de klant binnen het beleggingsprofiel \"Zeer "
                             "offensief\" vallen anders wordt de aanvraag niet geaccepteerd.\n"
                             "Het invullen van verdere gegevens op dit scherm heeft geen zin."));
    EXPECT_EQ(p.cmbxBeleggingProfiel->GetValue(), 3); // "C"
    vul(p.edtEenmaligeInleg, 10000);
    vul(p.edtRendement, 6);
    for (int poging = 0; poging < 2; ++poging) {
        EXPECT_FALSE(page->Bereken());
        EXPECT_EQ(laatsteMelding(), kLmbfProfielE);
        EXPECT_FALSE(page->Validate());
    }
    EXPECT_FALSE(page->Berekend());
    // Storing the unchanged level keeps the questionnaire's profile.
    page->StoreData();
    EXPECT_EQ(rekening.BeleggingProfiel.getValue(), 4);
}

TEST_F(LMBFPagina, EachCheckKeepsThePageWithItsMessage)
{
    struct Geval
    {
        const char *naam;
        std::function<void(LMBFRekeningViewPlaneT &)> zet;
        QString melding;
    };
    const std::vector<Geval> gevallen{
        {"looptijd leeg", [](auto &p) { p.edtLooptijd->Clear(); },
         QStringLiteral("Het veld [looptijd] dient ingevuld te worden.")},
        {"looptijd 51", [](auto &p) { p.edtLooptijd->SetValue(51); }, QStringLiteral("De maximale looptijd is 50 jaar")},
        {"kosten", [&](auto &p) { vul(p.edtAankoopkosten, -1); },
         QStringLiteral("Het veld [Aankoopkosten] mag niet kleiner dan nul zijn.")},
        {"periodiek", [&](auto &p) { vul(p.edtPeriodiekeInleg, 49); },
         QStringLiteral("Het minimale periodieke storting is € 50.")},
        {"onttrekking", [&](auto &p) { vul(p.edtonttrekking, 49); },
         QStringLiteral("Het minimale periodieke onttrekking is 50.")},
        {"eenmalig", [&](auto &p) { vul(p.edtEenmaligeInleg, 4999); },
         QStringLiteral("De eenmalige storting moet minimaal € 5.000 bedragen.")},
        {"termijn", [&](auto &p) { vul(p.edtPeriodiekeInleg, 100); p.cmbxTermijn->Clear(); },
         QStringLiteral("Het termijn van de periodieke storting moet gegeven worden.")},
        {"termijn onttrekking", [&](auto &p) { vul(p.edtonttrekking, 100); p.cmbxTermijnOnttrekking->Clear(); },
         QStringLiteral("Het termijn van de periodieke onttrekking moet gegeven worden.")},
        {"rendement", [](auto &p) { p.edtRendement->Clear(); },
         QStringLiteral("Het gewenste rekenrendement moet ingevuld zijn.")},
    };
    for (const Geval &g : gevallen) {
        rekening.ExtraStortingen.clear();
        auto &p = openGeldig();
        g.zet(p);
        EXPECT_FALSE(page->Bereken()) << g.naam;
        EXPECT_EQ(laatsteMelding().toStdString(), g.melding.toStdString()) << g.naam;
        EXPECT_FALSE(page->Berekend()) << g.naam;
        EXPECT_EQ(tabel().rowCount(), 1) << g.naam;
    }
}

TEST_F(LMBFPagina, AFiftyYearTermCalculatesTheYearTableAndTheEndCapital)
{
    auto &p = openGeldig();
    p.edtLooptijd->SetValue(50);
    vul(p.edtPeriodiekeInleg, 100);
    p.cmbxTermijn->SetValue(termijnMaand);
    ASSERT_TRUE(page->Validate()) << laatsteMelding().toStdString();
    EXPECT_TRUE(page->Berekend());
    ASSERT_EQ(tabel().rowCount(), 52);
    EXPECT_EQ(tabel().item(0, 1)->text(), QStringLiteral("Kapitaal [€]"));
    EXPECT_EQ(tabel().item(51, 0)->text(), QStringLiteral("50"));

    // The page's result is the calculator's on the stored account.
    BeleggingsrekeningDataT kopie;
    kopie.assign(rekening);
    LMBFCalculatorT c(kopie);
    c.bereken();
    ASSERT_GT(c.getKapitaal().size(), 50u);
    EXPECT_DOUBLE_EQ(rekening.Einddoel.getValue(), c.getKapitaal()[50]);
    EXPECT_GT(c.getKapitaal()[50], 10000 + 50 * 12 * 100.0);
    // The account carries the fund's fixed settings.
    EXPECT_EQ(rekening.UitgangsSituatie.getValue(), 20);
    EXPECT_DOUBLE_EQ(rekening.IngangsDatum.getValue(), MakeDate(15, 3, 2026));
    EXPECT_DOUBLE_EQ(rekening.JaarlijkseKosten.getValue(), 0);
    EXPECT_EQ(rekening.BeleggingProfiel.getValue(), 7);
    // Loaded again, the deposits come back from the account.
    auto &q = open();
    EXPECT_DOUBLE_EQ(q.edtEenmaligeInleg->GetValue(), 10000);
    EXPECT_DOUBLE_EQ(q.edtPeriodiekeInleg->GetValue(), 100);
    EXPECT_EQ(q.cmbxTermijn->GetValue(), termijnMaand);
    EXPECT_EQ(q.edtLooptijd->GetValue(), 50);
}

TEST_F(LMBFPagina, WithdrawingTooMuchGivesANegativeResultThatKeepsThePage)
{
    auto &p = openGeldig();
    vul(p.edtonttrekking, 500);
    p.cmbxTermijnOnttrekking->SetValue(termijnMaand);
    EXPECT_FALSE(page->Bereken());
    EXPECT_TRUE(laatsteMelding().startsWith(QStringLiteral("Het beleggingsresultaat wordt negatief (")))
        << laatsteMelding().toStdString();
    EXPECT_TRUE(laatsteMelding().endsWith(QStringLiteral("). Leg meer in of onttrek minder.")));
    EXPECT_LT(rekening.Einddoel.getValue(), 0);
    EXPECT_FALSE(page->Validate());
}

namespace {

class LMBFProcesT : public LMBFProcessControllerT
{
public:
    using LMBFProcessControllerT::EnterChild;
    using LMBFProcessControllerT::LMBFProcessControllerT;
    using LMBFProcessControllerT::SkipChild;
};

} // namespace

TEST(LMBFProces, TheQuestionnaireLMBFComesBeforeThePageAndNeitherIsSkipped)
{
    QStringList gevraagd;
    LMBFProcesT proces([&gevraagd](const QString &aCode, BeleggingsProfielDataT &) {
        gevraagd << aCode;
        return false;
    });
    BeleggingsrekeningDataT rekening;
    HypotheekBerekeningItemDataT berekening;
    proces.SetData(&rekening, &berekening, nullptr);
    ASSERT_EQ(proces.ChildCount(), 2);
    EXPECT_EQ(proces.getPages(0).process(), &proces.Vragenlijst());
    EXPECT_EQ(proces.getPages(1).page(), &proces.Pagina());
    EXPECT_FALSE(proces.SkipChild(proces.getPages(1)));
    proces.EnterChild(proces.getPages(0));
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("LMBF")});
}
