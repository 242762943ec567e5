#pragma once

#include "core/base/Types.h"

#include <QList>
#include <QPair>
#include <QString>

// The key text that the Reaal group's calculation library reads and writes:
// one line per value, "[KEY]=value" followed by CR LF.
namespace reaal {

// One line of the key text.
QString regel(const QString &aSleutel, const QString &aWaarde);
// An amount: fixed notation with two decimals and a point, never an
// exponent ("1250000.00").
QString bedrag(double aWaarde);
// A whole amount: truncated towards zero, no separators.
QString heelBedrag(double aWaarde);
// "ddmmyyyy".
QString datum(TDateTime aDatum);
// The policy's start: the date itself when it is the first of a month, else
// the first of the next month.
TDateTime ingangsdatum(TDateTime aDatum);

// The library's answer, read line by line: each line is cut at its first
// "=" into key (brackets kept) and value.
class AntwoordT
{
public:
    static AntwoordT lees(const QString &aTekst);

    // The value of the line whose key is "[" + the name in upper case + "]",
    // letter case ignored; empty when there is none.
    QString TekstWaarde(const QString &aNaam) const;
    // The same as a number, "." or "," as the decimal separator; 0 when the
    // key is missing or the value is no number.
    double GetalWaarde(const QString &aNaam) const;

    int aantalRegels() const { return int(fRegels.size()); }

private:
    QList<QPair<QString, QString>> fRegels;
};

} // namespace reaal
