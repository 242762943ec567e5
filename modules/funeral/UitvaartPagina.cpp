#include "modules/funeral/UitvaartPagina.h"

#include "core/base/Dates.h"
#include "core/catalogue/UitvaartEnums.h"
#include "model/ModelUitvaart.h"

#include <QLocale>

QString UitvaartPaginaTitel(int aVerzekeraar)
{
    static const char *const kTitels[] = {"Yarden Uitvaartverzekering", "NorthWest Uitvaart Compleet Verzekering",
                                          "Caelesta Uitvaartverzekering", "Klaverblad Uitvaartverzekering",
                                          "Dela Uitvaartverzekering", "Onderlinge Begrafenisverzekering"};
    if (aVerzekeraar >= 0 && aVerzekeraar < int(std::size(kTitels)))
        return QString::fromUtf8(kTitels[aVerzekeraar]);
    return UitvaartVerzekeraarEnumerationT::getInstance().displayNameForValue(aVerzekeraar);
}

QString UitvaartPremieTekst(double aPremie)
{
    // The shortest text that reads back as the amount, in the Dutch format
    // (a comma, no thousands separator) on every machine.
    QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    nl.setNumberOptions(QLocale::OmitGroupSeparator);
    QString tekst = nl.toString(aPremie, 'f', QLocale::FloatingPointShortest);
    const int komma = tekst.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        tekst.truncate(komma + 3);
        if (tekst.size() == komma + 2)
            tekst += QLatin1Char('0');
    }
    return QStringLiteral("€ ") + tekst;
}

TDateTime UitvaartIngangsDatum(TDateTime aVandaag)
{
    quint16 jaar = 0, maand = 0, dag = 0;
    DecodeDateParts(aVandaag, jaar, maand, dag);
    int m = maand + (dag <= 20 ? 1 : 2);
    int j = jaar;
    while (m > 12) {
        m -= 12;
        ++j;
    }
    return MakeDate(1, m, j);
}

void UitvaartPaginaT::bindPolis(UitvaartVerzekeringDataT &aPolis)
{
    fPolis = &aPolis;
    fProduct = aPolis.Product.getValue();
}

void UitvaartPaginaT::toonKop(bool aWisOmschrijving)
{
    ShowProductImage(fProduct);
    ViewPlaneT &plane = GetView().Plane();
    plane.TitleCaption->SetCaption(UitvaartPaginaTitel(fPolis ? int(fPolis->Maatschappij.getValue()) : 0));
    if (aWisOmschrijving)
        plane.DescriptionCaption->SetCaption(QString());
}
