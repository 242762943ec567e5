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
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"

namespace dashboard_walk {

inline void voorbijDashboard(ProgramWizardTest &aTest)
{
    ASSERT_NE(aTest.page<InventarisatiePageControllerT>(), nullptr)
        << aTest.dialogs.texts().join('|').toStdString();
    aTest.forward();
    ASSERT_EQ(aTest.page<InventarisatiePageControllerT>(), nullptr)
        << aTest.dialogs.texts().join('|').toStdString();
}

inline void voorbijAanvullingen(ProgramWizardTest &aTest)
{
    for (int i = 0; i < 4; ++i)
        if (aTest.page<AankoopBestaandeBouwGegevensPageControllerT>() ||
            aTest.page<VerbouwinggegevensPageControllerT>() ||
            aTest.page<ZachteCriteriaInventarisatiePage1ControllerT>() ||
            aTest.page<MaximaalPageControllerT>())
            aTest.forward();
}

} // namespace dashboard_walk
