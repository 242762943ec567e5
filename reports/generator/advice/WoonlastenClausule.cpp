// The clause of a housing-cost insurance: the insured amounts by cover, the
// purchase sum or premium, who is insured and the tax on the payout.

#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/ProductClausules.h"

#include "core/base/Dates.h"
#include "model/ModelAOV.h"

namespace {

using namespace clausule_opmaak;

// "Ernstige aandoeningen": a lump sum, not a monthly payout.
constexpr int kWoonAovErnstig = 4;

} // namespace

WoonlastenClausuleT MaakWoonlastenClausule(const AOVDataT &aPolis, int aBron, const ClausuleTabelT &aTabel)
{
    WoonlastenClausuleT c;
    if (aPolis.isLeeg())
        return c;
    c.Aanwezig = true;
    const int dekking = aPolis.Dekking.getValue();
    const QString product = QString::number(aPolis.Product.getValue());
    const QString naam = aTabel.Rij(QStringLiteral("WoonAovEigenNaam"), {{QStringLiteral("product"), product}})
                             ? aPolis.BestaandProduct.getValue()
                             : aPolis.Product.getDisplayName();
    const ClausuleKenmerkenT kenmerken{
        {QStringLiteral("dekking"), QString::number(dekking)},
        {QStringLiteral("product"), product},
        {QStringLiteral("bron"), QString::number(aBron)},
        {QStringLiteral("verzekerden"), QString::number(aPolis.Verzekerden.getValue())},
        {QStringLiteral("sleutel"), QString::number(aPolis.VerdeelSleutel.getValue())},
        {QStringLiteral("aftrek"), JaNee(aPolis.AOaftrekken.getValue())}};
    QString t = aTabel.Kies(QStringLiteral("WoonAovOpening"), kenmerken,
                            {{"naam", naam},
                             {"bedrag", Heel(aPolis.VerzekerdBedrag.getValue())},
                             {"bedragww", Heel(aPolis.VerzekerdBedragWW.getValue())},
                             {"kapitaalea", Heel(aPolis.VerzekerdKapitaalEA.getValue())}});
    const double premie =
        aPolis.Premie.getValue() + aPolis.PremieWW.getValue() + aPolis.PremieEA.getValue() + aPolis.PremieNB.getValue();
    const bool combinatie = aPolis.CombinatieBetaling.getValue();
    if (aPolis.PremieTermijn.getValue() == 0 || combinatie) {
        const double koopsom = aPolis.Koopsom.getValue() + aPolis.KoopsomWW.getValue() + aPolis.KoopsomEA.getValue() +
                               aPolis.KoopsomNB.getValue();
        t += aTabel.Tekst(QStringLiteral("WoonAovKoopsom"), {{"koopsom", Heel(koopsom)}});
        t += aTabel.Kies(QStringLiteral("WoonAovKoopsomFinanciering"), kenmerken);
    } else {
        t += aTabel.Tekst(QStringLiteral("WoonAovPremie"),
                          {{"premie", Centen(premie)}, {"termijn", Termijn(aPolis.PremieTermijn)}});
    }
    if (dekking == kWoonAovErnstig) {
        t += aTabel.Kies(QStringLiteral("WoonAovErnstig"), kenmerken);
        t += aTabel.Tekst(QStringLiteral("WoonAovErnstigNetto"));
    } else {
        if (combinatie)
            t += aTabel.Tekst(
                QStringLiteral("WoonAovCombinatie"),
                {{"startdatum", FormatDateTimeText(QStringLiteral("d mmmm yyyy"), aPolis.StartdatumPremiePeriode.getValue())},
                 {"premie", Centen(premie)}});
        t += aTabel.Kies(QStringLiteral("WoonAovVerzekerden"), kenmerken);
        t += aTabel.Kies(QStringLiteral("WoonAovEinde"), kenmerken);
        t += aTabel.Kies(QStringLiteral("WoonAovBelasting"), kenmerken);
        t += aTabel.Kies(QStringLiteral("WoonAovBelastingOverig"), kenmerken);
    }
    t += aTabel.Tekst(QStringLiteral("WoonAovContractduur"), {{"duur", QString::number(aPolis.Contractduur.getValue())}});
    t += aTabel.Kies(QStringLiteral("WoonAovNoot"), kenmerken);
    c.AanvraagTekst = t;
    c.Tekst = t + aTabel.Tekst(QStringLiteral("WoonAovVerwijzing"));
    return c;
}
