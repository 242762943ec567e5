#pragma once

// What the household keeps when the client or the partner dies (advice
// report): the joint net monthly income before and after, and the
// survivor's yearly incomes before and after the survivor's pension date.
// Amounts are whole euros without ",-" ("€ 3.674", "€ 0").

#include "model/NettoMaandinkomen.h"
#include "reports/tables/TabelBouwers.h"

ReportT::TablePtr CreateTabelOverlijdenClient(const HuidigeSituatieFieldT &aSituatie);
ReportT::TablePtr CreateTabelOverlijdenPartner(const HuidigeSituatieFieldT &aSituatie);

// Six rows (the second names the columns: the survivor's yearly incomes
// until her state-pension date and from it, with the date), then the
// half-orphans' pension rows when the children are young
// enough on 1 January of the death scenario's year or on the survivor's
// state-pension date.
ReportT::TablePtr CreateTabelOverlijdenNBIClient(const NewDossierDataT &aDossier);
ReportT::TablePtr CreateTabelOverlijdenNBIPartner(const NewDossierDataT &aDossier);
