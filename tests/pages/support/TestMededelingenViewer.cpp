// The notices window: local pages show in it and "Vorige" goes back; with
// no history "Vorige" does nothing; a web address goes to the desktop's
// browser; a missing file is not shown.

#include "pages/support/MededelingenViewer.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class MededelingenViewer : public ::testing::Test
{
protected:
    QUrl schrijf(const QString &aNaam, const QString &aTekst)
    {
        QFile bestand(fMap.filePath(aNaam));
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(("<html><body>" + aTekst + "</body></html>").toUtf8());
        return QUrl::fromLocalFile(bestand.fileName());
    }

    QTemporaryDir fMap;
    QList<QUrl> fGeopend;
    TfrmMededelingen fVenster{nullptr, [this](const QUrl &anAdres) {
                                  fGeopend.append(anAdres);
                                  return true;
                              }};
};

TEST_F(MededelingenViewer, WithoutHistoryVorigeDoesNothing)
{
    EXPECT_TRUE(fVenster.btnVorige()->isHidden());
    fVenster.Vorige();
    EXPECT_TRUE(fVenster.WebBrowser1()->source().isEmpty());

    const QUrl eerste = schrijf(QStringLiteral("een.htm"), QStringLiteral("Eerste mededeling"));
    ASSERT_TRUE(fVenster.Navigeer(eerste));
    fVenster.Vorige();
    EXPECT_EQ(fVenster.WebBrowser1()->source(), eerste);
    EXPECT_TRUE(fVenster.WebBrowser1()->toPlainText().contains(QStringLiteral("Eerste mededeling")));
}

TEST_F(MededelingenViewer, VorigeGoesBackOnePage)
{
    const QUrl eerste = schrijf(QStringLiteral("een.htm"), QStringLiteral("Eerste"));
    const QUrl tweede = schrijf(QStringLiteral("twee.htm"), QStringLiteral("Tweede"));
    ASSERT_TRUE(fVenster.Navigeer(eerste));
    ASSERT_TRUE(fVenster.Navigeer(tweede));
    EXPECT_FALSE(fVenster.btnVorige()->isHidden());
    fVenster.btnVorige()->click();
    EXPECT_EQ(fVenster.WebBrowser1()->source(), eerste);
    EXPECT_TRUE(fVenster.btnVorige()->isHidden());
}

TEST_F(MededelingenViewer, AWebAddressGoesToTheDesktopAndAMissingFileIsNotShown)
{
    const QUrl web(QStringLiteral("https://www.example.nl/mededelingen"));
    EXPECT_TRUE(fVenster.Navigeer(web));
    EXPECT_EQ(fGeopend, QList<QUrl>{web});
    EXPECT_TRUE(fVenster.WebBrowser1()->source().isEmpty());

    // A link in a local page to the web leaves for the desktop as well.
    const QUrl pagina = schrijf(QStringLiteral("links.htm"), QStringLiteral("<a href='https://www.example.nl/'>x</a>"));
    ASSERT_TRUE(fVenster.Navigeer(pagina));
    emit fVenster.WebBrowser1()->anchorClicked(QUrl(QStringLiteral("https://www.example.nl/")));
    EXPECT_EQ(fGeopend.size(), 2);
    EXPECT_EQ(fVenster.WebBrowser1()->source(), pagina);

    EXPECT_FALSE(fVenster.Navigeer(QUrl::fromLocalFile(fMap.filePath(QStringLiteral("weg.htm")))));
    EXPECT_FALSE(fVenster.Navigeer(QUrl()));
    EXPECT_EQ(fVenster.WebBrowser1()->source(), pagina);
}

} // namespace
