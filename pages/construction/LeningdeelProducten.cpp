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
