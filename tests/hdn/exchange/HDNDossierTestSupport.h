#pragma once

// The HDN exchange's tests on a dossier database of their own, on SQLite or
// PostgreSQL (the fixture of the dossier-database tests), with a fixed clock.

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <functional>
#include <memory>

namespace hdn_test {

inline NewDossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
{
    return static_cast<NewDossierDataT &>(*aStorage.getObject());
}

inline StatusHDNDataT &blok(NewDossierDataT &aDossier)
{
    return aDossier.Status.getStatus().statusHDN.getStatusHDN();
}

class HDNDossierFixtureT : public hypotheek_test::DatabaseFixtureT
{
protected:
    explicit HDNDossierFixtureT(TDateTime aNu) : fKlok(aNu) {}

    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    HypotheekDatabaseT &db()
    {
        if (!fDb) {
            fDb = std::make_unique<HypotheekDatabaseT>(
                fProfiel, hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
            fDb->store().queryCache().setReportFolder(QString());
            fDb->directeVerbinding().queryCache().setReportFolder(QString());
        }
        return *fDb;
    }
    // The dossier as stored, read by a new database object: nothing can come
    // from the first one's cache. None when unknown or locked.
    std::unique_ptr<BDEObjectTreeStorageT> leesOpnieuw(const QString &anId)
    {
        fDb.reset();
        return db().openDossier(anId);
    }
    // A new dossier of office KANTOOR1 with one calculation; aVul fills it
    // before it is saved. Gives its HypotheekId.
    QString bewaar(const std::function<void(NewDossierDataT &)> &aVul)
    {
        auto storage = db().newDossier();
        NewDossierDataT &d = dossier(*storage);
        d.initialiseNew(false, QStringLiteral("KANTOOR1"));
        NewDossierDataT::initialiseBerekening(d.Scenarios.addNew());
        aVul(d);
        storage->save();
        return d.HypotheekId.getValue();
    }

    ScopedClockOverrideT fKlok;
    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
};

} // namespace hdn_test
