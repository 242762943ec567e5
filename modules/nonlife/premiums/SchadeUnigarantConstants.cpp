#include "modules/nonlife/premiums/SchadeUnigarantConstants.h"

int UnigarantPostcodeZone(int aPostcodeNummer)
{
    return zoekPostcodeZone(unigarant::kPostcodeZones, aPostcodeNummer, unigarant::kGeenZone);
}

double UnigarantHerbouwwaardeBedrag(int aKlasse)
{
    if (aKlasse < 1 || aKlasse > 11)
        return 0;
    return 50000.0 + 50000.0 * aKlasse;
}

double UnigarantInboedelwaardeBedrag(int aKlasse)
{
    if (aKlasse < 0 || aKlasse >= unigarant::kAantalInboedelwaardeKlassen)
        return 0;
    return 30000.0 + 10000.0 * aKlasse;
}

QString UnigarantInboedelwaardeLetter(int aKlasse)
{
    if (aKlasse < 0 || aKlasse >= unigarant::kAantalInboedelwaardeKlassen)
        return QStringLiteral("A");
    return QString(QChar(u'A' + aKlasse));
}

double UnigarantExtraBedrag(int aKlasse)
{
    if (aKlasse < 1 || aKlasse > 40)
        return 0;
    return 1000.0 * aKlasse;
}
