// The resolvers of a valuation request (the valuation, its renovation lines,
// the key holder and the commissioning parties), of a current home's dates
// and of the property's address, one field at a time on the reference
// dossier.

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNHuidigObjectResolver.h"
#include "hdn/resolvers/HDNObjectResolver.h"
#include "hdn/resolvers/HDNTaxatieResolver.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kTaxWeg = QStringLiteral("<weg>");

class HDNTaxatieResolverTest : public ::testing::Test
{
protected:
    HDNTaxatieResolverTest()
    {
        omgeving.diensten = klok.diensten();
        wandeling = std::make_unique<HDNWandelingT>(*dossier, *dossier->getHypotheekBerekening(), dossier->HuidigeSituatie,
                                                    omgeving, producten);
    }

    TaxatieDataT &t() { return dossier->getHypotheekBerekening()->Taxatieaanvraag.getTaxatie(); }

    // The value a resolver gives a field of an entity at a path: its text,
    // "<weg>" when left out, "@" + value for a reference, "" when untouched.
    QString los(void (*aResolver)(HDNVeldT &, const HDNResolveAanroepT &), const QString &anEntiteit,
                const QString &aPad, const QString &aVeld, HDNWandelInvoerT anInvoer = {},
                HDNObjectResolveT aStand = {})
    {
        HDNEntiteitT entiteit;
        entiteit.Naam = anEntiteit;
        HDNVeldT veld;
        veld.Naam = aVeld;
        anInvoer.aPad = aPad;
        HDNResolveExtraT extra;
        extra.object = &aStand;
        aResolver(veld, HDNResolveAanroepT{entiteit, *wandeling, anInvoer, 1, extra});
        if (veld.Weglaten)
            return kTaxWeg;
        if (!veld.Waarde.isGezet())
            return QString();
        return (veld.IsReferentie ? QStringLiteral("@") : QString()) + veld.Waarde.tekst();
    }
    QString taxatie(const QString &aVeld, const QString &aPad = QStringLiteral("Taxatie"))
    {
        return los(&ResolveTaxatie, QStringLiteral("Taxatie"), aPad, aVeld);
    }
    QString sleutel(const QString &aVeld)
    {
        HDNObjectResolveT stand;
        stand.aSleutelHouderNummer = 1;
        stand.aSleutelHouder = int(t().TaxSleutelhouder.getValue());
        return los(&ResolveSleutelHouder, QStringLiteral("SleutelHouder"), QStringLiteral("Taxatie.SleutelHouder"),
                   aVeld, {}, stand);
    }
    QString opdrachtgever(int aSoort, int anIndex)
    {
        HDNWandelInvoerT in;
        in.aTaxBetOpdrachtgever = aSoort;
        in.anIndex = anIndex;
        return los(&ResolveOpdrachtgever, QStringLiteral("Opdrachtgever"), QStringLiteral("Opdrachtgever"),
                   QStringLiteral("RefPartijNAWData"), in);
    }

    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier(QStringLiteral("DL"));
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    HDNProductGegevensT producten = GedeeldeHDNProductDb().gegevens();
    std::unique_ptr<HDNWandelingT> wandeling;
};

} // namespace

TEST_F(HDNTaxatieResolverTest, PurposeAndKindCodes)
{
    t().TaxDoel.setValue(6);
    EXPECT_EQ(taxatie(QStringLiteral("TaxatieDoel")), QStringLiteral("99 Anders)"));
    t().TaxDoel.setValue(0);
    EXPECT_EQ(taxatie(QStringLiteral("TaxatieDoel")), QString());
    t().TaxType.setValue(9);
    EXPECT_EQ(taxatie(QStringLiteral("TypeTaxatie")), QStringLiteral("99 Anders"));
    t().TaxType.setNull();
    EXPECT_EQ(taxatie(QStringLiteral("TypeTaxatie")), kTaxWeg);
    EXPECT_EQ(taxatie(QStringLiteral("TaxatieDoelOmschr")), kTaxWeg);
    t().TaxDoelOmsch.setValue(QString(120, QLatin1Char('d')));
    EXPECT_EQ(taxatie(QStringLiteral("TaxatieDoelOmschr")).size(), 100);
    EXPECT_EQ(taxatie(QStringLiteral("NWWIKeurmerkJN")), kTaxWeg);
    EXPECT_EQ(taxatie(QStringLiteral("NHG")), QStringLiteral("J Ja"));
}

TEST_F(HDNTaxatieResolverTest, ValuesAfterRenovationGoOnTheirOwnValue)
{
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeExecWaardeNa")), kTaxWeg);
    t().TaxExecutiewaarde.setValue(300000.0);
    t().TaxExecutiewaardeNaVerb.setValue(200000.0);
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeExecWaarde")), QStringLiteral("300000.00"));
    // No market value asked: the forced-sale value after the renovation still
    // reaches the valuer.
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeVOVWaarde")), kTaxWeg);
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeExecWaardeNa")), QStringLiteral("200000.00"));
    t().TaxExecutiewaardeNaVerb.setValue(320000.0);
    t().TaxVOVwaarde.setValue(340000.0);
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeVOVWaarde")), QStringLiteral("340000.00"));
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeExecWaardeNa")), QStringLiteral("320000.00"));
    EXPECT_EQ(taxatie(QStringLiteral("BenodigdeVOVWaardeNa")), kTaxWeg);
}

TEST_F(HDNTaxatieResolverTest, LenderAndRenovationTotal)
{
    t().TaxFinancier.setValue(QStringLiteral("Onbekende bank"));
    EXPECT_EQ(taxatie(QStringLiteral("Financier")), QStringLiteral("XX maatschappij onbekend"));
    t().TaxFinancier.setValue(QStringLiteral("Demonstratie geldverstrekker DL"));
    EXPECT_EQ(taxatie(QStringLiteral("Financier")), QStringLiteral("DL Demonstratie DL"));

    t().TaxVerbouwbdr1.setValue(250.0);
    t().TaxVerbouwbdr3.setValue(1000.0);
    EXPECT_EQ(taxatie(QStringLiteral("VerbouwingJN")), QStringLiteral("N Nee"));
    EXPECT_EQ(taxatie(QStringLiteral("VerbouwingsKostenTotaal")), kTaxWeg);
    t().TaxVerbSpecOpnemen.setValue(true);
    EXPECT_EQ(taxatie(QStringLiteral("VerbouwingJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(taxatie(QStringLiteral("VerbouwingsKostenTotaal")), QStringLiteral("1250.00"));

    t().TaxVerbSpec3.setValue(13);
    t().TaxVerbOmsch3.setValue(QStringLiteral("Dakkapel"));
    HDNObjectResolveT regel;
    regel.aSpecNummer = 3;
    const auto spec = [&](const char *aVeld) {
        return los(&ResolveVerbouwingsKostenSpec, QStringLiteral("VerbouwingsKostenSpec"),
                   QStringLiteral("Taxatie.VerbouwingsKostenSpec"), QString::fromLatin1(aVeld), {}, regel);
    };
    EXPECT_EQ(spec("VerbouwingsSpecificatie"), QStringLiteral("99 Anders"));
    EXPECT_EQ(spec("VerbouwingsSpecificatieOmschr"), QStringLiteral("Dakkapel"));
    EXPECT_EQ(spec("VerbouwingsSpecificatieBedrag"), QStringLiteral("1000.00"));
    regel.aSpecNummer = 6;
    EXPECT_EQ(spec("VerbouwingsSpecificatieBedrag"), QString());
}

TEST_F(HDNTaxatieResolverTest, DatesOfTheRequest)
{
    t().TaxAanvraagDatum.setValue(MakeDate(15, 6, 2026));
    EXPECT_EQ(taxatie(QStringLiteral("Maand"), QStringLiteral("Taxatie.AanvraagDtTaxatie")), QStringLiteral("6"));
    EXPECT_EQ(taxatie(QStringLiteral("Jaar"), QStringLiteral("Taxatie.AanvraagDtTaxatie")), QStringLiteral("2026"));
    // An empty date gives no day of 1899: its element is left out.
    EXPECT_EQ(taxatie(QStringLiteral("Jaar"), QStringLiteral("Taxatie.TaxatieGereedDt")), kTaxWeg);
}

TEST_F(HDNTaxatieResolverTest, CommissioningPartiesReferToTheirParties)
{
    EXPECT_EQ(opdrachtgever(2, 0), QStringLiteral("@ref2"));
    EXPECT_EQ(opdrachtgever(2, 1), QStringLiteral("@ref3"));
    EXPECT_EQ(opdrachtgever(3, 0), QStringLiteral("@ref1"));
    EXPECT_EQ(opdrachtgever(4, 0), QString());
    EXPECT_EQ(opdrachtgever(5, 0), QStringLiteral("@ref2"));
    t().TaxMakelaarOpnemen.setValue(true);
    EXPECT_EQ(opdrachtgever(4, 0), QStringLiteral("@ref2"));
    EXPECT_EQ(opdrachtgever(5, 0), QStringLiteral("@ref3"));
    EXPECT_EQ(opdrachtgever(0, 0), QString());
}

TEST_F(HDNTaxatieResolverTest, KeyHolderIsAPartyOrAFreeName)
{
    struct GevalT
    {
        int sleutel, opdrachtgever;
        bool makelaar;
        const char *ref;
    };
    const GevalT gevallen[] = {
        {3, 1, false, "@ref1"}, {1, 2, false, "@ref2"}, {4, 1, true, "@ref3"}, {4, 2, true, "@ref4"},
        {4, 3, true, "@ref2"},  {5, 1, true, "@ref4"},  {5, 1, false, "@ref3"}, {5, 2, true, "@ref5"},
        {5, 3, false, "@ref2"}, {5, 4, true, "@ref3"},  {5, 4, false, ""},      {6, 1, false, "<weg>"},
        {1, 3, false, "<weg>"}, {2, 1, false, "<weg>"}, {4, 4, true, "<weg>"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.sleutel << " " << g.opdrachtgever << " " << g.makelaar);
        t().TaxSleutelhouder.setValue(g.sleutel);
        t().TaxBetOpdrachtgever.setValue(g.opdrachtgever);
        t().TaxMakelaarOpnemen.setValue(g.makelaar);
        EXPECT_EQ(sleutel(QStringLiteral("RefPartijNAWData")), QString::fromLatin1(g.ref));
        const bool vrij = QLatin1String(g.ref) == QLatin1String("<weg>");
        EXPECT_EQ(HDNSleutelHouderVrijeNaam(g.sleutel, g.opdrachtgever), vrij);
        EXPECT_EQ(sleutel(QStringLiteral("NaamSleutelHouder")) == kTaxWeg, !vrij);
        EXPECT_EQ(sleutel(QStringLiteral("EmailadresSleutelHouder")), kTaxWeg);
    }
    // A free name and telephone number are cut to their lengths.
    t().TaxSleutelhouder.setValue(6);
    t().TaxNaamSleutelhouder.setValue(QString(120, QLatin1Char('n')));
    t().TaxTelNrSleutelhouder.setValue(QString(30, QLatin1Char('0')));
    EXPECT_EQ(sleutel(QStringLiteral("NaamSleutelHouder")).size(), 100);
    EXPECT_EQ(sleutel(QStringLiteral("TelefoonNrPriveSleutelHouder")).size(), 25);
    // Only the key holder's entity is served.
    EXPECT_EQ(los(&ResolveSleutelHouder, QStringLiteral("Taxatie"), QStringLiteral("Taxatie"),
                  QStringLiteral("NaamSleutelHouder")),
              QString());
}

TEST_F(HDNTaxatieResolverTest, CurrentHomeDates)
{
    HSKoopFieldT &koop = dossier->HuidigeSituatie.getHuidigeWoonsituatieClient().getHuidigeWoonsituatie().Koop;
    koop.deel(1).IngangsDatum->setValue(MakeDate(1, 5, 2012));
    koop.EinddatumOntbVwd.setValue(MakeDate(30, 11, 2026));
    HDNWandelInvoerT client;
    client.vanClient = true;
    const auto huidig = [&](const char *aPad, const char *aVeld, const HDNWandelInvoerT &in) {
        return los(&ResolveHuidigObject, QStringLiteral("X"), QString::fromLatin1(aPad), QString::fromLatin1(aVeld), in);
    };
    EXPECT_EQ(huidig("HuidigObject.HuidigeFinanciering.OorspronkelijkeIngDt", "Jaar", client), QStringLiteral("2012"));
    EXPECT_EQ(huidig("HuidigObject.VerkoopDt", "Dag", client), QStringLiteral("30"));
    EXPECT_EQ(huidig("HuidigObject.OntbVwdnDt", "Maand", client), QStringLiteral("11"));
    EXPECT_EQ(huidig("HuidigObject.AanvragerBestaandeHyp", "RefPartijNAWData", client), QStringLiteral("@ref2"));
    // The partner's home of the reference dossier has no dates.
    HDNWandelInvoerT partner;
    partner.vanPartner = true;
    EXPECT_EQ(huidig("HuidigObject.VerkoopDt", "Dag", partner), kTaxWeg);
    EXPECT_EQ(huidig("HuidigObject.AanvragerBestaandeHyp", "RefPartijNAWData", partner), QStringLiteral("@ref3"));
}

// The current loan's start date left empty on the current home's page: the
// date is left out of the message, and the finding that stops the send
// says which field to fill in, on which page.
TEST_F(HDNTaxatieResolverTest, AnEmptyStartDateOfTheCurrentLoanNamesItsFieldAndPage)
{
    HSKoopFieldT &koop = dossier->HuidigeSituatie.getHuidigeWoonsituatieClient().getHuidigeWoonsituatie().Koop;
    koop.deel(1).IngangsDatum->setNull();
    HDNEntiteitT entiteit;
    entiteit.Naam = QStringLiteral("OorspronkelijkeIngDt");
    HDNVeldT veld;
    veld.Naam = QStringLiteral("Jaar");
    veld.Verplicht = hdnVerplicht;
    HDNWandelInvoerT in;
    in.vanClient = true;
    in.aPad = QStringLiteral("HuidigObject.HuidigeFinanciering.OorspronkelijkeIngDt");
    HDNObjectResolveT stand;
    HDNResolveExtraT extra;
    extra.object = &stand;
    ResolveHuidigObject(veld, HDNResolveAanroepT{entiteit, *wandeling, in, 1, extra});
    EXPECT_TRUE(veld.Weglaten);
    EXPECT_FALSE(entiteit.Opnemen);
    EXPECT_EQ(wandeling->Bevindingen().join(QLatin1Char('|')).toStdString(),
              "De verplichte datum \"OorspronkelijkeIngDt\" van de huidige woning is niet ingevuld: vul "
              "\"Ingangsdatum\" van leningdeel 1 in op tab \"Onderpand\", pagina \"Huidige koopwoning- en "
              "hypotheekgegevens\" (groep \"Gegevens huidige leningdelen\").");
}

TEST_F(HDNTaxatieResolverTest, AddressOfTheProperty)
{
    OnderpandItemDataT &o = dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    o.Postcode.setValue(QStringLiteral("1311  AB"));
    o.HuisnummerToevoeging.setValue(QStringLiteral("bis-achter"));
    const auto object = [&](const char *aVeld, const QString &aSoort = QStringLiteral("AX")) {
        HDNWandelInvoerT in;
        in.opties.aTaxatieAanvraag = aSoort == QLatin1String("TX");
        return los(&ResolveObject, QStringLiteral("Object"), QStringLiteral("Object"), QString::fromLatin1(aVeld), in);
    };
    // A purchase (kind 1): the property record's address.
    EXPECT_EQ(object("StraatNaam"), QStringLiteral("Lindelaan"));
    EXPECT_EQ(o.Straat.getState(), hdnVerplicht);
    EXPECT_EQ(object("HuisNr"), QStringLiteral("12"));
    EXPECT_EQ(object("HuisNrToevoeging"), QStringLiteral("bis-achter"));
    EXPECT_EQ(object("Postcode"), QStringLiteral("1311AB"));
    EXPECT_EQ(object("PlaatsNaam"), QStringLiteral("Almere"));
    EXPECT_EQ(object("Land"), QStringLiteral("NL Nederland"));
    EXPECT_EQ(object("LandOmschr"), kTaxWeg);
    EXPECT_EQ(object("LocatieAanduiding"), kTaxWeg);

    // A new build sends the street and postcode typed with the collateral;
    // one with them not yet known leaves them out (the message's lender here
    // is DL, which takes no placeholder postcode).
    dossier->getHypotheekBerekening()->SoortScenario.setValue(0);
    EXPECT_EQ(object("StraatNaam"), QStringLiteral("Lindelaan"));
    EXPECT_EQ(object("Postcode"), QStringLiteral("1311AB"));
    o.Straat.setValue(QString());
    o.Postcode.setValue(QStringLiteral("  "));
    EXPECT_EQ(object("StraatNaam"), kTaxWeg);
    EXPECT_EQ(object("Postcode"), kTaxWeg);
    o.Straat.setValue(QStringLiteral("Lindelaan"));
    o.Postcode.setValue(QStringLiteral("1311  AB"));
    // In a valuation request of the new home the suffix is cut to four.
    t().TaxObject.setValue(true);
    EXPECT_EQ(object("HuisNrToevoeging", QStringLiteral("TX")), QStringLiteral("bis-"));
    EXPECT_EQ(object("StraatNaam", QStringLiteral("TX")), QStringLiteral("Lindelaan"));
    t().TaxStraatNaamToev.setValue(2);
    EXPECT_EQ(object("StraatNaamToev", QStringLiteral("TX")), QStringLiteral("02 Woonwagen"));

    // An application on the current home that neither partner's home
    // becomes: the owners' address stays untouched.
    dossier->getHypotheekBerekening()->SoortScenario.setValue(3);
    EXPECT_EQ(object("StraatNaam"), QString());
    EXPECT_EQ(object("Land"), QStringLiteral("NL Nederland"));
}
