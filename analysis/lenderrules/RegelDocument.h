#pragma once

#include "persistence/dbXML.h"

#include <QHash>
#include <QString>

class BlackboxValidatieT;

// One rule or table document of the product database: a column value that is
// Base64 text of a zlib-compressed "<VOZU_MZW>" document, parsed into its
// named, typed values. Names are compared in upper case; of two equal names
// the first counts.
class RegelDocumentT
{
public:
    RegelDocumentT() = default;

    // Unpacks and parses a column value. A value that is no packed document
    // gives an empty document whose fout() names the reason (and logs it as
    // the parser logs its own faults); a document that stops parsing halfway
    // keeps the values read before the fault.
    static RegelDocumentT uitKolom(const QString &aKolomWaarde);
    // Parses a document that is already plain text.
    static RegelDocumentT uitTekst(const QString &aDocument);

    // The value of that name, or null.
    const TmdbData *waarde(const QString &aNaam) const;
    // The same for a name already in upper case.
    const TmdbData *waardeOpSleutel(const QString &aHoofdletters) const;
    // A number of a table document: the value as a number whatever its type;
    // 0 when the name is missing or its value empty.
    double getal(const QString &aNaam) const;
    int aantal() const { return int(fWaarden.size()); }
    // Why the column value could not be unpacked; empty when it could.
    const QString &fout() const { return fFout; }

    // Gives a rule the value of a document entry: an empty value makes the
    // rule empty (kind 1), types 2 and 3 whole numbers, 5 floats, 7 dates, 11
    // booleans and any other type text. The rule takes the entry's name in
    // upper case.
    static void zetRegel(BlackboxValidatieT &aRegel, const TmdbData &aWaarde);

private:
    QHash<QString, TmdbData> fWaarden;
    QString fFout;
};
