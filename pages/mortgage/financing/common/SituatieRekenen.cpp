#include "pages/mortgage/financing/common/SituatieRekenen.h"

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"

#include <cmath>

namespace situatie {

ExtraLenenT BepaalExtraLenen(double aBeleggersHypotheek, double aFondsenMix)
{
    if (aBeleggersHypotheek > 0)
        return {QStringLiteral("Extra lenen (ING Beleggershypotheek)"), aBeleggersHypotheek};
    if (aFondsenMix > 0)
        return {QStringLiteral("Extra lenen (ING Fondsenmixhypotheek)"), aFondsenMix};
    return {};
}

double NeemExtraLenenOp(FinancieringsBladT &aBlad, double aBeleggersHypotheek, double aFondsenMix,
                        QString &aTekst, double &aBedrag)
{
    const ExtraLenenT extra = BepaalExtraLenen(aBeleggersHypotheek, aFondsenMix);
    aTekst = extra.tekst;
    aBedrag = extra.bedrag;
    aBlad.zetUitkomst(situatieveld::kExtraLenen, extra.bedrag);
    return extra.bedrag;
}

void ZetInlosStandaarden(FinancieringsBladT &aBlad, const ScenarioTotalenT &aTotalen)
{
    if (aTotalen.heeftInTeLossen)
        aBlad.zetStandaard(situatieveld::kInlosBedragVerplichtingen, aTotalen.inTeLossenBedrag);
    aBlad.zetStandaard(situatieveld::kInlosBox1Client, aTotalen.box1VerplichtingClient);
    aBlad.zetStandaard(situatieveld::kInlosBox1Partner, aTotalen.box1VerplichtingPartner);
}

BeleggingsExtraT BeleggingsExtraVanBlad(const FinancieringsBladT &aBlad, double aTotaal,
                                        double aFinanciering, double aKoopsommen)
{
    BeleggingsExtraInvoerT in;
    in.totaal = aTotaal;
    in.financiering = aFinanciering;
    in.koopsommen = aKoopsommen;
    in.aflossingsvrij = aBlad.waarde(situatieveld::kVPH2Aflosvrij);
    in.rendement = aBlad.waarde(situatieveld::kVPH2Rendement);
    in.looptijd = int(std::lround(aBlad.waarde(situatieveld::kVPH2Looptijd)));
    in.afsluitprovisie = aBlad.waarde(situatieveld::kAfsluitprovisie);
    return BerekenBeleggingsExtra(in);
}

double RondBehoefteAf(FinancieringsBladT &aBlad, double aBehoefte, double aStartersleningBedrag)
{
    const BehoefteAfrondingT afronding = VerdeelAfronding(aBehoefte);
    aBlad.zetUitkomst(blad::kAfronding, afronding.afronding);
    aBlad.zet(blad::kBehoefte, afronding.behoefte);
    const double minimum = afronding.behoefte + aStartersleningBedrag;
    if (aBlad.waarde(situatieveld::kHypothecaireInschrijving) < minimum)
        aBlad.zet(situatieveld::kHypothecaireInschrijving, minimum);
    aBlad.zetUitkomst(blad::kTotaal, afronding.totaal);
    return afronding.totaal;
}

bool SluitExtraBox3EnEigenGeldUit(FinancieringsBladT &aBlad, VerlatenBedragT aVerlaten)
{
    using situatieveld::kEigenGeld;
    using situatieveld::kExtraBedragBox3;
    if (aBlad.waarde(kExtraBedragBox3) <= 0 || aBlad.waarde(kEigenGeld) <= 0)
        return false;
    aBlad.zet(aVerlaten == VerlatenBedragT::ExtraBox3 ? kEigenGeld : kExtraBedragBox3, 0.0);
    return true;
}

} // namespace situatie
