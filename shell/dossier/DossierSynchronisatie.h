#pragma once

// Household data passes between a person dossier (DossierDataT) and a
// calculation only on request: per group (client profile, client, partner,
// current housing) and in one direction. The dossier keeps each person's own
// data in the "client" slots of that person (0 the client, 1 the partner);
// the calculation keeps both persons side by side, with one list of
// obligations (each with its owner) and one list of non-conforming incomes
// (each marked "partner").
//
// A person's obligations and non-conforming incomes are replaced, never
// appended, so repeating a copy changes nothing and the other person's items
// stay where they are.
//
// The revolving credit and the personal loan of the obligations page travel
// with the switches of the person's income specification that say they
// exist: without them the calculation would hold the figures but count
// neither credit, so a loan typed in the dossier would be missing from the
// choice of what the mortgage pays off, the maximum, the net income and the
// documents.

#include <QString>
#include <QStringList>

class DossierDataT;
class HuidigeSituatieDataT;
class NewDossierDataT;

// Which groups one side holds.
struct SynchroBeschikbaarT
{
    bool klantprofiel = false;
    bool woonsituatie = false;
    bool partner = false;
    bool client = true;
};

SynchroBeschikbaarT BeschikbaarInDossier(const DossierDataT &aDossier);
SynchroBeschikbaarT BeschikbaarInBerekening(const HuidigeSituatieDataT &aBerekening);

// One row of the choice: whether the group is copied ("Ja"), and the two
// directions (at most one checked when the dialog is used).
struct SynchroRijT
{
    bool ja = false;
    bool naarBerekening = false; // dossier >> calculation
    bool naarDossier = false;    // calculation >> dossier
};

// The twelve answers of the choice dialog.
struct SynchroKeuzesT
{
    SynchroRijT klantprofiel;
    SynchroRijT client;
    SynchroRijT partner;
    SynchroRijT woonsituatie;
    // The current housing from the dossier leaves the calculation's own
    // existing provisions as they are (the adviser keeps what she typed
    // there); the dossier's fill only the kinds the calculation lacks.
    bool voorzieningenBehouden = false;

    // "Ja" for every group, towards the calculation only: a new calculation
    // made from the dossier.
    static SynchroKeuzesT allesNaarBerekening();
};

// Applies the copy rules, in order: client profile (to the calculation, to
// the dossier), client (idem), partner (idem), current housing (idem). Each
// group runs only with its "Ja" and its direction. Copying the partner into
// a one-person dossier adds the partner person; nothing else adds or removes
// persons. The current housing brings the dossier's existing provisions
// (savings, policies, pensions) along kind by kind: a kind the dossier holds
// none of keeps the calculation's own items.
void KopieerGegevens(DossierDataT &aDossier, NewDossierDataT &aBerekening, const SynchroKeuzesT &aKeuzes);

// The kinds of existing provisions, each named with its tab, that copying
// the current housing into the calculation would replace by different ones:
// both the dossier and the calculation hold items of that kind and they
// differ. The adviser is asked before her own are overwritten.
QStringList VervangenVoorzieningen(const DossierDataT &aDossier, const HuidigeSituatieDataT &aBerekening);

// Fills a fresh dossier from a calculation: office, client profile, the
// client (and the partner when the calculation has one) with the BSNs given,
// the current homes, and the link to the calculation. The identity columns,
// name and id follow (updateSummary, title).
void VulDossierUitBerekening(DossierDataT &aDossier, const NewDossierDataT &aBerekening, const QString &aKantoor,
                             const QString &aBSNClient, const QString &aBSNPartner);
