// Loading a definition file: the document, the kind check, the top-level
// entities by kind, the nodes read from it and their clones.

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNXml.h"

#include "core/platform/MiscClasses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Collects what the loader shows the user and what goes to the callback.
class LadenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        SetTarvoMessageSink([this](const QString &, const QString &aTekst) { fGetoond << aTekst; });
    }
    void TearDown() override { SetTarvoMessageSink({}); }

    QString schrijfDefinitie(const QString &aNaam, const QByteArray &aInhoud)
    {
        const QString pad = QDir(fMap.path()).filePath(aNaam);
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aInhoud);
        return pad;
    }

    std::unique_ptr<BusinessruleObjectT> laad(const QString &aPad, HDNBerichtSoortT aSoort)
    {
        hdnxmlT xml(QString(), [this](const QString &aTekst) { fCallback << aTekst; });
        return LaadBusinessrules(xml, aPad, aSoort);
    }

    QTemporaryDir fMap;
    QStringList fGetoond;
    QStringList fCallback;
};

const QByteArray kLaadDefinitie = R"(<?xml version="1.0"?>
<HDNBusinessRules bericht="AX" versie="70">
  <Entiteit naam="Header" minAantal="1" maxAantal="1">
    <Veld naam="BerichtSoort" label="Soort" omschrijving="De soort" codelijst="ja" verplicht="ja" conditie="x"/>
    <Veld naam="AanvraagVersie" verplicht="nee"/>
    <!-- een opmerking tussen de velden -->
    <Veld naam="Ondertekening" conditie="als er een adviseur is"/>
    <Veld naam="Codelijst" codelijst="Ja"/>
    <Controle naam="C1" foutConditie="a=b" foutType="E" foutOmschrijving="fout"/>
    <Entiteit naam="VerzendDt" minAantal="1" maxAantal="1">
      <Veld naam="Dag"/>
    </Entiteit>
    <Onbekend naam="niets"/>
    <Veld naam="Ondertekening"/>
  </Entiteit>
  <Entiteit naam="Aanvrager" maxAantal="2">
    <Veld naam="RefPartijNAWData"/>
  </Entiteit>
  <Entiteit naam="Zomaar"/>
  <Entiteit naam="Hypotheekgever" minAantal="1" maxAantal="2">
    <Veld naam="RefPartijNAWData"/>
    <Entiteit naam="Werksituatie" maxAantal="3">
      <Veld naam="Beroep"/>
      <Entiteit naam="IngangsDtDienstVerband"><Veld naam="Jaar"/></Entiteit>
    </Entiteit>
  </Entiteit>
  <Entiteit naam="AOV"><Veld naam="Maatschappij"/></Entiteit>
</HDNBusinessRules>
)";

TEST_F(LadenTest, LeestDeVeldenEnHunAttributen)
{
    const auto businessrules = laad(schrijfDefinitie(QStringLiteral("HDN70-AX-BR.xml"), kLaadDefinitie), HDNBerichtSoortT::AX);
    ASSERT_TRUE(businessrules);
    const HDNEntiteitT *header = businessrules->Slot(HDNSlotT::Header);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Positie, 0);
    EXPECT_EQ(header->MinAantal, 1);
    EXPECT_EQ(header->MaxAantal, 1);
    ASSERT_EQ(header->Velden.Count(), 5);

    const HDNVeldT &soort = header->Velden[0];
    EXPECT_EQ(soort.Naam, QStringLiteral("BerichtSoort"));
    EXPECT_EQ(soort.Label, QStringLiteral("Soort"));
    EXPECT_EQ(soort.Omschrijving, QStringLiteral("De soort"));
    EXPECT_TRUE(soort.IsCodelijst);
    EXPECT_EQ(soort.Verplicht, 0);
    EXPECT_TRUE(soort.Conditie.isEmpty()) << "a condition is read only for conditional fields";
    EXPECT_FALSE(soort.Waarde.isGezet());
    EXPECT_EQ(soort.Waarde.tekst(), QStringLiteral("0"));

    EXPECT_EQ(header->Velden[1].Verplicht, 1);
    // Without "verplicht": conditional, and its condition is kept.
    EXPECT_EQ(header->Velden[2].Verplicht, 2);
    EXPECT_EQ(header->Velden[2].Conditie, QStringLiteral("als er een adviseur is"));
    // "Ja" is not "ja".
    EXPECT_FALSE(header->Velden[3].IsCodelijst);
    // No attributes at all: conditional without a condition.
    EXPECT_EQ(header->Velden[4].Verplicht, 2);
    EXPECT_TRUE(header->Velden[4].Conditie.isEmpty());
    EXPECT_FALSE(header->Velden[4].IsCodelijst);

    // Positions count element children only: the comment takes none, the
    // unknown element takes one and is skipped.
    EXPECT_EQ(header->Velden[0].Positie, 0);
    EXPECT_EQ(header->Velden[1].Positie, 1);
    EXPECT_EQ(header->Velden[2].Positie, 2);
    EXPECT_EQ(header->Velden[3].Positie, 3);
    ASSERT_EQ(header->Controles.Count(), 1);
    EXPECT_EQ(header->Controles[0].Positie, 4);
    EXPECT_EQ(header->Controles[0].FoutConditie, QStringLiteral("a=b"));
    EXPECT_EQ(header->Controles[0].FoutType, QStringLiteral("E"));
    EXPECT_EQ(header->Controles[0].FoutOmschrijving, QStringLiteral("fout"));
    ASSERT_EQ(header->Entiteiten.Count(), 1);
    EXPECT_EQ(header->Entiteiten[0].Positie, 5);
    EXPECT_EQ(header->Velden[4].Positie, 7);

    // Two fields of one name are both kept; a lookup gives the first.
    EXPECT_EQ(header->Velden.Zoek(QStringLiteral("Ondertekening")), &header->Velden[2]);
    EXPECT_EQ(header->Velden.Zoek(QStringLiteral("Bestaat niet")), nullptr);
    EXPECT_TRUE(fGetoond.isEmpty());
    EXPECT_TRUE(fCallback.isEmpty());
}

TEST_F(LadenTest, TopEntiteitenNaarHunSoortEnPlaats)
{
    const auto businessrules = laad(schrijfDefinitie(QStringLiteral("a.xml"), kLaadDefinitie), HDNBerichtSoortT::AX);
    ASSERT_TRUE(businessrules);
    // "Hypotheekgever" after "Aanvrager" replaces it in the same slot.
    const HDNEntiteitT *aanvrager = businessrules->Slot(HDNSlotT::Aanvrager);
    ASSERT_TRUE(aanvrager);
    EXPECT_EQ(aanvrager->Naam, QStringLiteral("Hypotheekgever"));
    EXPECT_NE(dynamic_cast<const HDNAanvragerEntiteitT *>(aanvrager), nullptr);
    EXPECT_EQ(aanvrager->Positie, 3) << "the unknown top-level entity still takes its place";
    const HDNEntiteitT *aov = businessrules->Slot(HDNSlotT::WoonAOV);
    ASSERT_TRUE(aov);
    EXPECT_NE(dynamic_cast<const HDNWoonlastenverzekeringEntiteitT *>(aov), nullptr);
    EXPECT_EQ(businessrules->Slot(HDNSlotT::Lening), nullptr);
    // Sub-entities are plain entities.
    EXPECT_EQ(typeid(aanvrager->Entiteiten[0]), typeid(HDNEntiteitT));
}

TEST_F(LadenTest, VerkeerdeSoortGaatNaarDeCallback)
{
    QByteArray tekst = kLaadDefinitie;
    tekst.replace("bericht=\"AX\"", "bericht=\"ax\"");
    const QString pad = schrijfDefinitie(QStringLiteral("a.xml"), tekst);
    EXPECT_FALSE(laad(pad, HDNBerichtSoortT::AX));
    EXPECT_EQ(fCallback, QStringList{QStringLiteral("Het bestand is geen businessrule offerteaanvraag bestand")});
    EXPECT_TRUE(fGetoond.isEmpty());

    fCallback.clear();
    EXPECT_FALSE(laad(pad, HDNBerichtSoortT::LX));
    EXPECT_EQ(fCallback, QStringList{QStringLiteral("Het bestand is geen businessrule Levenverzekeringaanvraag bestand")});
    fCallback.clear();
    EXPECT_FALSE(laad(pad, HDNBerichtSoortT::TX));
    EXPECT_EQ(fCallback, QStringList{QStringLiteral("Het bestand is geen businessrule Taxatieaanvraag bestand")});

    hdnxmlT xml(QString(), {});
    ASSERT_TRUE(xml.LoadDefinition(schrijfDefinitie(QStringLiteral("b.xml"), kLaadDefinitie)));
    EXPECT_TRUE(xml.CheckAX().isGoed());
    EXPECT_EQ(xml.CheckLX().foutCode, 1);
    EXPECT_EQ(xml.CheckTX().foutCode, 1);
}

TEST_F(LadenTest, BestandDatNietTeLadenIsWordtGetoond)
{
    struct GevalT
    {
        const char *naam;
        QByteArray inhoud;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {"ontbreekt.xml", QByteArray(), "het bestand bestaat niet"},
        {"kapot.xml", "<HDNBusinessRules bericht=\"AX\"><Entiteit>", "geen geldige XML"},
        {"dtd.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r bericht=\"AX\">&e;</r>",
         ""},
        {"telling.xml", "<r bericht=\"AX\"><Entiteit naam=\"Header\" maxAantal=\"veel\"/></r>",
         "de entiteit \"Header\" heeft bij maxAantal de waarde \"veel\", dat is geen geheel getal"},
        // A name becomes an element of the message: it must be a plain name.
        {"veldnaam.xml", "<r bericht=\"AX\"><Entiteit naam=\"Header\"><Veld naam=\"a&gt;&lt;b\"/></Entiteit></r>",
         "een veld met de naam \"a><b\" kan geen element van een bericht worden"},
        {"entiteitnaam.xml",
         "<r bericht=\"AX\"><Entiteit naam=\"Header\"><Entiteit naam=\"Verzend Dt\"/></Entiteit></r>",
         "een entiteit met de naam \"Verzend Dt\" kan geen element van een bericht worden"},
    };
    for (const GevalT &geval : gevallen) {
        fGetoond.clear();
        const QString pad = geval.inhoud.isNull() ? QDir(fMap.path()).filePath(QString::fromLatin1(geval.naam))
                                                  : schrijfDefinitie(QString::fromLatin1(geval.naam), geval.inhoud);
        EXPECT_FALSE(laad(pad, HDNBerichtSoortT::AX)) << geval.naam;
        ASSERT_EQ(fGetoond.size(), 1) << geval.naam;
        EXPECT_TRUE(fGetoond[0].startsWith(QStringLiteral("HDN Businessrule ") + pad + QStringLiteral(": ")))
            << fGetoond[0].toStdString();
        EXPECT_TRUE(fGetoond[0].contains(QString::fromLatin1(geval.tekst))) << fGetoond[0].toStdString();
        EXPECT_FALSE(fGetoond[0].contains(QLatin1String("root:"))) << "nothing outside the file is read";
        EXPECT_TRUE(fCallback.isEmpty());
    }
}

TEST_F(LadenTest, TeDiepGenesteldeDefinitieWordtGeweigerd)
{
    QByteArray tekst = "<r bericht=\"AX\"><Entiteit naam=\"Header\">";
    for (int i = 0; i < 40; ++i)
        tekst += "<Entiteit naam=\"n\">";
    for (int i = 0; i < 40; ++i)
        tekst += "</Entiteit>";
    tekst += "</Entiteit></r>";
    EXPECT_FALSE(laad(schrijfDefinitie(QStringLiteral("diep.xml"), tekst), HDNBerichtSoortT::AX));
    ASSERT_EQ(fGetoond.size(), 1);
    EXPECT_TRUE(fGetoond[0].contains(QLatin1String("niveaus")));
}

TEST_F(LadenTest, KloonIsEenGewoneEntiteitMetDezelfdeInhoud)
{
    const auto businessrules = laad(schrijfDefinitie(QStringLiteral("a.xml"), kLaadDefinitie), HDNBerichtSoortT::AX);
    ASSERT_TRUE(businessrules);
    HDNEntiteitT &origineel = *businessrules->Slot(HDNSlotT::Aanvrager);
    HDNEntiteitT ouder;
    int dataVeld = 0;
    origineel.Ouder = &ouder;
    origineel.AanvraagVolgNrVeld = reinterpret_cast<DataStringFieldT *>(&dataVeld);
    origineel.Genummerd = true;
    origineel.Volgnummer = 2;
    origineel.Velden[0].Waarde = QStringLiteral("ref2");
    origineel.Velden[0].IsReferentie = true;
    origineel.Velden[0].Entiteit = &origineel;
    origineel.Velden[0].ToolExport = true;
    origineel.Velden[0].Regelnummer = QStringLiteral("4");

    const std::unique_ptr<HDNEntiteitT> kloon = origineel.Clone();

    EXPECT_EQ(typeid(*kloon), typeid(HDNEntiteitT));
    EXPECT_TRUE(kloon->IsKloon);
    EXPECT_FALSE(origineel.IsKloon);
    EXPECT_EQ(kloon->Naam, QStringLiteral("Hypotheekgever"));
    EXPECT_EQ(kloon->MinAantal, 1);
    EXPECT_EQ(kloon->MaxAantal, 2);
    EXPECT_EQ(kloon->Positie, origineel.Positie);
    EXPECT_TRUE(kloon->Genummerd);
    EXPECT_EQ(kloon->Volgnummer, 2);
    EXPECT_EQ(kloon->Ouder, nullptr);
    EXPECT_EQ(kloon->AanvraagVolgNrVeld, nullptr);
    ASSERT_EQ(kloon->Velden.Count(), 1);
    EXPECT_NE(&kloon->Velden[0], &origineel.Velden[0]);
    EXPECT_EQ(kloon->Velden[0].Waarde, HDNWaardeT(QStringLiteral("ref2")));
    EXPECT_TRUE(kloon->Velden[0].IsReferentie);
    EXPECT_EQ(kloon->Velden[0].Entiteit, nullptr);
    EXPECT_FALSE(kloon->Velden[0].ToolExport);
    EXPECT_EQ(kloon->Velden[0].Regelnummer, QStringLiteral("4"));
    EXPECT_EQ(kloon->Velden[0].Positie, origineel.Velden[0].Positie);
    EXPECT_EQ(kloon->Velden[0].Verplicht, origineel.Velden[0].Verplicht);
    ASSERT_EQ(kloon->Entiteiten.Count(), 1);
    const HDNEntiteitT &werksituatie = kloon->Entiteiten[0];
    EXPECT_TRUE(werksituatie.IsKloon);
    EXPECT_EQ(werksituatie.MaxAantal, 3);
    ASSERT_EQ(werksituatie.Entiteiten.Count(), 1);
    EXPECT_EQ(werksituatie.Entiteiten.Naam(0), QStringLiteral("IngangsDtDienstVerband"));
    EXPECT_EQ(werksituatie.Entiteiten[0].Velden[0].Naam, QStringLiteral("Jaar"));
}

TEST(HDNWaarde, TekstZonderLandinstelling)
{
    EXPECT_EQ(HDNWaardeT().tekst(), QStringLiteral("0"));
    EXPECT_FALSE(HDNWaardeT().isGezet());
    EXPECT_EQ(HDNWaardeT(-42).tekst(), QStringLiteral("-42"));
    EXPECT_EQ(HDNWaardeT(1234567.5).tekst(), QStringLiteral("1234567.5"));
    EXPECT_EQ(HDNWaardeT(67.25).tekst(), QStringLiteral("67.25"));
    EXPECT_EQ(HDNWaardeT(0.1).tekst(), QStringLiteral("0.1"));
    EXPECT_EQ(HDNWaardeT(1e21).tekst(), QStringLiteral("1000000000000000000000"));
    EXPECT_EQ(HDNWaardeT(QStringLiteral("01 rentevast")).tekst(), QStringLiteral("01 rentevast"));
    EXPECT_TRUE(HDNWaardeT(QString()).isGezet());
}

} // namespace
