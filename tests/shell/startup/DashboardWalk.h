#pragma once

// The pages a walk through a calculation's tab "Hypotheek" passes on its
// way: the dashboard in front of the calculation's step, the pages that
// follow the advice fee: the situation page of a purchase of an existing
// home (with its defaults), the special tax situation and the soft criteria
// (the starting points always ask for the second; the third unless the
// adviser's setting skips it), and the maximum page that ends the step.

#include "tests/shell/startup/ProgramWizardTest.h"

#include "pages/mortgage/addon/VerbouwinggegevensPage.h"
#include "pages/mortgage/addon/ZachteCriteriaPage.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "model/ModelBerekeningItem.h"
#include "pages/mortgage/maximum/MaximaalPage.h"

namespace dashboard_walk {

// A purchase asks for the home bought after the dashboard; a walk whose
// dossier holds that home goes on past it. (A walk that means another kind
// of calculation chooses it on the dashboard.)
inline void voorbijNieuweWoning(ProgramWizardTest &aTest)
{
    if (!aTest.page<OnderpandItemPageControllerT>())
        return;
    aTest.forward();
    ASSERT_EQ(aTest.page<OnderpandItemPageControllerT>(), nullptr)
        << aTest.dialogs.texts().join('|').toStdString();
}

// On the collateral choice the adviser picks the dossier's home whose
// address starts with the street given; no such home leaves the choice as
// the page made it.
inline void kiesOnderpand(OnderpandKeuzePageControllerT &aKeuze, const QString &aStraat)
{
    const QStringList items = aKeuze.Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(aStraat))
            aKeuze.KiesOnderpand(i);
}

inline void voorbijDashboard(ProgramWizardTest &aTest)
{
    ASSERT_NE(aTest.page<InventarisatiePageControllerT>(), nullptr)
        << aTest.dialogs.texts().join('|').toStdString();
    aTest.forward();
    ASSERT_EQ(aTest.page<InventarisatiePageControllerT>(), nullptr)
        << aTest.dialogs.texts().join('|').toStdString();
    voorbijNieuweWoning(aTest);
}

// The adviser chooses the arrangement M.1 is left with: the calculation's
// own when the grid shows it, otherwise the first row the lenders take.
inline void kiesArrangement(ProgramWizardTest &aTest)
{
    auto *maximaal = aTest.page<MaximaalPageControllerT>();
    if (!maximaal)
        return;
    const MaximaalGridT &grid = maximaal->Grid();
    const HypotheekBerekeningItemDataT *item = aTest.wizard->GetBerekeningItem();
    const QString eigen = item ? item->ArrangementId.getValue() : QString();
    int mogelijk = 0;
    for (int r = 1; r < maximaal->RijAantal(); ++r) {
        if (!eigen.isEmpty() && grid.Cel(mkID, r) == eigen) {
            maximaal->SelecteerRegel(r);
            return;
        }
        if (mogelijk == 0 && grid.Cel(mkExplain, r) == QLatin1String("1"))
            mogelijk = r;
    }
    if (mogelijk > 0)
        maximaal->SelecteerRegel(mogelijk);
}

inline void voorbijAanvullingen(ProgramWizardTest &aTest)
{
    for (int i = 0; i < 4; ++i) {
        kiesArrangement(aTest);
        if (aTest.page<AankoopBestaandeBouwGegevensPageControllerT>() ||
            aTest.page<VerbouwinggegevensPageControllerT>() ||
            aTest.page<ZachteCriteriaInventarisatiePage1ControllerT>() ||
            aTest.page<MaximaalPageControllerT>())
            aTest.forward();
    }
}

} // namespace dashboard_walk
