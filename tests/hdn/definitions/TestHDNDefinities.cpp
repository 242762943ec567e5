// Our own definition files: written into the definitions folder from the
// shipped sources, one per version the file choice can ask for; each loads,
// passes its kind's check, states its version and yields a valid schema
// against which a message written from it checks clean.

#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/definitions/HDNXml.h"

#include "core/platform/MiscClasses.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <libxml/xmlschemas.h>

#include <gtest/gtest.h>

namespace {

QByteArray leesBestand(const QString &aPad)
{
    QFile file(aPad);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << aPad.toStdString();
    return file.readAll();
}

void zetBestand(const QString &aPad, const QByteArray &aInhoud)
{
    QFile file(aPad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aInhoud);
}

bool isGeldigSchema(const QByteArray &aXsd)
{
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(aXsd.constData(), int(aXsd.size()));
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    const bool geldig = schema != nullptr;
    xmlSchemaFree(schema);
    return geldig;
}

// Fills every field of a clone with a value of its kind, walking the loaded
// entity beside its definition node (fields and sub-entities in file order).
void vulMonster(HDNEntiteitT &anEntiteit, const QDomElement &aNode)
{
    int veld = 0;
    int sub = 0;
    for (const QDomElement &kind : HDNElementKinderen(aNode)) {
        if (kind.tagName() == QLatin1String("Entiteit")) {
            vulMonster(anEntiteit.Entiteiten[sub++], kind);
            continue;
        }
        if (kind.tagName() != QLatin1String("Veld"))
            continue;
        HDNVeldT &v = anEntiteit.Velden[veld++];
        const QString type = kind.attribute(QStringLiteral("type"));
        const QString naam = v.Naam;
        if (type == QLatin1String("bedrag"))
            v.Waarde = QStringLiteral("1.00");
        else if (type == QLatin1String("percentage"))
            v.Waarde = QStringLiteral("1.000");
        else if (type == QLatin1String("geheel"))
            v.Waarde = 1;
        else if (type == QLatin1String("jn"))
            v.Waarde = QStringLiteral("J Ja");
        else if (type == QLatin1String("datumdeel"))
            v.Waarde = naam == QLatin1String("Jaar") ? 2026 : 1;
        else if (type == QLatin1String("referentie")) {
            v.IsReferentie = true;
            v.Waarde = QStringLiteral("ref1");
        } else if (type == QLatin1String("tekstregel")) {
            v.IsReferentie = true;
            v.Regelnummer = QStringLiteral("1");
            v.Waarde = QStringLiteral("x");
        } else if (type == QLatin1String("code"))
            v.Waarde = QStringLiteral("01 x").left(std::max(1, kind.attribute(QStringLiteral("lengte")).toInt()));
        else
            v.Waarde = QStringLiteral("x");
    }
}

class DefinitiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        SetTarvoMessageSink([this](const QString &, const QString &aTekst) { fGetoond << aTekst; });
    }
    void TearDown() override { SetTarvoMessageSink({}); }
    QString pad(const QString &aNaam) const { return QDir(fMap.path()).filePath(aNaam); }

    QTemporaryDir fMap;
    QStringList fGetoond;
};

TEST_F(DefinitiesTest, ElkGeschrevenBestandLaadtEnKlopt)
{
    ASSERT_EQ(InstalleerHDNDefinities(fMap.path()), QStringList());
    EXPECT_EQ(HDNDefinitieDoelen().size(), 24u);
    for (const HDNDefinitieDoelT &doel : HDNDefinitieDoelen()) {
        SCOPED_TRACE(doel.bestand.toStdString());
        const QString bestand = pad(doel.bestand);
        ASSERT_TRUE(QFileInfo::exists(bestand));
        EXPECT_TRUE(IsEigenHDNDefinitie(bestand));

        QStringList callback;
        hdnxmlT xml(QString(), [&](const QString &t) { callback << t; });
        const std::unique_ptr<BusinessruleObjectT> businessrules = LaadBusinessrules(xml, bestand, doel.soort);
        ASSERT_TRUE(businessrules);
        EXPECT_TRUE(callback.isEmpty());
        EXPECT_TRUE(fGetoond.isEmpty()) << fGetoond.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(xml.RootElement().attribute(QStringLiteral("versie")), QString::number(doel.versie));
        EXPECT_TRUE(xml.Check(doel.soort).isGoed());
        EXPECT_TRUE(businessrules->Slot(HDNSlotT::Header));
        EXPECT_FALSE(leesBestand(bestand).contains("vanafVersie"));

        const HDNSchemaT schema = HDNSchemaVoorBestand(bestand);
        ASSERT_TRUE(schema.fout.isEmpty()) << schema.fout.toStdString();
        EXPECT_TRUE(isGeldigSchema(schema.xsd));

        // A message with every entity once and every field filled checks
        // clean against the file's schema.
        QDomDocument bericht;
        QDomElement root = bericht.createElement(HDNBerichtRoot(doel.soort));
        bericht.appendChild(root);
        for (const QDomElement &node : HDNElementKinderen(xml.RootElement())) {
            HDNEntiteitT definitie;
            definitie.LoadFromNode(node, 0);
            std::unique_ptr<HDNEntiteitT> occurrence = definitie.Clone();
            vulMonster(*occurrence, node);
            if (occurrence->Naam == QLatin1String("PartijNAWData")) {
                occurrence->Genummerd = true;
                occurrence->Volgnummer = 1;
            }
            SchrijfHDNEntiteit(bericht, *occurrence, root);
        }
        EXPECT_EQ(ControleerHDNBericht(bericht.toByteArray(), bestand), QStringList());
    }
}

TEST_F(DefinitiesTest, VersieVarianten)
{
    ASSERT_EQ(InstalleerHDNDefinities(fMap.path()), QStringList());
    const auto laad = [this](const char *aNaam, HDNBerichtSoortT aSoort) {
        hdnxmlT xml(QString(), {});
        return LaadBusinessrules(xml, pad(QString::fromLatin1(aNaam)), aSoort);
    };
    const auto ax46 = laad("HDN46-AX-BR.xml", HDNBerichtSoortT::AX);
    const auto ax62 = laad("HDN62-AX-BR.xml", HDNBerichtSoortT::AX);
    const auto ax90 = laad("HDN90-AX-BR.xml", HDNBerichtSoortT::AX);
    ASSERT_TRUE(ax46 && ax62 && ax90);

    ASSERT_TRUE(ax46->Slot(HDNSlotT::Aanvrager));
    EXPECT_EQ(ax46->Slot(HDNSlotT::Aanvrager)->Naam, QStringLiteral("Aanvrager"));
    EXPECT_TRUE(ax46->Slot(HDNSlotT::Aanvrager)->Entiteiten.Zoek(QStringLiteral("WerkSituatie")));
    EXPECT_FALSE(ax46->Slot(HDNSlotT::HuidigObject));
    EXPECT_FALSE(ax46->Slot(HDNSlotT::WoonlastenVerzekering));

    EXPECT_EQ(ax62->Slot(HDNSlotT::Aanvrager)->Naam, QStringLiteral("Hypotheekgever"));
    EXPECT_TRUE(ax62->Slot(HDNSlotT::Aanvrager)->Entiteiten.Zoek(QStringLiteral("Werksituatie")));
    EXPECT_FALSE(ax62->Slot(HDNSlotT::Aanvrager)->Entiteiten.Zoek(QStringLiteral("WerkSituatie")));
    EXPECT_TRUE(ax62->Slot(HDNSlotT::HuidigObject));
    EXPECT_FALSE(ax62->Slot(HDNSlotT::WoonlastenVerzekering));

    const HDNEntiteitT *lening46 = ax46->Slot(HDNSlotT::Lening);
    const HDNEntiteitT *lening62 = ax62->Slot(HDNSlotT::Lening);
    ASSERT_TRUE(lening46 && lening62);
    EXPECT_TRUE(lening46->Entiteiten.Zoek(QStringLiteral("LeningDeel")));
    EXPECT_FALSE(lening46->Entiteiten.Zoek(QStringLiteral("Leningdeel")));
    EXPECT_TRUE(lening62->Entiteiten.Zoek(QStringLiteral("Leningdeel")));
    EXPECT_FALSE(lening62->Entiteiten.Zoek(QStringLiteral("LeningDeel")));

    EXPECT_TRUE(ax90->Slot(HDNSlotT::WoonlastenVerzekering));
    ASSERT_TRUE(ax90->Slot(HDNSlotT::WoonAOV));
    EXPECT_EQ(ax90->Slot(HDNSlotT::WoonAOV)->Naam, QStringLiteral("AOV"));
    EXPECT_EQ(ax46->Slot(HDNSlotT::WoonAOV)->Naam, QStringLiteral("WoonAOV"));
}

TEST_F(DefinitiesTest, GepubliceerdBestandBlijftEnWint)
{
    const QByteArray gepubliceerd = "<HDNBusinessRules bericht=\"AX\"><Entiteit naam=\"Header\"/></HDNBusinessRules>";
    // Published under another spelling of the name.
    zetBestand(pad(QStringLiteral("hdn70-ax-br.xml")), gepubliceerd);
    ASSERT_EQ(InstalleerHDNDefinities(fMap.path()), QStringList());
    EXPECT_EQ(leesBestand(pad(QStringLiteral("hdn70-ax-br.xml"))), gepubliceerd);
    EXPECT_FALSE(QDir(fMap.path()).entryList().contains(QStringLiteral("HDN70-AX-BR.xml")));
}

TEST_F(DefinitiesTest, EigenBestandWordtBijgewerkt)
{
    ASSERT_EQ(InstalleerHDNDefinities(fMap.path()), QStringList());
    const QString bestand = pad(QStringLiteral("HDN150-AX-BR.xml"));
    const QByteArray actueel = leesBestand(bestand);
    // An older file of ours (as an earlier program wrote it).
    zetBestand(bestand, "<HDNBusinessRules bericht=\"AX\" versie=\"150\" gemaaktDoor=\"Tarvo\"/>");
    ASSERT_EQ(InstalleerHDNDefinities(fMap.path()), QStringList());
    EXPECT_EQ(leesBestand(bestand), actueel);
    EXPECT_EQ(MaakHDNDefinitie(HDNDefinitieBron(HDNBerichtSoortT::AX), HDNBerichtSoortT::AX, 150), actueel);
}

TEST_F(DefinitiesTest, OnschrijfbareMapGeeftEenMelding)
{
    const QString bestand = pad(QStringLiteral("bezet"));
    zetBestand(bestand, "x");
    const QStringList problemen = InstalleerHDNDefinities(bestand);
    ASSERT_EQ(problemen.size(), 1);
    EXPECT_EQ(problemen[0], QStringLiteral("De map voor de HDN-definities %1 kan niet worden gemaakt.").arg(bestand));
}

TEST(HDNDefinitieBron, VersieFilter)
{
    const QByteArray bron = R"(<HDNBusinessRules bericht="AX">
      <Entiteit naam="Aanvrager" totVersie="46"><Veld naam="A"/><Veld naam="B" vanafVersie="45"/></Entiteit>
      <Entiteit naam="Hypotheekgever" vanafVersie="47"><Veld naam="A"/></Entiteit>
    </HDNBusinessRules>)";
    QDomDocument document;
    ASSERT_TRUE(document.setContent(MaakHDNDefinitie(bron, HDNBerichtSoortT::AX, 44)));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.attribute(QStringLiteral("bericht")), QStringLiteral("AX"));
    EXPECT_EQ(root.attribute(QStringLiteral("versie")), QStringLiteral("44"));
    const auto top = HDNElementKinderen(root);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].attribute(QStringLiteral("naam")), QStringLiteral("Aanvrager"));
    EXPECT_FALSE(top[0].hasAttribute(QStringLiteral("totVersie")));
    EXPECT_EQ(HDNElementKinderen(top[0]).size(), 1u);

    ASSERT_TRUE(document.setContent(MaakHDNDefinitie(bron, HDNBerichtSoortT::AX, 46)));
    EXPECT_EQ(HDNElementKinderen(HDNElementKinderen(document.documentElement())[0]).size(), 2u);
    ASSERT_TRUE(document.setContent(MaakHDNDefinitie(bron, HDNBerichtSoortT::AX, 47)));
    EXPECT_EQ(HDNElementKinderen(document.documentElement())[0].attribute(QStringLiteral("naam")),
              QStringLiteral("Hypotheekgever"));
}

} // namespace
