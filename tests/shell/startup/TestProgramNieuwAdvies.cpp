// The first advice of a fresh dossier as the adviser reaches it: a new
// calculation from the browse window, the household typed on the tab
// "Persoon", back on the tab "Dossier" the main page's "Nieuwe
// hypotheekberekening", the dashboard with the calculation's description and
// the purchase of an existing home, the home bought, the collateral choice
// and H.1, where the passing date is asked (and refused while empty). What
// the stored dossier holds of the calculation once the analysis is closed.

#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"

#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"

#include <gtest/gtest.h>

namespace {

using nieuw_advies::meldingen;
using veld_invoer::typ;

class ProgramNieuwAdvies : public ProgramWizardTest
{
protected:
    ProgramNieuwAdvies() : ProgramWizardTest(MakeDate(29, 12, 2026) + 0.4) {}
};

TEST_F(ProgramNieuwAdvies, AFreshDossierReachesH1ThroughTheMainPagesNewCalculationAndTheDashboard)
{
    const QString omschrijving = QStringLiteral("Aankoop Utrecht");
    const TDateTime passeerdatum = MakeDate(1, 3, 2027);
    ASSERT_NO_FATAL_FAILURE(startZonderDossier());
    ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
    // The window an adviser may have: the pictures show whole pages.
    wizard->View()->resize(1280, 800);
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));

    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
    page<InventarisatiePageControllerT>()->KiesAdvies(QStringLiteral("btnBestaandeBouw"));
    schermafdruk(QStringLiteral("-dashboard"));
    dialogs.clear();
    forward();

    // The home bought, as little as the page asks to go on.
    auto *woning = page<OnderpandItemPageControllerT>();
    ASSERT_NE(woning, nullptr) << meldingen(*this).toStdString();
    OnderpandViewPlaneT &o = woning->Plane();
    typ(*o.Straatnaam, QStringLiteral("Kerkstraat"));
    typ(*o.Huisnummer, QStringLiteral("3"));
    typ(*o.Plaats, QStringLiteral("Utrecht"));
    o.VVW->SetValue(400000.0);
    o.VVW->DoChange();
    o.VVW->DoExit();
    o.SoortWoning->SetValue(1);
    o.SoortWoning->DoChange();
    forward();

    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << meldingen(*this).toStdString();
    const QStringList woningen = keuze->Plane().Form().pnlOnderpandKeuze->items();
    const int gekocht = int(woningen.indexOf(QStringLiteral("Kerkstraat 3 Utrecht, bestaande bouw, marktwaarde: € 400.000")));
    ASSERT_GE(gekocht, 0) << woningen.join('|').toStdString();
    keuze->KiesOnderpand(gekocht);
    forward();

    // H.1 will not go on without a passing date.
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << meldingen(*this).toStdString();
    dialogs.clear();
    forward();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr);
    EXPECT_TRUE(meldingen(*this).contains(
        QStringLiteral("Er moet een passeerdatum worden opgegeven en deze moet in de toekomst liggen.")))
        << meldingen(*this).toStdString();

    ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, passeerdatum));
    schermafdruk(QStringLiteral("-h1-passeerdatum"));
    dialogs.clear();
    forward();
    EXPECT_EQ(page<ScenarioSelectiePageControllerT>(), nullptr) << meldingen(*this).toStdString();
    EXPECT_NE(page<AdviesVergoedingPageControllerT>(), nullptr) << meldingen(*this).toStdString();

    closeAnalysis();
    auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
    ASSERT_NE(storage, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*storage->getObject());
    ASSERT_EQ(dossier.Scenarios.getCount(), 1);
    const HypotheekBerekeningItemDataT &item = dossier.Scenarios.getHypotheekBerekening(0);
    EXPECT_EQ(item.Omschrijving.getValue().toStdString(), omschrijving.toStdString());
    EXPECT_EQ(item.Ingangsdatum.getValue(), passeerdatum);
    const HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    EXPECT_FALSE(hs.HypVerledenClient.getObject().OudRegimeSaldo.isNull());
    EXPECT_EQ(hs.HypVerledenClient.getObject().OudRegimeSaldo.getValue(), 0.0);
}

} // namespace
