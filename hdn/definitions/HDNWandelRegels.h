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
// - nodes are never removed, so positions stay intact for the writer.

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
    // Every sub-entity present now, in list order.
    void SubEntiteiten(const std::function<void(HDNEntiteitT &aSub)> &aRegel);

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
};
