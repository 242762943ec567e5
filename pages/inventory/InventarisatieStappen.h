#pragma once

// The inventory's steps of the advice wizard, placed on their tabs. The
// program calls this once for every wizard it opens, after the dossier tab;
// each inventory step that exists is placed here and nowhere else.

class HuidigeSituatieProcessControllerT;

void AddInventarisatieStappen(HuidigeSituatieProcessControllerT &aSituatie);
