// The comparer's window: its tabs and start values with and without a
// dossier, the insured-persons choices, the term-life run into the grid and
// its overview, and the capital run with its stop; while a run goes on the
// window's other triggers are disabled.

#include "tests/tools/productcomparer/VergelijkerTestSupport.h"

#include "model/ModelDossier.h"
#include "ui/controls/BaseForm.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

using namespace vergelijker_test;

class Vergelijker : public VergelijkerTest
{
protected:
    VerzekeringVergelijkerT &open(const NewDossierDataT *aDossier = nullptr)
    {
        vergelijker = std::make_unique<VerzekeringVergelijkerT>(services());
        vergelijker->Bind(aDossier);
        return *vergelijker;
    }
    TfrmVergelijken &f() { return vergelijker->Form(); }
    QStringList kolom(int aKolom) const
    {
        QStringList r;
        QTableWidget *grid = vergelijker->Form().cxRisVergGrid;
        for (int i = 0; i < grid->rowCount(); ++i)
            r << grid->item(i, aKolom)->text();
        return r;
    }
    std::unique_ptr<VerzekeringVergelijkerT> vergelijker;
};

TEST_F(Vergelijker, TheWindowHasItsTabsAndWithoutADossierTheDefaultPersons)
{
    VerzekeringVergelijkerT &v = open();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Vergelijken van Verzekeringen en Beleggingsrekeningen"));
    QStringList tabs;
    for (int i = 0; i < f().pgcVergelijken->count(); ++i)
        tabs << f().pgcVergelijken->tabText(i);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Persoonsgegevens"), QStringLiteral("Risicoverzekering"),
                                 QStringLiteral("Kapitaalverzekering"), QStringLiteral("Beleggingsrekening"),
                                 QStringLiteral("Spaarverzekering"), QStringLiteral("Banksparen")}));
    EXPECT_EQ(f().pgcVergelijken->currentIndex(), 0);
    EXPECT_TRUE(f().btnHerladen->isHidden()) << "no original to reload";
    EXPECT_EQ(v.rdgrpGeslachtClient->GetValue(), 0);
    EXPECT_EQ(v.rdgrpGeslachtPartner->GetValue(), 1);
    EXPECT_EQ(v.clndrGeboortedatumClient->GetValue(), MakeDate(1, 1, 1980));
    EXPECT_EQ(v.clndrGeboortedatumPartner->GetValue(), MakeDate(1, 1, 1980));
    EXPECT_FALSE(v.chkbxHeeftPartner->GetValue());
    EXPECT_EQ(v.edtLooptijdDefault->GetValue(), 30);
    EXPECT_EQ(v.edtUitkeringBijOverlijdenRisico->GetValue(), 200000);
    EXPECT_EQ(v.edtPercentageAnnuitair->GetValue(), 7);
    EXPECT_EQ(v.cmbxProfielKeuzeKapitaal->GetValue(), 4);
    EXPECT_EQ(f().lblKapitaalVergRendement->text(), QStringLiteral("Bruto vergelijkingsrendement is 3,50%"));
    auto *lijst = f().Controls(QStringLiteral("risicoTab")).get<QComboBox>(QStringLiteral("cmbVerzekerdenRisico"));
    EXPECT_EQ(lijst->count(), 1);
    EXPECT_EQ(lijst->currentText(), QStringLiteral("Cliënt"));
    EXPECT_TRUE(f().BtnPrintRisico->isHidden());
    EXPECT_TRUE(f().btnStopKapitaal->isHidden());
}

TEST_F(Vergelijker, ADossierWithAPartnerOffersBothAndAReload)
{
    NewDossierDataT dossier;
    AnalyseAlgemeenDataT &a = dossier.HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen();
    a.BurgerlijkeStaat.setValue(0);
    a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(3, 4, 1985));
    VerzekeringVergelijkerT &v = open(&dossier);
    EXPECT_FALSE(f().btnHerladen->isHidden());
    EXPECT_EQ(v.clndrGeboortedatumClient->GetValue(), MakeDate(1, 1, 1980)) << "no birth date in the dossier";
    EXPECT_EQ(v.clndrGeboortedatumPartner->GetValue(), MakeDate(3, 4, 1985));
    EXPECT_EQ(v.cmbVerzekerdenRisico->GetValue(), 2);
    EXPECT_EQ(v.cmbVerzekerdenKapitaal->GetValue(), 2);
    // The adviser takes the partner away: only the client remains.
    v.chkbxHeeftPartner->SetValue(false);
    v.chkbxHeeftPartner->DoChange();
    EXPECT_EQ(v.cmbVerzekerdenRisico->GetValue(), 0);
    for (QWidget *w : f().Controls(QStringLiteral("algTab")).partnerColumn(QStringLiteral("grpBoxPartner")))
        EXPECT_TRUE(w->isHidden());
    // A changed birth date comes back from the dossier.
    v.clndrGeboortedatumPartner->SetValue(MakeDate(1, 1, 1990));
    f().btnHerladen->click();
    EXPECT_EQ(v.clndrGeboortedatumPartner->GetValue(), MakeDate(3, 4, 1985));
    EXPECT_TRUE(v.chkbxHeeftPartner->GetValue());
}

TEST_F(Vergelijker, TheAnnuityPercentageShowsOnlyForTheAnnuityCover)
{
    VerzekeringVergelijkerT &v = open();
    QWidget *veld = f().Controls(QStringLiteral("risicoTab")).find(QStringLiteral("edtPercentageAnnuitair"));
    EXPECT_TRUE(veld->isHidden());
    const auto eenheden = veld->parentWidget()->findChildren<QLabel *>();
    const auto procent = std::find_if(eenheden.begin(), eenheden.end(),
                                      [](const QLabel *l) { return l->text() == QStringLiteral("%"); });
    ASSERT_NE(procent, eenheden.end());
    EXPECT_TRUE((*procent)->isHidden()) << "the unit hides with its field";
    v.cmbxDekkingsmethodeRisico->SetValue(6);
    v.cmbxDekkingsmethodeRisico->DoChange();
    EXPECT_FALSE(veld->isHidden());
    EXPECT_FALSE((*procent)->isHidden());
    // A changed general benefit becomes the tab's default.
    v.edtUitkeringBijOverlijdenDefault->SetValue(150000);
    v.edtUitkeringBijOverlijdenDefault->DoChange();
    EXPECT_EQ(v.edtUitkeringBijOverlijdenRisico->GetValue(), 150000);
    EXPECT_EQ(v.edtUitkeringBijOverlijdenRisico->DefaultValue(), 150000);
}

TEST_F(Vergelijker, TheTermLifeRunFillsTheGridRowByRowWithTheWindowLockedAndPrints)
{
    for (auto &[code, product] : risico_test::producten())
        product.naam = code;
    risico_test::producten()[QStringLiteral("TSTRV")].naam = QStringLiteral("Polis <b>vet</b>");
    open();
    VergelijkerServicesT s = services();
    QList<bool> vergrendeld;
    int voortgang = 0;
    s.verwerkBerichten = [&] {
        vergrendeld << (!f().btnBerekenRisicoNet->isEnabled() && !f().pgcVergelijken->tabBar()->isEnabled()
                        && !f().btnOK->isEnabled() && f().progresBar->isVisibleTo(&f())
                        && f().lblRisicoWachtff->isVisibleTo(&f()));
        voortgang = f().progresBar->value();
        // A second start while the run goes on does nothing.
        vergelijker->BerekenRisico();
    };
    vergelijker = std::make_unique<VerzekeringVergelijkerT>(s);
    vergelijker->Bind(nullptr);
    f().pgcVergelijken->setCurrentIndex(1);
    f().btnBerekenRisicoNet->click();
    const QStringList namen = kolom(0);
    EXPECT_TRUE(namen.contains(QStringLiteral("AEGOVR")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Polis <b>vet</b>")));
    EXPECT_FALSE(namen.contains(QStringLiteral("FLRR2L")));
    EXPECT_EQ(int(vergrendeld.size()), int(namen.size())) << "one repaint per row, not a second run";
    EXPECT_TRUE(std::all_of(vergrendeld.begin(), vergrendeld.end(), [](bool b) { return b; }));
    EXPECT_GT(voortgang, 5);
    EXPECT_EQ(f().lblRisicoNiveau->text(), QStringLiteral("Overzicht risicoverzekeringen - premies"));
    EXPECT_TRUE(f().btnBerekenRisicoNet->isEnabled());
    EXPECT_TRUE(f().pgcVergelijken->tabBar()->isEnabled());
    EXPECT_FALSE(f().BtnPrintRisico->isHidden());
    EXPECT_FALSE(f().progresBar->isVisibleTo(&f()));

    f().BtnPrintRisico->click();
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend.front().startsWith(vergelijker->Overzichten().map()));
    QFile bestand(geopend.front());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(bestand.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("Polis &lt;b&gt;vet&lt;/b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Looptijd verzekering</td><td>30 jaar</td>")));
}

TEST_F(Vergelijker, StopAfterThreeCapitalProductsLeavesThreeRowsAndRestoresTheButtons)
{
    VergelijkerServicesT s = services();
    int rijen = 0;
    bool stopZichtbaar = false;
    s.verwerkBerichten = [&] {
        stopZichtbaar = !f().btnStopKapitaal->isHidden() && f().btnStopKapitaal->isEnabled()
                        && f().btnBerekeneKapitaal->isHidden();
        if (++rijen == 3)
            f().btnStopKapitaal->click();
    };
    vergelijker = std::make_unique<VerzekeringVergelijkerT>(s);
    vergelijker->Bind(nullptr);
    f().btnBerekeneKapitaal->click();
    EXPECT_TRUE(stopZichtbaar);
    EXPECT_EQ(f().cxKapVerzGrid->topLevelItemCount(), 3);
    EXPECT_EQ(vergelijker->KapitaalRijen().size(), 3u);
    EXPECT_FALSE(f().btnBerekeneKapitaal->isHidden());
    EXPECT_TRUE(f().btnStopKapitaal->isHidden());
    EXPECT_FALSE(f().btnPrintKapitaal->isHidden());
    EXPECT_FALSE(f().lblKapitaalWachtff->isVisibleTo(&f()));
    // The detail rows are the product's funds.
    EXPECT_GT(f().cxKapVerzGrid->topLevelItem(0)->childCount(), 0);

    f().btnPrintKapitaal->click();
    ASSERT_EQ(geopend.size(), 1);
    QFile bestand(geopend.front());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(bestand.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Vergelijking beleggingsverzekeringen</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("o.b.v. bruto hist.rendement")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Risicoprofiel</td><td>Neutraal</td>")));
}

} // namespace
