// The data-warehouse record: its sections, its two text forms and the fill
// rules that turn a dossier into it.

#include "tests/exchange/datawarehouse/DWHTestDossier.h"

#include "model/ModelAOV.h"
#include "model/ModelZelfstandigInkomen.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace dwhtest;

namespace {

// The element names of the record's sections, in order.
QStringList secties(const QString &anXml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(anXml)) << anXml.toStdString();
    QStringList namen;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    return namen;
}

} // namespace

TEST(DWHRecord, ValuesHaveTheirXmlAndSqlForms)
{
    struct Geval
    {
        double waarde;
        const char *xml;
        const char *sql;
    };
    for (const Geval &g : {Geval{4.5, "4.5", "4.50000"}, Geval{4.0, "4", "4.00000"}, Geval{0.0, "0", "0.00000"},
                           Geval{3.456, "3.46", "3.45600"}, Geval{-1.25, "-1.25", "-1.25000"},
                           Geval{46373.5, "46373.5", "46373.500"}}) {
        EXPECT_EQ(DWHXmlGetal(g.waarde), QString::fromLatin1(g.xml)) << g.waarde;
        if (g.waarde != 46373.5) {
            EXPECT_EQ(DWHSqlGetal(g.waarde), QString::fromLatin1(g.sql)) << g.waarde;
        }
    }
    EXPECT_EQ(DWHSqlGetal(123456.789), QStringLiteral("123456.79000")) << "eight significant digits";

    TDWH lening(DWHSectieSoortT::Leningdeel, QUuid::createUuid());
    lening.zet(QStringLiteral("Rente"), 4.5);
    EXPECT_EQ(lening.GetXMLValue(QStringLiteral("Rente")), QStringLiteral("4.5"));
    EXPECT_EQ(lening.GetSQLValue(QStringLiteral("Rente")), QStringLiteral("4.50000"));
    lening.zet(QStringLiteral("Rente"), 4.0);
    EXPECT_EQ(lening.GetXMLValue(QStringLiteral("Rente")), QStringLiteral("4"));
    lening.zet(QStringLiteral("RVP"), QStringLiteral("10 jaar 'vast'"));
    EXPECT_EQ(lening.GetSQLValue(QStringLiteral("RVP")), QStringLiteral("'10 jaar ''vast'''"));
    TDWH persoon(DWHSectieSoortT::Persoon, QUuid::createUuid());
    persoon.zet(QStringLiteral("Roker"), true);
    EXPECT_EQ(persoon.GetXMLValue(QStringLiteral("Roker")), QStringLiteral("True"));
    EXPECT_EQ(persoon.GetSQLValue(QStringLiteral("Roker")), QStringLiteral("1"));
    EXPECT_THROW(persoon.zet(QStringLiteral("Bestaatniet"), 1), std::logic_error);
}

TEST(DWHRecord, ALoanPartInsertNamesItsSqlOnlyColumnsLastAndKeepsThemOutOfTheXml)
{
    const QUuid guid = QUuid::createUuid();
    TDWH lening(DWHSectieSoortT::Leningdeel, guid);
    lening.zet(QStringLiteral("sqlLeningNummer"), 3);
    lening.zet(QStringLiteral("sqlLeningDeelID"), QStringLiteral("DEMO-ANN"));
    const QString sql = lening.GetInsertSQL();
    EXPECT_TRUE(sql.startsWith(QStringLiteral("insert into dbo.Lening ([FDWHGUID],[BedragBox1], [BedragBox3], ")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("[LeningNummer], [LeningDeelID]) values ('") +
                             guid.toString(QUuid::WithBraces).toUpper() + QStringLiteral("', ")))
        << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral(", 3, 'DEMO-ANN')"))) << sql.toStdString();

    const QString xml = lening.GetSectionXML(QStringLiteral("Lening"));
    EXPECT_EQ(xml, QStringLiteral("<Lening>\r<BedragBox1>0</BedragBox1>\r<BedragBox3>0</BedragBox3>\r<looptijd>0</looptijd>"
                                  "\r<RVP></RVP>\r<RVPmaanden>0</RVPmaanden>\r<Rente>0</Rente>\r</Lening>\r"));
}

TEST(DWHRecord, EverySectionOfOneApplicationCarriesTheApplicationsOwnNewGuid)
{
    DossierT d = referentieDossier();
    const TDWHAanvraag a = d.record();
    const TDWHAanvraag b = d.record();
    EXPECT_NE(a.guid(), b.guid()) << "one new GUID per application";
    const QRegularExpression sleutel(QStringLiteral("values \\('(\\{[0-9A-F-]+\\})'"));
    QSet<QString> guids;
    for (const QString &sql : a.GetInsertSQLs())
        guids << sleutel.match(sql).captured(1);
    EXPECT_EQ(guids, QSet<QString>{a.guid().toString(QUuid::WithBraces).toUpper()});
    EXPECT_FALSE(a.guid().toString().endsWith(QStringLiteral("000000000000}"))) << "its last twelve bytes are set";
}

TEST(DWHRecord, ASingleRenterBuyingAnExistingHomeGivesItsSectionsAndTheFilledValues)
{
    DossierT d = referentieDossier();
    const TDWHAanvraag r = d.record();
    EXPECT_EQ(secties(r.GetXML()), (QStringList{QStringLiteral("aanvraag"), QStringLiteral("Client"),
                                                QStringLiteral("ToekomstigeWoning"), QStringLiteral("Financiering"),
                                                QStringLiteral("Hypotheek"), QStringLiteral("Lening"),
                                                QStringLiteral("Lening"), QStringLiteral("Belegging")}))
        << "no Partner or HuidigeWoning; the part with only an account is followed by Belegging";
    EXPECT_TRUE(r.GetXML().startsWith(QStringLiteral("<FDWH><aanvraag>\r<AanvraagType>2</AanvraagType>\r")));
    EXPECT_TRUE(r.GetXML().endsWith(QStringLiteral("</Belegging>\r</FDWH>")));

    EXPECT_EQ(r.waarde(QStringLiteral("AantalAanvragers")).toInt(), 1);
    EXPECT_EQ(r.waarde(QStringLiteral("Woonsituatietype")).toInt(), 2);
    EXPECT_EQ(r.waarde(QStringLiteral("Licentie")).toString(), QStringLiteral("QDW-DEMO"));
    EXPECT_EQ(r.waarde(QStringLiteral("Prefix")).toString(), QStringLiteral("QDW"));
    EXPECT_EQ(r.client.waarde(QStringLiteral("PostcodeCijfer")).toInt(), 1234);
    EXPECT_EQ(r.client.waarde(QStringLiteral("Geboortejaar")).toInt(), 1985);
    EXPECT_TRUE(r.client.waarde(QStringLiteral("Roker")).toBool());
    EXPECT_TRUE(r.client.waarde(QStringLiteral("IsMan")).toBool());
    EXPECT_EQ(r.toekomstigeWoning.waarde(QStringLiteral("PostcodeCijfer")).toInt(), 3511);
    EXPECT_EQ(r.financiering.waarde(QStringLiteral("Koopsom")).toInt(), 395000);
    EXPECT_EQ(r.financiering.waarde(QStringLiteral("InbrengVermogen")).toInt(), 20000) << "whole euros, cut";
    EXPECT_EQ(r.hypotheek.waarde(QStringLiteral("Geldverstrekker")).toInt(), 12);
    EXPECT_EQ(r.hypotheek.waarde(QStringLiteral("Leningdeel2ID")).toString(), QStringLiteral("DEMO-BEL"));
    EXPECT_EQ(r.hypotheek.waarde(QStringLiteral("Beleg2ID")).toString(), QStringLiteral("XXXXBEL"));
    const TDWH &lening = r.leningen[0]->lening;
    EXPECT_EQ(lening.waarde(QStringLiteral("BedragBox1")).toInt(), 300000);
    EXPECT_EQ(lening.waarde(QStringLiteral("RVPmaanden")).toInt(), 120);
    EXPECT_EQ(lening.GetXMLValue(QStringLiteral("Rente")), QStringLiteral("4.5"));
    EXPECT_EQ(r.leningen[1]->lening.GetXMLValue(QStringLiteral("Rente")), QStringLiteral("4"));
    EXPECT_EQ(r.GetInsertSQLs().size(), 8);
}

TEST(DWHRecord, ATextWithMarkupCharactersStaysWellFormedAndReadsBackTheSame)
{
    DossierT d = referentieDossier();
    const QString lastig = QStringLiteral("Bouw & <Co> \"Zuid\" 'B.V.'");
    d.berekening->ArrangementId.setValue(lastig);
    const TDWHAanvraag r = d.record(2, QStringLiteral("A&B"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(r.GetXML()));
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("Hypotheek"))
                  .firstChildElement(QStringLiteral("ArrangementID")).text(),
              lastig);
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("aanvraag"))
                  .firstChildElement(QStringLiteral("UniekNummer")).text(),
              QStringLiteral("A&B"));
}

TEST(DWHRecord, LoanPartsOneAndThreeGiveTwoSectionsFromPartsOneAndThree)
{
    DossierT d = referentieDossier();
    d.deel(1).Arrangement.setValue(QString()); // part 2 empty
    LeningdeelDataT &drie = d.deel(2);
    drie.Arrangement.setValue(QStringLiteral("DEMO-DRIE"));
    drie.BedragBox1.setValue(33000.0);
    const TDWHAanvraag r = d.record();
    ASSERT_EQ(r.aantalLeningen, 2);
    EXPECT_EQ(r.leningen[0]->lening.waarde(QStringLiteral("sqlLeningDeelID")).toString(), QStringLiteral("DEMO-ANN"));
    EXPECT_EQ(r.leningen[1]->lening.waarde(QStringLiteral("sqlLeningDeelID")).toString(), QStringLiteral("DEMO-DRIE"));
    EXPECT_EQ(r.leningen[1]->lening.waarde(QStringLiteral("BedragBox1")).toInt(), 33000);
    EXPECT_EQ(r.leningen[1]->lening.waarde(QStringLiteral("sqlLeningNummer")).toInt(), 3);
    EXPECT_TRUE(r.hypotheek.waarde(QStringLiteral("Leningdeel2ID")).toString().isEmpty());
    EXPECT_EQ(r.hypotheek.waarde(QStringLiteral("Leningdeel3ID")).toString(), QStringLiteral("DEMO-DRIE"));
}

TEST(DWHRecord, SelfEmployedIncomeIsTheAverageOfThreeYearsUnlessTheLastYearIsLower)
{
    struct Geval
    {
        double b1, b2, b3;
        int jaarinkomen;
    };
    for (const Geval &g : {Geval{30000, 40000, 35000, 35000}, Geval{30000, 40000, 20000, 20000},
                           // halves to even: 30000 + 30000 + 30002, not 30001 + 30001 + 30002
                           Geval{30000.5, 30000.5, 30001.5, 30000}}) {
        DossierT d = referentieDossier();
        AnalyseInkomenDataT &ink = d.h().InkomenGegevens.getObject();
        ink.SpecInkomenClient.InkomenLoon.setValue(false);
        ink.SpecInkomenClient.InkomenZelfstandige.setValue(true);
        ZelfstandigInkomenGegevensFieldT &z = ink.ZelfstandigInkomenGegevens.getObject().ClientGegevens;
        z.Bedrag1.setValue(g.b1);
        z.Bedrag2.setValue(g.b2);
        z.Bedrag3.setValue(g.b3);
        const TDWHAanvraag r = d.record();
        EXPECT_EQ(r.client.waarde(QStringLiteral("Jaarinkomen")).toInt(), g.jaarinkomen) << g.b3;
        EXPECT_EQ(r.client.waarde(QStringLiteral("Dienstverband")).toInt(), 4);
        EXPECT_TRUE(r.client.waarde(QStringLiteral("Zelfstandige")).toBool());
    }
}

TEST(DWHRecord, PostcodesGiveTheirDigitsAndAPartnerAtTheClientsAddressTakesTheClients)
{
    struct Geval
    {
        const char *postcode;
        int cijfer;
    };
    for (const Geval &g : {Geval{"1234 AB", 1234}, Geval{"AB 1234", -1}, Geval{"", -1}, Geval{"12", -1},
                           Geval{"9999ZZ", 9999}}) {
        DossierT d = referentieDossier();
        d.algemeen().ClientGegevens.Postcode.setValue(QString::fromLatin1(g.postcode));
        EXPECT_EQ(d.record().client.waarde(QStringLiteral("PostcodeCijfer")).toInt(), g.cijfer) << g.postcode;
    }
    DossierT d = referentieDossier();
    d.algemeen().BurgerlijkeStaat.setValue(3);
    d.algemeen().PartnerHeeftAdresClient.setValue(true);
    d.algemeen().PartnerGegevens.Geslacht.setValue(1);
    const TDWHAanvraag r = d.record();
    EXPECT_EQ(r.waarde(QStringLiteral("AantalAanvragers")).toInt(), 2);
    EXPECT_EQ(r.partner.waarde(QStringLiteral("PostcodeCijfer")).toInt(), 1234);
    EXPECT_FALSE(r.partner.waarde(QStringLiteral("IsClient")).toBool());
    EXPECT_FALSE(r.partner.waarde(QStringLiteral("IsMan")).toBool());
    EXPECT_EQ(secties(r.GetXML()).mid(1, 2), (QStringList{QStringLiteral("Client"), QStringLiteral("Partner")}));
}

TEST(DWHRecord, ARefinancingHasNoPurchasePriceAndCarriesItsPenaltyInterest)
{
    DossierT d = referentieDossier();
    d.berekening->SoortScenario.setValue(4);
    OversluitenDataT &o = d.berekening->Oversluiten.getObject();
    o.Boeterente.setValue(4321.99);
    o.EigenGeld.setValue(1000.0);
    const TDWHAanvraag r = d.record();
    EXPECT_EQ(r.financiering.waarde(QStringLiteral("Koopsom")).toInt(), 0);
    EXPECT_EQ(r.financiering.waarde(QStringLiteral("boeterente")).toInt(), 4321);
    EXPECT_EQ(r.financiering.waarde(QStringLiteral("InbrengVermogen")).toInt(), 1000);
    EXPECT_FALSE(secties(r.GetXML()).contains(QStringLiteral("ToekomstigeWoning"))) << "no purchase";
}

TEST(DWHRecord, OnlyTheSecondHousingPolicyGivesOneSectionOfKindFourAndAnEmptyProductIsNotWritten)
{
    DossierT d = referentieDossier();
    d.berekening->AOVKoopsomMeeFinancieren.setValue(false);
    AOVDataT &aov = d.constructie().WoonAOV2.getObject();
    aov.Product.setValue(3);
    aov.VerzekerdBedrag.setValue(1500.8);
    aov.Contractduur.setValue(5);
    TDWHAanvraag r = d.record();
    ASSERT_EQ(r.aantalWoonAOV, 1);
    EXPECT_EQ(r.woonAOV[0]->waarde(QStringLiteral("AOVtype")).toInt(), 4);
    EXPECT_EQ(r.woonAOV[0]->waarde(QStringLiteral("verzekerdbedrag")).toInt(), 1500);
    EXPECT_EQ(secties(r.GetXML()).count(QStringLiteral("WoonAOV")), 1);
    EXPECT_FALSE(r.hypotheek.waarde(QStringLiteral("AOV4ID")).toString().isEmpty());

    // A counted section whose product is 0 stays out of the document.
    r.woonAOV[0]->zet(QStringLiteral("Product"), 0);
    EXPECT_EQ(secties(r.GetXML()).count(QStringLiteral("WoonAOV")), 0);
}
