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
