#pragma once

// The norm test of one calculation against the lender of its arrangement:
// the run the construction's norm-test pages show and whose outcome they
// store. The documents read the test-income shortfall of this same run, so
// the adviser hands over the figure the page showed.

#include <QString>

#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalCalculationResultT;

// None when the arrangement is unknown to the product database, the lender
// does not apply or the run fails (the failure is logged).
std::unique_ptr<MaximaalCalculationResultT> NormtoetsUitkomst(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                              HypotheekBerekeningItemDataT &aBerekening,
                                                              const QString &anArrangementId);
