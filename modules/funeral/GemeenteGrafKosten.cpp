#include "modules/funeral/GemeenteGrafKosten.h"

#include "core/base/Numbers.h"
#include "core/platform/Log.h"

#include <QFile>

#include <cmath>

namespace {

const QString kBron = QStringLiteral(":/tarvo/uitvaart/gemeentegrafkosten.csv");
// Far above any grave; a larger amount is a broken line, not a cost.
constexpr double kHoogsteBedrag = 100000;

GemeenteGrafKostenT &programmaLijst()
{
    static GemeenteGrafKostenT lijst;
    return lijst;
}

} // namespace

int UitvaartProvincieVanNaam(const QString &aNaam)
{
    for (const UitvaartProvincieT &p : kUitvaartProvincies)
        if (aNaam == QLatin1String(p.naam))
            return p.nummer;
    return -1;
}

void GemeenteGrafKostenT::add(const QString &aNaam, std::uint8_t aProvincie, double aBedrag)
{
    fRijen.push_back({aNaam, aProvincie, std::int32_t(RoundHalfEven(aBedrag))});
}

const TGemeenteGrafKostenRecord *GemeenteGrafKostenT::zoek(const QString &aNaam) const
{
    for (const TGemeenteGrafKostenRecord &rij : fRijen)
        if (rij.Naam == aNaam)
            return &rij;
    return nullptr;
}

QStringList GemeenteGrafKostenT::lees(const QString &aTekst)
{
    QStringList fouten;
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i].trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const auto fout = [&](const char *aReden) {
            fouten << QStringLiteral("regel %1: %2").arg(i + 1).arg(QString::fromUtf8(aReden));
        };
        const QStringList velden = regel.split(QLatin1Char(';'));
        if (velden.size() != 3) {
            fout("niet drie velden");
            continue;
        }
        const QString naam = velden[0].trimmed();
        const int provincie = UitvaartProvincieVanNaam(velden[1].trimmed());
        bool ok = false;
        const double bedrag = velden[2].trimmed().toDouble(&ok);
        if (naam.isEmpty())
            fout("geen naam");
        else if (provincie < 0)
            fout("onbekende provincie");
        else if (!ok || !std::isfinite(bedrag) || bedrag < 0 || bedrag > kHoogsteBedrag)
            fout("geen geldig bedrag");
        else if (zoek(naam))
            fout("naam komt al voor");
        else
            add(naam, std::uint8_t(provincie), bedrag);
    }
    return fouten;
}

const GemeenteGrafKostenT &GemeenteGrafKosten()
{
    if (programmaLijst().count() == 0)
        LaadGemeenteGrafKosten();
    return programmaLijst();
}

QStringList LaadGemeenteGrafKosten()
{
    GemeenteGrafKostenT &lijst = programmaLijst();
    if (lijst.count() > 0)
        return {};
    QFile bestand(kBron);
    QStringList fouten;
    if (!bestand.open(QIODevice::ReadOnly))
        fouten << QStringLiteral("de tabel ontbreekt");
    else
        fouten = lijst.lees(QString::fromUtf8(bestand.readAll()));
    for (const QString &fout : fouten)
        TDebug::Log(QStringLiteral("Grafkosten per gemeente, ") + fout, QStringLiteral("Uitvaart"));
    return fouten;
}

void AddGemeenteGrafKosten(const QString &aNaam, std::uint8_t aProvincie, double aBedrag)
{
    programmaLijst().add(aNaam, aProvincie, aBedrag);
}
