#pragma once

// A small dossier for the data-warehouse record: a single client renting
// his home who buys an existing home with two loan parts (an annuity, and a
// part with only an investment account), and the record's fixed outside
// answers.

#include "exchange/datawarehouse/DWHAanvraag.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"

#include <memory>

namespace dwhtest {

inline DWHProductBronT bron()
{
    DWHProductBronT b;
    b.geldverstrekkerNummer = [](const QString &) { return 12; };
    b.rvpMaanden = [](const QString &, const QString &aRvp) { return aRvp.isEmpty() ? 1 : 120; };
    b.verzekeringsVorm = [](const QString &) { return 2; };
    return b;
}

inline DWHInstallatieT installatie()
{
    return {QStringLiteral("qdw-demo"), QStringLiteral("9.1.0"),
            QDateTime(QDate(2026, 12, 17), QTime(12, 0))};
}

struct DossierT
{
    std::unique_ptr<NewDossierDataT> dossier = std::make_unique<NewDossierDataT>();
    HypotheekBerekeningItemDataT *berekening = nullptr;

    HuidigeSituatieFieldT &huidig() { return dossier->HuidigeSituatie; }
    HuidigeSituatieDataT &h() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseAlgemeenDataT &algemeen() { return h().AlgemeneGegevens.getAnalyseAlgemeen(); }
    SpecificatieOnderpandFieldT &specificatie() { return h().OnderpandGegevens.getObject().Specificatiegegevens; }
    HypConstructieItemDataT &constructie() { return berekening->HypotheekConstructie.getObject(); }
    LeningdeelDataT &deel(int anIndex)
    {
        while (constructie().LeningDelen.getCount() <= anIndex)
            constructie().LeningDelen.addNew();
        return constructie().LeningDelen.getObjects(anIndex);
    }
    TDWHAanvraag record(int aType = 2, const QString &anId = QStringLiteral("AX-0001"))
    {
        return TDWHAanvraag(huidig(), aType, anId, *berekening, bron(), installatie());
    }
};

inline DossierT referentieDossier()
{
    DossierT d;
    d.dossier->HypotheekId.setValue(QStringLiteral("REF-1"));
    d.berekening = &d.dossier->Scenarios.addNew();
    d.dossier->setHuidigeBerekening(d.berekening);

    PersoonsGegevensFieldT &c = d.algemeen().ClientGegevens;
    c.Achternaam.setValue(QStringLiteral("de Vries"));
    c.Geslacht.setValue(0);
    c.Postcode.setValue(QStringLiteral("1234 AB"));
    c.GeboorteDatum.setValue(DateFromQDate(QDate(1985, 3, 1)));
    c.RookGedrag.setValue(4);
    c.HOOpleiding.setValue(5);
    d.algemeen().BurgerlijkeStaat.setValue(2);

    AnalyseInkomenDataT &ink = d.h().InkomenGegevens.getObject();
    ink.SpecInkomenClient.InkomenLoon.setValue(true);
    ink.LoonInkomensClient.addNew();
    InkomenItemDataT &loon = ink.LoonInkomensClient.getObjects(0);
    loon.Inkomen.setValue(45000.0);
    loon.InkomenTermijn.setValue(5);
    loon.SoortDienstverband.setValue(1);

    d.specificatie().HuidigeWoonSituatieClient.setValue(2);
    d.h().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(950.75);

    OnderpandItemDataT &o = d.h().OnderpandGegevens.getObject().Onderpand.getObject();
    o.VVW.setValue(400000.0);
    o.Executiewaarde.setValue(360000.0);
    o.WOZwaarde.setValue(380000.0);
    o.Bouwjaar.setValue(1998);
    o.SoortWoning.setValue(1);
    o.Postcode.setValue(QStringLiteral("3511 AB"));

    HypotheekBerekeningItemDataT &b = *d.berekening;
    b.SoortScenario.setValue(1);
    b.ArrangementId.setValue(QStringLiteral("DEMO-ARR"));
    b.Ingangsdatum.setValue(DateFromQDate(QDate(2027, 2, 1)));
    BestaandeBouwDataT &f = b.AankoopBestaandeBouw.getObject();
    f.Koopsom.setValue(395000.0);
    f.EigenGeld.setValue(20000.5);
    f.Afsluitprovisie.setValue(0.5);
    f.HypothecaireInschrijving.setValue(450000.0);

    LeningdeelDataT &een = d.deel(0);
    een.Arrangement.setValue(QStringLiteral("DEMO-ANN"));
    een.Soort.setValue(SoortHypotheekT(1));
    een.Looptijd.setValue(30);
    een.BedragBox1.setValue(300000.9);
    een.Rente.setValue(4.5);
    een.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));

    LeningdeelDataT &twee = d.deel(1);
    twee.Arrangement.setValue(QStringLiteral("DEMO-BEL"));
    twee.Soort.setValue(SoortHypotheekT(6));
    twee.Looptijd.setValue(30);
    twee.BedragBox1.setValue(75000.0);
    twee.Rente.setValue(4.0);
    BeleggingsrekeningDataT &rek = twee.BelegingsRekening.getObject();
    rek.Product.setValue(QStringLiteral("XXXXBEL"));
    rek.Einddoel.setValue(75000.0);
    rek.Koerswinst.setValue(4.0);
    rek.Looptijd.setValue(30);
    return d;
}

} // namespace dwhtest
