#pragma once

// What the justification pages read of the insurances in a construction:
// per loan part in use (the first five with an arrangement) the product of
// its first mixed insurance and its term-life policy, and the
// construction's own term-life policy. Read without adding list items to
// the model.

#include <QString>

#include <vector>

class HypotheekBerekeningItemDataT;
class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

struct ConstructieVerzekeringenT
{
    struct DeelT
    {
        // Null when the part has none.
        GemengdeVerzekeringDataT *gemengd = nullptr;
        RisicoVerzekeringDataT *risico = nullptr;
    };
    std::vector<DeelT> delen;
    RisicoVerzekeringDataT *eigenRisico = nullptr;

    static ConstructieVerzekeringenT Van(HypotheekBerekeningItemDataT &aBerekening);

    // The construction asks an HDN life or risk application: a part's first
    // mixed insurance with a product and "HDNLevenaanvraag", or a part's or
    // the construction's own term-life policy with a product and
    // "HDNRisicoaanvraag" "Ja".
    bool HeeftHDNLevenOfRisicoAanvraag() const;
    // A part's first mixed insurance has one of the products.
    bool HeeftGemengdProduct(const std::vector<QString> &someCodes) const;
};
