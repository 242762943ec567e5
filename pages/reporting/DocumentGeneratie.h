#pragma once

// The making of a dossier's advice documents, apart from the page that
// offers them: the list of documents the catalogue offers for an advice,
// the dossier's documents folder, the names of generated documents and the
// run that fills or copies the ticked documents into that folder. The page
// "Documenten aanmaken" shows the list and starts the run; tests drive the
// run with their own services.

#include "reports/framework/DossierDocumenten.h" // DossierDocumentenMap

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class HDNHeaderItemFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;
class ReportMediumT;
class VoortgangT;

namespace RapportGeneratieTeksten {
inline const QString kTitel = QStringLiteral("Documenten aanmaken");
inline const QString kOmschrijving = QStringLiteral("Selecteer hier de documenten die moeten worden aangemaakt.");
inline const QString kNietGevonden = QStringLiteral("bestand niet gevonden: ");
inline const QString kFoutInspecteren = QStringLiteral("Fout tijdens het inspecteren van de rapportdirectory:");
inline const QString kGeenWord =
    QStringLiteral("Rapport kan niet worden aangemaakt: (referentie naar) Microsoft Word niet gevonden.");
inline const QString kInitialiseren = QStringLiteral("Initialiseren document aanmaken");
inline const QString kAfgebroken = QStringLiteral("Proces wordt afgebroken");
inline const QString kOpslaan = QStringLiteral("Opslaan gegenereerd document");
inline const QString kMededeling = QStringLiteral("Mededeling");
inline const QString kVeldenAfgebroken = QStringLiteral(
    "MS-Word documentgeneratie is succesvol afgerond.\rHet bijwerken van de velden in het document is afgebroken.");
inline const QString kFout = QStringLiteral("Fout: ");
inline const QString kMapNiet = QStringLiteral("Kan de directory %1 niet aanmaken");
inline const QString kOngeldigeSleutel =
    QStringLiteral("De sleutel van het dossier (\"%1\") is geen geldige mapnaam; er worden geen documenten gemaakt.");
inline const QString kVulFout = QStringLiteral("het sjabloon kon niet worden gevuld");
// The catalogue's name of the advice report, which the report documents
// make beside the personal financial advice.
inline const QString kAdviesrapport = QStringLiteral("Adviesrapport");
} // namespace RapportGeneratieTeksten

// One document offered on the page.
struct DocumentInfoT
{
    QString Naam;       // display name, the catalogue's key
    QString Bestand;    // full path of the template
    QDateTime Datum;    // last change of the template
    int Reserve = 0;
    bool Gekozen = false;  // ticked for this run
    bool Genereren = true; // filled by the generator; false: only copied
};

// The name of a generated document: date and time, the calculation's name,
// the document's name and ".pdf" or ".docx" (DocumentBestandsnaam).
QString GegenereerdeDocumentNaam(const QDateTime &aMoment, const QString &aBerekening, const QString &aNaam, bool aPdf);

// A document saved under its maker's own name ("yyyy-mm-dd   hh-nn-ss
// Naam.docx", as the personal financial advice is) renamed in its folder to
// the form above, with the calculation's name; a file of that name already
// there is never overwritten (a counter follows). Answers the new path, or
// aPad when its name has no such stamp or the rename failed.
QString NoemMetBerekening(const QString &aPad, const QString &aBerekening);


// What the list asks of the document catalogue.
struct DocumentCatalogusT
{
    std::function<QStringList(const HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &)> namen;
    std::function<QString(const QString &aNaam)> bestand;
    std::function<bool(const QString &aNaam)> genereren;
    // Puts a template the program ships into the folder when it is missing
    // there (empty: nothing is installed).
    std::function<void(const QString &aSjabloonMap, const QString &aBestand)> installeer;
};
// The program's catalogue of the product database.
DocumentCatalogusT ProgrammaDocumentCatalogus();

// Fills aLijst with the catalogue's documents in its order, each with its
// template in aSjabloonMap. Stops at the first missing template and answers
// the error text (the documents found before it stay); empty when all were
// found.
QString LeesDocumenten(const QStringList &someNamen, const QString &aSjabloonMap, const DocumentCatalogusT &aCatalogus,
                       std::vector<DocumentInfoT> &aLijst);

// A progress window the adviser may cancel.
class AfbreekbareVoortgangT
{
public:
    virtual ~AfbreekbareVoortgangT() = default;
    virtual VoortgangT &Voortgang() = 0;
    virtual bool Afgebroken() const = 0;
};

// Everything one document of a run needs.
struct DocumentOpdrachtT
{
    const DocumentInfoT *document = nullptr;
    ReportMediumT *medium = nullptr;
    VoortgangT *voortgang = nullptr;
    HypotheekWizardControllerT *wizard = nullptr;
    HuidigeSituatieFieldT *situatie = nullptr;
    HypotheekBerekeningItemDataT *item = nullptr;
    int optie1 = 0;
    int optie2 = 0;
    QString tussenpersoon;
    // The dossier's HDN header: its extra text lines go into the documents.
    HDNHeaderItemFieldT *hdnKop = nullptr;
    int aowLeeftijd = 0;
    // The dossier's documents folder.
    QString map;
    // The generator's output folder for the pictures it makes (the scenario
    // charts): the work folder "pfa_temp" of the documents folder, with a
    // trailing delimiter.
    QString plaatjesMap;
    // The full path of the document for a PDF form or a document.
    std::function<QString(bool aPdf)> pad;
};

// What a run uses of the program; empty members take the program's own.
struct DocumentenAanmakenDienstenT
{
    std::function<std::unique_ptr<ReportMediumT>(const QString &aHypotheekId, const QString &anUitvoerRoot)>
        maakMedium;
    std::function<std::unique_ptr<AfbreekbareVoortgangT>(bool aTweeBalken, int aMax)> maakVoortgang;
    // Fills and saves one document; false with the reason when it could
    // not be made. aVeldenAfgebroken: the field update was cut short.
    std::function<bool(const DocumentOpdrachtT &, QString &aReden, bool &aVeldenAfgebroken, bool aVeldenBijwerken)>
        genereer;
    std::function<void(const QString &anUitvoerRoot, const QString &aHypotheekId)> verwijderWerkbestanden;
    std::function<QDateTime()> nu;
    std::function<void(const QString &aTekst)> fout;
    std::function<void(const QString &aTekst, const QString &aTitel)> mededeling;
};
DocumentenAanmakenDienstenT ProgrammaDocumentenAanmakenDiensten();

// One run over the offered documents.
struct DocumentenAanmakenT
{
    QString uitvoerRoot;
    QString hypotheekId;
    // The calculation's name as the adviser knows it (its description):
    // part of each document's name.
    QString berekeningNaam;
    DocumentOpdrachtT basis; // the members that every document shares

    // Makes the ticked documents; the dossier's folder is made first, also
    // when none is ticked. Answers the number of documents made and, in
    // aGemaakt when given, their paths in the order made; raises
    // ETarvoError when a folder cannot be made.
    int Maak(const std::vector<DocumentInfoT> &someDocumenten, const DocumentenAanmakenDienstenT &aDiensten,
             QStringList *aGemaakt = nullptr) const;
};
