#include "model/databases/PostcodeDatabase.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "persistence/DatabaseConnectie.h"
#include "products/productdb/SqlTextDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <atomic>
#include <functional>
#include <utility>

namespace {

std::atomic<int> gVerbinding{0};

struct LocatieT
{
    QMutex slot;
    QString gekozen;       // setPath
    QString geinstalleerd; // the data folder's, once installed
    QString installatieMap; // the folder it was installed for
};

LocatieT &locatie()
{
    static LocatieT l;
    return l;
}

// Runs one statement with the postcode bound, on a read-only connection of
// its own, and hands each row to aRij.
void lees(const QString &aSql, const QString &aPostcode,
          const std::function<void(const QSqlQuery &)> &aRij)
{
    const QString pad = PostcodeDatabaseT::path();
    if (!QFileInfo(pad).isFile())
        return;
    const QString naam = QStringLiteral("tarvo_postcode_%1").arg(gVerbinding.fetch_add(1));
    QString fout;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(pad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            fout = db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.prepare(aSql);
            // Stored as four digits and two capitals.
            query.addBindValue(QString(aPostcode).remove(QLatin1Char(' ')).toUpper());
            if (!query.exec())
                fout = query.lastError().text();
            else
                while (query.next())
                    aRij(query);
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(naam);
    if (!fout.isEmpty())
        throw ETarvoError(
            QStringLiteral("De postcodedatabase %1 kan niet worden gelezen.\r\nSysteemmelding: %2")
                .arg(QDir::toNativeSeparators(pad), fout));
}

} // namespace

QString PostcodeDatabaseT::shippedSql()
{
    return SqlTextDatabaseT::readText(QStringLiteral(":/postcodedb/info.sql"));
}

QString PostcodeDatabaseT::install(const QString &aDataFolder)
{
    static const SqlTextDatabaseT database(QStringLiteral("De postcodedatabase"));
    return database.install(aDataFolder, QString::fromLatin1(kFileName), shippedSql());
}

QString PostcodeDatabaseT::path()
{
    LocatieT &l = locatie();
    QMutexLocker lock(&l.slot);
    if (!l.gekozen.isEmpty())
        return l.gekozen;
    // A data folder that is not there is not made: a folder beside the
    // program would be taken for an installation's on the next start. The
    // dossier database's folder serves instead. The file installed is kept
    // only while the data folder stays the same.
    QString map = EnvironmentInstellingenObjectT::getInstance().getDataMap();
    if (!QDir(map).exists())
        map = TControllerDB::getDataMap();
    if (l.geinstalleerd.isEmpty() || l.installatieMap != map) {
        try {
            l.geinstalleerd = install(map);
            l.installatieMap = map;
        } catch (const ETarvoError &e) {
            // Without the file the lookups find nothing; the adviser types
            // the address.
            TDebug::Log(e.message(), QStringLiteral("PostcodeDatabaseT"));
            return QDir(map).absoluteFilePath(QString::fromLatin1(kFileName));
        }
    }
    return l.geinstalleerd;
}

QString PostcodeDatabaseT::setPath(const QString &aPath)
{
    LocatieT &l = locatie();
    QMutexLocker lock(&l.slot);
    return std::exchange(l.gekozen, aPath);
}

bool PostcodeDatabaseT::aanwezig()
{
    return QFileInfo(path()).isFile();
}

QList<PostcodeAdresT> PostcodeDatabaseT::adressen(const QString &aPostcode)
{
    QList<PostcodeAdresT> result;
    lees(QStringLiteral(
             "SELECT DISTINCT Tbl_Postcode.Straatnaam AS straat, Woonplaats.Woonplaats AS plaats, "
             "Woonplaats.NetNummer AS NetNummer FROM Woonplaats INNER JOIN Tbl_Postcode "
             "ON Woonplaats.PlaatsID = Tbl_Postcode.PlaatsID WHERE (Postcode = ?)"),
         aPostcode, [&](const QSqlQuery &aRij) {
             result << PostcodeAdresT{aRij.value(QStringLiteral("straat")).toString(),
                                      aRij.value(QStringLiteral("plaats")).toString(),
                                      aRij.value(QStringLiteral("NetNummer")).toString()};
         });
    return result;
}

QList<HuisnummerReeksT> PostcodeDatabaseT::reeksen(const QString &aPostcode)
{
    QList<HuisnummerReeksT> result;
    lees(QStringLiteral(
             "SELECT Huisnrvan, Huisnrtm, ReeksIndicatie FROM Tbl_Postcode WHERE (Postcode = ?)"),
         aPostcode, [&](const QSqlQuery &aRij) {
             result << HuisnummerReeksT{aRij.value(QStringLiteral("Huisnrvan")).toInt(),
                                        aRij.value(QStringLiteral("Huisnrtm")).toInt(),
                                        aRij.value(QStringLiteral("ReeksIndicatie")).toInt()};
         });
    return result;
}

std::optional<PlaatsBijCijfersT> PostcodeDatabaseT::plaatsBijCijfers(const QString &aPostcode)
{
    const QString cijfers = QString(aPostcode).remove(QLatin1Char(' ')).left(4);
    bool getal = false;
    cijfers.toInt(&getal);
    if (cijfers.size() != 4 || !getal)
        return std::nullopt;
    bool tabel = false;
    lees(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
         QStringLiteral("Tbl_PC4Reeks"), [&](const QSqlQuery &) { tabel = true; });
    if (!tabel)
        return std::nullopt;
    std::optional<PlaatsBijCijfersT> result;
    lees(QStringLiteral("SELECT Woonplaats.Woonplaats AS plaats, Woonplaats.NetNummer AS NetNummer, "
                        "Tbl_PC4Reeks.Herkomst AS herkomst FROM Tbl_PC4Reeks INNER JOIN Woonplaats "
                        "ON Woonplaats.PlaatsID = Tbl_PC4Reeks.PlaatsID "
                        "WHERE CAST(? AS INTEGER) BETWEEN Tbl_PC4Reeks.Van AND Tbl_PC4Reeks.Tm "
                        "ORDER BY Tbl_PC4Reeks.Tm - Tbl_PC4Reeks.Van"),
         cijfers, [&](const QSqlQuery &aRij) {
             // The narrowest range is the most particular.
             if (result)
                 return;
             result = PlaatsBijCijfersT{aRij.value(QStringLiteral("plaats")).toString(),
                                        aRij.value(QStringLiteral("NetNummer")).toString(),
                                        aRij.value(QStringLiteral("herkomst")).toString().compare(
                                            QStringLiteral("SCHATTING"), Qt::CaseInsensitive) == 0};
         });
    return result;
}

QList<int> PostcodeDatabaseT::provincies(const QString &aPostcode)
{
    QList<int> result;
    lees(QStringLiteral("SELECT Provincie.ProvID AS provID FROM Provincie INNER JOIN Tbl_Postcode "
                        "ON Provincie.ProvID = Tbl_Postcode.ProvID WHERE (Postcode = ?)"),
         aPostcode,
         [&](const QSqlQuery &aRij) { result << aRij.value(QStringLiteral("provID")).toInt(); });
    return result;
}

int getProvincieVanPostcode(const QString &aPostcode)
{
    if (aPostcode.trimmed().isEmpty())
        return 0;
    QList<int> provincies;
    try {
        provincies = PostcodeDatabaseT::provincies(aPostcode);
    } catch (const ETarvoError &e) {
        // The checks run without the regional minimum values rather than stop.
        TDebug::Log(e.message(), QStringLiteral("getProvincieVanPostcode"));
        return 0;
    }
    if (provincies.isEmpty())
        return 0;
    // Provincie.ProvID 1 to 16 (Drenthe ... Rotterdam) in the numbering of
    // the lender rules.
    static constexpr std::array<int, 17> kCode{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 1, 2, 14, 12};
    const int id = provincies.last();
    return id >= 1 && id < int(kCode.size()) ? kCode[std::size_t(id)] : 0;
}
