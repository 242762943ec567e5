#pragma once

// The extended inventory of current provisions: one two-column table (label
// and value) that describes, block by block, every existing capital,
// savings and term-life insurance, investment account, housing-cost and
// income-protection insurance, annuity, savings balance, share holding and
// real-estate item of the current situation. Policy and annuity blocks end
// with what happens to the product in the new situation.

#include "reports/tables/TabelBouwers.h"

// An empty row, the bold title (+2) and a row with one blank, then the
// blocks of every kind in a fixed order, each kind for the items below its
// count field; without any item one row of the text below. The calculation
// item is not read.
inline const QString kGeenHuidigeVoorzieningen =
    QStringLiteral("U heeft geen bestaande verzekeringen, lijfrenten of vermogen opgegeven.");
ReportT::TablePtr
BuildInventarisatiePolissenUitgebreidTable(const HuidigeSituatieFieldT &aSituatie,
                                           const HypotheekBerekeningItemDataT &anItem);
