#pragma once

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Woonquote.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <QStringList>

// Lender records with rule tables for the lenders the tests name, so their
// in-memory tables are read.
inline QString testGeldverstrekkers()
{
    QString sql;
    for (int id : {18, 43, 86, 128, 211, 267, 177, 294, 500, 501, 50, 51, 52, 53, 60})
        sql += QStringLiteral("INSERT OR REPLACE INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
                              "HeeftValidatieInfo, actief) VALUES (%1, 'Test %1', 'Test %1', '', 'T%1', 1, 1);\n")
                   .arg(id);
    return sql;
}

// The product database as shipped, with the norms of 2026, plus the test
// lenders; built once.
inline MaximaalProductDbBouwerT &verscheepteNormen()
{
    static MaximaalProductDbBouwerT theDb(testGeldverstrekkers());
    return theDb;
}

// A row of a housing-cost table for every test rate.
inline BlackboxValidatieArrayT woonquoteRij(double aMin, double aMax, double aPercentage)
{
    BlackboxValidatieArrayT r;
    r.MinBedrag = aMin;
    r.MaxBedrag = aMax;
    r.Percentage = aPercentage;
    r.GrensMin = -100;
    r.GrensMax = 100;
    return r;
}

// A test object on a product database (the shipped one unless given), its
// capital rate read from that database, a fixed clock (15 January 2026), the
// in-memory rule tables and a lender record of its own. The general ratio
// tables (lender 0) are simple steps: 15 % below 20,000, 20 % to 40,000, 25 %
// to 70,000 and 30 % above; from the state-pension age 2 points more; box 3 22 %.
class NormToetsOmgevingT
{
public:
    explicit NormToetsOmgevingT(ProductDb *aDb = nullptr)
        : productDb(aDb ? *aDb : verscheepteNormen().db())
    {
        VergeetWoonquoteTabellen();
        regels(0)
            .tabel(255, {woonquoteRij(0, 20000, 15), woonquoteRij(20000, 40000, 20), woonquoteRij(40000, 70000, 25),
                         woonquoteRij(70000, 1e9, 30)})
            .tabel(259, {woonquoteRij(0, 20000, 17), woonquoteRij(20000, 40000, 22), woonquoteRij(40000, 70000, 27),
                         woonquoteRij(70000, 1e9, 32)})
            .tabel(257, {woonquoteRij(0, 1e9, 22)});
        test.Kapitaalrente = MaakKapitaalrenteBron(productDb.db(), {})(false);
        test.Ingangsdatum = MakeDate(1, 3, 2026);
        mij.GUID = 50;
        mij.HeeftValidatieInfo = true;
    }

    ~NormToetsOmgevingT() { VergeetWoonquoteTabellen(); }
    NormToetsOmgevingT(const NormToetsOmgevingT &) = delete;
    NormToetsOmgevingT &operator=(const NormToetsOmgevingT &) = delete;

    // The rule tables of a lender (created empty on first use).
    RegelTabelT &regels(int aMaatschappijId)
    {
        auto [it, nieuw] = factory.perMaatschappij.try_emplace(aMaatschappijId, aMaatschappijId);
        return it->second;
    }
    // Loads the tables of a lender into the test object.
    void laad(int aMaatschappijId)
    {
        test.MaatschappijId = aMaatschappijId;
        test.LaadRegels();
    }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    MaximaalProductDbT productDb;
    RegelFactoryT factory;
    BlackboxMaximaalT test{&productDb};
    BlackboxMaatschappijT mij;
};

// Whether a list holds a line that contains the text.
inline bool heeftRegel(const QStringList &aLijst, const QString &aTekst)
{
    for (const QString &regel : aLijst)
        if (regel.contains(aTekst))
            return true;
    return false;
}
