#pragma once

// The import of a lead of the advice portal (a ToDo document, root
// "ToDoBestand") or an HBS file (root "HBSBestand") as a new calculation:
// the document names a dossier of the logged-in office by its HypotheekId
// or its first HDN application number, or a new dossier is made. The
// document is outside input: the whole of it is mapped before anything is
// written, and the dossier is written once, only when every step completed.
// A dossier that another opening holds is never duplicated: the document
// waits for it.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class HypotheekDatabaseT;
struct ImportToDoWerkwaardenT;

enum class ImportToDoUitkomstT
{
    Geimporteerd, // stored, with its copy
    Mislukt,      // refused or failed: nothing written
    Wacht,        // its dossier is in use: try again later
};

// Where an import writes: the database (whose scope names the office whose
// dossiers a document may reach), the report output folder that holds each
// dossier's folder, and the user in whose name the dossier is locked while
// the calculation is added.
struct ImportToDoOmgevingT
{
    HypotheekDatabaseT *database = nullptr;
    QString rapportUitvoerFolder;
    QString gebruiker;
};

namespace ImportToDoTeksten {
inline const QString kFout = QStringLiteral("Tarvo: Fout bij het importeren ToDoBestand: ");
} // namespace ImportToDoTeksten

// One controller serves a batch of documents, one at a time; nothing of one
// document reaches the next.
class ImportToDoWizardControllerT
{
public:
    explicit ImportToDoWizardControllerT(ImportToDoOmgevingT anOmgeving);
    ~ImportToDoWizardControllerT();
    ImportToDoWizardControllerT(const ImportToDoWizardControllerT &) = delete;
    ImportToDoWizardControllerT &operator=(const ImportToDoWizardControllerT &) = delete;

    // Receives kFout + context + " " + message of every failed import (also
    // written to the program log).
    std::function<void(const QString &aTekst)> OnImportFout;

    // Imports one document; aBestandsnaam names its copy in the dossier's
    // "ToDo" or "HBS" folder and must be a plain file name. A document of
    // the other kind (its root not "ToDoBestand" or "HBSBestand" as asked)
    // fails with its text to OnImportFout and the log.
    ImportToDoUitkomstT ImportToDoBestand(const QByteArray &aXml, bool isToDo, const QString &aBestandsnaam);

    // A number written with a decimal point, whatever the local format;
    // anything else raises EImportToDoFout.
    static double leesNummer(const QString &aTekst);

    // Of the last import: the dossier it reached (also when it waits) and its
    // working values.
    const QString &laatsteHypotheekId() const { return fHypotheekId; }
    const ImportToDoWerkwaardenT &werkwaarden() const;

private:
    struct DossierT;
    ImportToDoUitkomstT importeer(const QByteArray &aXml, bool isToDo, const QString &aBestandsnaam);
    // The scope's dossier the number names, opened under its lock; none when
    // there is none; aInGebruik when another opening holds it.
    DossierT zoekDossier(const QString &aNummer, bool &aInGebruik);
    QString kopieMap(bool isToDo) const;
    void schrijfKopie(const QByteArray &aXml, const QString &aMap, const QString &aBestandsnaam) const;
    void meldFout(const QString &aTekst);

    ImportToDoOmgevingT fOmgeving;
    std::unique_ptr<ImportToDoWerkwaardenT> fWerk;
    QString fHypotheekId;
};
