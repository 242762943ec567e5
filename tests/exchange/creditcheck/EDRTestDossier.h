#pragma once

// A small household for the credit-check tests: a client (and on request a
// partner) buying an existing home with one calculation, and reading helpers
// for the request document.

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include <QDomDocument>
#include <QStringList>

#include <memory>

namespace edr_test {

struct DossierT
{
    std::unique_ptr<NewDossierDataT> dossier;
    HypotheekBerekeningItemDataT *berekening = nullptr;

    HuidigeSituatieDataT &huidig() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseAlgemeenDataT &algemeen() { return huidig().AlgemeneGegevens.getAnalyseAlgemeen(); }
    PersoonsGegevensFieldT &client() { return algemeen().ClientGegevens; }
    PersoonsGegevensFieldT &partner() { return algemeen().PartnerGegevens; }
    AnalyseInkomenDataT &inkomen() { return huidig().InkomenGegevens.getAnalyseInkomen(); }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return berekening->getScenariosVervolg(); }
    LeningdeelDataT &deel(int i) { return berekening->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(i); }
    OnderpandItemDataT &onderpand()
    {
        return huidig().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    }
};

// Client "Van-den-Bosch-Smit", born 3 April 1985, living alone (civil
// status 2), buying an existing home; EDR financing of 1000 in box 1.
inline DossierT maakDossier()
{
    registerDossierModelClasses();
    DossierT d;
    d.dossier = std::make_unique<NewDossierDataT>();
    d.dossier->HypotheekId.setValue(QStringLiteral("A1B2C3"));
    HypotheekBerekeningItemDataT &b = d.dossier->Scenarios.addNew();
    d.dossier->initAdvies(b);
    d.dossier->setHuidigeBerekening(&b);
    d.berekening = &b;
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    b.AankoopBestaandeBouw.getBestaandeBouw().EDRgefinancieerdBox1.setValue(1000.0);

    PersoonsGegevensFieldT &c = d.client();
    c.Voornaam.setValue(QStringLiteral("J.A."));
    c.Achternaam.setValue(QStringLiteral("Van-den-Bosch-Smit"));
    c.GeboorteDatum.setValue(MakeDate(3, 4, 1985));
    c.Sofinummer.setValue(QStringLiteral("123456782"));
    c.Postcode.setValue(QStringLiteral("1071AB"));
    c.Huisnummer.setValue(QStringLiteral("12"));
    c.Straat.setValue(QStringLiteral("Museumplein"));
    c.Plaats.setValue(QStringLiteral("Amsterdam"));
    c.Geslacht.setValue(1);
    d.algemeen().BurgerlijkeStaat.setValue(2);
    return d;
}

// The text of the element at a path of child names below anElement ("" when
// it is absent).
inline QDomElement pad(const QDomElement &anElement, const QString &aPad)
{
    QDomElement e = anElement;
    for (const QString &naam : aPad.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        e = e.firstChildElement(naam);
    return e;
}

inline QString tekst(const QDomDocument &aDoc, const QString &aPad)
{
    return pad(aDoc.documentElement(), aPad).text();
}

inline QStringList kinderen(const QDomElement &anElement)
{
    QStringList namen;
    for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    return namen;
}

} // namespace edr_test
