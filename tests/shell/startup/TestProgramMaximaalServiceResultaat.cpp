// The indicative maximum list S.11 in the program: a quick test of a couple,
// filled as the quick maximum tools fill it, run over the shipped product
// database through the one function those tools call; "Export" hands the
// page to the desktop.

#include "analysis/lenderrules/ValidatieFactories.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/MaximaalAlias.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "pages/mortgage/MaximaalServiceResultaat.h"
#include "ui/controls/FormRunner.h"

#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// An employed client of 30 and a retired partner buying an existing home of
// 350,000 with the lenders' rates of the 65 % class, as the quick test of
// the maximum mortgage fills its input.
void vulSneltoets(BlackboxMaximaalT &aTest)
{
    MaximaalAliasT t(aTest);
    const TDateTime nu = Now();
    aTest.InkomenClient.AantalDienstverbanden = 1;
    aTest.InkomenClient.GetInkomenUitVerband(0).VastInkomen() = 62000;
    aTest.InkomenClient.GetInkomenUitVerband(0).Maand13() = false;
    aTest.InkomenClient.PensioenIsInclAOW = true;
    aTest.GeboortedatumClient = nu - 10950;
    aTest.NationaliteitClient = 26;
    t.ManClient() = true;
    t.HeeftPartner() = true;
    aTest.InkomenPartner.AantalDienstverbanden = 1;
    aTest.InkomenPartner.GetInkomenUitVerband(0).Pensioen = 24000;
    aTest.InkomenPartner.PensioenIsInclAOW = true;
    aTest.GeboortedatumPartner = nu - 25568; // 70, past the state-pension age
    aTest.NationaliteitPartner = 26;
    t.ManPartner() = false;
    t.EigenaarClient() = true;
    t.EigenaarPartner() = true;
    aTest.SoortTransactie = 2;
    t.Looptijd() = 30;
    t.RenteVastPeriode() = 120;
    t.GebruikExecutiewaarde() = true;
    t.VasteRente() = false;
    t.RenteUitTabel() = true;
    t.PercentageEW() = 89;
    t.PercentageMW() = 65;
    t.SoortOnderpand() = 1;
    aTest.Koopsom = 350000;
    t.MarktwaardeNaVerbouwing() = 350000;
    t.Marktwaarde() = 350000;
    t.KostenKoper() = 350000 * 0.06;
    t.Passeerdatum() = FirstDayOfMonth(Today() + 31);
}

} // namespace

TEST(ProgramMaximaalServiceResultaat, TheQuickTestOfACoupleListsTheShippedArrangementsAndExportsThePage)
{
    ScopedClockOverrideT klok(MakeDate(15, 3, 2026) + 0.4);
    program_voorzieningen::startProductlaag();
    // What the program's start installs before the first maximum test.
    InstalleerValidatieFactories();
    InstalleerKapitaalrenteBron();

    BlackboxMaximaalT test;
    vulSneltoets(test);
    DesktopOpenRecorderT desktop;
    QStringList rijen;
    QString pagina;
    QString bestand;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto *venster = qobject_cast<TfrmMaximaalServiceResultaat *>(&aVenster);
        if (!venster)
            return int(QDialog::Rejected);
        for (const QStringList &r : venster->Rijen())
            rijen << r.join(QLatin1Char('|'));
        venster->show();
        QApplication::processEvents();
        const QString schermafdruk = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!schermafdruk.isEmpty()) {
            EXPECT_TRUE(venster->grab().save(QString(schermafdruk).replace(QStringLiteral(".png"),
                                                                           QStringLiteral("-s11.png"))));
        }
        venster->btnExport->click();
        if (desktop.geopend.size() == 1) {
            bestand = desktop.geopend.first().toLocalFile();
            QFile f(bestand);
            if (f.open(QIODevice::ReadOnly))
                pagina = QString::fromUtf8(f.readAll());
        }
        venster->btnSluiten->click();
        return venster->result();
    });

    ToonMaximaalServiceResultaat(test, true);

    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmMaximaalServiceResultaat")});
    // The arrangements of the shipped lenders whose rules let them take part
    // (not 355, not 167 without rules), and the general entry.
    const QString alles = rijen.join(QLatin1Char('\n'));
    EXPECT_TRUE(alles.contains(QStringLiteral("Kustlicht Woonhypotheek|"))) << alles.toStdString();
    EXPECT_TRUE(alles.contains(QStringLiteral("Algemeen|"))) << alles.toStdString();
    EXPECT_FALSE(alles.contains(QStringLiteral("Veluwe"))) << alles.toStdString();
    EXPECT_FALSE(alles.contains(QStringLiteral("SNS Bank"))) << alles.toStdString();
    for (const QString &r : rijen) {
        const QStringList teksten = r.split(QLatin1Char('|'));
        ASSERT_EQ(teksten.size(), TfrmMaximaalServiceResultaat::kolAantal) << r.toStdString();
    }
    const QStringList kustlicht =
        rijen.filter(QStringLiteral("Kustlicht Woonhypotheek|")).value(0).split(QLatin1Char('|'));
    EXPECT_GT(MaximaalServiceSorteerGetal(kustlicht.value(TfrmMaximaalServiceResultaat::kolMaxLening)), 100000)
        << kustlicht.join('|').toStdString();
    // The outdated Delta Noval gets no maximum, as the calculation refuses it.
    const QStringList noval = rijen.filter(QStringLiteral("Delta Noval")).value(0).split(QLatin1Char('|'));
    ASSERT_EQ(noval.size(), TfrmMaximaalServiceResultaat::kolAantal) << alles.toStdString();
    EXPECT_EQ(noval.value(TfrmMaximaalServiceResultaat::kolMaxLening), QStringLiteral("Verouderd product"))
        << noval.join('|').toStdString();
    for (int k = TfrmMaximaalServiceResultaat::kolMaxLening + 1; k < TfrmMaximaalServiceResultaat::kolAantal; ++k)
        EXPECT_EQ(noval.value(k), QStringLiteral("-")) << noval.join('|').toStdString();

    // "Exporteren" handed the page to the desktop; closing removed it.
    ASSERT_EQ(desktop.geopend.size(), 1);
    EXPECT_TRUE(bestand.endsWith(QStringLiteral(".html")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>Resultaten van de indicatieve maximaalberekening</h1>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td> | </td><td>Pensioeninkomen </td><td>: € 24.000</td></Tr>")))
        << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Kustlicht Woonhypotheek")));
    EXPECT_FALSE(QFileInfo::exists(bestand));
}
