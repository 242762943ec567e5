#pragma once

// Cardif's demonstration rating engine "cvhopclc.dll" for the Hypotheek Opvang
// Polis (analysis/incomeprotection/CardifRekenkern.h): it reads the fixed input
// record and writes the fixed output record, priced by the stand-in core.
//
// Method, per cover included (the insured's age in whole years at the start):
//   - disability (AO): the loaded yearly risk premium of a level cover of one
//     year's benefit (the monthly amount x 12) over the contract months, for a
//     man who does not smoke, times the waiting-period factor (90 days 4,
//     180 days 3, 365 days 2, 730 days 1.5) and 0.8 for a pro-rata benefit;
//   - unemployment (WW): the same cover over its contract months, times 2;
//   - survivors (NB): the loaded yearly risk premium of the capital over its
//     contract months for the insured's sex and smoking.
// The monthly premium is a twelfth of the yearly one; the single premium is
// the monthly premium paid in advance over the contract months discounted at
// 3 % a year; with combined payment the single premium covers the first
// months of the combined duration only. The closing commission is its
// percentage of the single premium (of a year's premiums for monthly
// payment), the continuing one its percentage of the monthly premium. All
// amounts in cents.
//
// Refusals (the text at offset 40, nothing else written): a missing guard,
// a date that is no "dd-mm-yyyy", an insured amount per month outside 125 to
// 2,500, and the scenario weigering. Every text begins with "Demonstratie".
namespace si::cardifhop {

constexpr const char *kComponent = "cvhopclc";

// The entry's work, in-process for the tests.
void bereken(const unsigned char *anInvoer, unsigned char *anUitvoer);

} // namespace si::cardifhop
