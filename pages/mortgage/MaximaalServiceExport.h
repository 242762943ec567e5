#pragma once

// The HTML page of the indicative maximum list (window S.11): the inputs of
// the test, the list as the window shows it and, without NHG, the notes on
// its columns. One element per line. Every text that does not belong to the
// page's own markup (names from the product database, the list's texts, the
// version) is escaped.

#include "core/base/Types.h"

#include <QList>
#include <QString>
#include <QStringList>

class BlackboxMaximaalT;

struct MaximaalServiceLijstT
{
    QStringList koppen;      // the column captions, in order
    QList<QStringList> rijen; // per row the name and the texts of the other columns
};

// The page for the test's inputs and the list; aVersie is the program's
// version as four numbers, aNu the moment of the export.
QString MaximaalServiceExportHtml(const BlackboxMaximaalT &aBerekening, const MaximaalServiceLijstT &aLijst,
                                  const QString &aVersie, TDateTime aNu);

// The loan-to-value class of the rate line when no rate was entered
// (": NHG", ":  65% marktwaarde en/of executiewaarde tussen 75%-89%", ...;
// ": onbekend" for a class the list lacks).
QString MaximaalServiceRenteKlasse(int aKlasse);
