#include "products/contract/UitvaartBlackbox.h"

#include "core/base/Clock.h"
#include "products/productdb/BlackboxSettings.h"

UitvaartBlackboxT::UitvaartBlackboxT(StilT) : Ingangsdatum(Now()) {}

UitvaartBlackboxT::UitvaartBlackboxT() : UitvaartBlackboxT(StilT{})
{
    BlackboxLog(QStringLiteral("Create uitvaartBlackbox"));
    BlackboxLog(QStringLiteral("Create uitvaartBlackbox succesvol"));
}

UitvaartBlackboxT::~UitvaartBlackboxT()
{
    BlackboxLog(QStringLiteral("Destroy uitvaartBlackbox"));
}

double UitvaartBlackboxT::premieMaandTot65()
{
    return 0;
}
double UitvaartBlackboxT::premieMaandTot85()
{
    return 0;
}
double UitvaartBlackboxT::premieKwartaalTot65()
{
    return 0;
}
double UitvaartBlackboxT::premieKwartaalTot85()
{
    return 0;
}
double UitvaartBlackboxT::premieJaarTot65()
{
    return 0;
}
double UitvaartBlackboxT::premieJaarTot85()
{
    return 0;
}
double UitvaartBlackboxT::koopsom()
{
    return 0;
}

UitvaartBlackboxT &UitvaartBlackboxT::setIngangsdatum(TDateTime aDatum)
{
    Ingangsdatum = aDatum;
    return *this;
}

UitvaartBlackboxT &UitvaartBlackboxT::setKapitaal(double aKapitaal)
{
    Kapitaal = aKapitaal;
    return *this;
}

UitvaartBlackboxT &UitvaartBlackboxT::setPremieTermijn(int aTermijn)
{
    PremieTermijn = std::uint8_t(aTermijn);
    return *this;
}

UitvaartBlackboxT &UitvaartBlackboxT::setPremieduur(int aMaanden)
{
    Premieduur = aMaanden;
    return *this;
}

UitvaartBlackboxT &UitvaartBlackboxT::setGeslacht(int aGeslacht)
{
    Geslacht = std::uint8_t(aGeslacht);
    return *this;
}

UitvaartBlackboxMultiVerzekerdenT::UitvaartBlackboxMultiVerzekerdenT() : UitvaartBlackboxT(StilT{})
{
    BlackboxLog(QStringLiteral("Create uitvaartBlackboxMultiVerzekerden"));
    Geslachten.fill(2);
    BlackboxLog(QStringLiteral("Create uitvaartBlackboxMultiVerzekerden succesvol"));
}

UitvaartBlackboxMultiVerzekerdenT::~UitvaartBlackboxMultiVerzekerdenT()
{
    BlackboxLog(QStringLiteral("Destroy uitvaartBlackboxMultiVerzekerden"));
}
