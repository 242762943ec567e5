#pragma once

// The value of an HDN field: an integer, a floating-point number or a text,
// as the resolvers store it. A field keeps its load value (integer 0) until a
// resolver sets one; the writer leaves such an untouched field out instead of
// sending a value nobody gave.

#include <QString>

#include <variant>

class HDNWaardeT
{
public:
    HDNWaardeT() = default;
    HDNWaardeT(int aWaarde) : fWaarde(aWaarde), fGezet(true) {}
    HDNWaardeT(double aWaarde) : fWaarde(aWaarde), fGezet(true) {}
    HDNWaardeT(const QString &aWaarde) : fWaarde(aWaarde), fGezet(true) {}
    HDNWaardeT(const char *aWaarde) : fWaarde(QString::fromUtf8(aWaarde)), fGezet(true) {}

    // True once a resolver stored a value (also an empty text).
    bool isGezet() const { return fGezet; }
    bool isGeheel() const { return std::holds_alternative<int>(fWaarde); }
    bool isGetal() const { return std::holds_alternative<double>(fWaarde); }
    bool isTekst() const { return std::holds_alternative<QString>(fWaarde); }

    // The element text: integers in decimal, numbers with a point and without
    // grouping (never in the locale), texts as they are.
    QString tekst() const;

    bool operator==(const HDNWaardeT &anOther) const = default;

private:
    std::variant<int, double, QString> fWaarde = 0;
    bool fGezet = false;
};
