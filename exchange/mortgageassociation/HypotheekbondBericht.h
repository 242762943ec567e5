#pragma once

#include "core/base/Types.h"
#include "exchange/mortgageassociation/HypotheekbondSchema.h"
#include "products/calculationservice/SoapBericht.h"

#include <QDomElement>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

// One message object of the association's service: a value per field of its
// type row (HypotheekbondSchema.h), each with its "set" flag. An optional
// field is written only once set (also when set to 0 or empty); a required
// one is always written, unset as its type's empty rendering (text empty,
// number 0, boolean false; decimal, date, enumeration and record as
// xsi:nil). The object owns its nested objects and list items.
//
// Setting a field the type does not have, or a value of the wrong form, is a
// fault of the program and raises std::logic_error.
namespace hypotheekbond {

// Decimal text of a double: fixed notation, "." and three decimals
// (1234.5 gives "1234.500"); never an exponent, whatever the size.
QString decimaalTekst(double aWaarde);
// "yyyy-mm-dd" of the date part of a day count.
QString datumTekst(TDateTime aDatum);

class BerichtObjectT
{
public:
    explicit BerichtObjectT(const TypeT &aType);
    // The object of a type by its system name.
    explicit BerichtObjectT(const char *aTypeNaam) : BerichtObjectT(type(aTypeNaam)) {}
    ~BerichtObjectT();
    BerichtObjectT(const BerichtObjectT &) = delete;
    BerichtObjectT &operator=(const BerichtObjectT &) = delete;

    const TypeT &getType() const { return fType; }

    // Simple fields; each raises the field's set flag.
    void zetTekst(const char *aVeld, const QString &aWaarde);
    void zetLong(const char *aVeld, qint64 aWaarde);
    void zetDecimaal(const char *aVeld, double aWaarde);
    // A decimal field holding a whole number, written without decimals
    // ("45678").
    void zetGeheelDecimaal(const char *aVeld, qint64 aWaarde);
    void zetDatum(const char *aVeld, TDateTime aDatum);
    void zetBoolean(const char *aVeld, bool aWaarde);
    // An enumeration by its wire text ("In behandeling").
    void zetEnumeratie(const char *aVeld, const QString &aWireTekst);

    // The nested record of a record field, created and set on first use.
    BerichtObjectT &object(const char *aVeld);
    // Sets a list field (present, possibly empty) and drops its items.
    void maakLijstLeeg(const char *aVeld);
    // Sets a list field (present, possibly empty) and keeps its items.
    void zetLijst(const char *aVeld);
    // Appends a new item to a list or sequence field and sets it.
    BerichtObjectT &voegToe(const char *aVeld);

    bool isGezet(const char *aVeld) const;
    // The text of a simple field as it goes on the wire; empty when unset.
    QString waarde(const char *aVeld) const;
    // The nested record, or null when never set.
    const BerichtObjectT *kind(const char *aVeld) const;
    int aantal(const char *aVeld) const;
    BerichtObjectT &item(const char *aVeld, int anIndex);
    const BerichtObjectT &item(const char *aVeld, int anIndex) const;

    // The element of this object under that name, every element in the
    // namespace (elements qualified, attributes not).
    soap::WaardeT naarWaarde(const QString &anElementNaam, const QString &aNamespace) const;
    // Reads an answer's element into a new object of the type; elements are
    // matched by local name, unknown ones are passed over.
    static std::unique_ptr<BerichtObjectT> lees(const TypeT &aType, const QDomElement &anElement);

private:
    struct WaardeT;
    const VeldT &veld(const char *aNaam) const;
    WaardeT &slot(const VeldT &aVeld);
    const WaardeT &slot(const VeldT &aVeld) const;
    void zetSimpel(const char *aVeld, SoortT aSoort, const QString &aTekst);

    const TypeT &fType;
    std::vector<WaardeT> fWaarden;
};

// The login header every call carries.
struct LoginGegevensT
{
    QString adviseur;
    QString adviseurPassword;
    QString partner;
    QString partnerPassword;
};

// The request envelope of an operation: the login header in the header, the
// request object (none for an operation without parameter) as the body's
// element, everything in the namespace.
struct VerzoekT
{
    QByteArray envelop;
    QByteArray soapActie;
};
VerzoekT maakVerzoek(const OperatieT &anOperatie, const BerichtObjectT *aVerzoek, const LoginGegevensT &aLogin,
                     const QString &aNamespace);

} // namespace hypotheekbond
