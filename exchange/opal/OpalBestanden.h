#pragma once

// What the two sides of the Opal exchange share: the exchange folder of a
// dossier, the number and date forms of the files, the Base64 copies kept in
// the account and the careful loading of a file Opal wrote.
//
// Opal is an outside portfolio-planning program. It reads an import or
// project file from the dossier's exchange folder and writes its project
// file, its portfolio results and three report PDFs back into that folder.
// Whatever comes back is outside input: a file that cannot be read is moved
// aside (renamed with ".afgekeurd") and reported in Dutch, never half-read.

#include "core/base/Types.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <optional>

class BeleggingsrekeningDataT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

namespace OpalBestanden {

inline const QString kProjectBestand = QStringLiteral("projectdata.xml");
inline const QString kImportBestand = QStringLiteral("OpalImport.xml");
inline const QString kResultatenBestand = QStringLiteral("portfolioresults.xml");
// The reports Opal writes; their copies in the dossier folder are named
// "Opal_" + name.
inline const QStringList kRapporten = {QStringLiteral("AdviserReport.pdf"), QStringLiteral("ClientReport.pdf"),
                                       QStringLiteral("QuestionnaireReport.pdf")};
inline const QString kVersie = QStringLiteral("2.2");
// A file of Opal larger than this is refused unread.
inline constexpr qint64 kMaxBestandsGrootte = 16 * 1024 * 1024;

} // namespace OpalBestanden

// The exchange folder of one dossier: the report output folder followed by
// the dossier's HypotheekId, then "Opal". The id can come from an imported
// dossier, so it must be a plain file name; otherwise there is no folder.
class OpalMapT
{
public:
    OpalMapT() = default;
    OpalMapT(QString aRapportMap, QString aHypotheekId);

    bool isGeldig() const { return !fDossierMap.isEmpty(); }
    // Why there is no folder (Dutch), empty when there is one.
    const QString &getFout() const { return fFout; }

    // Without a trailing separator.
    const QString &getDossierMap() const { return fDossierMap; }
    // The Opal folder, made with its missing parents on every call; ends in
    // a separator, as Opal expects the folder argument.
    QString getOpalMap() const;
    QString bestand(const QString &aNaam) const;
    // The dossier folder's copy of a report: "Opal_" + name.
    QString rapportKopie(const QString &aRapport) const;

private:
    QString fDossierMap;
    QString fFout;
};

namespace OpalTekst {

// Numbers as the exchange files carry them: up to 15 significant digits, no
// thousands separator, a decimal comma (the Dutch format, whatever the
// machine's regional setting).
QString getal(double aWaarde);
// A number written by Opal: a decimal comma or point; empty text gives 0;
// anything else that is no finite number gives nothing.
std::optional<double> leesGetal(const QString &aTekst);
// "yyyy-mm-dd"; empty for an empty date.
QString datum(TDateTime aDatum);

// Base64 (RFC 4648, padded, no line breaks) of the XML text in UTF-8.
QString naarBase64(const QByteArray &aXml);
// The XML text of a stored copy: UTF-8, or Windows-1252 for a copy stored
// by an older version; nothing when the text is no Base64.
std::optional<QByteArray> uitBase64(const QString &aBase64);

} // namespace OpalTekst

// The year Opal plans to: the year of the calculation's start plus the loan
// part's years, plus one when the start month and the extra months together
// pass 12 (one year at most).
int OpalDoeljaar(const HypotheekBerekeningItemDataT &aBerekening, const LeningdeelDataT &aLeningdeel);
int OpalDoeljaar(TDateTime aIngangsdatum, int aLooptijd, int aLooptijdInMnd);

// Loads an XML file of Opal. A missing file gives false with an empty
// message; a file too large or not well-formed is moved aside and gives
// false with a Dutch message naming it.
bool LaadOpalBestand(const QString &aPad, QDomDocument &aDocument, QString &aMelding);
// Moves a refused file aside (".afgekeurd", replacing an older one).
void ZetOpalBestandApart(const QString &aPad);
// Writes the document as UTF-8 with its declaration; false when it cannot.
bool SchrijfOpalBestand(const QString &aPad, const QDomDocument &aDocument);

// The first child element of that name (case as written), or a null element.
QDomElement OpalKind(const QDomElement &aOuder, const QString &aNaam);
