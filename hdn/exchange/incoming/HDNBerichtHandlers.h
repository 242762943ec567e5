#pragma once

// The kinds of message that lenders and valuers send back through the HDN
// communication software, one row each: the root elements it comes with,
// the caption its handling shows, the elements it must carry, and its
// handler. A handler reads what it needs from the message before any
// dossier is opened (HDNVerwerkingT); the processor then saves the
// attachments, applies the change to the dossier under its lock and files
// the message.

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class HDNStatusHistoryItemDataT;
class NewDossierDataT;

namespace HDNHandlerTeksten {
inline const QString kGeenOfferteData = QStringLiteral("Geen extra offerte data aanwezig");
inline const QString kGeenOpdrachtnemer = QStringLiteral("Geen Opdrachtnemer aanwezig");
inline const QString kGeenWaardeoordeel = QStringLiteral("Geen waardeoordeel aanwezig");
// The kind words that name saved attachments.
inline const QString kOfferte = QStringLiteral("Offerte");
inline const QString kTaxatierapport = QStringLiteral("Taxatierapport");
inline const QString kDocumentAanvraagBericht = QStringLiteral("DocumentAanvraagBericht");
} // namespace HDNHandlerTeksten

// How a handled message is filed in its dossier's HDN folder.
enum class HDNArchiveringT
{
    Hernoemen, // a name already taken gets "_" and the time stamp
    EigenNaam, // under its own name (a validation result)
    Vervangen, // under its own name, replacing a file of that name (a document request)
};

// One attachment (a "PrintDoc"): its decoded bytes and its file type
// (0 ".prn", 1 ".pdf", 2 ".tif").
struct HDNBijlageT
{
    QByteArray inhoud;
    int type = 0;
};

// What the processor knows when the change is applied.
struct HDNContextT
{
    QString document;   // the message's file name as it arrived
    QString bijlageMap; // the dossier's attachment folder, ending in "/"
    bool bijlagenOpgeslagen = false;
    bool afgerond = false; // a document request whose every document is done
};

// What one message does to its dossier.
struct HDNVerwerkingT
{
    QString aanvraagNr; // the application number the message names
    QString verzender;  // "Header/VerzenderNaam": names the attachments
    QString bijlageSoort;
    QList<HDNBijlageT> bijlagen;
    HDNArchiveringT archivering = HDNArchiveringT::Hernoemen;
    // A document request is stored in the document-status database first.
    bool documentAanvraag = false;
    // Sets the dossier's status and fills its new history row (returned).
    std::function<HDNStatusHistoryItemDataT &(NewDossierDataT &, const HDNContextT &)> pasToe;
};

struct HDNInkomendSoortT
{
    QStringList wortels;
    QString caption;
    // Elements that must be there: paths from the root; a step "X*" means
    // every child X (none is fine), any other step the first child of that
    // name.
    QStringList verplicht;
    // Elements that, when they hold text, hold a whole number.
    QStringList getallen;
    // Reads the message, attachments decoded; raises ETarvoError with a
    // Dutch reason when it cannot be handled as it is (no application
    // number, an attachment that is no Base64, a date that is none).
    HDNVerwerkingT (*lees)(const QDomElement &aWortel);
};

// Every kind, in the order of the table.
const QList<HDNInkomendSoortT> &HDNBerichtSoorten();
// The kind of a root element (compared exactly); none for any other root.
const HDNInkomendSoortT *HDNBerichtSoort(const QString &aWortel);

// The HDN status of a message-specific status code of an application kind
// ("AX", "LX" or "TX"): the first code of the kind's list with which the
// text begins (any case) gives it; 0 when none does.
int StatusForSpecificatie(const QString &aCode, const QString &aSoort);

// The file type of a "PrintDoc" by its "BestandType" ("PRN Printfile",
// "PDF PDF-file", "TIFF TIFF-file", any case); -1 for a type not saved.
int HDNBijlageType(const QString &aBestandType);
// The elements at a path as HDNInkomendSoortT.verplicht reads it.
QList<QDomElement> HDNElementen(const QDomElement &aWortel, const QString &aPad);
