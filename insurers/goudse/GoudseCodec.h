#pragma once

#include <QDate>
#include <QDomElement>
#include <QString>
#include <map>
#include <span>
#include <vector>

namespace soap {
struct WaardeT;
}

// The message types of De Goudse's RPC/encoded services as tables: each
// record type has its XML type name, its namespace and its elements in
// message order, each with its schema type, or a record or array type. A
// request is a RecordT filled by element name and written in table order; an
// answer is read into a RecordT by the same table. A name the table does not
// know is a programming error and raises std::logic_error, so a golden
// message test catches a typo at once.
namespace goudse::codec {

enum class SoortT { Tekst, Booleaan, Geheel, Getal, Datum, Record, Lijst };

struct TypeT;

struct VeldT
{
    const char *naam;
    SoortT soort;
    // Record: its type; Lijst: the item type.
    const TypeT *type = nullptr;
    // Lijst: the array type's registered name and namespace.
    const char *lijstType = nullptr;
    const char *lijstNs = nullptr;
};

struct TypeT
{
    const char *naam; // the XML type name
    const char *ns;   // the namespace it is registered under
    std::span<const VeldT> velden;

    const VeldT *veld(const QString &aNaam) const;
};

// One record's values. Unset simple values are written as their type's empty
// value ("", false, 0; an unset date as empty text).
class RecordT
{
public:
    explicit RecordT(const TypeT &aType) : fType(&aType) {}

    const TypeT &type() const { return *fType; }

    RecordT &zet(const char *aNaam, const QString &aTekst);
    RecordT &zet(const char *aNaam, const char *aTekst) { return zet(aNaam, QString::fromUtf8(aTekst)); }
    RecordT &zet(const char *aNaam, bool aWaarde);
    RecordT &zet(const char *aNaam, int aWaarde);
    RecordT &zet(const char *aNaam, double aWaarde);
    RecordT &zet(const char *aNaam, const QDate &aDatum);
    // A new item at the end of an array, or the record of a record element.
    RecordT &voegToe(const char *aNaam);

    bool heeft(const char *aNaam) const;
    QString tekst(const char *aNaam) const;
    bool janee(const char *aNaam) const;
    int geheel(const char *aNaam) const;
    double getal(const char *aNaam) const;
    QDate datum(const char *aNaam) const;
    // The items of an array (a record element: none or one).
    const std::vector<RecordT> &lijst(const char *aNaam) const;

    // The record as the element aNaam of a message.
    soap::WaardeT schrijf(const QString &aNaam) const;
    // A record element of a message read by the type's table; elements the
    // table does not name are skipped, absent ones stay unset.
    static RecordT lees(const QDomElement &anElement, const TypeT &aType);

private:
    const VeldT &eis(const char *aNaam, SoortT aSoort) const;
    const VeldT &eisKind(const char *aNaam) const;

    const TypeT *fType;
    std::map<QString, QString> fWaarden;
    std::map<QString, std::vector<RecordT>> fKinderen;
};

// The XML text of a double: "." and no exponent for ordinary amounts.
QString getalTekst(double aWaarde);

} // namespace goudse::codec
