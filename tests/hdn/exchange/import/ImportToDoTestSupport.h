#pragma once

// Imported applications on a dossier database of their own (SQLite or
// PostgreSQL) with a fixed clock: documents are built from parts, imported
// by a controller of office KANTOOR1, and the dossier is read back as stored.

#include "hdn/exchange/import/ImportToDoBestand.h"
#include "hdn/exchange/import/ImportToDoStappen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "persistence/DatabaseConnectie.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"

#include "core/base/Dates.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace importtodo_test {

using namespace hypotheek_test;
using namespace hdn_test;

// One document: the root, the header and intermediary parts and the rest.
struct DocumentT
{
    QString root = QStringLiteral("HBSBestand");
    QString volgNr = QStringLiteral("<AanvraagVolgNr/>");
    QString versie = QStringLiteral("<AanvraagVersie>2</AanvraagVersie>");
    QString tussenpersoon = QStringLiteral("<TussenPersoon><TussenpersoonNr>T42</TussenpersoonNr></TussenPersoon>");
    QString gevers = QStringLiteral("<Hypotheekgever><RefPartijNAWData IDREF=\"ref1\"/></Hypotheekgever>");
    QString partijen = QStringLiteral("<PartijNAWData ID=\"ref1\"><AchterNaam>Jansen</AchterNaam>"
                                      "<Postcode>1234AB</Postcode><HuisNr>1</HuisNr></PartijNAWData>");
    QString rest;

    QByteArray xml() const
    {
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + root + QStringLiteral("><Header>") +
                volgNr + versie + QStringLiteral("</Header>") + tussenpersoon + gevers + partijen + rest +
                QStringLiteral("</") + root + QLatin1Char('>'))
            .toUtf8();
    }
};

// Two applicants at one address, each with the given Hypotheekgever contents.
inline DocumentT tweeAanvragers(const QString &aClient = {}, const QString &aPartner = {})
{
    DocumentT d;
    d.gevers = QStringLiteral("<Hypotheekgever><RefPartijNAWData IDREF=\"ref1\"/>") + aClient +
               QStringLiteral("</Hypotheekgever><Hypotheekgever><RefPartijNAWData IDREF=\"ref2\"/>") + aPartner +
               QStringLiteral("</Hypotheekgever>");
    d.partijen += QStringLiteral("<PartijNAWData ID=\"ref2\"><AchterNaam>Pietersen</AchterNaam>"
                                 "<Postcode>1234AB</Postcode><HuisNr>1</HuisNr></PartijNAWData>");
    return d;
}

inline QString datum(const char *aNaam, int aDag, int aMaand, int aJaar)
{
    return QStringLiteral("<%1><Dag>%2</Dag><Maand>%3</Maand><Jaar>%4</Jaar></%1>")
        .arg(QLatin1String(aNaam))
        .arg(aDag)
        .arg(aMaand)
        .arg(aJaar);
}

class ImportToDoFixtureT : public HDNDossierFixtureT
{
protected:
    ImportToDoFixtureT() : HDNDossierFixtureT(46100.5) {} // 19 March 2026, noon

    void SetUp() override
    {
        HDNDossierFixtureT::SetUp();
        if (IsSkipped())
            return;
        QDir().mkpath(uitvoer());
    }

    QString uitvoer() const { return path("uitvoer"); }

    HypotheekDatabaseT &kantoorDb()
    {
        db().setZoekBereik(DossierZoekBereikT{QStringLiteral("KANTOOR1"), false});
        return db();
    }
    ImportToDoOmgevingT omgeving() { return ImportToDoOmgevingT{&kantoorDb(), uitvoer(), QStringLiteral("Importeur")}; }

    // Imports one document with a controller of its own; fHypotheekId and
    // fFouten keep what it reported.
    ImportToDoUitkomstT importeer(const DocumentT &aDoc, bool isToDo = false,
                                  const QString &aNaam = QStringLiteral("aanvraag.xml"))
    {
        ImportToDoWizardControllerT controller(omgeving());
        controller.OnImportFout = [this](const QString &aTekst) { fFouten << aTekst; };
        const ImportToDoUitkomstT uitkomst = controller.ImportToDoBestand(aDoc.xml(), isToDo, aNaam);
        fHypotheekId = controller.laatsteHypotheekId();
        return uitkomst;
    }

    // The dossier of the last import as stored, with its newest calculation.
    NewDossierDataT &geimporteerd()
    {
        fGelezen = leesOpnieuw(fHypotheekId);
        if (!fGelezen)
            throw std::runtime_error("dossier not stored");
        return dossier(*fGelezen);
    }
    static HypotheekBerekeningItemDataT &nieuwste(NewDossierDataT &aDossier)
    {
        return aDossier.Scenarios.getHypotheekBerekening(aDossier.Scenarios.getCount() - 1);
    }
    static HuidigeSituatieDataT &hs(NewDossierDataT &aDossier) { return aDossier.HuidigeSituatie.getHuidigeSituatie(); }
    static AnalyseAlgemeenDataT &algemeen(NewDossierDataT &aDossier)
    {
        return hs(aDossier).AlgemeneGegevens.getAnalyseAlgemeen();
    }
    static AnalyseInkomenDataT &inkomen(NewDossierDataT &aDossier)
    {
        return hs(aDossier).InkomenGegevens.getAnalyseInkomen();
    }
    static SpecificatieOnderpandFieldT &spec(NewDossierDataT &aDossier)
    {
        return hs(aDossier).OnderpandGegevens.getSpecificatiegegevens();
    }
    static HSKoopFieldT &koop(NewDossierDataT &aDossier, bool isClient)
    {
        return (isClient ? hs(aDossier).HuidigeWoonsituatieClient : hs(aDossier).HuidigeWoonsituatiePartner)
            .getHuidigeWoonsituatie()
            .Koop;
    }

    int aantalDossiers()
    {
        auto rows = db().directeVerbinding().selectSQL(QStringLiteral("select count(*) from Hypotheek"), {});
        return rows && !rows->isEof() ? rows->getFieldValues(0).toInt() : -1;
    }

    QString fHypotheekId;
    QStringList fFouten;
    std::unique_ptr<BDEObjectTreeStorageT> fGelezen;
};

} // namespace importtodo_test
