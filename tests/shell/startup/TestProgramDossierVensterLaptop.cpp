// The dossier window and the calculation opened from it on the adviser's
// laptop (1366 × 768, where the suite runs), as she reaches them: the
// dossier window from the calculation's row of the browse window, the
// calculation by "Openen" in the dossier window. Each frame, title bar
// included, lies wholly on the screen's free area; so does every window the
// road shows on the way (the choice dialog among them).

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "shell/dossier/DossierVenster.h"
#include "ui/wizard/WizardView.h"

#include "tests/shell/startup/DossierVensterWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class ProgramDossierVensterLaptop : public ProgramWizardTest
{
protected:
    ProgramDossierVensterLaptop() : ProgramWizardTest(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        QString id;
        startMetDossier(QStringLiteral("Aankoop Vleuten"), QStringLiteral("Bakker"),
                        [&id](NewDossierDataT &aBerekening) { id = aBerekening.HypotheekId.getValue(); });
        DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
        auto storage = personen.newDossier();
        auto &d = static_cast<DossierDataT &>(*storage->getObject());
        d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Bakker"));
        d.HypArrayID.addNew().HypID.setValue(id);
        d.updateSummary();
        DossierDataT::saveOpened(*storage);
    }

    page_layout::LaptopVenstersT fLaptop;
};

void expectFrameOpScherm(const QWidget &aVenster, const char *aNaam)
{
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = page_layout::frameOpScherm(aVenster);
    EXPECT_GE(frame.top(), gebied.top()) << aNaam << ": the title bar in reach";
    EXPECT_LE(frame.bottom(), gebied.bottom()) << aNaam << ": the bottom edge on the screen";
    EXPECT_GE(frame.left(), gebied.left()) << aNaam;
    EXPECT_LE(frame.right(), gebied.right()) << aNaam;
}

TEST_F(ProgramDossierVensterLaptop, TheDossierWindowAndItsCalculationOpenWhollyOnTheScreen)
{
    TfrmDossier *venster = dossier_venster_walk::openDossierVenster(*this);
    ASSERT_NE(venster, nullptr);
    expectFrameOpScherm(*venster, "the dossier window");
    ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(*this, *venster, [](TFrmSynchroGegevens &) {}));
    QWidget &berekening = *wizard->View()->window();
    expectFrameOpScherm(berekening, "the calculation window");
    closeAnalysis();
}

} // namespace
