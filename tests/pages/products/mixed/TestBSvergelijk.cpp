// The bank-savings comparison BS.1 on its own: one row per bank-savings
// loan product with the deposit and interest its module computes, the
// starting situation by initial deposit, the rounding and layout of the
// deposit, failing products, the choice of a row and the tax-rate list.

#include "tests/products/ProductDbTestSupport.h"

#include "model/ModelGemengdeVerzekering.h"
#include "pages/products/mixed/BSvergelijk.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "insurers/ModuleFamilies.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// How a test module computes.
struct BsProefGedragT
{
    double premie = 100;
    double moduleRente = -1; // -1: works with the entered rate
    QString weigering{};
    bool gooit = false;
};

std::map<QString, BsProefGedragT> &bsGedrag()
{
    static std::map<QString, BsProefGedragT> theGedrag;
    return theGedrag;
}

std::vector<int> &bsSituaties()
{
    static std::vector<int> theSituaties;
    return theSituaties;
}

template <int N> class BsProefBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        static const char *const kCodes[] = {"tstbsa", "tstbsb", "tstbsc"};
        VerzekeringModuleInfoT info;
        info.code = QString::fromLatin1(kCodes[N]);
        info.naam = QStringLiteral("Proefrekening %1").arg(N);
        info.maatschappijNaam = QStringLiteral("Polder Leven");
        info.maatschappijId = 320;
        info.vorm = 8;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    int bereken(int aSituatie) override
    {
        bsSituaties().push_back(aSituatie);
        const BsProefGedragT &g = bsGedrag()[klasseInfo().code];
        if (g.gooit)
            throw std::runtime_error("rekenkern weg");
        if (!g.weigering.isEmpty())
            return weiger(g.weigering);
        uitvoerDirect().uitvoerPremie = g.premie;
        if (g.moduleRente >= 0)
            invoerDirect().invoerRente = g.moduleRente;
        return 0;
    }
};

BlackboxControllerT &bsController()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES "
        "('TSTBSA', 'Proef Bankspaar A', 320, 1, 10), ('TSTBSB', 'Proef Bankspaar B', 320, 1, 10), "
        "('TSTBSC', 'Proef Bankspaar C', 320, 1, 10), ('TSTBSX', 'Proef Bankspaar uit', 320, 0, 10);"
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, LeningGUID) VALUES "
        "('tstbsa', 'Proefrekening 0', 8, 320, 1, 'TSTBSA'), ('tstbsb', 'Proefrekening 1', 8, 320, 1, 'TSTBSB'), "
        "('tstbsc', 'Proefrekening 2', 8, 320, 1, 'TSTBSC');"));
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreer<BsProefBBT<0>>();
        registry.registreer<BsProefBBT<1>>();
        registry.registreer<BsProefBBT<2>>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

class BsHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override { ++wachten; }
    void EndWait() override { --wachten; }
    QStringList meldingen;
    int wachten = 0;
};

class BSvergelijkPagina : public ::testing::Test
{
protected:
    BSvergelijkPagina()
    {
        bsGedrag().clear();
        bsSituaties().clear();
    }
    BSvergelijkPageControllerT &open(const QString &aProduct = QString())
    {
        polis.Product.setValue(aProduct);
        BSvergelijkServicesT services;
        services.producten = []() -> BlackboxControllerT & { return bsController(); };
        services.leningQuery = [](int aVorm) {
            EXPECT_EQ(aVorm, 10);
            return QStringList{QStringLiteral("TSTBSA"), QStringLiteral("TSTBSB"), QStringLiteral("TSTBSC")};
        };
        services.cijfer = [](const QString &aSleutel) {
            static const std::map<QString, double> kCijfers{{QStringLiteral("_Schijf1AOWPercentage2001"), 17.9},
                                                            {QStringLiteral("_Schijf2AOWPercentage2001"), 37.48},
                                                            {QStringLiteral("_Schijf1BelastingPercentage2001"), 18},
                                                            {QStringLiteral("_Schijf2BelastingPercentage2001"), 0},
                                                            {QStringLiteral("_Schijf3BelastingPercentage2001"), 49.5},
                                                            {QStringLiteral("_Schijf4BelastingPercentage2001"), 49.5}};
            const auto it = kCijfers.find(aSleutel);
            return it == kCijfers.end() ? 0.0 : it->second;
        };
        page = std::make_unique<BSvergelijkPageControllerT>(services);
        page->SetHost(&host);
        page->Enter(&polis, nullptr, nullptr);
        return *page;
    }
    BSvergelijkViewPlaneT &p() { return page->Plane(); }
    QString cel(int aKolom, int aRij) const { return page->getcells(aKolom, aRij); }
    int geselecteerd() const
    {
        const QModelIndexList rijen = page->Plane().getForm().MainGrid->selectionModel()->selectedRows();
        return rijen.isEmpty() ? 0 : rijen.first().row() + 1;
    }

    using K = BSvergelijkPageControllerT;
    BsHostT host;
    GemengdeVerzekeringDataT polis;
    std::unique_ptr<BSvergelijkPageControllerT> page;
};

TEST_F(BSvergelijkPagina, EveryProductARowWithItsDepositAndRate)
{
    bsGedrag()[QStringLiteral("tstbsa")] = {123.4, 4.25};
    bsGedrag()[QStringLiteral("tstbsb")] = {1234.5, -1};
    open();
    page->Activate();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("BS.1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Bankspaar keuze"));
    EXPECT_EQ(host.wachten, 0) << "the busy cursor ends";
    EXPECT_TRUE(p().Form()->isEnabled());
    const QStandardItemModel *model = p().getForm().MainModel;
    EXPECT_EQ(model->headerData(K::kolBankspaar, Qt::Horizontal).toString(), QStringLiteral("Bankspaar"));
    EXPECT_TRUE(p().getForm().MainGrid->isColumnHidden(K::kolCode));
    EXPECT_EQ(cel(K::kolBankspaar, 1), QStringLiteral("Proef Bankspaar A"));
    EXPECT_EQ(cel(K::kolCode, 1), QStringLiteral("tstbsa"));
    EXPECT_EQ(cel(K::kolInleg, 1), QStringLiteral("€ 123,00"));
    EXPECT_EQ(cel(K::kolOpmerking, 1), QStringLiteral("4,25%"));
    EXPECT_EQ(cel(K::kolInleg, 2), QStringLiteral("€ 1.234,00")) << "1234,5 rounds to the even 1234";
    EXPECT_EQ(cel(K::kolOpmerking, 2), QStringLiteral("1,00%")) << "the entered rate";
    EXPECT_EQ(cel(K::kolVersie, 1), QString());
    EXPECT_EQ(geselecteerd(), 0) << "nothing chosen";
}

TEST_F(BSvergelijkPagina, TheInitialDepositDecidesTheStartingSituation)
{
    const std::pair<double, int> gevallen[] = {{0, 7}, {1, 8}};
    for (const auto &[aanvang, situatie] : gevallen) {
        open();
        p().edtAanvangsStortingBanksparen->SetValue(aanvang);
        bsSituaties().clear();
        page->Bereken();
        ASSERT_FALSE(bsSituaties().empty());
        for (int s : bsSituaties())
            EXPECT_EQ(s, situatie) << aanvang;
    }
}

TEST_F(BSvergelijkPagina, TheDepositIsRoundedHalfToEvenAndLinedUp)
{
    const std::pair<double, const char *> gevallen[] = {
        {9.5, "€  10,00"}, {2.5, "€   2,00"}, {3.5, "€   4,00"}, {99.4, "€  99,00"}, {99.5, "€ 100,00"}};
    for (const auto &[premie, tekst] : gevallen) {
        bsGedrag()[QStringLiteral("tstbsa")].premie = premie;
        open();
        page->Bereken();
        EXPECT_EQ(cel(K::kolInleg, 1), QString::fromUtf8(tekst)) << premie;
    }
}

TEST_F(BSvergelijkPagina, NoInterestShowsDashes)
{
    bsGedrag()[QStringLiteral("tstbsb")].moduleRente = 0;
    open();
    page->Bereken();
    EXPECT_EQ(cel(K::kolInleg, 2), QStringLiteral("-")) << "the module works without interest";
    EXPECT_EQ(cel(K::kolOpmerking, 2), QStringLiteral("-"));
    EXPECT_NE(cel(K::kolInleg, 1), QStringLiteral("-"));
    p().edtHypotheekRenteBankSpaar->SetValue(0);
    page->Bereken();
    for (int rij = 1; rij <= 3; ++rij) {
        EXPECT_EQ(cel(K::kolInleg, rij), QStringLiteral("-")) << rij;
        EXPECT_EQ(cel(K::kolOpmerking, rij), QStringLiteral("-")) << rij;
    }
}

TEST_F(BSvergelijkPagina, AFailingProductDoesNotStopTheComparison)
{
    bsGedrag()[QStringLiteral("tstbsa")].weigering = QStringLiteral("Looptijd te kort");
    bsGedrag()[QStringLiteral("tstbsb")].gooit = true;
    open();
    page->Bereken();
    EXPECT_EQ(cel(K::kolInleg, 1), QString());
    EXPECT_EQ(cel(K::kolOpmerking, 1), QStringLiteral("Looptijd te kort"));
    EXPECT_EQ(cel(K::kolBankspaar, 2), QStringLiteral("Proef Bankspaar B"));
    EXPECT_EQ(cel(K::kolInleg, 2), QString());
    EXPECT_EQ(cel(K::kolOpmerking, 2), QStringLiteral("n.v.t."));
    EXPECT_EQ(cel(K::kolInleg, 3), QStringLiteral("€ 100,00")) << "the next product is still computed";
    EXPECT_EQ(host.wachten, 0);
}

TEST_F(BSvergelijkPagina, AnUpperCaseProductSelectsTheModulesRow)
{
    open(QStringLiteral("TSTBSB"));
    page->Activate();
    EXPECT_EQ(geselecteerd(), 2);
    page->Leave();
    EXPECT_EQ(polis.Product.getValue().toUpper(), QStringLiteral("TSTBSB"));
}

TEST_F(BSvergelijkPagina, OnlyARowWithAProductChangesTheChoice)
{
    open(QStringLiteral("tstbsa"));
    page->Bereken();
    const int leeg = p().getForm().MainModel->rowCount();
    ASSERT_GT(leeg, 3) << "as many rows as the product layer has bank-savings products";
    EXPECT_TRUE(page->SelectCell(0));
    EXPECT_EQ(page->GekozenProduct(), QStringLiteral("tstbsa"));
    EXPECT_TRUE(page->SelectCell(leeg));
    EXPECT_EQ(page->GekozenProduct(), QStringLiteral("tstbsa"));
    // A click on the third row picks its product; leaving stores it.
    p().getForm().MainGrid->selectRow(2);
    EXPECT_EQ(page->GekozenProduct(), QStringLiteral("tstbsc"));
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("tstbsa")) << "only leaving stores";
    page->Leave();
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("tstbsc"));
}

TEST_F(BSvergelijkPagina, TheTaxRatesOfTheYearsFigures)
{
    open();
    EXPECT_EQ(p().cboSchaal->GetItemCount(), 7);
    const std::pair<int, double> gevallen[] = {{-1, 0}, {0, 0}, {1, 17.9}, {2, 37.48}, {3, 35.9}, {4, 37.48}, {6, 49.5}, {7, 0}};
    for (const auto &[index, percentage] : gevallen)
        EXPECT_DOUBLE_EQ(page->BelastingPercentage(index), percentage) << index;
}

TEST_F(BSvergelijkPagina, TheActiveBankSavingsLoansOfTheProductDatabase)
{
    open();
    const QStringList codes = page->LeningQuery(10);
    for (const char *code : {"TSTBSA", "TSTBSB", "TSTBSC", "ZBBSP"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(code), Qt::CaseInsensitive)) << code;
    EXPECT_FALSE(codes.contains(QStringLiteral("TSTBSX"), Qt::CaseInsensitive)) << "not active";
    EXPECT_FALSE(codes.contains(QStringLiteral("KLANN"), Qt::CaseInsensitive)) << "an annuity loan";
    EXPECT_LT(codes.indexOf(QStringLiteral("ZBBSP")), codes.indexOf(QStringLiteral("TSTBSA"))) << "database order";
}

} // namespace

namespace {

TEST(BSvergelijkDemonstratie, TheShippedBankSavingsLoansComputeWithTheirModules)
{
    static const std::unique_ptr<BlackboxControllerT> controller = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerAlleFamilies});
        return std::make_unique<BlackboxControllerT>(sharedTestProductDb(), std::move(registry));
    }();
    BSvergelijkServicesT services;
    services.producten = []() -> BlackboxControllerT & { return *controller; };
    services.cijfer = [](const QString &) { return 0.0; };
    BSvergelijkPageControllerT page(services);
    BsHostT host;
    page.SetHost(&host);
    GemengdeVerzekeringDataT polis;
    page.Enter(&polis, nullptr, nullptr);
    const QStringList leningen = page.LeningQuery(10);
    ASSERT_FALSE(leningen.isEmpty());
    EXPECT_NE(controller->GetHypotheekBlackbox(leningen.first()), nullptr) << leningen.first().toStdString();
    EXPECT_NE(controller->CreateBankSpaarBlackbox(leningen.first()), nullptr) << leningen.first().toStdString();
    page.Bereken();
    EXPECT_FALSE(page.getcells(BSvergelijkPageControllerT::kolCode, 1).isEmpty());
    EXPECT_FALSE(page.getcells(BSvergelijkPageControllerT::kolBankspaar, 1).isEmpty());
}

} // namespace
