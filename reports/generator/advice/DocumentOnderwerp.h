#pragma once

// Which policy or account a document describes when the advice holds more
// than one: the candidates come as a fixed-position list of texts (an empty
// text: that position offers nothing). With at most one candidate its
// position is taken at once; otherwise the adviser picks one in "Kies een
// verzekering voor de uitvoer" (reports/documents/comparison), which runs
// through the form runner, so tests script the choice.
//
// What a position means depends on the kind of subject; the kind words and
// the suffixes of the positions are the rows of one table.

#include <QString>
#include <QStringList>

#include <functional>

class ReportGeneratorT;

enum class OnderwerpSoortT : int
{
    Verzekering = 1,          // 0 separate, 1..5 of a loan part, 6 and 7 separate to close a gap
    Beleggingsrekening = 2,   // 1..5 of a loan part
    Woonlastenbeschermer = 3, // 0 and 1 co-financed single premium, 2 and 3 separate, 4 and 5 to close a gap
};

// The word of a kind in the dialog's caption and warning.
QString OnderwerpSoortWoord(OnderwerpSoortT aSoort);
// What follows the name of the candidate at a position; empty for a
// position the kind does not use.
QString OnderwerpPositieAchtervoegsel(OnderwerpSoortT aSoort, int aPositie);

// The dialog's texts.
QString OnderwerpDocumentLabel(const QString &aDocumentNaam);
QString OnderwerpKeuzeTitel(OnderwerpSoortT aSoort);
QString OnderwerpWaarschuwing(OnderwerpSoortT aSoort);

// The positions of the non-empty candidates up to and including aHoogste,
// in order.
QList<int> OnderwerpPosities(const QStringList &someKandidaten, int aHoogste);

// The dialog's items, one per non-empty candidate in position order: the
// product name (aNaam of the candidate text) and the position's suffix.
// Kind 3 candidates are their own name.
QStringList OnderwerpItems(const QStringList &someKandidaten, int aHoogste, OnderwerpSoortT aSoort,
                           const std::function<QString(const QString &aKandidaat)> &aNaam);

// The position the document is for. Fewer than two candidates: the last
// non-empty one, or 0 when there is none, without asking. Otherwise the
// dialog is shown (labelled with the generator's document name) and the
// position of the chosen item is returned. Product names of kind 1 come from
// the product module of the code, of kind 2 from the investment product
// (the generator's services); a code without a product is shown as itself.
int ChooseDocumentSubject(ReportGeneratorT &aGenerator, const QStringList &someKandidaten, int aHoogste,
                          OnderwerpSoortT aSoort);
