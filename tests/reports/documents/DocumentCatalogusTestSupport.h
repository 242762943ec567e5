#pragma once

// Product databases with a catalogue of the test's own: the shipped
// database with the catalogue tables emptied and the given rows added.

#include "tests/products/ProductDbTestSupport.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

namespace doccat_test {

// One row of table "Documentendefinitie", in the order of its columns.
struct HypRijT
{
    int vorm;
    const char *mijId;
    const char *prodId;
    const char *filenaam;
    const char *displayName;
    int moduleId = 0;
    bool inLosScenario = false;
    bool nietVoorSNS = false;
    bool isDocGenProcessed = true;
};

// One row of table "Schadedocdefinitie" or "Uitvaartdocdefinitie".
struct SleutelRijT
{
    int vorm;
    const char *mijId;
    const char *displayName;
    const char *documentName;
};

// A list of names as the catalogues answer them.
inline QStringList namen(std::initializer_list<const char *> aNamen)
{
    QStringList result;
    for (const char *naam : aNamen)
        result << QString::fromUtf8(naam);
    return result;
}

inline QString sqlTekst(const char *aTekst)
{
    return QStringLiteral("'") +
           QString::fromUtf8(aTekst).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QStringLiteral("'");
}

inline QString hypRijenSql(std::initializer_list<HypRijT> aRijen)
{
    QString sql = QStringLiteral("DELETE FROM Documentendefinitie;\n");
    for (const HypRijT &r : aRijen)
        sql += QStringLiteral("INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, "
                              "DisplayName, ModuleID, "
                              "InLosScenario, NietVoorSNS, isDocGenProcessed) VALUES (%1, %2, %3, "
                              "%4, %5, %6, %7, %8, "
                              "%9);\n")
                   .arg(r.vorm)
                   .arg(sqlTekst(r.mijId), sqlTekst(r.prodId), sqlTekst(r.filenaam),
                        sqlTekst(r.displayName))
                   .arg(r.moduleId)
                   .arg(int(r.inLosScenario))
                   .arg(int(r.nietVoorSNS))
                   .arg(int(r.isDocGenProcessed));
    return sql;
}

inline QString sleutelRijenSql(const char *aTabel, std::initializer_list<SleutelRijT> aRijen)
{
    QString sql = QStringLiteral("DELETE FROM %1;\n").arg(QString::fromLatin1(aTabel));
    for (const SleutelRijT &r : aRijen)
        sql += QStringLiteral("INSERT INTO %1 (Vorm, MijId, ProdId, DisplayName, DocumentName) "
                              "VALUES (%2, %3, '', %4, "
                              "%5);\n")
                   .arg(QString::fromLatin1(aTabel))
                   .arg(r.vorm)
                   .arg(sqlTekst(r.mijId), sqlTekst(r.displayName), sqlTekst(r.documentName));
    return sql;
}

} // namespace doccat_test
