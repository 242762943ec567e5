// The request document of EDR Works built from a dossier: the reference,
// the persons with their incomes, the housing costs, the fixed charges, the
// invoice line and the payment, and the fingerprint of a credit check.

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "exchange/creditcheck/EDRInfoHandler.h"
#include "tests/exchange/creditcheck/EDRTestDossier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace edr_test;

QDomDocument bouw(DossierT &d, int aSoort = edrKrediet, bool aPreCheck = false)
{
    EDRInfoHandler h;
    return h.BuildAanvraag(*d.dossier, aPreCheck, aSoort);
}

// The Last elements of VasteLasten as "Soort|Omschrijving|BedragLening|RestantLening|MaandLast".
QStringList lasten(const QDomDocument &aDoc)
{
    QStringList r;
    const QDomElement v = pad(aDoc.documentElement(), QStringLiteral("VasteLasten"));
    for (QDomElement l = v.firstChildElement(); !l.isNull(); l = l.nextSiblingElement()) {
        QStringList delen;
        for (QDomElement e = l.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            delen << e.text();
        r << delen.join(QLatin1Char('|'));
    }
    return r;
}

TEST(EDRAanvraag, TheElementsInTheirOrder)
{
    DossierT d = maakDossier();
    const QDomDocument doc = bouw(d);
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("Aanvraag"));
    EXPECT_EQ(kinderen(doc.documentElement()),
              (QStringList{"Referentie", "FactuurID", "Debiteur", "Woonlasten", "VasteLasten", "Factuur", "Betaling",
                           "Documenten"}));
    EXPECT_EQ(tekst(doc, QStringLiteral("FactuurID")), QStringLiteral("A1B2C3"));
    EXPECT_EQ(kinderen(pad(doc.documentElement(), QStringLiteral("Debiteur"))),
              (QStringList{"DebNr", "Initialen", "Tussenvoegsels", "Achternaam", "Geslacht", "GeboorteDatum",
                           "GeboortePlaats", "GeboorteLand", "IBAN", "Nationaliteit", "TypeID", "IDNr", "TelefoonNr",
                           "TelefoonNrOverdag", "MobielNr", "Email", "Adres", "Inkomsten", "InwonendeKinderen"}));
    EXPECT_EQ(kinderen(pad(doc.documentElement(), QStringLiteral("Woonlasten"))),
              (QStringList{"HuurBedrag", "BrutoHypotheek", "GasWaterLicht", "VVE", "RestantHypotheekSchuld",
                           "WaardeOnroerendGoed"}));
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/Geslacht")), QStringLiteral("V"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/GeboorteDatum")), QStringLiteral("1985-04-03"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/Adres/Postcode")), QStringLiteral("1071AB"));

    // The text sent carries no declaration.
    const QString verzonden = EDRAanvraagT::tekstVoorVerzending(doc);
    EXPECT_FALSE(verzonden.contains(QStringLiteral("<?xml"), Qt::CaseInsensitive));
    EXPECT_TRUE(verzonden.trimmed().startsWith(QStringLiteral("<Aanvraag>")));
}

TEST(EDRAanvraag, StrayCharactersAndImpossibleAmountsCannotSpoilTheDocument)
{
    DossierT d = maakDossier();
    d.client().Achternaam.setValue(QStringLiteral("Bakker & <Zn>\x01\x1b \U0001F600"));
    d.client().Plaats.setValue(QString(QChar(0xD800)) + QStringLiteral("Ede"));
    d.onderpand().ServiceKosten.setValue(std::nan(""));
    d.vervolg().EDRBedragLosseFactuur.setValue(1e300);
    const QDomDocument doc = bouw(d, edrAdviesFactuur);
    QDomDocument terug;
    ASSERT_TRUE(terug.setContent(EDRAanvraagT::tekstVoorVerzending(doc)));
    EXPECT_EQ(tekst(terug, QStringLiteral("Debiteur/Achternaam")), QStringLiteral("Bakker & <Zn> \U0001F600"));
    EXPECT_EQ(tekst(terug, QStringLiteral("Debiteur/Adres/Plaats")), QStringLiteral("Ede"));
    EXPECT_EQ(tekst(terug, QStringLiteral("Woonlasten/VVE")), QStringLiteral("0"));
    EXPECT_EQ(tekst(terug, QStringLiteral("Factuur/TotaalBedrag")), QStringLiteral("0"));
    EXPECT_EQ(tekst(terug, QStringLiteral("Factuur/FactuurRegels/FactuurRegel/Prijs")), QStringLiteral("0.00"));
}

TEST(EDRAanvraag, TheReferenceFromTheClientOrTheDebtorNumber)
{
    DossierT d = maakDossier();
    QDomDocument doc = bouw(d);
    EXPECT_EQ(tekst(doc, QStringLiteral("Referentie")), QStringLiteral("Van-den-Bo850403782"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/DebNr")), QStringLiteral("Van-den-Bo850403782"));

    // Without a birth date the reference keeps its old rule (day 0), but the
    // person goes out without a birth date rather than born in 1899.
    d.client().GeboorteDatum.clear();
    doc = bouw(d);
    EXPECT_EQ(tekst(doc, QStringLiteral("Referentie")), QStringLiteral("Van-den-Bo991230782"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/GeboorteDatum")), QString());

    d.vervolg().EDRdebiteurnr.setValue(QStringLiteral("DEB-0042"));
    doc = bouw(d);
    EXPECT_EQ(tekst(doc, QStringLiteral("Referentie")), QStringLiteral("DEB-0042"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/DebNr")), QStringLiteral("DEB-0042"));
}

TEST(EDRAanvraag, ThePartnerAndTheRelation)
{
    struct GevalT
    {
        int staat;
        bool aanwezig;
        const char *relatie;
    } gevallen[] = {
        {0, false, "GehuwdGemeenschap"}, {1, false, "GehuwdVoorwaarden"}, {3, false, "Samenwonend"},
        {4, false, "Samenwonend"},       {5, false, "GeregistreerdPartnerschap"},
        {6, false, "GeregistreerdPartnerschap"}, {7, true, ""},
    };
    for (const GevalT &g : gevallen) {
        DossierT d = maakDossier();
        d.algemeen().BurgerlijkeStaat.setValue(g.staat);
        d.algemeen().PartnerAanwezig.setValue(g.aanwezig);
        d.partner().Achternaam.setValue(QStringLiteral("Jansen"));
        d.partner().Postcode.setValue(QStringLiteral("9999ZZ"));
        d.algemeen().PartnerHeeftAdresClient.setValue(g.staat == 0);
        const QDomDocument doc = bouw(d);
        const QDomElement partner = pad(doc.documentElement(), QStringLiteral("Debiteur/Partner"));
        ASSERT_FALSE(partner.isNull()) << g.staat;
        EXPECT_EQ(kinderen(partner).value(0), QStringLiteral("RelatieType"));
        EXPECT_EQ(partner.firstChildElement(QStringLiteral("RelatieType")).text(), QString::fromLatin1(g.relatie))
            << g.staat;
        EXPECT_EQ(pad(partner, QStringLiteral("Achternaam")).text(), QStringLiteral("Jansen"));
        // Living at the client's address: the client's address goes out.
        EXPECT_EQ(pad(partner, QStringLiteral("Adres/Postcode")).text(),
                  g.staat == 0 ? QStringLiteral("1071AB") : QStringLiteral("9999ZZ"));
    }
}

TEST(EDRAanvraag, NoPartnerButThePartnersCreditAndAlimonyStillCount)
{
    DossierT d = maakDossier();
    ASSERT_FALSE(d.huidig().heeftPartner());
    KindDataT &kind = d.algemeen().KinderenGegevens.addNew();
    kind.Roepnaam.setValue(QStringLiteral("Saar"));
    kind.AlimentatieBedrag.setValue(250.75);
    kind.KindVan.setValue(1);
    d.algemeen().KinderenGegevens.addNew().KindVan.setValue(13);
    d.inkomen().SpecInkomenPartner.VerplichtingDK.setValue(true);
    d.inkomen().SpecInkomenPartner.VerplichtingAliKind.setValue(true);
    VerplichtingFieldT &dk = d.inkomen().BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet1;
    dk.Limiet.setValue(5000.9);
    dk.Opgenomen.setValue(1200.5);
    dk.Bedrag.setValue(100.99);
    // The client's revolving credit is paid off by the mortgage: no line.
    d.inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    d.berekening->AflVerplClient1.setValue(1);
    VerplichtingBKRDataT &bkr = d.inkomen().Verplichtingen.addNew();
    bkr.Limiet.setValue(2500);
    bkr.UitstaandSaldo.setValue(800.4);
    bkr.Maandtermijn.setValue(55.6);

    const QDomDocument doc = bouw(d);
    EXPECT_TRUE(pad(doc.documentElement(), QStringLiteral("Debiteur/Partner")).isNull());
    EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/InwonendeKinderen")), QStringLiteral("1"));
    const QStringList l = lasten(doc);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("Lening|Doorlopend Krediet|5000|1200|100"));
    EXPECT_EQ(l[1], QStringLiteral("Alimentatie|Alimentatie Saar|||250"));
    EXPECT_EQ(l[2], QStringLiteral("Alimentatie|Alimentatie |||0"));
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("Lening|"))) << l[3].toStdString();
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("|2500|800|55"))) << l[3].toStdString();
}

TEST(EDRAanvraag, TheIdentityDocument)
{
    struct GevalT
    {
        int soort;
        const char *typeId;
    } gevallen[] = {{0, ""}, {1, "Paspoort"}, {2, ""}, {4, ""}, {5, "Identiteitskaart"}, {6, "Identiteitskaart"}};
    for (const GevalT &g : gevallen) {
        DossierT d = maakDossier();
        d.client().LegitimatieType.setValue(g.soort);
        d.client().LegitimatieNummer.setValue(QStringLiteral("NX12345"));
        const QDomDocument doc = bouw(d);
        EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/TypeID")), QString::fromLatin1(g.typeId)) << g.soort;
        EXPECT_EQ(tekst(doc, QStringLiteral("Debiteur/IDNr")), QStringLiteral("NX12345"));
    }
}

TEST(EDRAanvraag, TheMonthlyGrossCountsTheExtraMonthsOnlyWhenFlagged)
{
    registerDossierModelClasses();
    InkomenItemDataT i;
    i.Inkomen.setValue(3000);
    i.InkomenTermijn.setValue(1);
    EXPECT_DOUBLE_EQ(EDRInfoHandler::GetBrutoMaandInkomen(i), 3000);
    i.Maand13.setValue(true);
    EXPECT_DOUBLE_EQ(EDRInfoHandler::GetBrutoMaandInkomen(i), 3250);
    i.Maand14.setValue(true);
    EXPECT_DOUBLE_EQ(EDRInfoHandler::GetBrutoMaandInkomen(i), 3500);
    i.VastEindeJaar.setValue(1200);
    i.OnregelmatigheidsToeslag.setValue(100);
    i.VEBtoeslag.setValue(600);
    // (36000 + 3000 + 3000 + 1200 + 12 × 100 + 600) / 12
    EXPECT_DOUBLE_EQ(EDRInfoHandler::GetBrutoMaandInkomen(i), 45000.0 / 12.0);
    i.InkomenTermijn.clear();
    EXPECT_DOUBLE_EQ(EDRInfoHandler::GetBrutoMaandInkomen(i), 1800.0 / 12.0);
}

TEST(EDRAanvraag, TheTaxRateOverTheBrackets)
{
    const InstellingenObjectT cijfers{QString()};
    const auto w = [&](const char *k) { return cijfers.getWaarde(QString::fromLatin1(k)); };
    const double b1 = w("_Schijf1BelastbareSom2001");
    const double p1 = w("_Schijf1BelastingPercentage2001") + w("_Schijf1AOWPercentage2001");
    const double p2 = w("_Schijf2BelastingPercentage2001") + w("_Schijf2AOWPercentage2001");
    EXPECT_DOUBLE_EQ(EDRBelastingTarief(0, cijfers), p1 / 100);
    EXPECT_DOUBLE_EQ(EDRBelastingTarief(20000, cijfers), p1 / 100);
    EXPECT_NEAR(EDRBelastingTarief(b1 + 1000, cijfers), (p1 * b1 + p2 * 1000) / 100 / (b1 + 1000), 1e-12);
    // Far above the top bracket the rate nears the top percentage.
    EXPECT_NEAR(EDRBelastingTarief(1e9, cijfers), w("_Schijf4BelastingPercentage2001") / 100, 1e-3);
}

TEST(EDRAanvraag, TheIncomesOfAPerson)
{
    DossierT d = maakDossier();
    // No flags: an empty Inkomsten.
    QDomDocument doc = bouw(d);
    EXPECT_TRUE(kinderen(pad(doc.documentElement(), QStringLiteral("Debiteur/Inkomsten"))).isEmpty());

    InkomenItemDataT &loon = d.inkomen().LoonInkomensClient.addNew();
    loon.Inkomen.setValue(3000);
    loon.InkomenTermijn.setValue(1);
    loon.Maand13.setValue(true);
    loon.Vakantiegeld.setValue(8);
    loon.SoortDienstverband.setValue(17);
    loon.NaamWerkgever.setValue(QStringLiteral("UWV"));
    loon.PLaatsWerkgever.setValue(QStringLiteral("Den Haag"));
    d.inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    d.inkomen().SpecInkomenClient.InkomenOverig.setValue(true);
    OverigInkomenFieldT &o1 = d.inkomen().BijAfVersClient.getBijAfVerItem().OverigInkomen1;
    o1.Soort.setValue(1);
    o1.Bedrag.setValue(1200);
    // An other income without a kind is left out.
    d.inkomen().BijAfVersClient.getBijAfVerItem().OverigInkomen2.Bedrag.setValue(999);

    doc = bouw(d);
    const QDomElement inkomsten = pad(doc.documentElement(), QStringLiteral("Debiteur/Inkomsten"));
    ASSERT_EQ(kinderen(inkomsten), (QStringList{"Inkomen", "Inkomen"}));
    const QDomElement eerste = inkomsten.firstChildElement();
    EXPECT_EQ(kinderen(eerste), (QStringList{"Soortinkomen", "Bruto", "Netto", "VakantieGeld", "Werkgever"}));
    EXPECT_EQ(pad(eerste, QStringLiteral("Soortinkomen")).text(), QStringLiteral("Uitkering"));
    EXPECT_EQ(pad(eerste, QStringLiteral("Bruto")).text(), QStringLiteral("3250"));
    EXPECT_EQ(pad(eerste, QStringLiteral("VakantieGeld")).text(), QStringLiteral("2880"));
    EXPECT_EQ(pad(eerste, QStringLiteral("Werkgever/Naam")).text(), QStringLiteral("UWV"));
    EXPECT_EQ(pad(eerste, QStringLiteral("Werkgever/Adres/Plaats")).text(), QStringLiteral("Den Haag"));

    // One rate for the person over both incomes: 39,000 + 1,200 a year.
    const double tarief = EDRBelastingTarief(39000 + 1200, InstellingenObjectT::getInstance());
    EXPECT_EQ(pad(eerste, QStringLiteral("Netto")).text(), QString::number(qint64(std::trunc(3250 * (1 - tarief)))));
    const QDomElement tweede = eerste.nextSiblingElement();
    EXPECT_EQ(kinderen(tweede), (QStringList{"Soortinkomen", "Bruto", "Netto", "VakantieGeld"}));
    EXPECT_EQ(pad(tweede, QStringLiteral("Soortinkomen")).text(), QStringLiteral("Overig"));
    EXPECT_EQ(pad(tweede, QStringLiteral("Bruto")).text(), QStringLiteral("100"));
    EXPECT_EQ(pad(tweede, QStringLiteral("Netto")).text(), QString::number(qint64(std::trunc(100 * (1 - tarief)))));
    EXPECT_EQ(pad(tweede, QStringLiteral("VakantieGeld")).text(), QStringLiteral("0"));
}

TEST(EDRAanvraag, TheInvoiceLineOfEachKind)
{
    DossierT d = maakDossier();
    d.vervolg().EDRBedragLosseFactuur.setValue(1234.56);
    d.vervolg().EDRtermijnbetalingAdvies.setValue(1); // "Per direct"
    EDRInfoHandler h;
    QDomDocument doc = h.BuildAanvraag(*d.dossier, false, edrAdviesFactuur);
    const QDomElement regel = pad(doc.documentElement(), QStringLiteral("Factuur/FactuurRegels/FactuurRegel"));
    EXPECT_EQ(kinderen(regel), (QStringList{"Omschrijving", "Aantal", "Eenheid", "Prijs", "SoortBelasting"}));
    EXPECT_EQ(pad(regel, QStringLiteral("Omschrijving")).text(), QStringLiteral("Advieskosten"));
    EXPECT_EQ(pad(regel, QStringLiteral("Prijs")).text(), QStringLiteral("1235.00"));
    EXPECT_EQ(pad(regel, QStringLiteral("Aantal")).text(), QStringLiteral("1"));
    EXPECT_EQ(pad(regel, QStringLiteral("Eenheid")).text(), QStringLiteral("stuk"));
    EXPECT_EQ(pad(regel, QStringLiteral("SoortBelasting")).text(), QStringLiteral("Vrijgesteld"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Factuur/TotaalBedrag")), QStringLiteral("1235"));
    EXPECT_EQ(h.factuurRegels().getFactuurRegels().size(), 1);
    EXPECT_EQ(tekst(doc, QStringLiteral("Betaling/AantalTermijnen")), QStringLiteral("1"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Betaling/AutomatischeIncasso")), QStringLiteral("False"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Betaling/BetalingsTermijn")), QStringLiteral("0"));

    // The credit: F − A − M, here negative.
    d.vervolg().EDRBedragBemiddelingsFactuur.setValue(500);
    d.vervolg().EDRtermijn.setValue(24);
    d.vervolg().EDRtermijnbetalingKrediet.setValue(3);
    doc = h.BuildAanvraag(*d.dossier, false, edrKrediet);
    EXPECT_EQ(tekst(doc, QStringLiteral("Factuur/FactuurRegels/FactuurRegel/Omschrijving")),
              QStringLiteral("Advies- en/of bemiddelingskosten"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Factuur/FactuurRegels/FactuurRegel/Prijs")), QStringLiteral("-735.00"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Factuur/TotaalBedrag")), QStringLiteral("-735"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Betaling/AantalTermijnen")), QStringLiteral("24"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Betaling/BetalingsTermijn")), QStringLiteral("30"));

    doc = h.BuildAanvraag(*d.dossier, false, edrBemiddelingsFactuur);
    EXPECT_EQ(tekst(doc, QStringLiteral("Factuur/FactuurRegels/FactuurRegel/Omschrijving")),
              QStringLiteral("Bemiddelingskosten"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Factuur/TotaalBedrag")), QStringLiteral("500"));
    // An empty term: 0 days.
    EXPECT_EQ(tekst(doc, QStringLiteral("Betaling/BetalingsTermijn")), QStringLiteral("0"));

    EXPECT_THROW(h.BuildAanvraag(*d.dossier, false, 4), std::invalid_argument);
}

TEST(EDRAanvraag, TheTotalOfTheInvoiceLines)
{
    EDRInfoT info;
    info.AddFactuurRegel(QStringLiteral("a"), 100.0);
    info.AddFactuurRegel(QStringLiteral("b"), 10.0);
    EXPECT_EQ(info.GetTotaalBedrag(), 110);
    // Lines under VAT or insurance tax count 1.21 times; the sum is cut.
    for (const char *soort : {"BTW", "Assurantie"}) {
        EDRFactuurRegelT belast;
        belast.Omschrijving = QStringLiteral("c");
        belast.Aantal = 3;
        belast.Prijs = 10.5;
        belast.SoortBelasting = QString::fromLatin1(soort);
        info.AddFactuurRegel(belast);
    }
    EXPECT_EQ(info.GetTotaalBedrag(), 186); // 110 + 2 × 3 × 10.5 × 1.21 = 186.23
    info.ClearFactuurRegels();
    EXPECT_EQ(info.GetTotaalBedrag(), 0);
    EXPECT_EQ(EDRInfoT::GetNetto(1000.99, 0.25), QStringLiteral("750"));
    EXPECT_EQ(EDRInfoT::GetNetto(-100.5, 0.5), QStringLiteral("-50"));
}

TEST(EDRAanvraag, TheGrossMortgageCostOfTheCalculation)
{
    DossierT d = maakDossier();
    const auto zet = [&](int i, int aSoort, double aBedrag, double aRente, int aJaren) {
        LeningdeelDataT &l = d.deel(i);
        l.Arrangement.setValue(QStringLiteral("Demonstratie"));
        l.Soort.setValue(static_cast<SoortHypotheekT>(aSoort));
        l.BedragBox1.setValue(aBedrag);
        l.Rente.setValue(aRente);
        l.Looptijd.setValue(aJaren);
    };
    zet(0, 1, 120000.75, 3.6, 30);
    zet(1, 2, 60000, 4.0, 20);
    zet(2, 0, 50000, 3.0, 30);
    GemengdeVerzekeringDataT &polis = d.deel(3).GemengdeVerzekeringen.addNew();
    polis.Product.setValue(QStringLiteral("Demonstratie spaarpolis"));
    polis.Premie.setValue(50);
    polis.Termijn.setValue(static_cast<TermijnT>(1));

    const double r = 0.036 / 12;
    const double annuiteit = 120000 * r / (std::pow(1 + r, 360) - 1);
    const double rente = 120000.75 * 0.036 + 60000 * 0.04 + 50000 * 0.03;
    const double jaar = rente + 12 * annuiteit + 12 * 60000.0 / 240 + 600;
    const EDRBronT bron = EDRBronVan(*d.dossier);
    EXPECT_NEAR(EDRBrutoHypotheekPerJaar(bron), jaar, 1e-6);

    const QDomDocument doc = bouw(d);
    EXPECT_EQ(tekst(doc, QStringLiteral("Woonlasten/BrutoHypotheek")), QString::number(qint64(jaar / 12)));
    EXPECT_EQ(tekst(doc, QStringLiteral("Woonlasten/RestantHypotheekSchuld")), QStringLiteral("230000"));
    // Reading the mixed insurance made none where there was none.
    EXPECT_EQ(d.deel(0).GemengdeVerzekeringen.getCount(), 0);

    // The pre-check leaves the calculation's mortgage cost and debt out.
    const QDomDocument pre = bouw(d, edrKrediet, true);
    EXPECT_EQ(tekst(pre, QStringLiteral("Woonlasten/BrutoHypotheek")), QStringLiteral("0"));
    EXPECT_EQ(tekst(pre, QStringLiteral("Woonlasten/RestantHypotheekSchuld")), QStringLiteral("0"));
}

TEST(EDRAanvraag, TheCurrentSituationsHousingCosts)
{
    DossierT d = maakDossier();
    d.dossier->setDossierMode(3);
    ASSERT_TRUE(d.dossier->HuidigeSituatie.isHuidigeSituatie());
    d.algemeen().BurgerlijkeStaat.setValue(3);
    SpecificatieOnderpandFieldT &spec = d.huidig().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
    spec.HuidigeWoonSituatieClient.setValue(2);
    spec.HuidigeWoonSituatiePartner.setValue(1);
    d.huidig().HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Huur.Huur.setValue(12345);
    HSKoopFieldT &koop = d.huidig().HuidigeWoonsituatiePartner.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    koop.VVW.setValue(310000.8);
    koop.ServiceKosten.setValue(95.5);
    d.huidig().UitgavenGegevens.getAnalyseUitgaven().NIBUDkeuze.setValue(1);
    d.huidig().UitgavenGegevens.getAnalyseUitgaven().Gas.setValue(1200);
    d.huidig().UitgavenGegevens.getAnalyseUitgaven().Electriciteit.setValue(600);
    d.huidig().UitgavenGegevens.getAnalyseUitgaven().Water.setValue(211);

    const QDomDocument doc = bouw(d);
    EXPECT_EQ(tekst(doc, QStringLiteral("Woonlasten/HuurBedrag")), QStringLiteral("1028"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Woonlasten/GasWaterLicht")), QStringLiteral("167"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Woonlasten/VVE")), QStringLiteral("95"));
    EXPECT_EQ(tekst(doc, QStringLiteral("Woonlasten/WaardeOnroerendGoed")), QStringLiteral("310000"));
}

TEST(EDRAanvraag, GroundRentBoughtOffCountsUntilThirtyDaysAhead)
{
    DossierT d = maakDossier();
    OnderpandItemDataT &o = d.onderpand();
    o.Erfpacht.setValue(true);
    o.Erfpachtcanon.setValue(1200);
    const TDateTime vandaag = MakeDate(17, 12, 2026);
    ScopedClockOverrideT klok(vandaag + 0.5);
    struct GevalT
    {
        int dagen;
        bool telt;
    } gevallen[] = {{20, true}, {30, true}, {31, false}, {40, false}};
    for (const GevalT &g : gevallen) {
        o.ErfpachtAfgekochtTot.setValue(vandaag + g.dagen);
        EXPECT_EQ(EDRInfoHandler::GetErfpachtcanon(*d.dossier), g.telt ? 1200 : 0) << g.dagen;
        const QStringList l = lasten(bouw(d));
        EXPECT_EQ(l.value(0), g.telt ? QStringLiteral("Overig|Erfpacht|||100") : QString()) << g.dagen;
    }
    o.ErfpachtAfgekochtTot.clear();
    o.Erfpachtcanon.setValue(11);
    EXPECT_EQ(EDRInfoHandler::GetErfpachtcanon(*d.dossier), 11);
    EXPECT_TRUE(lasten(bouw(d)).isEmpty());
}

TEST(EDRVingerafdruk, TheSameDossierGivesTheSameFingerprint)
{
    DossierT d = maakDossier();
    d.vervolg().EDRBedragLosseFactuur.setValue(250.5);
    d.partner().Postcode.setValue(QStringLiteral("2511CV"));
    d.partner().Huisnummer.setValue(QStringLiteral("3"));
    d.onderpand().ServiceKosten.setValue(120);
    d.deel(0).Arrangement.setValue(QStringLiteral("Demonstratie"));
    d.deel(0).BedragBox1.setValue(200000);

    const QString v = EDRInfoHandler::GetCreditCheckData(*d.dossier);
    EXPECT_EQ(v, QStringLiteral("advies=750;postcodenr1=1071ab12;postcodenr2=2511cv3;finbehoefte=200000;"
                                "marktwaarde=120;"));
    EXPECT_EQ(EDRInfoHandler::GetCreditCheckData(*d.dossier), v);

    d.client().Huisnummer.setValue(QStringLiteral("14"));
    const QString v2 = EDRInfoHandler::GetCreditCheckData(*d.dossier);
    EXPECT_NE(v2, v);
    d.vervolg().EDRBedragLosseFactuur.setValue(300);
    const QString v3 = EDRInfoHandler::GetCreditCheckData(*d.dossier);
    EXPECT_NE(v3, v2);
    d.deel(1).Arrangement.setValue(QStringLiteral("Demonstratie"));
    d.deel(1).BedragBox3.setValue(10000);
    EXPECT_NE(EDRInfoHandler::GetCreditCheckData(*d.dossier), v3);
    // A "%" typed in a postcode stays as it is.
    d.client().Postcode.setValue(QStringLiteral("%4%5"));
    EXPECT_TRUE(EDRInfoHandler::GetCreditCheckData(*d.dossier).contains(QStringLiteral("postcodenr1=%4%514;")));
}

} // namespace
