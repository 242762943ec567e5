#include "model/databases/RijSlot.h"

#include "core/base/Clock.h"
#include "core/platform/Log.h"
#include "model/databases/DatabaseHulp.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"

#include <QUuid>

namespace {

QString slotTekst(const QVariant &aValue) { return database_hulp::isLeeg(aValue) ? QString() : aValue.toString(); }

double slotGetal(const QVariant &aValue) { return database_hulp::isLeeg(aValue) ? 0.0 : aValue.toDouble(); }

} // namespace

RijSlotT::RijSlotT(TControllerDB &aDirect, QString aTabel, std::function<void()> aGeschreven)
    : fDirect(aDirect), fTabel(std::move(aTabel)), fGeschreven(std::move(aGeschreven))
{
}

DossierSlotT RijSlotT::huidig(qint32 anObjectId)
{
    DossierSlotT slot;
    auto rows = fDirect.executeSQL(QStringLiteral("SELECT LockedBy, LockedSince, ObjectID FROM %1 WHERE (ObjectID=%2)")
                                       .arg(fTabel)
                                       .arg(anObjectId),
                                   false);
    if (rows && !rows->isEof()) {
        slot.lockedBy = slotTekst(rows->getFieldValues(0));
        slot.lockedSince = slotGetal(rows->getFieldValues(1));
    }
    return slot;
}

SlotPogingT RijSlotT::neem(const QString &aHypotheekId, const QString &aGebruiker)
{
    SlotPogingT poging;
    // Who held it before: a stale lock that is taken over is named.
    auto rows = fDirect.executeSQL(
        QStringLiteral("SELECT ObjectID, LockedBy, LockedSince, hypotheekId FROM %1 WHERE (hypotheekId=%2)")
            .arg(fTabel, fDirect.dialect().stringLiteral(aHypotheekId)),
        false);
    if (!rows || rows->isEof())
        return poging;
    poging.bestaat = true;
    const qint32 objectId = rows->getFieldValues(0).toInt();
    DossierSlotT vorige;
    vorige.lockedBy = slotTekst(rows->getFieldValues(1));
    vorige.lockedSince = slotGetal(rows->getFieldValues(2));

    auto slot = std::make_shared<BewerkingSlotT>();
    slot->hypotheekId = aHypotheekId;
    slot->objectId = objectId;
    slot->token = QUuid::createUuid().toString(QUuid::Id128);
    slot->gebruiker = aGebruiker;
    slot->sinds = Now();
    const int rijen = fDirect.executeCommand(
        QStringLiteral("UPDATE %1 SET LockedBy=?, LockedSince=?, %2=? WHERE (ObjectID=?) AND "
                       "(LockedBy IS NULL OR LockedSince IS NULL OR LockedSince<?)")
            .arg(fTabel, kTokenKolom),
        {aGebruiker, slot->sinds, slot->token, objectId, slot->sinds - kGeldigheid});
    if (fGeschreven)
        fGeschreven();
    if (rijen != 1) {
        poging.houder = huidig(objectId);
        return poging;
    }
    if (!vorige.lockedBy.trimmed().isEmpty()) {
        slot->overgenomen = vorige;
        TDebug::Log(QStringLiteral("Verlopen slot van \"%1\" (vanaf %2) overgenomen door \"%3\"")
                        .arg(vorige.lockedBy, vorige.lockedSinceTekst(), aGebruiker),
                    QStringLiteral("RijSlotT.neem"));
    }
    poging.slot = std::move(slot);
    return poging;
}

void RijSlotT::geefVrij(const BewerkingSlotT &aSlot)
{
    fDirect.executeCommand(
        QStringLiteral("UPDATE %1 SET LockedBy=NULL, LockedSince=NULL, %2=NULL WHERE (ObjectID=?) AND (%2=?)")
            .arg(fTabel, kTokenKolom),
        {aSlot.objectId, aSlot.token});
    if (fGeschreven)
        fGeschreven();
}

bool RijSlotT::houdt(const BewerkingSlotT &aSlot)
{
    auto rows = fDirect.executeSQL(
        QStringLiteral("SELECT %1, ObjectID FROM %2 WHERE (ObjectID=%3)").arg(kTokenKolom, fTabel).arg(aSlot.objectId),
        false);
    return rows && !rows->isEof() && slotTekst(rows->getFieldValues(0)) == aSlot.token;
}

void RijSlotT::bewaak(DatabaseSessionT &aSession, const QString &aTabel, const BewerkingSlotT &aSlot)
{
    // A write, not a read: it holds the row (PostgreSQL) or the database's
    // write lock (SQLite) until the save commits, so a take-over waits for it.
    const int rijen = aSession.execute(
        QStringLiteral("UPDATE %1 SET %2=%2 WHERE (ObjectID=?) AND (%2=?)").arg(aTabel, kTokenKolom),
        {aSlot.objectId, aSlot.token});
    if (rijen != 1)
        throw ESaveRefusedError(
            QStringLiteral("De berekening %1 is niet meer door deze opening vergrendeld.").arg(aSlot.hypotheekId));
}

QString RijSlotT::melding(const DossierSlotT &aSlot, const QString &aGebruiker, SoortT aSoort)
{
    const bool schade = aSoort == SoortT::Schade;
    const QString wat = schade ? QStringLiteral("schadeberekening") : QStringLiteral("berekening");
    // The adviser's own opening: breaking the lock would let two of his own
    // windows overwrite each other; he closes the one that is open.
    if (!aGebruiker.trimmed().isEmpty() &&
        aSlot.lockedBy.trimmed().compare(aGebruiker.trimmed(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("U heeft deze ") + wat + QStringLiteral(" zelf al geopend, als \"") + aSlot.lockedBy.trimmed()
            + QStringLiteral("\", vanaf ") + aSlot.lockedSinceTekst() + QStringLiteral(".\rSluit eerst ")
            + (schade ? QStringLiteral("het venster \"(Schade)\" waarin zij openstaat")
                      : QStringLiteral("het dossiervenster waarin zij openstaat"))
            + QStringLiteral(" (in dit programma of op de werkplek waar u haar opende) en open de ") + wat
            + QStringLiteral(" daarna opnieuw.");
    return QStringLiteral("De berekening is al geopend door \" ") + aSlot.lockedBy
        + QStringLiteral(" \", vanaf ") + aSlot.lockedSinceTekst() + QStringLiteral(".\rAls u zeker weet dat \"")
        + aSlot.lockedBy
        + QStringLiteral("\" de berekening niet (meer) open heeft, verwijder dan het slotje door het knopje met het "
                         "geopende slot te drukken.");
}

// ---- the non-life save condition -------------------------------------------------------------

SchadeBewakingT::SchadeBewakingT(std::function<DossierSlotT(qint32)> aHuidig, std::shared_ptr<BewerkingSlotT> aSlot)
    : fHuidig(std::move(aHuidig)), fSlot(std::move(aSlot))
{
}

void SchadeBewakingT::check(BDEObjectStoreT &aStore)
{
    RijSlotT::bewaak(aStore.session(), QStringLiteral("Schade"), *fSlot);
}

void SchadeBewakingT::refused(BDEObjectTreeStorageT &, const ESaveRefusedError &)
{
    using namespace DossierBewerkingTeksten;
    const DossierSlotT houder = fHuidig(fSlot->objectId);
    const QString reden = houder.lockedBy.trimmed().isEmpty()
        ? kSlotVerwijderd
        : kOvergenomen.arg(houder.lockedBy, houder.lockedSinceTekst());
    throw EBerekeningOvergenomenError(reden + RijSlotTeksten::kSchadeNietOpgeslagen, houder, QString());
}
