#pragma once

// What the household keeps when the client or the partner dies (advice
// report): the joint NBI a month before and after, and the survivor's
// yearly incomes before and after the survivor's pension date.
// Amounts are whole euros without ",-" ("€ 3.674", "€ 0").

#include "model/NettoMaandinkomen.h"
#include "reports/tables/TabelBouwers.h"

#include <optional>

// The household's NBI a month in the year of a death: without the death
// (the line the calamity tables read against) and the survivor's after it,
// both from the scenario runs the calamity tables read, so the documents
// give one figure for each.
struct OverlijdenNBIT
{
    int jaar = 0;
    std::optional<double> zonder;
    std::optional<double> na;
};

// Two rows: the NBI the household goes from, the survivor's it goes to and
// the fall, under the deceased's name and the year; a figure the runs did
// not give stays empty.
ReportT::TablePtr CreateTabelOverlijden(const HuidigeSituatieFieldT &aSituatie, bool aOverledeneIsClient,
                                        const OverlijdenNBIT &aNBI);

// Six rows (the second names the columns: the survivor's yearly incomes
// until her state-pension date and from it, with the date), then the
// half-orphans' pension rows when the children are young
// enough on 1 January of the death scenario's year or on the survivor's
// state-pension date.
ReportT::TablePtr CreateTabelOverlijdenNBIClient(const NewDossierDataT &aDossier);
ReportT::TablePtr CreateTabelOverlijdenNBIPartner(const NewDossierDataT &aDossier);
