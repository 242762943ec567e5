#pragma once

// The summary of the new mortgage: every loan part of the advised
// construction with its product, amount and status, the products linked to
// it, the current loan parts that move along with their linked existing
// policies, and the separate products, the starter loan and the bank
// guarantee.

#include "reports/tables/TabelBouwers.h"

#include <functional>
#include <optional>

// What the summary asks of the product layer. The program's default asks
// the product database's controller.
struct SamenvattingProductDienstT
{
    // Whether the product layer knows the calculation's arrangement.
    std::function<bool(const QString &anArrangementId)> kentArrangement;
    // The name of a loan part's loan product (its short record).
    std::function<QString(const QString &anArrangement)> hypotheekNaam;
    // A product's name by its code; the product layer's text for an
    // unknown code.
    std::function<QString(const QString &aProduct)> productNaam;
    // The name of the insurance module of a code; none when the product
    // layer has no module for it.
    std::function<std::optional<QString>(const QString &aProduct)> verzekeringsNaam;
};

const SamenvattingProductDienstT &SamenvattingProductDienst();
// Replaces the service (tests); an empty member keeps the default's.
void SetSamenvattingProductDienst(SamenvattingProductDienstT aDienst);

// Font size 8, four columns (caption, product, amount, status); no table
// for an arrangement the product layer does not know. Lists are read at
// their existing positions only.
ReportT::TablePtr CreateTabelSamenvattingNieuweHypotheek(const HuidigeSituatieFieldT &aSituatie,
                                                         const HypotheekBerekeningItemDataT &anItem);
