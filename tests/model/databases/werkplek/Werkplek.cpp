// A second (and third) workstation for the dossier-database tests: a program
// of its own on the same database, driven one command per line on its
// standard input, one answer per line on its standard output.
//
//   werkplek --map <folder> --naam <name> (--sqlite <file> | --pgsql "<libpq text with schema=>")
//
// At start it opens the dossier database (upgrading an older schema) and
// answers "klaar <columns added>". Commands:
//   klok <day count>          fixes this workstation's clock
//   open <id> <user>          lock, then read                  ok [overgenomen <holder>] | geweigerd <message>
//   slot <id> <user>          only the lock                    ok [overgenomen <holder>] | geweigerd <holder>
//   lees                      reads the locked dossier         ok <client surname>
//   zet <surname>             changes the client's surname     ok
//   bewaar                    saves                            ok | geweigerd <copy id> <message>
//   bewaar-pauze              saves, stopping inside the save's transaction right after the lock
//                             test ("in-transactie") until the line "verder"
//   sluit                     releases the lock, drops the tree   ok
//   stop
// A failure answers "fout <message>". Line breaks in messages become " | ".

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/QueryCache.h"
#include "tests/model/databases/TestHypotheekMapping.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>
#include <memory>
#include <string>

namespace {

void antwoord(const QString &aTekst)
{
    QString regel = aTekst;
    regel.replace(QLatin1Char('\r'), QStringLiteral(" | ")).replace(QLatin1Char('\n'), QStringLiteral(" | "));
    std::cout << regel.toStdString() << std::endl;
}

QString leesRegel()
{
    std::string regel;
    if (!std::getline(std::cin, regel))
        return QStringLiteral("stop");
    return QString::fromStdString(regel).trimmed();
}

// Stops the save inside its transaction, right after the lock test passed.
class PauzeT : public BDESaveConditionT
{
public:
    explicit PauzeT(std::shared_ptr<BDESaveConditionT> anInner) : fInner(std::move(anInner)) {}
    void check(BDEObjectStoreT &aStore) override
    {
        fInner->check(aStore);
        antwoord(QStringLiteral("in-transactie"));
        while (leesRegel() != QLatin1String("verder")) {
        }
    }
    void refused(BDEObjectTreeStorageT &aStorage, const ESaveRefusedError &aRefusal) override
    {
        fInner->refused(aStorage, aRefusal);
    }

private:
    std::shared_ptr<BDESaveConditionT> fInner;
};

class WerkplekT
{
public:
    explicit WerkplekT(HypotheekDatabaseT &aDatabase) : fDatabase(aDatabase) {}

    // False: stop.
    bool voerUit(const QString &aRegel)
    {
        const QString opdracht = aRegel.section(QLatin1Char(' '), 0, 0);
        const QString rest = aRegel.section(QLatin1Char(' '), 1);
        if (opdracht == QLatin1String("stop"))
            return false;
        try {
            if (opdracht == QLatin1String("klok")) {
                const double moment = rest.toDouble();
                SetClockForTests([moment] { return moment; });
                antwoord(QStringLiteral("ok"));
            } else if (opdracht == QLatin1String("open")) {
                open(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
            } else if (opdracht == QLatin1String("slot")) {
                slot(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
            } else if (opdracht == QLatin1String("lees")) {
                fStorage = fDatabase.leesOnderSlot(fSlot);
                antwoord(QStringLiteral("ok ") + achternaam().getValue());
            } else if (opdracht == QLatin1String("zet")) {
                achternaam().setValue(rest);
                dossier().BrowseOnlyNaamClient.setValue(rest);
                antwoord(QStringLiteral("ok"));
            } else if (opdracht == QLatin1String("bewaar") || opdracht == QLatin1String("bewaar-pauze")) {
                bewaar(opdracht == QLatin1String("bewaar-pauze"));
            } else if (opdracht == QLatin1String("sluit")) {
                fStorage.reset();
                if (fSlot)
                    fDatabase.unlock(*fSlot);
                fSlot.reset();
                antwoord(QStringLiteral("ok"));
            } else {
                antwoord(QStringLiteral("fout onbekende opdracht ") + opdracht);
            }
        } catch (...) {
            antwoord(QStringLiteral("fout ") + ExceptionText(std::current_exception()));
        }
        return true;
    }

    QString fMelding;

private:
    void open(const QString &anId, const QString &aGebruiker)
    {
        fMelding.clear();
        DossierBewerkingT bewerking = fDatabase.openVoorBewerking(anId, aGebruiker);
        if (!bewerking) {
            antwoord(QStringLiteral("geweigerd ") + fMelding);
            return;
        }
        fStorage = std::move(bewerking.storage);
        fSlot = bewerking.slot;
        meldGenomen();
    }
    void slot(const QString &anId, const QString &aGebruiker)
    {
        SlotPogingT poging = fDatabase.neemSlot(anId, aGebruiker);
        if (!poging.slot) {
            antwoord(QStringLiteral("geweigerd ") + poging.houder.lockedBy);
            return;
        }
        fSlot = poging.slot;
        meldGenomen();
    }
    void meldGenomen()
    {
        antwoord(fSlot->isOvername() ? QStringLiteral("ok overgenomen ") + fSlot->overgenomen.lockedBy
                                     : QStringLiteral("ok"));
    }
    void bewaar(bool aPauze)
    {
        const std::shared_ptr<BDESaveConditionT> bewaking = fStorage->saveCondition();
        if (aPauze)
            fStorage->setSaveCondition(std::make_shared<PauzeT>(bewaking));
        try {
            fStorage->save();
            fStorage->setSaveCondition(bewaking);
            antwoord(QStringLiteral("ok"));
        } catch (const EBerekeningOvergenomenError &geweigerd) {
            fStorage->setSaveCondition(bewaking);
            antwoord(QStringLiteral("geweigerd ") + geweigerd.kopieId() + QLatin1Char(' ') + geweigerd.message());
        }
    }
    NewDossierDataT &dossier() { return static_cast<NewDossierDataT &>(*fStorage->getObject()); }
    DataStringFieldT &achternaam()
    {
        return dossier().HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam;
    }

    HypotheekDatabaseT &fDatabase;
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    std::shared_ptr<BewerkingSlotT> fSlot;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString map, naam, sqlite, pgsql;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--map"))
            map = args[i + 1];
        else if (args[i] == QLatin1String("--naam"))
            naam = args[i + 1];
        else if (args[i] == QLatin1String("--sqlite"))
            sqlite = args[i + 1];
        else if (args[i] == QLatin1String("--pgsql"))
            pgsql = args[i + 1];
    }
    PlatformPathsT::setProgramFile(map + QStringLiteral("/bin/werkplek"));
    PlatformPathsT::setUserConfigFolder(map + QStringLiteral("/config-") + naam);
    PlatformPathsT::setUserDataFolder(map + QStringLiteral("/xdg"));
    PlatformPathsT::setLogFolder(map + QStringLiteral("/log-") + naam);
    QDir().mkpath(map + QStringLiteral("/log-") + naam);
    ReadRegistryConfig();
    TCacheLog::setFileName(map + QStringLiteral("/cachelog-") + naam + QStringLiteral(".txt"));
    TQueryCache::setDefaultReportFolder(QString());

    try {
        HypotheekDatabaseT::registerClasses();
        const DatabaseProfileT profiel =
            sqlite.isEmpty() ? DatabaseProfileT::fromPostgresText(pgsql) : DatabaseProfileT::sqliteFile(sqlite);
        HypotheekDatabaseT database(profiel, hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
        WerkplekT werkplek(database);
        HypotheekDatabaseT::setMelder(
            [&werkplek](const QString &aTekst, const QString &aTitel) { werkplek.fMelding = aTitel + QLatin1Char('|') + aTekst; });
        antwoord(QStringLiteral("klaar %1").arg(database.schemaKolommenToegevoegd()));
        while (werkplek.voerUit(leesRegel())) {
        }
        HypotheekDatabaseT::setMelder({});
    } catch (...) {
        antwoord(QStringLiteral("fout ") + ExceptionText(std::current_exception()));
        return 1;
    }
    return 0;
}
