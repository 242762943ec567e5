// The adviser's tool windows of the walk at the two screens advisers have
// (a laptop of 1366 × 768 and 1600 × 1000): none asks more room than the
// screen has, and laid out there none cuts off a label, a column header or
// a cell, shows an amount without its thousands point or an English word of
// the list below. The planners, the solar-panel calculator and its results.

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tools/planners/ANWHiaatPlanner.h"
#include "tools/planners/PensioenPlanner.h"
#include "tools/planners/WIAPlanner.h"
#include "tools/planners/WWPlanner.h"
#include "tools/solar/ServiceZonnecellen.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/shell/startup/PageLayoutCheck.h"

#include <QDialog>
#include <QSize>

#include <gtest/gtest.h>

namespace {

const QSize kSchermen[] = {{1366, 768}, {1600, 1000}};

// A picture of the window as checked, for whoever looks at it: into the
// folder TARVO_SWEEP_SCREENSHOTS names, when it does.
void foto(QWidget &aVenster, const QString &aNaam, const QSize &aScherm)
{
    const QString map = qEnvironmentVariable("TARVO_SWEEP_SCREENSHOTS");
    if (!map.isEmpty()) {
        EXPECT_TRUE(aVenster.grab().save(
            QStringLiteral("%1/%2-%3x%4.png").arg(map, aNaam).arg(aScherm.width()).arg(aScherm.height())));
    }
}

void sweep(QWidget &aVenster, const QString &aNaam, const QStringList &someWoorden)
{
    for (const QSize &scherm : kSchermen) {
        page_layout::expectVensterPast(aVenster, scherm, aNaam, someWoorden);
        foto(aVenster, aNaam, scherm);
    }
}

// English and internal words the walk met in the program's own texts.
const QStringList kEngelseWoorden = {"Lock", "Unlock", "View", "view", "Wizard", "Template", "Break Even",
                                     "MS-Word", "Export", "Close", "Cancel", "Save", "Settings"};

class ProgramVensterSweep : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    template <class ControllerT> void planner(const QString &aNaam)
    {
        ControllerT controller([](const QString &) { return true; });
        sweep(controller.venster(), aNaam, kEngelseWoorden);
        controller.venster().hide();
    }

    const ScopedClockOverrideT fKlok{MakeDate(30, 12, 2026) + 0.5};
    ScriptedDialogServiceT fMeldingen;
};

TEST_F(ProgramVensterSweep, ThePlannersFitBothScreens)
{
    planner<PensioenPlannerControllerT>(QStringLiteral("Lang-leven"));
    planner<ANWHiaatPlannerControllerT>(QStringLiteral("ANW-hiaat"));
    planner<WIAHiaatPlannerControllerT>(QStringLiteral("WIA-hiaat"));
    planner<WWPlannerControllerT>(QStringLiteral("WW"));
}

TEST_F(ProgramVensterSweep, TheSolarPanelCalculatorAndItsResultsFitBothScreens)
{
    TFrmServiceZonnecellen venster;
    sweep(venster, QStringLiteral("Zonnecellen"), kEngelseWoorden);
    int getoond = 0;
    ScopedFormRunnerT runner([&getoond](QDialog &aResultaten) {
        sweep(aResultaten, QStringLiteral("Besparingsoverzicht"), kEngelseWoorden);
        ++getoond;
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(venster.btnBerekenClick());
    EXPECT_EQ(getoond, 1);
    venster.hide();
}

} // namespace
