#pragma once

// The program's document requests of the browse window: "DA tonen en DX
// versturen" shows the DA/DX browse for the calculation and, when a DX
// message went out, moves the dossier to "Documentbericht klaargezet" (99).
// Making DA requests is not part of this installation yet: that command
// stays disabled.

#include "hdn/exchange/HDNOfferte.h"

#include <functional>

class TKestrDbController;

struct KestrProgrammaDienstenT
{
    // The report output folder (each calculation's HDN folder lies below it).
    std::function<QString()> uitvoerMap;
    // The office's HDN client data folder ("HDNLiteMap").
    std::function<QString()> hdnMap;
    // The document-status database; raises when it cannot be opened.
    std::function<TKestrDbController &()> database;
};

class KestrProgrammaT : public KestrControllerT
{
public:
    explicit KestrProgrammaT(KestrProgrammaDienstenT aDiensten) : fDiensten(std::move(aDiensten)) {}

    bool MaakEnVerstuurDA(BDEObjectTreeStorageT &) override { return false; }
    bool MaaktDA() const override { return false; }
    // Shows the received requests of the calculation and answers them with
    // DX messages; true unless something failed.
    bool ToonDAVerstuurDX(BDEObjectTreeStorageT &aStorage) override;

private:
    KestrProgrammaDienstenT fDiensten;
};
