// The annuity set of the advice: the build-up and payout phases, the two
// insured persons, the dates it leaves empty, and the set written by the
// policies block of a generated document.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelLijfrente.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/LijfrenteVariabelen.h"

#include <QTemporaryDir>

namespace {

using namespace generator_test;

// The text a variable of the set is written with.
QString lrTekst(const LijfrenteVariabelenT &v, const char *aNaam)
{
    for (const DocVarPropertyT &p : v.Properties())
        if (qstrcmp(p.name, aNaam) == 0)
            return FormatDocVar(p, true).text;
    ADD_FAILURE() << "no variable " << aNaam;
    return {};
}

class LijfrenteSet : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        lr = &advies().getScenariosVervolg().Lijfrente.getLijfrente();
        AnalyseAlgemeenDataT &alg = algemeen();
        PersoonsGegevensFieldT &c = alg.ClientGegevens;
        c.Voornaam.setValue(QStringLiteral("Jan-Willem"));
        c.Voorvoegsel.setValue(QStringLiteral("van der"));
        c.Achternaam.setValue(QStringLiteral("Berg"));
        c.Sofinummer.setValue(QStringLiteral("123456782"));
        c.Postcode.setValue(QStringLiteral("1234 AB"));
        c.Huisnummer.setValue(QStringLiteral("12"));
        c.Huisnummertoevoeging.setValue(QStringLiteral("a"));
        c.Straat.setValue(QStringLiteral("Dorpsstraat"));
        c.Plaats.setValue(QStringLiteral("Utrecht"));
        alg.PartnerGegevens.Plaats.setValue(QStringLiteral("Zeist"));

        lr->OpbouwProductID.setValue(QStringLiteral("LRO"));
        lr->OpbouwHerkomstKoopsom.setValue(2);
        lr->OpbouwAankoopDatum.setValue(MakeDate(1, 2, 2026));
        lr->OpbouwFiscaleRegeling.setValue(0);
        lr->OpbouwAankoopBedrag.setValue(25000.0);
        lr->OpbouwEindDatum.setValue(MakeDate(1, 6, 2053));
        lr->OpbouwAankoopRendement.setValue(3.5);
        lr->OpbouwDekkingBijOverlijden.setValue(1);
        lr->OpbouwEindkapitaal.setValue(60000.0);

        lr->UitkeringProductID.setValue(QStringLiteral("LRU"));
        lr->UitkeringHerkomstKoopsom.setValue(4);
        lr->UitkeringIngangsDatum.setValue(MakeDate(1, 7, 2053));
        lr->UitkeringFiscaleRegelingUitkering.setValue(4);
        lr->UitkeringKoopsom.setValue(60000.0);
        lr->UitkeringEindeDatum.setValue(MakeDate(1, 7, 2073));
        lr->UitkeringOvergangOpPartner.setValue(70.0);
        lr->UitkeringStijging.setValue(2.0);
        lr->UitkeringUitkeringsTermijn.setValue(1);
        lr->UitkeringBedrag.setValue(300.0);
    }
    AnalyseAlgemeenDataT &algemeen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }
    void zonderPartner()
    {
        algemeen().BurgerlijkeStaat.setValue(2);
        algemeen().PartnerAanwezig.setValue(false);
    }
    DocVarLijfrenteT &vul(bool anOpbouw, bool anUitkering)
    {
        lr->isOpbouw.setValue(anOpbouw);
        lr->isUitkering.setValue(anUitkering);
        VulLijfrenteVariabelen(set, *lr, dossier->HuidigeSituatie);
        return set;
    }

    LijfrenteDataT *lr = nullptr; // the advice's annuity
    DocVarLijfrenteT set;
};

TEST_F(LijfrenteSet, TheBuildUpPhase)
{
    const DocVarLijfrenteT &v = vul(true, false);
    EXPECT_EQ(v.Herkomstbedrag, QStringLiteral("Elders"));
    EXPECT_DOUBLE_EQ(v.d_Ingangsdatumcontract, MakeDate(1, 2, 2026));
    EXPECT_EQ(v.Fiscalespelregels, QStringLiteral("Lijfrentepremie-aftrek"));
    EXPECT_DOUBLE_EQ(v.c_Koopsom, 25000.0);
    EXPECT_DOUBLE_EQ(v.d_Einddatumcontract, MakeDate(1, 6, 2053));
    EXPECT_DOUBLE_EQ(v.p2_Overgangspercentage, 0.0);
    EXPECT_DOUBLE_EQ(v.p2_Verlooppercentage, 3.5);
    EXPECT_DOUBLE_EQ(v.p2_Stijgingspercentage, 0.0);
    EXPECT_EQ(v.Uitkeringtermijn, QString());
    EXPECT_EQ(v.Dekkingbijoverlijden, QStringLiteral("Kapitaal"));
    EXPECT_EQ(v.Productcode, QString());
    EXPECT_EQ(v.Soortlijfrente, QString());
    // The old contract's end date is never known: empty, not 30-12-1899.
    EXPECT_EQ(lrTekst(v, "d_Einddatumoudcontract"), QStringLiteral(" "));
    EXPECT_EQ(lrTekst(v, "d_Ingangsdatumcontract"), QStringLiteral("01-02-2026"));
}

TEST_F(LijfrenteSet, ThePayoutPhaseReplacesTheBuildUpButKeepsItsCoverAtDeath)
{
    const DocVarLijfrenteT &v = vul(true, true);
    EXPECT_EQ(v.Herkomstbedrag, QStringLiteral("Expirerend"));
    EXPECT_DOUBLE_EQ(v.d_Ingangsdatumcontract, MakeDate(1, 7, 2053));
    EXPECT_EQ(v.Fiscalespelregels, QStringLiteral("Lijfrente na Brede Herwaardering/IB2001"));
    EXPECT_DOUBLE_EQ(v.c_Koopsom, 60000.0);
    EXPECT_DOUBLE_EQ(v.d_Einddatumcontract, MakeDate(1, 7, 2073));
    EXPECT_DOUBLE_EQ(v.p2_Overgangspercentage, 70.0);
    EXPECT_DOUBLE_EQ(v.p2_Verlooppercentage, 0.0);
    EXPECT_DOUBLE_EQ(v.p2_Stijgingspercentage, 2.0);
    EXPECT_EQ(v.Uitkeringtermijn, QStringLiteral("Kwartaal"));
    EXPECT_EQ(v.Dekkingbijoverlijden, QStringLiteral("Kapitaal"));

    // The payout alone writes no cover at death.
    DocVarLijfrenteT alleen;
    lr->isOpbouw.setValue(false);
    VulLijfrenteVariabelen(alleen, *lr, dossier->HuidigeSituatie);
    EXPECT_EQ(alleen.Dekkingbijoverlijden, QString());
    EXPECT_EQ(alleen.Uitkeringtermijn, QStringLiteral("Kwartaal"));
}

TEST_F(LijfrenteSet, WithoutEitherPhaseThePersonsAndTheFixedValuesAreStillWritten)
{
    const DocVarLijfrenteT &v = vul(false, false);
    EXPECT_EQ(v.Tussenpersoon, QString());
    EXPECT_EQ(v.Contactpersoon, QString());
    EXPECT_DOUBLE_EQ(v.Provisie, 0.0);
    EXPECT_EQ(v.v1Achternaam, QStringLiteral("Berg"));
    EXPECT_EQ(v.v2Plaats, QStringLiteral("Zeist"));
    // The contract keeps its empty values.
    EXPECT_DOUBLE_EQ(v.c_Koopsom, DocVarBasisT::kEmpty);
    EXPECT_DOUBLE_EQ(v.d_Ingangsdatumcontract, DocVarBasisT::kEmpty);
    EXPECT_DOUBLE_EQ(v.p2_Verlooppercentage, DocVarBasisT::kEmpty);
    EXPECT_EQ(v.Herkomstbedrag, QString());
    EXPECT_EQ(v.Dekkingbijoverlijden, QString());
}

TEST_F(LijfrenteSet, TheClientAsEntered)
{
    const DocVarLijfrenteT &v = vul(true, false);
    // The first name, not initials made from it.
    EXPECT_EQ(v.v1Voorletters, QStringLiteral("Jan-Willem"));
    EXPECT_EQ(v.v1Tussenvoegsel, QStringLiteral("van der"));
    EXPECT_EQ(v.v1Achternaam, QStringLiteral("Berg"));
    EXPECT_EQ(v.v1Titel, QString());
    EXPECT_EQ(v.v1Geslacht, QStringLiteral("Man"));
    EXPECT_EQ(v.v1BSN, QStringLiteral("123456782"));
    EXPECT_EQ(v.v1Postcode, QStringLiteral("1234 AB"));
    EXPECT_EQ(v.v1Huisnummer, QStringLiteral("12"));
    EXPECT_EQ(v.v1Huisnummertoevoeging, QStringLiteral("a"));
    EXPECT_EQ(v.v1Straat, QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(v.v1Plaats, QStringLiteral("Utrecht"));
    EXPECT_EQ(lrTekst(v, "d_v1Geboortedatum"), QStringLiteral("01-06-1986"));
    EXPECT_EQ(v.v2Voorletters, QStringLiteral("Anna"));
    EXPECT_EQ(v.v2Geslacht, QStringLiteral("Vrouw"));
    EXPECT_EQ(lrTekst(v, "d_v2Geboortedatum"), QStringLiteral("01-03-1988"));
}

TEST_F(LijfrenteSet, WithoutPartnerThePartnerIsEmptyEvenAfterAnEarlierFill)
{
    vul(true, false);
    ASSERT_EQ(set.v2Voorletters, QStringLiteral("Anna"));
    zonderPartner();
    const DocVarLijfrenteT &v = vul(true, false);
    for (const QString *tekst : {&v.v2Achternaam, &v.v2Tussenvoegsel, &v.v2Voorletters, &v.v2Titel, &v.v2Geslacht,
                                 &v.v2BSN, &v.v2Postcode, &v.v2Huisnummer, &v.v2Huisnummertoevoeging, &v.v2Straat,
                                 &v.v2Plaats})
        EXPECT_EQ(*tekst, QString());
    // Empty, not the day count 0 that would print as 30-12-1899.
    EXPECT_DOUBLE_EQ(v.d_v2Geboortedatum, DocVarBasisT::kEmpty);
    EXPECT_EQ(lrTekst(v, "d_v2Geboortedatum"), QStringLiteral(" "));
    EXPECT_EQ(v.v1Voorletters, QStringLiteral("Jan-Willem"));
}

TEST_F(LijfrenteSet, TheAdvicesAnnuityIsWrittenByThePoliciesBlock)
{
    lr->isOpbouw.setValue(true);
    zonderPartner();
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis"), QStringLiteral("DocVarLijfrente")});
    const auto generator = opname.generator(QStringLiteral("Lijfrente.dotx"), *dossier, &advies());
    ASSERT_TRUE(generator->Fill(67, -1, QString()));
    const QHash<QString, QVariant> &w = *opname.waarden;
    EXPECT_EQ(w.value("LRv1Voorletters").toString(), QStringLiteral("Jan-Willem"));
    EXPECT_EQ(w.value("LRKoopsom").toString(), QStringLiteral("€ 25.000,00"));
    EXPECT_EQ(w.value("LRDekkingbijoverlijden").toString(), QStringLiteral("Kapitaal"));
    EXPECT_EQ(w.value("LRv2Geboortedatum").toString(), QStringLiteral(" "));
    EXPECT_EQ(w.value("LREinddatumoudcontract").toString(), QStringLiteral(" "));
    ASSERT_NE(generator->DocVar().SubSet(DocVarT::kSlotLijfrente), nullptr);
    EXPECT_TRUE(generator->DocVar().SubSet(DocVarT::kSlotLijfrente)->Filled);
}

TEST_F(LijfrenteSet, WithoutMarkerOrWithoutAnEnteredAnnuityNothingIsWritten)
{
    lr->isOpbouw.setValue(true);
    {
        GeneratorOpnameT opname({QStringLiteral("DocVarBasis")});
        const auto generator = opname.generator(QStringLiteral("Lijfrente.dotx"), *dossier, &advies());
        ASSERT_TRUE(generator->Fill(67, -1, QString()));
        EXPECT_FALSE(opname.waarden->contains("LRv1Voorletters"));
        EXPECT_EQ(generator->DocVar().SubSet(DocVarT::kSlotLijfrente), nullptr);
    }
    // No amount for the chosen phase: not entered.
    lr->OpbouwEindkapitaal.setValue(0.0);
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis"), QStringLiteral("DocVarLijfrente")});
    const auto generator = opname.generator(QStringLiteral("Lijfrente.dotx"), *dossier, &advies());
    ASSERT_TRUE(generator->Fill(67, -1, QString()));
    EXPECT_FALSE(opname.waarden->contains("LRv1Voorletters"));
    EXPECT_EQ(generator->DocVar().SubSet(DocVarT::kSlotLijfrente), nullptr);
}

// The annuity template the program ships, filled as the documents page
// fills it and read back from the written file.
TEST_F(LijfrenteSet, TheShippedTemplateShowsTheAnnuity)
{
    lr->isOpbouw.setValue(true);
    zonderPartner();
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    ASSERT_TRUE(MeegeleverdeSjablonen().contains(QStringLiteral("Lijfrente Demonstratie.dotx")));
    const QString sjabloon = InstalleerSjabloon(map.path(), QStringLiteral("Lijfrente Demonstratie.dotx"));
    OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
    GeneratorOpnameT opname{QStringList()};
    auto generator = std::make_unique<ReportGeneratorT>(nullptr, medium, sjabloon, 1, dossier->HuidigeSituatie,
                                                        &advies(), 0, nullptr, QStringLiteral("TP1"), nullptr,
                                                        QStringLiteral("Lijfrente"), -1, false, opname.diensten);
    ASSERT_TRUE(generator->Fill(67, 0, QString()));
    const QString uit = map.filePath(QStringLiteral("uit.docx"));
    generator->Report().SetOutputFile(uit);
    generator->Report().SaveDescription();
    generator->Report().Generate();
    generator.reset();

    const QByteArray document = docx_test::deel(uit, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(document.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(document).isEmpty());
    const QString tekst = docx_test::tekst(document);
    for (const char *deel : {"Voornaam: Jan-Willem", "Achternaam: Berg, tussenvoegsel: van der", "Dorpsstraat, huisnummer 12a",
                             "Elders", "Lijfrentepremie-aftrek", "Kapitaal", "01-06-2053"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Anna"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Tweede verzekerde"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("1899"))) << tekst.toStdString();
}

} // namespace
