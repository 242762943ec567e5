#pragma once

// The personal data of client and partner side by side (advice report).

#include "reports/tables/TabelBouwers.h"

// 13 rows and 3 columns: labels, the client, and the partner when the
// dossier has one (else column 2 stays empty, header included).
ReportT::TablePtr CreateTabelPersoonlijkeGegevens(const HuidigeSituatieFieldT &aSituatie);
