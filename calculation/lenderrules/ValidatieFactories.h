#pragma once

// Puts the lender rules in place for the whole program: every lender record
// of the product layer gets its validation engine, and the maximum-mortgage
// test reads its rule tables through the rule reader of the product database.
// Called once at start-up, before the product layer reads its first lender.
void InstalleerValidatieFactories();
