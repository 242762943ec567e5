#pragma once

// What the database classes of this folder share: the program's one
// instance of each, and the small value and text helpers of their queries.

#include <QString>

#include <exception>
#include <memory>
#include <mutex>

class QVariant;

namespace database_hulp {

// The program's instance of a database class and the lock around its
// creation and release. Both are never destroyed: the instance is released
// by the program's global objects at exit, which may run after the statics
// of this file are gone, so the holder and the lock must outlive them.
template <class DatabaseT> struct InstantieT
{
    static std::unique_ptr<DatabaseT> &houder()
    {
        static auto *theHouder = new std::unique_ptr<DatabaseT>;
        return *theHouder;
    }
    static std::recursive_mutex &slot()
    {
        static auto *theSlot = new std::recursive_mutex;
        return *theSlot;
    }
};

// A column value that is missing or NULL.
bool isLeeg(const QVariant &aValue);

// A search text as it may be bound to a statement: without NUL characters,
// which a PostgreSQL text value cannot hold and which would end an SQLite
// text early. Whatever surrounds them is searched for.
QString zoekTekst(const QString &aTekst);

// The search text (zoekTekst) as a LIKE pattern that matches it anywhere,
// its own wildcards taken literally ("!" is the escape character of the
// statement).
QString bevatPatroon(const QString &aTekst);

// The message of an error: our own errors' message, else what() as UTF-8.
QString foutTekst(const std::exception &anError);

} // namespace database_hulp
