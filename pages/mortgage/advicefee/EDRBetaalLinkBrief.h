#pragma once

// The letter with the provider's payment link that the credit-check page
// writes into the dossier's document folder after a credit request, and the
// checks on what the provider hands back before the program uses it.
//
// The provider's link and the client's surname are outside data: in the
// letter they are written as RTF text (backslash and braces escaped,
// characters outside ASCII as \uN?), so they can never end the field or
// the document early. A payment link is opened only when it is an https
// address on the configured provider host.

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

// Text as RTF: "\", "{", "}" escaped, every character outside ASCII as
// "\uN?" (N the signed 16-bit code unit).
QString EDRRtfTekst(const QString &aTekst);

// The letter's lines for a request of the reference on the day aNu.
QStringList EDRBetaalLinkBriefRegels(TDateTime aNu, const QString &anAchternaam, int aReferentie,
                                     const QString &aLink);

// "yyMMMdd_hhmm Ideal urllink EDR works.rtf" with the Dutch short month.
QString EDRBetaalLinkBriefNaam(TDateTime aNu);

// Writes the lines (ASCII, one per line). False when the file cannot be
// written.
bool SchrijfEDRBetaalLinkBrief(const QString &aBestand, const QStringList &aRegels);

// The link in the letter's hyperlink field, unescaped; empty when the text
// holds none.
QString LeesEDRBetaalLink(const QString &aRtf);

// True for an https address whose host is aHost (any case) and that has no
// user information.
bool IsVeiligeBetaalLink(const QString &aLink, const QString &aHost);

// The dossier's document folder below the output folder: the folder with
// the HypotheekId and "/"; empty when the id is empty or not a plain file
// name (it then names no folder of ours).
QString EDRDossierMap(const QString &anUitvoerMap, const QString &aHypotheekId);

// The fixed name under which the sample agreement is kept in the dossier's
// folder.
inline const QString kEDRVoorbeeldContract = QStringLiteral("Voorbeeld kredietovereenkomst EDR Works.pdf");

// Whether the file starts as a PDF document ("%PDF-").
bool IsPdfBestand(const QString &aBestand);
