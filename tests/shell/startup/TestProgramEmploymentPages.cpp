// The program's road to the employment and pension statement pages: a
// calculation opened from the browse window, "Huidige situatie" picked, the
// tab "Inkomen"; on I.1 "1ste" ticked for the client and one pension
// statement counted, forward to I.2.a whose yearly income follows the
// typing, the "..." history and the help page opened, forward to UP.1. And
// the pages as they look in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelInkomen.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/income/UpoPage.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramEmploymentPages : public ProgramWizardTest
{
protected:
    ProgramEmploymentPages() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Loondienst"), QStringLiteral("De Vries"), [](NewDossierDataT &dossier) {
            AnalyseAlgemeenDataT &algemeen =
                dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1980));
            algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
            algemeen.BurgerlijkeStaat.setValue(2);
        });
    }

    // The specification page with "1ste" ticked for the client, an
    // employment history and one pension statement; then forward.
    SpecBox1Box3PageControllerT *specificeer()
    {
        openFromBrowse();
        pick(DossierNode::kHuidigeSituatie);
        selectTab(tabInkomen);
        auto *spec = page<SpecBox1Box3PageControllerT>();
        if (!spec)
            return nullptr;
        TfrmBox1Box3Spec &form = spec->Plane().Form();
        auto *eerste = form.Controls().get<QCheckBox>(QStringLiteral("chckbxClientLoonInkomsten0"));
        if (!eerste->isChecked())
            eerste->click();
        auto *verleden = form.Controls().get<QLineEdit>(QStringLiteral("edtArbeidsVerledenClient"));
        verleden->setFocus();
        verleden->setText(QStringLiteral("12"));
        spec->Plane().Kolom(0).arbeidsverleden->DoChange();
        IntegerControlAdapterT &upo = *spec->Plane().Kolom(0).aantalUPO;
        upo.SetValue(1);
        upo.DoChange();
        upo.DoExit();
        return spec;
    }
};

TEST_F(ProgramEmploymentPages, TheEmploymentPageHistoryHelpAndStatementsAreReached)
{
    ASSERT_NE(specificeer(), nullptr) << "I.1 on its tab";
    dialogs.clear();
    forward();
    auto *i2 = page<InkomenGegevensPageControllerT>();
    ASSERT_NE(i2, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabInkomen);
    TfrmInkomen &form = i2->Plane().Form();
    EXPECT_TRUE(view.Tabs()->widget(tabInkomen)->isAncestorOf(form.btnHelp));
    EXPECT_EQ(form.lblFrmNummer()->text(), QStringLiteral("I.2.a"));

    // The adviser's typing: a salary of 2.000 a month with the holiday pay
    // of 8 % a new dossier has.
    auto *salaris = form.Controls().get<TEuroControlEx>(QStringLiteral("edtInkomenClient"));
    salaris->setFocus();
    salaris->SetFloatValue(2000);
    i2->Plane().Kolom(0).inkomen->DoChange();
    // While the page is shown its panel stands in the wizard window: the
    // controls are found in their group.
    QGroupBox *groep = form.Controls().group(QStringLiteral("grpClient"));
    auto *jaarinkomen = groep->findChild<QLabel *>(QStringLiteral("lblJaarinkomenBedragClient"));
    ASSERT_NE(jaarinkomen, nullptr);
    EXPECT_EQ(jaarinkomen->text(), QStringLiteral("€ 25.920"));
    form.Controls().get<QCheckBox>(QStringLiteral("chkbx13eMaandClient"))->click();
    EXPECT_EQ(jaarinkomen->text(), QStringLiteral("€ 27.920"));

    // A temporary employment: the history button and its dialog.
    auto *soort = form.Controls().get<QComboBox>(QStringLiteral("cmbxSoortInkomenClient"));
    soort->setCurrentIndex(
        soort->findText(QStringLiteral("loondienst fulltime tijdelijk zonder intentieverklaring")));
    auto *knop = groep->findChild<QPushButton *>(QStringLiteral("btnInkomensverledenClient"));
    ASSERT_NE(knop, nullptr);
    ASSERT_TRUE(knop->isVisible());
    {
        ScopedFormRunnerT runner([](QDialog &aDialoog) {
            auto &d = dynamic_cast<TfrmInkomensverleden &>(aDialoog);
            d.Bedrag(0)->SetFloatValue(20000);
            d.Bedrag(1)->SetFloatValue(27000);
            d.Bedrag(2)->SetFloatValue(34000);
            d.BerekenToetsinkomen();
            EXPECT_EQ(d.lblToetsinkomen()->text(), QStringLiteral("€ 20.000"));
            return int(QDialog::Accepted);
        });
        knop->click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmInkomensverleden")});
    }
    EXPECT_EQ(groep->findChild<QLabel *>(QStringLiteral("lblInkomensverledenClient"))->text(),
              QStringLiteral("€ 20.000 / € 27.000 / € 34.000"));

    // The help page.
    {
        QString getoond;
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &viewer = dynamic_cast<TfrmMaximaalAdvies &>(aDialoog);
            viewer.show();
            getoond = viewer.WebBrowser1()->toPlainText();
            viewer.hide();
            return int(QDialog::Rejected);
        });
        form.btnHelp->click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmMaximaalAdvies")});
        EXPECT_TRUE(getoond.contains(QStringLiteral("Loonbeslag negeren in NBI")));
    }

    // Back to a permanent employment; forward leads past the employments
    // to the pension statements.
    soort->setCurrentIndex(soort->findText(QStringLiteral("loondienst fulltime vast")));
    dialogs.clear();
    forward();
    auto *up1 = page<UpoPageControllerT>();
    ASSERT_NE(up1, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabInkomen);
    EXPECT_EQ(up1->Plane().Form().lblFrmNummer()->text(), QStringLiteral("UP.1"));
    QListWidget *lijst = up1->Plane().Form().lstClient;
    ASSERT_EQ(lijst->count(), 1);
    lijst->setCurrentRow(0);
    up1->Plane().LijstClient->Click();
    EXPECT_TRUE(up1->Plane().Huidig->GetValue()) << "a fresh statement of the current employment";

    auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    const InkomenItemDataT &item =
        dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen().LoonInkomensClient.getItems(0);
    EXPECT_EQ(item.Inkomen.getValue(), 2000);
    EXPECT_TRUE(item.Maand13.getValue());
    EXPECT_EQ(item.FlexJaarinkomen3Jaargeleden.getValue(), 34000);
}

TEST_F(ProgramEmploymentPages, ScreenshotOfTheEmploymentAndStatementPages)
{
    ASSERT_NE(specificeer(), nullptr);
    wizard->View()->resize(1280, 800);
    dialogs.clear();
    forward();
    auto *i2 = page<InkomenGegevensPageControllerT>();
    ASSERT_NE(i2, nullptr);
    QApplication::processEvents();
    QScrollArea *scroll = i2->Plane().Form().ScrllbxMain();
    ASSERT_TRUE(scroll->isVisible());
    auto *client = scroll->widget()->findChild<QGroupBox *>(QStringLiteral("grpClient"));
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->isVisible());
    EXPECT_FALSE(scroll->widget()->findChild<QGroupBox *>(QStringLiteral("grpPartner"))->isVisible());
    // Every visible control inside the client's group, none over another.
    QList<QPair<QString, QRect>> placed;
    for (QWidget *w : client->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->parentWidget() != client)
            continue;
        const QString naam = w->objectName().isEmpty() ? QStringLiteral("kop") : w->objectName();
        const QRect r = w->geometry();
        EXPECT_TRUE(client->contentsRect().contains(r)) << naam.toStdString();
        for (const auto &[ander, rect] : placed)
            EXPECT_FALSE(r.intersects(rect)) << naam.toStdString() << " over " << ander.toStdString();
        placed.append({naam, r});
    }
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-i2.png"))));
    }

    dialogs.clear();
    auto *salaris = i2->Plane().Kolom(0).inkomen;
    salaris->SetValue(2000);
    salaris->DoChange();
    forward();
    auto *up1 = page<UpoPageControllerT>();
    ASSERT_NE(up1, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(up1->Plane().Form().lstClient->isVisible());
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-up1.png"))));
    }
}

} // namespace
