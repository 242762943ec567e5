// The message writer on the reference dossier: the routes (an export, the
// HDN client, FTP), the validation and what it leaves in the dossier, the
// placeholders and notices, the envelope in the HDN client's one out folder,
// and the texts for the adviser; on SQLite and PostgreSQL for the storage
// the writer saves.

#include "core/base/Exceptions.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/exchange/HDNBerichtKop.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "hdn/exchange/HDNPlaatsing.h"
#include "hdn/exchange/HDNValidatie.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelInkomen.h"
#include "products/constants/ProductInfo.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_bericht_xml_test {

using namespace hdn_test;
using hypotheek_test::EngineT;

namespace {

const TDateTime kNu = MakeDate(15, 6, 2026) + 0.5;

QByteArray lees(const QString &aPad)
{
    QFile file(aPad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDomElement wortelVan(const QByteArray &anInhoud)
{
    QDomDocument d;
    d.setContent(anInhoud);
    return d.documentElement();
}

QStringList kinderen(const QDomElement &anElement)
{
    QStringList namen;
    for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    return namen;
}

class HDNBerichtXMLTest : public HDNDossierFixtureT
{
protected:
    HDNBerichtXMLTest() : HDNDossierFixtureT(kNu) {}

    void SetUp() override
    {
        HDNDossierFixtureT::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(fMap.isValid());
        QDir().mkpath(pad("hdn/etc"));
        fOmgeving.rapportUitvoerMap = [this] { return pad("uitvoer"); };
        fOmgeving.kantoor = [this](const QString &) {
            return HDNKantoorMappenT{fHDNMap, QString()};
        };
        // The demonstration extranet sender beside the test program.
        fOmgeving.programmaMap = [] { return tarvo::test::programmaMap(); };
        fOmgeving.start = [](const QString &, const QStringList &) { return false; };
        fOmgeving.verzekeringInfo =
            [this](const QString &aProduct) -> std::unique_ptr<VerzekeringInfoBBT> {
            auto info = std::make_unique<VerzekeringInfoBBT>();
            info->code = aProduct;
            info->HDNLXVersie = fLXVersie;
            info->HDNOntvangercode = QStringLiteral("654321");
            return info;
        };
        fOmgeving.inkoopCombinatieNummer = [](const QString &, const QString &aNaam) {
            return aNaam == QLatin1String("Demonstratie Inkoop") ? QStringLiteral("777777")
                                                                 : QString();
        };
        fOmgeving.helpdeskEmail = [] { return QStringLiteral("helpdesk@demonstratie.example"); };
        fOmgeving.helpdeskTelefoon = [] { return QStringLiteral("088-1111111"); };
        fOmgeving.hdnLeverancierTelefoon = [] { return QStringLiteral("030-2222222"); };
        fOmgeving.toon = [this](const QString &aTekst) { fGetoond << aTekst; };
        fOmgeving.vraag = [this](const QString &aVraag) {
            fGevraagd << aVraag;
            return true;
        };
        fOmgeving.openAdres = [this](const QString &anAdres) {
            fGeopend << anAdres;
            return true;
        };
        fStorage = db().newDossier();
        dossier(*fStorage).initialiseNew(false, QStringLiteral("KANTOOR1"));
        fStorage->save();
    }

    QString pad(const QString &aRelatief) const { return QDir(fMap.path()).filePath(aRelatief); }

    // The HDN software is installed: the validator runs.
    void metHDNSoftware()
    {
        QFile prm(pad("hdn/etc/hdn.prm"));
        ASSERT_TRUE(prm.open(QIODevice::WriteOnly));
        prm.write("InstallDir=/opt/hdn/\r\n");
    }

    // A prepared message of lender aCode; aZet makes it a life application.
    GeschrevenBerichtT &bericht(const char *aCode = "DL",
                                void (*aZet)(GeschrevenBerichtT &) = nullptr)
    {
        fBericht = std::make_unique<GeschrevenBerichtT>(QString::fromLatin1(aCode));
        if (aZet)
            aZet(*fBericht);
        // Stamps of this test alone: the names do not depend on other tests.
        fBericht->object.setStempels(std::make_shared<HDNBestandsStempelsT>());
        fOmgeving.definitieMap = [this] { return fBericht->map.path(); };
        EXPECT_TRUE(fBericht->object.PrepareMessage(fBericht->opties))
            << fBericht->meldingen.join(' ').toStdString();
        return *fBericht;
    }

    NewDossierDataT &referentie() { return *fBericht->dossier; }

    struct RouteT
    {
        bool viaFTP = false;
        bool naarClient = true;
        bool alsBestand = false;
        QString doel;
        bool zonderValidatie = false;
        bool naarTool = false;
    };

    void schrijf(const RouteT &aRoute)
    {
        HDNBerichtXMLT schrijver(
            QStringLiteral("KANTOOR1"), [this](const QString &aTekst) { fMeldingen << aTekst; },
            fOmgeving);
        const HDNBerichtOptiesT &o = fBericht->opties;
        schrijver.WriteHDNBericht(aRoute.viaFTP, aRoute.naarClient, aRoute.naarTool,
                                  aRoute.alsBestand, o.aLevenAanvraag, o.aGemengdeVerzekering,
                                  QStringLiteral("0"), aRoute.doel, fBericht->object,
                                  o.aRisicoAanvraag, o.aRisicoVerzekering, referentie(),
                                  fStorage.get(), aRoute.zonderValidatie);
        fNaam = schrijver.Bestandsnaam();
        fResultaat = schrijver.Resultaat();
    }

    int historie() { return blok(referentie()).HDNStatusHistory.getCount(); }
    HDNStatusHistoryItemDataT &laatste()
    {
        StatusHDNDataT &b = blok(referentie());
        return b.HDNStatusHistory.getStatusHistory(b.HDNStatusHistory.getCount() - 1);
    }
    int status() { return blok(referentie()).HDNStatus.getValue(); }
    QString outMap() const { return HDNClientOutMap(fHDNMap); }
    // The envelope files of the out folder.
    QStringList enveloppen() const
    {
        return QDir(outMap()).entryList({QStringLiteral("*.SBF")}, QDir::Files);
    }

    QTemporaryDir fMap;
    QString fHDNMap = pad("hdn");
    int fLXVersie = -1;
    HDNBerichtOmgevingT fOmgeving;
    std::unique_ptr<GeschrevenBerichtT> fBericht;
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    QStringList fMeldingen;
    QStringList fGetoond;
    QStringList fGevraagd;
    QStringList fGeopend;
    QString fNaam;
    QString fResultaat;
};

} // namespace

TEST_P(HDNBerichtXMLTest, AnExportStartsWithTheNoticesAndEndsWithTheOrganisationsSection)
{
    metHDNSoftware();
    bericht();
    const QString doel = pad("export/aanvraag.xml");
    schrijf({false, false, true, doel, false});

    const QByteArray inhoud = lees(doel);
    ASSERT_FALSE(inhoud.isEmpty()) << fGetoond.join('|').toStdString();
    const qsizetype wortel = inhoud.indexOf("<OfferteAanvraag");
    ASSERT_GE(wortel, 0);
    const qsizetype naWortel = inhoud.indexOf('>', wortel) + 1;
    const QByteArray eerste = HDNSchrijfTeksten::kEersteNotitie.toUtf8();
    const QByteArray tweede = HDNTweedeNotitie(QStringLiteral("helpdesk@demonstratie.example"),
                                               QStringLiteral("088-1111111"))
                                  .toUtf8();
    EXPECT_EQ(inhoud.mid(naWortel, eerste.size() + tweede.size()), eerste + tweede);
    EXPECT_TRUE(tweede.contains("helpdesk@demonstratie.example") && tweede.contains("088-1111111"));
    EXPECT_FALSE(inhoud.contains("Comment1"));
    EXPECT_FALSE(inhoud.contains("Comment2"));
    const QStringList namen = kinderen(wortelVan(inhoud));
    ASSERT_FALSE(namen.isEmpty());
    EXPECT_EQ(namen.first(), QStringLiteral("Header"));
    EXPECT_EQ(namen.last(), QStringLiteral("WFD"));
    EXPECT_EQ(namen.count(QStringLiteral("WFD")), 1);
    // Valid: no status change, and nothing but the export was written.
    EXPECT_EQ(historie(), 0);
    EXPECT_TRUE(fGetoond.isEmpty()) << fGetoond.join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(outMap()));
}

TEST_P(HDNBerichtXMLTest, AnExportFailingValidationLeavesNoFileAndRecordsStatus14Only)
{
    // Without the HDN software the validator cannot pass a message.
    bericht();
    HypotheekBerekeningVervolgItemDataT &vervolg = fBericht->berekening().getScenariosVervolg();
    vervolg.HDNAXAanvraagVersieNr.setValue(3);
    vervolg.AXHDNStatus.setValue(1);
    const QString doel = pad("export/aanvraag.xml");
    schrijf({false, false, true, doel, false});

    EXPECT_FALSE(QFileInfo::exists(doel));
    EXPECT_EQ(status(), HDNSchrijfStatus::kValidatieMislukt);
    ASSERT_EQ(historie(), 1);
    EXPECT_EQ(laatste().Document.getValue(), QStringLiteral("VX_") + fNaam);
    EXPECT_TRUE(fNaam.startsWith(QLatin1String("AX")) && fNaam.endsWith(QLatin1String(".xml")));
    EXPECT_EQ(laatste().Status.getValue(), HDNSchrijfStatus::kValidatieMislukt);
    // The counters of a sent application stay as they were.
    EXPECT_EQ(vervolg.HDNAXAanvraagVersieNr.getValue(), 3);
    EXPECT_EQ(vervolg.AXHDNStatus.getValue(), 1);

    // An earlier export of that name is removed before writing: whoever
    // picks the file up must not take the old message for this one.
    QDir().mkpath(pad("export"));
    {
        QFile eerder(doel);
        ASSERT_TRUE(eerder.open(QIODevice::WriteOnly));
        eerder.write("eerdere export");
    }
    ASSERT_TRUE(fBericht->object.PrepareMessage(fBericht->opties));
    schrijf({false, false, true, doel, false});
    EXPECT_FALSE(QFileInfo::exists(doel));
    EXPECT_EQ(historie(), 2);
    EXPECT_TRUE(QDir(pad("uitvoer/Temp")).entryList(QDir::Files).isEmpty());
}

namespace {

// Beside the reference client's two jobs a third, a business and an
// unspecified income: five work situations for the four places of the
// message.
void metVijfWerksituaties(GeschrevenBerichtT &b)
{
    AnalyseInkomenDataT &inkomen =
        b.dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenClient.getInkLoon(2).setValue(true);
    InkomenItemDataT &derde = inkomen.LoonInkomensClient.getItems(2);
    derde.SoortDienstverband.setValue(0);
    derde.Inkomen.setValue(800.0);
    derde.NaamWerkgever.setValue(QStringLiteral("Demonstratie Sportschool"));
    derde.DatumInDienst.setValue(MakeDate(1, 1, 2021));
    inkomen.SpecInkomenClient.InkomenZelfstandige.setValue(true);
    ZelfstandigInkomenGegevensFieldT &onderneming =
        inkomen.ZelfstandigInkomenGegevens.getObject().ClientGegevens;
    onderneming.NaamOnderneming.setValue(QStringLiteral("Jan Advies"));
    onderneming.StartDatumOnderneming.setValue(MakeDate(1, 1, 2020));
    onderneming.Bedrag3.setValue(6000.0);
    inkomen.SpecInkomenClient.Inkomen.setValue(3000.0);
}

} // namespace

TEST_P(HDNBerichtXMLTest, AMessageWithMoreJobsThanItHoldsIsRefusedOnEveryRouteAndNothingIsPlaced)
{
    metHDNSoftware();
    const QString doel = pad("export/aanvraag.xml");
    struct GevalT
    {
        const char *naam;
        RouteT route;
    };
    const GevalT gevallen[] = {
        {"HDN client", {false, true, false, QString(), false}},
        {"FTP", {true, false, false, QString(), false}},
        {"zonder validatie", {false, true, false, QString(), true}},
        {"export", {false, false, true, doel, false}},
        {"back-office tool", {false, false, false, QString(), false, true}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        bericht("DL", &metVijfWerksituaties);
        ASSERT_FALSE(fBericht->object.IsVerzendbaar());
        const QString bevinding =
            HDNTeVeelBevinding(QStringLiteral("Hypotheekgever.Werksituatie"), 5, 4);
        ASSERT_TRUE(fBericht->object.Bevindingen().contains(bevinding))
            << fBericht->object.Bevindingen().join('|').toStdString();
        // An earlier export of the name goes, the refused one never comes.
        QDir().mkpath(pad("export"));
        {
            QFile eerder(doel);
            ASSERT_TRUE(eerder.open(QIODevice::WriteOnly));
            eerder.write("eerdere export");
        }
        const int statusVoor = status();
        try {
            schrijf(g.route);
            ADD_FAILURE() << "niet geweigerd";
        } catch (const ETarvoError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Het HDN-bericht is niet gemaakt")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(bevinding)) << e.message().toStdString();
        }
        EXPECT_EQ(QFileInfo::exists(doel), !g.route.alsBestand);
        EXPECT_TRUE(QDir(outMap()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(GetDossierHDNDir(pad("uitvoer"), referentie().HypotheekId.getValue()))
                        .entryList({QStringLiteral("AX*")}, QDir::Files)
                        .isEmpty());
        EXPECT_TRUE(QDir(pad("uitvoer/Temp")).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(status(), statusVoor);
        EXPECT_EQ(historie(), 0);
        QFile::remove(doel);
    }
}

TEST_P(HDNBerichtXMLTest, ANormalSendFailingValidationTakesBackTheApplicationsVersion)
{
    bericht();
    HypotheekBerekeningVervolgItemDataT &vervolg = fBericht->berekening().getScenariosVervolg();
    vervolg.HDNAXAanvraagVersieNr.setValue(3);
    vervolg.AXHDNStatus.setValue(1);
    fBericht->berekening().HOVerzendDatum.setValue(MakeDate(1, 1, 2026));
    schrijf({false, true, false, QString(), false});

    EXPECT_EQ(vervolg.HDNAXAanvraagVersieNr.getValue(), 2);
    EXPECT_EQ(vervolg.AXHDNStatus.getValue(), 0);
    EXPECT_DOUBLE_EQ(fBericht->berekening().HOVerzendDatum.getValue(), kNu);
    EXPECT_EQ(status(), HDNSchrijfStatus::kValidatieMislukt);
    ASSERT_EQ(historie(), 1);
    EXPECT_EQ(laatste().Document.getValue(), QStringLiteral("VX_") + fNaam);
    // Never placed.
    EXPECT_FALSE(QFileInfo::exists(QDir(outMap()).filePath(fNaam)));
    EXPECT_TRUE(enveloppen().isEmpty());
}

TEST_P(HDNBerichtXMLTest, ATermLifeApplicationFailingValidationMarksThePolicy)
{
    bericht("XX", &alsLevenRisico);
    RisicoVerzekeringDataT &polis = *fBericht->opties.aRisicoVerzekering;
    polis.HDNLXORVaanvraagVersieNr.setValue(2);
    schrijf({false, true, false, QString(), false});

    EXPECT_EQ(polis.HDNStatusRisicoVerz.getValue(), HDNSchrijfStatus::kValidatieMislukt);
    EXPECT_EQ(polis.HDNLXORVaanvraagVersieNr.getValue(), 1);
    EXPECT_EQ(status(), HDNSchrijfStatus::kValidatieMislukt);
}

TEST_P(HDNBerichtXMLTest, ATermLifeProductWithoutVersionIsWrittenInVersion80ForItsReceiver)
{
    fLXVersie = -1;
    bericht("XX", &alsLevenRisico);
    schrijf({false, true, false, QString(), true});

    EXPECT_EQ(fBericht->object.HuidigeHDNVersie(), 80);
    EXPECT_TRUE(fNaam.startsWith(QLatin1String("LX654321_"))) << fNaam.toStdString();
    const QByteArray geplaatst = lees(QDir(outMap()).filePath(fNaam));
    const QDomElement wortel = wortelVan(geplaatst);
    EXPECT_EQ(wortel.tagName(), QStringLiteral("LevenAanvraag"));
    EXPECT_EQ(wortel.attributes().count(), 0);
    EXPECT_EQ(status(), HDNSchrijfStatus::kRisicoKlaargezet);
}

TEST_P(HDNBerichtXMLTest, TheDemonstrationInstallationValidatesAndPlacesTheApplication)
{
    bericht();
    fHDNMap = HDNDemonstratieMap(pad("data"));
    const QStringList problemen = MaakHDNDemonstratieInstallatie(fHDNMap, fBericht->map.path());
    ASSERT_TRUE(problemen.isEmpty()) << problemen.join('|').toStdString();
    // A second start finds it complete.
    EXPECT_TRUE(MaakHDNDemonstratieInstallatie(fHDNMap, fBericht->map.path()).isEmpty());
    schrijf({false, true, false, QString(), false});

    ASSERT_FALSE(fNaam.isEmpty());
    const QByteArray geplaatst = lees(QDir(fHDNMap).filePath(QStringLiteral("outdir/") + fNaam));
    ASSERT_FALSE(geplaatst.isEmpty()) << fGetoond.join('|').toStdString() << fMeldingen.join('|').toStdString();
    EXPECT_EQ(enveloppen().size(), 1);
    EXPECT_EQ(status(), HDNSchrijfStatus::kKlaargezet);
    ASSERT_EQ(historie(), 1);
    // Checked once more, on its own, against the installation's schema of
    // the definition it was written from.
    const QString schemaNaam = QFileInfo(fBericht->object.DefinitieBestand()).completeBaseName() +
                               QStringLiteral(".xsd");
    const QByteArray schema = lees(QDir(fHDNMap).filePath(QStringLiteral("schemas/") + schemaNaam));
    ASSERT_FALSE(schema.isEmpty()) << schemaNaam.toStdString();
    EXPECT_EQ(ControleerHDNBericht(geplaatst, schema), QStringList());
}

TEST_P(HDNBerichtXMLTest, APlacedMessageGetsItsEnvelopeInTheOneOutFolder)
{
    // The HDN client made its out folder in capitals: message and envelope
    // both go there, and no second out folder appears.
    ASSERT_TRUE(QDir(fHDNMap).mkdir(QStringLiteral("OUTDIR")));
    metHDNSoftware();
    bericht();
    schrijf({false, true, false, QString(), false});

    ASSERT_FALSE(fNaam.isEmpty());
    EXPECT_EQ(QDir(fHDNMap).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("etc"), QStringLiteral("OUTDIR")}));
    const QString outdir = QDir(fHDNMap).filePath(QStringLiteral("OUTDIR"));
    const QByteArray geplaatst = lees(QDir(outdir).filePath(fNaam));
    ASSERT_FALSE(geplaatst.isEmpty()) << fGetoond.join('|').toStdString();
    EXPECT_FALSE(geplaatst.contains("Comment1"));
    EXPECT_FALSE(geplaatst.contains("Comment2"));
    EXPECT_FALSE(geplaatst.contains("<!--"));
    EXPECT_FALSE(geplaatst.contains("WFD"));
    EXPECT_EQ(kinderen(wortelVan(geplaatst)).first(), QStringLiteral("Header"));

    const QStringList sbf = enveloppen();
    ASSERT_EQ(sbf.size(), 1);
    EXPECT_TRUE(sbf.first().startsWith(QLatin1String("XML_AX")));
    const QString envelop = QString::fromUtf8(lees(QDir(outdir).filePath(sbf.first())));
    EXPECT_EQ(envelop, QStringLiteral("NAME=") +
                           QDir::toNativeSeparators(QDir(outdir).filePath(fNaam)) +
                           QStringLiteral("\r\nDEST=") + fNaam.mid(2, 6) + QStringLiteral("\r\n"));
    EXPECT_EQ(status(), HDNSchrijfStatus::kKlaargezet);
    EXPECT_EQ(historie(), 1);
    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join('|').toStdString();
}

TEST_P(HDNBerichtXMLTest, TheEnvelopeNamesThePurchasingCombinationOrTheFixedSender)
{
    struct GevalT
    {
        const char *code;
        bool viaInkoop;
        const char *bestemming;
    };
    const GevalT gevallen[] = {
        {"DL", true, "777777"}, {"MT", false, "319668"}, {"MT", true, "319668"}};
    // One program's stamps: every message gets a name of its own.
    auto stempels = std::make_shared<HDNBestandsStempelsT>();
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(std::string(geval.code) + (geval.viaInkoop ? " via inkoop" : ""));
        for (const QString &sbf : enveloppen())
            QFile::remove(QDir(outMap()).filePath(sbf));
        bericht(geval.code);
        fBericht->object.setStempels(stempels);
        fBericht->berekening().VerzendenNaarInkoopCombinatievinkje.setValue(geval.viaInkoop);
        fBericht->berekening().GekozenInkoopCombinatie.setValue(
            QStringLiteral("Demonstratie Inkoop"));
        schrijf({false, true, false, QString(), true});
        const QStringList sbf = enveloppen();
        ASSERT_EQ(sbf.size(), 1) << fGetoond.join('|').toStdString();
        const QString envelop = QString::fromUtf8(lees(QDir(outMap()).filePath(sbf.first())));
        EXPECT_TRUE(envelop.endsWith(QStringLiteral("\r\nDEST=") + QLatin1String(geval.bestemming) +
                                     QStringLiteral("\r\n")))
            << envelop.toStdString();
    }
}

TEST_P(HDNBerichtXMLTest, AWrongHDNFolderSaysSoAndLeavesTheEarlierStatus)
{
    fHDNMap = pad("bestaat-niet");
    bericht();
    blok(referentie()).HDNStatus.setValue(5);
    schrijf({false, true, false, QString(), true});

    EXPECT_EQ(fResultaat, HDNSchrijfTeksten::kHDNPathOnjuist);
    EXPECT_EQ(fGetoond, QStringList{HDNSchrijfTeksten::kHDNPathOnjuist});
    // Not placed: no "klaargezet", no history row, no envelope.
    EXPECT_EQ(status(), 5);
    EXPECT_EQ(historie(), 0);
    EXPECT_FALSE(QFileInfo::exists(fHDNMap));
}

TEST_P(HDNBerichtXMLTest, AMessageNeverReplacesAFileOfItsNameInTheOutFolder)
{
    bericht();
    // Two sends in the same second with stamps that start over give the
    // same name; the first file must survive the second send.
    schrijf({false, true, false, QString(), true});
    const QString eerste = QDir(outMap()).filePath(fNaam);
    ASSERT_TRUE(QFileInfo::exists(eerste));
    {
        QFile f(eerste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("eerder bericht");
    }
    const int rijen = historie();
    const int enveloppenVoor = enveloppen().size();
    blok(referentie()).HDNStatus.setValue(7);

    ASSERT_TRUE(fBericht->object.PrepareMessage(fBericht->opties));
    fBericht->object.setStempels(std::make_shared<HDNBestandsStempelsT>());
    schrijf({false, true, false, QString(), true});

    ASSERT_EQ(QDir(outMap()).filePath(fNaam), eerste);
    EXPECT_EQ(lees(eerste), QByteArray("eerder bericht"));
    EXPECT_TRUE(fResultaat.contains(QStringLiteral("bestaat al"))) << fResultaat.toStdString();
    EXPECT_EQ(status(), 7);
    EXPECT_EQ(historie(), rijen);
    EXPECT_EQ(enveloppen().size(), enveloppenVoor);
}

TEST_P(HDNBerichtXMLTest, AnFTPSendGetsNoEnvelope)
{
    bericht();
    schrijf({true, false, false, QString(), true});
    EXPECT_TRUE(enveloppen().isEmpty());
    EXPECT_TRUE(fResultaat.contains(QStringLiteral("via FTP"))) << fResultaat.toStdString();
    EXPECT_EQ(status(), HDNSchrijfStatus::kKlaargezet);
}

TEST_P(HDNBerichtXMLTest, AnOnderlingeApplicationGoesToTheExtranetWhoseAddressIsOfferedOnce)
{
    // No HDN software: the extranet's applications are not validated.
    bericht("XX", &alsLevenGemengd);
    fBericht->spaarPolis().Product.setValue(QStringLiteral("OL76"));
    schrijf({false, true, false, QString(), false});

    ASSERT_TRUE(fNaam.startsWith(QLatin1String("LX"))) << fNaam.toStdString();
    const QString adres =
        QStringLiteral("https://extranet.demonstratie.invalid/onderlinge/wp/") + fNaam;
    EXPECT_EQ(fGetoond, QStringList{QStringLiteral(
                            "De aanvraag is verstuurd naar het extranet van de maatschappij. ")});
    EXPECT_EQ(fGevraagd, QStringList{HDNSchrijfTeksten::kNaarExtranet});
    EXPECT_EQ(fGeopend, QStringList{adres});
    EXPECT_TRUE(enveloppen().isEmpty());
    EXPECT_EQ(status(), HDNPlaatsingStatus::kOpExtranet);
}

TEST_P(HDNBerichtXMLTest, TheToolRouteKeepsTheNoticesAndChangesNoStatus)
{
    bericht();
    blok(referentie()).HDNStatus.setValue(5);
    schrijf({false, false, false, QString(), false, true});

    const QByteArray geplaatst = lees(pad("uitvoer/OstrikTool/") + fNaam);
    ASSERT_FALSE(geplaatst.isEmpty()) << fMeldingen.join('|').toStdString();
    EXPECT_TRUE(geplaatst.contains(HDNSchrijfTeksten::kEersteNotitie.toUtf8()));
    EXPECT_TRUE(geplaatst.contains("helpdesk@demonstratie.example"));
    EXPECT_FALSE(geplaatst.contains("Comment1"));
    EXPECT_FALSE(geplaatst.contains("WFD"));
    EXPECT_EQ(fMeldingen, QStringList{HDNPlaatsingTeksten::kOstrikGelukt});
    EXPECT_EQ(status(), 5);
    EXPECT_EQ(historie(), 0);
    // The work file in "Temp" never stays behind.
    EXPECT_TRUE(QDir(pad("uitvoer/Temp")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(enveloppen().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNBerichtXMLTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         hypotheek_test::engineName);

// ---- texts and conversions
// ------------------------------------------------------------------------

TEST(HDNBerichtXMLTeksten, TheValidationCodesShowTheirExplanationAndHelpDesk)
{
    const QString dravelin = QStringLiteral(
        "Het bericht kan niet verzonden worden.\rBel de Helpdesk van Dravelin: 088-1");
    const struct
    {
        int code;
        QString tekst;
    } gevallen[] = {
        {1032, QStringLiteral(
                   "HDN Validatie fout: 1032 - Het te valideren bericht is geen XML bestand.\r") +
                   dravelin},
        {1031,
         QStringLiteral(
             "HDN Validatie fout: 1031 - Er zijn geen HDN schema's gevonden waartegen gevalideerd "
             "kan "
             "worden. Het bericht kan niet verzonden worden.\rBel de Helpdesk van RuVar: 030-2")},
        {1033, QStringLiteral(
                   "HDN Validatie fout: 1033 - Het HDN bericht heeft geen of een incorrecte Header "
                   "entiteit. Het bericht kan niet gevalideerd worden.\r") +
                   dravelin},
        {1034,
         QStringLiteral(
             "HDN Validatie fout: 1034 - Het HDN bericht kan niet gevalideerd worden. De validate "
             "geeft een fatale fout.\r") +
             dravelin},
        {1035,
         QStringLiteral(
             "HDN Validatie fout: 1035 - Tijdens het valideren van het HDN bericht zijn er fouten "
             "gevonden die niet in een popup te herstellen zijn.\r") +
             dravelin},
        {1036,
         QStringLiteral(
             "HDN Validatie fout: 1036 - Tijdens het valideren van het HDN bericht zijn er fouten "
             "gevonden die door de eindgebruiker middels een popup te herstellen zijn.\r") +
             dravelin},
        {0, QString()},
        {1, QString()},
        {7, QString()},
    };
    for (const auto &geval : gevallen)
        EXPECT_EQ(HDNValidatieMelding(geval.code, QStringLiteral("088-1"), QStringLiteral("030-2")),
                  geval.tekst)
            << geval.code;
}

TEST(HDNBerichtXMLTeksten, OnlyAnHttpsAddressIsOfferedAndItIsCutFromTheText)
{
    const struct
    {
        const char *resultaat;
        const char *tekst;
        const char *adres;
        bool veilig;
    } gevallen[] = {
        {"Verstuurd. (@https://extranet.demonstratie.example/a?b=1@) Klaar", "Verstuurd.  Klaar",
         "https://extranet.demonstratie.example/a?b=1", true},
        {"Verstuurd (@http://extranet.demonstratie.example/@)", "Verstuurd ",
         "http://extranet.demonstratie.example/", false},
        {"X (@file:///etc/passwd@)", "X ", "file:///etc/passwd", false},
        {"X (@javascript:alert(1)@)", "X ", "javascript:alert(1)", false},
        {"X (@https://a.example/ & calc.exe@)", "X ", "https://a.example/ & calc.exe", false},
        {"X (@https:///pad@)", "X ", "https:///pad", false},
        {"X (@@)", "X ", "", false},
        {"geen adres", "geen adres", "", false},
        {"half (@https://a.example/", "half (@https://a.example/", "", false},
    };
    for (const auto &geval : gevallen) {
        const HDNExtranetVerwijzingT v =
            HDNExtranetVerwijzingT::uit(QString::fromUtf8(geval.resultaat));
        EXPECT_EQ(v.tekst, QString::fromUtf8(geval.tekst)) << geval.resultaat;
        EXPECT_EQ(v.adres, QString::fromUtf8(geval.adres)) << geval.resultaat;
        EXPECT_EQ(v.isVeilig(), geval.veilig) << geval.resultaat;
    }
}

TEST(HDNBerichtXMLTeksten, TheHeaderPageDataBecomeTheWalksHeaderRecord)
{
    NewDossierDataT dossier;
    HDNHeaderDataT &h = dossier.Status.getStatus().statusHDN.getStatusHDN().HDN.getHDNHeader();
    h.Tekstregel1.setValue(QStringLiteral("een"));
    h.Tekstregel2.setValue(QStringLiteral("twee"));
    h.Tekstregel3.setValue(QStringLiteral("drie"));
    h.Tekstregel4.setValue(QStringLiteral("vier"));
    h.Tekstregel5.setValue(QStringLiteral("vijf"));
    h.HDNNrOntvangerKPG.setValue(QStringLiteral("111111"));
    h.OntvangernaamKPG.setValue(QStringLiteral("Kopie BV"));
    h.HDNNrOntvangerRKPG.setValue(QStringLiteral("222222"));
    h.OntvangernaamRKPG.setValue(QStringLiteral("Retour BV"));
    h.AlgVoorwaarden.setValue(true);
    const HDNHeaderGegevensT g = HDNHeaderGegevensVan(dossier);
    EXPECT_EQ(
        QStringList({g.Tekstregel1, g.Tekstregel2, g.Tekstregel3, g.Tekstregel4, g.Tekstregel5}),
        QStringList({"een", "twee", "drie", "vier", "vijf"}));
    EXPECT_EQ(g.HDNNrOntvangerKPG, QStringLiteral("111111"));
    EXPECT_EQ(g.OntvangernaamKPG, QStringLiteral("Kopie BV"));
    EXPECT_EQ(g.HDNNrOntvangerRKPG, QStringLiteral("222222"));
    EXPECT_EQ(g.OntvangernaamRKPG, QStringLiteral("Retour BV"));
    EXPECT_TRUE(g.AlgVoorwaarden);
}

TEST(HDNBerichtXMLTeksten, TheOutFolderIsFoundWhateverItsCase)
{
    QTemporaryDir map;
    EXPECT_EQ(HDNClientOutMap(map.path()), QDir(map.path()).filePath(QStringLiteral("outdir")));
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("OutDir")));
    EXPECT_EQ(HDNClientOutMap(map.path()), QDir(map.path()).filePath(QStringLiteral("OutDir")));
}

} // namespace hdn_bericht_xml_test
