#pragma once

// The program's document requests of the browse window: "DA maken en
// versturen" shows the DA form for the calculation and places the request
// (the dossier moves to "Document aanvraag bericht klaargezet", 98); "DA
// tonen en DX versturen" shows the DA/DX browse for the calculation and,
// when a DX message went out, moves the dossier to "Documentbericht
// klaargezet" (99).

#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/documents/DAStatusTekst.h"

#include <functional>
#include <optional>

class KantoorDataT;
class TKestrDbController;

struct KestrProgrammaDienstenT
{
    // The report output folder (each calculation's HDN folder lies below it).
    std::function<QString()> uitvoerMap;
    // The office's HDN client data folder ("HDNLiteMap").
    std::function<QString()> hdnMap;
    // The document-status database; raises when it cannot be opened.
    std::function<TKestrDbController &()> database;
    // The office record (its HDN number, name and templates); none when no
    // office database is open.
    std::function<KantoorDataT *()> kantoor;
    // The HDN code list of document kinds (the product database's when
    // empty).
    std::function<std::optional<DASoortenDocumentT>()> soorten;
    // Opens a received document.
    std::function<bool(const QString &aPad)> openDocument;
};

class KestrProgrammaT : public KestrControllerT
{
public:
    explicit KestrProgrammaT(KestrProgrammaDienstenT aDiensten) : fDiensten(std::move(aDiensten)) {}

    // Shows the DA form for the calculation and places the request when a
    // status changed; true unless something failed.
    bool MaakEnVerstuurDA(BDEObjectTreeStorageT &aStorage) override;
    // Shows the received requests of the calculation and answers them with
    // DX messages; true unless something failed.
    bool ToonDAVerstuurDX(BDEObjectTreeStorageT &aStorage) override;

private:
    KestrProgrammaDienstenT fDiensten;
};
