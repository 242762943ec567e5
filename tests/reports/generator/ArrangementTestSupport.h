#pragma once

// Arrangements of the product layer for the office-variable tests: a name,
// the arrangement's company and its lender, each company named after its
// number ("Mij86", "Verstrekker86").

#include "products/records/BlackboxRecords.h"

#include <memory>

namespace generator_test {

inline ArrangementBlackboxP TestArrangement(const char *aNaam, int aMij, int aVerstrekker)
{
    auto a = std::make_shared<ArrangementBlackboxT>();
    a->Naam = QLatin1String(aNaam);
    a->maatschappij = std::make_shared<BlackboxMaatschappijT>();
    a->maatschappij->GUID = aMij;
    a->maatschappij->Naam = QStringLiteral("Mij%1").arg(aMij);
    a->leningMaatschappij = std::make_shared<BlackboxMaatschappijT>();
    a->leningMaatschappij->GUID = aVerstrekker;
    a->leningMaatschappij->Naam = QStringLiteral("Verstrekker%1").arg(aVerstrekker);
    return a;
}

} // namespace generator_test
