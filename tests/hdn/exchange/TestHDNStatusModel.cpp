// The HDN status model of a dossier: the 7-bit status and action fields,
// the texts of the HDN software's reports, the documents of a document
// request, and the one status change of the exchange.

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelDossier.h"

#include <gtest/gtest.h>

namespace hdn_statusmodel_test {

const TDateTime kNu = 46100.5;

StatusHDNDataT &blok(NewDossierDataT &aDossier)
{
    return aDossier.Status.getStatus().statusHDN.getStatusHDN();
}

// 2000 explanations: entry n names document number n.
QStringList toelichtingen()
{
    QStringList lijst;
    for (int i = 0; i < 2000; ++i)
        lijst << QStringLiteral("toelichting %1").arg(i);
    return lijst;
}

HDNDAstatusDataT &document(HDNDAstatusArrayFieldT &aLijst, int aNummer, int aStatus = 2)
{
    HDNDAstatusDataT &item = aLijst.addNew();
    item.DocumentVolgNr.setValue(aNummer);
    item.Status.setValue(aStatus);
    item.StatusStamp.setValue(46000.0 + aNummer);
    item.StatusToelichting.setValue(QStringLiteral("oud %1").arg(aNummer));
    return item;
}

QList<int> nummers(const HDNDAstatusArrayFieldT &aLijst)
{
    QList<int> result;
    for (int i = 0; i < aLijst.getCount(); ++i)
        result << aLijst.getItems(i).DocumentVolgNr.getValue();
    return result;
}

TEST(HDNStatusModel, StatusAndActionKeepTheLowSevenBitsAndReadZeroWhenNull)
{
    NewDossierDataT dossier;
    StatusHDNDataT &status = blok(dossier);
    EXPECT_TRUE(status.HDNStatus.isNull());
    EXPECT_EQ(int(status.HDNStatus.getValue()), 0);
    EXPECT_EQ(int(status.HDNactie.getValue()), 0);
    status.HDNStatus.setValue(130);
    EXPECT_EQ(int(status.HDNStatus.getValue()), 2);
    EXPECT_EQ(status.HDNStatus.getDisplayName(), QStringLiteral("Offerte aanvraag verstuurd"));
    status.HDNactie.setValue(129);
    EXPECT_EQ(int(status.HDNactie.getValue()), 1);
    EXPECT_EQ(status.HDNactie.getDisplayName(), QStringLiteral("Nieuwe actie"));

    // The block holds its headers and an empty history from the start.
    EXPECT_TRUE(status.HDN.getHDNHeader().Tekstregel1.isNull());
    EXPECT_TRUE(status.HDNMX.getHDNMXHeader().HOVerzenddatumHDNMX.isNull());
    EXPECT_EQ(status.HDNStatusHistory.getCount(), 0);
}

TEST(HDNStatusModel, TheSoftwaresReportsNameItsHelpdesk)
{
    const struct
    {
        int status;
        const char *tekst;
    } gevallen[] = {
        {86, "HDN Software melding: Bericht verzonden"},
        {87, "HDN Software melding: Bericht niet verzonden (Bel Helpdesk RuVar: 030-1234567)"},
        {93, "HDN Software melding: Bestanden in directory worden niet verwerkt (Bel Helpdesk "
             "RuVar: 030-1234567)"},
        {94, "Offerte doorgestuurd"},
        {46, "ASR:  Offerte aanvraag, Bankgarantie gesteld"},
    };
    for (const auto &geval : gevallen)
        EXPECT_EQ(HDNStatusTekst(geval.status, QStringLiteral("030-1234567")),
                  QString::fromUtf8(geval.tekst))
            << geval.status;
}

TEST(HDNStatusModel, OneStatusChangeWritesTheBlockTheRowAndOneHistoryRow)
{
    ScopedClockOverrideT klok(kNu);
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Anna"));
    NewDossierDataT dossier;
    blok(dossier).HDNStatus.setValue(1);
    dossier.HDNStatus.setValue(1);
    EXPECT_EQ(HuidigeHDNStatus(dossier), 1);

    HDNStatusHistoryItemDataT &rij =
        WijzigHDNStatus(dossier, 2, QStringLiteral("Aanvraag succesvol verzonden"));
    EXPECT_EQ(int(blok(dossier).HDNStatus.getValue()), 2);
    EXPECT_EQ(int(blok(dossier).HDNactie.getValue()), 1);
    EXPECT_EQ(int(dossier.HDNStatus.getValue()), 2);
    EXPECT_EQ(int(dossier.HDNactie.getValue()), 1);
    EXPECT_DOUBLE_EQ(dossier.WijzigingsDatum.getValue(), kNu);
    ASSERT_EQ(blok(dossier).HDNStatusHistory.getCount(), 1);
    EXPECT_EQ(&rij, &blok(dossier).HDNStatusHistory.getStatusHistory(0));
    EXPECT_EQ(rij.Persoon.getValue(), QStringLiteral("Anna"));
    EXPECT_DOUBLE_EQ(rij.Datum.getValue(), kNu);
    EXPECT_EQ(int(rij.Status.getValue()), 2);
    EXPECT_EQ(rij.Document.getValue(), QStringLiteral("Aanvraag succesvol verzonden"));
    EXPECT_TRUE(rij.BerichtSoort.isNull());
    EXPECT_EQ(dossier.HDNStatusHistory.getCount(), 0) << "history rows go into the block only";

    // Without a logged-in user the row names "Admin"; the rows keep their order.
    instellingen.setGebruikersnaam(QString());
    WijzigHDNStatus(dossier, 130);
    ASSERT_EQ(blok(dossier).HDNStatusHistory.getCount(), 2);
    EXPECT_EQ(blok(dossier).HDNStatusHistory.getStatusHistory(1).Persoon.getValue(),
              QStringLiteral("Admin"));
    EXPECT_EQ(int(blok(dossier).HDNStatusHistory.getStatusHistory(1).Status.getValue()), 2);
}

TEST(HDNStatusModel, AnOlderDossierIsReadFromItsRowUntilItsBlockIsWritten)
{
    NewDossierDataT dossier;
    EXPECT_EQ(HuidigeHDNStatus(dossier), 0);
    dossier.HDNStatus.setValue(84);
    EXPECT_EQ(HuidigeHDNStatus(dossier), 84);
    blok(dossier).HDNStatus.setValue(5);
    EXPECT_EQ(HuidigeHDNStatus(dossier), 5);
}

TEST(HDNDAstatussen, StampAndExplanationOfAnUnknownDocument)
{
    ScopedClockOverrideT klok(kNu);
    HypotheekBerekeningVervolgItemDataT vervolg;
    HDNDAstatusArrayFieldT &lijst = vervolg.HDNDAstatussen;
    document(lijst, 12);
    EXPECT_DOUBLE_EQ(lijst.getStatusStamp(12), 46012.0);
    EXPECT_EQ(lijst.getStatusToelichting(12), QStringLiteral("oud 12"));
    EXPECT_DOUBLE_EQ(lijst.getStatusStamp(13), kNu);
    EXPECT_EQ(lijst.getStatusToelichting(13), QString());
}

TEST(HDNDAstatussen, AReceivedDocumentIsCountedForThePartyItBelongsTo)
{
    HypotheekBerekeningVervolgItemDataT vervolg;
    HDNDAstatusArrayFieldT &lijst = vervolg.HDNDAstatussen;
    document(lijst, 12, 4);
    document(lijst, 1012, 5);
    document(lijst, 13, 6);

    lijst.setDocumentOntvangen(QStringLiteral("12"), QStringLiteral("/hdn/map"));
    for (int i : {0, 1}) {
        const HDNDAstatusDataT &item = lijst.getItems(i);
        EXPECT_EQ(item.DocumentenOntvangen.getValue(), 1) << i;
        EXPECT_EQ(item.Status.getValue(), 1);
        EXPECT_TRUE(item.StatusToelichting.getValue().isEmpty());
        EXPECT_EQ(item.DocumentPad.getValue(), QStringLiteral("/hdn/map"));
    }
    lijst.setDocumentOntvangen(QStringLiteral("12"), QStringLiteral("/hdn/map"));
    EXPECT_EQ(lijst.getItems(0).DocumentenOntvangen.getValue(), 2);
    EXPECT_EQ(lijst.getItems(1).DocumentenOntvangen.getValue(), 2);
    EXPECT_EQ(lijst.getItems(2).Status.getValue(), 6) << "another kind is left alone";

    // The party chooses one of the two.
    lijst.setDocumentOntvangen(QStringLiteral("12"), QStringLiteral("/p"), DAPartijT::Partner);
    EXPECT_EQ(lijst.getItems(0).DocumentenOntvangen.getValue(), 2);
    EXPECT_EQ(lijst.getItems(1).DocumentenOntvangen.getValue(), 3);
    lijst.setDocumentOntvangen(QStringLiteral("12"), QStringLiteral("/c"), DAPartijT::Client);
    EXPECT_EQ(lijst.getItems(0).DocumentenOntvangen.getValue(), 3);
    EXPECT_EQ(lijst.getItems(1).DocumentenOntvangen.getValue(), 3);

    // A kind that is no number of one to three digits changes nothing.
    for (const char *soort : {"12a", "", "0", "-12", "1012"}) {
        lijst.setDocumentOntvangen(QString::fromLatin1(soort), QStringLiteral("/x"));
        EXPECT_EQ(lijst.getItems(0).DocumentenOntvangen.getValue(), 3) << soort;
        EXPECT_EQ(lijst.getItems(1).DocumentenOntvangen.getValue(), 3) << soort;
    }
}

TEST(HDNDAstatussen, NewStatusTextsAddChangeAndRemoveDocuments)
{
    const QStringList uitleg = toelichtingen();
    HypotheekBerekeningVervolgItemDataT vervolg;
    HDNDAstatusArrayFieldT &lijst = vervolg.HDNDAstatussen;

    // "102" to "1": positions 2 and 3 go, position 1 stays as it was.
    document(lijst, 1, 1);
    document(lijst, 3, 2);
    lijst.updateStatussen(QStringLiteral("102"), QStringLiteral("1"), uitleg, kNu, QString(),
                          QString());
    EXPECT_EQ(nummers(lijst), QList<int>{1});
    EXPECT_EQ(lijst.getItems(0).StatusToelichting.getValue(), QStringLiteral("oud 1"));
    EXPECT_DOUBLE_EQ(lijst.getItems(0).StatusStamp.getValue(), 46001.0);

    // "" to "0301": positions 2 (status 3) and 4 (status 1) are appended.
    lijst.clear();
    lijst.updateStatussen(QString(), QStringLiteral("0301"), uitleg, kNu, QString(), QString());
    ASSERT_EQ(nummers(lijst), (QList<int>{2, 4}));
    EXPECT_EQ(lijst.getItems(0).Status.getValue(), 3);
    EXPECT_EQ(lijst.getItems(1).Status.getValue(), 1);
    EXPECT_EQ(lijst.getItems(1).StatusToelichting.getValue(), QStringLiteral("toelichting 4"));
    EXPECT_DOUBLE_EQ(lijst.getItems(1).StatusStamp.getValue(), kNu);

    // A changed digit sets the listed document; an unlisted one is appended.
    lijst.updateStatussen(QStringLiteral("0301"), QStringLiteral("0501"), uitleg, kNu + 1,
                          QString(), QString());
    EXPECT_EQ(nummers(lijst), (QList<int>{2, 4}));
    EXPECT_EQ(lijst.getItems(0).Status.getValue(), 5);
    EXPECT_DOUBLE_EQ(lijst.getItems(0).StatusStamp.getValue(), kNu + 1);
    EXPECT_DOUBLE_EQ(lijst.getItems(1).StatusStamp.getValue(), kNu)
        << "an equal digit changes nothing";
    lijst.updateStatussen(QStringLiteral("01"), QStringLiteral("07"), uitleg, kNu, QString(),
                          QString());
    EXPECT_EQ(nummers(lijst), (QList<int>{2, 4})) << "position 2 was listed";

    // The partner's pass: "" to "01" appends 1002 with explanation 1002.
    lijst.updateStatussen(QStringLiteral("0701"), QStringLiteral("0701"), uitleg, kNu,
                          QStringLiteral("01"), QString());
    ASSERT_EQ(nummers(lijst), (QList<int>{2, 4, 1002}));
    EXPECT_EQ(lijst.getItems(2).StatusToelichting.getValue(), QStringLiteral("toelichting 1002"));
    EXPECT_EQ(lijst.getItems(2).Status.getValue(), 1);
    // ... and a shortened partner text removes the positions beyond it.
    lijst.updateStatussen(QStringLiteral("0701"), QStringLiteral("0701"), uitleg, kNu,
                          QStringLiteral("0"), QStringLiteral("01"));
    EXPECT_EQ(nummers(lijst), (QList<int>{2, 4}));
}

} // namespace hdn_statusmodel_test
