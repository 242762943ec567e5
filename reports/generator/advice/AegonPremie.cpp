#include "reports/generator/advice/AegonPremie.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/generator/advice/GeneratorTeksten.h"

#include <algorithm>

bool AegonHeeftGarantie(bool anLLH, bool aLeven, bool aSpaar, const QString &aSubproduct,
                        const AegonFondsenT &f)
{
    const bool geldt = (anLLH && (f.heeft303 || f.heeft310)) || (aLeven && (f.heeft303 || f.heeft302)) || aSpaar;
    if (!geldt)
        return false;
    if (anLLH)
        return true;
    if (aLeven)
        return aSubproduct != QLatin1String("ovr3");
    return true;
}

AegonPremieBasisT AegonPremieBasis(bool aSpaar, bool anLLHofLHV, bool aNHG, const AegonFondsenT &f, double aRente,
                                   double aKapitaalBijLeven)
{
    const QString rente = QString::number(aRente, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    const QString kapitaal = FormatBedragKaal(aKapitaalBijLeven, true);
    const auto tekst = [&](const char *aSleutel) {
        return GeneratorTekst(QStringLiteral("aegon.premiebasis.") + QLatin1String(aSleutel),
                              {{"rente", rente}, {"kapitaal", kapitaal}});
    };
    if (aSpaar)
        return {tekst("spaar"), true};
    if (f.lhr100)
        return {tekst("lhr100"), false};
    if (!anLLHofLHV)
        return {};
    if (f.heeft310)
        return {tekst(aNHG ? "rekening.nhg" : "rekening"), false};
    return {tekst(aNHG ? "fondsen.nhg" : "fondsen"), false};
}

AegonDepotRenteT AegonDepotRente(double aDepotrente, int aDepotduur)
{
    return {std::max(aDepotrente, 3.0), aDepotrente > 3 && aDepotduur > 15};
}
