#pragma once

// The messages of the reference dossier as the tests and the message
// benchmark write them: a mortgage application (to any lender of the
// fixture), a life application of the term-life or of the savings insurance,
// and a valuation request with estate agent and notary; prepared with the
// program's walkers and resolvers for the fixture's office on a fixed clock
// and written as the program writes them.

#include "core/base/Dates.h"
#include "core/platform/ProgramVersion.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "model/ModelAdressen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"
#include "model/ModelVermogen.h"
#include "tests/hdn/HDNTestSupport.h"

#include <QDomDocument>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

// The package version the golden messages name: installed as the program
// installs the build's, so that a release does not rewrite them.
inline constexpr const char *kGoudenPakketVersie = "2.3.1";

// Installs a version as the program's for as long as it lives (by default
// the golden messages' one), then puts the former one back.
class GeinstalleerdeVersieT
{
public:
    explicit GeinstalleerdeVersieT(const QString &aVersie = QString::fromLatin1(kGoudenPakketVersie))
        : fVorige(PresentedProgramVersion())
    {
        InstallProgramVersion(aVersie);
    }
    ~GeinstalleerdeVersieT() { InstallProgramVersion(fVorige); }
    GeinstalleerdeVersieT(const GeinstalleerdeVersieT &) = delete;
    GeinstalleerdeVersieT &operator=(const GeinstalleerdeVersieT &) = delete;

private:
    QString fVorige;
};

// One message of the reference dossier, prepared with the program's walkers
// and resolvers for the office of the fixture on a fixed clock.
class GeschrevenBerichtT
{
public:
    // aProducten: the product lookups of the preparation (the fixture's own
    // by default).
    explicit GeschrevenBerichtT(const QString &aCode, HDNProductGegevensT aProducten = producten())
        : dossier(MaakHDNReferentieDossier(aCode)),
          object(QString(), [this](const QString &aTekst) { meldingen << aTekst; }, std::move(aProducten),
                 map.path())
    {
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = klok.diensten();
        omgeving.diensten.kantoor = [this](const QString &) { return &kantoor.kantoor(); };
        omgeving.diensten.gebruikersnaam = [] { return QStringLiteral("adviseur"); };
        object.setWandelOmgeving(omgeving);
        opties.aDossier = dossier.get();
        DataStringFieldT &volgNr = berekening().getScenariosVervolg().OorspHDNAanvraagVolgNr;
        volgNr.setValue(QStringLiteral("DEMO-0001"));
        opties.anAanvraagVolgNr = &volgNr;
        // The send page stamps the moment of sending before it prepares.
        berekening().HOVerzendDatum.setValue(klok.nu());
        constructie().RisicoVerzekering.getRisicoVerzekering().HDNRisicoVerzVerzenddatum.setValue(klok.nu());
        spaarPolis().HDNGemVerzVerzenddatum.setValue(klok.nu());
        berekening().Taxatieaanvraag.getTaxatie().TaxHDNVerzenddatum.setValue(klok.nu());
        // What an application asks beyond the reference dossier: the
        // graduation dates, the start of the present mortgage and the new
        // home's postcode and municipality.
        AnalyseAlgemeenDataT &algemeen = dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.HOAfstudeerDatum.setValue(MakeDate(1, 7, 2003));
        algemeen.PartnerGegevens.HOAfstudeerDatum.setValue(MakeDate(1, 7, 2005));
        dossier->HuidigeSituatie.getHuidigeWoonsituatieClient().getHuidigeWoonsituatie().Koop.deel(1).IngangsDatum->setValue(
            MakeDate(1, 5, 2012));
        dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().Postcode.setValue(
            QStringLiteral("1311 AB"));
        dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().HOGemeenteNaam.setValue(
            QStringLiteral("Almere"));
        // The repetitions of the household: the client's second job, all
        // three parts of the present mortgage moving along, and a savings
        // insurance with a death and a survival capital and a premium.
        AnalyseInkomenDataT &inkomen = dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        inkomen.SpecInkomenClient.getInkLoon(1).setValue(true);
        InkomenItemDataT &bijbaan = inkomen.LoonInkomensClient.getItems(1);
        bijbaan.SoortDienstverband.setValue(0);
        bijbaan.Inkomen.setValue(1200.0);
        bijbaan.InkomenTermijn.setValue(1);
        bijbaan.NaamWerkgever.setValue(QStringLiteral("Demonstratie Hogeschool"));
        bijbaan.DatumInDienst.setValue(MakeDate(1, 9, 2019));
        bijbaan.Beroep.setValue(QStringLiteral("Docent"));
        // The home the client sells: its address, its forced-sale value and
        // the fixed-rate periods and terms of the parts.
        algemeen.ClientGegevens.Straat.setValue(QStringLiteral("Kerkstraat"));
        algemeen.ClientGegevens.Huisnummer.setValue(QStringLiteral("7"));
        algemeen.ClientGegevens.Postcode.setValue(QStringLiteral("1234 AB"));
        algemeen.ClientGegevens.Plaats.setValue(QStringLiteral("Lelystad"));
        // The partner lives with the client.
        algemeen.PartnerGegevens.Straat.setValue(algemeen.ClientGegevens.Straat.getValue());
        algemeen.PartnerGegevens.Huisnummer.setValue(algemeen.ClientGegevens.Huisnummer.getValue());
        algemeen.PartnerGegevens.Postcode.setValue(algemeen.ClientGegevens.Postcode.getValue());
        algemeen.PartnerGegevens.Plaats.setValue(algemeen.ClientGegevens.Plaats.getValue());
        HSKoopFieldT &koop = dossier->HuidigeSituatie.getHuidigeWoonsituatieClient().getHuidigeWoonsituatie().Koop;
        koop.Executiewaarde.setValue(285000.0);
        for (int n = 1; n <= 3; ++n) {
            koop.deel(n).OorsprRVP->setValue(120);
            koop.deel(n).RVP->setValue(48);
            koop.deel(n).Looptijd->setValue(360);
        }
        koop.deel(2).Meeverhuizen->setValue(true);
        // The third moving part lends what the household's own money paid.
        ZetHDNReferentieAankoop(*dossier);
        GemengdeVerzekeringDataT &spaar = spaarPolis();
        spaar.DekkingsmethodeClient.setValue(QString::fromLatin1(kSpaarDekking));
        spaar.BedragClient.setValue(150000.0);
        spaar.BedragPartner.setValue(150000.0);
        spaar.Premie.setValue(125.0);
        spaar.Termijn.setValue(termijnMaand);
    }

    // The death cover of the savings insurance: a level capital.
    static constexpr const char *kSpaarDekking = "Gelijkblijvend";

    // The fixture's products, with a product module for the savings
    // insurance of the first loan part.
    static HDNProductGegevensT producten()
    {
        HDNProductGegevensT p = GedeeldeHDNProductDb().gegevens();
        p.risicoDekking = [](const QString &aProduct, const QString &aNaam) -> std::optional<HDNRisicoDekkingT> {
            if (aProduct != QLatin1String("XXXXSP") || aNaam != QLatin1String(kSpaarDekking))
                return std::nullopt;
            return HDNRisicoDekkingT{0, QStringLiteral("03 Gelijkblijvend risicokapitaal")};
        };
        p.productModule = [](const QString &aProduct) -> std::optional<HDNProductModuleT> {
            if (aProduct != QLatin1String("XXXXSP"))
                return std::nullopt;
            HDNProductModuleT m;
            m.verzekeringsNaam = QStringLiteral("Demonstratie Spaarverzekering");
            m.maatschappijCode = QStringLiteral("XX");
            m.hdnMaatschappijNaam = QStringLiteral("XX Demonstratie verzekeraar");
            m.fondsen = {{QStringLiteral("{F1}"), QStringLiteral("Demonstratie Mixfonds"), QStringLiteral("XX001"), false},
                         {QStringLiteral("{F2}"), QStringLiteral("Demonstratie Obligatiefonds"), QStringLiteral("XX002"),
                          false}};
            m.heeftFondsen = true;
            return m;
        };
        return p;
    }

    GemengdeVerzekeringDataT &spaarPolis() { return constructie().LeningDelen.getItems(0).GemengdeVerzekeringen.getItems(0); }

    HypotheekBerekeningItemDataT &berekening() { return *dossier->getHypotheekBerekening(); }
    HypConstructieItemDataT &constructie() { return berekening().HypotheekConstructie.getHypConstructie(); }

    // Prepared and written at the version of the preparation; empty when it
    // could not be prepared.
    QByteArray schrijf()
    {
        if (!object.PrepareMessage(opties))
            return {};
        return HDNBerichtBytes(SchrijfHDNBericht(object, opties.Soort(), object.HuidigeHDNVersie()));
    }
    // The definition file the preparation chose.
    QString definitieBestand()
    {
        switch (opties.Soort()) {
        case HDNBerichtSoortT::LX:
            return object.GetLXDefinitionFile(berekening(), opties.aGemengdeVerzekering, opties.aRisicoAanvraag,
                                              opties.aRisicoVerzekering);
        case HDNBerichtSoortT::TX:
            return object.GetTXDefinitionFile(opties.aTaxateurNummer, opties.aTaxateurVersie).value_or(QString());
        case HDNBerichtSoortT::AX:
            break;
        }
        return object.GetAXDefinitionFile(berekening());
    }
    // The names of the root's children in order.
    static QStringList wortelKinderen(const QByteArray &aBericht)
    {
        QDomDocument d;
        d.setContent(aBericht);
        QStringList namen;
        for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            namen << e.tagName();
        return namen;
    }

    QTemporaryDir map;
    HDNKantoorT kantoor;
    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    std::unique_ptr<NewDossierDataT> dossier;
    QStringList meldingen;
    HDNObjectT object;
    HDNBerichtOptiesT opties;
};

// The insurance applied for replaces two running policies: one at a company
// of the product database, one at an insurer nobody knows.
template <class D>
void metTweeLopendePolissen(D &aPolis)
{
    aPolis.HDNLXLopendePolisJN.setValue(true);
    aPolis.HDNLXNaamPolis1.setValue(QStringLiteral("Demonstratie geldverstrekker AA"));
    aPolis.HDNLXPolisnummer1.setValue(QStringLiteral("LP-1001"));
    aPolis.HDNLXNaamPolis2.setValue(QStringLiteral("Verzekeraar Onbekend"));
    aPolis.HDNLXPolisnummer2.setValue(QStringLiteral("LP-2002"));
}

// The household's two existing term-life policies, each with its start.
inline void metTweeBestaandeRisicoPolissen(GeschrevenBerichtT &b)
{
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        b.dossier->HuidigeSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    const struct
    {
        double kapitaal;
        double premie;
        TDateTime begin;
    } kBestaand[] = {{100000.0, 18.5, MakeDate(1, 3, 2015)}, {50000.0, 9.25, MakeDate(1, 10, 2019)}};
    for (const auto &p : kBestaand) {
        RisicoVerzekeringDataT &item = bestaand.BestaandeRisicoPolissen.addNew();
        item.BedragClient.setValue(p.kapitaal);
        item.Premie.setValue(p.premie);
        item.BestaandBeginDatum.setValue(p.begin);
    }
    bestaand.AantalBestaandeRisicoPolissen.setValue(2);
}

// A term-life application that replaces the household's two existing
// term-life policies.
inline void alsLevenRisico(GeschrevenBerichtT &b)
{
    b.opties.aLevenAanvraag = true;
    b.opties.aRisicoAanvraag = true;
    RisicoVerzekeringDataT &polis = b.constructie().RisicoVerzekering.getRisicoVerzekering();
    b.opties.aRisicoVerzekering = &polis;
    metTweeLopendePolissen(polis);
    metTweeBestaandeRisicoPolissen(b);
}

inline void alsLevenGemengd(GeschrevenBerichtT &b)
{
    b.opties.aLevenAanvraag = true;
    b.opties.aGemengdeVerzekering = &b.spaarPolis();
    metTweeLopendePolissen(b.spaarPolis());
}

// The bought home as the adviser records it from the valuation report (the
// purchase itself, price and costs, stays as the reference dossier has it;
// the report values the home at its price).
inline void metTaxatierapport(GeschrevenBerichtT &b)
{
    OnderpandItemDataT &o =
        b.dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    o.SoortWoning.setValue(2);
    o.Bouwjaar.setValue(1998);
    o.HOEigenaarBewonersaantal.setValue(1);
    o.EnergieLabel.setValue(7);
    o.Executiewaarde.setValue(427500.0);
    o.WOZwaarde.setValue(452000.0);
    o.TaxatieRapportAanwezig.setValue(true);
    o.Taxatiedatum.setValue(MakeDate(12, 5, 2026));
    o.Bronwaardebepaling.setValue(1);
}

// A valuation request through the national valuer: ordered by both, with
// the estate agent (who holds the key) and the notary, and renovation lines
// 1 to 3 of which 1 and 3 carry an amount.
inline void alsTaxatie(GeschrevenBerichtT &b)
{
    TaxatieDataT &t = b.berekening().Taxatieaanvraag.getTaxatie();
    t.TaxatieVia.setValue(7);
    // The valuation of the home being bought.
    t.TaxObject.setValue(true);
    t.TaxBetOpdrachtgever.setValue(2);
    t.TaxAanvraagDatum.setValue(MakeDate(15, 6, 2026));
    t.TaxDoel.setValue(1);
    t.TaxType.setValue(2);
    t.TaxDatumGereed.setValue(MakeDate(1, 7, 2026));
    t.TaxExecutiewaarde.setValue(427500.0);
    // The mortgage of the application: the new and the moving parts.
    t.TaxHypBedrag.setValue(465000.0);
    t.TaxFinancier.setValue(QStringLiteral("Demonstratie geldverstrekker DL"));
    t.TaxMakelaarOpnemen.setValue(true);
    t.TaxMakelaar.setValue(QStringLiteral("Demonstratie Makelaardij"));
    t.TaxRolMakelaar.setValue(2);
    t.TaxNotarisOpnemen.setValue(true);
    t.TaxNotaris.setValue(QStringLiteral("Notariskantoor Beide"));
    t.TaxNotarisPasseerDt.setValue(MakeDate(1, 9, 2026));
    t.TaxSleutelhouder.setValue(4);
    t.TaxVerbSpecOpnemen.setValue(true);
    t.TaxVerbSpec1.setValue(11);
    t.TaxVerbouwbdr1.setValue(15000.0);
    t.TaxVerbSpec2.setValue(13);
    t.TaxVerbOmsch2.setValue(QStringLiteral("Dakkapel"));
    t.TaxVerbSpec3.setValue(12);
    t.TaxVerbouwbdr3.setValue(9000.0);
    // The national valuer's row of the shipped product database; its HDN
    // number differs from the office's, so sender and receiver cannot pass
    // for each other.
    b.opties.aTaxatieAanvraag = true;
    b.opties.aTaxateurNaam = QStringLiteral("NTS Demonstratie");
    b.opties.aTaxateurNummer = QStringLiteral("900007");
    b.opties.aTaxateurOntvangerCode = QStringLiteral("NT");
    b.opties.aTaxateurVersie = 80;
}

// While it lives, lender aCode of the fixture has one value of its record
// changed (the record is the shared product database's, so the value is put
// back afterwards).
template <class T>
class GeldverstrekkerWaardeT
{
public:
    GeldverstrekkerWaardeT(const QString &aCode, T BlackboxMaatschappijT::*aVeld, T aWaarde) : fVeld(aVeld)
    {
        for (const HDNGeldverstrekkerT &g : HDNTestGeldverstrekkers())
            if (aCode == QLatin1String(g.code))
                fRecord = GedeeldeHDNProductDb().gegevens().maatschappij(g.id);
        if (fRecord) {
            fVorig = (*fRecord).*fVeld;
            (*fRecord).*fVeld = aWaarde;
        }
    }
    ~GeldverstrekkerWaardeT()
    {
        if (fRecord)
            (*fRecord).*fVeld = fVorig;
    }
    GeldverstrekkerWaardeT(const GeldverstrekkerWaardeT &) = delete;
    GeldverstrekkerWaardeT &operator=(const GeldverstrekkerWaardeT &) = delete;

    bool gezet() const { return fRecord != nullptr; }

private:
    BlackboxMaatschappijP fRecord;
    T BlackboxMaatschappijT::*fVeld;
    T fVorig{};
};

// While it lives, lender aCode of the fixture has one flag of its record set.
class GeldverstrekkerVlagT : public GeldverstrekkerWaardeT<bool>
{
public:
    GeldverstrekkerVlagT(const QString &aCode, bool BlackboxMaatschappijT::*aVlag)
        : GeldverstrekkerWaardeT<bool>(aCode, aVlag, true)
    {
    }
};

// While it lives, lender aCode of the fixture takes bank covers.
class BancaireDekkingGeldverstrekkerT : public GeldverstrekkerVlagT
{
public:
    explicit BancaireDekkingGeldverstrekkerT(const QString &aCode)
        : GeldverstrekkerVlagT(aCode, &BlackboxMaatschappijT::BancaireDekkingJN)
    {
    }
};

// The fixture's products with a product module for the bank-savings account
// and for the investment account of the bank covers.
inline HDNProductGegevensT productenBancair()
{
    HDNProductGegevensT p = GeschrevenBerichtT::producten();
    auto productModule = p.productModule;
    p.productModule = [productModule](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        if (aProduct != QLatin1String("DEMOBSP"))
            return productModule(aProduct);
        HDNProductModuleT m;
        m.verzekeringsVorm = 8;
        m.verzekeringsNaam = QStringLiteral("Demonstratie Bankspaarrekening");
        m.maatschappijCode = QStringLiteral("XX");
        m.hdnMaatschappijNaam = QStringLiteral("XX Demonstratie bank");
        return m;
    };
    p.beleggingModule = [](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        if (aProduct != QLatin1String("XXXXBEL"))
            return std::nullopt;
        HDNProductModuleT m;
        m.verzekeringsNaam = QStringLiteral("Demonstratie Beleggingsrekening");
        m.maatschappijCode = QStringLiteral("XX");
        m.hdnMaatschappijNaam = QStringLiteral("XX Demonstratie bank");
        return m;
    };
    return p;
}

// The bank covers: the first loan part's insurance becomes a bank-savings
// account that continues the value of the household's existing savings
// policy, and the second part's investment account brings in the capital of
// an earlier investment policy.
inline void alsBancair(GeschrevenBerichtT &b)
{
    const TDateTime polisDatum = MakeDate(1, 6, 2010);
    GemengdeVerzekeringDataT &rekening = b.spaarPolis();
    rekening.Product.setValue(QStringLiteral("DEMOBSP"));
    rekening.IsBankspaar.setValue(true);
    rekening.AfkoopwaardeDoorVoortzetting.setValue(true);
    rekening.BestaandePolisAfkoopwaarde.setValue(30000.0);
    rekening.BestaandePolisDatum.setValue(polisDatum);
    rekening.BestaandePolisNummer.setValue(QStringLiteral("SP-2010-77"));
    rekening.BestaandeMaatschappijNaam.setValue(QStringLiteral("Demonstratie geldverstrekker AA"));
    rekening.BestaandeBedragBetaaldLopendJaar.setValue(600.0);
    rekening.BestaandeCumulatievePremie.setValue(8400.0);
    rekening.BestaandePolisMaxIngelegdeJaarpremie.setValue(1200.0);
    rekening.BestaandePolisMinIngelegdeJaarpremie.setValue(900.0);
    rekening.BestaandePolisDoelvermogen.setValue(45000.0);
    rekening.BestaandOrigineleLooptijd.setValue(25);
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        b.dossier->HuidigeSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    GemengdeVerzekeringDataT &polis = bestaand.BestaandeSpaarPolissen.addNew();
    polis.BestaandePolisWaarde.setValue(30000.0);
    polis.BestaandePolisDatum.setValue(polisDatum);
    polis.FiscaleBehandeling.setValue(2);
    bestaand.AantalBestaandeSpaarPolissen.setValue(1);

    BeleggingsrekeningDataT &belegging =
        b.constructie().LeningDelen.getItems(1).BelegingsRekening.getBeleggingsrekening();
    belegging.Looptijd.setValue(30);
    belegging.Einddoel.setValue(60000.0);
    belegging.isBEW.setValue(true);
    belegging.IngebrachtVermogen.setValue(25000.0);
    belegging.VrijeProductNaam.setValue(QStringLiteral("Beleggingspolis 2008"));
    belegging.BestaandePolisDatum.setValue(MakeDate(1, 2, 2008));
    belegging.BestaandOrigineleLooptijd.setValue(20);
}
