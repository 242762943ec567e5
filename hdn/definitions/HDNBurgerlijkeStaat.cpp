#include "hdn/definitions/HDNBurgerlijkeStaat.h"

#include "core/base/Texts.h"

namespace {

constexpr int kHDNStaatAlleenstaand = 2;
constexpr int kHDNStaatGescheiden = 8;

} // namespace

QString HDNBurgerlijkeStaatCode(int aWaarde, const QString &aTekst)
{
    if (aTekst.isEmpty())
        return QString();
    if (aWaarde == kHDNStaatGescheiden)
        return HDNBurgerlijkeStaatCode(
            kHDNStaatAlleenstaand, BurgerlijkeStaatEnumerationT::getInstance().displayNameForValue(kHDNStaatAlleenstaand));
    return LeftChars(QStringLiteral("0%1 %2").arg(aWaarde + 1).arg(aTekst), 50);
}

QString HDNBurgerlijkeStaatCode(const BurgerlijkeStaatFieldT &aStaat)
{
    if (aStaat.isNull())
        return QString();
    return HDNBurgerlijkeStaatCode(aStaat.getValue(), aStaat.getDisplayName());
}

bool HDNIsGescheiden(const BurgerlijkeStaatFieldT &aStaat)
{
    return !aStaat.isNull() && aStaat.getValue() == kHDNStaatGescheiden;
}
