#pragma once

// What the household blocks of the advice-variable pass leave for the
// blocks after them (the collateral, dwelling, financing and maximum-mortgage
// variables) and for every later generator over the same output cache (the
// chapters of the personal financial advice share one cache). It lives in
// the output cache, so a generator that finds the person sets already filled
// still reads the same totals.
//
// Filled by the general block (scenario kind), the personal-data block
// (income totals, pension flags) and the household block (housing). The
// person sets themselves are the main set's ClientSet() and PartnerSet().

struct HuishoudenStandT
{
    // ---- The kind of calculation (the item's SoortScenario); all false
    // without an item. Set by the general block.
    bool Nieuwbouw = false;       // 0 purchase of a new-build home
    bool BestaandeBouw = false;   // 1 purchase of an existing home
    bool TweedeHypotheek = false; // 2
    bool Verhogen = false;        // 3
    bool Oversluiten = false;     // 4
    bool Omzetten = false;        // 7
    bool ScenarioBekend = false;  // the flags above were set

    // ---- Housing of client and partner: 0 living in/unknown, 1 owned,
    // 2 rented, 3 the client's home (partner only); -1 not read yet. The
    // partner's value is -1 when there is no partner. Set by the household
    // block.
    int WoonsituatieClient = -1;
    int WoonsituatiePartner = -1;
    bool HeeftPartner = false;

    // ---- Yearly income totals in euros and the pension flags, as the
    // personal-data block found them when it filled the person sets.
    double InkomenClient = 0.0;
    double InkomenPartner = 0.0;
    bool ClientHeeftPensioen = false;
    bool PartnerHeeftPensioen = false;
    bool InkomenBekend = false;
};
