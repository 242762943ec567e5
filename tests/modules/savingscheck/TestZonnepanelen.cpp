// Page BESP.2, reached from the savings main page with the solar panels
// ticked: the flat-roof costs, the fields by kind of financing, the
// financing needed, the interest rule, the break-even and its messages, and
// the refusals and the north warning on leaving.

#include "tests/pages/PageTestSupport.h"

#include "model/BespaarRapport.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/BesparenProcess.h"
#include "modules/savingscheck/BesparenSpecificatie.h"
#include "modules/savingscheck/Zonnepanelen.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/ZonnePaneel.h"

#include <cmath>

namespace zonnepanelen_test {

using page_test::PageWizardT;
using Z = ZonnecellenPageControllerT;

constexpr int dmZonBesparen = 8;

class Zonnepanelen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) { AddBesparenStap(aSituatie); };
    }
    Z *naarPagina()
    {
        w.openAndEnter(dmZonBesparen);
        auto *hoofd = w.page<BesparenPageControllerT>();
        EXPECT_NE(hoofd, nullptr);
        if (!hoofd)
            return nullptr;
        PageWizardT::tick(*hoofd->Plane().chkbxZonnepanelen, true);
        w.forward();
        return w.page<Z>();
    }
    static void geheel(IntegerControlAdapterT &a, int aWaarde)
    {
        a.SetValue(aWaarde);
        a.DoChange();
        a.DoExit();
    }
    static void kies(EnumerationControlAdapterT &a, int aWaarde)
    {
        a.SetValue(aWaarde);
        a.DoChange();
    }
    // Ten panels on a south roof, 2,500 kWh at 30 cents rising 2 %.
    static void invullen(ZonnepanelenViewPlaneT &p, int aSoort)
    {
        geheel(*p.VerbruikElec, 2500);
        PageWizardT::type(*p.PrijsElec, 30);
        PageWizardT::type(*p.StijgingElec, 2);
        geheel(*p.AantalPanelen, 10);
        kies(*p.LiggingDak, 2);
        kies(*p.TypeFinanciering, aSoort);
    }

    PageWizardT w;
};

TEST(ZonnepanelenRekenregels, TheFinancingNeededFollowsTheKind)
{
    struct GevalT
    {
        int soort;
        double kosten;
        double nodig;
    };
    for (const GevalT g : {GevalT{Z::Energiebespaarlening, 0, 12240}, GevalT{Z::Duurzaamheidslening, 500, 6120},
                           GevalT{Z::Hypothecair, 500, 6500}, GevalT{Z::Krediet, 0, 6000},
                           GevalT{Z::EigenVermogen, 500, 0}})
        EXPECT_NEAR(Z::BenodigdeFinanciering(6000, g.soort, g.kosten), g.nodig, 1e-9) << g.soort;
    // Only an empty interest takes the standard 4 %; an entered 0 stays 0.
    EXPECT_DOUBLE_EQ(Z::RenteVoorBerekening(true, 0), 4.0);
    EXPECT_DOUBLE_EQ(Z::RenteVoorBerekening(false, 0), 0.0);
    EXPECT_DOUBLE_EQ(Z::RenteVoorBerekening(false, 5.5), 5.5);
}

TEST_F(Zonnepanelen, TheSolarChoiceLeadsToThePageWithTheFlatRoofCostsPerPanel)
{
    Z *z = naarPagina();
    ASSERT_NE(z, nullptr) << w.dialogs.texts().join('|').toStdString();
    ZonnepanelenViewPlaneT &p = z->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("BESP.2"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Besparing d.m.v. zonnepanelen"));
    EXPECT_EQ(p.LiggingDak->GetValue(), 0);
    geheel(*p.AantalPanelen, 10);
    kies(*p.LiggingDak, 1);
    EXPECT_DOUBLE_EQ(p.PlatDak->GetValue(), 200.0);
    // More panels on the flat roof: the materials follow (mended).
    geheel(*p.AantalPanelen, 12);
    EXPECT_DOUBLE_EQ(p.PlatDak->GetValue(), 240.0);
    kies(*p.LiggingDak, 4);
    EXPECT_DOUBLE_EQ(p.PlatDak->GetValue(), 0.0);
    geheel(*p.VerbruikElec, 2500);
    const int nodig = int(std::ceil(2500 / TZonnePaneel::GetOpbrengstPerPaneel(4)));
    EXPECT_TRUE(p.BenodigdePanelen->GetCaption().startsWith(QStringLiteral("Benodigd aantal panelen: %1    ( à ").arg(nodig)))
        << p.BenodigdePanelen->GetCaption().toStdString();
}

TEST_F(Zonnepanelen, OwnMoneyNeedsNoFinancingAndStillFindsTheBreakEven)
{
    Z *z = naarPagina();
    ASSERT_NE(z, nullptr);
    ZonnepanelenViewPlaneT &p = z->Plane();
    invullen(p, Z::EigenVermogen);
    EXPECT_DOUBLE_EQ(p.Benodigd->GetValue(), 0.0);
    EXPECT_FALSE(p.Rente->GetEnabled());
    EXPECT_FALSE(p.FinKosten->GetEnabled());
    EXPECT_TRUE(p.FinKosten->GetVisible());
    EXPECT_FALSE(p.Looptijd->GetEnabled());
    EXPECT_FALSE(p.TweeProcent->GetVisible());
    EXPECT_GT(p.TotaleKosten->GetValue(), 0.0);
    EXPECT_TRUE(p.BreakEven->GetCaption().endsWith(QStringLiteral(" maanden"))) << p.BreakEven->GetCaption().toStdString();
    // The total saving is kept in the stored number form for the main page.
    const QString opgeslagen = w.dossier().Besparingen.getItems(0).BesparingZonnepanelen.getValue();
    double besparing = 0;
    ASSERT_TRUE(BespaarRapportXML::AlsGetal(opgeslagen, besparing)) << opgeslagen.toStdString();
    EXPECT_FALSE(opgeslagen.contains(QLatin1Char('.')));
    EXPECT_EQ(p.TotaleBesparing->GetCaption(), FormatBedragKaal(besparing, true));
}

TEST_F(Zonnepanelen, TheTwoLoansShowTwoPercentAndTheEnergyLoanItsNotice)
{
    Z *z = naarPagina();
    ASSERT_NE(z, nullptr);
    ZonnepanelenViewPlaneT &p = z->Plane();
    invullen(p, Z::Energiebespaarlening);
    EXPECT_TRUE(p.Energiebespaarlening->GetVisible());
    EXPECT_TRUE(p.TweeProcent->GetVisible());
    EXPECT_FALSE(p.FinKosten->GetVisible());
    EXPECT_NEAR(p.Benodigd->GetValue(), p.TotaleKosten->GetValue() * 2 * 1.02, 0.01);
    kies(*p.TypeFinanciering, Z::Hypothecair);
    EXPECT_FALSE(p.Energiebespaarlening->GetVisible());
    EXPECT_TRUE(p.FinKosten->GetVisible());
    PageWizardT::type(*p.FinKosten, 500);
    EXPECT_NEAR(p.Benodigd->GetValue(), p.TotaleKosten->GetValue() + 500, 0.01);
}

TEST_F(Zonnepanelen, AnEmptyInterestIsPricedAtFourPercentAndAnEnteredZeroAtZero)
{
    Z *z = naarPagina();
    ASSERT_NE(z, nullptr);
    ZonnepanelenViewPlaneT &p = z->Plane();
    invullen(p, Z::Krediet);
    geheel(*p.Looptijd, 120);
    p.Rente->Clear();
    p.Rente->DoChange();
    const QString leeg = p.TotaleKostenReeks->GetCaption();
    PageWizardT::type(*p.Rente, 4);
    EXPECT_EQ(p.TotaleKostenReeks->GetCaption(), leeg);
    PageWizardT::type(*p.Rente, 0);
    EXPECT_NE(p.TotaleKostenReeks->GetCaption(), leeg);
    EXPECT_NE(p.TotaleKostenReeks->GetCaption(), QStringLiteral("?"));
    EXPECT_LT(BedragUitTekst(p.TotaleKostenReeks->GetCaption()), BedragUitTekst(leeg));
}

TEST_F(Zonnepanelen, ASeriesThatNeverPaysBackSaysSo)
{
    Z *z = naarPagina();
    ASSERT_NE(z, nullptr);
    ZonnepanelenViewPlaneT &p = z->Plane();
    invullen(p, Z::Krediet);
    PageWizardT::type(*p.PrijsElec, 0.1);
    PageWizardT::type(*p.StijgingElec, 0);
    PageWizardT::type(*p.Rente, 15);
    geheel(*p.Looptijd, 120);
    EXPECT_EQ(p.BreakEven->GetCaption(), QStringLiteral("<geen terugverdienpunt> "));
}

TEST_F(Zonnepanelen, FivePanelsAreRefusedAndTheNorthPassesWithItsWarning)
{
    Z *z = naarPagina();
    ASSERT_NE(z, nullptr);
    ZonnepanelenViewPlaneT &p = z->Plane();
    invullen(p, Z::Hypothecair);
    PageWizardT::type(*p.Rente, 3.5);
    geheel(*p.Looptijd, 240);
    geheel(*p.AantalPanelen, 5);
    EXPECT_EQ(p.BreakEven->GetCaption(), QStringLiteral("<te weinig gegevens> "));
    EXPECT_EQ(p.TotaleOpbrengst->GetCaption(), QStringLiteral("?"));
    w.dialogs.clear();
    w.forward();
    EXPECT_EQ(w.dialogs.texts().value(0), QStringLiteral("Geef het aantal panelen op"));
    ASSERT_EQ(w.page<Z>(), z);

    geheel(*p.AantalPanelen, 12);
    kies(*p.LiggingDak, 6);
    EXPECT_TRUE(p.BreakEven->GetCaption().endsWith(QStringLiteral(" maanden")));
    w.dialogs.clear();
    w.forward();
    // Accepted with the warning: the page was the last of the analysis.
    EXPECT_EQ(w.dialogs.texts().value(0), Z::kNoordWaarschuwing);
    EXPECT_EQ(w.dialogs.texts().value(1), PageWizardT::kAfsluiten);
    // Left: the inputs are in the dossier.
    const BesparingDataT &b = w.dossier().Besparingen.getItems(0);
    EXPECT_EQ(b.AantalPanelen.getValue(), 12);
    EXPECT_EQ(b.LiggingDak.getValue(), 6);
    EXPECT_EQ(b.TypeFinanciering.getValue(), int(Z::Hypothecair));
    EXPECT_EQ(b.LooptijdInMnd.getValue(), 240);
}

} // namespace zonnepanelen_test
