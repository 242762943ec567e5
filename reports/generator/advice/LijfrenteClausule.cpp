// The clause of the annuity a calculation builds up.

#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/ProductClausules.h"

#include "model/ModelLijfrente.h"

std::optional<QString> MaakLijfrenteClausule(const LijfrenteDataT &aLijfrente, const ClausuleTabelT &aTabel)
{
    using namespace clausule_opmaak;
    if (!aLijfrente.isIngevuld() || !aLijfrente.isOpbouw.getValue())
        return std::nullopt;
    const QString verzekerden = aLijfrente.OpbouwVerzekerden.getDisplayName().toLower();
    const QString eindkapitaal = Heel(aLijfrente.OpbouwEindkapitaal.getValue());
    const ClausuleKenmerkenT kenmerken{
        {QStringLiteral("methode"), QString::number(aLijfrente.OpbouwRekenMethode.getValue())},
        {QStringLiteral("dekking"), QString::number(aLijfrente.OpbouwDekkingBijOverlijden.getValue())}};
    QString t = aTabel.Tekst(QStringLiteral("LijfrenteOpening"),
                             {{"maatschappij", aLijfrente.OpbouwMaatschappij.getValue()},
                              {"verzekerden", verzekerden},
                              {"eindkapitaal", eindkapitaal}});
    t += aTabel.Kies(QStringLiteral("LijfrenteKoopsom"), kenmerken,
                     {{"koopsom", Heel(aLijfrente.OpbouwAankoopBedrag.getValue())}});
    t += aTabel.Kies(QStringLiteral("LijfrenteEnEen"), kenmerken);
    // The term keeps the capital of its display name.
    t += aTabel.Kies(QStringLiteral("LijfrentePremie"), kenmerken,
                     {{"premie", Centen(aLijfrente.OpbouwAankoopPremie.getValue())},
                      {"termijn", aLijfrente.OpbouwTermijn.getDisplayName()}});
    t += aTabel.Tekst(QStringLiteral("LijfrenteDoel"), {{"verzekerden", verzekerden}});
    t += aTabel.Kies(QStringLiteral("LijfrenteOverlijden"), kenmerken,
                     {{"eindkapitaal", eindkapitaal},
                      {"kapitaal", Heel(aLijfrente.OpbouwKapitaalBijOverlijden.getValue())},
                      {"percentage", FloatToText(aLijfrente.OpbouwPercentageBijOverlijden.getValue())}});
    return t + aTabel.Tekst(QStringLiteral("LijfrenteVerwijzing"));
}
