#pragma once

// A dossier whose property is a new build, in the program with the shipped
// product database, and the adviser's road to its situation page H.3: the
// browse window, the advice item, the collateral choice (the new build
// decides the kind of calculation), H.1 and the advice fee.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QTemporaryDir>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace nieuwbouw_walk {

// H.3 as the adviser types it: the contract price, NHG and the own money
// brought in.
inline void typH3(AankoopNieuwbouwViewPlaneT &p, double anAanneemsom, bool anNHG, double anEigenGeld)
{
    p.edtAanneemsom->SetValue(anAanneemsom);
    p.edtAanneemsom->DoChange();
    p.edtAanneemsom->DoExit();
    p.chckbxNHG->SetValue(anNHG);
    p.chckbxNHG->DoChange();
    p.edtEigenGeld->SetValue(anEigenGeld);
    p.edtEigenGeld->DoChange();
    p.edtEigenGeld->DoExit();
}

} // namespace nieuwbouw_walk

class ProgramNieuwbouwTest : public ProgramWizardTest
{
protected:
    // The clock stands on aNu; the calculation starts on anIngang.
    ProgramNieuwbouwTest(TDateTime aNu, TDateTime anIngang) : ProgramWizardTest(aNu), fIngang(anIngang) {}

    // What a test adds to the dossier before it is stored.
    virtual void vulVerder(NewDossierDataT &) {}

    void SetUp() override
    {
        // The shipped product database, with its lenders' arrangements, as
        // the program's start-up installs it.
        ASSERT_TRUE(fData.isValid());
        fPad.emplace(ProductDbInstallerT::install(fData.path() + QStringLiteral("/")));
        startMetDossier(QStringLiteral("Nieuwbouw De Vries"), QStringLiteral("De Vries"), [this](NewDossierDataT &d) {
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
            h.ClientGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1990));
            h.BurgerlijkeStaat.setValue(2);
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
            OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
            bouw.Straat.setValue(QStringLiteral("Bouwkavel"));
            bouw.Huisnummer.setValue(QStringLiteral("7"));
            bouw.Plaats.setValue(QStringLiteral("Almere"));
            bouw.VVW.setValue(380000);
            bouw.Nieuwbouw.setValue(true);
            hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Nieuwbouw Almere"));
            item.Ingangsdatum.setValue(fIngang);
            vulVerder(d);
        });
    }

    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        fPad.reset();
    }

    // anOpDossierscherm runs on the dossier page, before the advice item is
    // opened (the HDN menu's validation switch works only there);
    // anOpDashboard on the dashboard, before it is left (its tiles).
    void naarSituatiepagina(const std::function<void()> &anOpDossierscherm = {},
                            const std::function<void()> &anOpDashboard = {})
    {
        openFromBrowseWithoutMessages();
        if (anOpDossierscherm)
            anOpDossierscherm();
        pickAndGoForward(DossierNode::kAdviesItem);
        // With HDN validation on the advice item starts with the inventory's
        // steps; the adviser picks the tab "Hypotheek" (whose step starts
        // at the collateral choice), else the dashboard comes first.
        if (wizard->GetRequiredCheck()) {
            selectTab(tabHypotheek);
        } else {
            if (anOpDashboard)
                anOpDashboard();
            dashboard_walk::voorbijDashboard(*this);
        }
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Bouwkavel")))
                keuze->KiesOnderpand(i);
        forward();
        auto *selectie = page<ScenarioSelectiePageControllerT>();
        ASSERT_NE(selectie, nullptr) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(selectie->Plane().GroupBox3->GetCaption(), QStringLiteral("Hypotheek (Aankoop nieuwbouw)"));
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
    }

    static void typH3(AankoopNieuwbouwViewPlaneT &p, double anAanneemsom, bool anNHG, double anEigenGeld)
    {
        nieuwbouw_walk::typH3(p, anAanneemsom, anNHG, anEigenGeld);
    }

private:
    TDateTime fIngang;
    QTemporaryDir fData;
    std::optional<ScopedProductDbPadT> fPad;
};
