#include "products/records/Arrangementen.h"

#include "core/base/Texts.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"

#include <QMutexLocker>

using productdb::TControllerDB;

ArrangementenT::ArrangementenT(ProductDb &aDb, TMaatschappijDB &aMaatschappijen)
    : fDb(aDb), fMaatschappijen(aMaatschappijen)
{
}

QString ArrangementenT::lastError() const
{
    QMutexLocker locker(&fLock);
    return fLastError;
}

ArrangementBlackboxP ArrangementenT::GetArrangement(const QString &anId)
{
    const QString key = UpperCaseAscii(anId.trimmed());
    const int generatie = fDb.generation();
    {
        QMutexLocker locker(&fLock);
        if (generatie != fGeneratie) {
            fCache.clear();
            fGeneratie = generatie;
        }
        const auto it = fCache.constFind(key);
        if (it != fCache.constEnd())
            return it.value();
    }
    ArrangementBlackboxP arrangement;
    try {
        if (!key.isEmpty())
            arrangement = lees(anId.trimmed());
    } catch (const ProductDbError &) {
        arrangement.reset();
    }
    QMutexLocker locker(&fLock);
    if (!arrangement) {
        fLastError = QStringLiteral("Fout bij inlezen van Arrangement met ID %1.").arg(anId);
        return nullptr;
    }
    // Kept only when read from the file the cache holds.
    if (generatie == fGeneratie)
        fCache.insert(key, arrangement);
    return arrangement;
}

ArrangementBlackboxP ArrangementenT::lees(const QString &anId)
{
    TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT * FROM Arrangement WHERE GUID = ?"), {anId});
    if (rs->Eof())
        return nullptr;
    auto a = std::make_shared<ArrangementBlackboxT>();
    a->GUID = rs->textValue(QStringLiteral("GUID"));
    a->Naam = rs->textValue(QStringLiteral("Naam"));
    a->MaatschappijGUID = rs->intValue(QStringLiteral("MaatschappijGUID"));
    a->LeningMaatschappijID = rs->intValue(QStringLiteral("LeningMaatschappijID"));
    a->Type = static_cast<std::int32_t>(rs->value(QStringLiteral("ArrangementType")).toLongLong());
    a->TPIDSleutel = rs->textValue(QStringLiteral("TPIDSleutel"));
    a->IconNaam = rs->textValue(QStringLiteral("IconNaam"));
    a->HDNProductcode = rs->textValue(QStringLiteral("HDNProductcode"));
    a->HDNProductnaam = rs->textValue(QStringLiteral("HDNProductnaam"));
    a->HDNCodeLeningMijType = rs->textValue(QStringLiteral("HDNCodeLeningMijType"));
    for (std::size_t i = 0; i < a->criteria.size(); ++i) {
        const QString kolom = ArrangementBlackboxT::criteriumKolom(ArrangementCriteriumT(i));
        if (rs->hasField(kolom))
            a->criteria[i] = static_cast<std::uint8_t>(rs->intValue(kolom) & 0xFF);
    }
    rs.reset();
    auto leningen = reader.OpenQuery(
        QStringLiteral("SELECT LeningGUID FROM ArrangementLening WHERE ArrangementGUID = ? ORDER BY volgorde, LeningGUID"),
        {a->GUID});
    for (; !leningen->Eof(); leningen->Next())
        a->leningen << leningen->textValue(QStringLiteral("LeningGUID"));
    a->maatschappij = fMaatschappijen.GetMaatschappij(a->MaatschappijGUID);
    a->leningMaatschappij = fMaatschappijen.GetMaatschappij(a->LeningMaatschappijID);
    return a;
}

QStringList ArrangementenT::GetArrangementLijst()
{
    TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
    QStringList ids;
    for (auto rs = reader.OpenQuery(QStringLiteral("SELECT GUID FROM Arrangement ORDER BY volgorde, GUID"));
         !rs->Eof(); rs->Next())
        ids << rs->textValue(QStringLiteral("GUID"));
    return ids;
}
