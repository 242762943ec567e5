#include "pages/mortgage/financing/common/AankoopRegels.h"

#include "analysis/maximum/Koopsubsidie.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"

namespace situatie {

KoopsubsidieUitslagT BepaalKoopsubsidie(bool aBudgetOp, bool aMogelijk, const QString &aMeldingen, bool aPartner)
{
    KoopsubsidieUitslagT u;
    if (aBudgetOp) {
        u.reden = QStringLiteral("Het beschikbare budget voor koopsubsidie is op. Er kan tot nader bericht geen "
                                 "koopsubsidie meer worden aangevraagd.");
        u.label = QStringLiteral("Het beschikbare budget voor koopsubsidie is op.");
        return u;
    }
    u.aan = aMogelijk;
    u.reden = aMeldingen;
    u.redenKnop = !aMogelijk;
    u.icoon = aMogelijk;
    if (aMogelijk)
        u.label = aPartner ? QStringLiteral("Aanvragers komen mogelijk in aanmerking voor koopsubsidie")
                           : QStringLiteral("Aanvrager komt mogelijk in aanmerking voor koopsubsidie");
    else
        u.label = aPartner ? QStringLiteral("Aanvragers komen niet in aanmerking voor koopsubsidie")
                           : QStringLiteral("Aanvrager komt niet in aanmerking voor koopsubsidie");
    return u;
}

KoopsubsidieUitslagT ToetsKoopsubsidie(bool aBudgetOp, const KoopsubsidieVraagT &aVraag, bool aPartner)
{
    if (aBudgetOp)
        return BepaalKoopsubsidie(true, false, QString(), aPartner);
    TKoopsubsidieCalculator calculator;
    calculator.NHG = aVraag.nhg;
    (aVraag.nieuwbouw ? calculator.KoopAanneemsom : calculator.Koopsom) = aVraag.koopsom;
    calculator.GevraagdeHypotheek = aVraag.gevraagdeHypotheek;
    calculator.HuidigeSituatie = aVraag.huidig;
    calculator.Berekening = aVraag.berekening;
    calculator.Nieuwbouw = aVraag.nieuwbouw;
    const bool mogelijk = calculator.IsKoopsubsidieMogelijk();
    return BepaalKoopsubsidie(false, mogelijk, calculator.Meldingen, aPartner);
}

QString KoopsubsidieRedenTekst(const QString &aReden, bool aPartner, bool aNieuwbouw,
                               const std::function<double(int)> &aWaarde)
{
    const auto bedrag = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };
    QString t = QStringLiteral("Een aanvraag voor koopsubsidie zal worden afgewezen.\r\r"
                               "Met de gegevens die nu bekend zijn wordt niet voldaan aan deze voorwaarde(n): \r");
    t += aReden;
    t += QStringLiteral("\r\rKoopsubsidie kan alléén worden aangevraagd als wordt voldaan aan onderstaande voorwaarden:\r"
                        "- Hoofdaanvrager 18 jaar of ouder\r"
                        "- Hoofdaanvrager heeft afgelopen 3 jaar geen eigen woning gehad\r- ");
    t += aPartner ? QStringLiteral("Gezamenlijk vermogen kleiner of gelijk aan ") + bedrag(2 * aWaarde(280))
                  : QStringLiteral("Vermogen kleiner of gelijk aan ") + bedrag(aWaarde(280));
    t += aNieuwbouw ? QStringLiteral("\r- Koopsom (excl. meerwerk) kleiner dan ")
                    : QStringLiteral("\r- Koopsom (excl. roerende goederen) kleiner dan ");
    t += bedrag(aWaarde(281));
    t += QStringLiteral("\r- Maximaal hypotheekbedrag ") + bedrag(aWaarde(282));
    t += QStringLiteral("\r- Géén lopende kredieten ! \r- NHG garantie is vereist.\r");
    if (aPartner)
        t += QStringLiteral("De \"hoofdaanvrager\" is diegene met het hoogste bruto (toets) inkomen.");
    t += QStringLiteral("\r\r");
    return t;
}

bool RestschuldBuitenNHG(const HuidigeSituatieFieldT &aHuidig)
{
    const HuidigeSituatieDataT &h = aHuidig.getHuidigeSituatie();
    for (bool isClient : {true, false}) {
        if (!isClient && !aHuidig.heeftPartner())
            continue;
        if (!(isClient ? h.telWoningClient() : h.telWoningPartner()))
            continue;
        const HSKoopFieldT &koop = h.koop(isClient);
        const double tekort = koop.getTotaalBedragBox1() + koop.VerkoopKosten.getValue() - koop.VVW.getValue();
        if (tekort > 0 && !koop.NHGgarantie.getValue())
            return true;
    }
    return false;
}

} // namespace situatie
