#pragma once

// The rules every walker follows, as one helper a walker is written with:
// - the walk context is stored in the occurrence when the helper is made;
// - fields first: every field, in list order, goes to the resolver of the
//   kind (a walker never sets a value itself);
// - then the sub-entities, in list order, their number taken once, so that
//   clones appended on the way are not visited; each is kept (walked, with
//   the occurrence as parent and the path one level down), dropped (left in
//   the list, keeping its position, not written), numbered, or repeated;
// - a sub-entity the walker does not handle stays as loaded;
// - nodes are never removed, so positions stay intact for the writer;
// - a sub-entity the definition lists fewer times than its "maxAantal" has
//   that many places: the rule sees every place in turn, as if the
//   definition listed it maxAantal times (the walkers count the places
//   they fill). A place the rule drops was never part of the definition
//   and is taken out again.

#include "hdn/definitions/HDNWandeling.h"

#include <functional>

class HDNWandelaarT
{
public:
    HDNWandelaarT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);

    HDNEntiteitT &Entiteit() const { return fEntiteit; }
    HDNWandelingT &Wandeling() const { return fWandeling; }
    const HDNWandelInvoerT &Invoer() const { return fInvoer; }

    // Every field, in list order, to the resolver of aResolverSoort, with
    // what the walker hands on besides the walk inputs.
    void Velden(const QString &aResolverSoort, const HDNResolveExtraT &anExtra = {});
    // Every field, in list order, to a resolver the walker calls itself.
    void Velden(const HDNResolverT &aResolver);
    // Every sub-entity present now, in list order, each repeatable one
    // followed by its further places (clones of the definition as loaded,
    // appended at its position, so the writer puts them right after it).
    void SubEntiteiten(const std::function<void(HDNEntiteitT &aSub)> &aRegel);
    // The 1-based place of the sub-entity the rule is handed now among those
    // of its name: a walker that has one item for a repeatable sub-entity
    // fills place 1 and drops the others.
    int Plaats() const { return fPlaats; }
    // Drops every place but the first; true for the first.
    bool AlleenEerstePlaats(HDNEntiteitT &aSub) const;
    // The walker repeats this sub-entity itself (one occurrence per item,
    // with Herhaal): no further places are made for it.
    void HerhaaltZelf(const HDNEntiteitT &aSub);
    // The places a repeated sub-entity has: its "maxAantal", or as often as
    // the definition lists it when that is more; unbounded when the
    // definition states no "maxAantal".
    int Plaatsen(const HDNEntiteitT &aSub) const;
    // A finding when the dossier has more items for a repeated sub-entity
    // than it has places: the message would go out short. True when they fit.
    bool Past(const HDNEntiteitT &aSub, int anAantal) const;

    // The inputs of a kept sub-entity: the same options, this occurrence as
    // parent, the path one level down, number 1.
    HDNWandelInvoerT SubInvoer(const HDNEntiteitT &aSub) const;

    static void LaatWeg(HDNEntiteitT &aSub);
    static void Nummer(HDNEntiteitT &aSub, int aVolgnummer);
    // Occurrence n of a repeated sub-entity: a clone of the definition
    // sub-entity, walked by aWalk and numbered n, appended to this
    // occurrence under its name. The clone keeps the position of the
    // sub-entity it repeats: the writer puts equal positions in list order,
    // so the repeats follow their original.
    HDNEntiteitT &Herhaal(const HDNEntiteitT &aDefinitie, int aVolgnummer,
                          const std::function<void(HDNEntiteitT &aKloon)> &aWalk);

private:
    // Every field in list order, its walk context set, with its 1-based place.
    void elkVeld(const std::function<void(HDNVeldT &aVeld, int aNummer)> &aResolve);

    HDNEntiteitT &fEntiteit;
    HDNWandelingT &fWandeling;
    const HDNWandelInvoerT &fInvoer;
    QStringList fZelfHerhaald;
    int fPlaats = 1;
};

// The finding of a repeated sub-entity at aPad with more items than places.
QString HDNTeVeelBevinding(const QString &aPad, int anAantal, int aPlaatsen);
