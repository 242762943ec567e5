// The Aegon modules on the universal calculation service: the request they
// build (parties, roles, cover form, product, payment agreements), the
// answer they read, their failures, and a run through the demonstration
// service.

#include "core/base/Dates.h"
#include "insurers/aegon/AegonUvlWs.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/KPRAegon.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using uwstest::tekst;

namespace {

std::unique_ptr<AegonUvlBASEwsBBT> uvlModule(const char *aCode)
{
    const AegonUvlRijT *rij = aegonUvlRij(QString::fromLatin1(aCode));
    EXPECT_TRUE(rij) << aCode;
    auto m = std::make_unique<AegonUvlBASEwsBBT>(sharedTestProductDb(), *rij);
    m->Create();
    return m;
}

// A man of 40 insured for 150,000 over 20 years from 1 January 2026, monthly.
void standaard(AegonUvlBASEwsBBT &m, const QString &aDekking = QStringLiteral("Gelijkblijvend"), int aMaanden = 240)
{
    zetClient(m, 0, MakeDate(1, 1, 1986), aDekking, 150000);
    zetLooptijd(m, aMaanden);
    m.set(&InvoerT::invoerKapitaal, 100000.0);
}

QString uvlAntwoord(const QString &aContract, const QString &aStatus = QStringLiteral("Succes."))
{
    return uwstest::envelop(QStringLiteral("<calculateUVLResponse><calculateUVLResponse><PROCES><STATUST>") + aStatus
                            + QStringLiteral("</STATUST></PROCES><DOSSIER><CONTRACT_LEVEN>") + aContract
                            + QStringLiteral("</CONTRACT_LEVEN></DOSSIER></calculateUVLResponse></calculateUVLResponse>"));
}

QString afspraak(const char *aSoort, const char *aBedrag)
{
    return QStringLiteral("<BETALINGSAFSPRAAK><AFSPRAAK_TYPE>%1</AFSPRAAK_TYPE><BEDRAG>%2</BEDRAG></BETALINGSAFSPRAAK>")
        .arg(QLatin1String(aSoort), QLatin1String(aBedrag));
}

const QString kPad = QStringLiteral("AANVRAAG/DOSSIER/");

} // namespace

TEST(AegonUvlWs, MembersAreRowsWithTheirRequestAndOnlyTheTermLifeCodeIsRegisteredForThem)
{
    struct Geval
    {
        const char *code;
        const char *functie;
        QStringList dekkingen;
        bool bedragenGelijk;
    };
    for (const Geval &g : {Geval{"AEGSPR", "AANVRAAG_AEGON_SPAAR", {QStringLiteral("Gelijkblijvend")}, true},
                           Geval{"AEGVBWHYP", "AANVRAAG_AEGON_VERZEKERENBELEGGENWONEN",
                                 {QStringLiteral("Fondswaarde bij overlijden")}, false},
                           Geval{"AEGOVRWS", "AANVRAAG_AEGON_ORV",
                                 {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                                  QStringLiteral("Annuitair dalend")},
                                 true}}) {
        auto m = uvlModule(g.code);
        EXPECT_EQ(m->info().infoRisicoDekkingen, g.dekkingen) << g.code;
        EXPECT_EQ(m->VerzekerdeBedragenGelijk(QString()), g.bedragenGelijk) << g.code;
        EXPECT_EQ(m->MaatschappijID(), 128);
        uwstest::NepUwsT nep;
        nep.antwoord = uvlAntwoord(afspraak("C", "10"));
        standaard(*m, g.dekkingen.first());
        m->set(&InvoerT::invoerMaandenLooptijd, 240);
        EXPECT_EQ(m->bereken(7), 0) << g.code << m->foutmelding.toStdString();
        EXPECT_EQ(nep.functies, QStringList{QString::fromLatin1(g.functie)});
    }
    // The library modules keep the two codes both roads answer.
    EXPECT_EQ(familieRegistry().zoekCode(QStringLiteral("AEGOVRWS"))->info.naam,
              QStringLiteral("AEGON risicoverzekering"));
    auto spr = maakModule("AEGSPR");
    EXPECT_FALSE(dynamic_cast<AegonUvlBASEwsBBT *>(spr.get()));
}

TEST(AegonUvlWs, OnlyThePartnerInsuredIsPartyOneWithRoleVZAndTheIntermediaryTwo)
{
    auto m = uvlModule("AEGOVRWS");
    uwstest::NepUwsT nep;
    nep.antwoord = uvlAntwoord(afspraak("C", "25"));
    standaard(*m);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(5, 6, 1988), QStringLiteral("Lineair dalend"), 120000);
    m->set(&InvoerT::invoerPartnerBedragDaaltNaar, 20000.0);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QDomDocument v = nep.laatste();
    EXPECT_EQ(tekst(v, QStringLiteral("AILHEADER/CLIENTID")), QStringLiteral("Dravelin"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("FUNCTIE")), QStringLiteral("13"));
    const QDomElement dossier = uwstest::element(v.documentElement(), QStringLiteral("AANVRAAG/DOSSIER"));
    ASSERT_EQ(uwstest::aantal(dossier, QStringLiteral("PARTIJ")), 2);
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("PARTIJ/VOLGNUM")), QStringLiteral("1"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("PARTIJ/_AE_PERSOON/GESLACH")), QStringLiteral("V"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("PARTIJ/_AE_PERSOON/GEBDAT")), QStringLiteral("1988-06-05"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("PARTIJ/_AE_PERSOON/GEZONDHEID/ROKER")), QStringLiteral("true"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("PARTIJ[1]/VOLGNUM")), QStringLiteral("2"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("PARTIJ[1]/RELNUM")), QStringLiteral("118000"));
    const QString c = kPad + QStringLiteral("CONTRACT_LEVEN/");
    EXPECT_EQ(tekst(v, c + QStringLiteral("_AE_PARTIJCONTRACTROL/ENTITEI")), QStringLiteral("VZ"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("_AE_PARTIJCONTRACTROL/VOLGNUM")), QStringLiteral("1"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("_AE_PARTIJCONTRACTROL[1]/ENTITEI")), QStringLiteral("TP"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("_AE_PARTIJCONTRACTROL[1]/_AE_PARTIJ_VOLGNUM")), QStringLiteral("2"));
    // The cover carries the partner's amounts and cover form.
    EXPECT_EQ(tekst(v, c + QStringLiteral("DEKKING_LEVEN/VERZEKERD_BEDRAG")), QStringLiteral("120000"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DEKKING_LEVEN/EINDSALDO")), QStringLiteral("20000"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DEKKING_LEVEN/DEKKING_LEVEN_VORM/CODE")), QStringLiteral("042"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DEKKING_LEVEN/VERZEKERDE/_AE_PARTIJ_VOLGNUM")), QStringLiteral("1"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DOELBEDRAG")), QStringLiteral("120000"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("PRODUCT_LEVEN/CODE")), QStringLiteral("194"));
}

TEST(AegonUvlWs, CoverFormByMethodAndNumberOfInsured)
{
    struct Geval
    {
        const char *methode;
        bool beide;
        const char *code;
        const char *verloop;
        const char *eindsaldo;
    };
    for (const Geval &g : {Geval{"Lineair dalend", true, "043", "LD", "0"}, Geval{"Lineair dalend", false, "042", "LD", "0"},
                           Geval{"Gelijkblijvend", false, "040", "G", "150000"},
                           Geval{"Gelijkblijvend", true, "041", "G", "150000"},
                           Geval{"Annuitair dalend", false, "044", "AD", "0"},
                           Geval{"Annuitair dalend", true, "045", "AD", "0"}}) {
        auto m = uvlModule("AEGOVRWS");
        uwstest::NepUwsT nep;
        nep.antwoord = uvlAntwoord(afspraak("C", "25"));
        standaard(*m, QString::fromLatin1(g.methode));
        m->set(&InvoerT::invoerClientPercentage, 4.25);
        if (g.beide)
            zetPartner(*m, 1, MakeDate(1, 1, 1988), QString::fromLatin1(g.methode), 150000);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        const QDomDocument v = nep.laatste();
        const QString d = kPad + QStringLiteral("CONTRACT_LEVEN/DEKKING_LEVEN/");
        EXPECT_EQ(tekst(v, d + QStringLiteral("DEKKING_LEVEN_VORM/CODE")), QString::fromLatin1(g.code)) << g.methode;
        EXPECT_EQ(tekst(v, d + QStringLiteral("DEKKING_LEVEN_VORM/VERLOOP")), QString::fromLatin1(g.verloop));
        EXPECT_EQ(tekst(v, d + QStringLiteral("EINDSALDO")), QString::fromLatin1(g.eindsaldo)) << g.methode;
        EXPECT_EQ(tekst(v, d + QStringLiteral("PERCENTAGE_VERLOOP")), QStringLiteral("4.25"));
        EXPECT_EQ(uwstest::aantal(uwstest::element(v.documentElement(), d.chopped(1)), QStringLiteral("VERZEKERDE")),
                  g.beide ? 2 : 1);
    }
}

TEST(AegonUvlWs, TermLifeEndsPremiumPaymentEarlierForADecreasingCover)
{
    struct Geval
    {
        const char *methode;
        int maanden;
        int premieMaanden;
    };
    for (const Geval &g : {Geval{"Annuitair dalend", 360, 300}, Geval{"Gelijkblijvend", 360, 360},
                           Geval{"Lineair dalend", 155, 107}, Geval{"Lineair dalend", 119, 83},
                           Geval{"Lineair dalend", 95, 71}, Geval{"Lineair dalend", 59, 59}}) {
        auto m = uvlModule("AEGOVRWS");
        standaard(*m, QString::fromLatin1(g.methode), g.maanden);
        const TDateTime eind = m->BepaalEinddatumPremie(g.maanden, startDatum());
        EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, g.premieMaanden) << g.methode << g.maanden;
        EXPECT_EQ(eind, AddMonths(g.premieMaanden, startDatum()));
    }
    // In the request: the first payment agreement ends after 300 months.
    auto m = uvlModule("AEGOVRWS");
    uwstest::NepUwsT nep;
    nep.antwoord = uvlAntwoord(afspraak("C", "25"));
    standaard(*m, QStringLiteral("Annuitair dalend"), 360);
    ASSERT_EQ(m->bereken(7), 0);
    const QDomDocument v = nep.laatste();
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("CONTRACT_LEVEN/BETALINGSAFSPRAAK/AFSPRAAK_TYPE")), QStringLiteral("C"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("CONTRACT_LEVEN/BETALINGSAFSPRAAK/EINDDATUM")), QStringLiteral("2051-01-01"));
    EXPECT_EQ(tekst(v, kPad + QStringLiteral("CONTRACT_LEVEN/EINDDATUM_DOELBEDRAG")), QStringLiteral("2056-01-01"));
}

TEST(AegonUvlWs, PremiumTermsAreSentAsMonthsPerTerm)
{
    for (const auto &[termijn, code] : {std::pair{1, "1"}, std::pair{3, "3"}, std::pair{4, "6"}, std::pair{5, "12"},
                                        std::pair{2, "1"}}) {
        auto m = uvlModule("AEGOVRWS");
        uwstest::NepUwsT nep;
        nep.antwoord = uvlAntwoord(afspraak("C", "25"));
        standaard(*m);
        m->set(&InvoerT::invoerPremieTermijn, termijn);
        m->bereken(7);
        EXPECT_EQ(tekst(nep.laatste(), kPad + QStringLiteral("CONTRACT_LEVEN/PREMIEREGELING/CODE")),
                  QString::fromLatin1(code))
            << termijn;
    }
}

TEST(AegonUvlWs, SavingsProductSendsTheLoanAndAHighPremiumAgreementAtPosition9)
{
    auto m = uvlModule("AEGSPR");
    uwstest::NepUwsT nep;
    nep.antwoord = uvlAntwoord(afspraak("C", "100.50") + afspraak("B", "250") + afspraak("X", "9"));
    standaard(*m);
    m->set(&InvoerT::invoerLeningBedrag, 200000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.5);
    m->set(&InvoerT::invoerRentevastMaanden, 120);
    m->set(&InvoerT::invoerPremieWissel, 250.0);
    m->set(&InvoerT::invoerAantalWisselStortingen, 5);
    m->set(&InvoerT::invoerTermijnWissel, 1);
    ASSERT_EQ(m->bereken(9), 0) << m->foutmelding.toStdString();
    const QDomDocument v = nep.laatste();
    const QString c = kPad + QStringLiteral("CONTRACT_LEVEN/");
    EXPECT_EQ(tekst(v, c + QStringLiteral("PRODUCT_LEVEN/CODE")), QStringLiteral("106"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("CONTRACT_HYPOTHEEK/HOOFDSOM")), QStringLiteral("200000"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("CONTRACT_HYPOTHEEK/RENTE")), QStringLiteral("4.5"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("CONTRACT_HYPOTHEEK/EXPIRATIEDATUM_RENTEVAST")), QStringLiteral("2036-01-01"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DOELBEDRAG")), QStringLiteral("100000"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DOEL_PERCENTAGE")), QStringLiteral("3"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("INCASSO_VERLOOP")), QStringLiteral("3"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("STUUR_FACTOREN/PREMIE_GELIJKBLIJVEND")), QStringLiteral("false"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("BETALINGSAFSPRAAK[1]/AFSPRAAK_TYPE")), QStringLiteral("B"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("BETALINGSAFSPRAAK[1]/BEDRAG")), QStringLiteral("250"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("BETALINGSAFSPRAAK[1]/EINDDATUM")), QStringLiteral("2031-01-01"));

    // The answer: premium 100.5, high premium 250 and their ratio.
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 100.5);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremieWissel, 250);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, m->BerekenHoogLaagVerhouding());
    EXPECT_GT(m->uitvoer().uitvoerHoogLaagVerhouding, 1.0);
}

TEST(AegonUvlWs, TheAnswerGivesTheDepositAndTheGuaranteedCapital)
{
    auto m = uvlModule("AEGVBWHYP");
    uwstest::NepUwsT nep;
    nep.antwoord = uvlAntwoord(afspraak("C", "80,25") + afspraak("A", "5000") +
                               QStringLiteral("<POLISBELEGGINGEN><WAARDE><BEDRAG_TYPE>7</BEDRAG_TYPE><BEDRAG>1</BEDRAG>"
                                              "</WAARDE><WAARDE><BEDRAG_TYPE>10</BEDRAG_TYPE><BEDRAG>45000.5</BEDRAG>"
                                              "</WAARDE></POLISBELEGGINGEN>"));
    standaard(*m, QStringLiteral("Fondswaarde bij overlijden"));
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding.toStdString();
    const QDomDocument v = nep.laatste();
    const QString c = kPad + QStringLiteral("CONTRACT_LEVEN/");
    EXPECT_EQ(tekst(v, c + QStringLiteral("PRODUCT_LEVEN/CODE")), QStringLiteral("172"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("DEKKING_LEVEN/DEKKING_LEVEN_VORM/CODE")), QStringLiteral("024"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("BETALINGSAFSPRAAK[1]/AFSPRAAK_TYPE")), QStringLiteral("A"));
    EXPECT_EQ(tekst(v, c + QStringLiteral("INCASSO_VERLOOP")), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 80.25);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 5000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerGarantieKapitaal, 45000.5);
    EXPECT_DOUBLE_EQ(m->invoer().invoerGarantieKapitaal, 45000.5);
}

TEST(AegonUvlWs, FailuresEndWithTheirTexts)
{
    struct Geval
    {
        const char *naam;
        bool succes;
        QString melding;
        QString antwoord;
        QString verwacht;
    };
    const QString nietBereikt = UwsNietBereiktTekst();
    for (const Geval &g : {
             Geval{"niet bereikt", false, nietBereikt, QString(), QStringLiteral("Fout: \r") + nietBereikt},
             Geval{"fouten", true, QString(), uwstest::envelop(QString(), {QStringLiteral("Leeftijd te hoog")}),
                   QStringLiteral("Leeftijd te hoog")},
             Geval{"status", true, QString(), uvlAntwoord(QString(), QStringLiteral("Geen tarief")),
                   QStringLiteral("De blackbox geeft de volgende melding: \rGeen tarief")},
             // Mended: a success without any payment agreement is no result.
             Geval{"geen afspraak", true, QString(), uvlAntwoord(QString()),
                   QStringLiteral("Kan de berekening niet uitvoeren!")},
             Geval{"geen antwoord", true, QString(), uwstest::envelop(QStringLiteral("<iets/>")),
                   QStringLiteral("Kan de berekening niet uitvoeren!")},
         }) {
        auto m = uvlModule("AEGOVRWS");
        uwstest::NepUwsT nep;
        nep.succes = g.succes;
        nep.melding = g.melding;
        nep.antwoord = g.antwoord;
        standaard(*m);
        EXPECT_EQ(m->bereken(7), 1) << g.naam;
        EXPECT_EQ(m->foutmelding, g.verwacht) << g.naam;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0) << g.naam;
    }
}

TEST(AegonUvlWs, AnAegonCheckOrARunningCalculationStopsBeforeAnythingIsSent)
{
    auto m = uvlModule("AEGSPR");
    uwstest::NepUwsT nep;
    standaard(*m, QStringLiteral("Gelijkblijvend"), 361);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De looptijd mag maximaal 30 jaar bedragen."));

    auto orv = uvlModule("AEGOVRWS");
    standaard(*orv);
    const std::optional<BezigSlotT> bezig = BezigSlotT::neem(AegonBaseBBT::familieNaam());
    ASSERT_TRUE(bezig);
    EXPECT_EQ(orv->bereken(7), 1);
    EXPECT_EQ(orv->foutmelding, BezigTekst(AegonBaseBBT::familieNaam()));
    EXPECT_TRUE(nep.verzoeken.isEmpty());
}

TEST(AegonUvlWs, TheDemonstrationServicePricesTermLife)
{
    QTemporaryDir vang;
    uwstest::UwsDienstT dienst(QString(), vang.path());
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto m = uvlModule("AEGOVRWS");
    standaard(*m, QStringLiteral("Lineair dalend"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 100);
    QFile gevangen(QDir(vang.path()).filePath(QStringLiteral("uws-AANVRAAG_AEGON_ORV-1.txt")));
    ASSERT_TRUE(gevangen.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(gevangen.readAll()), m->laatsteVerzoek());

    uwstest::UwsDienstT ontbrekend(QStringLiteral("ontbrekend"));
    const QString adres2 = ontbrekend.adres();
    ScopedKPRUitvoerderT tweede([adres2](const IKPRRequest &r) { return TQDWUniversalWebservice(adres2).Execute(r); });
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Kan de berekening niet uitvoeren!"));
}
