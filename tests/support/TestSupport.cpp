#include "tests/support/TestSupport.h"

#include <QtGlobal>

namespace tarvo::test {

QString postgresConnectionText()
{
    return qEnvironmentVariable("TARVO_TEST_PGSQL").trimmed();
}

} // namespace tarvo::test
