// The HDN history window: the day list ("Alles", then the days newest
// first), the cards of a day newest first, the rows a card shows, links
// only for well-formed web addresses, the height rule, and a document that
// is gone by the time it is opened.

#include "pages/hdn/HDNHistorieVenster.h"

#include "core/base/Dates.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace hdn_historie_venster_test {

THistoryData gebeurtenis(TDateTime aMoment, const QString &aStatus)
{
    THistoryData rij;
    rij.datum = aMoment;
    rij.datumTekst = FormatDateTimeText(QStringLiteral("yyyymmdd"), aMoment) + QLatin1Char(' ') +
                     FormatDateTimeText(QStringLiteral("d mmm yyyy"), aMoment);
    rij.status = aStatus;
    return rij;
}

class HistorieVenster : public ::testing::Test
{
protected:
    HistorieVenster()
        : venster({[this](const QString &anAdres) {
                       geopendeAdressen << anAdres;
                       return true;
                   },
                   [this](const QString &aPad) {
                       geopendeBestanden << aPad;
                       return true;
                   }})
    {
    }
    QStringList dagen() const
    {
        QStringList lijst;
        for (int i = 0; i < venster.ListBox1()->count(); ++i)
            lijst << venster.ListBox1()->item(i)->text();
        return lijst;
    }
    QStringList statussen() const
    {
        QStringList lijst;
        for (TFramHDNhistoryItem *kaart : venster.kaartenVanDag())
            lijst << kaart->waarde(TFramHDNhistoryItem::Status)->text();
        return lijst;
    }
    TFramHDNhistoryItem *enige(const THistoryData &aRij)
    {
        venster.vul({aRij});
        EXPECT_EQ(venster.kaartenVanDag().size(), 1);
        return venster.kaartenVanDag().value(0);
    }

    QStringList geopendeAdressen;
    QStringList geopendeBestanden;
    THDNHistoryDlg venster;
};

TEST_F(HistorieVenster, WithoutHistoryOnlyAllesAndNoCard)
{
    venster.vul({});
    EXPECT_EQ(dagen(), QStringList{"Alles"});
    EXPECT_TRUE(venster.kaartenVanDag().isEmpty());
}

TEST_F(HistorieVenster, TwoEventsOnOneDayAreOneDayAndTheLaterCardComesFirst)
{
    // Oldest first, as the browse window sorts them.
    venster.vul({gebeurtenis(MakeDate(2, 3, 2026) + 0.25, QStringLiteral("Offerte aanvraag verstuurd")),
                 gebeurtenis(MakeDate(16, 6, 2026) + 0.375, QStringLiteral("Offerte ontvangen")),
                 gebeurtenis(MakeDate(16, 6, 2026) + 0.5, QStringLiteral("Offerte doorgestuurd"))});
    EXPECT_EQ(dagen(), (QStringList{"Alles", "16 jun 2026", "2 mrt 2026"}));
    EXPECT_EQ(statussen(), (QStringList{"Offerte doorgestuurd", "Offerte ontvangen", "Offerte aanvraag verstuurd"}));
    venster.ListBox1()->setCurrentRow(1);
    EXPECT_EQ(statussen(), (QStringList{"Offerte doorgestuurd", "Offerte ontvangen"}));
    EXPECT_EQ(venster.kaartenVanDag().value(0)->objectName(), QStringLiteral("HisFram2"));
    // Even row indexes get the alternate colour.
    EXPECT_TRUE(venster.kaartenVanDag().value(0)->isAfwisselend());
    EXPECT_FALSE(venster.kaartenVanDag().value(1)->isAfwisselend());
    venster.ListBox1()->setCurrentRow(2);
    EXPECT_EQ(statussen(), QStringList{"Offerte aanvraag verstuurd"});
}

TEST_F(HistorieVenster, ARowShowsOnlyWithAValueAndKvKOnlyWhenNotZero)
{
    THistoryData rij = gebeurtenis(MakeDate(16, 6, 2026) + 0.5 + 5.0 / 86400, QStringLiteral("Offerte ontvangen"));
    rij.kvkNummer = QStringLiteral("0");
    TFramHDNhistoryItem *kaart = enige(rij);
    ASSERT_NE(kaart, nullptr);
    EXPECT_FALSE(kaart->isRegelZichtbaar(TFramHDNhistoryItem::KvKNummer));
    EXPECT_FALSE(kaart->isRegelZichtbaar(TFramHDNhistoryItem::Behandelaar));
    EXPECT_TRUE(kaart->isRegelZichtbaar(TFramHDNhistoryItem::Ophaaldatum));
    EXPECT_EQ(kaart->waarde(TFramHDNhistoryItem::Ophaaldatum)->text(), QStringLiteral("16 juni 2026  12:00:05"));
    // Only Ophaaldatum and Status: 2 × 13 + 26.
    EXPECT_EQ(kaart->height(), 52);
    EXPECT_FALSE(kaart->btnOpen()->isVisible() && !kaart->btnOpen()->isHidden());

    rij.kvkNummer = QStringLiteral("12345678");
    rij.persoon = QStringLiteral("Jan");
    kaart = enige(rij);
    ASSERT_NE(kaart, nullptr);
    EXPECT_TRUE(kaart->isRegelZichtbaar(TFramHDNhistoryItem::KvKNummer));
    EXPECT_EQ(kaart->waarde(TFramHDNhistoryItem::KvKNummer)->text(), QStringLiteral("12345678"));
    EXPECT_EQ(kaart->waarde(TFramHDNhistoryItem::Behandelaar)->text(), QStringLiteral("Jan"));
    EXPECT_EQ(kaart->height(), 4 * 13 + 26);
}

TEST_F(HistorieVenster, OnlyAWellFormedWebAddressBecomesALink)
{
    const struct
    {
        const char *document;
        bool extranet;
        bool link;
    } gevallen[] = {
        {"HTTPS://extranet.example/x", true, true},
        {"http://bank.example/status?id=4", true, true},
        {"javascript:x", false, false},
        {"http:javascript:alert(1)", true, false},
        {"httpx", true, false},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.document);
        THistoryData rij = gebeurtenis(MakeDate(16, 6, 2026), QStringLiteral("Status"));
        rij.document = QString::fromLatin1(geval.document);
        TFramHDNhistoryItem *kaart = enige(rij);
        ASSERT_NE(kaart, nullptr);
        EXPECT_EQ(kaart->caption(TFramHDNhistoryItem::Document)->text(),
                  geval.extranet ? QStringLiteral("Link naar Extranet") : QStringLiteral("Document"));
        QLabel *waarde = kaart->waarde(TFramHDNhistoryItem::Document);
        EXPECT_EQ(kaart->isLink(waarde), geval.link);
        EXPECT_EQ(waarde->font().underline(), geval.link);
        EXPECT_TRUE(kaart->btnOpen()->isHidden());
        geopendeAdressen.clear();
        QTest::mouseClick(waarde, Qt::LeftButton);
        EXPECT_EQ(geopendeAdressen,
                  geval.link ? QStringList{QString::fromLatin1(geval.document)} : QStringList());
    }
}

TEST_F(HistorieVenster, ADocumentFileOpensThroughTheOpenerAndAGoneOneIsTold)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("HDN_OX_1.xml"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("<Offerte/>");
    bestand.close();
    THistoryData rij = gebeurtenis(MakeDate(16, 6, 2026), QStringLiteral("Offerte ontvangen"));
    rij.document = QStringLiteral("HDN_OX_1.xml");
    rij.pad = pad;
    TFramHDNhistoryItem *kaart = enige(rij);
    ASSERT_NE(kaart, nullptr);
    EXPECT_FALSE(kaart->btnOpen()->isHidden());
    // Status, Ophaaldatum and Document, and the button.
    EXPECT_EQ(kaart->height(), 3 * 13 + 26 + 25);
    QTest::mouseClick(kaart->btnOpen(), Qt::LeftButton);
    EXPECT_EQ(geopendeBestanden, QStringList{pad});

    ScriptedDialogServiceT dialogs;
    ASSERT_TRUE(QFile::remove(pad));
    QTest::mouseClick(kaart->btnOpen(), Qt::LeftButton);
    EXPECT_EQ(geopendeBestanden.size(), 1);
    EXPECT_EQ(dialogs.texts(), QStringList{"Het bestand " + QDir::toNativeSeparators(pad) +
                                           " met de gedetailleerde informatie is niet meer beschikbaar."});

    // A document that was never there has no button.
    rij.pad = map.filePath(QStringLiteral("weg.xml"));
    kaart = enige(rij);
    ASSERT_NE(kaart, nullptr);
    EXPECT_TRUE(kaart->btnOpen()->isHidden());
}

TEST_F(HistorieVenster, ExecuteShowsTheCaptionAndTheCardsOfAlles)
{
    QString titel;
    int kaarten = -1;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        titel = aVenster.windowTitle();
        kaarten = int(static_cast<THDNHistoryDlg &>(aVenster).kaartenVanDag().size());
        return int(QDialog::Accepted);
    });
    THDNHistoryDlg::Execute(QStringLiteral("HDN status informatie  Jansen, Aankoop"),
                            {gebeurtenis(MakeDate(16, 6, 2026), QStringLiteral("Offerte ontvangen"))}, {});
    EXPECT_EQ(titel, QStringLiteral("HDN status informatie  Jansen, Aankoop"));
    EXPECT_EQ(kaarten, 1);
    EXPECT_EQ(runner.shown(), QStringList{"HDNHistoryDlg"});
}

} // namespace hdn_historie_venster_test
