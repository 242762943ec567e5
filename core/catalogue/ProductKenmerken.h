#pragma once

#include <QString>
#include <QStringList>

// The product features of a calculation: integer keys with integer values,
// kept together in one text field as "key=value#" entries, in list order,
// with nothing between or after them ("3=1#7=2#").
class ProductKenmerkClassT
{
public:
    ProductKenmerkClassT() = default;

    // The value of aKey; 0 when the key is absent or its value is no integer.
    int getWaarde(int aKey) const;
    // Sets the key's value, or appends the key when absent, and rebuilds the text.
    void setWaarde(int aKey, int aValue);

    QString getTekst() const { return fTekst; }
    // Takes every entry that is closed by "#"; text after the last "#" is
    // dropped. Entries are kept as they are, so one without "=" stays in the
    // list but is never found by key.
    void setTekst(const QString &aText);

private:
    int indexOfKey(int aKey) const;

    QStringList fEntries;
    QString fTekst;
};
