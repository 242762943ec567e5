#include "products/bridge/ComponentMelding.h"

#include "products/contract/VerzekeringBlackbox.h"
#include "products/productdb/BlackboxSettings.h"

QString NietBenaderdTekst(const QString &aBestand, const QString &aVoor, const QString &aRegeleinde)
{
    QString tekst = QStringLiteral("Het bestand ") + aBestand + QStringLiteral(" kan niet worden benaderd.");
    if (!aVoor.isEmpty())
        tekst += aRegeleinde + QStringLiteral("Hierdoor kunnen berekeningen voor ") + aVoor
                 + QStringLiteral(" niet worden gemaakt.");
    return tekst;
}

QString AntwoordTeLangTekst(const QString &aComponent, int aCapaciteit)
{
    return QStringLiteral("Het antwoord van %1 is langer dan de %2 tekens waarvoor ruimte is. "
                          "De berekening is niet gemaakt.")
        .arg(aComponent)
        .arg(aCapaciteit);
}

QString GeenAntwoordTekst(const QString &aComponent)
{
    return QStringLiteral("De rekenmodule %1 heeft geen antwoord gegeven. De berekening is niet gemaakt.")
        .arg(aComponent);
}

QString OnleesbaarAntwoordTekst(const QString &aComponent, const QString &aReden)
{
    QString tekst = QStringLiteral("Het antwoord van %1 kan niet worden gelezen").arg(aComponent);
    if (!aReden.isEmpty())
        tekst += QStringLiteral(": ") + aReden;
    return tekst + QStringLiteral(". De berekening is niet gemaakt.");
}

QString OntbrekendAntwoordTekst(const QString &aComponent, const QString &anElement)
{
    return QStringLiteral("Het antwoord van %1 is onvolledig: %2 ontbreekt. De berekening is niet gemaakt.")
        .arg(aComponent, anElement);
}

QString BezigTekst(const QString &aFamilie)
{
    return QStringLiteral("Er loopt al een berekening met de rekenmodule van %1. "
                          "Probeer het opnieuw wanneer die klaar is.")
        .arg(aFamilie);
}

void MeldLaadFout(const QString &aTekst, const QString &aSysteemReden, const QString &aTitel)
{
    QString volledig = aTekst;
    if (!aSysteemReden.isEmpty())
        volledig += QStringLiteral("\r\r") + aSysteemReden;
    BlackboxLog(volledig);
    if (BlackboxDebug())
        VerzekeringBlackboxT::toonMelding(volledig, aTitel, VerzekeringBlackboxT::MeldingSoortT::Fout);
}
