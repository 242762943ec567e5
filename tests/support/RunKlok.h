#pragma once

#include "core/base/Types.h"

// The clock of a test run.
//
// TARVO_TEST_KLOK_MAANDEN=N moves the clock of the whole test run N months
// ahead of the system clock (the clock keeps running). The tests of the
// shipped dated data (suites named "...Later", CTest label "klok") run once
// more that way under CI, so data that runs out fails there years before an
// adviser would meet it. The test mains install that clock first.

namespace tarvo::test {

// N of TARVO_TEST_KLOK_MAANDEN; 0 when it is unset. A value that is not a
// whole number from 0 to 600 stops the run with a message.
int klokVooruitMaanden();
// Installs the moved clock when TARVO_TEST_KLOK_MAANDEN asks for one.
void installeerRunKlok();
// The run's own moment (the system clock moved as the run asks), whatever
// clock a test fixed meanwhile.
TDateTime runNu();
// The moment aMaanden months after the system clock's today. The shipped
// data must stay valid that long after the day the program is built; a
// test of that horizon asks here, so a run with a moved clock checks the
// same horizon and does not add its own months to it.
TDateTime maandenNaBouwdag(int aMaanden);
// How long the shipped dated data stays valid after the day the program is
// built, in months.
inline constexpr int kGeldigheidGeleverdeDataMaanden = 36;

} // namespace tarvo::test
