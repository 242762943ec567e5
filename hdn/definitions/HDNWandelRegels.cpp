#include "hdn/definitions/HDNWandelRegels.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

HDNWandelaarT::HDNWandelaarT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
    : fEntiteit(anEntiteit), fWandeling(aWandeling), fInvoer(anInvoer)
{
    fEntiteit.Ouder = anInvoer.aParent;
    fEntiteit.Berekening = &aWandeling.Berekening();
    fEntiteit.HuidigeSituatie = &aWandeling.HuidigeSituatie();
    fEntiteit.HDNHeader = anInvoer.opties.aHDNHeader;
    fEntiteit.AanvraagVolgNrVeld = anInvoer.opties.anAanvraagVolgNr;
}

void HDNWandelaarT::Velden(const QString &aResolverSoort, const HDNResolveExtraT &anExtra)
{
    elkVeld([&](HDNVeldT &aVeld, int aNummer) {
        fWandeling.Resolve(aResolverSoort, aVeld, HDNResolveAanroepT{fEntiteit, fWandeling, fInvoer, aNummer, anExtra});
    });
}

void HDNWandelaarT::Velden(const HDNResolverT &aResolver)
{
    elkVeld([&](HDNVeldT &aVeld, int aNummer) {
        aResolver(aVeld, HDNResolveAanroepT{fEntiteit, fWandeling, fInvoer, aNummer});
    });
}

void HDNWandelaarT::elkVeld(const std::function<void(HDNVeldT &aVeld, int aNummer)> &aResolve)
{
    for (int i = 0; i < fEntiteit.Velden.Count(); ++i) {
        HDNVeldT &veld = fEntiteit.Velden[i];
        veld.Entiteit = &fEntiteit;
        veld.Berekening = fEntiteit.Berekening;
        veld.HuidigeSituatie = fEntiteit.HuidigeSituatie;
        aResolve(veld, i + 1);
    }
}

void HDNWandelaarT::SubEntiteiten(const std::function<void(HDNEntiteitT &aSub)> &aRegel)
{
    const int aantal = fEntiteit.Entiteiten.Count();
    for (int i = 0; i < aantal; ++i)
        aRegel(fEntiteit.Entiteiten[i]);
}

HDNWandelInvoerT HDNWandelaarT::SubInvoer(const HDNEntiteitT &aSub) const
{
    return fInvoer.Sub(fEntiteit, aSub.Naam);
}

void HDNWandelaarT::LaatWeg(HDNEntiteitT &aSub)
{
    aSub.Opnemen = false;
}

void HDNWandelaarT::Nummer(HDNEntiteitT &aSub, int aVolgnummer)
{
    aSub.Genummerd = true;
    aSub.Volgnummer = aVolgnummer;
}

HDNEntiteitT &HDNWandelaarT::Herhaal(const HDNEntiteitT &aDefinitie, int aVolgnummer,
                                     const std::function<void(HDNEntiteitT &aKloon)> &aWalk)
{
    const QString naam = aDefinitie.Naam;
    HDNEntiteitT &toegevoegd = fEntiteit.Entiteiten.Voegtoe(naam, aDefinitie.Clone());
    if (aWalk)
        aWalk(toegevoegd);
    Nummer(toegevoegd, aVolgnummer);
    return toegevoegd;
}
