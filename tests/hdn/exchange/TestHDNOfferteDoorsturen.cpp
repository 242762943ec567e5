// Forwarding a lender's offer to the intermediary who sent the application,
// on SQLite and PostgreSQL: the copy's free name, its header set as parsed
// XML (the office name cut to 35 characters and escaped), the envelope
// "OX.sbf", status 94 under the dossier's lock, a refusal that places
// nothing, and a dossier in use whose status waits while its lock stays.

#include "hdn/exchange/HDNOfferteDoorsturen.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/HDNXml.h"
#include "model/ModelDossier.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hypotheek_test;
using namespace hdn_test;

namespace offerte_doorsturen_test {

const QByteArray kOfferte = R"(<?xml version="1.0" encoding="utf-8"?>
<Offerte>
  <Header>
    <BerichtSoort>OX Offerte</BerichtSoort>
    <VerzenderNaam>Oranjebank</VerzenderNaam>
    <VerzenderNrHDN>86</VerzenderNrHDN>
    <OntvangerNaam>Hoofdkantoor</OntvangerNaam>
    <OntvangerNrHDN>123456</OntvangerNrHDN>
    <AanvraagVolgNr>A-1</AanvraagVolgNr>
    <AanvraagVersie>3</AanvraagVersie>
  </Header>
  <OfferteData><Financier>Oranjebank</Financier></OfferteData>
</Offerte>
)";

void schrijf(const QString &aPad, const QByteArray &aTekst)
{
    QDir().mkpath(QFileInfo(aPad).absolutePath());
    QFile bestand(aPad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(aTekst);
}

QByteArray lees(const QString &aPad)
{
    QFile bestand(aPad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

QString kop(const QByteArray &anOfferte, const char *anElement)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(anOfferte));
    return hdn_xml::tekst(document.documentElement(), QStringLiteral("Header/") + QLatin1String(anElement));
}

OfferteKopT kopVan(const QString &aKantoornaam)
{
    return {QStringLiteral("123456"), aKantoornaam, QStringLiteral("4711"), QStringLiteral("Adviesburo Jansen"),
            QStringLiteral("V-9"), QStringLiteral("1")};
}

TEST(OfferteDoorsturen, TheCopyTakesTheFirstFreeNumberedName)
{
    QTemporaryDir map;
    QTemporaryDir out;
    EXPECT_EQ(VrijeKopieNaam(map.path(), QStringLiteral("offerte.xml")), QStringLiteral("0_offerte.xml"));
    schrijf(map.filePath(QStringLiteral("0_offerte.xml")), "x");
    schrijf(map.filePath(QStringLiteral("1_offerte.xml")), "x");
    EXPECT_EQ(VrijeKopieNaam(map.path(), QStringLiteral("offerte.xml")), QStringLiteral("2_offerte.xml"));
    // A copy of another dossier still waiting in the out folder keeps its name.
    schrijf(out.filePath(QStringLiteral("2_offerte.xml")), "x");
    EXPECT_EQ(VrijeKopieNaam(map.path(), QStringLiteral("offerte.xml"), {out.path()}), QStringLiteral("3_offerte.xml"));
}

TEST(OfferteDoorsturen, TheHeaderIsSetAsXmlWithTheOfficeNameCutTo35AndEscaped)
{
    const QString veertig = QStringLiteral("Adviesbureau De Toekomst en Zonen B.V. 1");
    ASSERT_EQ(veertig.size(), 40);
    const QByteArray kopie = HerschrijfOfferteKop(kOfferte, kopVan(veertig));
    EXPECT_EQ(kop(kopie, "VerzenderNaam"), veertig.left(35));
    EXPECT_EQ(kop(kopie, "VerzenderNrHDN"), QStringLiteral("123456"));
    EXPECT_EQ(kop(kopie, "OntvangerNrHDN"), QStringLiteral("4711"));
    EXPECT_EQ(kop(kopie, "OntvangerNaam"), QStringLiteral("Adviesburo Jansen"));
    EXPECT_EQ(kop(kopie, "AanvraagVolgNr"), QStringLiteral("V-9"));
    EXPECT_EQ(kop(kopie, "AanvraagVersie"), QStringLiteral("1"));
    // The rest of the message is untouched.
    EXPECT_EQ(kop(kopie, "BerichtSoort"), QStringLiteral("OX Offerte"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(kopie));
    EXPECT_EQ(hdn_xml::tekst(document.documentElement(), QStringLiteral("OfferteData/Financier")),
              QStringLiteral("Oranjebank"));

    const QByteArray vreemd = HerschrijfOfferteKop(kOfferte, kopVan(QStringLiteral("Jansen & <Zn>")));
    EXPECT_TRUE(vreemd.contains("Jansen &amp; &lt;Zn&gt;")) << vreemd.constData();
    EXPECT_EQ(kop(vreemd, "VerzenderNaam"), QStringLiteral("Jansen & <Zn>"));
}

TEST(OfferteDoorsturen, AMissingHeaderElementRefusesWithItsName)
{
    const struct
    {
        const char *weg;
        const char *melding;
    } gevallen[] = {
        {"<OntvangerNaam>Hoofdkantoor</OntvangerNaam>", "OntvangerNaam"},
        {"<AanvraagVersie>3</AanvraagVersie>", "AanvraagVersie"},
        {"<VerzenderNrHDN>86</VerzenderNrHDN>", "VerzenderNrHDN"},
    };
    for (const auto &geval : gevallen) {
        QByteArray zonder = kOfferte;
        zonder.replace(geval.weg, "");
        try {
            HerschrijfOfferteKop(zonder, kopVan(QStringLiteral("Kantoor")));
            ADD_FAILURE() << geval.melding;
        } catch (const ETarvoError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("De offerte kan niet worden doorgestuurd: ") +
                                       QLatin1String(geval.melding) + QStringLiteral(" ontbreekt."));
        }
    }
    EXPECT_THROW(HerschrijfOfferteKop("<Offerte><Header>", kopVan(QStringLiteral("Kantoor"))), ETarvoError);
    EXPECT_THROW(HerschrijfOfferteKop("<Offerte/>", kopVan(QStringLiteral("Kantoor"))), ETarvoError);
}

class OfferteDoorsturenDbTest : public HDNDossierFixtureT
{
protected:
    OfferteDoorsturenDbTest() : HDNDossierFixtureT(DateTimeFromQDateTime(QDateTime(QDate(2026, 6, 16), QTime(9, 0)))) {}

    void SetUp() override
    {
        HDNDossierFixtureT::SetUp();
        if (IsSkipped())
            return;
        EnvironmentInstellingenObjectT::getInstance().setGebruikersnaam(QStringLiteral("Jan"));
        fId = bewaar([](NewDossierDataT &d) { blok(d).HDNStatus.setValue(12); });
        schrijf(QDir(map()).filePath(QStringLiteral("offerte.xml")), kOfferte);
        fKantoor = {QStringLiteral("123456"), QStringLiteral("Adviesbureau De Toekomst"), path("hdn")};
    }

    QString map() const { return path("uitvoer/HDN"); }
    QString outMap() const { return path("hdn/outdir"); }
    OfferteDoorstuurOpdrachtT opdracht(const QString &aNaam = QStringLiteral("offerte.xml")) const
    {
        return {map(), aNaam, fId, 4711, QStringLiteral("Adviesburo Jansen"), QStringLiteral("V-9"), 1};
    }
    QStringList bestanden(const QString &aMap) const
    {
        return QDir(aMap).entryList(QDir::Files, QDir::Name);
    }
    // The status and the history's last document, as stored.
    std::pair<int, QString> opgeslagen()
    {
        auto storage = leesOpnieuw(fId);
        EXPECT_NE(storage, nullptr);
        if (!storage)
            return {};
        StatusHDNDataT &b = blok(dossier(*storage));
        const int n = b.HDNStatusHistory.getCount();
        return {b.HDNStatus.getValue(), n > 0 ? b.HDNStatusHistory.getStatusHistory(n - 1).Document.getValue() : QString()};
    }

    QString fId;
    DoorsturendKantoorT fKantoor;
};

TEST_P(OfferteDoorsturenDbTest, TheCopyIsRecordedAndPlacedWithItsEnvelopeAndASecondForwardingForwardsTheCopy)
{
    const OfferteDoorgestuurdT eerste = StuurOfferteDoor(opdracht(), fKantoor, db(), QStringLiteral("Jan"));
    EXPECT_EQ(eerste.kopieNaam, QStringLiteral("0_offerte.xml"));
    EXPECT_TRUE(eerste.statusVastgelegd);
    EXPECT_EQ(bestanden(map()), (QStringList{"0_offerte.xml", "offerte.xml"}));
    EXPECT_EQ(bestanden(outMap()), (QStringList{"0_offerte.xml", "OX.sbf"}));
    EXPECT_EQ(lees(QDir(map()).filePath(QStringLiteral("0_offerte.xml"))),
              lees(QDir(outMap()).filePath(QStringLiteral("0_offerte.xml"))));
    EXPECT_EQ(kop(lees(QDir(outMap()).filePath(QStringLiteral("0_offerte.xml"))), "OntvangerNrHDN"),
              QStringLiteral("4711"));
    const QString envelop = QStringLiteral("NAME=") +
                            QDir::toNativeSeparators(QDir(outMap()).filePath(QStringLiteral("0_offerte.xml"))) +
                            QStringLiteral("\r\nDEST=4711\r\n");
    EXPECT_EQ(QString::fromUtf8(lees(QDir(outMap()).filePath(QStringLiteral("OX.sbf")))), envelop);
    EXPECT_EQ(opgeslagen(), (std::pair{94, QStringLiteral("0_offerte.xml")}));
    // The dossier is free again.
    const SlotPogingT vrij = db().neemSlot(fId, QStringLiteral("Anna"));
    ASSERT_TRUE(vrij.slot);
    db().unlock(*vrij.slot);

    // The card now points at the copy: the next forwarding copies the copy.
    const OfferteDoorgestuurdT tweede = StuurOfferteDoor(opdracht(eerste.kopieNaam), fKantoor, db(), QStringLiteral("Jan"));
    EXPECT_EQ(tweede.kopieNaam, QStringLiteral("0_0_offerte.xml"));
    const QStringList regels = QString::fromUtf8(lees(QDir(outMap()).filePath(QStringLiteral("OX.sbf"))))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 4);
    EXPECT_TRUE(regels[2].endsWith(QStringLiteral("0_0_offerte.xml")));
    EXPECT_EQ(regels[3], QStringLiteral("DEST=4711"));
    EXPECT_EQ(opgeslagen(), (std::pair{94, QStringLiteral("0_0_offerte.xml")}));
}

TEST_P(OfferteDoorsturenDbTest, AnOfferWithoutReceiverNameIsRefusedAndNothingIsPlaced)
{
    QByteArray zonder = kOfferte;
    zonder.replace("<OntvangerNaam>Hoofdkantoor</OntvangerNaam>", "");
    schrijf(QDir(map()).filePath(QStringLiteral("offerte.xml")), zonder);
    try {
        StuurOfferteDoor(opdracht(), fKantoor, db(), QStringLiteral("Jan"));
        ADD_FAILURE() << "forwarded";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("De offerte kan niet worden doorgestuurd: OntvangerNaam ontbreekt."));
    }
    EXPECT_EQ(bestanden(map()), QStringList{"offerte.xml"});
    EXPECT_TRUE(bestanden(outMap()).isEmpty());
    EXPECT_EQ(opgeslagen().first, 12);

    // Without the office's HDN folder or number nothing goes either.
    schrijf(QDir(map()).filePath(QStringLiteral("offerte.xml")), kOfferte);
    for (QString DoorsturendKantoorT::*veld : {&DoorsturendKantoorT::hdnMap, &DoorsturendKantoorT::hdnNummer}) {
        DoorsturendKantoorT zonder = fKantoor;
        (zonder.*veld).clear();
        EXPECT_THROW(StuurOfferteDoor(opdracht(), zonder, db(), QStringLiteral("Jan")), ETarvoError);
    }
    EXPECT_EQ(bestanden(map()), QStringList{"offerte.xml"});
    EXPECT_TRUE(bestanden(outMap()).isEmpty());
}

TEST_P(OfferteDoorsturenDbTest, ADossierInUseGetsTheCopyPlacedWhileItsStatusWaitsAndItsLockStays)
{
    const SlotPogingT anna = db().neemSlot(fId, QStringLiteral("Anna"));
    ASSERT_TRUE(anna.slot);
    const OfferteDoorgestuurdT uit = StuurOfferteDoor(opdracht(), fKantoor, db(), QStringLiteral("Jan"));
    EXPECT_FALSE(uit.statusVastgelegd);
    EXPECT_EQ(bestanden(outMap()), (QStringList{"0_offerte.xml", "OX.sbf"}));
    EXPECT_EQ(db().huidigSlot(anna.slot->objectId).lockedBy, QStringLiteral("Anna"));
    EXPECT_TRUE(db().houdtSlot(*anna.slot));
    EXPECT_EQ(LegWachtendeStatussenVast(map(), fId, db(), QStringLiteral("Jan")), 0);
    EXPECT_TRUE(QFile::exists(QDir(map()).filePath(OfferteDoorsturenTeksten::kWachtBestand)));

    db().unlock(*anna.slot);
    EXPECT_EQ(LegWachtendeStatussenVast(map(), fId, db(), QStringLiteral("Jan")), 1);
    EXPECT_FALSE(QFile::exists(QDir(map()).filePath(OfferteDoorsturenTeksten::kWachtBestand)));
    EXPECT_EQ(opgeslagen(), (std::pair{94, QStringLiteral("0_offerte.xml")}));
    EXPECT_EQ(LegWachtendeStatussenVast(map(), fId, db(), QStringLiteral("Jan")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferteDoorsturenDbTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace offerte_doorsturen_test
