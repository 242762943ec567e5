// The offer forwarding window: the cards per day (the Ophaaldatum row only
// under "Alles"), the buttons of a file, the card a forwarding adds and both
// cards pointing at the copy afterwards, and a refusal that adds nothing.

#include "pages/hdn/OfferteDoorsturenVenster.h"

#include "core/base/Exceptions.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace offerte_venster_test {

class OfferteVenster : public ::testing::Test
{
protected:
    OfferteVenster()
    {
        EXPECT_TRUE(map.isValid());
        QFile bestand(map.filePath(QStringLiteral("offerte.xml")));
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("<Offerte/>");
    }
    OfferteDoorsturenDienstenT diensten()
    {
        OfferteDoorsturenDienstenT d;
        d.openers.openFile = [this](const QString &aPad) {
            geopend << aPad;
            return true;
        };
        d.kantoor = [] { return DoorsturendKantoorT{QStringLiteral("123456"), QStringLiteral("De Toekomst"), {}}; };
        d.doorsturen = [this](const OfferteDoorstuurOpdrachtT &anOpdracht, const DoorsturendKantoorT &) {
            opdrachten << anOpdracht;
            if (weiger)
                throw ETarvoError(QStringLiteral("De offerte kan niet worden doorgestuurd: OntvangerNaam ontbreekt."));
            const QString kopie = QStringLiteral("0_") + anOpdracht.bestandsnaam;
            QFile::copy(QDir(anOpdracht.map).filePath(anOpdracht.bestandsnaam), QDir(anOpdracht.map).filePath(kopie));
            return OfferteDoorgestuurdT{kopie, statusVastgelegd};
        };
        return d;
    }
    TOfferteData offerte(const QString &aDag, const QString &aNaam = QStringLiteral("offerte.xml"))
    {
        TOfferteData rij;
        rij.status = QStringLiteral("Offerte ontvangen");
        rij.verzendDatumTekst = aDag;
        rij.verzenderNrHDN = 86;
        rij.verzenderNaam = QStringLiteral("Oranjebank");
        rij.acceptatieDatum = QStringLiteral("17-6-2026");
        rij.geldigheidsDatum = QStringLiteral("16-9-2026");
        rij.bestandsnaam = aNaam;
        rij.map = map.path();
        rij.pad = map.filePath(aNaam);
        rij.hypotheekId = QStringLiteral("H1");
        rij.oorspVerzenderNr = 4711;
        rij.oorspVerzenderNaam = QStringLiteral("Adviesburo Jansen");
        rij.oorspAanvraagVolgNr = QStringLiteral("V-9");
        rij.oorspAanvraagVersie = 1;
        return rij;
    }

    QTemporaryDir map;
    QStringList geopend;
    QList<OfferteDoorstuurOpdrachtT> opdrachten;
    bool weiger = false;
    bool statusVastgelegd = true;
    ScriptedDialogServiceT dialogs;
};

TEST_F(OfferteVenster, ADayShowsItsCardsWithoutTheDateAllesWithIt)
{
    TFrmOfferteDoorSturen venster(diensten());
    venster.vul({offerte(QStringLiteral("16-06-2026")), offerte(QStringLiteral("02-03-2026"), QStringLiteral("ox2.xml"))});
    ASSERT_EQ(venster.ListBox1()->count(), 3);
    EXPECT_EQ(venster.ListBox1()->item(1)->text(), QStringLiteral("16-06-2026"));
    ASSERT_EQ(venster.offerteKaarten().size(), 2);
    TFramOfferteHistory *kaart = venster.offerteKaarten().first();
    EXPECT_EQ(kaart->objectName(), QStringLiteral("HisOfferteFram0"));
    EXPECT_TRUE(kaart->isRegelZichtbaar(TFramOfferteHistory::Ophaaldatum));
    EXPECT_FALSE(kaart->isRegelZichtbaar(TFramOfferteHistory::Behandelaar));
    EXPECT_FALSE(kaart->btnOpen()->isHidden());
    EXPECT_FALSE(kaart->btnDoorsturenHDN()->isHidden());
    // Status, Ophaaldatum, sender, two dates and the document; two buttons.
    EXPECT_EQ(kaart->height(), 6 * 13 + 20 + 2 * 25);

    venster.ListBox1()->setCurrentRow(1);
    ASSERT_EQ(venster.offerteKaarten().size(), 1);
    kaart = venster.offerteKaarten().first();
    EXPECT_FALSE(kaart->isRegelZichtbaar(TFramOfferteHistory::Ophaaldatum));
    EXPECT_EQ(kaart->height(), 5 * 13 + 20 + 2 * 25);
}

TEST_F(OfferteVenster, ForwardingAddsTheCopysCardAndBothCardsThenForwardTheCopy)
{
    TFrmOfferteDoorSturen venster(diensten());
    venster.vul({offerte(QStringLiteral("16-06-2026"))});
    TFramOfferteHistory *kaart = venster.offerteKaarten().value(0);
    ASSERT_NE(kaart, nullptr);
    QTest::mouseClick(kaart->btnDoorsturenHDN(), Qt::LeftButton);

    ASSERT_EQ(opdrachten.size(), 1);
    EXPECT_EQ(opdrachten[0].bestandsnaam, QStringLiteral("offerte.xml"));
    EXPECT_EQ(opdrachten[0].ontvangerNr, 4711);
    EXPECT_EQ(opdrachten[0].ontvangerNaam, QStringLiteral("Adviesburo Jansen"));
    EXPECT_EQ(opdrachten[0].aanvraagVolgNr, QStringLiteral("V-9"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Offerte is gereed gemaakt en klaargezet voor doorsturen."});
    ASSERT_EQ(venster.offerteKaarten().size(), 2);
    TFramOfferteHistory *kopie = venster.offerteKaarten().at(1);
    EXPECT_EQ(kopie->objectName(), QStringLiteral("HisOfferteFram2"));
    EXPECT_EQ(kopie->waarde(TFramOfferteHistory::Status)->text(), QStringLiteral("Offerte doorgestuurd"));
    EXPECT_EQ(kopie->waarde(TFramOfferteHistory::Verzendernaam)->text(), QStringLiteral("De Toekomst"));
    EXPECT_EQ(kopie->waarde(TFramOfferteHistory::Document)->text(), QStringLiteral("0_offerte.xml"));
    EXPECT_EQ(kopie->waarde(TFramOfferteHistory::Acceptatiedatum)->text(), QStringLiteral("17-6-2026"));
    EXPECT_TRUE(kopie->isRegelZichtbaar(TFramOfferteHistory::Ophaaldatum));
    // Two cards: an even count takes the plain colour.
    EXPECT_FALSE(kopie->isAfwisselend());
    EXPECT_EQ(kaart->teksten().document, QStringLiteral("0_offerte.xml"));
    EXPECT_EQ(kaart->teksten().oudeVerzenderNr, QStringLiteral("123456"));

    // Both cards open and forward the copy.
    QTest::mouseClick(kopie->btnOpen(), Qt::LeftButton);
    EXPECT_EQ(geopend, QStringList{map.filePath(QStringLiteral("0_offerte.xml"))});
    QTest::mouseClick(kopie->btnDoorsturenHDN(), Qt::LeftButton);
    ASSERT_EQ(opdrachten.size(), 2);
    EXPECT_EQ(opdrachten[1].bestandsnaam, QStringLiteral("0_offerte.xml"));
    EXPECT_EQ(venster.offerteKaarten().size(), 3);
    EXPECT_TRUE(venster.offerteKaarten().at(2)->isAfwisselend());
}

TEST_F(OfferteVenster, ARefusalAddsNoCardAndAWaitingStatusIsTold)
{
    TFrmOfferteDoorSturen venster(diensten());
    venster.vul({offerte(QStringLiteral("16-06-2026"))});
    weiger = true;
    QTest::mouseClick(venster.offerteKaarten().value(0)->btnDoorsturenHDN(), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{"De offerte kan niet worden doorgestuurd: OntvangerNaam ontbreekt."});
    EXPECT_EQ(venster.offerteKaarten().size(), 1);
    EXPECT_EQ(venster.offerteKaarten().value(0)->teksten().document, QStringLiteral("offerte.xml"));

    dialogs.clear();
    weiger = false;
    statusVastgelegd = false;
    QTest::mouseClick(venster.offerteKaarten().value(0)->btnDoorsturenHDN(), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), (QStringList{OfferteDoorsturenTeksten::kGereed, OfferteDoorsturenTeksten::kStatusWacht}));
    EXPECT_EQ(venster.offerteKaarten().size(), 2);
}

TEST_F(OfferteVenster, AGoneOfferIsToldAndAWebAddressIsALinkWithoutForwarding)
{
    TFrmOfferteDoorSturen venster(diensten());
    TOfferteData weg = offerte(QStringLiteral("16-06-2026"), QStringLiteral("weg.xml"));
    TOfferteData link = offerte(QStringLiteral("16-06-2026"));
    link.bestandsnaam = QStringLiteral("https://extranet.example/offerte");
    venster.vul({weg, link});
    ASSERT_EQ(venster.offerteKaarten().size(), 2);
    QTest::mouseClick(venster.offerteKaarten().at(0)->btnOpen(), Qt::LeftButton);
    EXPECT_TRUE(geopend.isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{"Het bestand " + QDir::toNativeSeparators(map.filePath("weg.xml")) +
                                           " met de gedetailleerde informatie is niet meer beschikbaar."});
    TFramOfferteHistory *kaart = venster.offerteKaarten().at(1);
    EXPECT_EQ(kaart->caption(TFramOfferteHistory::Document)->text(), QStringLiteral("Link naar Extranet"));
    EXPECT_TRUE(kaart->isLink(kaart->waarde(TFramOfferteHistory::Document)));
    EXPECT_TRUE(kaart->btnDoorsturenHDN()->isHidden());
}

TEST_F(OfferteVenster, TheWheelScrollsTheCardsVerticallyAndWithShiftHorizontally)
{
    TFrmOfferteDoorSturen venster(diensten());
    QList<TOfferteData> rijen;
    for (int i = 0; i < 12; ++i)
        rijen << offerte(QStringLiteral("16-06-2026"));
    venster.vul(rijen);
    venster.resize(400, 300);
    venster.show();
    QScrollBar *verticaal = venster.ScrollBox1()->verticalScrollBar();
    ASSERT_GT(verticaal->maximum(), 0);
    QWheelEvent omlaag(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    EXPECT_TRUE(venster.Scrollbox1MouseWheel(&omlaag));
    EXPECT_EQ(verticaal->value(), verticaal->singleStep() * QApplication::wheelScrollLines());
    QWheelEvent omhoog(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    venster.Scrollbox1MouseWheel(&omhoog);
    EXPECT_EQ(verticaal->value(), 0);
    QWheelEvent opzij(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                      Qt::NoScrollPhase, false);
    venster.Scrollbox1MouseWheel(&opzij);
    EXPECT_EQ(verticaal->value(), 0);
}

} // namespace offerte_venster_test
