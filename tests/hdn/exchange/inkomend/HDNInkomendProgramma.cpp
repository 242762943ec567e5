// A workstation that works through the HDN in folder, as a program of its
// own for the incoming messages' reliability tests: one pass, then it ends.
// With "--stop <point>" it kills itself (SIGKILL, nothing cleaned up) the
// first time the pass reaches that point: "bijlage" (halfway through
// writing an attachment), "opslaan" (inside the dossier's save, its
// transaction open) or "opgeslagen" (saved, the message not yet filed).
//
//   hdninkomend --map <folder> --klok <day count> [--stop <point>]
//               (--sqlite <dossier file> --kestrum <file> | --pgsql "<libpq text>" --schema <s> --kestrum-schema <s>)
//
// <folder> holds hdn/outdir, hdnin/indir, rapport and data, as the tests'
// fixture lays them out. It prints "klaar <software error 0/1>" at the end,
// or "fout <message>".

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/QueryCache.h"
#include "tests/model/databases/TestHypotheekMapping.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <iostream>

namespace {

[[noreturn]] void stop()
{
    std::cout.flush();
    std::raise(SIGKILL);
    std::abort();
}

// Kills the program inside the save's transaction, right after the lock test.
class StopInOpslaanT : public BDESaveConditionT
{
public:
    explicit StopInOpslaanT(std::shared_ptr<BDESaveConditionT> anInner) : fInner(std::move(anInner)) {}
    void check(BDEObjectStoreT &aStore) override
    {
        if (fInner)
            fInner->check(aStore);
        stop();
    }
    void refused(BDEObjectTreeStorageT &aStorage, const ESaveRefusedError &aRefusal) override
    {
        if (fInner)
            fInner->refused(aStorage, aRefusal);
    }

private:
    std::shared_ptr<BDESaveConditionT> fInner;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString map, sqlite, pgsql, schema, kestrum, kestrumSchema, stopPunt;
    double klok = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &naam = args[i];
        const QString &waarde = args[i + 1];
        if (naam == QLatin1String("--map"))
            map = waarde;
        else if (naam == QLatin1String("--sqlite"))
            sqlite = waarde;
        else if (naam == QLatin1String("--pgsql"))
            pgsql = waarde;
        else if (naam == QLatin1String("--schema"))
            schema = waarde;
        else if (naam == QLatin1String("--kestrum"))
            kestrum = waarde;
        else if (naam == QLatin1String("--kestrum-schema"))
            kestrumSchema = waarde;
        else if (naam == QLatin1String("--stop"))
            stopPunt = waarde;
        else if (naam == QLatin1String("--klok"))
            klok = waarde.toDouble();
    }
    PlatformPathsT::setProgramFile(map + QStringLiteral("/bin/hdninkomend"));
    PlatformPathsT::setUserConfigFolder(map + QStringLiteral("/config-inkomend"));
    PlatformPathsT::setUserDataFolder(map + QStringLiteral("/xdg"));
    PlatformPathsT::setLogFolder(map + QStringLiteral("/log-inkomend"));
    QDir().mkpath(map + QStringLiteral("/log-inkomend"));
    ReadRegistryConfig();
    TCacheLog::setFileName(map + QStringLiteral("/cachelog-inkomend.txt"));
    TQueryCache::setDefaultReportFolder(QString());
    SetClockForTests([klok] { return klok; });

    try {
        HypotheekDatabaseT::registerClasses();
        DatabaseProfileT dossierProfiel;
        DatabaseProfileT kestrumProfiel;
        if (sqlite.isEmpty()) {
            dossierProfiel = DatabaseProfileT::fromPostgresText(pgsql);
            dossierProfiel.schema = schema;
            kestrumProfiel = dossierProfiel;
            kestrumProfiel.schema = kestrumSchema;
        } else {
            dossierProfiel = DatabaseProfileT::sqliteFile(sqlite);
            kestrumProfiel = DatabaseProfileT::sqliteFile(kestrum);
        }
        HypotheekDatabaseT database(dossierProfiel, hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
        TKestrDbController documenten(kestrumProfiel, QStringLiteral("Tarvo"), QStringLiteral("1"));

        HDNBerichtDienstenT diensten;
        diensten.database = [&database] { return &database; };
        diensten.kantoor = [map](const QString &) {
            HDNKantoorInstellingenT kantoor;
            kantoor.hdnLiteMap = map + QStringLiteral("/hdn");
            kantoor.hdnIndirMap = map + QStringLiteral("/hdnin");
            kantoor.hdnNummer = QStringLiteral("123456");
            kantoor.bedrijfsnaam = QStringLiteral("Adviesbureau De Toekomst");
            return kantoor;
        };
        diensten.rapportUitvoerMap = [map] { return map + QStringLiteral("/rapport"); };
        diensten.dataMap = [map] { return map + QStringLiteral("/data"); };
        diensten.gebruiker = [] { return QStringLiteral("Verwerker"); };
        diensten.kestrum = [&documenten]() -> TKestrDbController & { return documenten; };
        diensten.punt = [stopPunt](const QString &aPunt, BDEObjectTreeStorageT *aStorage) {
            if (aPunt != stopPunt)
                return;
            if (aPunt == QLatin1String("opslaan") && aStorage)
                aStorage->setSaveCondition(std::make_shared<StopInOpslaanT>(aStorage->saveCondition()));
            else
                stop();
        };
        QStringList meldingen;
        HDNBerichtProcessorT processor(QString(), QString(), [&](const QString &aTekst) { meldingen << aTekst; },
                                       diensten);
        const bool xx = processor.ProcessIndir();
        for (const QString &melding : std::as_const(meldingen))
            std::cout << "melding " << melding.toStdString() << std::endl;
        std::cout << "klaar " << (xx ? 1 : 0) << std::endl;
    } catch (...) {
        std::cout << "fout " << ExceptionText(std::current_exception()).toStdString() << std::endl;
        return 1;
    }
    return 0;
}
