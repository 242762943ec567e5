#include "pages/products/mixed/GemVerzRegels.h"

#include "model/ModelBeleggingsrekening.h"

#include <QDate>

#include <algorithm>

namespace {

constexpr int kTermijnEenmalig = 0;
constexpr int kTermijnMaand = 1;
constexpr int kTermijnKwartaal = 3;
constexpr int kTermijnHalfjaar = 4;
constexpr int kTermijnJaar = 5;

bool isOnttrekking(const ExtraStortingDataT &anItem)
{
    return anItem.OpnameStorting.getValue() == kOpnameStortingOpname;
}

QString serieDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

const QList<int> &GemVerzUitgangspositiesBekend()
{
    static const QList<int> posities{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 23, 24, 25};
    return posities;
}

QList<int> GemVerzUitgangsposities(const std::function<bool(int)> &aMogelijk, const QString &aProductCode,
                                   const QString &aFlexxProductId)
{
    if (aProductCode == QLatin1String("TUUL") && aFlexxProductId == QLatin1String("UL33"))
        return {0, 7, 14};
    QList<int> posities;
    for (int p : GemVerzUitgangspositiesBekend())
        if (aMogelijk && aMogelijk(p))
            posities.append(p);
    return posities;
}

int GemVerzUitgangspositieHoogte(int anAantal)
{
    return std::max(75, 20 * anAantal + 16);
}

QString GemVerzWinstVorm(bool aSom, bool aVast, bool aLening, bool aBeiden)
{
    const auto vorm = [aBeiden](const char *aEen, const char *aTwee) {
        return QStringLiteral("WinstVorm: ") + QString::fromLatin1(aBeiden ? aTwee : aEen);
    };
    if (!aSom && aVast && aLening)
        return vorm("w40/20-Hyp", "w40-y/20-y-Hyp");
    if (!aSom && aVast && !aLening)
        return vorm("w40/20-Con", "w40-y/20-y-Con");
    if (aSom && !aVast && !aLening)
        return vorm("w60", "w60-y");
    if (aSom && aVast && !aLening)
        return vorm("w60/20", "w60-y/20-y");
    return QStringLiteral("WinstVorm: Gekozen combinatie niet mogelijk.");
}

int GemVerzAantalOnttrekkingen(const ExtraStortingenFieldT &aLijst)
{
    int n = 0;
    for (int i = 0; i < aLijst.getCount(); ++i)
        n += isOnttrekking(aLijst.getExtraStortingen(i)) ? 1 : 0;
    return n;
}

int GemVerzAantalStortingen(const ExtraStortingenFieldT &aLijst)
{
    return aLijst.getCount() - GemVerzAantalOnttrekkingen(aLijst);
}

ExtraStortingDataT *GemVerzSerie(ExtraStortingenFieldT &aLijst, bool aStorting, int aSerie)
{
    const int soort = aStorting ? kOpnameStortingStorting : kOpnameStortingOpname;
    int gevonden = 0;
    for (int i = 0; i < aLijst.getCount(); ++i) {
        ExtraStortingDataT &item = aLijst.getExtraStortingen(i);
        if (item.OpnameStorting.getValue() == soort && ++gevonden == aSerie)
            return &item;
    }
    return nullptr;
}

void GemVerzPasSeriesAan(ExtraStortingenFieldT &aLijst, int anOnttrekkingen, int aStortingen)
{
    const auto pasAan = [&aLijst](int aGewenst, int anAantal, int aSoort, const QString &aNaam,
                                  const std::function<bool(const ExtraStortingDataT &)> &aVerwijderbaar) {
        for (int n = anAantal + 1; n <= aGewenst; ++n) {
            auto &item = static_cast<ExtraStortingDataT &>(aLijst.addNew());
            item.OpnameStorting.setValue(aSoort);
            item.Omschrijving.setValue(aNaam + QString::number(n));
        }
        for (int teVeel = anAantal - aGewenst, i = aLijst.getCount() - 1; teVeel > 0 && i >= 0; --i) {
            if (aVerwijderbaar(aLijst.getExtraStortingen(i))) {
                aLijst.removeAt(i);
                --teVeel;
            }
        }
    };
    pasAan(anOnttrekkingen, GemVerzAantalOnttrekkingen(aLijst), kOpnameStortingOpname, QStringLiteral("Opname "),
           isOnttrekking);
    pasAan(aStortingen, GemVerzAantalStortingen(aLijst), kOpnameStortingStorting, QStringLiteral("Storting "),
           [](const ExtraStortingDataT &anItem) {
               return anItem.OpnameStorting.getValue() == kOpnameStortingStorting;
           });
}

QList<int> GemVerzSerieTermijnen(const QString &aProductCode)
{
    if (aProductCode == QLatin1String("MGMWPP"))
        return {kTermijnKwartaal, kTermijnHalfjaar, kTermijnJaar};
    return {kTermijnEenmalig, kTermijnMaand, kTermijnKwartaal, kTermijnHalfjaar, kTermijnJaar};
}

TDateTime GemVerzVroegsteStart(ExtraStortingenFieldT &aLijst, bool aStorting, int aSerie, TDateTime anIngang)
{
    if (aSerie > 1)
        if (const ExtraStortingDataT *vorige = GemVerzSerie(aLijst, aStorting, aSerie - 1))
            return vorige->EindDatum.getValue();
    return anIngang;
}

TDateTime GemVerzSerieEinde(TDateTime aBegin, int aMaanden)
{
    return AddMonths(aMaanden, aBegin);
}

std::optional<GemVerzSerieFoutT> GemVerzControleerSerie(const GemVerzSerieInvoerT &i)
{
    using V = GemVerzSerieVeldT;
    const QString soort = i.storting ? QStringLiteral("storting") : QStringLiteral("onttrekking");
    if (!i.bedrag || *i.bedrag <= 0)
        return GemVerzSerieFoutT{QStringLiteral("Het bedrag moet groter zijn dan 0."), V::Bedrag};
    if (!i.termijn)
        return GemVerzSerieFoutT{QStringLiteral("Het termijn moet zijn ingevuld."), V::Termijn};
    if (i.begin == 0)
        return GemVerzSerieFoutT{QStringLiteral("De begindatum moet ingevuld zijn."), V::Begindatum};
    if (!i.duur)
        return GemVerzSerieFoutT{QStringLiteral("Het aantal maanden moet ingevuld zijn."), V::Duur};
    if (i.begin <= i.vroegsteStart && i.ingang < i.vroegsteStart)
        return GemVerzSerieFoutT{QStringLiteral("Deze ") + soort + QStringLiteral(" moet aansluitend of na de vorige ")
                                     + soort + QStringLiteral(" beginnen ( dus ") + serieDatum(i.vroegsteStart + 1)
                                     + QStringLiteral(" of later)."),
                                 V::Begindatum};
    if (i.ingang > i.begin)
        return GemVerzSerieFoutT{QStringLiteral("Deze ") + soort
                                     + QStringLiteral(" kan niet eerder plaatsvinden dat de ingangsdatum van de "
                                                      "verzekering (")
                                     + serieDatum(i.ingang) + QStringLiteral(")."),
                                 V::Begindatum};
    if (*i.duur < 0)
        return GemVerzSerieFoutT{QStringLiteral("De duur kan niet kleiner zijn dan 0 maanden."), V::Duur};
    const auto veelvoud = [&](int aMaanden) -> std::optional<GemVerzSerieFoutT> {
        if (*i.duur % aMaanden == 0)
            return std::nullopt;
        return GemVerzSerieFoutT{QStringLiteral("De duur moet een veelvoud van %1 maanden zijn.").arg(aMaanden),
                                 V::Duur};
    };
    std::optional<GemVerzSerieFoutT> fout;
    if (*i.termijn == kTermijnKwartaal)
        fout = veelvoud(3);
    else if (*i.termijn == kTermijnHalfjaar)
        fout = veelvoud(6);
    else if (*i.termijn == kTermijnJaar)
        fout = veelvoud(12);
    if (fout)
        return fout;
    if (i.productCode == QLatin1String("MGMWPP") && *i.bedrag < 500)
        return GemVerzSerieFoutT{QStringLiteral("De minimale periodiek onttrekking bij MGM With Profits Plan is 500 euro."),
                                 V::Bedrag};
    return std::nullopt;
}
