// The intermediary's side of the head-office exchange in the running
// program, against the demonstration head office (standins/
// si-hoofdkantoor on a free loopback port, named in the office record):
// "Beeld" -> "Communicatiekanaal instellen" shows the installation's lenders
// and keeps the choice in "CommMijTP.ini"; "HKTP Tussenpersoon" ->
// "Documenten naar Hoofdkantoor..." sends the chosen document, which the
// head office opens with the exchange pass phrase; "Check Hoofdkantoor
// (Eenmalig)" takes in that the head office took the application into
// treatment; "Documenten van Hoofdkantoor..." fetches what it placed;
// "Aanvraag afgehandeld" refuses a sent application with the status text.
// "Controle hoofdkantoor (periodiek)" runs the poll thread: the status bar
// says it checks, the row the head office took into treatment shows it,
// and closing the window ends the thread ("End Thread" in its log).

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/SecretStore.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "exchange/headoffice/CommunicatieKeuze.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/CommunicatieSelectie.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/support/TestSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kKantoor = QStringLiteral("43");

// The demonstration head office, its state in a folder of the test's own.
class HoofdkantoorDienstT
{
public:
    explicit HoofdkantoorDienstT(const QString &aWachtwoord)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SI_SCENARIO"));
        env.insert(QStringLiteral("SI_UITWISSEL_WACHTWOORD"), aWachtwoord);
        env.insert(QStringLiteral("SI_HOOFDKANTOOR_MAP"), map.path());
        fProces.setProcessEnvironment(env);
        fProces.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-hoofdkantoor")),
                      {QStringLiteral("--poort"), QStringLiteral("0")});
        if (!fProces.waitForStarted(10000))
            return;
        while (poort == 0 && fProces.waitForReadyRead(10000))
            while (fProces.canReadLine()) {
                const QByteArray regel = fProces.readLine().trimmed();
                if (regel.startsWith("POORT "))
                    poort = regel.mid(6).toInt();
            }
    }
    ~HoofdkantoorDienstT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }
    // Stops and continues the process: a head office that does not answer
    // for a while.
    void houdStil(bool aStil)
    {
        ::kill(pid_t(fProces.processId()), aStil ? SIGSTOP : SIGCONT);
    }
    QTemporaryDir map;
    int poort = 0;

private:
    QProcess fProces;
};

QString bewaarAanvraag()
{
    auto storage = HypotheekDatabaseT::getInstance().newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    dossier.initialiseNew(false, kKantoor);
    dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop Dravelinweg"));
    dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen"));
    dossier.HKId.setValue(QStringLiteral("2"));
    // Sent earlier: the list watches it.
    dossier.TPStatusTP.setValue(1);
    dossier.HKStatusTP.setValue(1);
    storage->save();
    return dossier.HypotheekId.getValue();
}

// The settings and the office record the walk changes, put back however
// it ends: they outlive the test in the process and the program folder.
// The exchange's pass phrase is configured as the one in force, so walks
// of other test programs sharing the program folder's settings encrypt and
// decrypt as before.
struct TussenpersoonOmgevingT
{
    TussenpersoonOmgevingT()
    {
        auto &i = EnvironmentInstellingenObjectT::getInstance();
        vorigWachtwoord = i.getUitwisselWachtwoord();
        wachtwoord = vorigWachtwoord.isEmpty() ? QStringLiteral("Wandeling-wachtwoord") : vorigWachtwoord;
        SecretStoreT::instance().put(QString::fromLatin1(kUitwisselGeheim), wachtwoord);
        i.getRegistry(true, true).writeString(QStringLiteral("TussenpersoonId"), QStringLiteral("TP-WALK"));
        ini = QDir(i.getIniFolder()).filePath(QStringLiteral("CommMijTP.ini"));
        QFile::remove(ini);
    }
    ~TussenpersoonOmgevingT()
    {
        auto &i = EnvironmentInstellingenObjectT::getInstance();
        if (vorigWachtwoord.isEmpty())
            SecretStoreT::instance().remove(QString::fromLatin1(kUitwisselGeheim));
        i.getRegistry(true, true).deleteValue(QStringLiteral("TussenpersoonId"));
        if (KantoorDatabaseT *db = KantoorDatabaseT::getInstance())
            if (KantoorDataT *kantoor = db->getKantoorData()) {
                kantoor->WebserviceAdres.setValue(QString());
                db->saveKantoor();
            }
        QFile::remove(ini);
        CommunicatieKeuzeHandlerT::Vergeet();
        TopLevelControllerManagerT::getInstance().clear();
        QCoreApplication::processEvents();
        HypotheekDatabaseT::releaseInstance();
        KantoorDatabaseT::releaseInstance();
    }
    QString ini;
    QString vorigWachtwoord;
    QString wachtwoord;
};

void schermafdruk(QWidget &aVenster, const QString &aNaam)
{
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(aVenster.grab().save(QString(file).replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"))));
    }
}

} // namespace

TEST(ProgramTussenpersoon, TheChannelWindowAndTheDocumentSendingWorkAgainstTheHeadOffice)
{
    ScriptedDialogServiceT dialogs;
    TussenpersoonOmgevingT omgeving;
    HoofdkantoorDienstT hk(omgeving.wachtwoord);
    ASSERT_GT(hk.poort, 0);
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(kKantoor);
    instellingen.setIntoNietMeerTonen(true);

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    services.startProductBuild();
    services.waitForProductBuild();
    // The office record names the head office's service.
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    kantoor->WebserviceAdres.setValue(QStringLiteral("127.0.0.1:%1").arg(hk.poort));
    KantoorDatabaseT::getInstance()->saveKantoor();
    const QString id = bewaarAanvraag();
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();

    // "Communicatiekanaal instellen": every lender of the installation, the
    // first set to "Rechtstreeks".
    QAction *kanaal = form->action(QStringLiteral("B&eeld"), QStringLiteral("Communicatiekanaal instellen"));
    ASSERT_NE(kanaal, nullptr);
    EXPECT_TRUE(kanaal->isEnabled());
    QString eerste;
    int rijen = 0;
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            auto &venster = static_cast<TfrmCommunicatieSelectie &>(aVenster);
            rijen = venster.rijCount();
            if (rijen == 0)
                return int(QDialog::Rejected);
            const QList<QPushButton *> knoppen = venster.knoppen(0);
            EXPECT_EQ(knoppen.size(), 3) << "no head offices named: three buttons";
            knoppen.first()->click();
            eerste = knoppen.first()->property("geldverstrekker").toString();
            venster.resize(700, 500);
            schermafdruk(venster, QStringLiteral("-communicatiekanaal"));
            return int(QDialog::Accepted);
        });
        kanaal->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmCommunicatieSelectie")});
    }
    EXPECT_GT(rijen, 5) << "the shipped lenders";
    QFile ini(omgeving.ini);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(ini.readAll()).startsWith(QStringLiteral("[VIAFUNDER]\nids=") + eerste +
                                                             QStringLiteral(",\n\n[VIAHOOFDKANTOOR]\nids=\n")));
    EXPECT_FALSE(CommunicatieKeuzeHandlerT::Instance().ViaHoofdkantoor(eerste));

    // "Documenten naar Hoofdkantoor..." on the calculation in the
    // intermediary's list.
    form->pageController()->setCurrentIndex(form->tussenpersoonTabIndex());
    for (int row = 0; row < controller->model().rowCount(); ++row)
        if (controller->model().keyAt(row) == id)
            form->selectRow(row);
    ASSERT_EQ(controller->getSelectedKey(), id);
    QTemporaryDir bron;
    const QString document = QDir(bron.path()).filePath(QStringLiteral("loonstrook.pdf"));
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 demonstratie loonstrook");
    }
    {
        ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); },
                                 [&](const OpenFileRequestT &) { return document; });
        QAction *zend = form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Documenten naar Hoofdkantoor..."));
        ASSERT_NE(zend, nullptr);
        EXPECT_TRUE(zend->isEnabled());
        zend->trigger();
        EXPECT_EQ(runner.fileQuestions(), QStringList{QStringLiteral("Geef de locatie van het bestand aan")});
    }
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het document is ontvangen op het hoofdkantoor.")});
    QFile ontvangen(QDir(hk.map.path()).filePath(id + QStringLiteral("/VOORHK/loonstrook.pdf")));
    ASSERT_TRUE(ontvangen.open(QIODevice::ReadOnly)) << "the head office holds the document";
    EXPECT_EQ(ontvangen.readAll(), QByteArray("%PDF-1.4 demonstratie loonstrook"));
    schermafdruk(*form, QStringLiteral("-tussenpersoon"));

    // The head office takes the application into treatment and places a
    // letter for the intermediary.
    const QDir hkDossier(QDir(hk.map.path()).filePath(id));
    for (const auto &[naam, inhoud] : {std::pair<const char *, QByteArray>{"status", "hksInBenadeling"},
                                       {"behandelaar", "acceptant-hk"},
                                       {"VOORTP/brief.pdf", "%PDF-1.4 demonstratie brief"}}) {
        QDir().mkpath(QFileInfo(hkDossier.filePath(QString::fromLatin1(naam))).path());
        QFile f(hkDossier.filePath(QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    dialogs.clear();
    controller->refresh();
    form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Controle hoofdkantoor (eenmalig)"))->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    {
        auto identifier = HypotheekDatabaseT::getInstance().store().findStorageIdentifier(id);
        ASSERT_TRUE(identifier);
        auto storage = HypotheekDatabaseT::getInstance().openStorage(identifier.get(), true);
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        EXPECT_EQ(dossier.HKStatusTP.getValue(), 2) << "In Behandeling";
        EXPECT_EQ(dossier.HKAcceptantTP.getValue(), QStringLiteral("acceptant-hk"));
    }
    dialogs.addAnswer(IDYES);
    form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Documenten van Hoofdkantoor..."))->trigger();
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("brief.pdf")));
    QFile brief(QDir(instellingen.getRapportUitvoerFolder()).filePath(id + QStringLiteral("/Van Hoofdkantoor brief.pdf")));
    ASSERT_TRUE(brief.open(QIODevice::ReadOnly)) << brief.fileName().toStdString();
    EXPECT_EQ(brief.readAll(), QByteArray("%PDF-1.4 demonstratie brief"));

    // "Aanvraag afgehandeld" on a sent application: the status text.
    dialogs.clear();
    form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Aanvraag afgehandeld"))->trigger();
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("De aanvraag kan alleen maar op afgehandeld worden gezet indien de status  \"Gestopt\"")))
        << dialogs.texts().first().toStdString();
}

namespace {

// Spins the event loop until aKlaar holds (at most 30 s).
bool wachtInProgramma(const std::function<bool()> &aKlaar)
{
    QElapsedTimer tijd;
    tijd.start();
    while (!aKlaar()) {
        if (tijd.elapsed() > 30000)
            return false;
        QEventLoop lus;
        QTimer::singleShot(5, &lus, &QEventLoop::quit);
        lus.exec();
    }
    return true;
}

} // namespace

TEST(ProgramTussenpersoon, ThePeriodicCheckShowsItsWorkRefreshesTheRowAndEndsWithTheWindow)
{
    ScriptedDialogServiceT dialogs;
    TussenpersoonOmgevingT omgeving;
    HoofdkantoorDienstT hk(omgeving.wachtwoord);
    ASSERT_GT(hk.poort, 0);
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(kKantoor);
    instellingen.setIntoNietMeerTonen(true);
    instellingen.setHKTPPollMinuten(60);
    instellingen.setHKTPPollSeconden(0);
    const QString logPad = QDir(PlatformPathsT::logFolder()).filePath(QStringLiteral("threadlogging.txt"));
    QFile::remove(logPad);

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    services.startProductBuild();
    services.waitForProductBuild();
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    kantoor->WebserviceAdres.setValue(QStringLiteral("127.0.0.1:%1").arg(hk.poort));
    KantoorDatabaseT::getInstance()->saveKantoor();
    const QString id = bewaarAanvraag();
    // The head office took it into treatment.
    const QDir hkDossier(QDir(hk.map.path()).filePath(id));
    QDir().mkpath(hkDossier.path());
    for (const auto &[naam, inhoud] :
         {std::pair<const char *, QByteArray>{"status", "hksInBenadeling"}, {"behandelaar", "acceptant-hk"}}) {
        QFile f(hkDossier.filePath(QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    form->resize(1700, 520);
    form->pageController()->setCurrentIndex(form->tussenpersoonTabIndex());
    const auto rij = [&]() -> const BrowseRowT * {
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (controller->model().keyAt(row) == id)
                return controller->model().rowAt(row);
        return nullptr;
    };
    ASSERT_NE(rij(), nullptr) << "the sent application is in the intermediary's list";
    EXPECT_EQ(rij()->text(bfHKStatusTP), QStringLiteral("1"));

    // Switched on while the head office does not answer: the status bar
    // says the check is running, the single check is off meanwhile.
    QAction *periodiek = form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Controle hoofdkantoor (periodiek)"));
    QAction *eenmalig = form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Controle hoofdkantoor (eenmalig)"));
    ASSERT_NE(periodiek, nullptr);
    ASSERT_NE(eenmalig, nullptr);
    hk.houdStil(true);
    periodiek->trigger();
    EXPECT_TRUE(periodiek->isChecked());
    EXPECT_FALSE(eenmalig->isEnabled());
    QLabel *status = form->statusPanel(4);
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(wachtInProgramma([&] { return status->text() == QStringLiteral("Bezig met controleren status op hoofdkantoor..."); }));
    schermafdruk(*form, QStringLiteral("-periodiek"));

    // The head office answers: the pass takes in the treatment, the list is
    // read again, the status text is cleared.
    hk.houdStil(false);
    ASSERT_TRUE(wachtInProgramma([&] { return rij() && rij()->text(bfHKStatusTP) == QStringLiteral("2"); }))
        << "the row shows In Behandeling";
    EXPECT_TRUE(status->text().isEmpty());
    schermafdruk(*form, QStringLiteral("-in-behandeling"));
    {
        auto identifier = HypotheekDatabaseT::getInstance().store().findStorageIdentifier(id);
        ASSERT_TRUE(identifier);
        auto storage = HypotheekDatabaseT::getInstance().openStorage(identifier.get(), true);
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        EXPECT_EQ(dossier.HKAcceptantTP.getValue(), QStringLiteral("acceptant-hk"));
        EXPECT_TRUE(dossier.LockedBy.getValue().isEmpty());
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // Closing the window ends the thread; the next window starts without
    // the check, as this walk leaves the setting.
    controller->writeAutoPollFlag(false);
    form->close();
    QFile log(logPad);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << logPad.toStdString();
    const QStringList regels = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(regels.size(), 3);
    EXPECT_TRUE(regels.first().endsWith(QStringLiteral(" Start Thread")));
    EXPECT_TRUE(regels.filter(QStringLiteral("Status verandering")).size() == 1) << regels.join('|').toStdString();
    EXPECT_TRUE(regels.last().endsWith(QStringLiteral(" End Thread")));
}
