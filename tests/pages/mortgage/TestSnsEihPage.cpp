// The SNS extra-income mortgage: the income account's end balance and the
// expected income (worked by hand, and the withdrawal found really empties
// the account), and page SNS.2 on a real dossier with a host that records
// the messages: the panels of the exception choice, the checks in their
// order, the term of a period and what the page stores.

#include "pages/mortgage/SnsEihInkomen.h"
#include "pages/mortgage/SnsEihPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelScenarioInstellingen.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

namespace {

using namespace page_test;

// --- the income account -----------------------------------------------------------

// One year at 12 %: the interest of each month is added at the year's end.
TEST(SnsEihInkomen, TheEndBalanceAddsTheMonthsInterestOnceAYear)
{
    // Without withdrawal: 12 months of 1 % of 1200.
    EXPECT_DOUBLE_EQ(BerekenEindsaldoInkomensrekening(1, 12, 1200, 0), 1344);
    // 100 a month out: the interest of 1200, 1100, ..., 100 (78 in all) is
    // what is left.
    EXPECT_NEAR(BerekenEindsaldoInkomensrekening(1, 12, 1200, 1200), 78, 1e-9);
    // No years: the deposit itself.
    EXPECT_DOUBLE_EQ(BerekenEindsaldoInkomensrekening(0, 5, 50000, 9000), 50000);
}

TEST(SnsEihInkomen, NoIncomeWhereNoneCanBeWorkedOut)
{
    ScriptedDialogServiceT dialogs;
    const struct
    {
        const char *geval;
        int jaren;
        double ontvangen, storting, hoofdsom;
    } gevallen[] = {
        {"no principal", 10, 4, 50000, 0},
        {"deposit below half the principal", 10, 4, 49999.99, 100000},
        {"loan rate 1: nothing received on the account", 10, 0, 50000, 100000},
        {"the interest cannot carry the loan's", 20, 9, 50000, 100000},
        {"no term", 0, 4, 50000, 100000},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(BerekenVerwachtInkomen(g.jaren, g.ontvangen, g.storting, g.hoofdsom), -1) << g.geval;
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "none of these is a failed search";
}

// The withdrawal that is found empties the account at the end of the term;
// what it brings beyond the loan's interest is the income per month.
TEST(SnsEihInkomen, TheIncomeIsWhatTheWithdrawalThatEmptiesTheAccountBringsBeyondTheInterest)
{
    ScriptedDialogServiceT dialogs;
    const struct
    {
        int jaren;
        double ontvangen, storting, hoofdsom;
    } gevallen[] = {{10, 4, 50000, 100000}, {12, 3.5, 60000, 100000}, {20, 2, 100000, 100000}, {5, 5, 25000, 40000}};
    for (const auto &g : gevallen) {
        const double inkomen = BerekenVerwachtInkomen(g.jaren, g.ontvangen, g.storting, g.hoofdsom);
        ASSERT_GT(inkomen, 0);
        const double rente = (g.ontvangen + 1) * g.hoofdsom / 100;
        const double eind = BerekenEindsaldoInkomensrekening(g.jaren, g.ontvangen, g.storting, 12 * inkomen + rente);
        EXPECT_NEAR(eind, 0, 1.0) << g.jaren << " years";
    }
    // Worked by hand for one year at 12 %: the account ends at
    // 1.12 S - 1.055 W, so W = 56000 / 1.055 = 53080.57 empties 50000; the
    // loan's interest at 13 % is 13000, and (53080.57 - 13000) / 12 remains.
    EXPECT_NEAR(BerekenVerwachtInkomen(1, 12, 50000, 100000), 3340.05, 0.01);
    // A larger deposit brings more.
    EXPECT_GT(BerekenVerwachtInkomen(10, 4, 60000, 100000), BerekenVerwachtInkomen(10, 4, 50000, 100000));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST(SnsEihInkomen, TheDepositRulesInTheirOrder)
{
    EXPECT_EQ(SnsEihStortingMelding(50000, 100000, false), QString());
    EXPECT_EQ(SnsEihStortingMelding(49999.99, 100000, false),
              QStringLiteral("De storting moet minimaal 50% van de hoofdsom zijn."));
    EXPECT_EQ(SnsEihStortingMelding(100000.01, 100000, true),
              QStringLiteral("De storting kan niet groter zijn dan de hoofdsom."));
    EXPECT_TRUE(SnsEihStortingMelding(50000, 100000, true).startsWith(QStringLiteral("De storting is onvoldoende")));
}

// --- page SNS.2 -------------------------------------------------------------------

class SnsEihMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { teksten << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList teksten;
};

const QString kOnvoldoende =
    QStringLiteral("De storting is onvoldoende om de rentelast te betalen. Er kan dus geen inkomen onttrokken worden "
                   "uit de rekening.\rVerhoog de storting en/of de hoofdsom.");

class SnsEihPagina : public ::testing::Test
{
protected:
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    ScenarioSpecialDataT &specials() { return berekening().ScenarioSpecialsID.getObject(); }

    SnsEihPageControllerT &open()
    {
        SnsEihPageServicesT services;
        services.tarieven = [] {
            return QList<QPair<QString, double>>{{QStringLiteral("10 jaar vast"), 4.1},
                                                 {QStringLiteral("20 jaar vast"), 4.45}};
        };
        page = std::make_unique<SnsEihPageControllerT>(services);
        page->SetHost(&host);
        page->SetData(&berekening(), 0, MakeDate(1, 1, 1950));
        page->Activate();
        return *page;
    }
    SnsEihViewPlaneT &p() { return page->Plane(); }
    void kies(int aWaarde)
    {
        p().cmbbxUitzondering->SetValue(aWaarde);
        p().cmbbxUitzondering->DoChange();
    }
    // Typed and left, as the adviser does.
    void vulIn(FloatControlAdapterT &aVeld, double aWaarde)
    {
        PageWizardT::type(aVeld, aWaarde);
        aVeld.DoExit();
    }
    void kiesPeriode(const QString &aNaam)
    {
        PageWizardT::choose(*p().cmbxRentevastperiode, aNaam);
        p().cmbxRentevastperiode->DoExit();
    }
    // "Ja" with a complete, valid set of data.
    void geldig()
    {
        kies(1);
        vulIn(*p().edtHoofdsom, 100000);
        vulIn(*p().edtStorting, 50000);
        vulIn(*p().edtRente, 5);
        kiesPeriode(QStringLiteral("10 jaar vast"));
    }
    bool valideer()
    {
        host.teksten.clear();
        return page->Validate();
    }
    std::string meldingen() const { return host.teksten.join('|').toStdString(); }

    PageWizardT t;
    SnsEihMeldingenT host;
    std::unique_ptr<SnsEihPageControllerT> page;
};

TEST_F(SnsEihPagina, TheChoiceShowsThePanelsThatBelongToIt)
{
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("SNS.2"));
    EXPECT_EQ(p().getForm().windowTitle(), QStringLiteral("SNS Extra Inkomen Hypotheek"));
    EXPECT_EQ(entries(*p().cmbxRentevastperiode),
              (QStringList{"5 jaar vast", "6 jaar vast", "10 jaar vast", "12 jaar vast", "15 jaar vast",
                           "20 jaar vast"}));
    // Nothing chosen yet: only the question.
    EXPECT_FALSE(p().pnlGegevens->GetVisible());
    EXPECT_FALSE(p().pnlNietInAanmerking->GetVisible());
    EXPECT_FALSE(p().GroupBox2->GetVisible());
    kies(1);
    EXPECT_TRUE(p().pnlGegevens->GetVisible());
    EXPECT_TRUE(p().GroupBox2->GetVisible());
    EXPECT_FALSE(p().pnlNietInAanmerking->GetVisible());
    kies(2);
    EXPECT_FALSE(p().pnlGegevens->GetVisible());
    EXPECT_FALSE(p().GroupBox2->GetVisible());
    EXPECT_TRUE(p().pnlNietInAanmerking->GetVisible());
    EXPECT_TRUE(p().edtVerwachtInkomen->IsReadOnly());
    // The rates of the product, bold, beside the page.
    // The decimal comma, whatever the language of the machine.
    EXPECT_EQ(page->TariefTeksten(), (QStringList{"10 jaar vast", "4,1%", "20 jaar vast", "4,45%"}));
    EXPECT_TRUE(p().getForm().lblRenteKop1->font().bold());
}

TEST_F(SnsEihPagina, HalfThePrincipalIsTheLeastDeposit)
{
    open();
    geldig();
    EXPECT_TRUE(valideer()) << meldingen();
    EXPECT_GT(p().edtVerwachtInkomen->GetValue(), 0);
    vulIn(*p().edtStorting, 49999.99);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("De storting moet minimaal 50% van de hoofdsom zijn.")});
    vulIn(*p().edtStorting, 100001);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("De storting kan niet groter zijn dan de hoofdsom.")});
}

TEST_F(SnsEihPagina, ALoanRateOfOneLeavesTheIncomeEmptyAndThePageRefused)
{
    open();
    geldig();
    vulIn(*p().edtRente, 1);
    EXPECT_TRUE(p().edtVerwachtInkomen->IsEmpty());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{kOnvoldoende});
}

TEST_F(SnsEihPagina, ADepositThatCannotCarryTheInterestLeavesTheIncomeEmpty)
{
    open();
    geldig();
    vulIn(*p().edtRente, 10);
    kiesPeriode(QStringLiteral("20 jaar vast"));
    EXPECT_TRUE(p().edtVerwachtInkomen->IsEmpty());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{kOnvoldoende});
}

TEST_F(SnsEihPagina, TheRateLiesBetweenNoughtAndFifteen)
{
    open();
    geldig();
    vulIn(*p().edtRente, 16);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("De rente moet tussen de 0 en 15% liggen.")});
    // 0 passes this rule (and then nothing is received on the account).
    vulIn(*p().edtRente, 0);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{kOnvoldoende});
}

TEST_F(SnsEihPagina, WithoutTheExceptionOnlyTheChoiceAndThePrincipalAreChecked)
{
    open();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Geef een keuze")});
    kies(2);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld [Hoofdsom] dient ingevuld te worden.")});
    vulIn(*p().edtHoofdsom, 24999);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("De minimale hoofdsom is € 25.000,-")});
    vulIn(*p().edtHoofdsom, 25000);
    EXPECT_TRUE(valideer()) << meldingen();
    // With "Ja" the same page needs the data.
    kies(1);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld [Storting] dient ingevuld te worden.")});
    vulIn(*p().edtStorting, 20000);
    vulIn(*p().edtRente, 4);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Kies een rentevastperiode (tevens looptijd) ")});
}

TEST_F(SnsEihPagina, TwelveYearsFixedIsATermOfTwelveYearsAndIsStored)
{
    open();
    geldig();
    kiesPeriode(QStringLiteral("12 jaar vast"));
    EXPECT_EQ(page->Looptijd(), 12);
    const double inkomen = p().edtVerwachtInkomen->GetValue();
    EXPECT_NEAR(inkomen, BerekenVerwachtInkomen(12, 4, 50000, 100000), 0.005) << "shown in cents";
    page->GetData();
    EXPECT_EQ(specials().SNSEIHlooptijdjr.getValue(), 12);
    EXPECT_EQ(specials().SNSEIHrentevastperiode.getValue(), QStringLiteral("12 jaar vast"));
    EXPECT_EQ(specials().SNSEIHUitzondering.getValue(), 1);
    EXPECT_DOUBLE_EQ(specials().SNSEIHhoofdsom.getValue(), 100000);
    EXPECT_DOUBLE_EQ(specials().SNSEIHstorting.getValue(), 50000);
    EXPECT_DOUBLE_EQ(specials().SNSEIHrente.getValue(), 5);
    EXPECT_NEAR(specials().SNSEIHverwachtinkomen.getValue(), inkomen, 0.01);

    // Entered again, the page shows what was stored.
    open();
    EXPECT_EQ(p().cmbxRentevastperiode->GetText(), QStringLiteral("12 jaar vast"));
    EXPECT_EQ(page->Looptijd(), 12);
    EXPECT_EQ(p().cmbbxUitzondering->GetValue(), 1);
    EXPECT_NEAR(p().edtVerwachtInkomen->GetValue(), inkomen, 0.01);
}

TEST_F(SnsEihPagina, WithoutTheExceptionNoIncomeIsStored)
{
    open();
    geldig();
    kies(2);
    page->GetData();
    EXPECT_EQ(specials().SNSEIHUitzondering.getValue(), 2);
    EXPECT_DOUBLE_EQ(specials().SNSEIHverwachtinkomen.getValue(), 0);
}

} // namespace
