#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class BlackboxMeldingenT;
class BlackboxValidatieT;
class BlackboxValidatieArrayT;
class ConstantenT;
class ProductDb;
class RegelDocumentT;
class TBlackboxHypotheekValidatieDB;
class ValWaardenT;

// The rules of one lender by number, shared by every reader of that lender.
using ValidatieLijstT = std::map<int, BlackboxValidatieT>;
using ValidatieLijstP = std::shared_ptr<ValidatieLijstT>;

// One rule a document may give (table "MetaValidatienamen", valtype 1), with
// its name in upper case as documents are searched.
struct RegelnaamT
{
    int valId = 0;
    QString naam;
    QString sleutel;
};
using RegelnamenP = std::shared_ptr<const std::vector<RegelnaamT>>;

// What the lender-rule readers keep for the whole run, built on first use:
// the completed rule lists per lender, the rule names, the rule documents of table
// "ArrangementValidatie" per lender (read at once for all lenders), the
// unpacked rows of the housing-ratio tables per table and lender, the
// message catalogue of table "Geldmeldingen", the general (lender 0) reader
// that all validation engines share, and the numbered values and lender
// groups of the same database.
//
// Everything belongs to one product database: a reader of another database,
// or of the same one pointed at another file, empties the caches first.
// reset() empties them on request (tests; a newly installed product
// database). Readers and engines made earlier keep what they already hold.
// The maps are guarded by a lock; the rules themselves are used on one thread.
class ValidatieCacheT
{
public:
    static ValidatieCacheT &instance();
    static void reset();

    // Ties the caches to the database a reader is about to read.
    void gebruik(ProductDb &aDb);

    // ---- Rule lists -----------------------------------------------------------------
    // The completed list of a lender, or null.
    ValidatieLijstP lijst(int aMaatschappijID) const;
    // Keeps a completed list unless the lender has one already; answers the
    // list kept, which every later reader of the lender shares.
    ValidatieLijstP bewaar(int aMaatschappijID, ValidatieLijstP aLijst);

    // ---- Rule names -------------------------------------------------------------------
    // The rules every lender's list starts from, once read; null before.
    RegelnamenP regelnamen() const;
    void zetRegelnamen(RegelnamenP aNamen);

    // ---- Rule documents -----------------------------------------------------------
    bool documentenGelezen() const;
    void zetDocumenten(QHash<QString, std::shared_ptr<const RegelDocumentT>> aDocumenten);
    // The document of column "Arrangement" = aArrangement; null when the
    // table has no row for it.
    std::shared_ptr<const RegelDocumentT> document(const QString &aArrangement) const;

    // ---- Housing-ratio rows ---------------------------------------------------------
    // The rows of a lender (0: the general rows) in a housing-ratio table,
    // each unpacked from its own document. Most lenders take the general
    // rows, so they are unpacked once, not once per lender. Null before.
    using TabelRijenP = std::shared_ptr<const std::vector<BlackboxValidatieArrayT>>;
    TabelRijenP tabelRijen(const QString &aTabel, int aMaatschappijID) const;
    // Keeps the rows unless some are kept already; answers the rows kept.
    TabelRijenP bewaarTabelRijen(const QString &aTabel, int aMaatschappijID, TabelRijenP aRijen);

    // ---- Message catalogue ----------------------------------------------------------
    bool catalogusGelezen() const;
    void zetCatalogus(std::shared_ptr<BlackboxMeldingenT> aCatalogus);
    // Null until a reader with rules has read it.
    std::shared_ptr<BlackboxMeldingenT> catalogus(ProductDb &aDb);

    // ---- Of the database itself -------------------------------------------------------
    const ValWaardenT &waarden(ProductDb &aDb);
    ConstantenT &constanten(ProductDb &aDb);

    // The reader of the general rules (lender 0, rules present), made and
    // loaded by the first engine that asks; shared by all engines after it.
    std::shared_ptr<TBlackboxHypotheekValidatieDB> algemeneRegels(ProductDb &aDb);

private:
    ValidatieCacheT();
    ~ValidatieCacheT();
    void leegLocked();
    void gebruikLocked(ProductDb &aDb);

    mutable QMutex fLock;
    QMutex fAlgemeenLock; // held while the general reader is made and loaded
    ProductDb *fDb = nullptr;
    QString fPad;
    std::map<int, ValidatieLijstP> fLijsten;
    RegelnamenP fRegelnamen;
    bool fDocumentenGelezen = false;
    QHash<QString, std::shared_ptr<const RegelDocumentT>> fDocumenten;
    std::map<std::pair<QString, int>, TabelRijenP> fTabelRijen;
    bool fCatalogusGelezen = false;
    std::shared_ptr<BlackboxMeldingenT> fCatalogus;
    std::shared_ptr<TBlackboxHypotheekValidatieDB> fAlgemeen;
    std::unique_ptr<ValWaardenT> fEigenWaarden;
    std::unique_ptr<ConstantenT> fEigenConstanten;
};
