#include "calculation/engine/HypInstellingen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// ---- TSteps ---------------------------------------------------------------

TSteps drieSchalen()
{
    return *TSteps::uitTekst(QStringLiteral("0.02;100000;0.015;200000;0.01"));
}

TEST(TSteps, StaffelTotaalEnSchaalwaarde)
{
    const TSteps s = drieSchalen();
    EXPECT_DOUBLE_EQ(s.GetTotal(250000), 4000.0);
    EXPECT_DOUBLE_EQ(s.BerekenStaffel(250000), 4000.0);
    EXPECT_DOUBLE_EQ(s.GetTotal(50000), 1000.0);
    EXPECT_DOUBLE_EQ(s.GetTotal(150000), 2750.0);
    EXPECT_DOUBLE_EQ(s.GetTotal(0), 0.0);
    EXPECT_DOUBLE_EQ(s.GetStepValue(150000), 0.015);
    EXPECT_DOUBLE_EQ(s.ZoekWaarde(150000), 0.015);
    EXPECT_DOUBLE_EQ(s.GetStepValue(100000), 0.02); // not above the first limit
    EXPECT_DOUBLE_EQ(s.GetStepValue(100000.01), 0.015);
    EXPECT_DOUBLE_EQ(s.GetStepValue(200000), 0.015);
    EXPECT_DOUBLE_EQ(s.GetStepValue(250000), 0.01);
    EXPECT_DOUBLE_EQ(s.GetValue(1), 0.015);
    EXPECT_DOUBLE_EQ(s.GetLimit(1), 200000.0);
    EXPECT_EQ(s.GetValue(3), 0.0);
    EXPECT_EQ(s.GetLimit(2), 0.0);
}

TEST(TSteps, TekstHeenEnTerug)
{
    const TSteps s = drieSchalen();
    EXPECT_EQ(s.getTekst(), QStringLiteral("0,02;100000;0,015;200000;0,01"));
    EXPECT_EQ(TSteps::uitTekst(s.getTekst()), s);
    EXPECT_EQ(TSteps::uitTekst(QStringLiteral("0,02;100000;0,01;")), TSteps::uitTekst(QStringLiteral("0.02;100000;0.01")));
}

TEST(TSteps, OngeldigeTeksten)
{
    for (const char *tekst : {"", "0.02;100000", "a;1;2", "0.02;;0.01", "0.02;100000;x"})
        EXPECT_FALSE(TSteps::uitTekst(QString::fromLatin1(tekst)).has_value()) << tekst;
    EXPECT_FALSE(TSteps::uitTekst(QStringLiteral("0.02"))->heeftGrens());
}

TEST(TSteps, SchrijvenBuitenDeLijstBreidtUit)
{
    TSteps s;
    s.SetValue(0, 0.1);
    s.SetLimit(0, 1000);
    s.SetValue(1, 0.2);
    EXPECT_EQ(s.getTekst(), QStringLiteral("0,1;1000;0,2"));
    s.SetLimit(1, 5000);
    EXPECT_EQ(s.getTekst(), QStringLiteral("0,1;1000;0,2;5000;0"));
}

// ---- HypInstellingenT -------------------------------------------------------

const QByteArray kVolledig = "[HypInstellingen]\r\n"
                             "Afsluitprovisie=0.01\r\n"
                             "BorgtochtprovisieNHG=0.5\r\n"
                             "BTW=0.5\r\n"
                             "Overdrachtsbelasting=0.5\r\n"
                             "executiewaardePercentage=0.85\r\n"
                             "Courtage=0.02;100000;0.015;200000;0.01\r\n"
                             "Taxatiekosten=0.001;500000;0.0008\r\n"
                             "TaxatiekostenMin=500\r\n"
                             "GebruikPercentage=0\r\n"
                             "GebruikVastBedrag=1\r\n"
                             "TaxatieVastBedrag=650\r\n"
                             "NotariskostenInschrijvingRegister=140\r\n"
                             "NotariskostenHypotheekKadastraalRecht=150;1000000;300\r\n"
                             "NotariskostenTransportKadastraalRecht=155\r\n"
                             "NotariskostenTransportKadastraalRechtGedeeldPerceel=380\r\n"
                             "NotariskostenKadastraleKosten=50\r\n";

class HypInstellingen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fInstallatie.isValid());
        ASSERT_TRUE(fGebruiker.isValid());
        schrijfInstallatie(kVolledig);
        HypInstellingenT::setProductWaardeLookup({});
    }
    void TearDown() override
    {
        HypInstellingenT::setProductWaardeLookup({});
        HypInstellingenT::vergeet();
    }

    static void schrijfBestand(const QString &aBestand, const QByteArray &aInhoud)
    {
        QFile file(aBestand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aInhoud);
    }
    void schrijfInstallatie(const QByteArray &aInhoud)
    {
        schrijfBestand(fInstallatie.filePath("HypInstellingen.ini"), aInhoud);
    }
    QString gebruikersBestand() const { return fGebruiker.filePath("HypInstellingenX.ini"); }
    QByteArray leesGebruiker() const
    {
        QFile file(gebruikersBestand());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    HypInstellingenT laad() const { return HypInstellingenT(fInstallatie.path(), fGebruiker.path()); }

    static QByteArray zonder(const char *aRegelBegin)
    {
        QList<QByteArray> regels = kVolledig.split('\n');
        regels.removeIf([&](const QByteArray &r) { return r.startsWith(aRegelBegin); });
        return regels.join('\n');
    }
    static QByteArray met(const char *aRegelBegin, const QByteArray &aNieuw)
    {
        QList<QByteArray> regels = kVolledig.split('\n');
        for (QByteArray &r : regels)
            if (r.startsWith(aRegelBegin))
                r = aNieuw + "\r";
        return regels.join('\n');
    }

    QTemporaryDir fInstallatie;
    QTemporaryDir fGebruiker;
};

TEST_F(HypInstellingen, LeestHetInstallatiebestand)
{
    const HypInstellingenT h = laad();
    EXPECT_EQ(h.Afsluitprovisie, 0.01);
    EXPECT_EQ(h.executiewaardePercentage, 0.85);
    EXPECT_EQ(h.InflatieCorrectie, 0.03); // not in the file: the default
    EXPECT_EQ(h.WOZPercentage, 1.0);
    EXPECT_EQ(h.LijfRekenRente, 0.01);
    EXPECT_EQ(h.Courtage, drieSchalen());
    EXPECT_EQ(h.TaxatiekostenMin, 500.0);
    EXPECT_EQ(h.GebruikPercentage, 0);
    EXPECT_EQ(h.GebruikVastBedrag, 1);
    EXPECT_EQ(h.TaxatieVastBedrag, 650.0);
    EXPECT_EQ(h.NotariskostenKadastraleKosten, 50.0);
    EXPECT_EQ(h.getNotariskostenHypotheekKadastraalRecht(400000), 150.0);
    EXPECT_EQ(h.getNotariskostenHypotheekKadastraalRecht(1200000), 300.0);
}

TEST_F(HypInstellingen, DrieWaardenKomenUitDeProductdatabase)
{
    // Without a product lookup: the defaults, never the file's 0.5.
    {
        const HypInstellingenT h = laad();
        EXPECT_EQ(h.BorgtochtprovisieNHG, 0.004) << "the NHG fee of 2026";
        EXPECT_EQ(h.getBTW(), 0.21);
        EXPECT_EQ(h.Overdrachtsbelasting, 0.06);
    }
    const std::map<int, double> product{{196, 0.006}, {393, 0.19}, {369, 0.02}};
    std::vector<int> gevraagd;
    HypInstellingenT::setProductWaardeLookup([&](int anId, double aDefault) {
        gevraagd.push_back(anId);
        const auto it = product.find(anId);
        return it == product.end() ? aDefault : it->second;
    });
    schrijfBestand(gebruikersBestand(), "[HypInstellingen]\r\nBTW=0,5\r\nBorgtochtprovisieNHG=0,5\r\n");
    const HypInstellingenT h = laad();
    EXPECT_EQ(h.BorgtochtprovisieNHG, 0.006);
    EXPECT_EQ(h.getBTW(), 0.19);
    EXPECT_EQ(h.Overdrachtsbelasting, 0.02);
    std::sort(gevraagd.begin(), gevraagd.end());
    EXPECT_EQ(gevraagd, (std::vector<int>{196, 369, 393}));
}

TEST_F(HypInstellingen, NietCompleet)
{
    const QByteArray gevallen[] = {
        zonder("Afsluitprovisie"),
        zonder("TaxatiekostenMin"),
        zonder("NotariskostenKadastraleKosten"),
        zonder("Taxatiekosten="),
        met("Afsluitprovisie", "Afsluitprovisie=veel"),
        met("Courtage", "Courtage=0.02"), // a tier list without a limit
        met("NotariskostenHypotheekKadastraalRecht", "NotariskostenHypotheekKadastraalRecht=150"),
        met("Taxatiekosten=", "Taxatiekosten=0.001;500000"),
    };
    for (const QByteArray &inhoud : gevallen) {
        schrijfInstallatie(inhoud);
        try {
            laad();
            ADD_FAILURE() << "geaccepteerd:\n" << inhoud.constData();
        } catch (const EHypInstellingenNietCompleet &e) {
            EXPECT_EQ(e.message(), QStringLiteral("HypInstellingen.ini is niet compleet"));
        }
    }
}

TEST_F(HypInstellingen, GebruikersbestandOverschrijft)
{
    schrijfBestand(gebruikersBestand(), "[HypInstellingen]\r\nAfsluitprovisie=0,015\r\n"
                                        "Courtage=0,03;50000;0,02\r\nGebruikPercentage=1\r\n"
                                        "TaxatiekostenMin=onzin\r\nTaxatiekosten=0,5\r\n");
    const HypInstellingenT h = laad();
    EXPECT_EQ(h.Afsluitprovisie, 0.015);
    EXPECT_EQ(h.Courtage, *TSteps::uitTekst(QStringLiteral("0.03;50000;0.02")));
    EXPECT_EQ(h.GebruikPercentage, 1);
    // Unreadable user values keep the installed ones.
    EXPECT_EQ(h.TaxatiekostenMin, 500.0);
    EXPECT_EQ(h.Taxatiekosten, *TSteps::uitTekst(QStringLiteral("0.001;500000;0.0008")));
}

TEST_F(HypInstellingen, BewarenMetDecimaleKommaEnTerugLezen)
{
    HypInstellingenT h = laad();
    h.Afsluitprovisie = 0.0125;
    h.InflatieCorrectie = 0.025;
    h.Courtage.SetValue(2, 0.0075);
    h.GebruikPercentage = 0;
    h.GebruikVastBedrag = 1;
    h.BTW = 0.2;
    h.bewaarGebruikersInstellingen();

    const QByteArray tekst = leesGebruiker();
    EXPECT_TRUE(tekst.contains("[HypInstellingen]"));
    EXPECT_TRUE(tekst.contains("Afsluitprovisie=0,0125"));
    EXPECT_TRUE(tekst.contains("Courtage=0,02;100000;0,015;200000;0,0075"));
    EXPECT_TRUE(tekst.contains("BTW=0,2"));
    EXPECT_TRUE(tekst.contains("LijfRekenRente=0,01"));
    EXPECT_FALSE(tekst.contains('.')) << tekst.constData();

    const HypInstellingenT terug = laad();
    EXPECT_EQ(terug.Afsluitprovisie, 0.0125);
    EXPECT_EQ(terug.InflatieCorrectie, 0.025);
    EXPECT_EQ(terug.Courtage.GetValue(2), 0.0075);
    EXPECT_EQ(terug.GebruikPercentage, 0);
    EXPECT_EQ(terug.GebruikVastBedrag, 1);
    // The written VAT is not read back: the product database decides.
    EXPECT_EQ(terug.getBTW(), 0.21);
}

TEST_F(HypInstellingen, HerstelVerwijdertAlleenDeSectie)
{
    schrijfBestand(gebruikersBestand(), "[Anders]\r\nSleutel=1\r\n[HypInstellingen]\r\nAfsluitprovisie=0,02\r\n");
    HypInstellingenT h = laad();
    EXPECT_EQ(h.Afsluitprovisie, 0.02);
    h.herstelStandaard();
    EXPECT_EQ(h.Afsluitprovisie, 0.01);
    const QByteArray tekst = leesGebruiker();
    EXPECT_TRUE(tekst.contains("[Anders]"));
    EXPECT_TRUE(tekst.contains("Sleutel=1"));
    EXPECT_FALSE(tekst.contains("HypInstellingen"));
    EXPECT_FALSE(tekst.contains("Afsluitprovisie"));
}

TEST_F(HypInstellingen, HerstelMetOnvolledigBestandHoudtDeCijfers)
{
    HypInstellingenT h = laad();
    h.Afsluitprovisie = 0.03;
    schrijfInstallatie(zonder("Courtage"));
    EXPECT_THROW(h.herstelStandaard(), EHypInstellingenNietCompleet);
    EXPECT_EQ(h.Afsluitprovisie, 0.03);
    EXPECT_EQ(h.Courtage, drieSchalen());
}

TEST_F(HypInstellingen, IngebouwdBestandZonderInstallatie)
{
    QTemporaryDir leeg;
    const HypInstellingenT h(leeg.path(), QString());
    EXPECT_EQ(h.Afsluitprovisie, 0.01);
    EXPECT_TRUE(h.Courtage.heeftGrens());
    EXPECT_TRUE(h.Taxatiekosten.heeftGrens());
    EXPECT_TRUE(h.NotariskostenHypotheekKadastraalRecht.heeftGrens());
    EXPECT_GT(h.NotariskostenKadastraleKosten, 0.0);
    EXPECT_EQ(h.getBTW(), 0.21);
}

TEST_F(HypInstellingen, EnkeleInstantie)
{
    HypInstellingenT::setMappen(fInstallatie.path(), fGebruiker.path());
    HypInstellingenT::setProductWaardeLookup([](int anId, double aDefault) { return anId == 393 ? 0.09 : aDefault; });
    HypInstellingenT &h = HypInstellingenT::getInstance();
    EXPECT_EQ(&h, &HypInstellingenT::getInstance());
    EXPECT_EQ(h.getBTW(), 0.09);
    EXPECT_EQ(h.Afsluitprovisie, 0.01);
}

TEST_F(HypInstellingen, OpslaanMislukt)
{
    const HypInstellingenT h(fInstallatie.path(), fGebruiker.filePath("bestand-geen-map"));
    schrijfBestand(fGebruiker.filePath("bestand-geen-map"), "x");
    EXPECT_THROW(h.bewaarGebruikersInstellingen(), ETarvoError);
}

} // namespace
