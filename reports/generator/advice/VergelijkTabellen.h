#pragma once

// The comparison of constructions in a document: the eight comparison
// tables at their bookmarks. The comparison document hands its list to the
// generator; any other template that holds "vergelijkAdviesTable" gets a
// list built here over all calculations of the dossier, kept by the
// generator for the rest of the generation.

#include <QList>

#include <functional>
#include <memory>

class NewDossierDataT;
class ReportGeneratorT;
struct ScenarioUitvoerLijstT;

// Builds the comparison list of the calculations at those positions;
// raises ETarvoError with the failure text.
using VergelijkLijstBouwerT =
    std::function<std::unique_ptr<ScenarioUitvoerLijstT>(NewDossierDataT &, const QList<int> &anIndexes)>;

// The program's: the comparison handler's runs.
VergelijkLijstBouwerT ProgrammaVergelijkLijstBouwer();

// Places the tables; a list without calculations places none. A list that
// cannot be built is told to the adviser and places none.
void InsertVergelijkTables(ReportGeneratorT &aGenerator,
                           const VergelijkLijstBouwerT &aBouwer = ProgrammaVergelijkLijstBouwer());
