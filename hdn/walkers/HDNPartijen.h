#pragma once

// The parties of a message. Every person or company a message names stands
// once in a "PartijNAWData" occurrence; the other entities point to it with
// "ref" and the occurrence's number. The list below is the one place that
// says which party stands at which occurrence, so the filling counts the
// occurrences by it, the party walker gives each its role, and every
// resolver that points to a party asks it for the reference.
//
// Also the estate agent and notary of a message, looked up by company name
// (ignoring case) in the office's lists, for walker and resolvers alike.

#include "hdn/definitions/HDNBerichtOpties.h"

#include <QString>
#include <QStringList>

class HDNWandelingT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class KantoorDataT;
class MakelaarDataT;
class NotarisDataT;
class PersoonsGegevensFieldT;

// The roles of a party, as they travel to the party resolver.
struct HDNPartijRolT
{
    static inline const QString Tussenpersoon = QStringLiteral("Tussenpersoon");
    static inline const QString Client = QStringLiteral("Client");
    static inline const QString Partner = QStringLiteral("Partner");
    static inline const QString Makelaar = QStringLiteral("Makelaar");
    static inline const QString Notaris = QStringLiteral("Notaris");
};

class HDNPartijLijstT
{
public:
    // The parties of a message:
    // - mortgage application: the intermediary, the client, the partner
    //   when there is one, the notary when the calculation has one;
    // - life application: the intermediary, the policy owner's person, and
    //   for a policy of both (but a term-life policy insuring one person) a
    //   third party: the partner, or the notary without one;
    // - valuation request: the intermediary, the client (commissioning
    //   party 1) or client and partner (2), the estate agent and the notary
    //   when the request includes them.
    static HDNPartijLijstT van(const HDNBerichtOptiesT &anOpties, const HypotheekBerekeningItemDataT &aBerekening,
                               const HuidigeSituatieDataT &aSituatie);
    static HDNPartijLijstT van(const HDNWandelingT &aWandeling, const HDNBerichtOptiesT &anOpties);

    int Aantal() const { return int(fRollen.size()); }
    const QStringList &Rollen() const { return fRollen; }
    // The role at a 0-based occurrence index; empty beyond the list.
    QString Rol(int anIndex) const { return fRollen.value(anIndex); }
    // "ref" and the occurrence number of the first party of a role; empty
    // when the message has none.
    QString Referentie(const QString &aRol) const;

private:
    QStringList fRollen;
};

// The first estate agent or notary of the office's list whose company name
// equals aNaam ignoring case; none for an empty name or without office.
MakelaarDataT *HDNZoekMakelaar(KantoorDataT *aKantoor, const QString &aNaam);
NotarisDataT *HDNZoekNotaris(KantoorDataT *aKantoor, const QString &aNaam);

// The estate agent of a valuation request (the office's agent of the
// request's name), or none.
MakelaarDataT *HDNBerichtMakelaar(const HDNWandelingT &aWandeling);
// The notary of a message: in a valuation request the office's notary of the
// request's name, otherwise the calculation's own notary.
NotarisDataT *HDNBerichtNotaris(const HDNWandelingT &aWandeling, bool aTaxatieAanvraag);

// The client's or the partner's personal data for those roles; none for
// another role.
PersoonsGegevensFieldT *HDNPartijPersoon(const HDNWandelingT &aWandeling, const QString &aRol);
