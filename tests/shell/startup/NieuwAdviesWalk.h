#pragma once

// The road of a fresh dossier to its first advice, as the adviser walks it.
// A new calculation from the browse window holds the household only: its
// main page's tree has no advice item. The adviser goes back to the tab
// "Dossier" (where the main page stands) and presses the main page's
// "Nieuwe hypotheekberekening": the advice item is made, picked on the tree,
// and the wizard goes forward to the dashboard, where the calculation's
// description is typed and the kind of advice chosen. The start date
// (field "Ingangsdatum", shown as "Passeerdatum:") is asked later, on the
// calculation's situation page H.1 after the home bought (o.4, for a
// purchase) and the collateral choice.

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/VeldInvoer.h"

#include "pages/dashboard/InventarisatiePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nieuw_advies {

inline QString meldingen(const ProgramWizardTest &aTest)
{
    return aTest.dialogs.texts().join(QLatin1Char('|'));
}

using veld_invoer::typ;

// The adviser clicks the tab "Dossier": the main page shows.
inline void naarHoofdpagina(ProgramWizardTest &aTest)
{
    if (aTest.page<NewDossierMainPageControllerT>())
        return;
    QTabBar *tabs = aTest.wizard->View()->Tabs()->tabBar();
    ASSERT_TRUE(aTest.wizard->View()->IsTabVisible(tabInventarisatie));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabInventarisatie).center());
    aTest.run();
    ASSERT_NE(aTest.page<NewDossierMainPageControllerT>(), nullptr) << meldingen(aTest).toStdString();
}

// From wherever the walk stands to the dashboard of a new advice item, its
// description typed there (an empty text keeps the proposed one).
inline void naarDashboard(ProgramWizardTest &aTest, const QString &anOmschrijving)
{
    ASSERT_NO_FATAL_FAILURE(naarHoofdpagina(aTest));
    auto *hoofd = aTest.page<NewDossierMainPageControllerT>();
    TfrmNewDossierMain &form = hoofd->Plane().Form();
    auto *knop = qobject_cast<QToolButton *>(form.DossierToolBar()->widgetForAction(form.tlbrNewHypBer));
    ASSERT_NE(knop, nullptr);
    ASSERT_TRUE(knop->isVisible() && knop->isEnabled());
    const int items = aTest.wizard->GetDossierData()->Scenarios.getCount();
    aTest.dialogs.clear();
    QTest::mouseClick(knop, Qt::LeftButton);
    aTest.run();
    ASSERT_EQ(aTest.wizard->GetDossierData()->Scenarios.getCount(), items + 1);
    auto *dashboard = aTest.page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << meldingen(aTest).toStdString();
    if (!anOmschrijving.isEmpty())
        typ(*dashboard->Plane().edtOmschrijving, anOmschrijving);
}

// On the calculation's situation page H.1: the passing date ("Passeerdatum",
// the calculation's start date) typed, and the exemption of the new regime
// ("Bedrag vrijstelling nieuw regime", which the page will not leave empty)
// where the dossier has none yet; the description checked as the dashboard
// left it.
inline void typPasseerdatum(ProgramWizardTest &aTest, const QString &anOmschrijving, TDateTime aPasseerdatum,
                            double aVrijstelling = 0.0)
{
    auto *selectie = aTest.page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr) << meldingen(aTest).toStdString();
    ScenarioSelectieViewPlaneT &p = selectie->Plane();
    if (!anOmschrijving.isEmpty()) {
        EXPECT_EQ(p.edtOmschrijving->GetText(), anOmschrijving);
    }
    p.clndrIngangsdatum->SetValue(aPasseerdatum);
    p.clndrIngangsdatum->DoChange();
    p.clndrIngangsdatum->DoExit();
    if (p.edtOudRegimeSaldo->IsEmpty()) {
        p.edtOudRegimeSaldo->SetValue(aVrijstelling);
        p.edtOudRegimeSaldo->DoChange();
        p.edtOudRegimeSaldo->DoExit();
    }
}

} // namespace nieuw_advies
