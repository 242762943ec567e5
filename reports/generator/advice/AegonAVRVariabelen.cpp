#include "reports/generator/advice/AegonAVRVariabelen.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/generator/advice/GeneratorTeksten.h"

#include <cmath>

namespace {

const QChar kAvrCR = QLatin1Char('\r');

QString avrProcent(double aWaarde)
{
    return QString::number(aWaarde, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString avrTermijnTekst(int aTermijn)
{
    switch (aTermijn) {
    case 1: return GeneratorTekst(QStringLiteral("aegon.avr.termijn.maand"));
    case 3: return GeneratorTekst(QStringLiteral("aegon.avr.termijn.kwartaal"));
    case 4: return GeneratorTekst(QStringLiteral("aegon.avr.termijn.halfjaar"));
    case 5: return GeneratorTekst(QStringLiteral("aegon.avr.termijn.jaar"));
    default: return QString();
    }
}

// Right-aligned in ten characters; a longer amount keeps all its digits.
QString avrKolomBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, false).rightJustified(10, QLatin1Char(' ')) + QStringLiteral(",-") + kAvrCR;
}

} // namespace

int AegonBeleggingsProfiel(int aPunten)
{
    return aPunten >= 525 ? 2 : (aPunten >= 395 ? 1 : 0);
}

double AegonAVRBrutoRendement(double aRente)
{
    const double perMaand = (std::pow(1 + aRente / 100, 1.0 / 12) - 1) * 100;
    return (std::pow(1 + (perMaand + 0.11) / 100, 12) - 1) * 100;
}

QString AegonAVRBetalingsTekst(const std::vector<AegonAVRBetalingT> &someBetalingen)
{
    QString tekst;
    QString termijn;
    for (const AegonAVRBetalingT &b : someBetalingen) {
        const QString eigen = avrTermijnTekst(b.termijn);
        if (!eigen.isEmpty())
            termijn = eigen;
        tekst += kAvrCR + FormatBedragCenten(true, true, false, b.bedrag) + termijn + QStringLiteral(", van ") +
                 DateToText(b.begin) + QStringLiteral(" tot ") + DateToText(b.eind) + QLatin1Char('.');
    }
    return tekst;
}

QString AegonAVRProfielZin(int aPunten, bool aNHG, double aRente)
{
    const long r = std::lround(aRente * 100);
    const QString opgegeven = GeneratorTekst(QStringLiteral("aegon.avr.profiel.opgegeven"),
                                             {{"bruto", avrProcent(AegonAVRBrutoRendement(aRente))}});
    if (aPunten >= 525) {
        const long offensief = aNHG ? 680 : 710;
        if (r == offensief)
            return aNHG ? GeneratorTekst(QStringLiteral("aegon.avr.profiel.offensiefnhg"), {{"bruto", avrProcent(8)}})
                        : GeneratorTekst(QStringLiteral("aegon.avr.profiel.offensief"));
        return r < offensief ? opgegeven : QString();
    }
    if (aPunten >= 395) {
        if (r == 500)
            return GeneratorTekst(QStringLiteral("aegon.avr.profiel.neutraal"));
        return r < 500 ? opgegeven : QString();
    }
    return QString();
}

QString AegonAVRProfielTekst(double anEinddoel, int aPunten, bool aNHG, double aRente)
{
    return kAvrCR + GeneratorTekst(QStringLiteral("aegon.avr.profiel.basis"),
                                   {{"doel", FormatBedragKaal(anEinddoel, true)}, {"rente", avrProcent(aRente)}}) +
           AegonAVRProfielZin(aPunten, aNHG, aRente);
}

QString AegonAVRToelichting(double aRentekorting)
{
    if (!(aRentekorting > 0))
        return QString();
    return kAvrCR + GeneratorTekst(QStringLiteral("aegon.avr.toelichting"),
                                   {{"storting", FormatBedragKaal(aRentekorting, true)},
                                    {"grens", FormatBedragKaal(aRentekorting * 65 / 100, true)}});
}

AegonAVRTabelT AegonAVRTabel(double anEenmalig, double aPerJaar, int aLaatsteJaar,
                             const std::vector<double> &someWaardenPerJaar)
{
    AegonAVRTabelT t;
    double cumulatief = anEenmalig;
    for (int i = 0; i < static_cast<int>(someWaardenPerJaar.size()); ++i) {
        if ((i >= 1 && i <= 45) || i == aLaatsteJaar) {
            t.jaren += QStringLiteral("Na %1 jaar").arg(i) + kAvrCR;
            t.stortingen += avrKolomBedrag(cumulatief);
            t.waarden += avrKolomBedrag(someWaardenPerJaar[static_cast<std::size_t>(i)]);
        }
        if (i == aLaatsteJaar)
            break;
        cumulatief += aPerJaar;
    }
    // The bookmark takes each column without its last line break.
    t.jaren.chop(1);
    t.stortingen.chop(1);
    t.waarden.chop(1);
    return t;
}
