#pragma once

#include "core/base/Exceptions.h"
#include "core/base/Types.h"

#include <QString>
#include <QStringList>

// A read-only SQLite file the program builds from an SQL text it ships (the
// product database, the postcode database). The file carries the fingerprint
// of the text it was built from, so a program update that ships other data
// rebuilds it on the next use; a file built from the shipped text is kept.
class SqlTextDatabaseT
{
public:
    // What a failure names: "De productdatabase", "De postcodedatabase".
    explicit SqlTextDatabaseT(QString aName) : fName(std::move(aName)) {}

    // The path of aFileName in aDataFolder, built from aSqlText when it is not
    // there yet or was built from another text. Throws ETarvoError when the
    // folder or the file cannot be made or aSqlText is empty and no file is
    // there.
    QString install(const QString &aDataFolder, const QString &aFileName,
                    const QString &aSqlText) const;

    // Builds a database file at aPath from an SQL text. The file is written
    // under a temporary name and renamed when complete, so a failure never
    // leaves a half-built database; it ends up read-only. Throws ETarvoError
    // naming the statement that failed.
    //
    // The text may name the moment the file is built: "@bouwmoment" (day
    // count with the time of day) and "@bouwdag" (the day), from the
    // program's clock. They are filled in here, not in the fingerprint, so
    // a file built from the same text is kept on the next start; shipped
    // data dated from them stays valid for as long after each build.
    void build(const QString &aPath, const QString &aSqlText) const;

    // aSqlText with "@bouwmoment" and "@bouwdag" filled in for aMoment.
    static QString withBuildMoment(const QString &aSqlText, TDateTime aMoment);

    // The fingerprint a database built from aSqlText carries.
    static QString fingerprint(const QString &aSqlText);
    // The fingerprint the database at aPath was built from; empty when it
    // carries none or cannot be read.
    static QString builtFrom(const QString &aPath);
    // The statements of an SQL text: split at ";" outside quotes, with "--"
    // comments removed and blank statements left out.
    static QStringList splitStatements(const QString &aSqlText);
    // The text of a resource or file; empty when it cannot be read.
    static QString readText(const QString &aPath);

private:
    QString failure(const QString &aPath, const QString &aReason) const;

    QString fName;
};
