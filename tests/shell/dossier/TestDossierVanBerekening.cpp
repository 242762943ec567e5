// A dossier made from a stored calculation: the five refusals, the BSN
// dialog (eleven-test, keys, preview, the two BSN formats), the claim of the
// calculation released on every way out, and the window opened on the new
// dossier.

#include "tests/shell/dossier/DossierVensterTestSupport.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/dossier/DossierBSNDialoog.h"
#include "shell/dossier/DossierVanBerekening.h"
#include "shell/open/OpenBerekening.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dossier_wizard_test;
using namespace dossier_venster_test;
using namespace DossierVanBerekeningTeksten;

namespace {

class DossierVanBerekeningTest : public ::testing::Test
{
protected:
    DossierVanBerekeningTest()
    {
        openen.database = [this]() -> HypotheekDatabaseT & { return dossiers.database(); };
        openen.userName = [] { return QStringLiteral("Jan"); };
        services.openen = &openen;
        services.kantoornaam = [] { return QStringLiteral("KANTOOR1"); };
        services.openDossierWindow = [this](std::shared_ptr<BDEObjectTreeStorageT> aStorage) {
            vensters << PersoonsDossiersT::dossier(*aStorage).DossierID.getValue();
        };
    }

    QString berekening(const std::function<void(NewDossierDataT &)> &aVul)
    {
        auto s = dossiers.database().newDossier();
        auto &b = static_cast<NewDossierDataT &>(*s->getObject());
        b.initialiseNew(false, QStringLiteral("KANTOOR1"));
        b.BrowseOnlyGeboorteDatumClient.setValue(30000.0);
        vulBerekening(b);
        alg(huishouden(b)).ClientGegevens.Voornaam.setValue(QStringLiteral("C."));
        aVul(b);
        s->save();
        return b.HypotheekId.getValue();
    }
    static void alleen(NewDossierDataT &b)
    {
        alg(huishouden(b)).BurgerlijkeStaat.setValue(2);
        alg(huishouden(b)).PartnerAanwezig.setValue(false);
    }
    // The stored dossier, read back (kept while the test runs).
    DossierDataT &dossierVan(const QString &aDossierId)
    {
        gelezen.push_back(dossiers.personen().openDossier(aDossierId));
        EXPECT_TRUE(gelezen.back()) << aDossierId.toStdString();
        return PersoonsDossiersT::dossier(*gelezen.back());
    }
    QString bsn(const DossierDataT &aDossier, int aPersoon)
    {
        return aDossier.personenID.getItems(aPersoon).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Sofinummer.getValue();
    }
    bool vrij(const QString &anId) { return bool(dossiers.database().lock(anId, QStringLiteral("Piet"))); }

    ScopedClockOverrideT klok{46000.5};
    PersoonsDossiersT dossiers;
    ScriptedDialogServiceT dialogs;
    OpenBerekeningServicesT openen;
    DossierVanBerekeningServicesT services;
    QStringList vensters;
    std::vector<std::unique_ptr<BDEObjectTreeStorageT>> gelezen;
};

TEST_F(DossierVanBerekeningTest, AClientWithABsnAndNoPartnerGetsADossierWithoutTheDialog)
{
    const QString id = berekening([](NewDossierDataT &b) {
        alleen(b);
        alg(huishouden(b)).ClientGegevens.Sofinummer.setValue(QStringLiteral("123 456 782"));
    });
    ScopedFormRunnerT runner([](QDialog &) {
        ADD_FAILURE() << "no dialog";
        return int(QDialog::Rejected);
    });
    const QString dossierId = CreateDossierFromCalculation(id, true, services);
    ASSERT_FALSE(dossierId.isEmpty());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vensters, QStringList{dossierId});
    const DossierDataT &d = dossierVan(dossierId);
    ASSERT_EQ(d.personenID.getCount(), 1);
    EXPECT_EQ(bsn(d, 0), QStringLiteral("123456782")) << "taken from the calculation without blanks";
    EXPECT_EQ(d.DossierNaam.getValue(), QStringLiteral("Dossier van Dhr. C. Calc"));
    EXPECT_EQ(d.HypArrayID.getItems(0).HypID.getValue(), id.toUpper());
    EXPECT_TRUE(vrij(id)) << "the claim is released";
}

TEST_F(DossierVanBerekeningTest, AMissingPartnerBsnIsAskedAndStoredInThreeGroups)
{
    const QString id = berekening([](NewDossierDataT &b) {
        alg(huishouden(b)).ClientGegevens.Sofinummer.setValue(QStringLiteral("111.222.333"));
        alg(huishouden(b)).PartnerGegevens.Voornaam.setValue(QStringLiteral("P."));
    });
    QStringList voorgesteld;
    QString label;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TfrmDossierBSNdialog &>(aDialog);
        voorgesteld << d.edtBSNclient->text() << d.edtBSNpartner->text();
        label = d.lblBSNpartnerPre->text();
        EXPECT_FALSE(d.edtBSNpartner->isHidden());
        QTest::keyClicks(d.edtBSNpartner, QStringLiteral("12a3-45678"));
        EXPECT_EQ(d.edtBSNpartner->text(), QStringLiteral("12345678")) << "only digits";
        EXPECT_EQ(d.lblBSNpartnerPost->text(), QStringLiteral("( 12.34.56.78  )"));
        QTest::keyClicks(d.edtBSNpartner, QStringLiteral("9"));
        d.btnOk->click();
        EXPECT_EQ(d.result(), 0) << "12345678 followed by 9 fails the eleven-test";
        d.edtBSNpartner->setText(QStringLiteral("12345678"));
        d.btnOk->click();
        EXPECT_EQ(d.result(), 0) << "eight digits fail";
        d.edtBSNpartner->setText(QStringLiteral("123456782"));
        d.btnOk->click();
        return d.result();
    });
    const QString dossierId = CreateDossierFromCalculation(id, false, services);
    ASSERT_FALSE(dossierId.isEmpty());
    EXPECT_EQ(voorgesteld, (QStringList{"111222333", ""})) << "the known number without points";
    EXPECT_EQ(label, QStringLiteral("Burgerservicenummer van P. Calcpartner"));
    const QString ongeldig = QStringLiteral("Het opgegeven Burgerservicenummer van P. Calcpartner is geen geldig nummer.");
    EXPECT_EQ(dialogs.texts(), (QStringList{ongeldig, ongeldig}));
    EXPECT_TRUE(vensters.isEmpty()) << "not asked for";
    const DossierDataT &d = dossierVan(dossierId);
    ASSERT_EQ(d.personenID.getCount(), 2);
    EXPECT_EQ(bsn(d, 0), QStringLiteral("111 222 333")) << "typed numbers in three groups";
    EXPECT_EQ(bsn(d, 1), QStringLiteral("123 456 782"));
}

TEST_F(DossierVanBerekeningTest, ACancelledDialogMakesNoDossierAndReleasesTheCalculation)
{
    const QString id = berekening([](NewDossierDataT &b) { alleen(b); });
    ScopedFormRunnerT runner([](QDialog &aDialog) {
        auto &d = static_cast<TfrmDossierBSNdialog &>(aDialog);
        EXPECT_TRUE(d.edtBSNpartner->isHidden());
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(CreateDossierFromCalculation(id, true, services).isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{DossierBSNTeksten::kGeannuleerd});
    EXPECT_TRUE(dossiers.personen().getDossiersForHypotheek(id.toUpper()).empty());
    EXPECT_TRUE(dossiers.personen().getDossiersForHypotheek(id).empty());
    EXPECT_TRUE(vrij(id));
}

TEST_F(DossierVanBerekeningTest, TheRefusalsEndTheActionWithTheirMessage)
{
    const QString zonderGeboorte = berekening([](NewDossierDataT &b) {
        alleen(b);
        b.BrowseOnlyGeboorteDatumClient.setValue(0.0);
    });
    const QString geopendDoorPiet = berekening([](NewDossierDataT &b) { alleen(b); });
    auto slot = dossiers.database().lock(geopendDoorPiet, QStringLiteral("Piet"));
    ASSERT_TRUE(slot);
    const std::pair<QString, QString> cases[] = {
        {QString(), kGeenSelectie},
        {QStringLiteral("ONBEKEND"), kNietIngeladen},
        {zonderGeboorte, kGeenGegevens},
        {geopendDoorPiet, kGeopend.arg(QStringLiteral("Piet"))},
    };
    for (const auto &[id, melding] : cases) {
        dialogs.clear();
        EXPECT_TRUE(CreateDossierFromCalculation(id, true, services).isEmpty()) << id.toStdString();
        EXPECT_EQ(dialogs.texts(), QStringList{melding});
    }
    EXPECT_TRUE(vensters.isEmpty());
}

TEST_F(DossierVanBerekeningTest, ACalculationInAnotherDossierAsksFirst)
{
    const QString id = berekening([](NewDossierDataT &b) {
        alleen(b);
        alg(huishouden(b)).ClientGegevens.Sofinummer.setValue(QStringLiteral("123456782"));
    });
    ASSERT_FALSE(CreateDossierFromCalculation(id, false, services).isEmpty());
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    EXPECT_TRUE(CreateDossierFromCalculation(id, false, services).isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{kAlGekoppeld});
    dialogs.addAnswer(IDYES);
    EXPECT_FALSE(CreateDossierFromCalculation(id, false, services).isEmpty());
    EXPECT_EQ(dossiers.personen().getDossiersForHypotheek(id.toUpper()).size(), 2u);
}

TEST(DossierBSN, TheElevenTestAndTheFormat)
{
    TfrmDossierBSNdialog d;
    ScriptedDialogServiceT dialogs;
    const std::pair<const char *, bool> cases[] = {
        {"123456782", true}, {"123456789", false}, {"12345678", false}, {"1234567820", false}, {"", false}};
    for (const auto &[nummer, geldig] : cases) {
        d.setResult(0);
        d.edtBSNpartner->hide();
        d.edtBSNclient->setMaxLength(20);
        d.edtBSNclient->setText(QString::fromLatin1(nummer));
        d.btnOkClick();
        EXPECT_EQ(d.result() == QDialog::Accepted, geldig) << nummer;
    }
    EXPECT_EQ(TfrmDossierBSNdialog::Opgemaakt(QStringLiteral("123456782")), QStringLiteral("123 456 782"));
}

} // namespace
