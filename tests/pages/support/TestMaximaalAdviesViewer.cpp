// The advice viewer: which view buttons its page files enable, the first
// page shown at once, a second click on the shown page that does not load
// it again, and printing the shown page.

#include "pages/support/MaximaalAdviesViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MaximaalAdviesViewer : public ::testing::Test
{
protected:
    void schrijf(const QString &aPrefix, const QString &aTekst)
    {
        QFile bestand(fMap.filePath(aPrefix + kNaam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(("<HTML><BODY>" + aTekst + "</BODY></HTML>").toUtf8());
    }
    void zetOp(TfrmMaximaalAdvies &aViewer)
    {
        aViewer.SetMap(fMap.path());
        aViewer.Bestandsnaam = kNaam;
    }

    static inline const QString kNaam = QStringLiteral("advies.html");
    QTemporaryDir fMap;
};

TEST_F(MaximaalAdviesViewer, ThePrefixesOfTheSixViews)
{
    EXPECT_EQ(TfrmMaximaalAdvies::PrefixVal(), QStringLiteral("val"));
    EXPECT_EQ(TfrmMaximaalAdvies::PrefixNorm(), QStringLiteral("norm"));
    EXPECT_EQ(TfrmMaximaalAdvies::PrefixChf(), QStringLiteral("chf"));
    EXPECT_EQ(TfrmMaximaalAdvies::PrefixSel(), QStringLiteral("sel"));
    EXPECT_EQ(TfrmMaximaalAdvies::PrefixToets(), QStringLiteral("toets"));
    EXPECT_EQ(TfrmMaximaalAdvies::PrefixNr(), QStringLiteral("nr"));
    TfrmMaximaalAdvies viewer;
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Adviezen voor de tussenpersoon"));
    const QStringList captions{QStringLiteral("Validatie"),         QStringLiteral("Maatschappijnorm"),
                               QStringLiteral("Gedragscode GHF"),   QStringLiteral("Selectiecriteria"),
                               QStringLiteral("Toetsinkomen"),      QStringLiteral("Rente-Alert")};
    for (int k = 1; k <= TfrmMaximaalAdvies::kKnoppen; ++k)
        EXPECT_EQ(viewer.SpeedButton(k)->text(), captions.at(k - 1));
    EXPECT_EQ(viewer.Button1()->text(), QStringLiteral("Sluiten"));
    EXPECT_EQ(viewer.btnPrint()->text(), QStringLiteral("Printen"));
}

TEST_F(MaximaalAdviesViewer, OnlyTheNormPageIsEnabledAndShownAtOnce)
{
    schrijf(TfrmMaximaalAdvies::PrefixNorm(), QStringLiteral("De norm van de geldverstrekker"));
    TfrmMaximaalAdvies viewer;
    zetOp(viewer);
    viewer.show();
    for (int k = 1; k <= TfrmMaximaalAdvies::kKnoppen; ++k)
        EXPECT_EQ(viewer.SpeedButton(k)->isEnabled(), k == 2) << k;
    EXPECT_EQ(viewer.Getoond(), 2);
    EXPECT_TRUE(viewer.SpeedButton(2)->isChecked());
    EXPECT_EQ(viewer.WebBrowser1()->toPlainText(), QStringLiteral("De norm van de geldverstrekker"));

    // A second click does not load the page again: a changed file is not
    // read.
    schrijf(TfrmMaximaalAdvies::PrefixNorm(), QStringLiteral("Gewijzigd"));
    viewer.SpeedButton(2)->click();
    EXPECT_EQ(viewer.WebBrowser1()->toPlainText(), QStringLiteral("De norm van de geldverstrekker"));
    EXPECT_EQ(viewer.Getoond(), 2);
}

// A page handed over as text is shown in place of the page files, and no
// view button is enabled.
TEST_F(MaximaalAdviesViewer, APageGivenAsTextIsShownInPlaceOfTheFiles)
{
    schrijf(TfrmMaximaalAdvies::PrefixNorm(), QStringLiteral("De norm van de geldverstrekker"));
    TfrmMaximaalAdvies viewer;
    zetOp(viewer);
    viewer.SetHtml(QStringLiteral("<HTML><BODY><H2>Uitleg</H2>Zonder bestand</BODY></HTML>"));
    viewer.show();
    EXPECT_EQ(viewer.WebBrowser1()->toPlainText(), QStringLiteral("Uitleg\nZonder bestand"));
    EXPECT_EQ(viewer.Getoond(), 0);
    for (int k = 1; k <= TfrmMaximaalAdvies::kKnoppen; ++k)
        EXPECT_FALSE(viewer.SpeedButton(k)->isEnabled()) << k;
}

TEST_F(MaximaalAdviesViewer, TheFirstExistingPageWinsAndOthersAreReachable)
{
    schrijf(TfrmMaximaalAdvies::PrefixToets(), QStringLiteral("Toetsinkomen"));
    schrijf(TfrmMaximaalAdvies::PrefixChf(), QStringLiteral("Gedragscode"));
    TfrmMaximaalAdvies viewer;
    zetOp(viewer);
    viewer.BijTonen();
    EXPECT_EQ(viewer.Getoond(), 3);
    viewer.SpeedButton(5)->click();
    EXPECT_EQ(viewer.Getoond(), 5);
    EXPECT_EQ(viewer.WebBrowser1()->toPlainText(), QStringLiteral("Toetsinkomen"));
    EXPECT_TRUE(viewer.SpeedButton(5)->isChecked());
    EXPECT_FALSE(viewer.SpeedButton(3)->isChecked());
}

TEST_F(MaximaalAdviesViewer, WithoutPagesNothingIsShown)
{
    TfrmMaximaalAdvies viewer;
    zetOp(viewer);
    viewer.BijTonen();
    EXPECT_EQ(viewer.Getoond(), 0);
    for (int k = 1; k <= TfrmMaximaalAdvies::kKnoppen; ++k)
        EXPECT_FALSE(viewer.SpeedButton(k)->isEnabled());
    EXPECT_TRUE(viewer.WebBrowser1()->toPlainText().isEmpty());
}

TEST_F(MaximaalAdviesViewer, PrintsTheShownPage)
{
    schrijf(TfrmMaximaalAdvies::PrefixVal(), QStringLiteral("Validatie van de aanvraag"));
    TfrmMaximaalAdvies viewer;
    zetOp(viewer);
    viewer.BijTonen();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = fMap.filePath(QStringLiteral("afdruk.pdf"));
    printer.setOutputFileName(pdf);
    viewer.SetPrinter(&printer);
    viewer.btnPrint()->click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

} // namespace
