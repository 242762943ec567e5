#include "products/controller/BlackboxController.h"

#include "products/constants/HDNLookups.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"
#include "products/records/LenerNamen.h"

#include <QMutexLocker>

using productdb::TControllerDB;

namespace {

const QString kReader = QStringLiteral("RazIvazidevizodUZ");

} // namespace

BlackboxControllerT::BlackboxControllerT(ProductDb &aDb, BlackboxRegistryT aRegistry, ModuleSchakelaarsT aSchakelaars)
    : fDb(aDb), fRegistry(std::move(aRegistry)), fSchakelaars(std::move(aSchakelaars)), fMaatschappijen(aDb),
      fArrangementen(aDb, fMaatschappijen), fConstanten(aDb)
{
}

BlackboxControllerT::~BlackboxControllerT() = default;

void BlackboxControllerT::zetFout(const QString &aTekst)
{
    QMutexLocker locker(&fLock);
    fLastError = aTekst;
}

QString BlackboxControllerT::lastError() const
{
    QMutexLocker locker(&fLock);
    return fLastError;
}

// ---- Factories -----------------------------------------------------------------------

std::unique_ptr<VerzekeringBlackboxT> BlackboxControllerT::CreateVerzekeringBlackbox(const QString &aCode, bool)
{
    auto module = fRegistry.maak(aCode, fDb, [this](int anId) { return GetMaatschappij(anId); });
    if (!module) {
        zetFout(QStringLiteral("Verzekering niet gevonden"));
        return nullptr;
    }
    return module;
}

std::unique_ptr<UitvaartBlackboxT> BlackboxControllerT::CreateUitvaartBlackbox(const QString &aCode)
{
    auto module = fRegistry.maakUitvaart(aCode, fDb);
    if (!module)
        zetFout(QStringLiteral("Verzekering niet gevonden"));
    return module;
}

std::unique_ptr<VerzekeringBlackboxT> BlackboxControllerT::CreateVerzekeringBlackboxOpNaam(const QString &aNaam)
{
    auto module = fRegistry.maakOpNaam(aNaam, fDb, [this](int anId) { return GetMaatschappij(anId); });
    if (!module)
        zetFout(QStringLiteral("Verzekering niet gevonden"));
    return module;
}

std::unique_ptr<VerzekeringBlackboxT> BlackboxControllerT::CreateVerzekeringBlackboxVoorLening(const QString &aLeningCode)
{
    try {
        TControllerDB reader(kReader, true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT code FROM Verzekering WHERE LeningGUID = ? AND actief <> 0 "
                                                  "ORDER BY rowid"),
                                   {aLeningCode.trimmed()});
        if (!rs->Eof())
            return CreateVerzekeringBlackbox(rs->textValue(QStringLiteral("code")));
    } catch (const ProductDbError &error) {
        zetFout(error.message());
        return nullptr;
    }
    zetFout(QStringLiteral("Verzekering niet gevonden"));
    return nullptr;
}

std::unique_ptr<VerzekeringBlackboxT> BlackboxControllerT::CreateBankSpaarBlackbox(const QString &aLeningCode)
{
    auto lening = GetHypotheekVerkort(aLeningCode);
    if (!lening || lening->hypotheekvorm != 10) {
        zetFout(QStringLiteral("Verzekering niet gevonden"));
        return nullptr;
    }
    try {
        TControllerDB reader(kReader, true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT code FROM Verzekering WHERE LeningGUID = ? AND actief <> 0 "
                                                  "AND VerzekeringsVorm = 8 ORDER BY rowid"),
                                   {aLeningCode.trimmed()});
        if (!rs->Eof())
            if (auto eigen = fRegistry.maak(rs->textValue(QStringLiteral("code")), fDb,
                                            [this](int anId) { return GetMaatschappij(anId); }))
                return eigen;
    } catch (const ProductDbError &error) {
        zetFout(error.message());
        return nullptr;
    }
    return CreateVerzekeringBlackbox(QStringLiteral("XXXXBSP"));
}

void BlackboxControllerT::registreerBelegging(const QString &aCode, BeleggingFabriekT aFabriek)
{
    QMutexLocker locker(&fLock);
    fBeleggingen.insert(aCode.trimmed().toUpper(), std::move(aFabriek));
}

std::unique_ptr<BeleggingBlackboxT> BlackboxControllerT::GetBeleggingBlackbox(const QString &aCode, int)
{
    const QString code = aCode.trimmed().toUpper();
    if (code.isEmpty())
        return nullptr;
    BeleggingFabriekT fabriek;
    {
        QMutexLocker locker(&fLock);
        fabriek = fBeleggingen.value(code);
    }
    auto module = fabriek ? fabriek(fDb) : std::make_unique<BeleggingBlackboxT>(fDb);
    if (module && module->leesProduct(code))
        return module;
    // The basic accounts exist whether or not the database lists them.
    if (code == QLatin1String("XXXXBEL") || code == QLatin1String("XXXXBEW")) {
        auto basis = std::make_unique<BeleggingBlackboxT>(fDb);
        basis->Code = code;
        basis->MaatschappijID = 6;
        basis->IsAlgemeen = true;
        basis->isStandaardRekening = true;
        basis->IsBEW = code == QLatin1String("XXXXBEW");
        basis->Naam = basis->IsBEW ? QStringLiteral("Vrije beleggingsrekening BEW")
                                   : QStringLiteral("Vrije beleggingsrekening");
        return basis;
    }
    zetFout(module ? module->foutmelding : QString());
    return nullptr;
}

std::unique_ptr<HypotheekBlackboxT> BlackboxControllerT::GetHypotheekBlackbox(const QString &aCode)
{
    try {
        return HypotheekBlackboxT::load(fDb, aCode.trimmed());
    } catch (const ProductDbError &error) {
        zetFout(error.message());
        return nullptr;
    }
}

std::unique_ptr<HypotheekVerkortT> BlackboxControllerT::GetHypotheekVerkort(const QString &aKey)
{
    try {
        return HypotheekVerkortT::load(fDb, aKey.trimmed());
    } catch (const ProductDbError &error) {
        zetFout(error.message());
        return nullptr;
    }
}

// ---- Lookups -------------------------------------------------------------------------------

ArrangementBlackboxP BlackboxControllerT::GetArrangement(const QString &anId)
{
    ArrangementBlackboxP arrangement = fArrangementen.GetArrangement(anId);
    if (!arrangement)
        zetFout(fArrangementen.lastError());
    return arrangement;
}

QStringList BlackboxControllerT::GetArrangementLijst()
{
    return fArrangementen.GetArrangementLijst();
}

BlackboxMaatschappijP BlackboxControllerT::GetMaatschappij(int anId)
{
    try {
        return fMaatschappijen.GetMaatschappij(anId);
    } catch (const ProductDbError &error) {
        zetFout(error.message());
        return nullptr;
    }
}

QString BlackboxControllerT::GetMaatschappijNaam(int anId)
{
    const BlackboxMaatschappijP m = GetMaatschappij(anId);
    return m ? m->Naam : QString();
}

int BlackboxControllerT::GetMaatschappijIdOpNaam(const QString &aNaam)
{
    const QString naam = HuidigeLenerNaam(aNaam).trimmed();
    if (naam.isEmpty())
        return -1;
    try {
        TControllerDB reader(kReader, true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT GUID FROM Maatschappij WHERE lower(trim(Naam)) = lower(?) "
                                                  "ORDER BY rowid"),
                                   {naam});
        return rs->Eof() ? -1 : rs->intValue(QStringLiteral("GUID"));
    } catch (const ProductDbError &) {
        return -1;
    }
}

QList<MaatschappijLijstItemT> BlackboxControllerT::lijst(const QString &aSql, const std::function<bool(int)> &aToegestaan)
{
    QList<MaatschappijLijstItemT> items;
    try {
        QList<int> ids;
        {
            TControllerDB reader(kReader, true, fDb);
            auto rs = reader.OpenQuery(aSql);
            for (; !rs->Eof(); rs->Next())
                ids << rs->intValue(QStringLiteral("GUID"));
        }
        for (int id : ids) {
            if (!aToegestaan(id))
                continue;
            const BlackboxMaatschappijP m = fMaatschappijen.GetMaatschappij(id);
            if (m)
                items << MaatschappijLijstItemT{id, m->DisplayNaam.isEmpty() ? m->Naam : m->DisplayNaam, m};
        }
    } catch (const ProductDbError &error) {
        zetFout(error.message());
    }
    return items;
}

QList<MaatschappijLijstItemT> BlackboxControllerT::GetGeldverstrekkers()
{
    return lijst(QStringLiteral("SELECT GUID FROM Maatschappij WHERE actief <> 0 ORDER BY GUID"), [this](int anId) {
        return fMaatschappijen.isGeldverstrekker(anId) && fSchakelaars.geldverstrekkerAan(anId);
    });
}

QList<MaatschappijLijstItemT> BlackboxControllerT::GetLijst(int aSoort)
{
    if (aSoort != 7)
        return {};
    return lijst(QStringLiteral("SELECT GUID FROM Maatschappij WHERE actief <> 0 AND "
                                "(EXISTS (SELECT 1 FROM Verzekering WHERE Verzekering.MaatschappijID = Maatschappij.GUID) "
                                "OR EXISTS (SELECT 1 FROM Beleggingrekening "
                                "WHERE Beleggingrekening.MaatschappijID = Maatschappij.GUID)) ORDER BY GUID"),
                 [this](int anId) { return fSchakelaars.verzekeraarAan(anId); });
}

QStringList BlackboxControllerT::GetHDNMaatschappijen()
{
    return ::GetHDNMaatschappijen(fDb);
}

QString BlackboxControllerT::GetProductNaam(const QString &aCode)
{
    const QString code = aCode.trimmed();
    if (!code.isEmpty()) {
        try {
            TControllerDB reader(kReader, true, fDb);
            static const char *const kLijsten[] = {
                "SELECT Naam AS naam FROM Arrangement WHERE GUID = ?",
                "SELECT Naam AS naam FROM Verzekering WHERE code = ?",
                "SELECT naam AS naam FROM Lening WHERE GUID = ?",
                "SELECT Naam AS naam FROM Beleggingrekening WHERE code = ?",
            };
            for (const char *sql : kLijsten) {
                auto rs = reader.OpenQuery(QString::fromLatin1(sql), {code});
                if (!rs->Eof())
                    return rs->textValue(QStringLiteral("naam"));
            }
        } catch (const ProductDbError &error) {
            zetFout(error.message());
        }
        // Modules without a row of their own (the free-input ones).
        if (const auto *module = fRegistry.zoekCode(code))
            return module->info.naam;
    }
    return QStringLiteral("Ongeldige code opgegeven");
}

QString BlackboxControllerT::GetProductCodeByName(const QString &aNaam, int aSoort)
{
    try {
        TControllerDB reader(kReader, true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT code FROM Verzekering WHERE lower(trim(Naam)) = lower(?) "
                                                  "AND VerzekeringsVorm = ? ORDER BY rowid"),
                                   {aNaam.trimmed(), aSoort});
        return rs->Eof() ? QString() : rs->textValue(QStringLiteral("code"));
    } catch (const ProductDbError &) {
        return QString();
    }
}

QStringList BlackboxControllerT::GetVerzekeringCodes(int aSoort, bool)
{
    QStringList codes;
    try {
        TControllerDB reader(kReader, true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT code, MaatschappijID FROM Verzekering "
                                                  "WHERE VerzekeringsVorm = ? AND actief <> 0 ORDER BY rowid"),
                                   {aSoort});
        for (; !rs->Eof(); rs->Next())
            if (fSchakelaars.verzekeraarAan(rs->intValue(QStringLiteral("MaatschappijID"))))
                codes << rs->textValue(QStringLiteral("code"));
    } catch (const ProductDbError &error) {
        zetFout(error.message());
    }
    return codes;
}

QStringList BlackboxControllerT::GetBeleggingCodes()
{
    QStringList codes;
    try {
        TControllerDB reader(kReader, true, fDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT code FROM Beleggingrekening WHERE actief <> 0 ORDER BY rowid"));
        for (; !rs->Eof(); rs->Next())
            codes << rs->textValue(QStringLiteral("code"));
    } catch (const ProductDbError &error) {
        zetFout(error.message());
    }
    return codes;
}
