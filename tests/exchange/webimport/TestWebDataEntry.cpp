// The online import against the demonstration data services: the pick list
// of a period, an empty export, no choice, a service fault; each failure
// one message and no document, a chosen entry its dossier document.

#include "exchange/webimport/WebDataEntryHandler.h"

#include "exchange/webimport/WebLinks.h"

#include "tests/exchange/counters/CentraalDienstSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace webdata_teksten;

class WebDataEntryTest : public ::testing::Test
{
protected:
    WebDataEntryHandlerT::DienstenT diensten(centraaltest::CentraalDienstT &aDienst)
    {
        const QString host = aDienst.host();
        WebDataEntryHandlerT::DienstenT d;
        d.klantProfiel = [](const QString &a) { return GetKlantProfielDataServiceSoap(false, a); };
        d.uitgaven = [](const QString &a) { return GetUitgavenFormulierDataServiceSoap(false, a); };
        d.webLink = [host](const QString &aKey) {
            return host + (aKey == weblinks::kKlantProfielService ? QStringLiteral("/KlantProfielDataService.asmx")
                                                                   : QStringLiteral("/UitgavenFormulierDataService.asmx"));
        };
        d.klantcode = QStringLiteral("DEMO-1");
        d.kiezer = [this](const QString &aTitel, const std::function<std::vector<WebDataRijT>(int)> &aRijen, int aPeriode) {
            fTitels << aTitel;
            fStartPeriode = aPeriode;
            for (int p = 0; p < 4; ++p)
                fRijen[p] = aRijen(p);
            return fKeuze;
        };
        d.melding = [this](const QString &aTekst) { fMeldingen << aTekst; };
        return d;
    }

    int fKeuze = -1;
    int fStartPeriode = -1;
    std::vector<WebDataRijT> fRijen[4];
    QStringList fTitels;
    QStringList fMeldingen;
};

QStringList namen(const std::vector<WebDataRijT> &aRijen)
{
    QStringList n;
    for (const WebDataRijT &r : aRijen)
        n << r.naam;
    return n;
}

TEST_F(WebDataEntryTest, TheListFollowsThePeriodAndTheChosenProfileComesBackAsADossier)
{
    centraaltest::CentraalDienstT si(nullptr, QString(), QString(), {}, QStringLiteral("standins/si-webdata"));
    ASSERT_GT(si.poort(), 0);
    fKeuze = 101;
    WebDataEntryHandlerT handler(diensten(si));
    const std::optional<QByteArray> document = handler.Import(true);

    EXPECT_EQ(fTitels, QStringList{kTitelKlantProfiel});
    EXPECT_EQ(fStartPeriode, 3);
    EXPECT_EQ(namen(fRijen[3]), QStringList{QStringLiteral("K. Referentie")});
    EXPECT_EQ(namen(fRijen[2]), (QStringList{QStringLiteral("K. Referentie"), QStringLiteral("J. Bakker")}));
    EXPECT_EQ(fRijen[1].size(), 3u);
    EXPECT_EQ(fRijen[0].size(), 4u) << "\"Alle clienten\" asks for the complete list";
    ASSERT_FALSE(fRijen[3].empty());
    EXPECT_EQ(fRijen[3].front().id, 101);
    EXPECT_EQ(fRijen[3].front().adres, QStringLiteral("Dorpsstraat 12"));
    EXPECT_EQ(fRijen[3].front().postcode, QStringLiteral("3511AB"));
    EXPECT_EQ(fRijen[3].front().aanmaakdatum.size(), 10);

    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join('|').toStdString();
    ASSERT_TRUE(document.has_value());
    EXPECT_TRUE(document->contains("<BrowseOnlyNaamClient>Referentie</BrowseOnlyNaamClient>"));
    EXPECT_TRUE(document->contains("<KlantProfielNew>"));
}

TEST_F(WebDataEntryTest, EveryFailureEndsWithOneMessageAndNoDocument)
{
    centraaltest::CentraalDienstT si(nullptr, QString(), QString(), {}, QStringLiteral("standins/si-webdata"));
    const struct
    {
        bool klantProfiel;
        int keuze;
        QString melding;
    } gevallen[] = {
        {true, -1, kGeenKlant},
        {true, 104, kGeenGegevens}, // stored nothing
        {false, -1, kGeenKlant},
    };
    for (const auto &g : gevallen) {
        fMeldingen.clear();
        fKeuze = g.keuze;
        WebDataEntryHandlerT handler(diensten(si));
        EXPECT_FALSE(handler.Import(g.klantProfiel).has_value()) << g.keuze;
        EXPECT_EQ(fMeldingen, QStringList{g.melding}) << g.keuze;
    }
    // The expenses form: its own list and caption, no profile answers.
    fKeuze = 201;
    WebDataEntryHandlerT handler(diensten(si));
    const std::optional<QByteArray> document = handler.Import(false);
    EXPECT_EQ(fTitels.last(), kTitelUitgaven);
    EXPECT_EQ(namen(fRijen[0]), (QStringList{QStringLiteral("K. Referentie"), QStringLiteral("A. Smit")}));
    ASSERT_TRUE(document.has_value());
    EXPECT_FALSE(document->contains("<KlantProfielNew>"));
}

TEST_F(WebDataEntryTest, AServiceFaultIsReportedAsTheImportsException)
{
    centraaltest::CentraalDienstT si(nullptr, QStringLiteral("soap-fout"), QString(), {}, QStringLiteral("standins/si-webdata"));
    fKeuze = 101;
    WebDataEntryHandlerT handler(diensten(si));
    EXPECT_FALSE(handler.Import(true).has_value());
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.first().startsWith(kException));
    EXPECT_TRUE(fMeldingen.first().contains(QStringLiteral("de dienst weigert dit verzoek"))) << fMeldingen.first().toStdString();

    // Nothing listening: the transport's refusal, the same way.
    fMeldingen.clear();
    WebDataEntryHandlerT::DienstenT d = diensten(si);
    d.webLink = [](const QString &) { return QStringLiteral("http://127.0.0.1:1/KlantProfielDataService.asmx"); };
    WebDataEntryHandlerT zonder(d);
    EXPECT_FALSE(zonder.Import(true).has_value());
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.first().startsWith(kException));
}

} // namespace
