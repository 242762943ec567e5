// Cardif's term-life libraries: Budget Life's records (policy, persons,
// options) and Life Care's input record with its checks and premium-paying
// term. The records are checked field by field in the library (a fake that
// keeps what it received) and the whole road through the demonstration
// libraries the build writes into the program folder.

#include "insurers/cardif/CardifRisico.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QTemporaryDir>
#include <cstring>

namespace {

// What the fake libraries received, read while the call runs.
struct CrdOntvangenT
{
    QString ingangsdatum, dekking, clientGeboorte, clientGeslacht, partnerGeboorte, partnerGeslacht, opties;
    int looptijd = 0, clientVerzekerd = 0, partnerVerzekerd = 0;
    double bedrag = 0, rente = 0;
    // Life Care.
    QString geboorte1, geboorte2, relatie1, relatie2, lcIngang;
    bool geenTweede = false;
    int rookt1 = 0, rookt2 = 0, twee = 0, gelijkblijvend = 0, meldingCapaciteit = 0, tweedeCapaciteit = 0;
    char termijn = 0, soort = 0;
    double annuiteit = 0;

    static CrdOntvangenT &huidig()
    {
        static CrdOntvangenT theOntvangen;
        return theOntvangen;
    }
};

QString crdU(const TarvoUtf16 *aTekst)
{
    return aTekst ? QString::fromUtf16(reinterpret_cast<const char16_t *>(aTekst)) : QStringLiteral("(null)");
}

void crdNepBb(const CardifBbPolisT *p, const CardifBbPersonenT *s, const CardifBbOptiesT *o, CardifBbResultaatT *r)
{
    CrdOntvangenT &c = CrdOntvangenT::huidig();
    c.ingangsdatum = crdU(p->ingangsdatum);
    c.looptijd = p->looptijdMaanden;
    c.bedrag = p->bedrag;
    c.dekking = crdU(p->dekking);
    c.rente = p->annuiteitRente;
    c.clientVerzekerd = s->clientVerzekerd;
    c.clientGeboorte = crdU(s->clientGeboortedatum);
    c.clientGeslacht = crdU(s->clientGeslacht);
    c.partnerVerzekerd = s->partnerVerzekerd;
    c.partnerGeboorte = crdU(s->partnerGeboortedatum);
    c.partnerGeslacht = crdU(s->partnerGeslacht);
    c.opties = crdU(o->optie1) + QLatin1Char('/') + crdU(o->optie2) + QLatin1Char('/') + crdU(o->optie3);
    r->status = 1;
    r->premieduurMaanden = 180;
    r->premieJaar = 240;
    r->premieMaand = 20.5;
}

void crdNepLc(const CardifLcInvoerT *i, CardifLcResultaatT *r)
{
    CrdOntvangenT &c = CrdOntvangenT::huidig();
    c.geboorte1 = QString::fromLatin1(i->geboortedatum1);
    c.geenTweede = i->geboortedatum2 == nullptr;
    c.geboorte2 = i->geboortedatum2 ? QString::fromLatin1(i->geboortedatum2) : QString();
    c.relatie1 = QString::fromLatin1(i->relatie1);
    c.relatie2 = QString::fromLatin1(i->relatie2);
    c.rookt1 = i->rookt1;
    c.rookt2 = i->rookt2;
    c.twee = i->tweeVerzekerden;
    c.termijn = i->termijn;
    c.lcIngang = QString::fromLatin1(i->ingangsdatum);
    c.looptijd = i->looptijdMaanden;
    c.soort = i->premieSoort;
    c.bedrag = i->bedrag;
    c.gelijkblijvend = i->gelijkblijvend;
    c.annuiteit = i->annuiteitPercentage;
    c.meldingCapaciteit = r->meldingCapaciteit;
    c.tweedeCapaciteit = r->tweedeCapaciteit;
    r->status = 0;
    r->premieMaand = 11.25;
    r->premieJaar = 135;
}

// The fakes in the folders the modules look in.
struct CrdNepT
{
    CrdNepT() : scope(opener)
    {
        opener.voegToe(QStringLiteral("CRDORVBB.DLL"), {{CARDIF_BB_ORV, reinterpret_cast<void *>(&crdNepBb)}});
        opener.voegToe(QStringLiteral("CrdOverlijdensRisico.dll"), {{CARDIF_LC_BEREKEN, reinterpret_cast<void *>(&crdNepLc)}});
        map.leegBestand(QStringLiteral("CRDORVBB.DLL"));
        map.leegBestand(QStringLiteral("CrdOverlijdensRisico.dll"));
        CrdOntvangenT::huidig() = {};
    }
    bridgetest::ProgrammaMapT map;
    bridgetest::NepOpenerT opener;
    ScopedBibliotheekOpenerT scope;
};

std::unique_ptr<VerzekeringBlackboxT> crdGeval(const char *aCode, int aLeeftijd = 40, int aMaanden = 240,
                                               const QString &aDekking = QStringLiteral("Gelijkblijvend"))
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, geborenOpLeeftijd(aLeeftijd), aDekking, 200000);
    zetLooptijd(*m, aMaanden);
    return m;
}

} // namespace

TEST(CardifBudgetLife, FillsTheRecordsAndTakesThePremiumOfTheTerm)
{
    CrdNepT nep;
    auto m = crdGeval("CARDIFR");
    zetPartner(*m, 1, MakeDate(15, 6, 1990), QStringLiteral("Gelijkblijvend"), 200000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const CrdOntvangenT &c = CrdOntvangenT::huidig();
    EXPECT_EQ(c.ingangsdatum, QStringLiteral("01-01-2026"));
    EXPECT_EQ(c.looptijd, 240);
    EXPECT_EQ(c.bedrag, 200000);
    EXPECT_EQ(c.dekking, QStringLiteral("G"));
    EXPECT_EQ(c.rente, 0);
    EXPECT_EQ(c.clientVerzekerd, -1);
    EXPECT_EQ(c.clientGeboorte, QStringLiteral("01-01-1986"));
    EXPECT_EQ(c.clientGeslacht, QStringLiteral("M"));
    EXPECT_EQ(c.partnerVerzekerd, -1);
    EXPECT_EQ(c.partnerGeboorte, QStringLiteral("15-06-1990"));
    EXPECT_EQ(c.partnerGeslacht, QStringLiteral("V"));
    EXPECT_EQ(c.opties, QStringLiteral("P/A/nul"));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 20.5);
    // The library's premium-paying term is stored without clearing the
    // premium just set.
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 180);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 240);
}

TEST(CardifBudgetLife, APartnerAloneSendsThePartnersCover)
{
    CrdNepT nep;
    auto m = crdGeval("CARDIFR");
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(15, 6, 1990), QStringLiteral("Annuitair dalend"), 175000);
    m->set(&InvoerT::invoerPartnerPercentage, 4.5);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const CrdOntvangenT &c = CrdOntvangenT::huidig();
    EXPECT_EQ(c.bedrag, 175000);
    EXPECT_EQ(c.dekking, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(c.rente, 0.045);
    EXPECT_EQ(c.clientVerzekerd, 0);
    EXPECT_EQ(c.partnerVerzekerd, -1);
    EXPECT_EQ(c.clientGeboorte, QStringLiteral("01-01-1986"));
    EXPECT_EQ(c.partnerGeboorte, QStringLiteral("15-06-1990"));
}

TEST(CardifLifeCare, ThePremiumPayingTerm)
{
    auto m = crdGeval("CRDLC", 40, 240, QStringLiteral("Lineair dalend"));
    auto &lc = static_cast<CardifLifeCareBBT &>(*m);
    EXPECT_EQ(lc.BepaalPremieDuur(240), 180);
    EXPECT_EQ(lc.BepaalPremieDuur(180), 120);
    EXPECT_EQ(lc.BepaalPremieDuur(120), 72);
    EXPECT_EQ(lc.BepaalPremieDuur(60), 36);
    EXPECT_EQ(lc.BepaalPremieDuur(59), 59);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    EXPECT_EQ(lc.BepaalPremieDuur(240), 240);
}

TEST(CardifLifeCare, TheChecks)
{
    CrdNepT nep;
    struct Geval
    {
        int leeftijd, maanden;
        QString tekst;
    };
    for (const Geval &g : {Geval{40, 360, QString()}, Geval{40, 361, QStringLiteral("The maximale looptijd is 30 jaar")},
                           Geval{40, 59, QStringLiteral("Looptijd verzekering minimaal 5 jaar.")},
                           Geval{40, 60, QString()}, Geval{70, 60, QString()},
                           Geval{70, 72, QStringLiteral("Cliënt is op einddatum ouder dan 75")},
                           Geval{71, 60, QStringLiteral("Cliënt is ouder dan de maximaal toegestane leeftijd van 70")},
                           Geval{17, 240, QStringLiteral("Cliënt is jonger dan de minimale leeftijd van 18")}}) {
        auto m = crdGeval("CRDLC", g.leeftijd, g.maanden);
        EXPECT_EQ(m->bereken(7), g.tekst.isEmpty() ? 0 : 1) << g.leeftijd << " " << g.maanden;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.leeftijd << " " << g.maanden;
    }
    auto p = crdGeval("CRDLC");
    zetPartner(*p, 1, geborenOpLeeftijd(60), QStringLiteral("Gelijkblijvend"), 200000);
    EXPECT_EQ(p->bereken(7), 1);
    EXPECT_EQ(p->foutmelding, QStringLiteral("Partner is op einddatum ouder dan 75"));
    // The partner insured alone is not refused for the client's age.
    auto alleen = crdGeval("CRDLC", 71);
    alleen->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*alleen, 1, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 200000);
    EXPECT_EQ(alleen->bereken(7), 0) << alleen->foutmelding.toStdString();
}

TEST(CardifLifeCare, FillsTheRecordAndTakesThePremiumOfTheTerm)
{
    CrdNepT nep;
    auto m = crdGeval("CRDLC", 40, 240, QStringLiteral("Lineair dalend"));
    zetPartner(*m, 1, MakeDate(15, 6, 1990), QStringLiteral("Lineair dalend"), 200000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const CrdOntvangenT &c = CrdOntvangenT::huidig();
    EXPECT_EQ(c.geboorte1, QStringLiteral("01-01-1986"));
    EXPECT_EQ(c.geboorte2, QStringLiteral("15-06-1990"));
    EXPECT_EQ(c.relatie1, QStringLiteral("Vz1"));
    EXPECT_EQ(c.relatie2, QStringLiteral("Vz2"));
    EXPECT_EQ(c.rookt1, 0);
    EXPECT_EQ(c.rookt2, 1);
    EXPECT_EQ(c.twee, 1);
    EXPECT_EQ(c.termijn, 'M');
    EXPECT_EQ(c.lcIngang, QStringLiteral("01-01-2026"));
    EXPECT_EQ(c.looptijd, 240);
    EXPECT_EQ(c.soort, 'E');
    EXPECT_EQ(c.bedrag, 200000);
    EXPECT_EQ(c.gelijkblijvend, 0);
    EXPECT_EQ(c.annuiteit, 0);
    EXPECT_EQ(c.meldingCapaciteit, 250);
    EXPECT_EQ(c.tweedeCapaciteit, 50);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 11.25);
    // Set through its setter before the calculation: 240 months decreasing.
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 180);

    auto j = crdGeval("CRDLC", 40, 240, QStringLiteral("Annuitair dalend"));
    j->set(&InvoerT::invoerClientPercentage, 5.0);
    j->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(j->bereken(7), 0);
    EXPECT_TRUE(c.geenTweede);
    EXPECT_EQ(c.twee, 0);
    EXPECT_EQ(c.termijn, 'J');
    EXPECT_EQ(c.annuiteit, 5);
    EXPECT_DOUBLE_EQ(j->uitvoer().uitvoerPremie, 135);
}

TEST(CardifRisicoStandin, TheDemonstrationLibrariesPriceAndRefuse)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("CRDORVBB.DLL")), QStringLiteral("CRDORVBB.DLL"));
    map.kopie(bridgetest::standin(QStringLiteral("CrdOverlijdensRisico.dll")), QStringLiteral("CrdOverlijdensRisico.dll"));
    auto bb = crdGeval("CARDIFR");
    ASSERT_EQ(bb->bereken(7), 0) << bb->foutmelding.toStdString();
    EXPECT_GT(bb->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(bb->uitvoer().uitvoerPremie, 100);
    auto lc = crdGeval("CRDLC");
    ASSERT_EQ(lc->bereken(7), 0) << lc->foutmelding.toStdString();
    EXPECT_GT(lc->uitvoer().uitvoerPremie, 5);

    bb->set(&InvoerT::invoerClientBedrag, 99904.0);
    EXPECT_EQ(bb->bereken(7), 1);
    EXPECT_EQ(bb->foutmelding, QStringLiteral("Demonstratie:weigering 4"));
    lc->set(&InvoerT::invoerClientBedrag, 99904.0);
    EXPECT_EQ(lc->bereken(7), 1);
    EXPECT_EQ(lc->foutmelding, QStringLiteral("Demonstratie: weigering 4"));
    const bridgetest::OmgevingT scenario("SI_SCENARIO", "te-lang");
    lc->set(&InvoerT::invoerClientBedrag, 200000.0);
    EXPECT_EQ(lc->bereken(7), 1);
    EXPECT_EQ(lc->foutmelding, QStringLiteral("De rekenmodule van Cardif weigert de berekening (code 42)."));
}

TEST(CardifRisico, AMissingLibraryFailsWithTheLoadText)
{
    bridgetest::ProgrammaMapT map;
    for (const char *code : {"CARDIFR", "CRDLC"}) {
        auto m = crdGeval(code);
        EXPECT_EQ(m->bereken(7), 1) << code;
        const QString bestand = QLatin1String(code) == QLatin1String("CARDIFR") ? QStringLiteral("CRDORVBB.DLL")
                                                                                 : QStringLiteral("CrdOverlijdensRisico.dll");
        EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand ") + map.map() + bestand
                                      + QStringLiteral(" kan niet worden benaderd.\rHierdoor kunnen berekeningen voor "
                                                       "Cardif niet worden gemaakt."))
            << code;
    }
}
