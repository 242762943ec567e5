#pragma once

// The client's soft criteria for the new mortgage beside what the chosen
// lender's arrangement offers, and the free texts of the client profile.

#include "reports/tables/TabelBouwers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The arrangement's value of each soft criterion, indexed by
// ArrangementCriteriumT.
using ArrangementCriteriaWaardenT = std::array<std::uint8_t, 10>;

// What the wishes table asks of the product layer: the criteria of an
// arrangement id, none when the product layer has no such arrangement. The
// program's default asks the product database's controller.
struct ArrangementCriteriaDienstT
{
    std::function<std::optional<ArrangementCriteriaWaardenT>(const QString &anArrangementId)>
        criteria;
};

const ArrangementCriteriaDienstT &ArrangementCriteriaDienst();
// Replaces the service (tests); an empty member keeps the default's.
void SetArrangementCriteriaDienst(ArrangementCriteriaDienstT aDienst);

// 12 rows, 3 columns: the heading row, an empty row, then per criterion the
// question, the client's wish and the arrangement's value ("n.v.t" in every
// row when the calculation has no arrangement or it is not found).
ReportT::TablePtr CreateTabelWensenNieuweHypotheek(const HuidigeSituatieFieldT &aSituatie,
                                                   const HypotheekBerekeningItemDataT &anItem);

// The free texts of the client profile, each filled one (trimmed) under its
// bold heading, a row holding " " between two; without a free profile one
// row "Er is binnen dit advies geen klantprofiel opgemaakt.".
ReportT::TablePtr CreateTabelKlantProfielVrij(const HuidigeSituatieFieldT &aSituatie,
                                              const HypotheekBerekeningItemDataT &anItem);
