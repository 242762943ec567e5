// Own money put into a purchase stays with the calculation when the adviser
// copies it on the main page ("Kopieer geselecteerd onderdeel") and turns the
// copy into a new build on its dashboard: each kind of advice has a financing
// of its own, and the copy's new-build financing starts with the own money
// of the existing-home purchase it was made from. The original keeps its own.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/advice/NewDossierMain.h"

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const QString kOrigineel = QStringLiteral("Aankoop Dorpsstraat 21");
constexpr double kEigenGeld = 10000.0;

class ProgramKopieEigenGeld : public ProgramWizardTest
{
protected:
    ProgramKopieEigenGeld() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Dossier Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &aDossier) {
            auto &item = vulDossierJansen(aDossier, 2, kOrigineel);
            item.SoortScenario.setValue(ssAankoopBestaandeBouw);
            item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
            item.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(kEigenGeld);
        });
        id = browse->model().keyAt(0);
        ASSERT_NO_FATAL_FAILURE(openFromBrowse());
    }

    // The dossier as the dossier database holds it.
    static std::unique_ptr<BDEObjectTreeStorageT> opgeslagen(const QString &anId)
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(anId);
        return identifier ? db.openStorage(identifier.get(), true) : nullptr;
    }

    QString id;
};

TEST_F(ProgramKopieEigenGeld, ACopyTurnedIntoANewBuildKeepsTheOwnMoney)
{
    auto *hoofd = page<NewDossierMainPageControllerT>();
    ASSERT_NE(hoofd, nullptr);
    ASSERT_NO_FATAL_FAILURE(pick(DossierNode::kAdviesItem));
    hoofd->Plane().Form().tlbtnCopy->trigger();
    run();
    const NewDossierDataT &dossier = *wizard->GetDossierData();
    ASSERT_EQ(dossier.Scenarios.getCount(), 2);
    ASSERT_EQ(dossier.Scenarios.getHypotheekBerekening(1).Omschrijving.getValue(), QStringLiteral("Kopie ") + kOrigineel);
    ASSERT_DOUBLE_EQ(dossier.Scenarios.getHypotheekBerekening(1).getEigenGeld(), kEigenGeld) << "the copy carries it";

    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem + 1));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dashboard->GekozenKnop(), QStringLiteral("btnBestaandeBouw"));
    dashboard->KiesAdvies(QStringLiteral("btnNieuwbouw"));
    forward();
    ASSERT_NE(page<InventarisatiePageControllerT>(), dashboard) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    const HypotheekBerekeningItemDataT &kopie = dossier.Scenarios.getHypotheekBerekening(1);
    EXPECT_EQ(int(kopie.SoortScenario.getValue()), int(ssAankoopNieuwbouw));
    EXPECT_DOUBLE_EQ(kopie.getEigenGeld(), kEigenGeld) << "the new build's financing starts with the own money";
    const HypotheekBerekeningItemDataT &origineel = dossier.Scenarios.getHypotheekBerekening(0);
    EXPECT_EQ(int(origineel.SoortScenario.getValue()), int(ssAankoopBestaandeBouw));
    EXPECT_DOUBLE_EQ(origineel.getEigenGeld(), kEigenGeld);

    // Stored so: reopened, the copy's financing still holds it.
    const auto bewaard = opgeslagen(id);
    auto *root = bewaard ? dynamic_cast<NewDossierDataT *>(bewaard->getObject()) : nullptr;
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->Scenarios.getCount(), 2);
    EXPECT_DOUBLE_EQ(root->Scenarios.getHypotheekBerekening(1).AankoopNieuwbouw.getNieuwbouw().EigenGeld.getValue(),
                     kEigenGeld);
}

// Own money typed for the new build itself is not overwritten by going back
// to the existing-home purchase and forth again: each keeps its own once
// both hold one.
TEST_F(ProgramKopieEigenGeld, OwnMoneyTheNewKindHoldsAlreadyStays)
{
    HypotheekBerekeningItemDataT &item = wizard->GetDossierData()->Scenarios.getHypotheekBerekening(0);
    item.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(2500.0);
    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    dashboard->KiesAdvies(QStringLiteral("btnNieuwbouw"));
    forward();
    ASSERT_NE(page<InventarisatiePageControllerT>(), dashboard) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(int(item.SoortScenario.getValue()), int(ssAankoopNieuwbouw));
    EXPECT_DOUBLE_EQ(item.getEigenGeld(), 2500.0);
    EXPECT_DOUBLE_EQ(item.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.getValue(), kEigenGeld);
}

} // namespace
