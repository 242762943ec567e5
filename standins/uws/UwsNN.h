#pragma once

#include "standins/core/SiTekst.h"

#include <QString>

// The demonstration service's answers to NN's three functions. Their
// requests are NN's top-level elements without a common root; the service
// reads them under a root of its own (aBericht).
//
//   AANVRAAG_NN_NORMEN       L76HB770outType/NN_BS with the bank-savings
//                            limits (rate 0..10 %, build-up 0..50 years,
//                            payout 1..30 years)
//   AANVRAAG_NN_BEREKEN_BS   L76HB730outType/DP: a build-up (DP_SPRDSRT 01)
//                            answers the end value of the periodic deposits
//                            (DP_TINLEGV) and of the single one (DP_TINLEGD)
//                            at SE_RNTPERC; a payout (02) the payment per term
//                            of a purchase sum (WO_UITKER) or the purchase sum
//                            of a payment (WO_TBDRINL), an annuity certain at
//                            3 % with the core's costs
//   AANVRAAG_NN_BEREKEN_ORV  L76HB740outType/PP/PP_BTP: the term-life premium
//                            per term of the insured persons
namespace si::uws {

QString nnNormen(const XmlKnoopT &aBericht, bool aOntbrekend);
QString nnBanksparen(const XmlKnoopT &aBericht, bool aOntbrekend);
QString nnOrv(const XmlKnoopT &aBericht, bool aOntbrekend);

} // namespace si::uws
