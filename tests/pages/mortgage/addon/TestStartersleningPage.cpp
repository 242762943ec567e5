// Page H.sl1 on a real calculation: the defaults of a new page, the checks
// in their order, the test moments as years and the amount written to both
// purchase objects.

#include "pages/mortgage/addon/StartersleningPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/mortgage/addon/AddonTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "ui/adapters/ControlAdapters.h"

namespace {

using namespace page_test;

const QString kLooptijdMax =
    QStringLiteral("De looptijd van een starterslening mag nooit groter zijn dan 30 jaar.");
const QString kRenteLeeg =
    QStringLiteral("Rente van starterslening mag niet leeg of negatief zijn");
const QString kVolgorde =
    QStringLiteral("Er kan niet met aflossing worden begonnen als er nog geen rente wordt betaald. "
                   "Maak het toetsmoment van "
                   "aflossing minimaal zo groot als het toetsmoment van rentebetaling");

class StartersleningPage : public ::testing::Test
{
protected:
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return berekening().getScenariosVervolg(); }

    StartersleningPageControllerT &open()
    {
        StartersleningPageControllerT::DienstenT diensten;
        diensten.renteAdres = [] { return QStringLiteral("https://svn.example/rente"); };
        diensten.openAdres = [this](const QString &anAdres) {
            geopend << anAdres;
            return true;
        };
        page = std::make_unique<StartersleningPageControllerT>(diensten);
        page->SetHost(&host);
        page->SetData(&berekening());
        page->Activate();
        return *page;
    }
    StartersleningViewPlaneT &p() { return page->Plane(); }
    bool valideer()
    {
        host.teksten.clear();
        return page->Validate();
    }
    // A page that passes every check.
    void vulGeldig()
    {
        PageWizardT::type(*p().Bedrag, 25000);
        PageWizardT::type(*p().rente, 2.5);
    }

    PageWizardT t;
    addon_test::WaarschuwingenT host;
    QStringList geopend;
    std::unique_ptr<StartersleningPageControllerT> page;
};

TEST_F(StartersleningPage, ANewPageShowsThirtyYearsAndBothMomentsAtThree)
{
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("H.sl1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Gegevens starterslening"));
    EXPECT_EQ(p().looptijd->GetValue(), 30);
    EXPECT_EQ(p().Rentejaar->GetText(), QStringLiteral("3"));
    EXPECT_EQ(p().Aflossingjaar->GetText(), QStringLiteral("3"));
    EXPECT_EQ(p().Rentejaar->GetItems(), (QStringList{"3", "6", "10", "15", "N.v.t."}));
    EXPECT_TRUE(p().Bedrag->IsHighlighted());
    EXPECT_TRUE(p().rente->IsHighlighted());
}

TEST_F(StartersleningPage, RepaymentMayNotStartBeforeInterest)
{
    open();
    vulGeldig();
    PageWizardT::choose(*p().Rentejaar, 10);
    PageWizardT::choose(*p().Aflossingjaar, 6);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{kVolgorde});

    // "N.v.t." goes with any interest moment.
    for (const char *rente : {"3", "6", "10", "15", "N.v.t."}) {
        PageWizardT::choose(*p().Rentejaar, QString::fromLatin1(rente));
        PageWizardT::choose(*p().Aflossingjaar, QStringLiteral("N.v.t."));
        EXPECT_TRUE(valideer()) << rente << host.teksten.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(StartersleningPage, TheTermIsAtMostThirtyYears)
{
    open();
    vulGeldig();
    p().looptijd->SetValue(31);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{kLooptijdMax});
    p().looptijd->SetValue(30);
    EXPECT_TRUE(valideer());
    p().looptijd->SetValue(0);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral(
                                "De looptijd van een starterslening moet groter zijn dan nul.")});
}

TEST_F(StartersleningPage, ARateOfZeroPassesAnEmptyOneNot)
{
    open();
    vulGeldig();
    PageWizardT::type(*p().rente, 0);
    EXPECT_TRUE(valideer());
    p().rente->Clear();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{kRenteLeeg});
}

TEST_F(StartersleningPage, TheAmountMustBeAboveZeroFirst)
{
    open();
    p().rente->Clear();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten,
              QStringList{QStringLiteral("Bedrag aan starterslening moet groter zijn dan nul.")});
}

TEST_F(StartersleningPage, AStoredMomentAboveFifteenLoadsAsNvtAndStoresAsThirty)
{
    vervolg().StartersleningRenteBetaling.setValue(20);
    vervolg().StartersleningAflossingBetaling.setValue(15);
    vervolg().StartersleningBedrag.setValue(30000);
    vervolg().StartersleningLooptijd.setValue(25);
    vervolg().StartersleningRente.setValue(1.8);
    open();
    EXPECT_EQ(p().Rentejaar->GetText(), QStringLiteral("N.v.t."));
    EXPECT_EQ(p().Aflossingjaar->GetText(), QStringLiteral("15"));
    EXPECT_EQ(p().looptijd->GetValue(), 25);
    page->StoreData();
    EXPECT_EQ(vervolg().StartersleningRenteBetaling.getValue(), 30);
    EXPECT_EQ(vervolg().StartersleningAflossingBetaling.getValue(), 15);
    EXPECT_DOUBLE_EQ(vervolg().StartersleningRente.getValue(), 1.8);
}

TEST_F(StartersleningPage, AYearThatIsNoMomentSelectsNothing)
{
    EXPECT_EQ(starterslening::PositieVanJaar(3), 0);
    EXPECT_EQ(starterslening::PositieVanJaar(15), 3);
    EXPECT_EQ(starterslening::PositieVanJaar(16), 4);
    EXPECT_EQ(starterslening::PositieVanJaar(7), -1);
    vervolg().StartersleningRenteBetaling.setValue(7);
    open();
    // Entering puts an empty moment on the first entry.
    EXPECT_EQ(p().Rentejaar->GetText(), QStringLiteral("3"));
}

TEST_F(StartersleningPage, TheAmountGoesToBothPurchaseObjects)
{
    berekening().SoortScenario.setValue(2);
    open();
    PageWizardT::type(*p().Bedrag, 27500);
    page->StoreData();
    EXPECT_DOUBLE_EQ(vervolg().StartersleningBedrag.getValue(), 27500);
    EXPECT_DOUBLE_EQ(berekening().AankoopNieuwbouw.getObject().BedragStarterslening.getValue(),
                     27500);
    EXPECT_DOUBLE_EQ(berekening().AankoopBestaandeBouw.getObject().BedragStarterslening.getValue(),
                     27500);
    EXPECT_FALSE(page->Modified());
}

TEST_F(StartersleningPage, TheRateLinkOpensTheConfiguredAddress)
{
    open();
    EXPECT_TRUE(p().RenteLink->GetEnabled());
    EXPECT_EQ(p().RenteLink->Address(), QStringLiteral("https://svn.example/rente"));
    p().RenteLink->Open();
    EXPECT_EQ(geopend, QStringList{QStringLiteral("https://svn.example/rente")});
}

} // namespace
