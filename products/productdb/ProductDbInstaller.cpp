#include "products/productdb/ProductDbInstaller.h"

#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace {

std::atomic<int> gBuildCounter{0};

QString buildFailure(const QString &aPath, const QString &aReason)
{
    return QStringLiteral("De productdatabase %1 kan niet worden aangemaakt.\r\nSysteemmelding: %2")
        .arg(QDir::toNativeSeparators(aPath), aReason);
}

} // namespace

QString ProductDbInstallerT::shippedSql()
{
    QFile file(QStringLiteral(":/productdb/productdb.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString ProductDbInstallerT::install(const QString &aDataFolder)
{
    const QDir folder(aDataFolder);
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        throw ProductDbError(buildFailure(aDataFolder, QStringLiteral("De map kan niet worden aangemaakt.")));
    const QString path = folder.absoluteFilePath(QString::fromLatin1(ProductDb::kFileName));
    if (QFileInfo(path).isFile())
        return path;
    const QString sql = shippedSql();
    if (sql.isEmpty())
        throw ProductDbError(buildFailure(path, QStringLiteral("De meegeleverde productgegevens ontbreken.")));
    build(path, sql);
    return path;
}

QStringList ProductDbInstallerT::splitStatements(const QString &aSqlText)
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
        } else if (c == QLatin1Char('-') && i + 1 < aSqlText.size() && aSqlText.at(i + 1) == QLatin1Char('-')) {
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

void ProductDbInstallerT::build(const QString &aPath, const QString &aSqlText)
{
    const QString temp = QStringLiteral("%1.bouw-%2-%3")
                             .arg(aPath)
                             .arg(QCoreApplication::applicationPid())
                             .arg(gBuildCounter.fetch_add(1));
    QFile::remove(temp);
    const QString name = QStringLiteral("tarvo_productdb_build_%1").arg(QFileInfo(temp).fileName());
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temp);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            db.transaction();
            QSqlQuery query(db);
            for (const QString &statement : splitStatements(aSqlText)) {
                if (!query.exec(statement)) {
                    failure = QStringLiteral("\"%1\": %2").arg(statement, query.lastError().text());
                    break;
                }
            }
            query.finish();
            if (failure.isEmpty() && !db.commit())
                failure = db.lastError().text();
            if (!failure.isEmpty())
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);

    if (failure.isEmpty()) {
        QFile::setPermissions(temp, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!QFile::rename(temp, aPath))
            failure = QStringLiteral("Het bestand kan niet op zijn plaats worden gezet.");
    }
    if (!failure.isEmpty()) {
        QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(temp);
        throw ProductDbError(buildFailure(aPath, failure));
    }
}
