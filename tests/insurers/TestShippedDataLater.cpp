// The shipped product data does not run out: as long after the build as the
// shipped data must last, every module of the families still prices what it
// prices on the run's today, with the dates of the case moved along, and so
// does every funeral module. A dated row
// that expires (a rate accepted for a number of days, a tariff valid until
// a day) shows here as a module that answered today and refuses later.
//
// The modules priced by a premium service reach a demonstration service of
// the test's own, named in a copy of the machine settings: the build tree's
// settings name the service on this machine's fixed port, where another
// program (a developer's ./run, the work run of another tree) starts and
// stops one when it likes, and a module that found it for today and lost it
// later would fail here by chance.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "products/controller/BlackboxController.h"
#include "insurers/onderlinge/OnderlingeBegrafenisverzekering.h"
#include "products/contract/UitvaartBlackbox.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"
#include "tests/support/RunKlok.h"
#include "tests/support/StandinDienst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

BlackboxRegistryT alleFamilies()
{
    BlackboxRegistryT r;
    registreerAlleFamilies(r);
    return r;
}

// The build tree's machine settings, copied into a folder of the test's own,
// with the settings the demonstration service's installer makes (another
// program's walk may hold other values in the shared file meanwhile) moved
// from its fixed port to a service the test starts, for as long as the
// object lives.
class EigenPremiedienstT
{
    // The universal calculation service's row of standins/demodiensten.txt.
    static constexpr const char *kVastAdres = "http://127.0.0.1:48150";

public:
    EigenPremiedienstT()
    {
        EXPECT_TRUE(fMap.isValid() && fRegistratie.isValid());
        const QString bestand = QStringLiteral("registry-machine.ini");
        const QString gedeeld = PlatformPathsT::machineSettingsFolder() + bestand;
        if (QFileInfo::exists(gedeeld)) {
            EXPECT_TRUE(QFile::copy(gedeeld, fMap.filePath(bestand)));
        }

        const QString installeerder = QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-uws"));
        EXPECT_EQ(QProcess::execute(installeerder, {QStringLiteral("--registreer"), fRegistratie.path()}), 0);
        const QSettings registratie(fRegistratie.filePath(bestand), QSettings::IniFormat);
        QSettings eigen(fMap.filePath(bestand), QSettings::IniFormat);
        const QStringList sleutels = registratie.allKeys();
        EXPECT_FALSE(sleutels.isEmpty());
        for (const QString &sleutel : sleutels)
            eigen.setValue(sleutel, registratie.value(sleutel).toString().replace(QLatin1String(kVastAdres), fDienst.host()));
        // The universal service has no setting there: its default is the
        // fixed port too.
        eigen.setValue(QStringLiteral("Software/Dravelin/Tarvo/UWS/Adres"), fDienst.host() + QStringLiteral("/UWS.svc"));
        eigen.sync();
        EXPECT_EQ(eigen.status(), QSettings::NoError);
        PlatformPathsT::setMachineSettingsFolder(fMap.path());
    }
    ~EigenPremiedienstT() { PlatformPathsT::setMachineSettingsFolder(QString()); }
    EigenPremiedienstT(const EigenPremiedienstT &) = delete;
    EigenPremiedienstT &operator=(const EigenPremiedienstT &) = delete;

private:
    QTemporaryDir fMap;
    QTemporaryDir fRegistratie;
    standintest::StandinDienstT fDienst{QStringLiteral("standins/si-uws")};
};

// The positions that gave a figure (a premium or a capital) for the
// standard case of a client of 40 whose 20-year policy starts on the 1st of
// the month after the clock's today.
std::set<int> positiesMetUitkomst(BlackboxControllerT &aController, const QString &aCode)
{
    std::set<int> posities;
    std::unique_ptr<VerzekeringBlackboxT> module = aController.CreateVerzekeringBlackbox(aCode);
    if (!module)
        return posities;
    const TDateTime start = NextMonthStart(Today() + 1);
    const QStringList dekkingen = module->info().infoRisicoDekkingen;
    zetClient(*module, 0, AddMonths(-40 * 12, start), dekkingen.isEmpty() ? QString() : dekkingen.first(), 100000);
    zetLooptijd(*module, 240);
    module->set(&InvoerT::invoerAanvangstDatum, start);
    module->set(&InvoerT::invoerPremie, 150.0);
    module->set(&InvoerT::invoerKapitaal, 100000.0);
    module->set(&InvoerT::invoerRendement, 4.0);
    module->set(&InvoerT::invoerHypotheekRente, 4.0);
    module->set(&InvoerT::invoerLeningBedrag, 100000.0);
    module->set(&InvoerT::invoerLeningLooptijdMaanden, 240);
    module->set(&InvoerT::invoerRentevastMaanden, 120);
    module->set(&InvoerT::invoerPremieDepotRente, 3.0);
    module->invoerDirect().invoerLijfrenteUitkering = 500;
    module->invoerDirect().invoerLijfrenteAantalVerz = 1;
    module->invoerDirect().invoerlijfrenteBegindatumOpbouw = start;
    module->invoerDirect().invoerLijfrenteBeginDatumUitkering = AddMonths(240, start);
    std::vector<int> mogelijk;
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        if (module->UitgangsPositie().mogelijk(p))
            mogelijk.push_back(p);
    if (module->VerzekeringsVorm() == 4)
        mogelijk.push_back(22);
    for (int positie : mogelijk) {
        int antwoord = 1;
        try {
            antwoord = module->bereken(positie);
        } catch (...) {
            continue;
        }
        if (antwoord != 1 && (module->GetUitvoerPremie() > 0 || module->GetUitvoerKapitaal() > 0))
            posities.insert(positie);
    }
    return posities;
}

// The moment the shipped data must still hold.
TDateTime geleverdeDataHorizon()
{
    return tarvo::test::maandenNaBouwdag(tarvo::test::kGeldigheidGeleverdeDataMaanden);
}

} // namespace

TEST(ShippedDataLater, EveryProductModuleStillPricesThreeYearsAfterTheBuild)
{
    const bridgetest::StandinProgrammaMapT standins;
    const EigenPremiedienstT dienst;
    BlackboxControllerT controller(sharedTestProductDb(), alleFamilies());

    std::map<QString, std::set<int>> vandaag;
    for (const VerzekeringModuleInfoT &info : familieRegistry().modules())
        vandaag[info.code] = positiesMetUitkomst(controller, info.code);

    const ScopedClockOverrideT klok(geleverdeDataHorizon());
    int metUitkomst = 0;
    for (const auto &[code, posities] : vandaag) {
        if (posities.empty())
            continue;
        ++metUitkomst;
        const std::set<int> dan = positiesMetUitkomst(controller, code);
        for (int positie : posities)
            EXPECT_TRUE(dan.count(positie)) << code.toStdString() << " gives no figure from position " << positie
                                            << " three years after the build";
    }
    // Most modules price the standard case; the Onderlinge products (their
    // rate row is dated) among them.
    EXPECT_GE(metUitkomst, 100);
    for (const char *code : {"OLLYF", "OLDS", "OLSV"})
        EXPECT_FALSE(vandaag[QString::fromLatin1(code)].empty()) << code;
    // And those priced by a premium service, on every run alike.
    for (const char *code : {"KBORV", "KBORVXPV", "BNDORV", "AEGOVRWS"})
        EXPECT_FALSE(vandaag[QString::fromLatin1(code)].empty()) << code;
}

TEST(ShippedDataLater, EveryFuneralModuleStillPricesThreeYearsAfterTheBuild)
{
    const bridgetest::StandinProgrammaMapT standins;
    const EigenPremiedienstT dienst;
    BlackboxControllerT controller(sharedTestProductDb(), alleFamilies());
    const ScopedClockOverrideT klok(geleverdeDataHorizon());
    QStringList codes;
    for (const UitvaartModuleInfoT &info : controller.registry().uitvaartModules()) {
        SCOPED_TRACE(info.code.toStdString());
        codes << info.code;
        std::unique_ptr<UitvaartBlackboxT> module = controller.CreateUitvaartBlackbox(info.code);
        ASSERT_TRUE(module);
        module->Leeftijd = 50;
        module->setKapitaal(5000).setPremieTermijn(1).setGeslacht(1);
        // The Onderlinge module prices through its engine, on the policy's
        // own start (from the clock) and birth date.
        if (auto *og = dynamic_cast<OnderlingeBegrafenisverzekeringBBT *>(module.get())) {
            og->setGeboortedatum(AddMonths(-50 * 12, og->Ingangsdatum)).setPremieduur(240);
            EXPECT_EQ(og->berekenPremie(), 0) << og->Foutmelding.toStdString();
            EXPECT_GT(og->Premie, 0);
        } else {
            EXPECT_GT(module->premieMaandTot85(), 0);
        }
    }
    EXPECT_TRUE(codes.contains(QStringLiteral("OGUV")));
}
