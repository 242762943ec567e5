#pragma once

#include "analysis/generator/HypBerBaseGenerator.h"

class BlackboxControllerT;

// The generator's services on the product database of a product-module
// controller.

// The lender test of the loan search for an arrangement's lender.
using GeneratorToetsT = std::function<std::optional<MaximaleToetsT>(int aMaatschappijId, const QString &anArrangementId)>;

// The cheapest linear loan product of the fixed period asked whose lender
// passes aToets (see KiesGoedkoopsteLening); none when no row passes.
std::optional<GekozenLeningT> ZoekGoedkoopsteLening(BlackboxControllerT &aController, const GeneratorLeningVraagT &aVraag,
                                                    const GeneratorToetsT &aToets);

// The annuity loan product of the arrangement (the last in key order), with
// its lowest rate of the fixed period under the search's NHG and
// loan-to-value conditions.
GeneratorAnnuiteitProductT GeefAnnuiteitProduct(BlackboxControllerT &aController, const QString &anArrangementId,
                                                const GeneratorLeningVraagT &aVraag);

// The program's services: the products of the controller's database, the
// lenders tested by the maximum-mortgage calculation of the dossier, the
// cost settings and yearly figures of the installation, the program clock.
GeneratorDienstenT ProductDbGeneratorDiensten(BlackboxControllerT &aController);
