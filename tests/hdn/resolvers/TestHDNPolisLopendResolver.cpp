// The running policies ("PolisLopend") and the pledge ("Verpanding") of a
// separate life cover, for a mixed and a term-life insurance, one field at a
// time on the reference dossier with the test product database (whose
// companies are "Demonstratie geldverstrekker AA" ... by code).

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNPolisLopendResolver.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "tests/hdn/HDNTestSupport.h"
#include "tests/hdn/resolvers/HDNDekkingRegelsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kPlWeg = QStringLiteral("<weg>");
const QString kPlLos = QStringLiteral("<los>");
const QString kPlLopend = QStringLiteral("FinancieleDekking.PolisLopend");
const QString kPlVerpanding = QStringLiteral("FinancieleDekking.Verpanding");

class HDNPolisLopendResolverTest : public ::testing::Test
{
protected:
    HDNPolisLopendResolverTest()
    {
        omgeving.diensten = klok.diensten();
        producten.hdnMaatschappijCodeEnNaam = [](const QString &aNaam) {
            return aNaam == QLatin1String("De Toekomst Leven") ? QStringLiteral("TK Toekomst Levensverzekeringen")
                                                               : QStringLiteral("ZZ Anders");
        };
        producten.productModule = [this](const QString &) { return module; };
    }

    // The walk of the dossier with the arrangement of lender aCode (none for
    // nullptr) in the walk's state, as the header leaves it.
    void arrangement(const char *aCode)
    {
        dossier = MaakHDNReferentieDossier(aCode ? QString::fromLatin1(aCode) : QStringLiteral("DL"));
        wandeling.reset();
        arrangementVan = aCode ? producten.arrangement(HDNProductDbT::arrangement(QString::fromLatin1(aCode))) : nullptr;
    }
    HDNWandelingT &walk()
    {
        if (!wandeling) {
            wandeling = std::make_unique<HDNWandelingT>(*dossier, *dossier->getHypotheekBerekening(),
                                                        dossier->HuidigeSituatie, omgeving, producten);
            wandeling->HuidigArrangement = arrangementVan;
        }
        return *wandeling;
    }

    template <class D>
    QString los(void (*aResolver)(HDNVeldT &, const HDNResolveAanroepT &, const D &,
                                  const HDNLosseDekkingOnderdeelInvoerT &),
                const D &aDekking, const QString &aPad, const QString &aVeld, int aNummer = 1, bool aLX = true)
    {
        HDNEntiteitT entiteit;
        entiteit.Naam = aPad.section(QLatin1Char('.'), -1);
        HDNVeldT veld;
        veld.Naam = aVeld;
        HDNWandelInvoerT in;
        in.aPad = aPad;
        HDNLosseDekkingOnderdeelInvoerT onderdeel;
        onderdeel.aPolisNummer = aNummer;
        onderdeel.aAanvraag = aLX;
        aResolver(veld, HDNResolveAanroepT{entiteit, walk(), in, 1}, aDekking, onderdeel);
        if (veld.Weglaten)
            return kPlWeg;
        return veld.Waarde.isGezet() ? veld.Waarde.tekst() : kPlLos;
    }
    QString gemengd(const char *aVeld, int aNummer = 1)
    {
        return los(&ResolvePolisLopend, gemengdePolis, kPlLopend, QString::fromLatin1(aVeld), aNummer);
    }
    QString risico(const char *aVeld, int aNummer = 1, const QString &aPad = kPlLopend)
    {
        return los(&ResolvePolisLopendVariant, risicoPolis, aPad, QString::fromLatin1(aVeld), aNummer);
    }
    QString pandGemengd(const char *aVeld, bool aLX = true)
    {
        return los(&ResolveVerpanding, gemengdePolis, kPlVerpanding, QString::fromLatin1(aVeld), 1, aLX);
    }
    QString pandRisico(const char *aVeld, bool aLX = true)
    {
        return los(&ResolveVerpandingVariant, risicoPolis, kPlVerpanding, QString::fromLatin1(aVeld), 1, aLX);
    }
    AnalyseBestaandeVoorzieningenDataT &bestaand()
    {
        return dossier->HuidigeSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    }

    HDNDekkingRegelsOpnameT regels;
    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    HDNProductGegevensT producten = GedeeldeHDNProductDb().gegevens();
    std::optional<HDNProductModuleT> module;
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier(QStringLiteral("DL"));
    ArrangementBlackboxP arrangementVan;
    std::unique_ptr<HDNWandelingT> wandeling;
    GemengdeVerzekeringDataT gemengdePolis;
    RisicoVerzekeringDataT risicoPolis;
};

} // namespace

TEST_F(HDNPolisLopendResolverTest, AnInsurerNoCompanyHas)
{
    // Known to the HDN company table, but no company record has the name.
    gemengdePolis.HDNLXNaamPolis1.setValue(QStringLiteral("De Toekomst Leven"));
    risicoPolis.HDNLXNaamPolis1.setValue(QStringLiteral("De Toekomst Leven"));
    risicoPolis.HDNLXNaamPolis2.setValue(QStringLiteral("Verzekeraar Onbekend"));
    EXPECT_EQ(gemengd("MaatschappijPolisLopend"), kPlLos);
    EXPECT_EQ(gemengd("MaatschappijPolisLopendOmschr"), kPlLos);
    EXPECT_EQ(risico("MaatschappijPolisLopend"), QStringLiteral("TK Toekomst Levensverzekeringen"));
    EXPECT_EQ(risico("MaatschappijPolisLopendOmschr"), QStringLiteral("De Toekomst Leven"));
    EXPECT_EQ(risico("MaatschappijPolisLopend", 2), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(risico("MaatschappijPolisLopendOmschr", 2), QStringLiteral("Verzekeraar Onbekend"));
}

TEST_F(HDNPolisLopendResolverTest, AKnownCompanyAcceptedOrRefused)
{
    gemengdePolis.HDNLXNaamPolis1.setValue(QStringLiteral("Demonstratie geldverstrekker AA"));
    EXPECT_EQ(gemengd("MaatschappijPolisLopend"), QStringLiteral("AA Demonstratie geldverstrekker AA"));
    EXPECT_EQ(gemengd("MaatschappijPolisLopendOmschr"), kPlWeg);
    EXPECT_TRUE(regels.gevraagd.contains(QStringLiteral("AA|AA Demonstratie geldverstrekker AA")));

    regels.geweigerd << QStringLiteral("AA Demonstratie geldverstrekker AA");
    EXPECT_EQ(gemengd("MaatschappijPolisLopend"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(gemengd("MaatschappijPolisLopendOmschr"), QStringLiteral("Demonstratie geldverstrekker AA"));
    risicoPolis.HDNLXNaamPolis1.setValue(QStringLiteral("Demonstratie geldverstrekker AA"));
    EXPECT_EQ(risico("MaatschappijPolisLopend"), QStringLiteral("ZZ Anders"));
}

TEST_F(HDNPolisLopendResolverTest, NumberAndExistingTermLifePolicy)
{
    gemengdePolis.HDNLXPolisnummer2.setValue(QString(25, QLatin1Char('9')));
    EXPECT_EQ(gemengd("PolisNr", 2), QString(20, QLatin1Char('9')));
    EXPECT_EQ(gemengd("PolisNr", 1), kPlWeg);
    EXPECT_EQ(gemengd("PolisOmzettingJN"), kPlWeg);
    EXPECT_EQ(gemengd("VerzekerdKapPolisLopend"), kPlWeg);
    EXPECT_EQ(risico("PolisOmzettingJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(risico("PolisAfkoopWaarde"), kPlWeg);

    // No existing term-life policy: the fields that read one stay out.
    EXPECT_EQ(risico("VerzekerdKapPolisLopend"), kPlWeg);
    EXPECT_EQ(risico("PolisLopendPremieLaag"), kPlWeg);

    AnalyseBestaandeVoorzieningenDataT &v = bestaand();
    v.AantalBestaandeRisicoPolissen.setValue(2);
    RisicoVerzekeringDataT &eerste = v.BestaandeRisicoPolissen.getItems(0);
    RisicoVerzekeringDataT &tweede = v.BestaandeRisicoPolissen.getItems(1);
    eerste.BedragClient.setValue(100000.0);
    tweede.BedragClient.setValue(75000.0);
    tweede.Premie.setValue(12.5);
    tweede.BestaandBeginDatum.setValue(MakeDate(1, 3, 2015));
    EXPECT_EQ(risico("VerzekerdKapPolisLopend", 1), QStringLiteral("100000.00"));
    EXPECT_EQ(risico("VerzekerdKapPolisLopend", 2), QStringLiteral("75000.00"));
    EXPECT_EQ(risico("PolisLopendPremieLaag", 2), QStringLiteral("12.50"));
    const QString datum = kPlLopend + QStringLiteral(".AanvangPolisLopendDt");
    EXPECT_EQ(risico("Dag", 2, datum) + QLatin1Char('-') + risico("Maand", 2, datum) + QLatin1Char('-') +
                  risico("Jaar", 2, datum),
              QStringLiteral("1-3-2015"));
    // The mixed insurance does not serve the start date.
    EXPECT_EQ(los(&ResolvePolisLopend, gemengdePolis, datum, QStringLiteral("Dag"), 2), kPlLos);
}

TEST_F(HDNPolisLopendResolverTest, PledgeToTheArrangementsLender)
{
    arrangement("IN");
    EXPECT_EQ(pandGemengd("CodeVerpandingsPartij"), QStringLiteral("IN ING Bank"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijNaam"), QStringLiteral("IN ING"));
    EXPECT_EQ(pandRisico("CodeVerpandingsPartij"), QStringLiteral("IN ING Bank"));
    EXPECT_EQ(pandGemengd("CodeVerpandingsPartij", false), QStringLiteral("IN Demonstratie IN"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijNaam", false), QStringLiteral("Demonstratie geldverstrekker IN"));
    arrangement("DL");
    EXPECT_EQ(pandGemengd("CodeVerpandingsPartij"), QStringLiteral("DL Demonstratie DL"));

    // The ASR arrangements pledge to BNP Paribas.
    for (int id : {320, 321}) {
        auto asr = std::make_shared<ArrangementBlackboxT>(*producten.arrangement(HDNProductDbT::arrangement(QStringLiteral("DL"))));
        asr->MaatschappijGUID = id;
        arrangementVan = asr;
        wandeling.reset();
        EXPECT_EQ(pandGemengd("CodeVerpandingsPartij"), QStringLiteral("BN BNP Paribas Personal Finance"));
        EXPECT_EQ(pandRisico("VerpandingsPartijNaam"), QStringLiteral("BN BNP Paribas Personal Finance"));
    }
}

TEST_F(HDNPolisLopendResolverTest, PledgeWithoutArrangementAndTheOfficeFields)
{
    arrangement(nullptr);
    EXPECT_EQ(pandGemengd("CodeVerpandingsPartij"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijNaam"), QStringLiteral("Naam Onbekend"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijAdres"), QStringLiteral("Kantooradres Onbekend"));
    EXPECT_EQ(pandRisico("VerpandingsPartijPostcode"), QStringLiteral("Onbekend"));

    HDNProductModuleT m;
    m.verzekeraar = std::make_shared<BlackboxMaatschappijT>();
    m.verzekeraar->Naam = QStringLiteral("Demonstratie Leven");
    m.verzekeraar->HDNMaatschappijNaam = QStringLiteral("DM Demonstratie Leven");
    m.verzekeraar->KantoorAdres = QStringLiteral("Verzekeringsplein 1");
    m.verzekeraar->KantoorPostcode = QStringLiteral("1000 AA");
    m.verzekeraar->KantoorPlaats = QStringLiteral("Amsterdam");
    module = m;
    gemengdePolis.Product.setValue(QStringLiteral("DEMO"));
    risicoPolis.Product.setValue(QStringLiteral("DEMO"));
    EXPECT_EQ(pandGemengd("CodeVerpandingsPartij"), QStringLiteral("DM Demonstratie Leven"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijNaam"), QStringLiteral("Demonstratie Leven"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijAdres"), QStringLiteral("Verzekeringsplein 1"));
    EXPECT_EQ(pandGemengd("VerpandingsPartijAdres", false), kPlWeg);
    EXPECT_EQ(pandGemengd("VerpandingsPartijPlaats"), QStringLiteral("Plaats Onbekend"));
    EXPECT_EQ(pandRisico("VerpandingsPartijPlaats"), QStringLiteral("Amsterdam"));
    EXPECT_EQ(pandRisico("VerpandingsPartijPlaats", false), kPlWeg);
    EXPECT_EQ(pandRisico("VerpandingsPartijPostcode"), QStringLiteral("1000 AA"));
    EXPECT_EQ(pandRisico("VerpandingsPartijPostcode", false), kPlWeg);
    // Each family serves its own spelling of the postcode only.
    EXPECT_EQ(pandGemengd("VerpandingsPartijpostcode"), kPlWeg);
    EXPECT_EQ(pandGemengd("VerpandingsPartijPostcode"), kPlLos);
    EXPECT_EQ(pandRisico("VerpandingsPartijpostcode"), kPlLos);
    EXPECT_EQ(pandRisico("VerpandingsPartijHuisNr"), kPlWeg);
    // Another path is not the pledge's.
    EXPECT_EQ(los(&ResolveVerpanding, gemengdePolis, kPlLopend, QStringLiteral("CodeVerpandingsPartij")), kPlLos);
}
