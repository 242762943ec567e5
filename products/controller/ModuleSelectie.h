#pragma once

#include <QList>
#include <QSet>
#include <QString>

class ProductDb;

// The lender and insurer modules an adviser switched off ("ModulesM.ini" for
// lenders, "ModulesV.ini" for insurers, section "Module" in any case, key the
// module number, value 2 = off). Read once when the controller is built; a
// missing file or key counts as on, module 6 (the general one) is never off.
class ModuleSchakelaarsT
{
public:
    static constexpr int kHoogsteNummer = 409;
    static constexpr const char *kGeldverstrekkersBestand = "ModulesM.ini";
    static constexpr const char *kVerzekeraarsBestand = "ModulesV.ini";

    // Everything on.
    ModuleSchakelaarsT() = default;
    // Reads both files from a folder (the program folder in the program).
    static ModuleSchakelaarsT lees(const QString &aMap);

    bool geldverstrekkerAan(int aNummer) const { return !fGeldverstrekkersUit.contains(aNummer); }
    bool verzekeraarAan(int aNummer) const { return !fVerzekeraarsUit.contains(aNummer); }
    const QSet<int> &geldverstrekkersUit() const { return fGeldverstrekkersUit; }
    const QSet<int> &verzekeraarsUit() const { return fVerzekeraarsUit; }

    // The numbers switched off in one file.
    static QSet<int> leesBestand(const QString &aPad);

private:
    QSet<int> fGeldverstrekkersUit;
    QSet<int> fVerzekeraarsUit;
};

// The module catalogue: every lender and insurer of the product database
// (module numbers below 1000) with its display name and whether it lends,
// insures, or both.
class ModuleCatalogusT
{
public:
    struct ModuleT
    {
        int nummer = 0;
        QString naam;
        bool geldverstrekker = false;
        bool verzekeraar = false;
    };

    // Throws ProductDbError when the database cannot be read.
    static ModuleCatalogusT lees(ProductDb &aDb);

    const QList<ModuleT> &modules() const { return fModules; }
    const ModuleT *zoek(int aNummer) const;

private:
    QList<ModuleT> fModules;
};
