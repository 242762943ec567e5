#pragma once

// Puts the lender rules in place for the whole program: every lender record
// of the product layer gets its validation engine, the maximum-mortgage test
// reads its rule tables through the rule reader of the product database, and
// the current home asks a lender's engine for its bridging maximum by the
// lender's id, and the property analysis values a new build by the lender's
// forced-sale rule. Called once at start-up, before the product layer reads its
// first lender.
void InstalleerValidatieFactories();
