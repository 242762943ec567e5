#pragma once

#include <QString>
#include <QStringList>

// Writes lender-rule and table documents as the product database keeps
// them: "<VOZU_MZW>" with one empty element per value, packed with zlib and
// written as Base64 text.
class RegelDocumentSchrijverT
{
public:
    RegelDocumentSchrijverT &integer(const QString &aNaam, int aWaarde);
    // Written with a decimal point, or a comma when asked.
    RegelDocumentSchrijverT &getal(const QString &aNaam, double aWaarde, bool aKomma = false);
    RegelDocumentSchrijverT &ja(const QString &aNaam, bool aWaarde);
    RegelDocumentSchrijverT &datum(const QString &aNaam, const QString &aTekst);
    RegelDocumentSchrijverT &tekst(const QString &aNaam, const QString &aWaarde);
    // A value of that type left empty.
    RegelDocumentSchrijverT &leeg(const QString &aNaam, int aType);
    // Any type code and value text, as written.
    RegelDocumentSchrijverT &ruw(const QString &aNaam, const QString &aType, const QString &aWaarde);
    // Text written into the document as it is (to break it on purpose).
    RegelDocumentSchrijverT &letterlijk(const QString &aTekst);

    // The plain document.
    QString document() const;
    // The document as a column value of the product database.
    QString kolomWaarde() const { return pak(document()); }

    // zlib, then Base64.
    static QString pak(const QString &aDocument);

private:
    QStringList fElementen;
};

// The text as an SQL string literal.
QString sqlTekst(const QString &aTekst);
