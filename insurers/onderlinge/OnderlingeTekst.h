#pragma once

#include "core/base/Types.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// The exchange text of the Onderlinge 's Gravenhage library: a run of fields,
// each written as name "=" value and closed by ESC (0x1B). A series (one
// value per reported policy point) separates its items by NAK ESC (0x15 0x1B)
// and closes with ESC. Numbers are fixed-point with "." and no grouping,
// dates "yyyymmdd".
namespace onderlinge {

inline constexpr char16_t kEsc = 0x1B;
inline constexpr char16_t kNak = 0x15;

// A number in the exchange form: fixed point with aDecimalen decimals.
QString getal(double aWaarde, int aDecimalen);
// A date in the exchange form "yyyymmdd".
QString datum(TDateTime aDatum);

// Builds a text field by field.
class InvoerTekstT
{
public:
    // name "=" value ESC
    void veld(const QString &aNaam, const QString &aWaarde);
    // A field without a value for this product: ESC alone.
    void leeg();
    // name "=" value without the closing ESC (the last field of the rate
    // check).
    void laatsteVeld(const QString &aNaam, const QString &aWaarde);
    const QString &tekst() const { return fTekst; }

private:
    QString fTekst;
};

// Reads a text of the library: its result values, result codes or message
// area. A name is searched as plain text, followed by "=", at its first
// occurrence; a name given with a leading ESC matches only where a field
// begins (the start of the text counts as the start of a field).
class AntwoordT
{
public:
    explicit AntwoordT(const QString &aTekst = QString());

    // The name occurs (followed by "=").
    bool heeft(const QString &aNaam) const;
    // The value: at most 20 characters up to the next ESC (9 when no ESC
    // follows), read with "." as the decimal separator; 0 when it is no
    // number or the name is missing.
    double waarde(const QString &aNaam) const;
    // The same at the second occurrence of the name (0 when there is none).
    double tweedeWaarde(const QString &aNaam) const;
    // The text up to the next ESC (without one: up to the end).
    QString tekst(const QString &aNaam) const;
    // The first character of the value; empty when the name is missing.
    QString code(const QString &aNaam) const;
    // The text up to the next ESC read as "yyyymmdd"; nothing when the name
    // is missing or the text is no date.
    std::optional<TDateTime> datum(const QString &aNaam) const;
    // The next item of a series: the k-th call for a name gives its k-th
    // item (0 when it has fewer, or the item is no number).
    double reeksItem(const QString &aNaam);
    // The text holds the word anywhere (the result codes).
    bool bevatWoord(const QString &aWoord) const;

    // The text as it was read.
    QString tekst() const { return fTekst.mid(1); }

private:
    // Where the value of the n-th occurrence (1 or 2) starts, or -1.
    qsizetype waardeStart(const QString &aNaam, int anOccurrence) const;
    double getalAf(qsizetype aStart) const;

    // The text behind one ESC, so that the first field starts behind an ESC
    // like every other.
    QString fTekst;
    QHash<QString, int> fGelezen;
};

// A number written with "." as decimal separator (no grouping, no other
// mark); 0 when the text is no number.
double leesPuntGetal(const QString &aTekst);

// One product of the library's product list.
struct ProductT
{
    QString code;
    QString naam;
};

// The product list: NAK ESC, NAK and ESC become CR; every "CODE_PRODUCT="
// opens a record that runs to the next one (the last at most 100
// characters); the code runs up to the first CR, the name from "NAAM=" up to
// the next CR.
std::vector<ProductT> leesProductLijst(const QString &aLijst);

} // namespace onderlinge
