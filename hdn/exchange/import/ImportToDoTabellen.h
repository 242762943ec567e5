#pragma once

// The texts of an imported application and the model values they stand
// for. A text that no row names gives nothing: the field keeps its value.

#include <QString>

#include <optional>

namespace importtodo {

struct VertaalRijT
{
    const char *code; // "" when the table has none
    const char *tekst;
    int waarde;
};

// How a value names a row: by its code alone, its text alone, the code and
// the text with one blank between, or the code as the value's first two
// characters.
struct VertaalTabelT
{
    const char *naam;
    const VertaalRijT *rijen;
    int aantal;
    bool codeAlleen;
    bool tekstAlleen;
    bool codeEnTekst;
    bool codeVooraan;
};

std::optional<int> vertaal(const VertaalTabelT &aTabel, const QString &aWaarde);

extern const VertaalTabelT kBurgerlijkeStaat;
extern const VertaalTabelT kLegitimatie;
extern const VertaalTabelT kSoortDienstverband;
extern const VertaalTabelT kInkomenPeriode;
extern const VertaalTabelT kRechtsVorm;
extern const VertaalTabelT kSoortOnderneming;
extern const VertaalTabelT kSoortKrediet;
extern const VertaalTabelT kSoortWoning;
extern const VertaalTabelT kAflossingsVorm;

} // namespace importtodo
