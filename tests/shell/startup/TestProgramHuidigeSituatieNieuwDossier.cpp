// The current situation of a fresh dossier, in the running program: a new
// calculation from the browse window, "Huidige situatie" picked on its tree
// while the dossier holds no calculation yet, the household typed and a
// savings account on the tab "Vermogen", the analysis closed. The program
// works on a stand-in calculation there; nothing of it may reach the
// adviser: not the window's title, not the lists of calculations, not the
// dossier. The savings typed reach the own money's specification of the
// first advice made afterwards.

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/SpaargeldInvoer.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using nieuw_advies::meldingen;

class ProgramHuidigeSituatieNieuwDossier : public ProgramWizardTest
{
protected:
    ProgramHuidigeSituatieNieuwDossier() : ProgramWizardTest(MakeDate(29, 12, 2026) + 0.4) {}

    // Every text the adviser sees of the dossier's calculations: the
    // window's title and the list's fields of the stored dossier.
    static void zonderStandIn(const QString &aTekst, const char *aWaar)
    {
        EXPECT_FALSE(aTekst.contains(QStringLiteral("fake"), Qt::CaseInsensitive))
            << aWaar << ": " << aTekst.toStdString();
    }
};

TEST_F(ProgramHuidigeSituatieNieuwDossier, TheStandInCalculationNeverReachesTheTitleTheListsOrTheDossier)
{
    ASSERT_NO_FATAL_FAILURE(startZonderDossier());
    ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
    zonderStandIn(wizard->Caption(), "title after the household");
    EXPECT_TRUE(wizard->Caption().contains(QStringLiteral("Dossier van E. Jansen"))) << wizard->Caption().toStdString();
    ASSERT_NO_FATAL_FAILURE(spaargeld_invoer::typSpaargeld(*this, QStringLiteral("Spaarrekening"), 12500));
    zonderStandIn(wizard->Caption(), "title after the savings");
    closeAnalysis();

    auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
    ASSERT_NE(storage, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*storage->getObject());
    EXPECT_EQ(dossier.Scenarios.getCount(), 0) << "no calculation was made";
    zonderStandIn(dossier.BrowseOnlyOmschrijving.getValue(), "the dossier's description");
    zonderStandIn(dossier.getDossierNaam(), "the dossier's name");
    EXPECT_TRUE(dossier.BrowseOnlySoortAanvraag.isNull() || dossier.BrowseOnlySoortAanvraag.getValue() != 6)
        << "no loose scenario was made";
    const AnalyseBestaandeVoorzieningenDataT &voorzieningen = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                                  .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    ASSERT_GE(voorzieningen.BestaandeSpaartegoeden.getCount(), 1);
    EXPECT_EQ(voorzieningen.BestaandeSpaartegoeden.getItems(0).HuidigeWaarde.getValue(), 12500);
    for (int rij = 0; rij < browse->model().rowCount(); ++rij)
        for (int kolom = 0; kolom < browse->model().columnCount(); ++kolom)
            zonderStandIn(browse->model().index(rij, kolom).data().toString(), "the browse list");
}

// A single who rents and has typed no home: the main page's tree lists no
// property, not the main property's empty record as a home of € 0.
TEST_F(ProgramHuidigeSituatieNieuwDossier, ARentersFreshDossierListsNoPropertyOfNoValue)
{
    ASSERT_NO_FATAL_FAILURE(startZonderDossier());
    ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarHoofdpagina(*this));
    auto *hoofd = page<NewDossierMainPageControllerT>();
    ASSERT_NE(hoofd, nullptr);
    QTreeWidgetItem *onderpanden = hoofd->FindNode(DossierNode::kOnderpanden);
    ASSERT_NE(onderpanden, nullptr);
    QStringList kinderen;
    for (int i = 0; i < onderpanden->childCount(); ++i)
        kinderen << onderpanden->child(i)->text(0);
    EXPECT_TRUE(kinderen.isEmpty()) << kinderen.join('|').toStdString();
    EXPECT_EQ(onderpanden->text(0), QStringLiteral("Potentiële onderpanden (0)"));
    EXPECT_EQ(hoofd->FindNode(DossierNode::kEigenOnderpand), nullptr);
}

} // namespace
