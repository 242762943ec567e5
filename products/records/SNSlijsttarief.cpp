#include "products/records/SNSlijsttarief.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"
#include "products/records/RateLookup.h"

using productdb::TControllerDB;

TSNSlijsttarief &TSNSlijsttarief::Instance()
{
    static TSNSlijsttarief theInstance(ProductDb::instance());
    return theInstance;
}

TSNSlijsttarief::TSNSlijsttarief(ProductDb &aDb)
    : fDb(aDb)
{
}

double TSNSlijsttarief::GetTarief(const QString &aPeriodeNaam, bool aNHG, double aLtv, double aBasisRente)
{
    return tarief(QStringLiteral("RVPNaam"), aPeriodeNaam.trimmed(), aNHG, aLtv, aBasisRente);
}

double TSNSlijsttarief::GetLijstTarief(int aMaanden, bool aNHG, double aLtv, double aBasisRente)
{
    return tarief(QStringLiteral("LooptijdInMaanden"), aMaanden, aNHG, aLtv, aBasisRente);
}

double TSNSlijsttarief::tarief(const QString &aKolom, const QVariant &aWaarde, bool aNHG, double aLtv,
                               double aBasisRente)
{
    // aKolom is one of the two fixed column names above, never outside text.
    TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT NHG, MinimumTovEW, MaximumTovEW, Opslag FROM SNSLijsttarief "
                                              "WHERE %1 = ? ORDER BY rowid")
                                   .arg(aKolom),
                               {aWaarde});
    std::vector<RenteRijT> rijen;
    for (; !rs->Eof(); rs->Next()) {
        RenteRijT rij;
        rij.rente = rs->doubleValue(QStringLiteral("Opslag"));
        rij.minimum = rs->doubleValue(QStringLiteral("MinimumTovEW"));
        rij.maximum = rs->doubleValue(QStringLiteral("MaximumTovEW"));
        rij.nhg = rs->boolValue(QStringLiteral("NHG"));
        rijen.push_back(rij);
    }
    const auto rij = RateLookup::kiesRij(rijen, aNHG, aLtv, true, RenteSoortT::Huidig, 0);
    return rij ? aBasisRente + rij->rente : aBasisRente;
}
