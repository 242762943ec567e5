#include "hdn/definitions/HDNWandelRegels.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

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

namespace {

// Not touched by the rule: neither walked, dropped nor numbered.
bool alsGeladen(const HDNEntiteitT &aSub)
{
    return aSub.Opnemen && !aSub.Ouder && !aSub.Genummerd;
}

} // namespace

void HDNWandelaarT::SubEntiteiten(const std::function<void(HDNEntiteitT &aSub)> &aRegel)
{
    HDNLijstT<HDNEntiteitT> &lijst = fEntiteit.Entiteiten;
    const int aantal = lijst.Count();
    // How often each name is listed, and where last.
    QHash<QString, std::pair<int, int>> vermeld;
    for (int i = 0; i < aantal; ++i) {
        auto &[keer, laatste] = vermeld[lijst.Naam(i)];
        ++keer;
        laatste = i;
    }
    QHash<QString, int> gezien;
    for (int i = 0; i < aantal; ++i) {
        HDNEntiteitT &sub = lijst[i];
        const auto [keer, laatste] = vermeld.value(lijst.Naam(i));
        const int verder = sub.MaxAantal - keer;
        fPlaats = ++gezien[lijst.Naam(i)];
        if (laatste != i || verder <= 0) {
            aRegel(sub);
            continue;
        }
        const std::unique_ptr<HDNEntiteitT> schoon = sub.Clone();
        aRegel(sub);
        if (alsGeladen(sub) || fZelfHerhaald.contains(sub.Naam))
            continue;
        for (int k = 0; k < verder; ++k) {
            HDNEntiteitT &plaats = lijst.Voegtoe(schoon->Naam, schoon->Clone());
            fPlaats = keer + k + 1;
            aRegel(plaats);
            if (plaats.Opnemen)
                continue;
            // The rule may have appended repeats of its own behind it.
            for (int j = lijst.Count() - 1; j >= aantal; --j)
                if (&lijst[j] == &plaats) {
                    lijst.Verwijder(j);
                    break;
                }
        }
    }
}

bool HDNWandelaarT::AlleenEerstePlaats(HDNEntiteitT &aSub) const
{
    if (fPlaats == 1)
        return true;
    LaatWeg(aSub);
    return false;
}

void HDNWandelaarT::HerhaaltZelf(const HDNEntiteitT &aSub)
{
    if (!fZelfHerhaald.contains(aSub.Naam))
        fZelfHerhaald << aSub.Naam;
}

int HDNWandelaarT::Plaatsen(const HDNEntiteitT &aSub) const
{
    // A definition that states no "maxAantal" does not bound the entity.
    if (aSub.MaxAantal <= 0)
        return std::numeric_limits<int>::max();
    // A published definition lists a repeated entity once per place, each
    // at a position of its own; the places made here share the position.
    QSet<int> posities;
    for (const auto &[naam, sub] : fEntiteit.Entiteiten)
        if (naam == aSub.Naam)
            posities.insert(sub->Positie);
    return std::max(aSub.MaxAantal, int(posities.size()));
}

bool HDNWandelaarT::Past(const HDNEntiteitT &aSub, int anAantal) const
{
    const int plaatsen = Plaatsen(aSub);
    if (anAantal <= plaatsen)
        return true;
    fWandeling.Bevinding(HDNTeVeelBevinding(fInvoer.aPad + QLatin1Char('.') + aSub.Naam, anAantal, plaatsen));
    return false;
}

QString HDNTeVeelBevinding(const QString &aPad, int anAantal, int aPlaatsen)
{
    return QStringLiteral("\"%1\" komt in het dossier %2 keer voor, maar het HDN-bericht kan er ten hoogste %3 "
                          "bevatten: het bericht zou onvolledig zijn en wordt zo niet verstuurd.")
        .arg(aPad)
        .arg(anAantal)
        .arg(aPlaatsen);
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
