// The program's browse window sends a calculation to the help desk through
// the maker's central service: "Info" -> "&Berekening naar helpdesk" reaches
// the demonstration service (standins/si-centraal) with the mail body and
// the encrypted export.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/ExchangeCrypt.h"
#include "exchange/central/TarvoWebservice.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseDialogs.h"
#include "shell/browse/ImportDialogs.h"
#include "shell/browse/DossierBrowseController.h"
#include "ui/controls/FormRunner.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/EigenMachineInstellingen.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramHelpdesk, TheInfoMenuSendsTheCalculationToTheCentralService)
{
    // The central service's address goes into a copy of the machine
    // settings of this test's own, not into the build tree's shared file.
    const EigenMachineInstellingenT eigen;
    QTemporaryDir vang;
    centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path());
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("TarvoWebservice"), true);
    ASSERT_TRUE(reg.writeString(QStringLiteral("Host"), dienst.host()));

    ScriptedDialogServiceT dialogs;
    dialogs.addAnswer(IDOK); // "use this only when the help desk asks"
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(QStringLiteral("43"));

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    QString id;
    {
        auto storage = HypotheekDatabaseT::getInstance().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("43"));
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        NewDossierDataT::initialiseBerekening(item);
        item.Omschrijving.setValue(QStringLiteral("Aankoop"));
        dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop woning"));
        dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("de Vries"));
        storage->save();
        id = dossier.HypotheekId.getValue();
    }
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    form->pageController()->setCurrentIndex(form->listTabIndex());
    controller->refresh();
    for (int row = 0; row < controller->model().rowCount(); ++row)
        if (controller->model().keyAt(row) == id)
            form->selectRow(row);

    QAction *helpdesk = form->action(QStringLiteral("&Info"), QStringLiteral("&Berekening naar helpdesk"));
    ASSERT_NE(helpdesk, nullptr);
    ASSERT_TRUE(helpdesk->isEnabled()) << "the program installs the central service";
    {
        ScopedFormRunnerT runner([](QDialog &aDialog) {
            if (auto *vraag = qobject_cast<TfrmVraag *>(&aDialog))
                vraag->setAnswer(vraag->prompt() == BrowseExchangeTeksten::kOmschrijvingVraag
                                     ? QString()
                                     : QStringLiteral("jan@kantoor43.nl"));
            return int(QDialog::Accepted);
        });
        helpdesk->trigger();
    }
    // The question, and after the send what went where.
    EXPECT_EQ(dialogs.texts(), (QStringList{BrowseExchangeTeksten::kHelpdeskVraag,
                                            BrowseExchangeTeksten::HelpdeskVerstuurd(QStringLiteral("jan@kantoor43.nl"))}));

    const QStringList calls =
        QDir(vang.path()).entryList({QStringLiteral("centraal-SendExport-*.txt")}, QDir::Files, QDir::Name);
    ASSERT_EQ(calls.size(), 1) << QDir(vang.path()).entryList().join(',').toStdString();
    QFile verzoek(QDir(vang.path()).filePath(calls.first()));
    ASSERT_TRUE(verzoek.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(verzoek.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral(">jan@kantoor43.nl</emailKlant>")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Korte probleembeschrijving &quot;&quot;")) ||
                tekst.contains(QStringLiteral("Korte probleembeschrijving \"\"")))
        << tekst.toStdString();
    const QString bijlage = QDir(vang.path()).filePath(calls.first().chopped(4) + QStringLiteral("-bijlage.bin"));
    const QString plat = vang.filePath(QStringLiteral("plat.xml"));
    ASSERT_TRUE(DecryptExchangeFile(bijlage, plat, nullptr, kVastUitwisselWachtwoord));
    QFile p(plat);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.readAll().contains("<Dravelin"));

    QApplication::processEvents();
    const QString foto = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!foto.isEmpty()) {
        EXPECT_TRUE(form->grab().save(QString(foto).replace(QStringLiteral(".png"), QStringLiteral("-helpdesk.png"))));
    }
    form->close();
    HypotheekDatabaseT::releaseInstance();
}
