#pragma once

// The tables of the savings-check document: which of the savings-check
// module's tables the document gets, from the dossier's first savings
// record (its savings report, an XML text, and its conversation notes).
// The tables themselves are the module's; it hands their builder over.

#include "reports/framework/Report.h"

#include <QString>
#include <QStringList>

#include <functional>

class NewDossierDataT;

// Builds the table of a savings-check bookmark; the conversation notes go
// to "TabelZBGespreksverslag".
using BespaarTabelBouwerT = std::function<ReportT::TablePtr(const QString &aBladwijzer, const QString &aGespreksverslag)>;

// The value of an element of the savings report, read as the savings pages
// read it (BespaarRapportXML): the first element of that name; empty when
// the report lacks it or the name is none of the report's elements.
QString BespaarElement(const QString &aRapport, const QString &anElement);

// The bookmarks the document gets, in order: office, office note,
// attachments, persons, "TabelZBKinderen" when the dossier has children,
// conversation report, fixed costs, then each insurance and contract table
// whose flag of the main page is 1.
QStringList BespaarTabelBladwijzers(const NewDossierDataT &aDossier, const QString &aRapport);
