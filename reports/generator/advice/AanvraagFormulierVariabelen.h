#pragma once

// The application-kind documents (the general mortgage application form,
// the maximum-mortgage document, the column overview) do not get the full
// transfer of the variable sets and its check: each gets a fixed selection
// of variables, written one by one from the sets the advice-variable pass
// has just filled. The selections are readable lists built into the program
// (resources/rapport/formuliervariabelen, one file a selection, in file-name
// order); a document gets every selection whose text its name holds.

#include <QString>
#include <QStringList>

#include <vector>

class DocVarBasisT;
class DocVarT;
class ReportGeneratorT;

struct FormulierSelectieT
{
    // Names written from each of the sets in turn (a set the document did
    // not get is skipped).
    struct BlokT
    {
        QStringList sets;
        QStringList namen;
    };
    // The text a document's name holds (lower case).
    QString document;
    std::vector<BlokT> blokken;
};

// A selection from the text of one list file; raises ETarvoError on a line
// it cannot place (a name before any "[...]", an unknown set).
FormulierSelectieT LeesFormulierSelectie(const QString &aTekst);
// The program's selections, read once, in file order.
const std::vector<FormulierSelectieT> &FormulierSelecties();

// The set of a list's set name in a variable set; null when the document
// did not get it (a person set marked absent counts as not there). The names: "hoofd", "client", "partner", "lening1" to
// "lening5", "verz1", "spaar", "bel", "aov".
DocVarBasisT *FormulierSet(DocVarT &aDocVar, const QString &aSetNaam);
// Whether a list may name the set.
bool IsFormulierSetNaam(const QString &aSetNaam);

// Writes every selection whose text the document name holds (case ignored);
// false when one was written.
bool SchrijfFormulierSelecties(const QString &aDocumentNaam, DocVarT &aDocVar,
                               const std::vector<FormulierSelectieT> &someSelecties);

// The fill's step: true when the document is none of the three kinds (its
// sets are then transferred and checked), false when it got its selection.
bool FillApplicationFormVariables(ReportGeneratorT &aGenerator);
