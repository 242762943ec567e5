#pragma once

// The company texts a lender takes in its HDN messages. Some lenders accept
// only part of the HDN list of companies for the policies, accounts and
// mortgages a client already holds; a company field asks here before it
// sends a company's own text, and falls back to "ZZ Anders" (or "XX
// maatschappij onbekend") when the lender refuses it.

#include <QString>

// Whether the lender of company code aGeldverstrekker ("OV", "DB" ...)
// accepts the HDN company text aTekst ("AU ASR Verzekeringen"). Texts are
// compared whole and exactly, case and blanks included; a lender without a
// refusal list (also an empty code) accepts every text.
bool HDNMaatschappijCode(const QString &aGeldverstrekker, const QString &aTekst);
