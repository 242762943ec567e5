#include "products/constants/ProductInfo.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

using productdb::TControllerDB;

VerzekeringenLijstBBT::VerzekeringenLijstBBT(ProductDb &aDb)
    : fDb(aDb)
{
}

VerzekeringenLijstBBT::VerzekeringenLijstBBT()
    : VerzekeringenLijstBBT(ProductDb::instance())
{
}

std::unique_ptr<VerzekeringInfoBBT> VerzekeringenLijstBBT::GetVerzekeringInfo(const QString &aCode)
{
    if (aCode.trimmed().isEmpty())
        return nullptr;
    TControllerDB reader(QStringLiteral("_VerzekeringDB"), true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT * FROM Verzekering WHERE code = ? AND actief <> 0"),
                               {aCode.trimmed()});
    if (rs->Eof())
        return nullptr;
    auto info = std::make_unique<VerzekeringInfoBBT>();
    info->code = rs->textValue(QStringLiteral("code"));
    info->naam = rs->textValue(QStringLiteral("Naam"));
    info->VerzekeringsVorm = rs->intValue(QStringLiteral("VerzekeringsVorm"));
    info->MaatschappijID = rs->intValue(QStringLiteral("MaatschappijID"));
    info->isBancair = rs->boolValue(QStringLiteral("isBancair"));
    info->CompatibelPremieVergelijker = rs->boolValue(QStringLiteral("CompatibelPremieVergelijker"));
    info->MagHDNLevenaanvragen = rs->boolValue(QStringLiteral("MagHDNLevenaanvragen"));
    info->HDNCodeProduct = rs->textValue(QStringLiteral("HDNCodeProduct"));
    info->HDNMaatschappijCode = rs->textValue(QStringLiteral("HDNMaatschappijCode"));
    info->HDNLXNummer = rs->textValue(QStringLiteral("HDNLXNummer"));
    const QVariant versie = rs->value(QStringLiteral("HDNLXVersie"));
    info->HDNLXVersie = versie.isNull() ? -1 : versie.toInt();
    info->HDNOntvangercode = rs->textValue(QStringLiteral("HDNOntvangercode"));
    info->LeningGUID = rs->textValue(QStringLiteral("LeningGUID"));
    return info;
}

std::unique_ptr<VerzekeringInfoBBT> GetVerzekeringInfo(VerzekeringenLijstBBT &aLijst, const QString &aCode)
{
    try {
        return aLijst.GetVerzekeringInfo(aCode);
    } catch (const ProductDbError &) {
        return nullptr;
    }
}

std::unique_ptr<VerzekeringInfoBBT> GetVerzekeringInfo(const QString &aCode)
{
    VerzekeringenLijstBBT lijst;
    return GetVerzekeringInfo(lijst, aCode);
}

namespace {

// One column of the product's ProductInfo row. The key is a bound value, so
// any text (quotes included) is only ever compared, never run.
QString productInfoColumn(ProductDb &aDb, const QString &aColumn, const QString &aProductKey)
{
    if (aProductKey.isEmpty())
        return QString();
    try {
        TControllerDB reader(QStringLiteral("RazIvazidevizodUz"), true, aDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT %1, productkey FROM ProductInfo WHERE productkey = ?").arg(aColumn),
                                   {aProductKey});
        return rs->Eof() ? QString() : rs->textValue(aColumn);
    } catch (...) {
        // No database, no table, a failing query: the product has no picture.
        return QString();
    }
}

} // namespace

QString GetProductInfoBitmap(ProductDb &aDb, const QString &aProductKey)
{
    return productInfoColumn(aDb, QStringLiteral("bmp"), aProductKey);
}

QString GetProductInfoURL(ProductDb &aDb, const QString &aProductKey)
{
    return productInfoColumn(aDb, QStringLiteral("URL"), aProductKey);
}

QString GetProductInfoBitmap(const QString &aProductKey)
{
    return GetProductInfoBitmap(ProductDb::instance(), aProductKey);
}

QString GetProductInfoURL(const QString &aProductKey)
{
    return GetProductInfoURL(ProductDb::instance(), aProductKey);
}
