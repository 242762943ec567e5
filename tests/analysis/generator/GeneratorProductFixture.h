#pragma once

// Linear loan products for the shipped database, which has none: lender 86
// ("KL", Kustlicht) gets "KLLIN" with ten-year rates and its rates follow
// the market value; lender 135 ("Proefbank", which the generator accepts
// whenever its test gives a result) comes with an arrangement "PB" of a
// linear and an annuity product.
// Added to a copy of the database only (the program tests' installed file,
// the benchmark's), never to the shipped text.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

inline constexpr const char *kGeneratorLineairFixture = R"SQL(
UPDATE Maatschappij SET RenteobvMW = 1 WHERE GUID = 86;
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('KLLIN', 'Kustlicht Lineaire hypotheek', 86, 1, 3);
INSERT INTO ArrangementLening VALUES ('KL', 'KLLIN', 3);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('KLLIN-10', 'KLLIN', '10 jaar vast', 1, 120);
INSERT INTO Rentes VALUES ('KLLIN-10', 3.55, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLLIN-10', 3.85, 0, 110, 0, 46023);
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
