#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <ostream>

// Readable Qt values in test failure messages.
inline std::ostream &operator<<(std::ostream &aStream, const QString &aText)
{
    return aStream << '"' << aText.toStdString() << '"';
}

inline void PrintTo(const QString &aText, std::ostream *aStream)
{
    *aStream << aText;
}

inline void PrintTo(const QDate &aDate, std::ostream *aStream)
{
    *aStream << aDate.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QDateTime &aDateTime, std::ostream *aStream)
{
    *aStream << aDateTime.toString(Qt::ISODateWithMs).toStdString();
}
