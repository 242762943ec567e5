// The dossier fields whose required marks follow the NHG choice of the
// situation pages: the current home's purchase data, the same data of the
// property record, the alimony received, and the overtime and income term of
// the first employment of client and partner.

#include "hdn/definitions/HDNObject.h"

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"

namespace {

enum class BronT { Koop, Onderpand, BijAfVerClient, BijAfVerPartner, LoonClient, LoonPartner };

struct VeldStatusVeldT
{
    BronT bron;
    const char *pad;
};

constexpr VeldStatusVeldT kVelden[kHDNAantalVeldStatussen] = {
    {BronT::Koop, "HOGemeenteNaam"},
    {BronT::Koop, "HOErfpachtOvkOud"},
    {BronT::Koop, "HOEigenaarBewonersaantal"},
    {BronT::Koop, "HOCodeSoortMutatie"},
    {BronT::Koop, "HOAppartementsRecht"},
    {BronT::Koop, "HOKoopSubsidieBedrag"},
    {BronT::Koop, "HOAchterstalligOnderhoudbedr"},
    {BronT::Onderpand, "HOGemeenteNaam"},
    {BronT::Onderpand, "HOErfpachtOvkOud"},
    {BronT::Onderpand, "HOEigenaarBewonersaantal"},
    {BronT::Onderpand, "HOCodeSoortMutatie"},
    {BronT::Onderpand, "HOAppartementsRecht"},
    {BronT::Onderpand, "HOKoopSubsidieBedrag"},
    {BronT::Onderpand, "HOAchterstalligOnderhoudbedr"},
    {BronT::BijAfVerClient, "AlimentatieOntvangsten.Bedrag"},
    {BronT::BijAfVerPartner, "AlimentatieOntvangsten.Bedrag"},
    {BronT::LoonClient, "Overwerk"},
    {BronT::LoonPartner, "Overwerk"},
    {BronT::LoonClient, "HOInkomenDuurInMnd"},
    {BronT::LoonPartner, "HOInkomenDuurInMnd"},
};

// The first employment of a person; none when the list is empty.
InkomenItemDataT *eersteLoon(InkomenArrayFieldT &aLijst)
{
    return aLijst.getCount() > 0 ? &aLijst.getItems(0) : nullptr;
}

DataFieldT *veld(HuidigeSituatieDataT &aSituatie, const VeldStatusVeldT &aVeld)
{
    const QString pad = QString::fromLatin1(aVeld.pad);
    AnalyseInkomenDataT &inkomen = aSituatie.InkomenGegevens.getAnalyseInkomen();
    switch (aVeld.bron) {
    case BronT::Koop:
        return aSituatie.getHuidigeWoonsituatie().Koop.getFieldForPath(pad);
    case BronT::Onderpand:
        return aSituatie.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().getFieldForPath(pad);
    case BronT::BijAfVerClient:
        return inkomen.BijAfVersClient.getBijAfVerItem().getFieldForPath(pad);
    case BronT::BijAfVerPartner:
        return inkomen.BijAfVersPartner.getBijAfVerItem().getFieldForPath(pad);
    case BronT::LoonClient:
    case BronT::LoonPartner: {
        InkomenItemDataT *loon =
            eersteLoon(aVeld.bron == BronT::LoonClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner);
        return loon ? loon->getFieldForPath(pad) : nullptr;
    }
    }
    return nullptr;
}

} // namespace

HuidigeSituatieFieldT *HDNObjectT::veldStatusSituatie() const
{
    if (fDossierBron)
        if (NewDossierDataT *dossier = fDossierBron())
            return &dossier->HuidigeSituatie;
    return fHuidigeSituatie;
}

void HDNObjectT::SetVeldStatus(bool aVerplicht)
{
    if (!aVerplicht && fVeldStatusOngewijzigd)
        return;
    HuidigeSituatieFieldT *situatie = veldStatusSituatie();
    if (!situatie)
        return;
    if (aVerplicht)
        fVeldStatusOngewijzigd = false;
    for (int i = 0; i < kHDNAantalVeldStatussen; ++i)
        if (DataFieldT *v = veld(situatie->getHuidigeSituatie(), kVelden[i]))
            v->setState(aVerplicht ? std::uint8_t(0) : fOpgeslagenVeldStatus[std::size_t(i)]);
}

void HDNObjectT::BewaarVeldStatus()
{
    HuidigeSituatieFieldT *situatie = veldStatusSituatie();
    if (!situatie)
        return;
    for (int i = 0; i < kHDNAantalVeldStatussen; ++i)
        if (const DataFieldT *v = veld(situatie->getHuidigeSituatie(), kVelden[i]))
            fOpgeslagenVeldStatus[std::size_t(i)] = v->getState();
}
