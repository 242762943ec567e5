#pragma once

// Where a premium calculator's messages go. The calculators show nothing
// themselves: the caller passes the sink (the pages show the text as the
// wizard's warning); an empty sink drops the messages.

#include <QString>

#include <functional>

using SchadeMeldingT = std::function<void(const QString &aTekst)>;
