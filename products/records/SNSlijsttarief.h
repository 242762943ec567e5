#pragma once

#include <QString>

class ProductDb;

// The list tariff of the SNS lenders (staff conditions): a surcharge per
// fixed-rate period and loan-to-value band (table SNSLijsttarief), added to a
// base rate. A period is named either by its name or by its months.
class TSNSlijsttarief
{
public:
    static TSNSlijsttarief &Instance();
    explicit TSNSlijsttarief(ProductDb &aDb);

    // The base rate plus the surcharge of the period's band; the base rate
    // itself when the tariff has no row for it.
    double GetTarief(const QString &aPeriodeNaam, bool aNHG, double aLtv, double aBasisRente);
    double GetLijstTarief(int aMaanden, bool aNHG, double aLtv, double aBasisRente);

private:
    double tarief(const QString &aKolom, const QVariant &aWaarde, bool aNHG, double aLtv, double aBasisRente);

    ProductDb &fDb;
};
