// A calculation's change date, as the browse window and the dossier window
// show it, moves only when the adviser changed something: a saved
// calculation opened from the list and closed again, at once or after a page
// only looked at, keeps the date it had; a description typed on the dashboard
// and kept on closing stamps the moment of the closing.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/VeldInvoer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace wijzigingsdatum {

const TDateTime kNu = MakeDate(15, 12, 2026) + 0.4;
// When the calculation was last changed, before the test opens it.
const TDateTime kEerder = MakeDate(2, 11, 2026) + 0.6;

class ProgramWijzigingsdatum : public ProgramWizardTest
{
protected:
    ProgramWijzigingsdatum() : ProgramWizardTest(kNu) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Dossier Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &aDossier) {
            auto &item = vulDossierJansen(aDossier, 0, QStringLiteral("Aankoop Dorpsstraat 21"));
            item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
            aDossier.WijzigingsDatum.setValue(kEerder);
        });
        id = browse->model().keyAt(0);
        ASSERT_EQ(opgeslagenDatum(), kEerder);
    }

    // The change date the dossier database holds.
    std::optional<TDateTime> opgeslagenDatum() const
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(id);
        if (!identifier)
            return std::nullopt;
        auto storage = db.openStorage(identifier.get(), true);
        auto *dossier = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
        if (!dossier)
            return std::nullopt;
        return dossier->WijzigingsDatum.getValue();
    }

    // Closed by the door button, every question answered Ja.
    void sluit()
    {
        dialogs.clear();
        dialogs.addAnswer(IDYES);
        dialogs.addAnswer(IDYES);
        wizard->View()->CloseButton()->click();
        run();
        for (int i = 0; i < 200 && wizard; ++i)
            QTest::qWait(5);
        EXPECT_FALSE(wizard) << "closed";
    }

    QString id;
};

struct BezoekT
{
    const char *naam;
    // To the dashboard of the advice item, and what is typed there.
    bool naarDashboard;
    const char *getypt;
    bool gewijzigd;
};

TEST_F(ProgramWijzigingsdatum, MovesOnlyWhenTheAdviserChangedSomething)
{
    const BezoekT bezoeken[] = {
        {"opened and closed at once", false, nullptr, false},
        {"the dashboard only looked at", true, nullptr, false},
        {"the description typed on the dashboard", true, "Aankoop Kerkstraat 3", true},
        // Once more after the change: the date the change stamped stays.
        {"the dashboard looked at once more", true, nullptr, false},
    };
    TDateTime verwacht = kEerder;
    int uur = 0;
    for (const BezoekT &bezoek : bezoeken) {
        SCOPED_TRACE(bezoek.naam);
        // Each visit an hour later than the one before.
        const TDateTime moment = kNu + (++uur) / 24.0;
        ScopedClockOverrideT klokNu(moment);
        ASSERT_NO_FATAL_FAILURE(openFromBrowse());
        if (bezoek.naarDashboard) {
            ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
            auto *dashboard = page<InventarisatiePageControllerT>();
            ASSERT_NE(dashboard, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            if (bezoek.getypt) {
                veld_invoer::typ(*dashboard->Plane().edtOmschrijving, QString::fromUtf8(bezoek.getypt));
                ASSERT_TRUE(dashboard->Modified());
            }
        }
        ASSERT_NO_FATAL_FAILURE(sluit());
        if (bezoek.gewijzigd)
            verwacht = moment;
        const std::optional<TDateTime> datum = opgeslagenDatum();
        ASSERT_TRUE(datum);
        EXPECT_NEAR(*datum, verwacht, 1.0 / 86400) << FormatDateTimeText(QStringLiteral("dd-mm-yyyy hh:nn:ss"), *datum).toStdString();
    }
}

} // namespace wijzigingsdatum
