#include "products/productdb/SqlTextDatabase.h"

#include "core/base/Clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <cmath>
#include <filesystem>

namespace {

std::atomic<int> gBuildCounter{0};

// The table in which a built database keeps the fingerprint of the SQL text
// it was built from; a program update with other product data rebuilds it.
constexpr auto kStempelTabel = "TarvoBouwstempel";

} // namespace

QString SqlTextDatabaseT::failure(const QString &aPath, const QString &aReason) const
{
    return QStringLiteral("%1 %2 kan niet worden aangemaakt.\r\nSysteemmelding: %3")
        .arg(fName, QDir::toNativeSeparators(aPath), aReason);
}

QString SqlTextDatabaseT::readText(const QString &aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString SqlTextDatabaseT::install(const QString &aDataFolder, const QString &aFileName,
                                  const QString &aSqlText) const
{
    const QDir folder(aDataFolder);
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        throw ETarvoError(
            failure(aDataFolder, QStringLiteral("De map kan niet worden aangemaakt.")));
    const QString path = folder.absoluteFilePath(aFileName);
    if (QFileInfo(path).isFile() &&
        (aSqlText.isEmpty() || builtFrom(path) == fingerprint(aSqlText)))
        return path;
    if (aSqlText.isEmpty())
        throw ETarvoError(failure(path, QStringLiteral("De meegeleverde gegevens ontbreken.")));
    // Missing, or built from the data of another program version:
    // the new file replaces it in one rename, so a reader never sees half.
    build(path, aSqlText);
    return path;
}

QString SqlTextDatabaseT::fingerprint(const QString &aSqlText)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(aSqlText.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString SqlTextDatabaseT::builtFrom(const QString &aPath)
{
    const QString name =
        QStringLiteral("tarvo_sqltekst_stempel_%1").arg(gBuildCounter.fetch_add(1));
    QString stempel;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(aPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(
                    QStringLiteral("SELECT stempel FROM %1").arg(QLatin1String(kStempelTabel))) &&
                query.next())
                stempel = query.value(0).toString();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return stempel;
}

QStringList SqlTextDatabaseT::splitStatements(const QString &aSqlText)
{
    QStringList statements;
    QString current;
    bool inQuote = false;
    QChar quote;
    for (qsizetype i = 0; i < aSqlText.size(); ++i) {
        const QChar c = aSqlText.at(i);
        if (inQuote) {
            current += c;
            if (c == quote)
                inQuote = false; // a doubled quote simply re-opens on the next character
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            inQuote = true;
            quote = c;
            current += c;
        } else if (c == QLatin1Char('-') && i + 1 < aSqlText.size() &&
                   aSqlText.at(i + 1) == QLatin1Char('-')) {
            while (i < aSqlText.size() && aSqlText.at(i) != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QString SqlTextDatabaseT::withBuildMoment(const QString &aSqlText, TDateTime aMoment)
{
    if (!aSqlText.contains(QLatin1Char('@')))
        return aSqlText;
    QString sql = aSqlText;
    sql.replace(QStringLiteral("@bouwmoment"), QString::number(aMoment, 'f', 6));
    sql.replace(QStringLiteral("@bouwdag"), QString::number(std::floor(aMoment), 'f', 0));
    return sql;
}

void SqlTextDatabaseT::build(const QString &aPath, const QString &aSqlText) const
{
    const QString sqlTekst = withBuildMoment(aSqlText, Now());
    const QString temp = QStringLiteral("%1.bouw-%2-%3")
                             .arg(aPath)
                             .arg(QCoreApplication::applicationPid())
                             .arg(gBuildCounter.fetch_add(1));
    QFile::remove(temp);
    const QString name = QStringLiteral("tarvo_sqltekst_build_%1").arg(QFileInfo(temp).fileName());
    QString reden;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temp);
        if (!db.open()) {
            reden = db.lastError().text();
        } else {
            db.transaction();
            QSqlQuery query(db);
            for (const QString &statement : splitStatements(sqlTekst)) {
                if (!query.exec(statement)) {
                    reden = QStringLiteral("\"%1\": %2").arg(statement, query.lastError().text());
                    break;
                }
            }
            if (reden.isEmpty()) {
                query.exec(QStringLiteral("CREATE TABLE %1 (stempel TEXT)")
                               .arg(QLatin1String(kStempelTabel)));
                query.prepare(QStringLiteral("INSERT INTO %1 (stempel) VALUES (?)")
                                  .arg(QLatin1String(kStempelTabel)));
                query.addBindValue(fingerprint(aSqlText));
                if (!query.exec())
                    reden = query.lastError().text();
            }
            query.finish();
            if (reden.isEmpty() && !db.commit())
                reden = db.lastError().text();
            if (!reden.isEmpty())
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);

    if (reden.isEmpty()) {
        QFile::setPermissions(temp, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Replaces an earlier build in one step (QFile::rename refuses to).
        std::error_code fout;
        std::filesystem::rename(QFile::encodeName(temp).toStdString(),
                                QFile::encodeName(aPath).toStdString(), fout);
        if (fout)
            reden = QStringLiteral("Het bestand kan niet op zijn plaats worden gezet.");
    }
    if (!reden.isEmpty()) {
        QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(temp);
        throw ETarvoError(failure(aPath, reden));
    }
}
