#pragma once

// The disability starting points of a scenario run, read from the result
// page: empty lists first get their defaults (the variants' degrees 100 %
// and 50 %, a rest capacity of 50 % in the second row, the general degree
// 80 %), then the row whose "Aktief in tabel" box is checked gives the rest
// capacity, the degree and, when the cover is entered freely, the insured
// gap's amount and years; no row checked gives zeros. A list whose text is
// no number goes back to its first item.

class ResultaatScenarioBaseViewPlaneT;

struct ScenarioAOInvoerT
{
    int rvPercentage = 0;
    int aoPercentage = 0;
    double hiaatBedrag = 0.0;
    int hiaatDuur = 0;
    bool nietDuurzaam = false;
    int salaris1eJaar = 100;
    int salaris2eJaar = 70;
    int verzekeringSoort = 0;
};

namespace ScenarioAOInvoer {

// The cover kind "Vrij in te vullen": the rows' amounts and years count.
inline constexpr int kVrijInTeVullen = 4;

// Gives empty lists their defaults and reads the starting points.
ScenarioAOInvoerT lees(ResultaatScenarioBaseViewPlaneT &aView);

} // namespace ScenarioAOInvoer
