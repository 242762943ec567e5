#pragma once

// The program's side of the exchange with a head office: the intermediary
// handlers of the browse window (mortgage dossiers, and non-life
// calculations sent along), built on the office record, the dossier
// databases' locks and the program's dialogs; the channel choice per lender
// with its window; the head-office client of the office settings.

#include <memory>

class HoofdkantoorClientT;
class HypotheekHKTPTussenpersoonHandlerT;
class QString;
class SchadeHKTPTussenpersoonHandlerT;

// The handlers, each with the office record's address and the
// installation's intermediary identification.
struct ProgrammaTussenpersoonT
{
    ProgrammaTussenpersoonT();
    ~ProgrammaTussenpersoonT();
    std::unique_ptr<SchadeHKTPTussenpersoonHandlerT> schade;
    std::unique_ptr<HypotheekHKTPTussenpersoonHandlerT> hypotheek;
};

// The import of exported applications from a folder, on the program's
// dossier database, exchange folder, pass phrase, log and messages.
struct AanvraagImportDienstenT;
AanvraagImportDienstenT ProgrammaAanvraagImport();

// The folder of "ImportBerekeningenUitAX.ini" in the program folder
// ("DIRECTORIES/IMPORTDIR"); empty without one.
QString ProgrammaImportMap();

// Installs the head office's handlers (their dialogs, the user's mail
// program, the folder of the last offer in the registry), the channel choice (its sources and window), the office
// record's fallback address of the service, and what the maximum-mortgage
// page and the HDN send page ask of the channel choice.
void InstalleerHoofdkantoorUitwisseling();

// The office settings' test of a typed address; none for an empty one.
std::unique_ptr<HoofdkantoorClientT> MaakHoofdkantoorClient(const QString &anAdres);
