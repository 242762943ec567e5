#pragma once

#include "insurers/zwitserleven/ZLRecords.h"

#include <QString>

#include <memory>
#include <vector>

class RekenBibliotheekT;

// "zleven.dll" as one module object holds it: found in the program folder,
// loaded with its one entry on the first calculation and not tried again
// after a failure, and called with a record, its texts and answer areas.
class ZLRekenmoduleT
{
public:
    explicit ZLRekenmoduleT(const char *anIngang);
    ~ZLRekenmoduleT();

    // True when the entry is available; otherwise aFout gets the not-found
    // text (also on every later try).
    bool laad(QString &aFout);
    // The library's file version after a load; empty when unknown.
    const QString &versie() const { return fVersie; }

    // One call: the record is written, its out fields read back into
    // aRecord. aGebieden are the answer areas with their capacities in
    // characters (the zero included); they come back with the library's
    // texts. False when the library could not compute at all.
    bool roep(zleven::GeschrevenRecordT &aRecord, std::vector<std::vector<TarvoUtf16>> &aGebieden);

    static QString BibliotheekNaam() { return QStringLiteral("zleven.dll"); }
    static QString NietGevondenTekst(const QString &aMap);

private:
    const char *fIngang;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fMap;
    QString fVersie;
    bool fGeprobeerd = false;
};

// A zero-terminated area's text.
QString zlGebiedTekst(const std::vector<TarvoUtf16> &aGebied);
