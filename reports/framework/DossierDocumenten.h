#pragma once

// The documents folder of a dossier: the report output folder followed by
// the dossier's id. Files are listed newest first, renamed within the folder
// only (keeping their extension), and files dropped from the desktop are
// copied in, never moved and never over a file already there.

#include "reports/framework/LibreOffice.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace DossierDocumentTeksten {
inline const QString kPrnNiet = QStringLiteral(".PRN-files zijn nog niet ondersteund.");
inline const QString kEenTegelijk = QStringLiteral("U kunt maar 1 document tegelijk hernoemen.");
inline const QString kHernoemenMislukt = QStringLiteral("Het hernoemen is mislukt. Is het document misschien geopend?");
inline const QString kVerwijderVraag = QStringLiteral("Weet u zeker dat u deze documenten wilt verwijderen?");
inline const QString kKopieMislukt = QStringLiteral("Het bestand %1 kon niet in het dossier gekopieerd worden.");
inline const QString kToegevoegd = QStringLiteral("%1 bestanden zijn aan het dossier toegevoegd.");
inline const QString kGeenMap = QStringLiteral("Kan de rapportdirectory \"%1\" niet vinden");
// %1 the document's file name, %2 its folder.
inline const QString kNietGeopend = QStringLiteral(
    "Het document \"%1\" kan niet worden geopend: op deze computer is geen programma ingesteld dat dit soort "
    "documenten toont.\r\n\r\nHet document staat in de map \"%2\". Open het daar met een programma dat het kan "
    "tonen, of kopieer het naar een computer met zo'n programma.");
inline const QString kNietAfgedrukt = QStringLiteral(
    "Het document \"%1\" kan niet worden afgedrukt: er is geen printer ingesteld, of LibreOffice en de "
    "afdrukopdracht (lp) konden het niet afdrukken.\r\n\r\nHet document staat in de map \"%2\".");
inline const QString kMapNietGeopend = QStringLiteral(
    "De map \"%1\" kan niet worden geopend: op deze computer is geen bestandsbeheerder ingesteld.");
// %1 the dossier's key.
inline const QString kGeenGeldigeMap = QStringLiteral(
    "de sleutel van het dossier (\"%1\") is geen geldige mapnaam, dus heeft het dossier geen map voor documenten.");
// The explorer of a dossier none of whose folders holds a document yet.
inline const QString kNogGeenDocumenten = QStringLiteral(
    "Dit dossier heeft nog geen documenten, dus is er nog geen map om te openen. Maak de documenten op tab "
    "\"Rapportage\" van een berekening, of sleep bestanden naar de lijst op tab \"Documenten\".");
// %1 how many folders hold documents: each calculation has its own, the
// dossier one for the files added to it.
inline const QString kKiesDocumentVoorMap = QStringLiteral(
    "De documenten van dit dossier staan in %1 mappen: elke berekening heeft een eigen map. Selecteer op tab "
    "\"Documenten\" een document en klik op \"Verkenner\": de map waarin het staat wordt geopend.");
// The texts above for one document.
QString NietGeopendTekst(const QString &aPad);
QString NietAfgedruktTekst(const QString &aPad);
} // namespace DossierDocumentTeksten

// Hands a document to the desktop's program for its kind; without one (a
// machine without a desktop environment) LibreOffice shows it, when the
// LibreOffice installed can show windows at all.
class DocumentOpenerT
{
public:
    explicit DocumentOpenerT(LibreOfficeT anOffice = LibreOfficeT()) : fOffice(std::move(anOffice)) {}
    virtual ~DocumentOpenerT() = default;
    // False when neither can show it; the caller tells the adviser
    // (NietGeopendTekst), who would otherwise see nothing happen.
    virtual bool open(const QString &aPad);

private:
    LibreOfficeT fOffice;
};

// Prints a document on the default printer (LibreOffice, else lp).
class DocumentPrinterT
{
public:
    virtual ~DocumentPrinterT() = default;
    // False when no printer is set up or the document could not be
    // printed; the caller tells the adviser (NietAfgedruktTekst).
    virtual bool print(const QString &aPad);
};

// The one place that names a documents folder: the report output root
// followed by the key of the dossier or calculation whose documents it
// holds; empty when the key is no plain file name or would leave the root
// (a key from an import is not trusted).
QString DossierDocumentenMap(const QString &anUitvoerRoot, const QString &aSleutel);

// A name part for a file name, from text the adviser typed: every
// character a file system refuses in a name (/ \\ : * ? " < > | and control
// characters) becomes "-", every run of white space one space, and leading
// and trailing spaces and dots go; at most aMaximum characters.
QString VeiligeBestandsnaam(const QString &aTekst, int aMaximum = 80);

// The name of a document the program makes: the moment as
// "yyyy-MM-dd HH-mm-ss", the calculation's name when it has one, " - " and
// the document's name, then the extension (without its dot); each part
// made safe (VeiligeBestandsnaam). Two calculations' documents of one
// moment differ by the calculation's name.
QString DocumentBestandsnaam(const QDateTime &aMoment, const QString &aBerekening, const QString &aDocument,
                             const QString &anExtensie);

class DossierDocumentenT
{
public:
    struct DocumentT
    {
        QString naam;
        QDateTime gewijzigd;
        qint64 grootte = 0;
    };

    explicit DossierDocumentenT(QString aMap) : fMap(std::move(aMap)) {}
    const QString &map() const { return fMap; }
    bool maakMap() const;

    // Every plain file of the folder, newest first; false when the folder
    // cannot be read.
    bool lijst(std::vector<DocumentT> &aLijst) const;
    QString pad(const QString &aNaam) const;

    // The new name with the old name's extension when that had one; empty
    // for a name that would leave the folder (a separator or "..").
    static QString nieuweNaam(const QString &aOud, const QString &aInvoer);
    // aNaam when the folder has no such file, else the first free name with
    // a counter before the extension ("x (2).docx", "x (3).docx", ...).
    QString vrijeNaam(const QString &aNaam) const;
    // Renames within the folder; false when refused or failed (an existing
    // file is never overwritten).
    bool hernoem(const QString &aOud, const QString &anInvoer) const;
    // Copies each existing file in (an existing name is left alone); gives
    // how many were copied and, in aMislukt, the paths that failed.
    int voegToe(const QStringList &aPaden, QStringList &aMislukt) const;

private:
    QString fMap;
};
