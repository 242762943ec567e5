// In the running program the survey item of a dossier opens the survey
// window with the history of the demonstration survey service
// (standins/si-kto, started here on a free loopback port).

#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelKantoorGeheimen.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/browse/KTOVensters.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/KantoorProgrammaTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

RegistryT ktoSleutel()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("KTO"), true);
}

TfrmKTO *openKtoVenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *kto = dynamic_cast<TfrmKTO *>(w); kto && kto->isVisible())
            return kto;
    return nullptr;
}

} // namespace

TEST(ProgramKTO, TheSurveyItemOpensTheSurveyWindowWithTheServicesHistory)
{
    QProcess dienst;
    dienst.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-kto")),
                 {QStringLiteral("--poort"), QStringLiteral("0")});
    ASSERT_TRUE(dienst.waitForStarted(10000));
    int poort = 0;
    while (poort == 0 && dienst.waitForReadyRead(10000))
        while (dienst.canReadLine()) {
            const QByteArray regel = dienst.readLine().trimmed();
            if (regel.startsWith("POORT "))
                poort = regel.mid(6).toInt();
        }
    ASSERT_GT(poort, 0);
    const std::optional<QString> vorigeHost = ktoSleutel().readString(QStringLiteral("Host"));
    ktoSleutel().writeString(QStringLiteral("Host"), QStringLiteral("http://127.0.0.1:%1").arg(poort));

    DefaultStartupServicesT services;
    DossierBrowseControllerT *controller = openKantoorProgramma(services, QStringLiteral("Adviseur"), false);
    ASSERT_NE(controller, nullptr);
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoor();
    ASSERT_NE(kantoor, nullptr);
    kantoor->SYDAan.setValue(true);
    kantoor->SYDNaam.setValue(QStringLiteral("demo"));
    // The office's password goes to a store of the test's own.
    QTemporaryDir geheimen;
    SecretStoreT store(geheimen.path());
    KantoorGeheimFieldT::setSecretStore(&store);
    kantoor->SYDPass.setGeheim(QStringLiteral("Demonstratie"));
    KantoorDatabaseT::getInstance()->saveKantoor();

    NewDossierDataT dossier;
    auto &alg = dossier.HuidigeSituatie.getObject().AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(2);
    alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Jan"));
    alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    alg.ClientGegevens.Geslacht.setValue(0);
    alg.ClientGegevens.HOEMailAdres.setValue(QStringLiteral("jan@demonstratie.nl"));

    QString titel;
    QStringList rij;
    QElapsedTimer klok;
    klok.start();
    QTimer kijker;
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        TfrmKTO *venster = openKtoVenster();
        if (!venster)
            return;
        if (venster->lvHistorie->topLevelItemCount() == 0 && klok.elapsed() < 15000)
            return;
        titel = venster->windowTitle();
        if (QTreeWidgetItem *eerste = venster->lvHistorie->topLevelItem(0))
            for (int k = 0; k < venster->lvHistorie->columnCount(); ++k)
                rij << eerste->text(k);
        const QString afdruk = qEnvironmentVariable("TARVO_KTO_SCREENSHOT");
        if (!afdruk.isEmpty()) {
            EXPECT_TRUE(venster->grab().save(afdruk));
        }
        venster->accept();
    });
    kijker.start(20);
    // The program's own hook of the browse window's "KTO versturen" and
    // "Klant onderzoek".
    ASSERT_TRUE(controller->dossierServices().sendSurvey);
    controller->dossierServices().sendSurvey(dossier, controller->form());
    kijker.stop();

    EXPECT_EQ(titel, QStringLiteral("Klant Tevredenheids Onderzoek"));
    ASSERT_EQ(rij.size(), 8);
    EXPECT_EQ(rij[1], QStringLiteral("Cliënt"));
    EXPECT_EQ(rij[2], QStringLiteral("Periodiek"));
    EXPECT_EQ(rij[3], QStringLiteral("14"));
    EXPECT_EQ(rij[4], QStringLiteral("Demonstratie jaarlijkse evaluatie"));

    sluitKantoorProgramma();
    KantoorGeheimFieldT::setSecretStore(nullptr);
    if (vorigeHost)
        ktoSleutel().writeString(QStringLiteral("Host"), *vorigeHost);
    else
        ktoSleutel().deleteValue(QStringLiteral("Host"));
    dienst.kill();
    dienst.waitForFinished(5000);
}
