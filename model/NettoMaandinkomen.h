#pragma once

// The household's net monthly income before a calamity, as the documents
// show it: per person the employment income less the tax table's tax for
// this year and the person's age today, rounded to whole euros a year, over
// 12. The death chart and the motivation texts take it as the income before
// death; the death and calamity tables state the runs' NBI instead.

class HuidigeSituatieFieldT;

// One person's; the partner's is 0 without a partner.
double NettoMaandinkomen(const HuidigeSituatieFieldT &aSituatie, bool aClient);
// The client's and the partner's together.
double GezamenlijkNettoMaandinkomen(const HuidigeSituatieFieldT &aSituatie);
