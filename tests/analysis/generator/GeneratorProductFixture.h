#pragma once

// Lender 135 ("Proefbank", which the generator accepts whenever its test
// gives a result) with an arrangement "PB" of a linear and an annuity
// product, for the tests of that rule. The shipped database's own linear
// product is Argenta's "KLLIN" (lender 86, arrangement "KL").
// Added to a copy of the database only, never to the shipped text.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

inline constexpr const char *kGeneratorLineairFixture = R"SQL(
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, MaatspCode, actief, RenteobvMW) VALUES (135, 'Proefbank', 'Proefbank', 'PB', 1, 1);
INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID) VALUES ('PB', 'Proefbank Hypotheek', 135, 135);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('PBLIN', 'Proefbank Lineair', 135, 1, 3);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('PBANN', 'Proefbank Annuiteit', 135, 1, 2);
INSERT INTO ArrangementLening VALUES ('PB', 'PBLIN', 1);
INSERT INTO ArrangementLening VALUES ('PB', 'PBANN', 2);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('PBLIN-10', 'PBLIN', '10 jaar vast', 1, 120);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('PBANN-10', 'PBANN', '10 jaar vast', 1, 120);
INSERT INTO Rentes VALUES ('PBLIN-10', 3.70, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('PBLIN-10', 3.95, 0, 110, 0, 46023);
INSERT INTO Rentes VALUES ('PBANN-10', 3.60, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('PBANN-10', 3.90, 0, 110, 0, 46023);
)SQL";

// Runs the fixture's statements on the database file; the first error's
// text, empty when all went well.
inline QString VoegGeneratorFixtureToe(const QString &aPad)
{
    const QString verbinding = QStringLiteral("generator-fixture");
    QString fout;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(aPad);
        if (!db.open()) {
            fout = db.lastError().text();
        } else {
            QSqlQuery q(db);
            for (const QString &regel : QString::fromUtf8(kGeneratorLineairFixture).split(QLatin1Char(';'))) {
                if (regel.trimmed().isEmpty())
                    continue;
                if (!q.exec(regel) && fout.isEmpty())
                    fout = q.lastError().text();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbinding);
    return fout;
}
