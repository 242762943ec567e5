#include "exchange/headoffice/HKTPStatus.h"

#include "core/catalogue/DossierEnums.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char *, 7> kWireNamen = {"hksNone",          "hksInitieel",          "hksInBenadeling",
                                                    "hksAfgewezen",     "hksOfferteGereed",     "hksAanvraagAangepast",
                                                    "hksVerwerkt"};

QString aanhalen(const QString &aTekst) { return QLatin1Char('"') + aTekst + QLatin1Char('"'); }

} // namespace

QString THKStatusNaam(int aStatus)
{
    if (aStatus < 0 || aStatus >= int(kWireNamen.size()))
        return QString::fromLatin1(kWireNamen[0]);
    return QString::fromLatin1(kWireNamen[size_t(aStatus)]);
}

std::optional<int> THKStatusVanNaam(const QString &aNaam)
{
    for (size_t i = 0; i < kWireNamen.size(); ++i)
        if (aNaam == QLatin1String(kWireNamen[i]))
            return int(i);
    return std::nullopt;
}

QString StatusWeigering(const EnumerationT &anEnumeratie, int aHuidig, QList<int> aToegestaan, const QString &aPrefix)
{
    std::sort(aToegestaan.begin(), aToegestaan.end());
    QString tekst = aPrefix + QLatin1Char(' ');
    for (qsizetype i = 0; i < aToegestaan.size(); ++i) {
        if (i > 0)
            tekst += i + 1 == aToegestaan.size() ? QStringLiteral(" of ") : QStringLiteral(", ");
        tekst += aanhalen(anEnumeratie.displayNameForValue(aToegestaan.at(i)));
    }
    tekst += QStringLiteral(" is. De huidige status van deze hypotheekberekening is ");
    return tekst + aanhalen(anEnumeratie.displayNameForValue(aHuidig));
}

QString TPStatusWeigering(int aHuidig, const QList<int> &aToegestaan, const QString &aPrefix)
{
    return StatusWeigering(TPStatusEnumerationT::getInstance(), aHuidig, aToegestaan, aPrefix);
}

QString HKStatusWeigering(int aHuidig, const QList<int> &aToegestaan, const QString &aPrefix)
{
    return StatusWeigering(HKStatusEnumerationT::getInstance(), aHuidig, aToegestaan, aPrefix);
}
