#include "model/ModelAOV.h"

#include <optional>
#include <utility>

namespace {

enum
{
    eigBeiden = 2
};

// Products that insure both persons with one amount divided by VerdeelSleutel:
// Hypotheekbescherming, SNS and REAAL Woonlastenverzekering, Jubilee
// Hypotheek Protector.
bool isGedeeldProduct(int aProduct)
{
    return aProduct == 3 || aProduct == 9 || aProduct == 10 || aProduct == 20;
}

// The share of client and partner under VerdeelSleutel 1 (70/30) and 2
// (50/50); none for any other key.
std::optional<std::pair<double, double>> verdeling(int aVerdeelSleutel)
{
    switch (aVerdeelSleutel) {
    case 1:
        return std::pair{0.7, 0.3};
    case 2:
        return std::pair{0.5, 0.5};
    default:
        return std::nullopt;
    }
}

// The partner's own field where it holds a value, else the page's field.
template <class F> const F &eigenVeld(bool aPartner, const F &aPartnerVeld, const F &aVeld)
{
    return aPartner && !aPartnerVeld.isNull() ? aPartnerVeld : aVeld;
}

} // namespace

TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(AOVDataT, DataObjectT)
AOVDataT::AOVDataT()
{
    AOaftrekken.setValue(true);
    CombinatieBetaling.setValue(false);
    DekkingPsychischeKlachten.setValue(false);
}

double AOVDataT::getKoopsomTotaal() const
{
    return Koopsom.getValue() + KoopsomWW.getValue() + KoopsomEA.getValue() + KoopsomNB.getValue();
}

double AOVDataT::getPremieTotaal() const
{
    return Premie.getValue() + PremieWW.getValue() + PremieEA.getValue() + PremieNB.getValue();
}

double AOVDataT::getBestaandMaandbedragAO(bool aPartner) const
{
    // The partner's field holds an amount only in a dossier stored before
    // the page kept one field for both (the page then keeps the two equal).
    if (aPartner && BestaandVerzekerdBedragPartner.getValue() > 0.0)
        return BestaandVerzekerdBedragPartner.getValue();
    return BestaandVerzekerdBedragClient.getValue();
}

AOVBestaandeDekkingT AOVDataT::getBestaandeDekking(bool aPartner) const
{
    AOVBestaandeDekkingT d;
    d.dekking = eigenVeld(aPartner, PartnerDekking, Dekking).getDisplayName();
    d.maandbedragAO = getBestaandMaandbedragAO(aPartner);
    d.eigenRisicoDuur = eigenVeld(aPartner, PartnerEigenRisicoDuur, EigenRisicoDuur).getValue();
    d.uitkeringsduurAO = eigenVeld(aPartner, PartnerUitkeringsduurAO, UitkeringsduurAO).getValue();
    d.uitkeringsduurWW = eigenVeld(aPartner, BestaandUitkeringduurWWPartner, BestaandUitkeringduurWWClient).getValue();
    return d;
}

double AOVDataT::getVerzekerdBedrag(PersoonT aPersoon, bool aBestaand) const
{
    // A new policy holds one amount in the fields of the first insured,
    // whichever person that is; an existing one as getBestaandMaandbedragAO reads it.
    const double eigenBedrag =
        aBestaand ? getBestaandMaandbedragAO(aPersoon == eigPartner) : VerzekerdBedrag.getValue();
    const int verzekerden = Verzekerden.getValue();
    if (verzekerden == aPersoon)
        return eigenBedrag;
    if (verzekerden != eigBeiden)
        return 0.0;
    const auto delen = verdeling(VerdeelSleutel.getValue());
    if (!isGedeeldProduct(Product.getValue()) || !delen)
        return eigenBedrag;
    // A product that insures both with one amount: the amount of the policy
    // (for an existing policy as entered for the first insured) is divided.
    const double polisBedrag =
        aBestaand ? BestaandVerzekerdBedragClient.getValue() : VerzekerdBedrag.getValue();
    return polisBedrag * (aPersoon == eigClient ? delen->first : delen->second);
}

bool AOVDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *other = dynamic_cast<const AOVDataT *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    return DiffersWhenFilled(*this, isLeeg(), *other, other->isLeeg(), aList);
}
