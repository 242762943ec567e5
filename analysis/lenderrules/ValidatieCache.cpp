#include "analysis/lenderrules/ValidatieCache.h"

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/RegelDocument.h"
#include "products/constants/BlackboxValidatie.h"
#include "products/constants/Constanten.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ValWaarden.h"

#include <QMutexLocker>

namespace {

constexpr int kAlgemeneMaatschappij = 0;

} // namespace

ValidatieCacheT::ValidatieCacheT() = default;
ValidatieCacheT::~ValidatieCacheT() = default;

ValidatieCacheT &ValidatieCacheT::instance()
{
    static ValidatieCacheT theCache;
    return theCache;
}

void ValidatieCacheT::reset()
{
    ValidatieCacheT &cache = instance();
    QMutexLocker algemeen(&cache.fAlgemeenLock);
    QMutexLocker locker(&cache.fLock);
    cache.leegLocked();
    cache.fDb = nullptr;
    cache.fPad.clear();
}

void ValidatieCacheT::leegLocked()
{
    fLijsten.clear();
    fRegelnamen.reset();
    fDocumentenGelezen = false;
    fDocumenten.clear();
    fTabelRijen.clear();
    fCatalogusGelezen = false;
    fCatalogus.reset();
    fAlgemeen.reset();
    fEigenWaarden.reset();
    fEigenConstanten.reset();
}

void ValidatieCacheT::gebruikLocked(ProductDb &aDb)
{
    const QString pad = aDb.path();
    if (fDb == &aDb && fPad == pad)
        return;
    leegLocked();
    fDb = &aDb;
    fPad = pad;
}

void ValidatieCacheT::gebruik(ProductDb &aDb)
{
    QMutexLocker locker(&fLock);
    gebruikLocked(aDb);
}

ValidatieLijstP ValidatieCacheT::lijst(int aMaatschappijID) const
{
    QMutexLocker locker(&fLock);
    const auto it = fLijsten.find(aMaatschappijID);
    return it == fLijsten.end() ? nullptr : it->second;
}

ValidatieLijstP ValidatieCacheT::bewaar(int aMaatschappijID, ValidatieLijstP aLijst)
{
    QMutexLocker locker(&fLock);
    return fLijsten.emplace(aMaatschappijID, std::move(aLijst)).first->second;
}

ValidatieCacheT::TabelRijenP ValidatieCacheT::tabelRijen(const QString &aTabel, int aMaatschappijID) const
{
    QMutexLocker locker(&fLock);
    const auto it = fTabelRijen.find({aTabel, aMaatschappijID});
    return it == fTabelRijen.end() ? nullptr : it->second;
}

ValidatieCacheT::TabelRijenP ValidatieCacheT::bewaarTabelRijen(const QString &aTabel, int aMaatschappijID,
                                                               TabelRijenP aRijen)
{
    QMutexLocker locker(&fLock);
    return fTabelRijen.emplace(std::pair{aTabel, aMaatschappijID}, std::move(aRijen)).first->second;
}

RegelnamenP ValidatieCacheT::regelnamen() const
{
    QMutexLocker locker(&fLock);
    return fRegelnamen;
}

void ValidatieCacheT::zetRegelnamen(RegelnamenP aNamen)
{
    QMutexLocker locker(&fLock);
    fRegelnamen = std::move(aNamen);
}

bool ValidatieCacheT::documentenGelezen() const
{
    QMutexLocker locker(&fLock);
    return fDocumentenGelezen;
}

void ValidatieCacheT::zetDocumenten(QHash<QString, std::shared_ptr<const RegelDocumentT>> aDocumenten)
{
    QMutexLocker locker(&fLock);
    fDocumenten = std::move(aDocumenten);
    fDocumentenGelezen = true;
}

std::shared_ptr<const RegelDocumentT> ValidatieCacheT::document(const QString &aArrangement) const
{
    QMutexLocker locker(&fLock);
    return fDocumenten.value(aArrangement);
}

bool ValidatieCacheT::catalogusGelezen() const
{
    QMutexLocker locker(&fLock);
    return fCatalogusGelezen;
}

void ValidatieCacheT::zetCatalogus(std::shared_ptr<BlackboxMeldingenT> aCatalogus)
{
    QMutexLocker locker(&fLock);
    fCatalogus = std::move(aCatalogus);
    fCatalogusGelezen = true;
}

std::shared_ptr<BlackboxMeldingenT> ValidatieCacheT::catalogus(ProductDb &aDb)
{
    QMutexLocker locker(&fLock);
    gebruikLocked(aDb);
    return fCatalogus;
}

const ValWaardenT &ValidatieCacheT::waarden(ProductDb &aDb)
{
    if (&aDb == &ProductDb::instance())
        return ValWaardenT::Instance();
    QMutexLocker locker(&fLock);
    gebruikLocked(aDb);
    if (!fEigenWaarden)
        fEigenWaarden = std::make_unique<ValWaardenT>(aDb);
    return *fEigenWaarden;
}

ConstantenT &ValidatieCacheT::constanten(ProductDb &aDb)
{
    if (&aDb == &ProductDb::instance())
        return ConstantenT::Instance();
    QMutexLocker locker(&fLock);
    gebruikLocked(aDb);
    if (!fEigenConstanten)
        fEigenConstanten = std::make_unique<ConstantenT>(aDb);
    return *fEigenConstanten;
}

std::shared_ptr<TBlackboxHypotheekValidatieDB> ValidatieCacheT::algemeneRegels(ProductDb &aDb)
{
    QMutexLocker algemeen(&fAlgemeenLock);
    {
        QMutexLocker locker(&fLock);
        gebruikLocked(aDb);
        if (fAlgemeen)
            return fAlgemeen;
    }
    // Loading takes the cache's own lock again, so it runs outside it; the
    // lock of the general reader keeps a second engine waiting meanwhile.
    auto lezer = std::make_shared<TBlackboxHypotheekValidatieDB>(aDb);
    if (lezer->foutTekst().isEmpty()) {
        lezer->setMaatschappijID(kAlgemeneMaatschappij);
        lezer->setValidatieAanwezig(true);
        lezer->GetValidaties();
    }
    QMutexLocker locker(&fLock);
    fAlgemeen = lezer;
    return lezer;
}
