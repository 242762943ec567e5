#pragma once

// The package insurer's (Unigarant) policy application: a text file of two
// fixed-width records, a header of 105 and a policy record of 765
// characters, each followed by CR LF (874 bytes), one Windows-1252 byte per
// character (a character the code page lacks becomes "?"). Every position no
// field fills stays NUL. The fields the insurer requires are checked first:
// the first missing one becomes the error text and nothing is written, so an
// older file of the same name stays as it was.
//
// The intermediary number: a calculation that a head office assigned to one
// of its intermediaries carries that intermediary's number with the insurer;
// the office's own calculation (no intermediary assigned) carries the
// office's own number with the insurer, from its intermediary numbers.
//
// The file is "NIA_" + product number + "_" + key + ".txt" in the folder
// key/"Unigarant" of the report output folder; the key must be a plain file
// name. The creation moment and the reference are read from the clock.

#include <QByteArray>
#include <QString>

#include <functional>

class KantoorDataT;
class SchadeDataT;

namespace UnigarantBestandTeksten {
inline const QString kNietIngevuld = QStringLiteral("Het veld: %1 is niet ingevuld.");
inline const QString kOnbekendeTussenpersoon =
    QStringLiteral("Het HkTpNummer: %1 is onbekend\r\n"
                   "Het hoofdkantoor legt zijn tussenpersonen vast onder Instellingen → Kantoor, tabblad "
                   "\"Tussenpersonen\" (\"HKTP nummer\" en \"TP nummer\").");
inline const QString kGeenEigenTPNummer =
    QStringLiteral("Het kantoor heeft geen TP-nummer bij Unigarant.\r\n"
                   "De beheerder vult het in onder Instellingen → Kantoor, tabblad \"Communicatie\", groep "
                   "\"TP-nummer\": maatschappij \"Unigarant\", \"TP nummer Leven\".");
inline const QString kTeGrootBedrag =
    QStringLiteral("Het veld: %1 is groter dan het bestand toelaat (meer dan 7 cijfers).");
inline const QString kOngeldigeSleutel =
    QStringLiteral("De sleutel van de berekening (\"%1\") is geen geldige bestandsnaam.");
inline const QString kMapNiet = QStringLiteral("Kan de directory %1 niet aanmaken");
inline const QString kBestandNiet = QStringLiteral("Het bestand: %1 kan niet worden aangemaakt");
} // namespace UnigarantBestandTeksten

// What the writer uses of the program; empty members take the program's own.
struct UnigarantBestandDienstenT
{
    // The report output folder.
    std::function<QString()> uitvoerMap;
    // The office record whose intermediaries are looked up.
    std::function<KantoorDataT *()> kantoor;
};

// "30043" for a single premium, "30045" otherwise.
QString UnigarantProductnummer(const SchadeDataT &aSchade);

// The ten digits of the account: a Dutch IBAN gives its account number, any
// other text its first ten digits, left-padded with "0"; empty without a digit.
QString UnigarantBanknummer(const QString &aRekening);

class TSchadeUnigarantGenAscii
{
public:
    explicit TSchadeUnigarantGenAscii(const SchadeDataT &aSchade, UnigarantBestandDienstenT aDiensten = {});

    // Builds both records, checks them and writes the file; anError is empty
    // on success and otherwise holds the one reason nothing was written.
    void generateFile(QString &anError);
    // The path of the file written; empty before.
    const QString &FileName() const { return fFileName; }

    // The two records with their line ends as the file holds them, and the
    // first missing or wrong field (empty when none); writes nothing.
    QByteArray bouw(QString &anError) const;

private:
    const SchadeDataT &fSchade;
    UnigarantBestandDienstenT fDiensten;
    QString fFileName;
};
