#include "products/productdb/BlackBoxDatabaseController.h"

#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "products/productdb/ProductDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>


namespace {

// Dates are stored as day counts; a date written as text ("2026-12-31", with
// or without a time) is taken as that day.
double dateValue(const QVariant &aRaw, const QString &aVeld)
{
    if (aRaw.typeId() != QMetaType::QString)
        return aRaw.toDouble();
    const QString text = aRaw.toString().trimmed();
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        return number;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid())
        return DateTimeFromQDateTime(moment);
    throw ProductDbError(QStringLiteral("Fout bij uitlezen van fieldnaam %1.\r\"%2\" is geen datum.").arg(aVeld, text));
}

} // namespace

RecordsetT::RecordsetT(QSqlQuery aQuery)
    : fQuery(std::move(aQuery))
{
    fEof = !fQuery.next();
}

void RecordsetT::Next()
{
    if (!fEof)
        fEof = !fQuery.next();
}

int RecordsetT::indexOf(const QString &aName) const
{
    const QSqlRecord record = fQuery.record();
    // Field names compare as they did in the old reader: ASCII case ignored.
    for (int i = 0; i < record.count(); ++i)
        if (SameTextI(record.fieldName(i), aName))
            return i;
    return -1;
}

bool RecordsetT::hasField(const QString &aName) const
{
    return indexOf(aName) >= 0;
}

QVariant RecordsetT::value(const QString &aName) const
{
    const int index = indexOf(aName);
    if (index < 0)
        throw ProductDbError(QStringLiteral("Fieldnaam %1 niet gevonden in de query.").arg(aName));
    if (fEof)
        throw ProductDbError(QStringLiteral("Fout bij uitlezen van fieldnaam %1.\rEr is geen huidige rij.").arg(aName));
    return fQuery.value(index);
}

int RecordsetT::intValue(const QString &aName) const
{
    const QVariant v = value(aName);
    return v.isNull() ? 0 : v.toInt();
}

double RecordsetT::doubleValue(const QString &aName) const
{
    const QVariant v = value(aName);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString RecordsetT::textValue(const QString &aName) const
{
    const QVariant v = value(aName);
    return v.isNull() ? QString() : v.toString();
}

bool RecordsetT::boolValue(const QString &aName) const
{
    const QVariant v = value(aName);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        return SameTextI(text, QStringLiteral("true")) || (text.toInt() != 0);
    }
    return v.toLongLong() != 0;
}

namespace productdb {

TControllerDB::TControllerDB(const QString &aNaam, bool aShared)
    : TControllerDB(aNaam, aShared, ProductDb::instance())
{
}

TControllerDB::TControllerDB(const QString &aNaam, bool aShared, ProductDb &aDb)
    : fDb(aDb), fNaam(aNaam), fShared(aShared)
{
    if (SameTextI(aNaam.trimmed(), QStringLiteral("HYPDATABASE")))
        throw ProductDbError(hypDatabaseRefusal());
    // Every reader of a thread shares that thread's read-only connection; an
    // own connection would read the same file the same way.
    fDb.database();
}

QString TControllerDB::hypDatabaseRefusal()
{
    return QStringLiteral("De hypdatabase kan niet worden geopend met deze functie !  Gebruik \"databaseConnectie\" "
                          "uit projecten\\hypotheken\\source...");
}

QString TControllerDB::queryFailureText(const QString &aSQL, const QString &aSystemMessage)
{
    return QStringLiteral("Deze sql-query kan niet worden uitgevoerd: \r\n\"%1\"\r\nSysteemmelding: %2")
        .arg(aSQL, aSystemMessage);
}

bool TControllerDB::Connected() const
{
    try {
        return fDb.database().isOpen();
    } catch (const ProductDbError &) {
        return false;
    }
}

std::unique_ptr<RecordsetT> TControllerDB::OpenQuery(const QString &aSQL, const QVariantList &aParams)
{
    // The product database is only read; anything but a SELECT is refused
    // rather than executed.
    if (!UpperCaseAscii(aSQL.trimmed()).startsWith(QStringLiteral("SELECT")))
        throw ProductDbError(
            queryFailureText(aSQL, QStringLiteral("Alleen SELECT-opdrachten zijn toegestaan op de productdatabase.")));
    QSqlDatabase db;
    try {
        db = fDb.database();
    } catch (const ProductDbError &error) {
        throw ProductDbError(queryFailureText(aSQL, error.message()));
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(aSQL))
        throw ProductDbError(queryFailureText(aSQL, query.lastError().text()));
    for (const QVariant &param : aParams)
        query.addBindValue(param);
    if (!query.exec())
        throw ProductDbError(queryFailureText(aSQL, query.lastError().text()));
    return std::make_unique<RecordsetT>(std::move(query));
}

void TControllerDB::OpenQuery(const QString &aSQL, std::unique_ptr<RecordsetT> &aRecordset,
                              const QVariantList &aParams)
{
    aRecordset.reset();
    aRecordset = OpenQuery(aSQL, aParams);
}

bool TControllerDB::GetFieldValue(VeldSoort aSoort, RecordsetT &aRecordset, const QString &aVeld, QVariant &aWaarde,
                                  bool &aLeeg, bool aLeegAlsNul)
{
    if (aLeeg)
        return false;
    const QVariant raw = aRecordset.value(aVeld);
    if (raw.isNull()) {
        switch (aSoort) {
        case VeldSoort::Integer: aWaarde = 0; break;
        case VeldSoort::Float:
        case VeldSoort::Datum: aWaarde = 0.0; break;
        case VeldSoort::Tekst: aWaarde = QString(); break;
        case VeldSoort::Boolean: aWaarde = false; break;
        case VeldSoort::Variant: aWaarde = aLeegAlsNul ? QVariant(0) : QVariant(); break;
        }
        if (aLeegAlsNul)
            aLeeg = true;
        return true;
    }
    switch (aSoort) {
    case VeldSoort::Integer: aWaarde = aRecordset.intValue(aVeld); break;
    case VeldSoort::Float: aWaarde = aRecordset.doubleValue(aVeld); break;
    case VeldSoort::Datum: aWaarde = dateValue(raw, aVeld); break;
    case VeldSoort::Tekst: aWaarde = aRecordset.textValue(aVeld); break;
    case VeldSoort::Boolean: aWaarde = aRecordset.boolValue(aVeld); break;
    case VeldSoort::Variant: aWaarde = raw; break;
    }
    return true;
}

void TControllerDB::CloseQuery(std::unique_ptr<RecordsetT> &aRecordset)
{
    aRecordset.reset();
}

} // namespace productdb
