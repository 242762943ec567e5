// The Reaal annuities on the universal calculation service: their rows, the
// request texts and the reading of the monthly amount.

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/reaal/ReaalLijfrenteWs.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"

namespace {

std::unique_ptr<ReaalLijfrenteWsBBT> lijfrenteModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *r = dynamic_cast<ReaalLijfrenteWsBBT *>(m.get());
    EXPECT_TRUE(r) << aCode;
    if (!r)
        return nullptr;
    m.release();
    return std::unique_ptr<ReaalLijfrenteWsBBT>(r);
}

// A payout of 100,000 from 1 January 2025 to 1 January 2045 for a woman born
// on 15 March 1960.
void zetUitkering(VerzekeringBlackboxT &aModule)
{
    InvoerT &in = aModule.invoerDirect();
    in.invoerLijfrenteBeginDatumUitkering = MakeDate(1, 1, 2025);
    in.invoerLijfrenteEindDatumUitkering = MakeDate(1, 1, 2045);
    in.invoerLijfrenteGeboorteDatum1 = MakeDate(15, 3, 1960);
    in.invoerLijfrenteGeslacht1 = 1;
    in.invoerLijfrenteAantalVerz = 1;
    in.invoerLijfrenteEenmaligeInleg = 100000.5;
}

// The module's own request text inside the service request.
QDomDocument verzondenLijfrenteVerzoek(const uwstest::NepUwsT &aDienst)
{
    QDomDocument doc;
    doc.setContent(aDienst.invoer());
    return doc;
}

QStringList kinderen(const QDomElement &anOuder)
{
    QStringList namen;
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    return namen;
}

QString resultaat(const char *aBedrag)
{
    return uwstest::envelop(QStringLiteral("<Antwoord><LijfrenteUitkeringsRekeningResultaat><MaandbedragMetActueleRente>")
                            + QLatin1String(aBedrag)
                            + QStringLiteral("</MaandbedragMetActueleRente></LijfrenteUitkeringsRekeningResultaat></Antwoord>"));
}

} // namespace

TEST(ReaalLijfrenteWs, TheRowsGiveIdentityTermsAndPositions)
{
    struct Geval
    {
        const char *code;
        const char *naam;
        int vorm;
        bool posities;
    };
    for (const Geval &g : {Geval{"RLUR", "Reaal Lijfrente Uitkering Rekening", 10, true},
                           Geval{"RLOR", "Reaal Lijfrente Opbouw Rekening", 9, true},
                           Geval{"RULR", "Reaal Uitgestelde Lijfrente Rekening", 10, false},
                           Geval{"RDIL", "Reaal Direct Ingaande Lijfrente", 10, false}}) {
        auto m = lijfrenteModule(g.code);
        ASSERT_TRUE(m) << g.code;
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromLatin1(g.naam));
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Reaal Verzekeringen BV"));
        EXPECT_EQ(m->MaatschappijID(), 6);
        EXPECT_EQ(m->VerzekeringsVorm(), g.vorm);
        EXPECT_TRUE(m->UitgangsPositie().mogelijk(21));
        EXPECT_EQ(m->UitgangsPositie().mogelijk(7), g.posities) << g.code;
        EXPECT_EQ(m->UitgangsPositie().mogelijk(8), g.posities) << g.code;
        EXPECT_EQ(m->info().infoTermijnen, g.posities ? (std::vector<int>{1, 3, 4, 5}) : std::vector<int>{}) << g.code;
    }
}

TEST(ReaalLijfrenteWs, TheLurRequestWritesTwentyYearsAndNoMonths)
{
    const ScopedProgramFormatSettingsT komma(ProgramFormatSettingsT::nederlands());
    uwstest::NepUwsT dienst;
    dienst.antwoord = resultaat("612.34");
    auto m = lijfrenteModule("RLUR");
    zetUitkering(*m);
    ASSERT_EQ(m->bereken(33), 0) << m->foutmelding;
    EXPECT_EQ(dienst.functies, QStringList{QStringLiteral("AANVRAAG_REAAL_BEREKEN_LUR")});
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 612.34);
    EXPECT_EQ(m->uitvoer().uitvoerLijfrenteKoopsom, 0.0);

    const QDomDocument doc = verzondenLijfrenteVerzoek(dienst);
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("objLijfrenteUitkeringsRekening"));
    EXPECT_EQ(kinderen(root),
              (QStringList{"GeboorteDatum", "EindeJaar70Jaar", "BeginJaar65Jaar", "EindeJaar65Jaar", "ProvisiePercentagePerJaar",
                           "AfwijkendProvisiePercentagePerJaar", "RenteOpslag", "ProvisieType", "IngangsDatum", "EindDatum",
                           "LooptijdInMaanden", "LooptijdInJaren", "LeeftijdOpIngangsDatum", "LeeftijdOpEindDatum",
                           "MaxProvisieBedrag", "ProvisieMaxToepassen", "HandtekeningType", "VerstuurEmailBijDownload",
                           "EigenRente", "EenmaligeInleg", "MaximerenDirectToepassen", "NieuweIngangsdatumUitkering"}));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("LooptijdInMaanden")), QStringLiteral("0"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("LooptijdInJaren")), QStringLiteral("20"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("GeboorteDatum")), QStringLiteral("15-03-1960"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("IngangsDatum")), QStringLiteral("01-01-2025"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("EenmaligeInleg")), QStringLiteral("100000,5"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("NieuweIngangsdatumUitkering")), QStringLiteral("1900-03-01"));
    EXPECT_EQ(ReaalLijfrenteWsBBT::LooptijdMaanden(MakeDate(1, 1, 2045), MakeDate(1, 1, 2025)), 240);
    EXPECT_EQ(ReaalLijfrenteWsBBT::LooptijdMaanden(MakeDate(1, 1, 2025), MakeDate(31, 1, 2025)), 0);
}

TEST(ReaalLijfrenteWs, TheUlrRequestPutsTheDepositInItsOwnBlock)
{
    uwstest::NepUwsT dienst;
    dienst.antwoord = resultaat("100");
    auto m = lijfrenteModule("RULR");
    zetUitkering(*m);
    ASSERT_EQ(m->bereken(34), 0) << m->foutmelding;
    const QDomDocument doc = verzondenLijfrenteVerzoek(dienst);
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("objUitgesteldeLijfrenteUitkeringsRekening"));
    const QStringList namen = kinderen(doc.documentElement());
    EXPECT_EQ(namen.mid(18), (QStringList{"EigenRente", "Deposito", "MaximerenDirectToepassen"}));
    EXPECT_EQ(kinderen(uwstest::element(doc.documentElement(), QStringLiteral("Deposito"))),
              (QStringList{"EenmaligeInleg", "DepositoType"}));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Deposito/DepositoType")), QStringLiteral("NietTonen"));
}

TEST(ReaalLijfrenteWs, TheDilRequestWritesTheSecondInsuredOnlyForTwo)
{
    uwstest::NepUwsT dienst;
    dienst.antwoord = resultaat("450.10");
    auto m = lijfrenteModule("RDIL");
    zetUitkering(*m);
    m->invoerDirect().invoerLijfrentePercentageOvergang1 = 70.9;
    ASSERT_EQ(m->bereken(33), 0) << m->foutmelding;
    QDomDocument doc = verzondenLijfrenteVerzoek(dienst);
    EXPECT_EQ(kinderen(doc.documentElement()),
              (QStringList{"PercentageKoopsomProvisie", "AantalDagenGeldig", "Verzekerde1", "Offerte", "Storting", "Uitkering"}));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Verzekerde1/CodeGeslacht")), QStringLiteral("V"));
    EXPECT_EQ(kinderen(uwstest::element(doc.documentElement(), QStringLiteral("Uitkering"))),
              QStringList{"IndicatieVerhoogdeUitkering"});

    m->invoerDirect().invoerLijfrenteAantalVerz = 2;
    m->invoerDirect().invoerLijfrenteGeslacht2 = 0;
    m->invoerDirect().invoerLijfrenteGeboorteDatum2 = MakeDate(1, 2, 1958);
    m->invoerDirect().invoerLijfrentePercentageOvergang2 = 100;
    ASSERT_EQ(m->bereken(33), 0) << m->foutmelding;
    doc = verzondenLijfrenteVerzoek(dienst);
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Verzekerde2/CodeGeslacht")), QStringLiteral("M"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Verzekerde2/DatumGeboorte")), QStringLiteral("01-02-1958"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Uitkering/IndicatieUitkering2Levens")), QStringLiteral("true"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Uitkering/PercentageOvergang1")), QStringLiteral("70"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Uitkering/PercentageOvergang2")), QStringLiteral("100"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("Offerte/CodeSuffix")), QStringLiteral("LYFRT"));
}

TEST(ReaalLijfrenteWs, TheBuildUpAccountSendsItsOwnRequestAndReadsTheCapital)
{
    uwstest::NepUwsT dienst;
    dienst.antwoord = resultaat("85000.25");
    auto m = lijfrenteModule("RLOR");
    InvoerT &in = m->invoerDirect();
    in.invoerlijfrenteBegindatumOpbouw = MakeDate(1, 1, 2026);
    in.invoerLijfrenteEinddatumOpbouw = MakeDate(1, 7, 2046);
    in.invoerLijfrenteGeboorteDatum1 = MakeDate(1, 1, 1980);
    in.invoerLijfrentePeriodiekeInleg = 250;
    ASSERT_EQ(m->bereken(31), 0) << m->foutmelding;
    EXPECT_EQ(dienst.functies, QStringList{QStringLiteral("AANVRAAG_REAAL_BEREKEN_LOR")});
    const QDomDocument doc = verzondenLijfrenteVerzoek(dienst);
    // Never an empty request.
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("objLijfrenteOpbouwRekening"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("LooptijdInJaren")), QStringLiteral("20"));
    // 7,486 days are 245.9 average months: 20 years and 5 months.
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("LooptijdInMaanden")), QStringLiteral("5"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PeriodiekeInleg")), QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteEindkapitaal, 85000.25);
    EXPECT_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 0.0);
    // The payout slot is not the build-up account's.
    EXPECT_EQ(m->bereken(33), 1);
}

TEST(ReaalLijfrenteWs, FailuresCarryTheirReason)
{
    MeldingRecorderT meldingen;
    uwstest::NepUwsT dienst;
    auto m = lijfrenteModule("RLUR");
    zetUitkering(*m);

    dienst.succes = false;
    dienst.melding = UwsNietBereiktTekst();
    EXPECT_EQ(m->bereken(33), 1);
    EXPECT_EQ(m->foutmelding, UwsNietBereiktTekst());
    EXPECT_EQ(meldingen.teksten, QStringList{UwsNietBereiktTekst()});

    dienst.succes = true;
    for (const char *bedrag : {"0", "geen getal", "-5"}) {
        dienst.antwoord = resultaat(bedrag);
        EXPECT_EQ(m->bereken(33), 1) << bedrag;
        EXPECT_EQ(m->foutmelding, QStringLiteral("Kan de berekening niet uitvoeren!")) << bedrag;
    }
    // "123.45" is read with the point as decimal sign under either setting.
    for (const ProgramFormatSettingsT &instelling : {ProgramFormatSettingsT::nederlands(), ProgramFormatSettingsT::metPunt()}) {
        const ScopedProgramFormatSettingsT s(instelling);
        dienst.antwoord = resultaat("123.45");
        ASSERT_EQ(m->bereken(33), 0);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 123.45);
    }
    dienst.antwoord = uwstest::envelop(QStringLiteral("<Antwoord><Iets/></Antwoord>"));
    EXPECT_EQ(m->bereken(33), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Node \"MaandbedragMetActueleRente\" niet gevonden in de uitvoer van de webservice"));
}
