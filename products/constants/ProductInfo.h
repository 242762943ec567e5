#pragma once

#include <QString>
#include <memory>

class ProductDb;
namespace productdb {
class TControllerDB;
}

// The product record of an insurance product (table Verzekering, active
// rows). Owned by the caller.
class VerzekeringInfoBBT
{
public:
    QString code;
    QString naam;
    int VerzekeringsVorm = 0;
    int MaatschappijID = 0;
    bool isBancair = false;
    bool CompatibelPremieVergelijker = false;
    bool MagHDNLevenaanvragen = false;
    QString HDNCodeProduct;
    QString HDNMaatschappijCode;
    QString HDNLXNummer;
    // -1 when the product has no HDN version.
    int HDNLXVersie = -1;
    QString HDNOntvangercode;
    // The loan product the policy belongs to, when it belongs to one.
    QString LeningGUID;
};

// Reader of table Verzekering.
class VerzekeringenLijstBBT
{
public:
    explicit VerzekeringenLijstBBT(ProductDb &aDb);
    VerzekeringenLijstBBT();

    // The active product of a code (case ignored), or none.
    std::unique_ptr<VerzekeringInfoBBT> GetVerzekeringInfo(const QString &aCode);

private:
    ProductDb &fDb;
};

// The active product record of a code on the process-wide product database,
// or none (also when the database cannot be read).
std::unique_ptr<VerzekeringInfoBBT> GetVerzekeringInfo(const QString &aCode);
std::unique_ptr<VerzekeringInfoBBT> GetVerzekeringInfo(VerzekeringenLijstBBT &aLijst, const QString &aCode);

// The picture file name (column bmp) and the web page (column URL) of a
// product key in table ProductInfo; empty for an unknown key and on any
// failure of the product database. Keys are matched without regard to case.
QString GetProductInfoBitmap(ProductDb &aDb, const QString &aProductKey);
QString GetProductInfoURL(ProductDb &aDb, const QString &aProductKey);
// The same on the process-wide product database.
QString GetProductInfoBitmap(const QString &aProductKey);
QString GetProductInfoURL(const QString &aProductKey);
