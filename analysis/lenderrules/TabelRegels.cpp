// The table rules of a lender: the housing-ratio tables (rules 255, 257, 259
// and 260) and the allowed house types (rule 258), read after the lender's
// own rule values because rules 57 and 143 choose between the general rows
// (lender 0) and the lender's own.

#include "analysis/lenderrules/HypotheekValidatieDB.h"

#include "analysis/lenderrules/RegelDocument.h"
#include "products/productdb/BlackBoxDatabaseController.h"

#include <vector>

using productdb::TControllerDB;

namespace {

constexpr int kAlgemeen = 0;
constexpr int kRegelAlgemeneWoonquote = 57;
constexpr int kRegelAlgemeneWoonquoteNa65 = 143;
constexpr int kRegelWoonquote = 255;
constexpr int kRegelWoonquoteBox3 = 257;
constexpr int kRegelWoningtype = 258;
constexpr int kRegelWoonquoteNa65 = 259;
constexpr int kRegelWoonquoteBox3Na65 = 260;
// Without a highest loan for a house type any loan is allowed.
constexpr double kGeenMaximum = 999;

using RijenT = std::vector<BlackboxValidatieArrayT>;

// One housing-ratio table, by its table name and the column of its document.
struct WoonquoteTabelT
{
    const char *tabel;
    const char *kolom;
};
constexpr WoonquoteTabelT kWoonquote{"Woonquote", "Woonquote"};
constexpr WoonquoteTabelT kWoonquoteBox3{"WoonquoteBox3", "Woonquote"};
constexpr WoonquoteTabelT kWoonquoteNa65{"WoonquoteNa65", "woonquote"};
constexpr WoonquoteTabelT kWoonquoteBox3NaAOW{"WoonquoteBox3naAOW", "Woonquote"};

// The rows of a lender in a housing-ratio table, one band each, unpacked
// from the database; raises on a database fault or a document that cannot
// be unpacked.
RijenT pakRijenUit(TControllerDB &aLezer, const WoonquoteTabelT &aTabel, int aMaatschappijID)
{
    RijenT rijen;
    auto rs = aLezer.OpenQuery(QStringLiteral("SELECT * FROM %1 WHERE MaatschappijGUID = ?")
                                   .arg(QString::fromLatin1(aTabel.tabel)),
                               {aMaatschappijID});
    for (; !rs->Eof(); rs->Next()) {
        const RegelDocumentT document =
            RegelDocumentT::uitKolom(rs->textValue(QString::fromLatin1(aTabel.kolom)));
        if (!document.fout().isEmpty())
            throw ETarvoError(document.fout());
        BlackboxValidatieArrayT rij;
        rij.MinBedrag = document.getal(QStringLiteral("MinBedrag"));
        rij.MaxBedrag = document.getal(QStringLiteral("MaxBedrag"));
        rij.Percentage = document.getal(QStringLiteral("Percentage"));
        rij.GrensMin = document.getal(QStringLiteral("GrensMin"));
        rij.GrensMax = document.getal(QStringLiteral("GrensMax"));
        rijen.push_back(rij);
    }
    return rijen;
}

// The same rows, unpacked once per database and kept for the other lenders
// (a failure is not kept: the next reader tries again).
RijenT leesRijen(TControllerDB &aLezer, const WoonquoteTabelT &aTabel, int aMaatschappijID)
{
    ValidatieCacheT &cache = ValidatieCacheT::instance();
    const QString tabel = QString::fromLatin1(aTabel.tabel);
    ValidatieCacheT::TabelRijenP rijen = cache.tabelRijen(tabel, aMaatschappijID);
    if (!rijen)
        rijen = cache.bewaarTabelRijen(tabel, aMaatschappijID,
                                       std::make_shared<const RijenT>(pakRijenUit(aLezer, aTabel, aMaatschappijID)));
    return *rijen;
}

// The general rows when the lender takes them and there are any, else the
// lender's own.
RijenT leesAlgemeenOfEigen(TControllerDB &aLezer, const WoonquoteTabelT &aTabel, bool anAlgemeen,
                           int aMaatschappijID)
{
    if (anAlgemeen) {
        RijenT rijen = leesRijen(aLezer, aTabel, kAlgemeen);
        if (!rijen.empty())
            return rijen;
    }
    return leesRijen(aLezer, aTabel, aMaatschappijID);
}

RijenT leesWoningtypen(TControllerDB &aLezer, int aMaatschappijID)
{
    RijenT rijen;
    auto rs = aLezer.OpenQuery(QStringLiteral("SELECT * FROM WoningTypeToegestaan WHERE MaatschappijGUID = ?"),
                               {aMaatschappijID});
    for (; !rs->Eof(); rs->Next()) {
        BlackboxValidatieArrayT rij;
        const double maximum = rs->doubleValue(QStringLiteral("MaxEW"));
        rij.MaxBedrag = maximum == 0 ? kGeenMaximum : maximum;
        rij.Percentage = rs->doubleValue(QStringLiteral("WoningTypeToegestaan"));
        rijen.push_back(rij);
    }
    return rijen;
}

bool lijstJa(const ValidatieLijstT &aLijst, int aValID)
{
    const auto it = aLijst.find(aValID);
    return it != aLijst.end() && it->second.waardeBoolean;
}

void zetTabel(ValidatieLijstT &aLijst, int aValID, const char *aNaam, RijenT aRijen)
{
    BlackboxValidatieT regel(aValID, QString::fromLatin1(aNaam));
    regel.soort = BlackboxValidatieT::Tabel;
    regel.items = std::move(aRijen);
    aLijst.insert_or_assign(aValID, std::move(regel));
}

} // namespace

void TBlackboxHypotheekValidatieDB::voegTabelRegelsToe(ValidatieLijstT &aLijst)
{
    TControllerDB &lezer = *fLezer;
    const int mij = fMaatschappijID;
    const bool algemeen = lijstJa(aLijst, kRegelAlgemeneWoonquote);
    const bool algemeenNa65 = lijstJa(aLijst, kRegelAlgemeneWoonquoteNa65);

    zetTabel(aLijst, kRegelWoonquote, "Woonquote", leesRijen(lezer, kWoonquote, algemeen ? kAlgemeen : mij));

    // Lenders 255 and 206 take the general housing ratios for box 3 too.
    RijenT box3 = mij == 255 || mij == 206 ? leesRijen(lezer, kWoonquote, kAlgemeen)
                                           : leesAlgemeenOfEigen(lezer, kWoonquoteBox3, algemeen, mij);
    if (!box3.empty())
        zetTabel(aLijst, kRegelWoonquoteBox3, "WoonquoteBox3", std::move(box3));

    RijenT na65 = leesRijen(lezer, kWoonquoteNa65, algemeenNa65 ? kAlgemeen : mij);
    if (!na65.empty())
        zetTabel(aLijst, kRegelWoonquoteNa65, "WoonquoteNa65", std::move(na65));

    RijenT box3Na65 = leesAlgemeenOfEigen(lezer, kWoonquoteBox3NaAOW, algemeen, mij);
    if (!box3Na65.empty())
        zetTabel(aLijst, kRegelWoonquoteBox3Na65, "cWoonquoteBox3Na65", std::move(box3Na65));

    zetTabel(aLijst, kRegelWoningtype, "WoningtypeToegestaan", leesWoningtypen(lezer, mij));
}
