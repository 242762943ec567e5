#pragma once

// The products the advice adds, as rows of the advised-policies table:
// the policies and accounts under the loan parts and the separate income
// protection and term life of the construction (not for a dossier of the
// current situation only), then the purchase-sum income protection, the
// starter loan, the policies that close the death and disability
// shortfalls and the annuities that close the retirement shortfall.

#include "reports/tables/AdviesPolissenTabel.h"

#include <functional>
#include <optional>
#include <vector>

// An insurance product module as the table reads it.
struct AdviesVerzekeringModuleT
{
    QString naam;         // the module's product name
    QString maatschappij; // its company's HDN name
};

// One fund of a product module's fund list.
struct AdviesFondsT
{
    QString id;   // the id a fund choice (FondsId) names
    QString naam;
    double historischRendement = 0;
};

// What the table asks of the product layer. The program's default asks the
// product database's controller; a code it does not know gives no module.
struct AdviesPolissenProductDienstT
{
    std::function<QString(const QString &aCode)> productNaam;
    std::function<std::optional<AdviesVerzekeringModuleT>(const QString &aCode)> verzekering;
    // The company of an investment account's module.
    std::function<std::optional<QString>(const QString &aCode)> beleggingMaatschappij;
    // The fund list of an insurance module; empty without a module.
    std::function<std::vector<AdviesFondsT>(const QString &aCode)> verzekeringFondsen;
    // The fund list of an investment module; empty without a module or when
    // its product has no funds.
    std::function<std::vector<AdviesFondsT>(const QString &aCode)> beleggingFondsen;
};

const AdviesPolissenProductDienstT &AdviesPolissenProductDienst();
// Replaces the service (tests); an empty member keeps the default's.
void SetAdviesPolissenProductDienst(AdviesPolissenProductDienstT aDienst);

// Appends the advised products in their order; leaves the counter on the
// last row appended.
void SchrijfGeadviseerdeProducten(AdviesPolissenOpbouwT &aOpbouw,
                                  const HuidigeSituatieFieldT &aSituatie,
                                  const HypotheekBerekeningItemDataT &anItem);
