#pragma once

// Which of the advice's mixed, term-life and income-protection policies a
// document describes. The generator keeps each kind in a list with a fixed
// meaning per position (DocumentOnderwerp.h); an empty position holds none.
// The choice helpers turn such a list into the candidates of the document
// subject dialog and return the chosen position; the choice rule decides
// between them and the caller's own choice.

#include <span>

class AOVDataT;
class GemengdeVerzekeringDataT;
class LeningdeelDataT;
class ReportGeneratorT;
class RisicoVerzekeringDataT;
struct PolisStappenT;

// A mixed policy is a candidate when its product code is filled in; kind 1.
int ChooseGemengdeVerzekering(ReportGeneratorT &aGenerator, std::span<GemengdeVerzekeringDataT *const> someLijst,
                              int aHoogste);
// A term-life policy is a candidate by its product code; kind 1.
int ChooseRisicoVerzekering(ReportGeneratorT &aGenerator, std::span<RisicoVerzekeringDataT *const> someLijst,
                            int aHoogste);
// An income-protection policy is shown by its product's name; kind 3.
int ChooseAOVPolis(ReportGeneratorT &aGenerator, std::span<AOVDataT *const> someLijst, int aHoogste);

// The choice rule over a list with at least one policy: when the caller
// fills the variables itself (PFAMode), the highest position that holds one,
// without asking; else what the list's helper returns.
int KiesGerapporteerdePolis(ReportGeneratorT &aGenerator, std::span<GemengdeVerzekeringDataT *const> someLijst);
int KiesGerapporteerdePolis(ReportGeneratorT &aGenerator, std::span<RisicoVerzekeringDataT *const> someLijst);
int KiesGerapporteerdePolis(ReportGeneratorT &aGenerator, std::span<AOVDataT *const> someLijst);

// The term-life policy the document describes becomes the generator's
// current risk policy; then its set is filled (the steps' term-life set,
// with the loan part it belongs to, or none).
void ReportRisicoVerzekering(ReportGeneratorT &aGenerator, const PolisStappenT &someStappen,
                             RisicoVerzekeringDataT &aPolis, LeningdeelDataT *aLeningdeel);
