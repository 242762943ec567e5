#pragma once

// The envelope files (*.sbf) of the HDN in folder. The HDN communication
// software lists in them the files it delivered, one a line ("key=path", or
// a path alone; "DEST=0" marks the destination). Its error envelope
// "HDN_XX.sbf" means its own software failed: the files it lists are
// removed with it and the browse window shows the helpdesk's number. The
// envelopes of handled kinds lose the lines of the files that were taken
// and filed, and go when empty.
//
// An envelope is outside input: only files directly inside the in folder
// are ever removed, whatever a line says; a line naming anything else is
// dropped without touching what it names.

#include <QString>
#include <QStringList>

#include <functional>

namespace HDNEnvelopTeksten {
inline const QString kXX = QStringLiteral("HDN_XX.sbf");
inline const QString kBestemming = QStringLiteral("DEST=0");
} // namespace HDNEnvelopTeksten

class HDNEnveloppenT
{
public:
    // aMelding receives what the adviser must see (Dutch).
    HDNEnveloppenT(QString anIndir, std::function<void(const QString &)> aMelding);

    // Removes every error envelope with the files it lists; true when there
    // was one among the envelopes (whether it came last or not).
    bool ProcessXXEnvelope();
    // Removes the files an envelope lists, last line first, then the
    // envelope. A file that cannot be removed stops it there: the lines not
    // done stay and false is given.
    bool DeleteEnvelopeFiles(const QString &anEnvelop);
    // Purges the envelopes of the handled kinds (offers, statuses,
    // valuation reports, validation results, document requests).
    void ProcessSBF();
    // Drops the lines whose file is gone (and "DEST=0"); removes the
    // envelope when no line is left.
    void PurgeEnvelope(const QString &anEnvelop);

    // The file a line lists, when it lies directly inside the in folder; empty
    // for a line that names anything else (or nothing).
    QString bestandVan(const QString &aRegel) const;

private:
    // The envelopes oldest first (then by name), or in folder order.
    QStringList enveloppen(bool opTijd) const;
    void meld(const QString &aTekst);

    QString fIndir;
    QString fIndirCanoniek;
    std::function<void(const QString &)> fMelding;
};
