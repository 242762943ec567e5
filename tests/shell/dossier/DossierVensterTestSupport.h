#pragma once

// Shared by the tests of the dossier window and of the synchronisation: a
// household as the dossier keeps it (person 0 the client, person 1 the
// partner) and one as a calculation keeps it, each with obligations and
// non-conforming incomes that tell whose they are.

#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVerplichtingen.h"

#include <QString>
#include <QStringList>

namespace dossier_venster_test {

inline AnalyseAlgemeenDataT &alg(HuidigeSituatieDataT &aPersoon) { return aPersoon.AlgemeneGegevens.getAnalyseAlgemeen(); }
inline AnalyseInkomenDataT &ink(HuidigeSituatieDataT &aPersoon) { return aPersoon.InkomenGegevens.getAnalyseInkomen(); }
inline HuidigeSituatieDataT &huishouden(NewDossierDataT &aBerekening) { return aBerekening.HuidigeSituatie.getObject(); }

inline void verplichting(AnalyseInkomenDataT &anInkomen, const QString &aNummer, int aContractant)
{
    auto &v = static_cast<VerplichtingBKRDataT &>(anInkomen.Verplichtingen.addNew());
    v.Contractnummer.setValue(aNummer);
    v.Contractant.setValue(aContractant);
}

inline void nonConforming(AnalyseInkomenDataT &anInkomen, double aBedrag, bool aPartner)
{
    auto &n = static_cast<AnalyseNonConformingInkomenOverigDataT &>(anInkomen.NonConformingInkomenOverigGegevens.addNew());
    n.Jaarbedrag.setValue(aBedrag);
    n.partner.setValue(aPartner);
}

// "nummer" of every obligation, in order.
inline QStringList verplichtingen(const AnalyseInkomenDataT &anInkomen)
{
    QStringList nummers;
    for (int i = 0; i < anInkomen.Verplichtingen.getCount(); ++i)
        nummers << anInkomen.Verplichtingen.getItems(i).Contractnummer.getValue();
    return nummers;
}

// "<amount>/<p|c>" of every non-conforming income, in order.
inline QStringList nonConformingen(const AnalyseInkomenDataT &anInkomen)
{
    QStringList items;
    const auto &lijst = anInkomen.NonConformingInkomenOverigGegevens;
    for (int i = 0; i < lijst.getCount(); ++i)
        items << QString::number(lijst.getItems(i).Jaarbedrag.getValue())
                     + (lijst.getItems(i).partner.getValue() ? QStringLiteral("/p") : QStringLiteral("/c"));
    return items;
}

// The dossier: client Jansen (three obligations, one non-conforming income,
// the obligation switch on), a home of his own, a client profile; with
// aPartner the partner Pietersen with one non-conforming income of her own.
inline void vulDossier(DossierDataT &aDossier, bool aPartner)
{
    HuidigeSituatieDataT &client = aDossier.personenID.getItems(0);
    alg(client).ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    alg(client).ClientGegevens.Voornaam.setValue(QStringLiteral("J."));
    alg(client).ClientGegevens.Geslacht.setValue(0);
    alg(client).ClientGegevens.GeboorteDatum.setValue(30000.0);
    alg(client).ClientGegevens.Sofinummer.setValue(QStringLiteral("111222333"));
    for (const char *nummer : {"D1", "D2", "D3"})
        verplichting(ink(client), QString::fromLatin1(nummer), 0);
    nonConforming(ink(client), 1000, false);
    ink(client).SpecInkomenClient.VerplichtingDK.setValue(true);
    aDossier.KlantprofielID.getObject().KlantprofielVrij.setValue(true);
    aDossier.KlantprofielNewID.getObject().KlantProfielOn.setValue(true);
    auto &spec = aDossier.HuidigWoonSituID.getObject().Specificatiegegevens;
    spec.HuidigeWoonSituatieClient.setValue(1);
    spec.HuidigeWoonSituatiePartner.setValue(3);
    spec.ToekomstigeSituatie.setValue(false);
    aDossier.HuidigWoonSituID.getObject().HuidigeWoonsituatie.Koop.VVW.setValue(250000.0);
    if (aPartner) {
        aDossier.addPartner();
        HuidigeSituatieDataT &partner = aDossier.personenID.getItems(1);
        alg(partner).ClientGegevens.Achternaam.setValue(QStringLiteral("Pietersen"));
        alg(partner).ClientGegevens.Voornaam.setValue(QStringLiteral("P."));
        alg(partner).ClientGegevens.Geslacht.setValue(1);
        nonConforming(ink(partner), 2000, false);
    }
    aDossier.updateSummary();
}

// The calculation: client Calc with one obligation and one non-conforming
// income of his own, partner Calcpartner with one of each; both obligation
// switches on.
inline void vulBerekening(NewDossierDataT &aBerekening)
{
    HuidigeSituatieDataT &h = huishouden(aBerekening);
    alg(h).ClientGegevens.Achternaam.setValue(QStringLiteral("Calc"));
    alg(h).ClientGegevens.GeboorteDatum.setValue(31000.0);
    alg(h).PartnerGegevens.Achternaam.setValue(QStringLiteral("Calcpartner"));
    alg(h).BurgerlijkeStaat.setValue(0);
    verplichting(ink(h), QStringLiteral("C-client"), 0);
    verplichting(ink(h), QStringLiteral("C-partner"), 1);
    nonConforming(ink(h), 10, false);
    nonConforming(ink(h), 20, true);
    ink(h).SpecInkomenClient.VerplichtingDK.setValue(true);
    ink(h).SpecInkomenPartner.VerplichtingDK.setValue(true);
}

} // namespace dossier_venster_test
