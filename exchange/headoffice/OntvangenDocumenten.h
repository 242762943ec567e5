#pragma once

// The documents an intermediary sent for one application, as the head
// office finds them in the application's "VOORHK" folder: listing them,
// which of them may be opened, and moving one into the exchange folder
// itself once the head office has dealt with it. The window that shows the
// list lives in the shell; this class holds what it does.

#include <QDateTime>
#include <QList>
#include <QString>

struct OntvangenDocumentT
{
    QString naam;
    QDateTime gewijzigd;
    qint64 grootte = 0;
};

class OntvangenDocumentenT
{
public:
    // aUitwisselMap: the application's exchange folder (it exists).
    explicit OntvangenDocumentenT(QString aUitwisselMap);

    // Reads "VOORHK" again (made when missing): plain files only, by name.
    void vul();
    const QList<OntvangenDocumentT> &documenten() const { return fDocumenten; }
    QString voorHKMap() const;
    QString pad(int aRij) const;

    static bool kanOpenen(int aAantalGeselecteerd) { return aAantalGeselecteerd == 1; }
    static bool kanVerplaatsen(int aAantalGeselecteerd) { return aAantalGeselecteerd >= 1; }
    // Only documents are handed to the desktop to open: a file an
    // intermediary sent may be anything, and a program or script must not
    // start from a double click.
    static bool isDocument(const QString &aNaam);

    // Moves the one selected row into the exchange folder (an earlier file
    // of that name is replaced) and reads the list again. Several or no
    // rows: nothing moves, false. Raises when the file cannot be moved.
    bool verplaats(const QList<int> &aRijen);

private:
    QString fUitwisselMap;
    QList<OntvangenDocumentT> fDocumenten;
};
