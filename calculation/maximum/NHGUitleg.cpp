#include "calculation/maximum/NHGUitleg.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Numbers.h"
#include "products/productdb/Normjaar.h"

#include <algorithm>

namespace {

// A percentage in Dutch notation, at most two decimals: 6, 0,4.
QString nhgProcent(double aFractie)
{
    return QString::number(RoundHalfEven(aFractie * 10000) / 100, 'g', 6).replace(u'.', u',') +
           QStringLiteral("%");
}

} // namespace

int NHGNormjaar()
{
    return kFinancieringslastNormjaar;
}

QString NHGUitlegTekst(MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    const double grens = NormWaarde::Lees(db, NormWaarde::KostengrensNHG);
    const double grensEnergie = NormWaarde::Lees(db, NormWaarde::KostengrensNHGEnergiebesparend);
    const double marge = NormWaarde::Lees(db, NormWaarde::MargeBovenMarktwaarde);
    const double margeEnergie = NormWaarde::Lees(db, NormWaarde::MargeEnergiebesparend);
    const double provisie = NormWaarde::Lees(db, NormWaarde::BorgtochtprovisieNHG);
    const auto euro = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };
    QString tekst = QStringLiteral("NHG %1: de lening met Nationale Hypotheek Garantie is ten hoogste %2 (de kostengrens)")
                        .arg(QString::number(NHGNormjaar()), euro(grens));
    if (grens > 0 && grensEnergie > grens)
        tekst += QStringLiteral(", plus het bedrag voor energiebesparende voorzieningen tot %1 (%2 meer)")
                     .arg(euro(grensEnergie), nhgProcent(grensEnergie / grens - 1));
    tekst += QStringLiteral(". De lening is ten hoogste %1 van de marktwaarde, plus het bedrag voor "
                            "energiebesparende voorzieningen tot %2 van de marktwaarde. De borgtochtprovisie is "
                            "eenmalig %3 van de lening.")
                 .arg(nhgProcent(1 + marge), nhgProcent(margeEnergie), nhgProcent(provisie));
    return tekst;
}

double NHGEnergieBovenWaarde(double aMarktwaarde, double aWaardegrens, MaximaalProductDbT &aDb)
{
    const double metMarge =
        RoundHalfEven((1 + NormWaarde::Lees(aDb, NormWaarde::MargeBovenMarktwaarde)) * aMarktwaarde);
    return aMarktwaarde > 0 ? std::max(RoundHalfEven(aWaardegrens) - metMarge, 0.0) : 0.0;
}

QString NHGWaardegrensTekst(double aMarktwaarde, double aWaardegrens, MaximaalProductDbT &aDb,
                            const QString &aWaardeNaam)
{
    const double energie = NHGEnergieBovenWaarde(aMarktwaarde, aWaardegrens, aDb);
    if (energie <= 0)
        return QString();
    const auto euro = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };
    return QStringLiteral("%1 van de %2 (%3) plus %4 aan energiebesparende voorzieningen (ten hoogste %5 van de "
                          "marktwaarde), samen %6")
        .arg(nhgProcent(1 + NormWaarde::Lees(aDb, NormWaarde::MargeBovenMarktwaarde)), aWaardeNaam,
             euro(RoundHalfEven((1 + NormWaarde::Lees(aDb, NormWaarde::MargeBovenMarktwaarde)) * aMarktwaarde)),
             euro(energie), nhgProcent(NormWaarde::Lees(aDb, NormWaarde::MargeEnergiebesparend)),
             euro(RoundHalfEven(aWaardegrens)));
}
