// The current-home resolver ("HuidigObject"), one field at a time on the
// reference dossier (the client owns the home with a three-part mortgage and
// buys an existing home at lender DL): the home's own fields, the present
// financing and a present loan part, each as a table of cases, with the
// lender's code and HDN version set per case.

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/enum/Enumerations.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "tests/hdn/HDNTestSupport.h"
#include "tests/hdn/resolvers/HDNDekkingRegelsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kHoWeg = QStringLiteral("<weg>"); // left out
const QString kHoLos = QStringLiteral("<los>"); // untouched

const char *const kHoEigen = "HuidigObject";
const char *const kHoFinanciering = "HuidigObject.HuidigeFinanciering";
const char *const kHoDeel = "HuidigObject.HuidigeFinanciering.HuidigLeningdeel";

struct HoDossierT
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier(QStringLiteral("DL"));

    HypotheekBerekeningItemDataT &b() { return *dossier->getHypotheekBerekening(); }
    HuidigeSituatieDataT &hs() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    SpecificatieOnderpandFieldT &spec() { return hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens; }
    HSKoopFieldT &koop() { return hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    PersoonsGegevensFieldT &client() { return hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens; }

    // No present mortgage at all.
    void zonderHypotheek()
    {
        for (int n = 1; n <= 4; ++n) {
            const KoopLeningdeelVeldenT &d = koop().deel(n);
            d.BedragBox1->setNull();
            d.BedragBox3->setNull();
            d.RVP->setNull();
            d.SoortHypotheek->setNull();
        }
    }
};

// The fixture's lender DL under another code and HDN version; nullptr: a
// calculation without an arrangement.
HDNProductGegevensT hoProducten(const char *aCode, int aVersie)
{
    HDNProductGegevensT p = GedeeldeHDNProductDb().gegevens();
    // The HDN company table knows the fixture's lenders.
    p.hdnMaatschappijCodeEnNaam = [](const QString &aNaam) {
        const QString voorvoegsel = QStringLiteral("Demonstratie geldverstrekker ");
        if (!aNaam.startsWith(voorvoegsel) || aNaam.size() != voorvoegsel.size() + 2)
            return QStringLiteral("ZZ Anders");
        const QString code = aNaam.right(2);
        return code + QStringLiteral(" Demonstratie ") + code;
    };
    const QString code = QString::fromLatin1(aCode);
    const auto basis = p.maatschappij;
    p.maatschappij = [basis, code, aVersie](int anId) -> std::shared_ptr<BlackboxMaatschappijT> {
        const std::shared_ptr<BlackboxMaatschappijT> m = basis(anId);
        if (!m)
            return nullptr;
        auto kopie = std::make_shared<BlackboxMaatschappijT>();
        kopie->GUID = m->GUID;
        kopie->Naam = m->Naam;
        kopie->HDNMaatschappijNaam = m->HDNMaatschappijNaam;
        kopie->MaatspCode = code;
        kopie->HDNversie = aVersie;
        return kopie;
    };
    const auto arrangement = p.arrangement;
    const auto maatschappij = p.maatschappij;
    p.arrangement = [arrangement, maatschappij](const QString &anId) -> std::shared_ptr<ArrangementBlackboxT> {
        const std::shared_ptr<ArrangementBlackboxT> a = arrangement(anId);
        if (!a)
            return a;
        auto kopie = std::make_shared<ArrangementBlackboxT>(*a);
        kopie->maatschappij = maatschappij(kopie->LeningMaatschappijID);
        return kopie;
    };
    return p;
}

struct HoGevalT
{
    const char *naam;
    void (*zet)(HoDossierT &);
    const char *pad;
    const char *veld;
    const char *verwacht;
    const char *mij = "DL";
    int versie = 150;
    bool partner = false;
    int deel = 1;
};

class HDNHuidigObjectResolverTest : public ::testing::Test
{
protected:
    static const BusinessruleObjectT &definitie()
    {
        static const std::unique_ptr<BusinessruleObjectT> ax = LaadHDNTestDefinitie(HDNBerichtSoortT::AX, 150);
        return *ax;
    }

    HDNVeldUitkomstT uitkomst(const HoGevalT &g, HoDossierT &d)
    {
        if (!g.mij)
            d.b().ArrangementId.setValue(QString());
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = klok.diensten();
        HDNWandelInvoerT in;
        in.vanClient = !g.partner;
        in.vanPartner = g.partner;
        HDNObjectResolveT stand;
        stand.aLeningdeelTeller = g.deel;
        HDNResolveExtraT extra;
        extra.object = &stand;
        const HDNVeldUitkomstT u =
            LosVeldOp(definitie(), QString::fromLatin1(g.pad), QString::fromLatin1(g.veld), *d.dossier, omgeving,
                      hoProducten(g.mij ? g.mij : "DL", g.versie), kHDNHuidigObjectResolver, in, extra);
        EXPECT_TRUE(u.gevonden) << g.pad << "/" << g.veld;
        return u;
    }

    void tabel(std::initializer_list<HoGevalT> someGevallen)
    {
        for (const HoGevalT &g : someGevallen) {
            SCOPED_TRACE(g.naam);
            HoDossierT d;
            if (g.zet)
                g.zet(d);
            const HDNVeldUitkomstT u = uitkomst(g, d);
            const QString tekst = u.weglaten ? kHoWeg : u.gezet ? u.waarde : kHoLos;
            EXPECT_EQ(tekst.toStdString(), std::string(g.verwacht)) << g.pad << "/" << g.veld;
        }
    }

    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
};

void hoZonderHypotheek(HoDossierT &d)
{
    d.zonderHypotheek();
}
void hoVerkocht(HoDossierT &d)
{
    d.koop().Verkocht.setValue(true);
    d.koop().VerkoopakteAanwezig.setValue(1);
}
void hoTweedeVerkocht(HoDossierT &d)
{
    d.b().SoortScenario.setValue(2);
    d.koop().Verkocht.setValue(true);
}

} // namespace

TEST_F(HDNHuidigObjectResolverTest, SaleAndValuesOfTheHome)
{
    const auto waarden = [](HoDossierT &d) { d.koop().Executiewaarde.setValue(290000.0); };
    tabel({
        {"bought, not sold: to be sold", waarden, kHoEigen, "TeVerkopen", "J Ja"},
        {"bought, not sold: sale price", waarden, kHoEigen, "VerkoopPrijs", "310000.00"},
        {"bought, not sold: forced-sale value", waarden, kHoEigen, "ExecWaarde", "290000.00"},
        {"bought, not sold: market value", waarden, kHoEigen, "MarktWaarde", "310000.00"},
        {"bought, not sold: VOV value", waarden, kHoEigen, "VOVWaarde", "310000.00"},
        {"bought, not sold: no deed asked", waarden, kHoEigen, "VerkoopakteJN", "<weg>"},
        {"sold: forced-sale value out", &hoVerkocht, kHoEigen, "ExecWaarde", "<weg>"},
        {"sold: market value out", &hoVerkocht, kHoEigen, "MarktWaarde", "<weg>"},
        {"sold: sale price", &hoVerkocht, kHoEigen, "VerkoopPrijs", "310000.00"},
        {"sold: VOV value", &hoVerkocht, kHoEigen, "VOVWaarde", "310000.00"},
        {"sold: deed present", &hoVerkocht, kHoEigen, "VerkoopakteJN", "J Ja"},
        {"sold without deed", [](HoDossierT &d) { d.koop().Verkocht.setValue(true); }, kHoEigen, "VerkoopakteJN",
         "N Nee"},
        {"second mortgage, sold: VOV out", &hoTweedeVerkocht, kHoEigen, "VOVWaarde", "<weg>"},
        {"second mortgage, sold: not to be sold", &hoTweedeVerkocht, kHoEigen, "TeVerkopen", "N Nee"},
        {"second mortgage, sold: market value", &hoTweedeVerkocht, kHoEigen, "MarktWaarde", "310000.00"},
        {"second mortgage, sold: sale price", &hoTweedeVerkocht, kHoEigen, "VerkoopPrijs", "310000.00"},
    });
}

TEST_F(HDNHuidigObjectResolverTest, AddressKindAndFixedFields)
{
    const auto adres = [](HoDossierT &d) {
        d.client().Postcode.setValue(QStringLiteral("1234 AB"));
        d.client().Straat.setValue(QString(30, QLatin1Char('s')));
        d.client().Huisnummer.setValue(QStringLiteral("123456"));
    };
    tabel({
        {"postcode without blank", adres, kHoEigen, "Postcode", "1234AB"},
        {"street cut to 24", adres, kHoEigen, "StraatNaam", std::string(24, 's').c_str()},
        {"house number uncut", adres, kHoEigen, "HuisNr", "123456"},
        {"no addition: left out", adres, kHoEigen, "HuisNrToevoeging", "<weg>"},
        {"never a municipality", adres, kHoEigen, "Gemeente", "<weg>"},
        {"no bridging loan", nullptr, kHoEigen, "OverbruggingJN", "N Nee"},
        {"no bridging amount", nullptr, kHoEigen, "OverbruggingsBedrag", "<weg>"},
        {"bridging kind without loan, lender AU", nullptr, kHoEigen, "OverbruggingsSoort",
         "01 Overbruggingskrediet met hypothecaire lening", "AU"},
        {"bridging kind without loan, other lender", nullptr, kHoEigen, "OverbruggingsSoort", "<weg>"},
        {"bridging kind, pos/neg statement",
         [](HoDossierT &d) {
             d.b().Overbrugging.setValue(true);
             d.b().OverbruggingsSoort.setValue(1);
         },
         kHoEigen, "OverbruggingsSoort", "02 Overbruggingskrediet met pos/neg hypotheekverklaring"},
        {"bridging kind without arrangement: untouched", nullptr, kHoEigen, "OverbruggingsSoort", "<los>", nullptr},
        {"present financing", nullptr, kHoEigen, "HuidigeFinancieringJN", "J Ja"},
        {"holder of the present mortgage", nullptr, kHoEigen, "AanvragerBestaandeHypotheek", "ref2"},
        {"construction Koopgarant",
         [](HoDossierT &d) {
             d.koop().VerkoopOnderVoorwaardenAanwezig.setValue(true);
             d.koop().VerkoopOnderVoorwaardeType.setValue(3);
         },
         kHoEigen, "VerkoopOnderVoorwaardenConstructie", "03 Koopgarant"},
        {"construction other",
         [](HoDossierT &d) {
             d.koop().VerkoopOnderVoorwaardenAanwezig.setValue(true);
             d.koop().VerkoopOnderVoorwaardeType.setValue(14);
         },
         kHoEigen, "VerkoopOnderVoorwaardenConstructie", "99 Anders"},
        {"construction without the flag",
         [](HoDossierT &d) { d.koop().VerkoopOnderVoorwaardeType.setValue(3); }, kHoEigen,
         "VerkoopOnderVoorwaardenConstructie", "<weg>"},
        {"repay, lender SN, home to be sold", nullptr, kHoEigen, "Aflossen", "<weg>", "SN"},
        {"repay, lender SN, second mortgage", [](HoDossierT &d) { d.b().SoortScenario.setValue(2); }, kHoEigen,
         "Aflossen", "N Nee", "SN"},
        {"repay, lender NN, refinancing", [](HoDossierT &d) { d.b().SoortScenario.setValue(4); }, kHoEigen, "Aflossen",
         "J Ja", "NN"},
        {"repay, other lender", nullptr, kHoEigen, "Aflossen", "<weg>"},
    });
}

TEST_F(HDNHuidigObjectResolverTest, KindWithoutDwellingCodeIsWrittenEmpty)
{
    HoDossierT d;
    d.koop().SoortWoning.setValue(127);
    const HDNVeldUitkomstT u = uitkomst({"", nullptr, kHoEigen, "CodeObject", ""}, d);
    EXPECT_FALSE(u.weglaten);
    EXPECT_TRUE(u.gezet);
    EXPECT_EQ(u.waarde, QString());
}

TEST_F(HDNHuidigObjectResolverTest, PresentFinancing)
{
    const auto vreemdeBank = [](HoDossierT &d) {
        d.koop().Geldverstrekker.setValue(QStringLiteral("Bank van de buren met een heel lange naam BV"));
    };
    tabel({
        {"no mortgage, version 90: repay out", &hoZonderHypotheek, kHoFinanciering, "AflossenJN", "<weg>",
         "DL", 90},
        {"no mortgage, version 90: lender unknown", &hoZonderHypotheek, kHoFinanciering,
         "FinancierBestaandeHyp", "XX maatschappij onbekend", "DL", 90},
        {"no mortgage, version 111: repay no", &hoZonderHypotheek, kHoFinanciering, "AflossenJN", "N Nee",
         "DL", 111},
        {"no mortgage, no arrangement: repay out", &hoZonderHypotheek, kHoFinanciering, "AflossenJN",
         "<weg>", nullptr},
        {"no mortgage: description out", &hoZonderHypotheek, kHoFinanciering, "OmschrFinancier", "<weg>"},
        {"no mortgage, lender IN: balance 0", &hoZonderHypotheek, kHoFinanciering, "SaldoBestaandeHyp",
         "0.00", "IN"},
        {"no mortgage, lender DL: balance out", &hoZonderHypotheek, kHoFinanciering, "SaldoBestaandeHyp",
         "<weg>"},
        {"unknown lender name: ZZ", vreemdeBank, kHoFinanciering, "FinancierBestaandeHyp", "ZZ Anders"},
        {"unknown lender name: name cut to 35", vreemdeBank, kHoFinanciering, "OmschrFinancier",
         "Bank van de buren met een heel lang"},
        {"known lender: its HDN code and name", nullptr, kHoFinanciering, "FinancierBestaandeHyp",
         "DL Demonstratie DL"},
        {"known lender: no description", nullptr, kHoFinanciering, "OmschrFinancier", "<weg>"},
        // "Ruimte hypothecaire inschrijving" is the room left on the deed:
        // the deed is what is owed on it plus that room.
        {"room on the deed: balances plus room",
         [](HoDossierT &d) { d.koop().HypothecaireInschrijving.setValue(125000.0); }, kHoFinanciering,
         "BedragInschrijving", "315000.00"},
        {"room above the balances: still added",
         [](HoDossierT &d) { d.koop().HypothecaireInschrijving.setValue(200000.0); }, kHoFinanciering,
         "BedragInschrijving", "390000.00"},
        {"box 3 parts are on the deed too",
         [](HoDossierT &d) {
             d.koop().HypothecaireInschrijving.setValue(10000.0);
             d.koop().deel(4).BedragBox3->setValue(60000.0);
         },
         kHoFinanciering, "BedragInschrijving", "260000.00"},
        {"no room: the balances", nullptr, kHoFinanciering, "BedragInschrijving", "190000.00"},
        {"balance", nullptr, kHoFinanciering, "SaldoBestaandeHyp", "190000.00"},
        {"original principal", nullptr, kHoFinanciering, "OorsprHoofdsom", "190000.00"},
        {"own-home debt (box 1)", [](HoDossierT &d) { d.koop().deel(2).BedragBox3->setValue(5000.0); }, kHoFinanciering,
         "EigenWonSchuld", "190000.00"},
        {"interest: balances times rates", nullptr, kHoFinanciering, "HuidigRenteBedrag", "5890.00"},
        {"no guarantee", nullptr, kHoFinanciering, "Garantie", "03 geen garantie"},
        {"rank above version 91", nullptr, kHoFinanciering, "RangOrde", "1"},
        {"no rank at version 88", nullptr, kHoFinanciering, "RangOrde", "<weg>", "DL", 88},
        {"mortgage number", nullptr, kHoFinanciering, "NrBestaandeHyp", "H-4711"},
        {"no number, lender AU", [](HoDossierT &d) { d.koop().HypotheekNummer.setValue(QString()); }, kHoFinanciering,
         "NrBestaandeHyp", "onbekend", "AU"},
        {"no number, lender DL: untouched", [](HoDossierT &d) { d.koop().HypotheekNummer.setValue(QString()); },
         kHoFinanciering, "NrBestaandeHyp", "<los>"},
        {"purchase, mortgage moves: not repaid", nullptr, kHoFinanciering, "AflossenJN", "N Nee"},
        {"purchase, mortgage stays: repaid",
         [](HoDossierT &d) { d.b().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false); }, kHoFinanciering,
         "AflossenJN", "J Ja"},
        {"provisions, lender IN", nullptr, kHoFinanciering, "AflossingsvrijDeel", "0.00", "IN"},
        {"provisions, lender DL", nullptr, kHoFinanciering, "AflossingsvrijDeel", "<weg>"},
    });
}

TEST_F(HDNHuidigObjectResolverTest, PresentLoanPart)
{
    const auto consumptief = [](HoDossierT &d) {
        d.koop().deel(2).BedragBox1->setValue(60000.0);
        d.koop().deel(2).BedragBox3->setValue(40000.0);
    };
    const auto spaar = [](HoDossierT &d) { d.koop().deel(2).SoortHypotheek->setValue(shSpaarHypotheek); };
    const auto krediet = [](HoDossierT &d) { d.koop().deel(2).SoortHypotheek->setValue(shKredietHypotheek); };
    const auto perioden = [](HoDossierT &d) {
        for (int n : {1, 3}) {
            d.koop().deel(n).OorsprRVP->setValue(120);
            d.koop().deel(n).RVP->setValue(40);
        }
    };
    const auto blijft = [](HoDossierT &d) { d.b().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false); };
    tabel({
        {"consumptive share 40", consumptief, kHoDeel, "PctConsumptiefHuidigLeningdeel", "40.000", "DL", 150, false, 2},
        {"balance of both boxes", consumptief, kHoDeel, "BedragHuidigLeningdeel", "100000.00", "DL", 150, false, 2},
        {"no amounts: share out", [](HoDossierT &d) { d.koop().deel(2).BedragBox1->setValue(0.0); }, kHoDeel,
         "PctConsumptiefHuidigLeningdeel", "<weg>", "DL", 150, false, 2},
        {"savings part at 111", spaar, kHoDeel, "AflossingsVormHuidigLeningdeel", "03 Levensverzekering", "DL", 111,
         false, 2},
        {"savings part at 100", spaar, kHoDeel, "AflossingsVormHuidigLeningdeel", "04 Spaarverzekering", "DL", 100,
         false, 2},
        {"credit part, lender AE", krediet, kHoDeel, "AflossingsVormHuidigLeningdeel", "05 Aflossingsvrij", "AE", 150,
         false, 2},
        {"credit part, other lender", krediet, kHoDeel, "AflossingsVormHuidigLeningdeel",
         "09 Krediet of bankhypotheek", "DL", 150, false, 2},
        {"undefined kind: out",
         [](HoDossierT &d) { d.koop().deel(2).SoortHypotheek->setValue(shongedefinieerd); }, kHoDeel,
         "AflossingsVormHuidigLeningdeel", "<weg>", "DL", 150, false, 2},
        {"part staying, client: repaid", blijft, kHoDeel, "AflossenJN", "J Ja", "DL", 150, false, 2},
        {"part staying, partner: not repaid", blijft, kHoDeel, "AflossenJN", "N Nee", "DL", 150, true, 2},
        {"moving part: not repaid", blijft, kHoDeel, "AflossenJN", "N Nee", "DL", 150, false, 1},
        {"fixed period of part 1: initial", perioden, kHoDeel, "RenteVastInMndHuidigLeningdeel", "120", "DL", 150,
         false, 1},
        {"fixed period of part 3: present", perioden, kHoDeel, "RenteVastInMndHuidigLeningdeel", "40", "DL", 150,
         false, 3},
        {"no fixed period: out", nullptr, kHoDeel, "RenteVastInMndHuidigLeningdeel", "<weg>", "DL", 150, false, 3},
        {"number of part 3", nullptr, kHoDeel, "NrHuidigLeningdeel", "H-4711-3", "DL", 150, false, 3},
        {"rate", nullptr, kHoDeel, "RentePctHuidigLeningdeel", "3.100", "DL", 150, false, 3},
        {"no part numbered: untouched", nullptr, kHoDeel, "BedragHuidigLeningdeel", "<los>", "DL", 150, false, 0},
    });
}

TEST_F(HDNHuidigObjectResolverTest, ValuesMarkTheirDossierFields)
{
    HoDossierT d;
    const HDNVeldUitkomstT u = uitkomst({"", nullptr, kHoEigen, "MarktWaarde", ""}, d);
    ASSERT_EQ(u.waarde, QStringLiteral("310000.00"));
    bool vvw = false;
    for (const auto &[naam, staat] : u.markeringen)
        vvw = vvw || naam.endsWith(QLatin1String("VVW"));
    EXPECT_TRUE(vvw);
}

TEST_F(HDNHuidigObjectResolverTest, LenderOVAsksWhetherItTakesThePresentLender)
{
    HDNDekkingRegelsOpnameT regels;
    tabel({
        {"accepted", nullptr, kHoFinanciering, "FinancierBestaandeHyp", "DL Demonstratie DL", "OV"},
        {"accepted: no description", nullptr, kHoFinanciering, "OmschrFinancier", "<weg>", "OV"},
    });
    EXPECT_TRUE(regels.gevraagd.contains(QStringLiteral("OV|DL Demonstratie DL")));
    regels.geweigerd << QStringLiteral("DL Demonstratie DL");
    tabel({
        {"refused", nullptr, kHoFinanciering, "FinancierBestaandeHyp", "ZZ Anders", "OV"},
        {"refused: the name", nullptr, kHoFinanciering, "OmschrFinancier", "Demonstratie geldverstrekker DL", "OV"},
    });
}
