#include "hdn/walkers/HDNPartijWalkers.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelAdressen.h"
#include "model/ModelHuidigeSituatie.h"

namespace {

// A residence permit for a limited time: the one with an end date.
constexpr int kPartijVerblijfBepaaldeTijd = 2;

// What the sub-entity rules of one party read.
struct HDNPartijWalkT
{
    QString rol;
    PersoonsGegevensFieldT *persoon = nullptr;
    bool rekening = false;

    bool isPersoon() const { return rol == HDNPartijRolT::Client || rol == HDNPartijRolT::Partner; }
};

bool partijHeeftTekst(const DataStringFieldT &aVeld)
{
    return !aVeld.getValue().trimmed().isEmpty();
}

// Whether the party has an account number, by role.
bool partijRekening(const HDNWandelingT &w, const HDNWandelInvoerT &in, const HDNPartijWalkT &p)
{
    if (p.isPersoon())
        return p.persoon && partijHeeftTekst(p.persoon->getRekeningnummer());
    if (p.rol == HDNPartijRolT::Notaris) {
        const NotarisDataT *notaris = HDNBerichtNotaris(w, in.opties.aTaxatieAanvraag);
        return notaris && partijHeeftTekst(notaris->Rekeningnummer);
    }
    if (p.rol == HDNPartijRolT::Makelaar) {
        const MakelaarDataT *makelaar = HDNBerichtMakelaar(w);
        return makelaar && partijHeeftTekst(makelaar->MakRekeningnummer);
    }
    return false;
}

// The sub-entities a party handles: kept (and numbered 1 where the row says
// so) when the rule holds, else dropped. Others stay as loaded.
struct HDNPartijSubRegelT
{
    const char *naam;
    bool (*houden)(const HDNPartijWalkT &p);
    bool genummerd;
};

const HDNPartijSubRegelT kHDNPartijSubRegels[] = {
    {"GeboorteDt", [](const HDNPartijWalkT &p) { return p.isPersoon(); }, false},
    {"BurgerlijkeStaatDt", [](const HDNPartijWalkT &) { return false; }, false},
    {"Identificatie",
     [](const HDNPartijWalkT &p) {
         // "(Geen selectie)" is no document either.
         return p.isPersoon() && p.persoon && p.persoon->LegitimatieType.getValue() > 0 &&
                !p.persoon->LegitimatieType.getDisplayName().isEmpty();
     },
     true},
    {"VerblijfsVergunningEindDt",
     [](const HDNPartijWalkT &p) {
         return p.isPersoon() && p.persoon && !p.persoon->HOVerblijfsVergunning.isNull() &&
                p.persoon->HOVerblijfsVergunning.getValue() == kPartijVerblijfBepaaldeTijd;
     },
     false},
    {"RekeningNummer", [](const HDNPartijWalkT &p) { return p.rekening; }, true},
    {"LegitimatieAfgifteDt", [](const HDNPartijWalkT &) { return true; }, false},
};

void walkPartijSubs(HDNWandelaarT &aWalk, const HDNPartijWalkT &p)
{
    aWalk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (p.rol == HDNPartijRolT::Tussenpersoon) {
            HDNWandelaarT::LaatWeg(aSub);
            return;
        }
        for (const HDNPartijSubRegelT &regel : kHDNPartijSubRegels) {
            if (aSub.Naam != QLatin1String(regel.naam))
                continue;
            if (!regel.houden(p)) {
                HDNWandelaarT::LaatWeg(aSub);
                return;
            }
            if (regel.genummerd)
                HDNWandelaarT::Nummer(aSub, 1);
            const HDNWandelInvoerT invoer = aWalk.SubInvoer(aSub);
            HDNWandelaarT sub(aSub, aWalk.Wandeling(), invoer);
            sub.Velden(kHDNPartijResolver);
            walkPartijSubs(sub, p);
            return;
        }
    });
}

} // namespace

void WalkPartijNAWData(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    HDNPartijWalkT p;
    p.rol = HDNPartijLijstT::van(aWandeling, anInvoer.opties).Rol(anInvoer.anIndex);

    // The person the resolvers of this party (and the walkers after it) read.
    if (p.rol == HDNPartijRolT::Tussenpersoon) {
        aWandeling.HuidigPersoon = nullptr;
    } else if (p.isPersoon()) {
        aWandeling.HuidigPersoon = HDNPartijPersoon(aWandeling, p.rol);
    } else if ((p.rol == HDNPartijRolT::Makelaar || p.rol == HDNPartijRolT::Notaris) &&
               anInvoer.opties.aTaxatieAanvraag && (anInvoer.anIndex == 1 || anInvoer.anIndex == 4)) {
        aWandeling.HuidigPersoon = HDNPartijPersoon(aWandeling, HDNPartijRolT::Partner);
    }
    p.persoon = aWandeling.HuidigPersoon;
    p.rekening = partijRekening(aWandeling, anInvoer, p);

    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNPartijResolver);
    walkPartijSubs(walk, p);
}

void WalkMakelaar(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNMakelaarResolver);
}

void WalkNotaris(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNNotarisResolver);
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("PasseerDt"))
            WalkNotaris(aSub, aWandeling, walk.SubInvoer(aSub));
    });
}
