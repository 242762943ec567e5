#include "pages/valuation/Taxateurs.h"

#include "core/platform/Log.h"
#include "products/productdb/ProductDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr HDNTaxateurT kTaxateurs[] = {
    {3, "5punt20", "toHDNVijf"},  {4, "TaxaTheek", "toHDNTaxaTheek"},
    {5, "Marmer", "toHDNMarmer"}, {6, "Hamer", "toHDNHamer"},
    {7, "NTS", "toHDNNTS"},
};

} // namespace

const HDNTaxateurT *HDNTaxateur(int aVia)
{
    for (const HDNTaxateurT &t : kTaxateurs)
        if (t.via == aVia)
            return &t;
    return nullptr;
}

std::optional<TaxatiebureauT> ZoekTaxateur(ProductDb &aDb, const QString &aSleutel)
{
    try {
        QSqlDatabase db = aDb.database();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "SELECT Bedrijfsnaam, HDNnummer, HDNOntvangercode, HDNversie FROM Taxatiebureau "
            "WHERE TaxatieEnum = ?"));
        q.addBindValue(aSleutel);
        if (!q.exec()) {
            GetLog().log(QStringLiteral("Taxatiebureau niet te lezen: ") + q.lastError().text(),
                         QStringLiteral("Taxatie"));
            return std::nullopt;
        }
        if (!q.next())
            return std::nullopt;
        TaxatiebureauT t;
        t.bedrijfsnaam = q.value(0).toString();
        t.hdnNummer = q.value(1).toString().trimmed();
        t.ontvangerCode = q.value(2).toString();
        t.hdnVersie = q.value(3).toInt();
        return t;
    } catch (const std::exception &e) {
        GetLog().log(QStringLiteral("Taxatiebureau niet te lezen: ") + QString::fromUtf8(e.what()),
                     QStringLiteral("Taxatie"));
        return std::nullopt;
    }
}

std::optional<TaxatiebureauT> ZoekTaxateur(const QString &aSleutel)
{
    return ZoekTaxateur(ProductDb::instance(), aSleutel);
}
