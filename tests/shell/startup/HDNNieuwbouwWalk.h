#pragma once

// The couple buying a new build, from a fresh dossier to HDN.4, as a new
// adviser walks it on the shipped data: logged in as the office's
// administrator the installation made, she presses "Nieuwe berekening
// aanmaken" in the browse window, types Jeroen and Lotte on tab "Persoon",
// their jobs on tab "Inkomen" and their rent on tab "Onderpand"; on the
// main page she starts a new mortgage calculation, picks "Nieuwbouw" on the
// dashboard, types the new build on o.4, picks it on the collateral choice,
// types the passing date on H.1, her fee and H.3, takes Oranjebank on M.1
// and an annuity part on C.1. For the application she goes back to the
// dossier page, switches the HDN validation on in its menu "HDN" and picks
// tab "HDN". Nothing of the household is set in the dossier by the walk.

#include "core/base/Dates.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/wizard/WizardView.h"

#include <QPushButton>

#include <optional>

#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/NieuwbouwWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/WoningInvoer.h"

#include <gtest/gtest.h>

class ProgramHDNNieuwbouwWalk : public ProgramWizardTest
{
protected:
    explicit ProgramHDNNieuwbouwWalk(TDateTime aNu) : ProgramWizardTest(aNu) { gebruiker = QStringLiteral("Admin"); }

    void SetUp() override
    {
        // The product layer and the lenders' rules as the start-up builds
        // them, on the shipped product database.
        services.startProductBuild();
        services.waitForProductBuild();
        ASSERT_NO_FATAL_FAILURE(startZonderDossier());
        fKantoor.emplace();
    }
    void TearDown() override
    {
        fKantoor.reset();
        ProgramWizardTest::TearDown();
    }

    QString meldingen() const { return hdn_aanvraag::meldingen(*this); }
    QString code() const { return hdn_aanvraag::code(*this); }

    // The new calculation from the browse window and the household on its
    // tabs; the walk then stands past tab "Onderpand".
    void typHuishouden()
    {
        ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
        wizard->View()->resize(1280, 900);
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::echtparenDeVries()));
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, {inkomen_invoer::jeroen()}, {inkomen_invoer::lotte()}));
        // The living situation was chosen on the person pages.
        ASSERT_NO_FATAL_FAILURE(selectTab(tabOnderpand));
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typOnderpandTab(*this, woning_invoer::huurwoningDeVries()));
    }

    // The new build typed on o.4 (its "Koop- aanneemsom" the price H.3
    // takes) and the extra work typed on H.3; a walk may change them before
    // it starts.
    woning_invoer::GekochteWoningT fNieuwbouw = woning_invoer::nieuwbouwAlmere();
    double fMeerwerk = 0;
    // The notary's role picked on H.1 ("Rol van de notaris"); 0 leaves it at
    // "Geen selectie". The fresh office has no notary to pick.
    int fNotarisRol = 0;

    // The calculation for the new build, from the main page's "Nieuwe
    // hypotheekberekening" to M.1 with Oranjebank chosen: the dashboard,
    // o.4, the collateral choice, H.1 with the passing date 1-3-2027, the
    // fee of € 1.000 and H.3 (the contract price, by default € 425.000,
    // with NHG and € 20.000 of their own money, and any extra work).
    void naarMaximaal()
    {
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, QStringLiteral("Nieuwbouw Almere")));
        page<InventarisatiePageControllerT>()->KiesAdvies(QStringLiteral("btnNieuwbouw"));
        forward();
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typGekochteWoning(*this, fNieuwbouw));
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        int bouwkavel = -1;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Bouwkavel")))
                bouwkavel = i;
        ASSERT_GE(bouwkavel, 0) << items.join(QLatin1Char('|')).toStdString();
        keuze->KiesOnderpand(bouwkavel);
        forward();
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, QStringLiteral("Nieuwbouw Almere"), MakeDate(1, 3, 2027)));
        if (fNotarisRol != 0) {
            ScenarioSelectieViewPlaneT &h1 = page<ScenarioSelectiePageControllerT>()->Plane();
            h1.cmbxRolNotaris->SetValue(fNotarisRol);
            h1.cmbxRolNotaris->DoChange();
        }
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
        ASSERT_NE(h3, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
        nieuwbouw_walk::typH3(h3->Plane(), fNieuwbouw.marktwaarde, true, 20000);
        if (fMeerwerk > 0) {
            h3->Plane().edtMeerwerk->SetValue(fMeerwerk);
            h3->Plane().edtMeerwerk->DoChange();
            h3->Plane().edtMeerwerk->DoExit();
        }
        forward();
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i)
            forward();
        auto *maximaal = page<MaximaalPageControllerT>();
        ASSERT_NE(maximaal, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
        // The adviser clicks Oranjebank's row.
        int oranjebank = -1;
        for (int r = 1; r < maximaal->RijAantal(); ++r)
            if (maximaal->Grid().Cel(mkID, r) == QLatin1String("OB"))
                oranjebank = r;
        ASSERT_GT(oranjebank, 0);
        maximaal->SelecteerRegel(oranjebank);
        ASSERT_EQ(maximaal->GekozenId(), QStringLiteral("OB"));
    }

    // C.1: the lender's annuity part for the whole loan.
    void kiesAnnuiteit()
    {
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
        const QStringList codes = overzicht->Codes(overzicht->Plane().GetLening(0));
        ASSERT_FALSE(codes.isEmpty());
        QString annuitair = codes.first();
        for (const QString &c : codes)
            if (c.endsWith(QStringLiteral("ANN")))
                annuitair = c;
        overzicht->KiesLening(0, annuitair);
    }

    // "Volgende" from the construction to the scenario results, each page
    // answered as the walk to HDN.4 answers it.
    void totResultaten()
    {
        hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1");
    }

    // Back to the dossier page ("|<"), the HDN validation switched on in
    // its menu "HDN", the advice item opened and tab "HDN" picked.
    void naarTabHDN()
    {
        dialogs.addAnswer(IDYES);
        wizard->View()->HomeButton()->click();
        run();
        ASSERT_NE(page<NewDossierMainPageControllerT>(), nullptr) << meldingen().toStdString();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::zetHDNValidatieAan(*this));
        dialogs.clear();
        pickAndGoForward(DossierNode::kAdviesItem);
        selectTab(tabHDN);
    }

    // The shipped product database for the walk, with its lenders'
    // arrangements, as the program's start-up installs it.
    VerscheeptProductDbT fProductDb;
    // The office record as the walk found it, back afterwards.
    std::optional<hdn_aanvraag::BewaardKantoorT> fKantoor;
};
