#include "analysis/incomeprotection/TAFAOVTarief.h"

QString TAFAOVTariefT::bestandsnaam()
{
    return QStringLiteral("taf-aov.tarief");
}

QString TAFAOVTariefT::sectie(bool aTotaal, bool aVerlengdeUitkering, bool anExtraPassendeArbeid)
{
    const QString opties = aVerlengdeUitkering
                               ? (anExtraPassendeArbeid ? QStringLiteral("beide")
                                                        : QStringLiteral("verlengd"))
                               : (anExtraPassendeArbeid ? QStringLiteral("passend")
                                                        : QStringLiteral("zonder"));
    return (aTotaal ? QStringLiteral("totaal-") : QStringLiteral("ao-")) + opties;
}

const TAFAOVTariefT &TAFAOVTariefT::programma()
{
    static const TAFAOVTariefT tarief(TariefBestandT::uitResource(bestandsnaam()));
    return tarief;
}

TAFAOVTariefT TAFAOVTariefT::lees(const QString &aTekst)
{
    return TAFAOVTariefT(TariefBestandT::lees(aTekst));
}

std::optional<double> TAFAOVTariefT::factor(bool aTotaal, bool aVerlengdeUitkering,
                                            bool anExtraPassendeArbeid, bool anEigenRisico12,
                                            int aJaren) const
{
    // The rows are kept where the file format keeps ages.
    const int rij = anEigenRisico12 ? 0 : 1;
    const TariefTabelT &tabel =
        fBestand.tabel(sectie(aTotaal, aVerlengdeUitkering, anExtraPassendeArbeid));
    if (!tabel.bevat(rij, aJaren) || tabel.kolommen() == 1)
        return std::nullopt;
    return tabel.enkel(rij, aJaren);
}
