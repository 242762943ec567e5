#include "analysis/lenderrules/HypotheekValidatieDB.h"

#include "analysis/lenderrules/RegelDocument.h"
#include "core/base/Texts.h"
#include "products/constants/Constanten.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/BlackboxSettings.h"
#include "products/productdb/ProductDb.h"

using productdb::TControllerDB;

namespace {

const QString kGeenMaatschappij = QStringLiteral(
    "De maatschappij code is nog niet opgegeven aan het object (TBlackboxHypotheekValidatieDB.GetValidaties)");
const QString kGeenConnectie =
    QStringLiteral("Database connectie bestaan niet. (TBlackboxHypotheekValidatieDB.GetValidaties)");
const QString kGeenRegelnamen = QStringLiteral("MetaValidatieNamen tabel niet gevonden of niet correct.");
const QString kFoutRegelnamen = QStringLiteral("Fout in uitlezen van MetaValidatieNamen");
const QString kFoutDocument = QStringLiteral("Fout in uitlezen van HypoValidatie");
const QString kFoutTabellen =
    QStringLiteral("Fout in uitlezen van Table WoonQuote, woonquotebox3 en woningtypetoegestaan ");

} // namespace

TBlackboxHypotheekValidatieDB::TBlackboxHypotheekValidatieDB()
    : TBlackboxHypotheekValidatieDB(ProductDb::instance())
{
}

TBlackboxHypotheekValidatieDB::TBlackboxHypotheekValidatieDB(ProductDb &aDb)
    : fDb(aDb), fValidaties(std::make_shared<ValidatieLijstT>())
{
    // A database that cannot be opened is reported in the error text, as the
    // product-database reader reports it; the reader itself stays usable.
    try {
        fLezer = std::make_unique<TControllerDB>(QString::fromLatin1(kLezerNaam), true, aDb);
    } catch (const ProductDbError &fout) {
        fFout = fout.message();
    }
}

TBlackboxHypotheekValidatieDB::~TBlackboxHypotheekValidatieDB() = default;

void TBlackboxHypotheekValidatieDB::setMaatschappijID(int aMaatschappijID)
{
    fMaatschappijID = aMaatschappijID;
    fMaatschappijGegeven = true;
    fGeladen = false;
    fAanwezigGezet = false;
}

void TBlackboxHypotheekValidatieDB::setValidatieAanwezig(bool aAanwezig)
{
    fValidatieAanwezig = aAanwezig;
    fAanwezigGezet = true;
}

// The steps of a load:
//  1. a lender whose rules another reader completed takes that list;
//  2. a reader that completed its own load keeps it;
//  3. without a lender or a connection the error text says so;
//  4. with rules present: the message catalogue (once per run), the rule
//     names of "MetaValidatienamen", the rule documents of
//     "ArrangementValidatie" (once per run, for all lenders), the values of
//     the lender's document, then the table rules;
//  5. a load that completed without a fault is shared with later readers.
// A lender without rules, or a load that failed, is not shared: a later
// reader tries again (and a lender without a document ends again with its
// presence flag off).
void TBlackboxHypotheekValidatieDB::GetValidaties()
{
    ValidatieCacheT &cache = ValidatieCacheT::instance();
    cache.gebruik(fDb);
    if (fMaatschappijGegeven) {
        if (ValidatieLijstP gedeeld = cache.lijst(fMaatschappijID)) {
            fValidaties = std::move(gedeeld);
            fGeladen = true;
            return;
        }
    }
    if (fGeladen)
        return;

    fFout.clear();
    if (!fMaatschappijGegeven) {
        fFout = kGeenMaatschappij;
        return;
    }
    if (!fLezer || !fLezer->Connected()) {
        fFout = kGeenConnectie;
        return;
    }
    if (!fValidatieAanwezig)
        return;

    leesCatalogus();
    auto lijst = std::make_shared<ValidatieLijstT>();
    const RegelnamenP namen = leesRegelnamen(*lijst);
    if (!namen || !leesDocumenten())
        return;
    fValidaties = lijst;
    if (!vulUitDocument(*lijst, *namen))
        return;

    try {
        voegTabelRegelsToe(*lijst);
    } catch (const std::exception &) {
        fFout = kFoutTabellen;
        BlackboxLog(fFout);
        return;
    }
    fValidaties = cache.bewaar(fMaatschappijID, lijst);
}

bool TBlackboxHypotheekValidatieDB::leesCatalogus()
{
    ValidatieCacheT &cache = ValidatieCacheT::instance();
    if (cache.catalogusGelezen())
        return true;
    BlackboxLog(QStringLiteral("meldingen inlezen"));
    auto catalogus = std::make_shared<BlackboxMeldingenT>(BlackboxMeldingenT::lees(fDb));
    const bool gesorteerd = catalogus->gesorteerd();
    cache.zetCatalogus(std::move(catalogus));
    if (gesorteerd)
        BlackboxLog(QStringLiteral("meldingen ingelezen"));
    return gesorteerd;
}

RegelnamenP TBlackboxHypotheekValidatieDB::leesRegelnamen(ValidatieLijstT &aLijst)
{
    // The names are the same for every lender: read once, kept once read
    // without a fault.
    ValidatieCacheT &cache = ValidatieCacheT::instance();
    RegelnamenP namen = cache.regelnamen();
    if (!namen) {
        auto gelezen = std::make_shared<std::vector<RegelnaamT>>();
        try {
            auto rs = fLezer->OpenQuery(
                QStringLiteral("SELECT ValID, Valnaam FROM MetaValidatienamen WHERE valtype = 1 ORDER BY ValID"));
            for (; !rs->Eof(); rs->Next()) {
                const QString naam = rs->textValue(QStringLiteral("Valnaam"));
                gelezen->push_back({rs->intValue(QStringLiteral("ValID")), naam, UpperCaseAscii(naam)});
            }
        } catch (const std::exception &) {
            fFout = kFoutRegelnamen;
            return nullptr;
        }
        if (gelezen->empty()) {
            fFout = kGeenRegelnamen;
            return nullptr;
        }
        namen = gelezen;
        cache.zetRegelnamen(namen);
    }
    for (const RegelnaamT &naam : *namen)
        aLijst.try_emplace(naam.valId, naam.valId, naam.naam);
    return namen;
}

bool TBlackboxHypotheekValidatieDB::leesDocumenten()
{
    ValidatieCacheT &cache = ValidatieCacheT::instance();
    if (cache.documentenGelezen())
        return true;
    BlackboxLog(QStringLiteral("inlezen validaties uit DB"));
    QHash<QString, std::shared_ptr<const RegelDocumentT>> documenten;
    try {
        auto rs = fLezer->OpenQuery(QStringLiteral("SELECT Arrangement, Validatie FROM ArrangementValidatie"));
        for (; !rs->Eof(); rs->Next()) {
            const QString arrangement = rs->textValue(QStringLiteral("Arrangement")).trimmed();
            if (!documenten.contains(arrangement))
                documenten.insert(arrangement, std::make_shared<const RegelDocumentT>(RegelDocumentT::uitKolom(
                                                   rs->textValue(QStringLiteral("Validatie")))));
        }
    } catch (const std::exception &) {
        fFout = kFoutDocument;
        BlackboxLog(fFout);
        return false;
    }
    cache.zetDocumenten(std::move(documenten));
    return true;
}

bool TBlackboxHypotheekValidatieDB::vulUitDocument(ValidatieLijstT &aLijst, const std::vector<RegelnaamT> &aNamen)
{
    BlackboxLog(QStringLiteral("inlezen validaties vanuit objectList"));
    const QString id = QString::number(fMaatschappijID);
    const std::shared_ptr<const RegelDocumentT> document = ValidatieCacheT::instance().document(id);
    if (!document) {
        fValidatieAanwezig = false;
        BlackboxLog(QStringLiteral("inlezen validaties van maatschappij: ") + id +
                    QStringLiteral(" mislukt. Validatierecord niet in DB aanwezig."));
        return false;
    }
    if (!document->fout().isEmpty()) {
        fFout = kFoutDocument;
        BlackboxLog(fFout);
        return false;
    }
    // A rule the document does not name keeps kind 0: no value, not empty.
    for (const RegelnaamT &naam : aNamen)
        if (const TmdbData *waarde = document->waardeOpSleutel(naam.sleutel))
            RegelDocumentT::zetRegel(aLijst.at(naam.valId), *waarde);
    fGeladen = true;
    BlackboxLog(QStringLiteral("inlezen validaties van maatschappij: ") + id + QStringLiteral(" ok."));
    return true;
}

BlackboxValidatieT *TBlackboxHypotheekValidatieDB::zoek(int aValID) const
{
    const auto it = fValidaties->find(aValID);
    return it == fValidaties->end() ? nullptr : &it->second;
}

const BlackboxValidatieT *TBlackboxHypotheekValidatieDB::getValidatie(int aValID)
{
    GetValidaties();
    if (fValidatieAanwezig)
        return zoek(aValID);
    // One empty rule per number, made afresh on every request but kept at
    // the same address, so an earlier answer stays valid.
    std::unique_ptr<BlackboxValidatieT> &leeg = fLegeRegels[aValID];
    if (leeg)
        *leeg = BlackboxValidatieT(aValID, QString());
    else
        leeg = std::make_unique<BlackboxValidatieT>(aValID, QString());
    return leeg.get();
}

const BlackboxValidatieT *TBlackboxHypotheekValidatieDB::getRegel(int aValID)
{
    GetValidaties();
    if (!fValidatieAanwezig)
        return nullptr;
    const BlackboxValidatieT *regel = zoek(aValID);
    return regel && regel->soort != BlackboxValidatieT::GeenGelezen ? regel : nullptr;
}

void TBlackboxHypotheekValidatieDB::setValidatieWaarde(int aValID, double aWaarde)
{
    BlackboxValidatieT *regel = zoek(aValID);
    if (!regel)
        return;
    const int soort = regel->soort;
    regel->setFloat(aWaarde);
    if (soort != BlackboxValidatieT::GeenGelezen && soort != BlackboxValidatieT::Leeg)
        regel->soort = soort;
}

int TBlackboxHypotheekValidatieDB::aantalRegels() const
{
    return int(fValidaties->size());
}

bool TBlackboxHypotheekValidatieDB::inGroep(const QString &aHoofdCode)
{
    return ValidatieCacheT::instance().constanten(fDb).inGroep(aHoofdCode, fMaatschappijID);
}
