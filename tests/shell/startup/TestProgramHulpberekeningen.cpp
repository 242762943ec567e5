// The program's tools menus and cost dialogs: every item of the menu
// "H&ulpberekeningen" of the browse window and of the advice wizard whose
// tool is there opens its window, and the brokerage button of the purchase
// page of an existing home opens S.4 as a dialog whose OK writes the
// rounded brokerage to the page; the loan tools calculate what is typed and
// the schedules' printouts go to the desktop. With TARVO_PAGES_SCREENSHOT
// set the windows are pictured beside that file.

#include "calculation/costs/Taxatiekosten.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "model/ModelVermogen.h"
#include "tools/calculators/CourtageTaxatiekosten.h"
#include "tools/calculators/MaandlastLening.h"
#include "tools/calculators/Middelrente.h"
#include "tools/calculators/ServicePremieberekening.h"
#include "tools/calculators/SpecEigenInbreng.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "tools/quicktests/OversluitenTool.h"
#include "tools/solar/ServiceZonnecellen.h"

#include <QChart>
#include <QChartView>
#include <QTabWidget>
#include <QTextBrowser>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <QPushButton>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const QString kHulp = QStringLiteral("H&ulpberekeningen");

// Shows each dialog it is given for a moment, pictures it when asked and
// closes it with the given result.
class VensterFotograafT
{
public:
    explicit VensterFotograafT(int aResultaat = QDialog::Rejected, std::function<void(QDialog &)> aVoor = {})
        : fRunner([this, aResultaat, aVoor](QDialog &d) {
              d.show();
              QApplication::processEvents();
              if (aVoor)
                  aVoor(d);
              QApplication::processEvents();
              const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
              if (!file.isEmpty()) {
                  EXPECT_TRUE(d.grab().save(QString(file).replace(
                      QStringLiteral(".png"), QStringLiteral("-") + d.objectName() + QStringLiteral(".png"))));
              }
              d.hide();
              return aResultaat;
          })
    {
    }
    QStringList shown() const { return fRunner.shown(); }

private:
    ScopedFormRunnerT fRunner;
};

class ProgramHulpberekeningen : public ProgramWizardTest
{
protected:
    ProgramHulpberekeningen() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &dossier) {
            HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
            h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
            h.BurgerlijkeStaat.setValue(2);
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
            OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
            hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
            hoofd.Huisnummer.setValue(QStringLiteral("1"));
            hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
            hoofd.VVW.setValue(450000);
            hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
            AnalyseBestaandeVoorzieningenDataT &v =
                hs.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
            AnalyseHuidigVermogenDataT &spaar = v.BestaandeSpaartegoeden.getItems(0);
            spaar.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
            spaar.HuidigeWaarde.setValue(20000);
            v.AantalBestaandeSpaartegoeden.setValue(1);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Aankoop Museumstraat"));
            item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
            item.ArrangementId.setValue(QStringLiteral("KL"));
        });
    }

    // The window an item opens, by its object name.
    static QStringList open(QAction *anItem)
    {
        VensterFotograafT fotograaf;
        anItem->trigger();
        return fotograaf.shown();
    }
};

// The items of both menus whose tools are there, and their windows.
struct ItemT
{
    const char *caption;
    const char *venster;
};
const ItemT kItems[] = {
    {"&Sneltoets maximale hypotheek", "frmMaximaleHypotheek"},
    {"Sneltoets consumptieve hypotheek", "frmMaximaleBox3Hypotheek"},
    {"&Premiedepot", "frmPremiedepot"},
    {"&Courtage en taxatiekosten", "frmCourtageTaxatiekosten"},
    {"&Notariskosten", "frmNotariskosten"},
    {"&Executiewaarde bij Nieuwbouw", "frmNieuwbouwEW"},
    {"&Boeteberekening", "frmBoeteberekening"},
    {"Jaarruimte/reserveringsruimte", "FormJaarRuimte"},
    {"Lijfrente uitkering", "frmLijfrenteUitkering"},
    {"&Annuïteiten lening", "frmAnnuiteit"},
    {"&Lineaire lening", "frmLineair"},
    {"(Bank)spaar- en beleggingsrekening", "frmServicePremieberekening"},
    {"&Oversluiten sneltoets", "frmOversluitenTool"},
};

TEST_F(ProgramHulpberekeningen, EachItemOfTheBrowseWindowsMenuOpensItsWindow)
{
    for (const ItemT &item : kItems) {
        QAction *action = browse->form()->action(kHulp, QString::fromUtf8(item.caption));
        ASSERT_NE(action, nullptr) << item.caption;
        EXPECT_TRUE(action->isEnabled()) << item.caption;
        EXPECT_EQ(open(action), QStringList{QLatin1String(item.venster)}) << item.caption;
    }
    QAction *middelrente = browse->form()->action(kHulp, QStringLiteral("Mi&ddelrente"));
    ASSERT_NE(middelrente, nullptr);
    EXPECT_EQ(open(middelrente), QStringList{QStringLiteral("frmMiddelrente")});
    QAction *iban = browse->form()->action(kHulp, QStringLiteral("IBAN / BIC bepalen"));
    ASSERT_NE(iban, nullptr);
    EXPECT_EQ(open(iban).size(), 1);
}

TEST_F(ProgramHulpberekeningen, EachItemOfTheAdviceWizardsMenuOpensItsWindow)
{
    openFromBrowseWithoutMessages();
    for (const ItemT &item : kItems) {
        QAction *action = wizard->View()->MenuItem(kHulp, QString::fromUtf8(item.caption));
        ASSERT_NE(action, nullptr) << item.caption;
        EXPECT_TRUE(action->isEnabled()) << item.caption;
        EXPECT_EQ(open(action), QStringList{QLatin1String(item.venster)}) << item.caption;
    }
    QAction *middelrente = wizard->View()->MenuItem(kHulp, QStringLiteral("M&iddelrente"));
    ASSERT_NE(middelrente, nullptr);
    EXPECT_TRUE(middelrente->isEnabled());
    EXPECT_EQ(open(middelrente), QStringList{QStringLiteral("frmMiddelrente")});
}

// The loan tools from the browse window's menu at work: each calculates on
// what the adviser types, and the schedules' printouts go to the desktop.
TEST_F(ProgramHulpberekeningen, TheLoanToolsCalculateAndPrintFromTheMenu)
{
    DesktopOpenRecorderT bureaublad;
    const auto item = [this](const char *aCaption) {
        QAction *action = browse->form()->action(kHulp, QString::fromUtf8(aCaption));
        EXPECT_NE(action, nullptr) << aCaption;
        return action;
    };
    QString annuiteit;
    {
        VensterFotograafT fotograaf(QDialog::Rejected, [&](QDialog &d) {
            auto &s13 = dynamic_cast<TfrmAnnuiteit &>(d);
            s13.edtHoofdsom->setValue(100000);
            s13.edtRente->setValue(5);
            s13.Change();
            annuiteit = s13.edtAnnuiteit->text();
            s13.btnPrintUitvoer->click();
        });
        item("&Annuïteiten lening")->trigger();
        EXPECT_EQ(fotograaf.shown(), QStringList{QStringLiteral("frmAnnuiteit")});
    }
    EXPECT_EQ(annuiteit, QStringLiteral("536,82"));
    QString lineair;
    {
        VensterFotograafT fotograaf(QDialog::Rejected, [&](QDialog &d) {
            auto &s15 = dynamic_cast<TfrmLineair &>(d);
            s15.edtHoofdsom->setValue(120000);
            s15.edtRente->setValue(6);
            s15.edtLooptijd->setValue(120);
            s15.cbAlleJaren->click();
            lineair = s15.edtLineair->text();
            s15.btnPrintUitvoer->click();
        });
        item("&Lineaire lening")->trigger();
    }
    EXPECT_EQ(lineair, QStringLiteral("1.000,00"));
    ASSERT_EQ(bureaublad.geopend.size(), 2);
    for (const QUrl &pagina : bureaublad.geopend) {
        QFile f(pagina.toLocalFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pagina.toString().toStdString();
        EXPECT_TRUE(f.readAll().contains("<td><b>Aflossingsschema</b></td>"));
    }
    double inleg = 0;
    {
        VensterFotograafT fotograaf(QDialog::Rejected, [&](QDialog &d) {
            auto &s1 = dynamic_cast<TfrmServicePremieberekening &>(d);
            s1.edtRente->setText(QStringLiteral("3,5"));
            s1.edtGewenstKapitaal->SetFloatValue(100000);
            s1.btnBerekenPremie->click();
            inleg = s1.edtPremieBerekend->Value();
        });
        item("(Bank)spaar- en beleggingsrekening")->trigger();
    }
    EXPECT_NEAR(inleg, 100000 * (0.035 / 12) / (std::pow(1 + 0.035 / 12, 360) - 1), 1e-6);
    QString middelrente;
    {
        VensterFotograafT fotograaf(QDialog::Rejected, [&](QDialog &d) {
            auto &s3 = dynamic_cast<TfrmMiddelrente &>(d);
            const auto zet = [&s3](TNumericEdit *anEdit, double aWaarde) {
                anEdit->setValue(aWaarde);
                s3.Change(anEdit);
            };
            s3.edtBedragLopendeHypotheek->SetFloatValue(200000);
            s3.Change(s3.edtBedragLopendeHypotheek);
            s3.edtBedragVerhoging->SetFloatValue(50000);
            s3.Change(s3.edtBedragVerhoging);
            zet(s3.edtResterendeRVP, 60);
            zet(s3.edtContractrente, 5);
            zet(s3.edtNieuweRVP, 120);
            zet(s3.edtNieuweRente, 4);
            middelrente = s3.edtMiddelrente->text();
        });
        item("Mi&ddelrente")->trigger();
    }
    EXPECT_EQ(middelrente, QStringLiteral("4,40"));
}

// The refinancing quick test and the solar-panel calculator from the browse
// window's menus and the advice wizard's: each calculates on the shipped
// figures and shows its results window with its page.
class RekenLoperT
{
public:
    // aVul fills the tool window and presses its calculate button; the
    // results window is pictured and its text kept.
    explicit RekenLoperT(std::function<void(QDialog &)> aVul)
        : fRunner([this, aVul](QDialog &d) {
              d.show();
              QApplication::processEvents();
              fotografeer(d);
              if (d.objectName() == QLatin1String("frmOversluitenResultaat")) {
                  uitslag = static_cast<TfrmOversluitenResultaat &>(d).browser->toPlainText();
              } else if (d.objectName() == QLatin1String("frmZonnecellenresultaten")) {
                  auto &r = static_cast<TfrmZonnecellenresultaten &>(d);
                  uitslag = r.browser->toPlainText();
                  lijnen = int(r.grafiek->chart()->series().size());
                  r.PageControl->setCurrentIndex(1);
                  QApplication::processEvents();
                  fotografeer(d, QStringLiteral("-grafiek"));
              } else {
                  aVul(d);
              }
              d.hide();
              return int(QDialog::Accepted);
          })
    {
    }
    QStringList shown() const { return fRunner.shown(); }
    QString uitslag;
    int lijnen = 0;

private:
    static void fotografeer(QDialog &d, const QString &anExtra = {})
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(d.grab().save(QString(file).replace(
                QStringLiteral(".png"), QStringLiteral("-") + d.objectName() + anExtra + QStringLiteral(".png"))));
        }
    }
    ScopedFormRunnerT fRunner;
};

void vulOversluiten(QDialog &d)
{
    auto &v = dynamic_cast<TfrmOversluitenTool &>(d);
    v.edtHypotheeksom->SetFloatValue(300000);
    v.edtWOZ->SetFloatValue(400000);
    v.edtInkomen1->SetFloatValue(60000);
    v.edtInkomen2->SetFloatValue(20000);
    v.edtOversluitkosten->SetFloatValue(2000);
    v.edtBoeterente->SetFloatValue(3000);
    v.CalculateTotaleKosten();
    QApplication::processEvents();
    v.btnBereken->click();
}

void berekenZonnepanelen(QDialog &d)
{
    dynamic_cast<TFrmServiceZonnecellen &>(d).btnBereken->click();
}

TEST_F(ProgramHulpberekeningen, RefinancingAndSolarToolsCalculateFromTheBrowseWindowsMenus)
{
    {
        RekenLoperT loper(&vulOversluiten);
        browse->form()->action(kHulp, QStringLiteral("&Oversluiten sneltoets"))->trigger();
        EXPECT_EQ(loper.shown(), (QStringList{"frmOversluitenTool", "frmOversluitenResultaat"}))
            << dialogs.texts().join('|').toStdString();
        EXPECT_TRUE(loper.uitslag.contains(QStringLiteral("Totale netto besparing")));
        EXPECT_TRUE(loper.uitslag.contains(QStringLiteral("€ 34.030"))) << loper.uitslag.toStdString();
    }
    QAction *zon = browse->form()->action(QStringLiteral("Besparen"), QStringLiteral("Bespaartool zonnepanelen"));
    ASSERT_NE(zon, nullptr);
    EXPECT_TRUE(zon->isEnabled());
    RekenLoperT loper(&berekenZonnepanelen);
    zon->trigger();
    EXPECT_EQ(loper.shown(), (QStringList{"FrmServiceZonnecellen", "frmZonnecellenresultaten"}));
    EXPECT_TRUE(loper.uitslag.contains(QStringLiteral("Besparingsoverzicht")));
    EXPECT_EQ(loper.lijnen, 5);
}

TEST_F(ProgramHulpberekeningen, RefinancingAndSolarToolsOpenFromTheAdviceWizardsMenus)
{
    openFromBrowseWithoutMessages();
    {
        RekenLoperT loper(&vulOversluiten);
        wizard->View()->MenuItem(kHulp, QStringLiteral("&Oversluiten sneltoets"))->trigger();
        EXPECT_EQ(loper.shown(), (QStringList{"frmOversluitenTool", "frmOversluitenResultaat"}));
    }
    QAction *zon = wizard->View()->MenuItem(QStringLiteral("Besparing"), QStringLiteral("Bespaartool Zonnepanelen"));
    ASSERT_NE(zon, nullptr);
    EXPECT_TRUE(zon->isEnabled());
    RekenLoperT loper(&berekenZonnepanelen);
    zon->trigger();
    EXPECT_EQ(loper.shown(), (QStringList{"FrmServiceZonnecellen", "frmZonnecellenresultaten"}));
}

TEST_F(ProgramHulpberekeningen, ThePurchasePagesBrokerageButtonOpensS4AndOkWritesTheFigure)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Museumstraat")))
            keuze->KiesOnderpand(i);
    forward();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    auto *h2 = page<AankoopBestaandeBouwGegevensPageControllerT>();
    ASSERT_NE(h2, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopBestaandeBouwViewPlaneT &p = h2->Plane();
    ASSERT_EQ(p.edtKoopsom->GetValue(), 450000);
    const double voor = p.edtMakelaarscourtage->GetValue();

    // Cancelled, the page keeps its figure.
    {
        VensterFotograafT fotograaf(QDialog::Rejected);
        p.btnMakelaarscourtage->Click();
        EXPECT_EQ(fotograaf.shown(), QStringList{QStringLiteral("frmCourtageTaxatiekosten")});
    }
    EXPECT_EQ(p.edtMakelaarscourtage->GetValue(), voor);

    bool alsDialoog = false;
    VensterFotograafT fotograaf(QDialog::Accepted, [&](QDialog &d) {
        auto &s4 = static_cast<TfrmCourtageTaxatiekosten &>(d);
        alsDialoog = s4.btnClose->text() == QStringLiteral("Annuleren") && s4.btnOk->isVisible() &&
                     s4.edtKoopAanneemsom->Value() == 450000;
    });
    p.btnMakelaarscourtage->Click();
    EXPECT_EQ(fotograaf.shown(), QStringList{QStringLiteral("frmCourtageTaxatiekosten")});
    EXPECT_TRUE(alsDialoog) << "S.4 with \"Annuleren\", OK and the page's purchase price";
    const double courtage = CourtageCalculationT::BerekenCourtage(450000);
    ASSERT_GT(courtage, 0);
    EXPECT_EQ(p.edtMakelaarscourtage->GetValue(), courtage);

    // The own contribution: S.10 offers the household's savings; OK puts
    // the part used into the savings item and the amount on the page.
    int rijen = 0;
    VensterFotograafT specificatie(QDialog::Accepted, [&](QDialog &d) {
        auto &s10 = static_cast<TfrmSpecEigenInbreng &>(d);
        rijen = int(s10.KoppelInbrengRegels().size());
        if (rijen == 1)
            s10.KoppelInbrengRegels()[0].edtInbreng->SetFloatValue(15000);
        s10.edtGebruikHier->SetFloatValue(15000);
        s10.WerkTotalenBij();
    });
    p.btnSpecEigenInbreng->Click();
    EXPECT_EQ(specificatie.shown(), QStringList{QStringLiteral("frmSpecEigenInbreng")});
    EXPECT_EQ(rijen, 1);
    EXPECT_EQ(p.edtEigenGeld->GetValue(), 15000);
    EXPECT_EQ(wizard->GetDossierData()
                  ->HuidigeSituatie.getHuidigeSituatie()
                  .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                  .BestaandeSpaartegoeden.getItems(0)
                  .DeelVerlagenHypo.getValue(),
              15000.0);
}

} // namespace
