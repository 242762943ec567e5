// The quick tests in the program: "&Sneltoets maximale hypotheek" of the
// browse window and of the advice wizard opens S.14, whose "Bereken
// resultaten" lists the shipped arrangements in S.11; "Maximaaltoets huidige
// normen" opens the NHG dialog, whose S.11 carries the July-norms caption;
// "Sneltoets consumptieve hypotheek" opens S.14a, which computes its amount
// on the shipped housing ratios. With TARVO_PAGES_SCREENSHOT set the windows
// are pictured beside that file.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "pages/mortgage/MaximaalServiceResultaat.h"
#include "tools/quicktests/MaximaleBox3Hypotheek.h"
#include "tools/quicktests/MaximaleHypotheek.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const QString kHulp = QStringLiteral("H&ulpberekeningen");

void foto(QDialog &aVenster, const QString &aNaam)
{
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(aVenster.grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-") + aNaam + QStringLiteral(".png"))));
    }
}

// What S.11 showed when a quick test opened it.
struct ResultaatT
{
    QString titel;
    QStringList rijen;
};

// Shows each window it gets, lets aVul work on a quick test and press its
// button, and records the result window it opens.
class SneltoetsLoperT
{
public:
    explicit SneltoetsLoperT(std::function<void(QDialog &)> aVul)
        : fRunner([this, aVul](QDialog &d) {
              d.show();
              QApplication::processEvents();
              if (auto *s11 = qobject_cast<TfrmMaximaalServiceResultaat *>(&d)) {
                  resultaat.titel = s11->windowTitle();
                  for (const QStringList &r : s11->Rijen())
                      resultaat.rijen << r.join(QLatin1Char('|'));
                  foto(d, fVoorvoegsel + QStringLiteral("-s11"));
              } else {
                  fVoorvoegsel = d.objectName();
                  aVul(d);
                  QApplication::processEvents();
                  foto(d, d.objectName());
              }
              d.hide();
              return int(QDialog::Rejected);
          })
    {
    }
    QStringList shown() const { return fRunner.shown(); }
    ResultaatT resultaat;

private:
    QString fVoorvoegsel;
    ScopedFormRunnerT fRunner;
};

class ProgramSneltoetsen : public ProgramWizardTest
{
protected:
    ProgramSneltoetsen() : ProgramWizardTest(MakeDate(15, 3, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &dossier) {
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Aankoop Museumstraat"));
            item.Ingangsdatum.setValue(MakeDate(1, 5, 2026));
        });
    }
};

// An employed client buying an existing home of 350,000 at the band rates.
void vulS14(QDialog &aVenster)
{
    auto &v = static_cast<TfrmMaximaleHypotheek &>(aVenster);
    v.client.inkomen->SetFloatValue(62000);
    v.edtKoopsom->SetFloatValue(350000);
    v.edtMarktwaarde->SetFloatValue(350000);
    v.btnArrangementen->click();
}

TEST_F(ProgramSneltoetsen, TheBrowseWindowsQuickTestListsTheShippedArrangementsInS11)
{
    QAction *item = browse->form()->action(kHulp, QStringLiteral("&Sneltoets maximale hypotheek"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    SneltoetsLoperT loper(&vulS14);
    item->trigger();
    EXPECT_EQ(loper.shown(),
              (QStringList{QStringLiteral("frmMaximaleHypotheek"), QStringLiteral("frmMaximaalServiceResultaat")}));
    EXPECT_EQ(loper.resultaat.titel, TfrmMaximaalServiceResultaat::kTitel);
    const QString alles = loper.resultaat.rijen.join(QLatin1Char('\n'));
    EXPECT_TRUE(alles.contains(QStringLiteral("Kustlicht Woonhypotheek|"))) << alles.toStdString();
    EXPECT_TRUE(alles.contains(QStringLiteral("Algemeen|"))) << alles.toStdString();
}

TEST_F(ProgramSneltoetsen, TheJuly2015TestShowsS11UnderTheJulyNorms)
{
    QAction *item = browse->form()->action(kHulp, QStringLiteral("Maximaaltoets huidige normen"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    SneltoetsLoperT loper([](QDialog &aVenster) {
        auto &v = static_cast<TfrmMaximaleHypotheek &>(aVenster);
        v.client.inkomen->SetFloatValue(62000);
        v.btnArrangementen->click();
    });
    item->trigger();
    EXPECT_EQ(loper.shown(), (QStringList{QStringLiteral("frmMaximaleHypotheekNHGnext"),
                                          QStringLiteral("frmMaximaalServiceResultaat")}));
    EXPECT_EQ(loper.resultaat.titel, TfrmMaximaalServiceResultaat::kTitelJuli + QString::number(CurrentYear()));
    EXPECT_FALSE(loper.resultaat.rijen.isEmpty());
}

TEST_F(ProgramSneltoetsen, TheAdviceWizardsQuickTestOpensS14AndS11)
{
    openFromBrowseWithoutMessages();
    QAction *item = wizard->View()->MenuItem(kHulp, QStringLiteral("&Sneltoets maximale hypotheek"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    SneltoetsLoperT loper(&vulS14);
    item->trigger();
    EXPECT_EQ(loper.shown(),
              (QStringList{QStringLiteral("frmMaximaleHypotheek"), QStringLiteral("frmMaximaalServiceResultaat")}));
}

// A new build of 380,000 with 12,500 extra work under NHG, for a client
// earning 61,000: the quick maximum opened from its calculation window
// starts from that home as well as from the income.
class ProgramSneltoetsBijNieuwbouw : public ProgramWizardTest
{
protected:
    ProgramSneltoetsBijNieuwbouw() : ProgramWizardTest(MakeDate(15, 3, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Nieuwbouw Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &dossier) {
            AnalyseInkomenDataT &inkomen = dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
            inkomen.SpecInkomenClient.InkomenLoon.setValue(false);
            inkomen.SpecInkomenClient.Inkomen.setValue(61000);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
            dossier.initAdvies(item);
            item.Omschrijving.setValue(QStringLiteral("Nieuwbouw Stadshagen"));
            item.Ingangsdatum.setValue(MakeDate(1, 5, 2026));
            item.SoortScenario.setValue(ssAankoopNieuwbouw);
            NieuwbouwDataT &nb = item.AankoopNieuwbouw.getNieuwbouw();
            nb.Aanneemsom.setValue(380000);
            nb.Meerwerk.setValue(12500);
            nb.NHG.setValue(true);
        });
    }
};

TEST_F(ProgramSneltoetsBijNieuwbouw, TheQuickMaximumTakesTheHomeOfTheOpenCalculation)
{
    openFromBrowseWithoutMessages();
    QAction *item = wizard->View()->MenuItem(kHulp, QStringLiteral("&Sneltoets maximale hypotheek"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    std::optional<SneltoetsWaardenT> getoond;
    ScopedFormRunnerT runner([&](QDialog &d) {
        if (auto *s14 = dynamic_cast<TfrmMaximaleHypotheek *>(&d); s14 && !getoond)
            getoond = s14->Waarden();
        return int(QDialog::Rejected);
    });
    item->trigger();
    ASSERT_TRUE(getoond) << "S.14 not shown";
    EXPECT_EQ(getoond->client.inkomen, 61000);
    EXPECT_EQ(getoond->koopsom, 380000);
    EXPECT_EQ(getoond->marktwaarde, 392500) << "the price with the extra work";
    EXPECT_TRUE(getoond->nhg);
    EXPECT_TRUE(getoond->nieuwbouw);
}

TEST_F(ProgramSneltoetsen, TheConsumptiveQuickTestComputesOnTheShippedRatios)
{
    QAction *item = browse->form()->action(kHulp, QStringLiteral("Sneltoets consumptieve hypotheek"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QString uitkomst;
    SneltoetsLoperT loper([&](QDialog &aVenster) {
        auto &v = static_cast<TfrmMaximaleBox3Hypotheek &>(aVenster);
        v.edtClientInkomen->SetFloatValue(60000);
        v.edtVasteRente->setText(QStringLiteral("5"));
        v.BtnBereken->click();
        uitkomst = v.lblBox3->text();
    });
    item->trigger();
    EXPECT_EQ(loper.shown(), QStringList{QStringLiteral("frmMaximaleBox3Hypotheek")});
    EXPECT_TRUE(uitkomst.startsWith(QStringLiteral("€ "))) << uitkomst.toStdString();
    EXPECT_NE(uitkomst, QStringLiteral("€ 0,-"));
}

} // namespace
