// The written messages: the entity order of a mortgage application, a life
// application and a valuation request, the root of each version, and the
// complete messages of the reference dossier kept as golden files (prepared
// with the program's walkers and resolvers on a fixed clock, checked against
// the schema of their definition).
//
// The messages leave no findings. The property ("Object") carries every
// family of its fields: address and municipality, status, use, letting,
// transaction and lease, and from the valuation report the bought home's
// kind ("CodeObject"), year, owner-occupiers, apartment right, energy class,
// market, forced-sale, VOV and WOZ values, the report's presence, source and
// date ("TaxatieDt"), with the purchase's price, buyer's-costs and cost
// items, the financed income-protection premium, overdue maintenance and
// purchase subsidy. The reference purchase is a home of 475.000 valued at
// its price, with NHG: transfer tax, notary, valuation and NHG fee as the
// financing page proposes them, the own money closing the gap, so that the
// mortgage of 465.000 is its two new parts and the three parts that move
// along. Every repeated sub-entity appears once per item of the
// household: both jobs of the client, the partner's job and business, the
// three moving parts of the present mortgage, both insured persons of a
// cover, the death and the survival capital of the savings insurance with
// its premium, both running policies a life application replaces, the
// valuation's three renovation lines.
//
// The golden messages name a package version of their own
// (kGoudenPakketVersie),
// installed through the call with which the program installs the build's
// version at start, so that a release does not rewrite them; a test of its
// own holds the header to the build's version.
//
// To refresh the golden files after a deliberate change, run test_hdn from
// build/release with TARVO_GOLDEN_BIJWERKEN=<checkout>/tests/hdn/exchange/golden
// in the environment: the files are rewritten (each test says so and fails);
// then rebuild and run again.

#include "core/base/Dates.h"
#include "core/platform/ProgramVersion.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

void vergelijkMetGoudenBericht(const QString &aNaam, const QByteArray &aBericht)
{
    const QString bijwerken = qEnvironmentVariable("TARVO_GOLDEN_BIJWERKEN");
    if (!bijwerken.isEmpty()) {
        QFile uit(bijwerken + QLatin1Char('/') + aNaam);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly | QIODevice::Truncate)) << uit.fileName().toStdString();
        uit.write(aBericht);
        ADD_FAILURE() << "golden file rewritten: " << uit.fileName().toStdString();
        return;
    }
    QFile in(QStringLiteral(":/hdn-gouden/") + aNaam);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << aNaam.toStdString();
    EXPECT_EQ(in.readAll().toStdString(), aBericht.toStdString());
}

// ---- the messages of the reference dossier ----------------------------------------------

struct GoudenGevalT
{
    const char *bestand;
    const char *geldverstrekker;
    void (*zet)(GeschrevenBerichtT &);
    // The top-level entities in writing order.
    const char *volgorde;
    // The lender takes bank covers, with the products of the bank covers.
    bool bancair = false;
};

// The mortgage applications go to lender DL at version 150 (it takes the
// guarantor, the estate agent and the income protection) and to a lender of
// version 46.
const GoudenGevalT kGoudenBerichten[] = {
    {"AX150.xml", "DL", nullptr,
     "Header HuidigObject Hypotheekgever Hypotheekgever PartijNAWData PartijNAWData PartijNAWData PartijNAWData "
     "Notaris Notaris TussenPersoon Object Lening FinancieleDekking AOV AOV"},
    {"AX46.xml", "V4", nullptr,
     "Header Aanvrager Aanvrager PartijNAWData PartijNAWData PartijNAWData PartijNAWData Notaris Notaris "
     "TussenPersoon Object Lening FinancieleDekking"},
    {"LXRisico.xml", "XX", &alsLevenRisico,
     "Header VerzekeringNemer VerzekeringNemer Verzekerde Verzekerde PremieBetaler PartijNAWData PartijNAWData "
     "PartijNAWData FinancieleDekking TussenPersoon"},
    {"LXGemengd.xml", "XX", &alsLevenGemengd,
     "Header VerzekeringNemer VerzekeringNemer Verzekerde Verzekerde PremieBetaler PremieBetaler PartijNAWData "
     "PartijNAWData PartijNAWData FinancieleDekking TussenPersoon"},
    {"TX.xml", "DL", &alsTaxatie,
     "Header Taxatie Opdrachtgever Opdrachtgever PartijNAWData PartijNAWData PartijNAWData PartijNAWData "
     "PartijNAWData Makelaar Notaris TussenPersoon Object"},
    // Both bank covers at a lender that takes them.
    {"AXBancair.xml", "DL", &alsBancair,
     "Header HuidigObject Hypotheekgever Hypotheekgever PartijNAWData PartijNAWData PartijNAWData PartijNAWData "
     "Notaris Notaris TussenPersoon Object Lening FinancieleDekking AOV AOV",
     true},
};

// The texts of the elements named aNaam inside the elements named anOuder
// of a message, in order.
QStringList elementTeksten(const QByteArray &aBericht, const QString &anOuder, const QString &aNaam)
{
    QDomDocument d;
    d.setContent(aBericht);
    QStringList teksten;
    const QDomNodeList ouders = d.elementsByTagName(anOuder);
    for (int o = 0; o < ouders.size(); ++o) {
        const QDomNodeList kinderen = ouders.at(o).toElement().elementsByTagName(aNaam);
        for (int i = 0; i < kinderen.size(); ++i)
            teksten << kinderen.at(i).toElement().text();
    }
    return teksten;
}

} // namespace

TEST(HDNBerichtSchrijver, CompleteMessagesOfTheReferenceDossierMatchTheirGoldenFiles)
{
    const GeinstalleerdeVersieT versie;
    for (const GoudenGevalT &g : kGoudenBerichten) {
        SCOPED_TRACE(g.bestand);
        std::optional<BancaireDekkingGeldverstrekkerT> bank;
        if (g.bancair)
            bank.emplace(QString::fromLatin1(g.geldverstrekker));
        GeschrevenBerichtT b{QString::fromLatin1(g.geldverstrekker),
                             g.bancair ? productenBancair() : GeschrevenBerichtT::producten()};
        metTaxatierapport(b);
        if (g.zet)
            g.zet(b);
        const QByteArray bericht = b.schrijf();
        ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(b.object.Bevindingen(), QStringList());
        EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()), QStringList());
        EXPECT_EQ(GeschrevenBerichtT::wortelKinderen(bericht).join(QLatin1Char(' ')).toStdString(), g.volgorde);
        vergelijkMetGoudenBericht(QString::fromLatin1(g.bestand), bericht);
    }
}

// Every message names the version the program presents, which the program
// installs from the build at start: the writer, the tests and the
// document exchange read it in one place.
TEST(HDNBerichtSchrijver, ThePackageVersionIsTheProgramsVersion)
{
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(ProgramVersion()).hasMatch())
        << ProgramVersion().toStdString();
    EXPECT_NE(ProgramVersion(), QStringLiteral("0.0.0")) << "the build's version reaches the program";
    {
        const GeinstalleerdeVersieT versie{ProgramVersion()};
        EXPECT_EQ(PresentedProgramVersion(), ProgramVersion());
        EXPECT_EQ(KestrumPakketVersie(), ProgramVersion());
        // Each kind of message and both message versions (the bank covers
        // change nothing in the header).
        for (const GoudenGevalT &g : kGoudenBerichten) {
            if (g.bancair)
                continue;
            SCOPED_TRACE(g.bestand);
            GeschrevenBerichtT b{QString::fromLatin1(g.geldverstrekker)};
            metTaxatierapport(b);
            if (g.zet)
                g.zet(b);
            const QByteArray bericht = b.schrijf();
            ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(elementTeksten(bericht, QStringLiteral("Header"), QStringLiteral("PakketVersie")),
                      QStringList{ProgramVersion()});
        }
    }
    // A version installed for a while is the messages' until it is put back.
    {
        const GeinstalleerdeVersieT versie{QStringLiteral("7.0.1")};
        GeschrevenBerichtT b{QStringLiteral("DL")};
        EXPECT_EQ(elementTeksten(b.schrijf(), QStringLiteral("Header"), QStringLiteral("PakketVersie")),
                  QStringList{QStringLiteral("7.0.1")});
    }
    EXPECT_NE(PresentedProgramVersion(), QStringLiteral("7.0.1"));
}

TEST(HDNBerichtSchrijver, ApplicantsAreAanvragerUpToVersion46AndHypotheekgeverAfter)
{
    GeschrevenBerichtT oud{QStringLiteral("V4")};
    const QByteArray bericht46 = oud.schrijf();
    GeschrevenBerichtT nieuw{QStringLiteral("DL")};
    const QByteArray bericht150 = nieuw.schrijf();
    EXPECT_EQ(GeschrevenBerichtT::wortelKinderen(bericht46).count(QStringLiteral("Aanvrager")), 2);
    EXPECT_EQ(GeschrevenBerichtT::wortelKinderen(bericht46).count(QStringLiteral("Hypotheekgever")), 0);
    EXPECT_EQ(GeschrevenBerichtT::wortelKinderen(bericht150).count(QStringLiteral("Hypotheekgever")), 2);
    EXPECT_EQ(GeschrevenBerichtT::wortelKinderen(bericht150).count(QStringLiteral("Aanvrager")), 0);
    // The current home goes only into a message after version 46.
    EXPECT_FALSE(GeschrevenBerichtT::wortelKinderen(bericht46).contains(QStringLiteral("HuidigObject")));
}

// ---- the written order ---------------------------------------------------------------------

TEST(HDNBerichtSchrijver, WhatALenderTakesFollowsItsHDNCode)
{
    struct GevalT
    {
        const char *code;
        bool borgsteller, makelaar, woon, vast;
    };
    const GevalT gevallen[] = {
        {"NN", true, false, false, false}, {"DL", true, true, true, false}, {"MT", true, true, true, true},
        {"AA", false, true, false, false}, {"SY", false, false, true, false}, {"XX", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.code);
        const HDNBerichtInhoudT i = HDNBerichtInhoudT::vanGeldverstrekker(QString::fromLatin1(g.code));
        EXPECT_EQ(i.borgsteller, g.borgsteller);
        EXPECT_EQ(i.makelaar, g.makelaar);
        EXPECT_EQ(i.woonVerzekeringen, g.woon);
        EXPECT_EQ(i.vasteAfzender, g.vast);
    }
}

TEST(HDNBerichtSchrijver, OptionalEntitiesOfAMortgageApplicationByVersionAndLender)
{
    GeschrevenBerichtT b{QStringLiteral("DL")};
    ASSERT_FALSE(b.schrijf().isEmpty());
    const auto namen = [&b](int aVersie) {
        QStringList n;
        for (const HDNEntiteitT *e : HDNGeschrevenEntiteiten(b.object, HDNBerichtSoortT::AX, aVersie))
            n << e->Naam;
        return n;
    };
    // The income protection goes along above version 40 only.
    EXPECT_TRUE(namen(150).contains(QStringLiteral("AOV")));
    EXPECT_TRUE(namen(41).contains(QStringLiteral("AOV")));
    EXPECT_FALSE(namen(40).contains(QStringLiteral("AOV")));
    EXPECT_TRUE(namen(47).contains(QStringLiteral("HuidigObject")));
    EXPECT_FALSE(namen(46).contains(QStringLiteral("HuidigObject")));
    // A guarantor or estate agent that is not present is not written.
    EXPECT_FALSE(namen(150).contains(QStringLiteral("Borgsteller")));
    EXPECT_FALSE(namen(150).contains(QStringLiteral("Makelaar")));

    // Nobody owns the home they live in: no current home.
    SpecificatieOnderpandFieldT &spec =
        b.dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
    spec.HuidigeWoonSituatieClient.setValue(2);
    EXPECT_FALSE(namen(150).contains(QStringLiteral("HuidigObject")));
    spec.HuidigeWoonSituatiePartner.setValue(1);
    EXPECT_TRUE(namen(150).contains(QStringLiteral("HuidigObject")));
}

TEST(HDNBerichtSchrijver, TheRootCarriesTheAttributesOfItsVersion)
{
    GeschrevenBerichtT b{QStringLiteral("V4")};
    ASSERT_FALSE(b.schrijf().isEmpty());
    const auto wortel = [&b](HDNBerichtSoortT aSoort, int aVersie) {
        return SchrijfHDNBericht(b.object, aSoort, aVersie).documentElement();
    };
    const QDomElement v40 = wortel(HDNBerichtSoortT::AX, 40);
    EXPECT_EQ(v40.attribute(QStringLiteral("xmlns:fo")), QStringLiteral("http://www.w3.org/1999/XSL/Format"));
    EXPECT_EQ(v40.attribute(QStringLiteral("xmlns:xsd")), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    EXPECT_FALSE(v40.hasAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation")));

    const QDomElement v46 = wortel(HDNBerichtSoortT::AX, 46);
    EXPECT_EQ(v46.attribute(QStringLiteral("xmlns:xsi")), QStringLiteral("http://www.w3.org/2000/10/XMLSchema-instance"));
    EXPECT_EQ(v46.attribute(QStringLiteral("xsi:noNamespaceSchemaLocation")), QStringLiteral("AX.xsd"));
    b.berekening().ArrangementId.setValue(QStringLiteral("AEG"));
    EXPECT_EQ(wortel(HDNBerichtSoortT::AX, 46).attribute(QStringLiteral("xmlns:xsi")),
              QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_EQ(wortel(HDNBerichtSoortT::LX, 46).tagName(), QStringLiteral("LevenAanvraag"));

    for (int versie : {61, 150})
        EXPECT_EQ(wortel(HDNBerichtSoortT::AX, versie).attributes().count(), 0) << versie;
    // A valuation request names no schema at any version.
    EXPECT_EQ(wortel(HDNBerichtSoortT::TX, 46).attributes().count(), 0);
    EXPECT_EQ(wortel(HDNBerichtSoortT::TX, 46).tagName(), QStringLiteral("TaxatieAanvraag"));

    const QByteArray bytes = HDNBerichtBytes(SchrijfHDNBericht(b.object, HDNBerichtSoortT::AX, 150));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OfferteAanvraag><Header>"));
    EXPECT_FALSE(bytes.contains("\n<Header"));
}


TEST(HDNBerichtSchrijver, TheCurrentHomeAndItsMovingPartsAreWritten)
{
    // The client sells his home; the three parts of its mortgage move along.
    GeschrevenBerichtT b{QStringLiteral("DL")};
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty());
    const auto teksten = [&bericht](const char *anOuder, const char *aNaam) {
        return elementTeksten(bericht, QString::fromLatin1(anOuder), QString::fromLatin1(aNaam));
    };
    EXPECT_EQ(teksten("HuidigObject", "TeVerkopen"), QStringList{QStringLiteral("J Ja")});
    EXPECT_EQ(teksten("HuidigObject", "VerkoopPrijs"), QStringList{QStringLiteral("310000.00")});
    EXPECT_EQ(teksten("HuidigObject", "Postcode"), QStringList{QStringLiteral("1234AB")});
    EXPECT_EQ(teksten("HuidigeFinanciering", "SaldoBestaandeHyp"), QStringList{QStringLiteral("190000.00")});
    EXPECT_EQ(teksten("HuidigLeningdeel", "NrHuidigLeningdeel"),
              (QStringList{QStringLiteral("H-4711-1"), QStringLiteral("H-4711-2"), QStringLiteral("H-4711-3")}));
    EXPECT_EQ(teksten("HuidigLeningdeel", "RestantSaldoHuidigLeningdeel"),
              (QStringList{QStringLiteral("120000.00"), QStringLiteral("40000.00"), QStringLiteral("30000.00")}));
    // Parts that move along are not repaid.
    EXPECT_EQ(teksten("HuidigLeningdeel", "AflossenJN"),
              (QStringList{QStringLiteral("N Nee"), QStringLiteral("N Nee"), QStringLiteral("N Nee")}));
}

// The purchase of the reference dossier as a lender reads it: the price and
// its costs less the own money are the mortgage, the mortgage is its loan
// parts (new and moving along), and it stays within the NHG limits of 2026.
TEST(HDNBerichtSchrijver, TheReferencePurchaseIsFinancedByItsLoanParts)
{
    for (const char *code : {"DL", "V4"}) {
        SCOPED_TRACE(code);
        GeschrevenBerichtT b{QString::fromLatin1(code)};
        metTaxatierapport(b);
        const QByteArray bericht = b.schrijf();
        ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
        const auto bedrag = [&bericht](const char *anOuder, const char *aNaam) {
            const QStringList t = elementTeksten(bericht, QString::fromLatin1(anOuder), QString::fromLatin1(aNaam));
            EXPECT_EQ(t.size(), 1) << anOuder << "/" << aNaam;
            return t.isEmpty() ? -1.0 : t.first().toDouble();
        };
        const double koopsom = bedrag("Object", "Koopsom");
        const double hypotheek = bedrag("Lening", "HypotheekBedrag");
        const double eigen = bedrag("Lening", "IngebEigenMiddelen");
        EXPECT_EQ(koopsom, 475000.0);
        EXPECT_EQ(bedrag("Object", "MarktWaarde"), koopsom);

        double delen = 0.0;
        for (const QString &t : elementTeksten(bericht, QStringLiteral("Lening"), QStringLiteral("LeningDeelBedrag")))
            delen += t.toDouble();
        EXPECT_EQ(hypotheek, 465000.0);
        EXPECT_EQ(delen, hypotheek) << "the new parts and the parts that move along";

        // Transfer tax 2 % of the price, NHG fee 0.4 % of the mortgage.
        EXPECT_EQ(bedrag("Object", "OverdrachtsBelastingSpec"), 9500.0);
        EXPECT_EQ(bedrag("Lening", "NHGKostenSpec"), 1860.0);
        const double kosten = bedrag("Object", "OverdrachtsBelastingSpec") +
                              bedrag("Object", "KostenLeveringsAkteSpec") + bedrag("Object", "MakelaarsKostenSpec") +
                              bedrag("Object", "KostenTaxatie") + bedrag("Lening", "HypotheekAkteKostenSpec") +
                              bedrag("Lening", "NHGKostenSpec") + bedrag("Object", "KoopsomAov");
        EXPECT_GT(bedrag("Object", "KostenLeveringsAkteSpec"), 0.0);
        EXPECT_GT(bedrag("Object", "KostenTaxatie"), 0.0);
        EXPECT_GT(bedrag("Lening", "HypotheekAkteKostenSpec"), 0.0);
        EXPECT_GT(eigen, 0.0);
        EXPECT_DOUBLE_EQ(koopsom + kosten - eigen, hypotheek);

        // NHG: at most the cost limit of 2026 and the market value.
        EXPECT_LE(hypotheek, 470000.0);
        EXPECT_LE(hypotheek, bedrag("Object", "MarktWaarde"));
        EXPECT_GE(bedrag("Lening", "HypothecaireInschrijving"), hypotheek);
    }
}

TEST(HDNBerichtSchrijver, BothRunningPoliciesOfALifeApplicationAreWritten)
{
    struct
    {
        void (*zet)(GeschrevenBerichtT &);
        QStringList maatschappij;
        QStringList omschrijving;
        QStringList kapitaal;
    } const kGevallen[] = {
        // The mixed insurance names only a company that has a record.
        {&alsLevenGemengd, {QStringLiteral("AA Demonstratie geldverstrekker AA")}, {}, {}},
        // Term life: the unknown insurer as "ZZ Anders" with its name, and
        // the existing policies' insured amounts.
        {&alsLevenRisico,
         {QStringLiteral("AA Demonstratie geldverstrekker AA"), QStringLiteral("ZZ Anders")},
         {QStringLiteral("Verzekeraar Onbekend")},
         {QStringLiteral("100000.00"), QStringLiteral("50000.00")}},
    };
    for (const auto &g : kGevallen) {
        GeschrevenBerichtT b{QStringLiteral("XX")};
        g.zet(b);
        const QByteArray bericht = b.schrijf();
        ASSERT_FALSE(bericht.isEmpty());
        const auto teksten = [&bericht](const char *aNaam) {
            return elementTeksten(bericht, QStringLiteral("PolisLopend"), QString::fromLatin1(aNaam));
        };
        EXPECT_EQ(teksten("PolisNr"), (QStringList{QStringLiteral("LP-1001"), QStringLiteral("LP-2002")}));
        EXPECT_EQ(teksten("MaatschappijPolisLopend"), g.maatschappij);
        EXPECT_EQ(teksten("MaatschappijPolisLopendOmschr"), g.omschrijving);
        EXPECT_EQ(teksten("VerzekerdKapPolisLopend"), g.kapitaal);
    }
}

// ---- the bank covers ---------------------------------------------------------------------------

namespace {

QString kindTekst(const QDomElement &anOuder, const char *aPad)
{
    QDomElement e = anOuder;
    for (const QString &naam : QString::fromLatin1(aPad).split(QLatin1Char('.')))
        e = e.firstChildElement(naam);
    return e.isNull() ? QStringLiteral("<geen>") : e.text();
}

} // namespace

TEST(HDNBerichtSchrijver, BothBankCoversWithTheirSubEntities)
{
    const BancaireDekkingGeldverstrekkerT bank(QStringLiteral("DL"));
    ASSERT_TRUE(bank.gezet());
    GeschrevenBerichtT b{QStringLiteral("DL"), productenBancair()};
    metTaxatierapport(b);
    alsBancair(b);
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(b.object.Bevindingen(), QStringList());
    QDomDocument d;
    ASSERT_TRUE(d.setContent(bericht));
    const QDomNodeList dekkingen = d.elementsByTagName(QStringLiteral("BancaireDekking"));
    ASSERT_EQ(dekkingen.size(), 2);
    QDomElement spaar;
    QDomElement belegging;
    for (int i = 0; i < dekkingen.size(); ++i) {
        const QDomElement e = dekkingen.at(i).toElement();
        (kindTekst(e, "FiscaleVormDekking") == QLatin1String("01 SEW") ? spaar : belegging) = e;
    }
    ASSERT_FALSE(spaar.isNull());
    ASSERT_FALSE(belegging.isNull());

    // The bank-savings account continues the existing savings policy.
    EXPECT_EQ(kindTekst(spaar, "CodeBancaireDekking"), QStringLiteral("01 Spaarrekening"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzettingJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(kindTekst(spaar, "ContractAfkoopWaarde"), QStringLiteral("30000.00"));
    EXPECT_EQ(kindTekst(spaar, "ContractNr"), QStringLiteral("SP-2010-77"));
    EXPECT_EQ(kindTekst(spaar, "CodeLopendeDekking"), QStringLiteral("01 KEW"));
    EXPECT_EQ(kindTekst(spaar, "AanvangsDt.Jaar"), QStringLiteral("2026"));
    EXPECT_EQ(kindTekst(spaar, "AanvangsDtBox1.Jaar"), QStringLiteral("2010"));
    EXPECT_EQ(kindTekst(spaar, "OorspronkelijkeAanvangsDtLopendeDekking.Jaar"), QStringLiteral("2010"));
    // The account's own deposit date has no value: only the continued
    // cover's is sent.
    EXPECT_EQ(kindTekst(spaar, "StortingDtNieuweDekking"), QStringLiteral("<geen>"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzetting.StortingDtNieuweDekking.Maand"), QStringLiteral("9"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzetting.FiscaleVormDekking"), QStringLiteral("03 KEW"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzetting.DekkingOverdrachtsWaarde"), QStringLiteral("30000.00"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzetting.DuurInMnd"), QStringLiteral("300"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzetting.OorspronkelijkeAanvangsDtLopendeDekking.Jaar"),
              QStringLiteral("2010"));
    EXPECT_EQ(kindTekst(spaar, "FiscaalGeruislozeVoortzetting.StortingDtNieuweDekking.Jaar"), QStringLiteral("2026"));

    // The investment account brings in capital without an account number.
    EXPECT_EQ(kindTekst(belegging, "FiscaleVormDekking"), QStringLiteral("02 BEW"));
    EXPECT_EQ(kindTekst(belegging, "ContractLopendJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(kindTekst(belegging, "ContractOmzettingJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(kindTekst(belegging, "ContractNr"), QStringLiteral("Onbekend"));
    EXPECT_EQ(kindTekst(belegging, "ContractAfkoopWaarde"), QStringLiteral("25000.00"));
    EXPECT_EQ(kindTekst(belegging, "BelastingBox"), QStringLiteral("01 Box 1"));
    EXPECT_EQ(kindTekst(belegging, "AanvangsDt.Jaar"), QStringLiteral("2026"));
    EXPECT_EQ(kindTekst(belegging, "AanvangsDtBox1.Maand"), QStringLiteral("9"));
}

namespace {

// The text of the direct child aNaam of every loan part of a message, in
// order and joined by "|" ("-" where the part has none): the covers inside a
// part carry fields of the same names. Older versions spell the part
// "LeningDeel".
std::string leningdeelVelden(const QByteArray &aBericht, const QString &aNaam)
{
    QDomDocument d;
    d.setContent(aBericht);
    QStringList teksten;
    const QDomElement lening = d.documentElement().firstChildElement(QStringLiteral("Lening"));
    for (QDomElement deel = lening.firstChildElement(); !deel.isNull(); deel = deel.nextSiblingElement()) {
        if (deel.tagName().compare(QLatin1String("Leningdeel"), Qt::CaseInsensitive) != 0)
            continue;
        const QDomElement veld = deel.firstChildElement(aNaam);
        teksten << (veld.isNull() ? QStringLiteral("-") : veld.text());
    }
    return teksten.join(QLatin1Char('|')).toStdString();
}

} // namespace

// The new loan parts go with what the lender needs to make an offer: the
// product sheet of the loan part's product gives the repayment form and the
// fixed-rate period, the construction the amount, the term and the rate. The
// three parts that move along follow them (what is left of their fixed
// period).
TEST(HDNBerichtSchrijver, TheNewLoanPartsCarryAmountRepaymentTermPeriodAndRate)
{
    const char *const kMee = "2 Meeneem (zelfde geldgever, ander object)";
    const struct
    {
        const char *veld;
        std::string waarden;
    } kVelden[] = {
        {"CodeLeningDeel", std::string("1 Nieuw|1 Nieuw|") + kMee + "|" + kMee + "|" + kMee},
        {"LeningDeelBedrag", "200000.00|75000.00|120000.00|40000.00|30000.00"},
        {"AflossingsVorm", "03 Levensverzekering|10 Beleggingshypotheek|01 Annuiteit|01 Annuiteit|01 Annuiteit"},
        // The moved part 1 (1-5-2012, 360 months) ends 1-5-2042: from the
        // advice's start, 1-9-2026, 15 years and 8 months are left; parts 2
        // and 3 without a start date keep their whole term.
        {"DuurInMnd", "360|360|188|360|360"},
        {"RenteAfspraak", "01 rentevast|01 rentevast|01 rentevast|01 rentevast|01 rentevast"},
        // The moved parts were fixed for 120 months, 48 left in June 2026
        // (part 1's first period, from 1-5-2012, ran out in 2022): from the
        // advice's start, 1-9-2026, 45 months are left of each.
        {"RenteVastInMnd", "120|240|45|45|45"},
        {"RentePct", "3.900|4.100|3.100|3.100|3.100"},
        {"RenteAfspraakOmschr", "10 jaar|20 jaar|-|-|-"},
    };
    for (const char *geldverstrekker : {"DL", "V4"}) {
        SCOPED_TRACE(geldverstrekker);
        GeschrevenBerichtT b{QString::fromLatin1(geldverstrekker)};
        const QByteArray bericht = b.schrijf();
        ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
        for (const auto &v : kVelden)
            EXPECT_EQ(leningdeelVelden(bericht, QString::fromLatin1(v.veld)), v.waarden) << v.veld;
        const std::string code = geldverstrekker;
        EXPECT_EQ(leningdeelVelden(bericht, QStringLiteral("CodeDeelMij")),
                  code + "001 Spaarhypotheek|" + code + "002 Beleggingshypotheek|-|-|-");
    }
}
