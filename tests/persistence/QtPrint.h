#pragma once

#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &aText, std::ostream *anOut) { *anOut << '"' << aText.toStdString() << '"'; }
