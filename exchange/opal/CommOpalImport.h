#pragma once

// What the system hands Opal: a fresh import document when the dossier has
// no project of Opal yet, or the project file Opal wrote before, brought up
// to date with the client's data, the amount to invest and the target year.

#include "exchange/opal/OpalBestanden.h"

#include <QDomDocument>

#include <optional>

class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

class TCommOpalImport
{
public:
    explicit TCommOpalImport(OpalMapT aMap);

    // Appends a child element with the text; a null parent raises
    // ETarvoError("OpalImport func: AddElement msg: ParentNode = nil").
    QDomElement AddElement(QDomElement aParent, const QString &aNaam, const QString &aTekst);

    QString GetOpalFolder() const { return fMap.getOpalMap(); }
    QString GetProjectFileName() const { return fMap.bestand(OpalBestanden::kProjectBestand); }
    QString GetImportFileName() const { return fMap.bestand(OpalBestanden::kImportBestand); }

    // True when projectdata.xml is there, or was restored from the account's
    // copy; false when neither is (or the copy is no readable document).
    bool RestoreProjectFile(const BeleggingsrekeningDataT &aRekening);
    // Brings an existing project file up to date in place. A file that
    // cannot be read is moved aside and reported (false); a file without
    // "Project" is left as it is (true).
    bool UpdateProjectFile(const QString &aBestand, const LeningdeelDataT &aLeningdeel,
                           const BeleggingsrekeningDataT &aRekening, const HuidigeSituatieFieldT &aHuidig,
                           const HypotheekBerekeningItemDataT &aBerekening);
    void BuildImportDocument(const LeningdeelDataT &aLeningdeel, const BeleggingsrekeningDataT &aRekening,
                             const HuidigeSituatieFieldT &aHuidig, const HypotheekBerekeningItemDataT &aBerekening);
    // Writes the built document as OpalImport.xml; false when none was built
    // or the file cannot be written.
    bool SaveImportDocument();

    // Why the last operation failed (Dutch), empty when it did not.
    const QString &getMelding() const { return fMelding; }
    const std::optional<QDomDocument> &getDocument() const { return fDocument; }

private:
    // Replaces the element's text, or appends the element to the parent.
    void zetTekst(QDomElement aOuder, const QString &aNaam, const QString &aTekst, bool aToevoegen);

    OpalMapT fMap;
    std::optional<QDomDocument> fDocument;
    QString fMelding;
};
