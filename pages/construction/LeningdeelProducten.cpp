#include "pages/construction/LeningdeelProducten.h"

#include "products/constants/Constanten.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ValWaarden.h"
#include "products/records/Arrangementen.h"
#include "products/records/SNSlijsttarief.h"

LeningdeelProductenT::LeningdeelProductenT(ProductDb &aDb, MijDBLookupsT::VandaagT aVandaag)
    : fDb(aDb), fMaatschappijen(std::make_unique<TMaatschappijDB>(aDb)),
      fLookups(std::make_unique<MijDBLookupsT>(aDb, *fMaatschappijen, std::move(aVandaag))),
      fWaarden(std::make_unique<ValWaardenT>(aDb)), fConstanten(std::make_unique<ConstantenT>(aDb)),
      fSNS(std::make_unique<TSNSlijsttarief>(aDb)),
      fArrangementen(std::make_unique<ArrangementenT>(aDb, *fMaatschappijen))
{
}

LeningdeelProductenT::~LeningdeelProductenT() = default;

LeningdeelProductenT &LeningdeelProductenT::programma()
{
    static LeningdeelProductenT theProducten(ProductDb::instance());
    return theProducten;
}

QStringList LeningdeelProductenT::arrangementen()
{
    return fArrangementen->GetArrangementLijst();
}

ArrangementBlackboxP LeningdeelProductenT::arrangement(const QString &anId)
{
    if (anId.trimmed().isEmpty())
        return nullptr;
    return fArrangementen->GetArrangement(anId);
}

std::shared_ptr<HypotheekBlackboxT> LeningdeelProductenT::lening(const QString &aCode)
{
    if (aCode.trimmed().isEmpty())
        return nullptr;
    return std::shared_ptr<HypotheekBlackboxT>(HypotheekBlackboxT::load(fDb, aCode));
}

QStringList LeningdeelProductenT::renteTeksten(const QString &aProduct)
{
    QStringList teksten;
    try {
        productdb::TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
        auto rs = reader.OpenQuery(
            QStringLiteral("SELECT Tekst FROM LeningRenteTekst WHERE LeningGUID = ? ORDER BY volgorde"),
            {aProduct.trimmed()});
        for (; !rs->Eof(); rs->Next())
            teksten << rs->textValue(QStringLiteral("Tekst"));
    } catch (const std::exception &) {
        // An older product database has no rate texts: the page shows none.
        teksten.clear();
    }
    return teksten;
}

double LeningdeelProductenT::snsLijsttarief(const QString &aPeriode, bool aNHG, double aPercEW, double aRente)
{
    return fSNS->GetTarief(aPeriode, aNHG, aPercEW, aRente);
}

double LeningdeelProductenT::waarde(int aNummer, double aStandaard) const
{
    return fWaarden->GetWaarde(aNummer, aStandaard);
}

int LeningdeelProductenT::waardeInt(int aNummer, int aStandaard) const
{
    return fWaarden->GetWaardeInt(aNummer, aStandaard);
}

bool LeningdeelProductenT::inGroep(const QString &aHoofdCode, int aMaatschappij)
{
    return fConstanten->inGroep(aHoofdCode, aMaatschappij);
}

bool LeningdeelProductenT::isSNSMij(int aMaatschappij)
{
    return fConstanten->IsSNSMij(aMaatschappij);
}

QString LeningdeelProductenT::maatschappijNaam(int aMaatschappij)
{
    const BlackboxMaatschappijP mij = fLookups->GetMaatschappijObject(aMaatschappij);
    return mij ? mij->Naam : QString();
}

bool LeningdeelProductenT::isNOVALMij(int aMaatschappij)
{
    return fConstanten->IsNOVALMij(aMaatschappij);
}

namespace {

QList<TProductInfo> leesVerzekeringen(ProductDb &aDb, const QString &aSql, const QVariantList &aWaarden)
{
    QList<TProductInfo> producten;
    try {
        productdb::TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, aDb);
        for (auto rs = reader.OpenQuery(aSql, aWaarden); !rs->Eof(); rs->Next()) {
            TProductInfo p;
            p.code = rs->textValue(QStringLiteral("code"));
            p.naam = rs->textValue(QStringLiteral("Naam"));
            p.soort = rs->intValue(QStringLiteral("VerzekeringsVorm"));
            p.maatschappijId = rs->intValue(QStringLiteral("MaatschappijID"));
            producten << p;
        }
    } catch (const std::exception &) {
        // A database without the table offers nothing.
        producten.clear();
    }
    return producten;
}

} // namespace

QList<TProductInfo> LeningdeelProductenT::verzekeringen()
{
    return leesVerzekeringen(fDb,
                             QStringLiteral("SELECT code, Naam, VerzekeringsVorm, MaatschappijID FROM Verzekering "
                                            "WHERE actief <> 0 ORDER BY rowid"),
                             {});
}

QList<TProductInfo> LeningdeelProductenT::verplichteVerzekeringen(const QString &aLening)
{
    return leesVerzekeringen(fDb,
                             QStringLiteral("SELECT code, Naam, VerzekeringsVorm, MaatschappijID FROM Verzekering "
                                            "WHERE actief <> 0 AND LeningGUID = ? ORDER BY rowid"),
                             {aLening.trimmed()});
}

QList<std::pair<QString, QString>> LeningdeelProductenT::beleggingen()
{
    QList<std::pair<QString, QString>> producten;
    try {
        productdb::TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
        for (auto rs = reader.OpenQuery(
                 QStringLiteral("SELECT code, Naam FROM Beleggingrekening WHERE actief <> 0 ORDER BY rowid"));
             !rs->Eof(); rs->Next())
            producten.append({rs->textValue(QStringLiteral("code")), rs->textValue(QStringLiteral("Naam"))});
    } catch (const std::exception &) {
        producten.clear();
    }
    return producten;
}
