// The persons step of imported applications: employment slots, yearly and
// flexible incomes, holiday pay, children, credits, other incomes and the
// browse name, and a batch whose documents share nothing.

#include "tests/hdn/exchange/import/ImportToDoTestSupport.h"

namespace importtodo_test {

class ImportToDoPersonenTest : public ImportToDoFixtureT
{
protected:
    // One applicant whose Hypotheekgever holds anInhoud.
    NewDossierDataT &importeerClient(const QString &anInhoud)
    {
        DocumentT doc;
        doc.gevers = QStringLiteral("<Hypotheekgever><RefPartijNAWData IDREF=\"ref1\"/>") + anInhoud +
                     QStringLiteral("</Hypotheekgever>");
        const ImportToDoUitkomstT uitkomst = importeer(doc);
        if (uitkomst != ImportToDoUitkomstT::Geimporteerd)
            throw std::runtime_error(("import failed: " + fFouten.join(QLatin1Char('|'))).toStdString());
        return geimporteerd();
    }
};

TEST_P(ImportToDoPersonenTest, EmploymentsAndBenefitsFillTheThreeSlotsInOrder)
{
    const QString twee = QStringLiteral(
        "<Inkomsten>"
        "<Uitkering><SoortUitkering>WW uitkering</SoortUitkering><BrutoJaarUitkering>12000</BrutoJaarUitkering></Uitkering>"
        "<DienstBetrekking><SoortDienstBetrekking>01 loondienst fulltime vast</SoortDienstBetrekking>"
        "<Werkgever>Alfa</Werkgever><BrutoJaarSalaris>30000</BrutoJaarSalaris></DienstBetrekking>"
        "<DienstBetrekking><SoortDienstBetrekking>03 loondienst parttime vast</SoortDienstBetrekking>"
        "<Werkgever>Beta</Werkgever><BrutoJaarSalaris>20000</BrutoJaarSalaris></DienstBetrekking>");
    NewDossierDataT &d = importeerClient(twee + QStringLiteral("</Inkomsten>"));
    const InkomenArrayFieldT &lijst = inkomen(d).LoonInkomensClient;
    ASSERT_EQ(lijst.getCount(), 3);
    EXPECT_EQ(lijst.getObjects(0).NaamWerkgever.getValue(), QStringLiteral("Alfa"));
    EXPECT_EQ(lijst.getObjects(0).SoortDienstverband.getValue(), 0);
    EXPECT_EQ(lijst.getObjects(1).NaamWerkgever.getValue(), QStringLiteral("Beta"));
    EXPECT_EQ(lijst.getObjects(1).SoortDienstverband.getValue(), 2);
    EXPECT_EQ(lijst.getObjects(2).SoortDienstverband.getValue(), 8) << "the benefit after the employments";
    EXPECT_DOUBLE_EQ(lijst.getObjects(2).Inkomen.getValue(), 12000);
    const SpecificatieInkomenFieldT &spec = inkomen(d).SpecInkomenClient;
    EXPECT_TRUE(spec.InkomenLoon.getValue());
    EXPECT_TRUE(spec.InkomenLoon1.getValue());
    EXPECT_TRUE(spec.InkomenLoon2.getValue());
    EXPECT_FALSE(inkomen(d).SpecInkomenPartner.InkomenLoon1.getValue()) << "the partner has none";

    // A fourth changes nothing.
    NewDossierDataT &vier = importeerClient(
        twee + QStringLiteral("<Uitkering><BrutoJaarUitkering>99999</BrutoJaarUitkering></Uitkering></Inkomsten>"));
    EXPECT_EQ(inkomen(vier).LoonInkomensClient.getCount(), 3);
    EXPECT_DOUBLE_EQ(inkomen(vier).LoonInkomensClient.getObjects(2).Inkomen.getValue(), 12000);
}

TEST_P(ImportToDoPersonenTest, FlexibleIncomeSalaryAndHolidayPay)
{
    const QString flex = QStringLiteral("<SoortDienstBetrekking>05 loondienst fulltime tijdelijk zonder "
                                        "intentieverklaring</SoortDienstBetrekking><InkomenFlexibel1jr>30000"
                                        "</InkomenFlexibel1jr><InkomenFlexibel2jr>31000</InkomenFlexibel2jr>"
                                        "<InkomenFlexibel3jr>32001</InkomenFlexibel3jr>");
    const struct
    {
        QString dienstbetrekking;
        double inkomen;
        double vakantiegeld;
    } cases[] = {
        {flex, 31000, 8},
        {flex + QStringLiteral("<BrutoJaarSalaris>40000</BrutoJaarSalaris>"), 40000, 8},
        {QStringLiteral("<BrutoJaarSalaris>40000</BrutoJaarSalaris><VakantieToeslag>3200</VakantieToeslag>"), 40000, 8},
        {QStringLiteral("<BrutoJaarSalaris>40000</BrutoJaarSalaris><VakantieToeslag>2000</VakantieToeslag>"), 40000, 5},
        // Without a salary read in this import the percentage stays.
        {QStringLiteral("<VakantieToeslag>3200</VakantieToeslag>"), 0, 8},
    };
    for (const auto &c : cases) {
        NewDossierDataT &d = importeerClient(QStringLiteral("<Inkomsten><DienstBetrekking>") + c.dienstbetrekking +
                                             QStringLiteral("</DienstBetrekking></Inkomsten>"));
        const InkomenItemDataT &slot = inkomen(d).LoonInkomensClient.getObjects(0);
        EXPECT_DOUBLE_EQ(slot.Inkomen.getValue(), c.inkomen) << c.dienstbetrekking.toStdString();
        EXPECT_DOUBLE_EQ(slot.Vakantiegeld.getValue(), c.vakantiegeld) << c.dienstbetrekking.toStdString();
        EXPECT_EQ(slot.InkomenTermijn.getValue(), 5) << "Jaar";
    }
}

TEST_P(ImportToDoPersonenTest, APartnersChildObligationCountsWithTheClientsChildren)
{
    DocumentT doc = tweeAanvragers(
        {}, QStringLiteral("<Verplichtingen><Verplichting>01 Alimentatie kinderen</Verplichting>"
                           "<VerplichtingPerJaar>2400</VerplichtingPerJaar></Verplichtingen>"));
    ASSERT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd);
    NewDossierDataT &d = geimporteerd();
    ASSERT_EQ(algemeen(d).KinderenGegevens.getCount(), 1);
    const KindDataT &kind = algemeen(d).KinderenGegevens.getKind(0);
    EXPECT_EQ(kind.RelatieKindPartner.getValue(), 9);
    EXPECT_EQ(kind.AlimentatieBetaler.getValue(), 1);
    EXPECT_DOUBLE_EQ(kind.AlimentatieBedrag.getValue(), 2400);
    EXPECT_EQ(algemeen(d).ClientGegevens.HOKinderAantal.getValue(), 1);
    EXPECT_TRUE(inkomen(d).SpecInkomenPartner.VerplichtingAliKind.getValue());
}

TEST_P(ImportToDoPersonenTest, CreditsRoundTheirMonthlyTermHalfToEvenAndKeepTheirRepayment)
{
    const struct
    {
        const char *perJaar;
        const char *aflossing;
        const char *doorHypotheek;
        double termijn;
        int aflossen;
    } cases[] = {
        {"1206", "J Ja", "N Nee", 100, 1},
        {"1218", "J Ja", "J Ja", 102, 2},
        {"1230", "N Nee", "N Nee", 102, 0},
    };
    for (const auto &c : cases) {
        NewDossierDataT &d = importeerClient(
            QStringLiteral("<Verplichtingen><Verplichting>04 Aflopend krediet of lening</Verplichting>"
                           "<VerplichtingPerJaar>%1</VerplichtingPerJaar><Aflossing>%2</Aflossing>"
                           "<AfgelostDoorHypotheek>%3</AfgelostDoorHypotheek><BetalingsProblemen>J Ja"
                           "</BetalingsProblemen><BetalingsProblemenOmschr>A1 achterstand</BetalingsProblemenOmschr>"
                           "</Verplichtingen>")
                .arg(QLatin1String(c.perJaar), QLatin1String(c.aflossing), QLatin1String(c.doorHypotheek)));
        ASSERT_EQ(inkomen(d).Verplichtingen.getCount(), 1);
        const VerplichtingBKRDataT &bkr = inkomen(d).Verplichtingen.getVerplichtingenBKR(0);
        EXPECT_DOUBLE_EQ(bkr.Maandtermijn.getValue(), c.termijn) << c.perJaar;
        EXPECT_EQ(bkr.Aflossen.getValue(), c.aflossen) << c.perJaar;
        EXPECT_EQ(bkr.Soort.getValue(), 1);
        EXPECT_EQ(bkr.Contractant.getValue(), 0);
        EXPECT_EQ(bkr.BKRCode.getValue(), 2);
    }
}

TEST_P(ImportToDoPersonenTest, OtherIncomesAlimonyAndAssets)
{
    NewDossierDataT &d = importeerClient(QStringLiteral(
        "<Inkomsten>"
        "<Overige><SoortOverigeInkomsten>Schenking</SoortOverigeInkomsten>"
        "<BrutoJaarBedragOverigeInkomsten>5000</BrutoJaarBedragOverigeInkomsten></Overige>"
        "<Overige><SoortOverigeInkomsten>Buitenlands inkomen</SoortOverigeInkomsten>"
        "<BrutoJaarBedragOverigeInkomsten>7000</BrutoJaarBedragOverigeInkomsten></Overige>"
        "<Overige><SoortOverigeInkomsten>Alimentatie</SoortOverigeInkomsten>"
        "<BrutoJaarBedragOverigeInkomsten>6000</BrutoJaarBedragOverigeInkomsten>"
        "<EindDtOverigeInkomsten><Dag>1</Dag><Maand>4</Maand><Jaar>2031</Jaar></EindDtOverigeInkomsten></Overige>"
        "<Overige><SoortOverigeInkomsten>Anders</SoortOverigeInkomsten>"
        "<BrutoJaarBedragOverigeInkomsten>1000</BrutoJaarBedragOverigeInkomsten></Overige>"
        "<Vermogen><BrutoJaarInkBoxDrie>800</BrutoJaarInkBoxDrie></Vermogen>"
        "<Vermogen><BrutoJaarInkBoxDrie>900</BrutoJaarInkBoxDrie></Vermogen>"
        "</Inkomsten>"));
    const BijAfVerItemDataT &bijAf = inkomen(d).BijAfVersClient.getBijAfVerItem();
    EXPECT_EQ(bijAf.OverigInkomen1.Soort.getValue(), 21);
    EXPECT_DOUBLE_EQ(bijAf.OverigInkomen1.Bedrag.getValue(), 5000);
    EXPECT_EQ(bijAf.OverigInkomen2.Soort.getValue(), 15) << "Anders";
    EXPECT_DOUBLE_EQ(bijAf.OverigInkomen2.Bedrag.getValue(), 1000) << "the foreign income is skipped";
    EXPECT_EQ(bijAf.OverigInkomen3.Soort.getValue(), 17) << "a Vermogen after two other incomes";
    EXPECT_DOUBLE_EQ(bijAf.OverigInkomen3.Bedrag.getValue(), 800) << "the next one is not stored";
    EXPECT_TRUE(inkomen(d).SpecInkomenClient.InkomenOverig.getValue());
    // Alimony received, until 1 April 2031: five whole years from 19 March 2026.
    EXPECT_TRUE(inkomen(d).SpecInkomenClient.BijtellingAlimentatie.getValue());
    EXPECT_TRUE(algemeen(d).ClientGegevens.HOHuwelijkOntbondenscheiding.getValue());
    EXPECT_DOUBLE_EQ(bijAf.AlimentatieOntvangsten.Bedrag.getValue(), 6000);
    EXPECT_EQ(bijAf.AlimentatieOntvangsten.Duur.getValue(), 60);

    // A kind without a row is alimony no more.
    NewDossierDataT &buitenlands = importeerClient(QStringLiteral(
        "<Inkomsten><Overige><SoortOverigeInkomsten>Buitenlands inkomen</SoortOverigeInkomsten>"
        "<BrutoJaarBedragOverigeInkomsten>7000</BrutoJaarBedragOverigeInkomsten></Overige></Inkomsten>"));
    EXPECT_FALSE(inkomen(buitenlands).SpecInkomenClient.BijtellingAlimentatie.getValue());
    EXPECT_FALSE(algemeen(buitenlands).ClientGegevens.HOHuwelijkOntbondenscheiding.getValue());
    EXPECT_TRUE(inkomen(buitenlands).BijAfVersClient.getBijAfVerItem().OverigInkomen1.Bedrag.isNull());
}

TEST_P(ImportToDoPersonenTest, PersonalDataAndTheBrowseName)
{
    DocumentT doc = tweeAanvragers(
        QStringLiteral("<BurgerlijkeStaat>04 Samenwonend met samenlevingscontract</BurgerlijkeStaat>") +
            datum("GeboorteDt", 14, 5, 1980) +
            QStringLiteral("<LegitimatieSoort>PP</LegitimatieSoort><BSN>123456782</BSN>"
                           "<Inkomsten><Pensioen>") +
            datum("IngangsDtPensioen", 1, 6, 2047) +
            QStringLiteral("<PensioenInkomen>18000</PensioenInkomen></Pensioen></Inkomsten>"),
        QStringLiteral("<BurgerlijkeStaat>Alleenstaand</BurgerlijkeStaat>"));
    doc.partijen.replace(QStringLiteral("<AchterNaam>Jansen</AchterNaam>"),
                         QStringLiteral("<AchterNaam>Jansen</AchterNaam><VoorLetters>J.</VoorLetters>"
                                        "<Geslacht>V Vrouw</Geslacht>"));
    ASSERT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd);
    NewDossierDataT &d = geimporteerd();
    const PersoonsGegevensFieldT &client = algemeen(d).ClientGegevens;
    EXPECT_EQ(client.Achternaam.getValue(), QStringLiteral("Jansen"));
    EXPECT_EQ(client.Voornaam.getValue(), QStringLiteral("J."));
    EXPECT_EQ(client.Geslacht.getValue(), 1);
    EXPECT_EQ(client.LegitimatieType.getValue(), 1);
    EXPECT_EQ(client.Sofinummer.getValue(), QStringLiteral("123456782"));
    EXPECT_EQ(client.Postcode.getValue(), QStringLiteral("1234AB"));
    EXPECT_EQ(algemeen(d).PartnerGegevens.Achternaam.getValue(), QStringLiteral("Pietersen"));
    EXPECT_EQ(d.BrowseOnlyNaamClient.getValue(), QStringLiteral("Jansen")) << "the client's, not the partner's";
    EXPECT_EQ(algemeen(d).BurgerlijkeStaat.getValue(), 3) << "the partner's marital state is not read";
    // A started pension becomes a pension statement.
    ASSERT_EQ(inkomen(d).UPOCL.getCount(), 1);
    EXPECT_EQ(inkomen(d).UPOCL.getObjects(0).UpoWerkgever.getValue(), QStringLiteral("UPO 1"));
    EXPECT_EQ(inkomen(d).UPOCL.getObjects(0).UpoLeeftijd.getValue(), 67);
    EXPECT_DOUBLE_EQ(inkomen(d).UPOCL.getObjects(0).UpoOP.getValue(), 18000);
}

TEST_P(ImportToDoPersonenTest, TwoDocumentsOfABatchShareNoWorkingValue)
{
    ImportToDoWizardControllerT controller(omgeving());
    DocumentT eerste = tweeAanvragers(QStringLiteral(
        "<Inkomsten><DienstBetrekking><BrutoJaarSalaris>40000</BrutoJaarSalaris></DienstBetrekking>"
        "<Overige><SoortOverigeInkomsten>Schenking</SoortOverigeInkomsten></Overige></Inkomsten>"));
    eerste.versie = QStringLiteral("<AanvraagVersie>1</AanvraagVersie>");
    ASSERT_EQ(controller.ImportToDoBestand(eerste.xml(), false, QStringLiteral("1.xml")), ImportToDoUitkomstT::Geimporteerd);
    EXPECT_TRUE(controller.werkwaarden().partnerAanwezig);
    EXPECT_TRUE(controller.werkwaarden().versie1);
    EXPECT_DOUBLE_EQ(controller.werkwaarden().laatsteSalaris, 40000);

    DocumentT tweede;
    tweede.gevers = QStringLiteral("<Hypotheekgever><RefPartijNAWData IDREF=\"ref1\"/><Inkomsten><DienstBetrekking>"
                                   "<VakantieToeslag>3200</VakantieToeslag></DienstBetrekking></Inkomsten></Hypotheekgever>");
    tweede.versie = QStringLiteral("<AanvraagVersie>5</AanvraagVersie>");
    tweede.rest = QStringLiteral("<Object><Koopsom>300000</Koopsom></Object>");
    ASSERT_EQ(controller.ImportToDoBestand(tweede.xml(), false, QStringLiteral("2.xml")), ImportToDoUitkomstT::Geimporteerd);
    const ImportToDoWerkwaardenT &w = controller.werkwaarden();
    EXPECT_FALSE(w.partnerAanwezig);
    EXPECT_FALSE(w.versie1);
    EXPECT_DOUBLE_EQ(w.laatsteSalaris, 0);
    EXPECT_EQ(w.overigAantalClient, 0);
    EXPECT_TRUE(w.partnerPostcode.isEmpty());
    fHypotheekId = controller.laatsteHypotheekId();
    NewDossierDataT &d = geimporteerd();
    EXPECT_DOUBLE_EQ(inkomen(d).LoonInkomensClient.getObjects(0).Vakantiegeld.getValue(), 8)
        << "not divided by the first document's salary";
    EXPECT_TRUE(nieuwste(d).AankoopNieuwbouw.getNieuwbouw().Aanneemsom.isNull()) << "version 5 stores no price";
}

INSTANTIATE_TEST_SUITE_P(Engines, ImportToDoPersonenTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace importtodo_test
