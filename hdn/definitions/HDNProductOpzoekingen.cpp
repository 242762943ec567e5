#include "hdn/definitions/HDNProductOpzoekingen.h"

#include "model/ModelBerekeningItem.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

namespace {

const QString kHDNOpzoekLezer = QStringLiteral("RazIvazidevizodUZ");

// One column of the first row of a query; none when there is no row or the
// database cannot be read.
std::optional<QString> eersteWaarde(ProductDb &aDb, const QString &aSql, const QVariantList &aWaarden,
                                    const QString &aKolom)
{
    try {
        productdb::TControllerDB lezer(kHDNOpzoekLezer, true, aDb);
        auto rs = lezer.OpenQuery(aSql, aWaarden);
        if (rs->Eof())
            return std::nullopt;
        return rs->textValue(aKolom);
    } catch (const ProductDbError &) {
        return std::nullopt;
    }
}

QString maatschappijWaarde(ProductDb &aDb, int aMaatschappijId, const QString &aKolom)
{
    return eersteWaarde(aDb, QStringLiteral("SELECT * FROM Maatschappij WHERE GUID = ?"), {aMaatschappijId}, aKolom)
        .value_or(QString());
}

QString leningWaarde(ProductDb &aDb, int aMaatschappijId, int aHypotheekvorm, const QString &aKolom)
{
    return eersteWaarde(aDb,
                        QStringLiteral("SELECT * FROM Lening WHERE MaatschappijGUID = ? AND hypotheekvorm = ? "
                                       "ORDER BY GUID"),
                        {aMaatschappijId, aHypotheekvorm}, aKolom)
        .value_or(QString());
}

} // namespace

QString LookupMaatschappijCode(ProductDb &aDb, int aMaatschappijId)
{
    return maatschappijWaarde(aDb, aMaatschappijId, QStringLiteral("MaatspCode"));
}

QString LookupHDNMaatschappijNaam(ProductDb &aDb, int aMaatschappijId)
{
    return maatschappijWaarde(aDb, aMaatschappijId, QStringLiteral("HDNMaatschappijNaam"));
}

QString GetCodeDeelMijType(ProductDb &aDb, int aMaatschappijId, int aHypotheekvorm)
{
    return leningWaarde(aDb, aMaatschappijId, aHypotheekvorm, QStringLiteral("HDNCodeDeelMijType"));
}

QString GetLeningGUID(ProductDb &aDb, int aMaatschappijId, int aHypotheekvorm)
{
    return leningWaarde(aDb, aMaatschappijId, aHypotheekvorm, QStringLiteral("GUID"));
}

void LookupMaatwerkOplCode(ProductDb &aDb, int aMotivatie, QString &aCode)
{
    if (const auto code = eersteWaarde(aDb, QStringLiteral("SELECT * FROM MotivatieRedenen WHERE enumvalue = ?"),
                                       {aMotivatie}, QStringLiteral("HDNMaatwerkOplCode")))
        aCode = *code;
}

bool LeningdeelHeeftArrangement(HypotheekBerekeningItemDataT &aBerekening, int anIndex, const QString &anArrangement)
{
    LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    return anIndex >= 0 && anIndex < delen.getCount() && delen.getItems(anIndex).Arrangement.getValue() == anArrangement;
}

bool ConstructieHeeftArrangement(HypotheekBerekeningItemDataT &aBerekening, const QString &anArrangement)
{
    LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (delen.getItems(i).Arrangement.getValue() == anArrangement)
            return true;
    return false;
}
