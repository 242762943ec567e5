// The header step: dates, partner, the kind of calculation by the
// application's version, the description, and the addresses the current
// home step compares.

#include "core/base/Clock.h"
#include "hdn/exchange/import/ImportToDoElementen.h"
#include "hdn/exchange/import/ImportToDoStappen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include <cmath>

namespace importtodo {

namespace {

// AanvraagVersie 1 to 8 and the kind of calculation it gives.
constexpr int kSoortPerVersie[] = {0, 1, 4, 2, 3, 7, 7, 9};

void zetVersie(ImportToDoStapT &s, int aVersie)
{
    s.w.versie1 = aVersie == 1;
    s.w.versie2 = aVersie == 2;
    s.w.versie3tot6 = aVersie >= 3 && aVersie <= 6;
    // Outside 1 to 8 the new calculation keeps its kind.
    if (aVersie < 1 || aVersie > 8)
        return;
    s.berekening.SoortScenario.setValue(kSoortPerVersie[aVersie - 1]);
    // The list shows the kind of the calculation made current.
    s.dossier.BrowseOnlySoortAanvraag.setValue(kSoortPerVersie[aVersie - 1]);
    if (aVersie == 7)
        s.dossier.HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getSpecificatiegegevens()
            .EersteHypotheekBestaandeWoning.setValue(true);
}

} // namespace

void kopStap(ImportToDoStapT &s)
{
    s.w.context = QStringLiteral("Header");
    const QDomElement header = kind(s.root, QStringLiteral("Header"));
    if (header.isNull())
        throw EImportToDoFout(QStringLiteral("Het bestand bevat geen Header"));
    const QDomElement tussenpersoon = kind(s.root, QStringLiteral("TussenPersoon"));
    if (tussenpersoon.isNull())
        throw EImportToDoFout(QStringLiteral("Het bestand bevat geen TussenPersoon"));
    s.w.versie1 = false;
    s.w.versie2 = false;
    s.w.huidigObjectAanwezig = false;

    // A stored dossier keeps the date it was made.
    const TDateTime nu = Now();
    if (s.w.nieuwDossier)
        s.dossier.AanmaakDatum.setValue(nu);
    s.dossier.WijzigingsDatum.setValue(nu);
    AnalyseAlgemeenDataT &algemeen = s.dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.PartnerAanwezig.setValue(s.w.partnerAanwezig);

    const QDomElement versie = kind(header, QStringLiteral("AanvraagVersie"));
    if (!versie.isNull()) {
        const std::optional<int> v = geheel(header, QStringLiteral("AanvraagVersie"));
        if (!v)
            throw EImportToDoFout(QStringLiteral("AanvraagVersie is leeg"));
        zetVersie(s, *v);
    }

    const QString soort = s.w.isToDo ? QStringLiteral("Import ToDoBestand") : QStringLiteral("Import HBSBestand");
    const QDomElement nummer = kind(tussenpersoon, QStringLiteral("TussenpersoonNr"));
    const QString omschrijving = nummer.isNull() ? soort : soort + QStringLiteral(" voor ") + nummer.text();
    algemeen.Omschrijving.setValue(omschrijving);
    s.dossier.BrowseOnlyOmschrijving.setValue(omschrijving);

    for (const QDomElement &object : kinderen(s.root, QStringLiteral("HuidigObject"))) {
        s.w.huidigObjectAanwezig = true;
        if (const auto t = tekst(object, QStringLiteral("Postcode")))
            s.w.huidigPostcode = *t;
        if (const auto t = tekst(object, QStringLiteral("HuisNr")))
            s.w.huidigHuisNr = *t;
    }
    for (const QDomElement &partij : kinderen(s.root, QStringLiteral("PartijNAWData"))) {
        const QString id = partij.attribute(QStringLiteral("ID"));
        QString *postcode = id == QLatin1String("ref1") ? &s.w.clientPostcode
                            : id == QLatin1String("ref2") ? &s.w.partnerPostcode : nullptr;
        QString *huisNr = id == QLatin1String("ref1") ? &s.w.clientHuisNr
                          : id == QLatin1String("ref2") ? &s.w.partnerHuisNr : nullptr;
        if (!postcode)
            continue;
        if (const auto t = tekst(partij, QStringLiteral("Postcode")))
            *postcode = *t;
        if (const auto t = tekst(partij, QStringLiteral("HuisNr")))
            *huisNr = *t;
    }
}

double rondBankiers(double aWaarde) { return std::nearbyint(aWaarde); }

} // namespace importtodo
