#pragma once

// The status and selection texts of a document request (DA), and the HDN
// code list of document kinds they index. A text holds one character per
// document kind: position p (from 1) is the kind whose code is the number p
// ("001" for 1); "0" means not requested, in a status text the digits 1 to 8
// are the document's status, in a selection text "1" means needed. The
// client and the partner have a text each; explanations and document paths
// are indexed by document number, p for the client and 1000 + p for the
// partner.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ProductDb;

namespace DATeksten {
inline const QString kSoortenTabel = QStringLiteral("HDNkeuzelijstSoortDocumentType");
// Entries 1 to 2000 of the explanations and document paths of one run.
inline constexpr int kDocumentNummers = 2000;
inline constexpr int kPartnerNummer = 1000;
// A status text names at most this many kinds.
inline constexpr int kHoogstePositie = 999;
} // namespace DATeksten

// One kind of document of the code list.
struct DASoortDocumentT
{
    // The number of its code: its position in the status texts.
    int positie = 0;
    QString code;
    QString omschrijving;

    // code + " - " + omschrijving, as the screens list it.
    QString caption() const { return code + QStringLiteral(" - ") + omschrijving; }
};

using DASoortenDocumentT = QList<DASoortDocumentT>;

// The code list read ordered by code; a row's position is its code's number,
// so a gap or an unsorted table never shifts a kind to another position.
// Codes that are no number from 1 to 999 are left out, as is a second row of
// the same number. None when the product database cannot be read.
std::optional<DASoortenDocumentT> LeesDASoortenDocument(ProductDb &aDb);
// The same on the program's product database.
std::optional<DASoortenDocumentT> LeesDASoortenDocument();

// The kind at a position, or none.
const DASoortDocumentT *ZoekDASoort(const DASoortenDocumentT &someSoorten, int aPositie);

// The status digit at position p (from 1): 0 beyond the text, for "0" and
// for a character that is no digit.
int DAStatusOp(const QString &aTekst, int aPositie);

// aTekst with its character at aPositie (from 1) set to aTeken; a shorter
// text is first lengthened with "0".
QString ZetDAStatus(QString aTekst, int aPositie, QChar aTeken);

// The number of requested documents: characters other than "0".
int DAAantalGevraagd(const QString &aTekst);

// Merges a selection (from the templates) into a status text: an empty
// status text becomes the selection; otherwise the status text is cut to the
// selection's length, a "0" of the selection clears the position, a newly
// needed position gets status 1 and a position requested before keeps its
// status; positions beyond the status text take the selection's character.
QString VoegDASelectieIn(const QString &aStatus, const QString &aSelectie);

// The DocumentStatus text of a status digit ("01 Aan te leveren" ...), empty
// for a digit outside 1 to 8.
QString DADocumentStatusTekst(int aStatus);

// Program-wide lists would outlive the dossier they were filled for; one run
// of the document request keeps its own, entries 1 to 2000 (entry 0 unused).
QStringList LegeDANummerLijst();
