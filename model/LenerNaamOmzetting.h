#pragma once

class DataObjectT;
class TPIDArrayFieldT;

// Reading a stored record converts the former names of the demonstration
// lenders (products/records/LenerNamen.h) in the fields that keep a lender by
// its name, so the record keeps its lender under the name the product
// database now gives it. Every other field and name is left as it is.

// A dossier tree: the current lender of a home ("Geldverstrekker") and the
// lender of a valuation ("TaxFinancier"). Whether anything changed.
bool ZetOudeLenerNamenOm(DataObjectT &aDossier);

// An office's intermediary numbers, kept under the lender's name: a row
// under a former name takes the current one, unless the office already
// typed a row under the current name (that row is the one the send reads).
bool ZetOudeLenerNamenOm(TPIDArrayFieldT &someNummers);
