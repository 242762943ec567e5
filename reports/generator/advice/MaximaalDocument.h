#pragma once

// The maximum-mortgage document of one calculation, made from the maximum
// page (M.1): the template "<name>.dotx" of the report template folder (the
// shipped one is installed when the folder lacks it), filled by the
// advice-report generator on the OpenXML medium of the dossier's folder,
// generated with its fields locked into the dossier's documents folder and
// handed to the desktop to open.
//
// The dossier's folder name comes from the dossier, which may have been
// imported: it must be a plain file name within the output folder, and a
// document never overwrites another (a second one in the same second gets a
// counter). Only the file this call wrote is opened; when no program can
// open it, the adviser is told the document's name and folder. When the generator
// refuses the document (it has told the adviser why) nothing is generated;
// a failure shows "Fout: " with its reason and opens nothing.

#include "reports/generator/advice/ReportGeneratorDiensten.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class GeneratorMeldingenT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;
class VoortgangT;

namespace MaximaalDocumentTeksten {
inline const QString kMededeling = QStringLiteral("Mededeling");
inline const QString kFout = QStringLiteral("Fout: ");
inline const QString kMapNiet = QStringLiteral("Kan de directory %1 niet aanmaken");
inline const QString kOngeldigeMap = QStringLiteral("De sleutel van het dossier (\"%1\") is geen geldige mapnaam");
inline const QString kNietOpgeslagen = QStringLiteral("het document is niet opgeslagen");
} // namespace MaximaalDocumentTeksten

// What the document uses of the program; empty members take the program's.
struct MaximaalDocumentDienstenT
{
    // The report output folder and the template folder (empty: the
    // settings').
    QString uitvoerRoot;
    QString sjabloonMap;
    // Hands the written document to the desktop; false when it could not.
    std::function<bool(const QString &aPad)> openen;
    // What the adviser sees (also the generator's own messages).
    std::shared_ptr<GeneratorMeldingenT> meldingen;
    // The progress window of the calculation over all lenders; none: the
    // program's dialog.
    std::function<std::unique_ptr<VoortgangT>()> maakVoortgang;
    std::function<QDateTime()> nu;
    // The client's state-pension age in whole years for a birth date.
    std::function<int(double aGeboortedatum)> aowLeeftijd;
    // Updates and locks the fields of the written document.
    std::function<void(const QString &aPad)> vergrendel;
    // The generator's services (empty members: the program's).
    ReportGeneratorDienstenT generator;
};
MaximaalDocumentDienstenT ProgrammaMaximaalDocumentDiensten();

// The document's file name: date, three blanks, time, four blanks, the
// document's name and ".docx"; every ":" and "/" becomes "-".
QString MaximaalDocumentNaam(const QDateTime &aMoment, const QString &aDocumentNaam);

// Makes and opens the document aDocumentNaam ("Maximaal berekening") for
// the calculation, in the folder aDossierMap (the dossier's HypotheekId)
// below the output folder. Answers the written document's path, empty when
// none was made.
QString MakeMaximaalDocument(HypotheekWizardControllerT *aWizard, const QString &aDocumentNaam,
                             const QString &aDossierMap, HypotheekBerekeningItemDataT &anItem,
                             HuidigeSituatieFieldT &aSituatie,
                             MaximaalDocumentDienstenT aDiensten = ProgrammaMaximaalDocumentDiensten());
