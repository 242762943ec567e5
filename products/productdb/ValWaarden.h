#pragma once

#include <QHash>
#include <QString>

class ProductDb;

// The numbered values of the product database (table WaardenAllerlei), read
// once. A value that is not there gives the caller's default; no failure
// reaches the caller.
class ValWaardenT
{
public:
    // The values of the process-wide product database as it is now: read on
    // first use after each change of its path, safe from any thread.
    static ValWaardenT &Instance();

    // Reads every value of aDb now. A database that cannot be read leaves the
    // table empty (every read gives its default) and is logged.
    explicit ValWaardenT(ProductDb &aDb);

    double GetWaarde(int anId, double aDefault) const;
    // The value rounded half to even to a whole number, or the default.
    int GetWaardeInt(int anId, int aDefault) const;
    bool heeftWaarde(int anId) const { return fWaarden.contains(anId); }
    int count() const { return int(fWaarden.size()); }

private:
    QHash<int, double> fWaarden;
};
