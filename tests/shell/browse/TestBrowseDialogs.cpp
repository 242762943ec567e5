#include "shell/browse/BrowseDialogs.h"
#include "shell/browse/BrowseForm.h"

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "shell/login/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

NewDossierHistoryDataT &addHistory(HistoryArrayFieldT &aList, TDateTime aDatum, const QString &anInfo, int aHKStatus,
                                   int aTPStatus, const QString &aHKAcceptant, bool aSnapshot)
{
    auto &item = static_cast<NewDossierHistoryDataT &>(aList.addNew());
    item.Datum.setValue(aDatum);
    item.Info.setValue(anInfo);
    item.HKStatus.setValue(aHKStatus);
    item.TPStatus.setValue(aTPStatus);
    item.HKAcceptant.setValue(aHKAcceptant);
    item.TPAcceptant.setValue(QStringLiteral("tp-adviseur"));
    if (aSnapshot)
        item.Scenarios.addNew();
    return item;
}

struct HistoryFixture : ::testing::Test
{
    HistoryFixture() { registerDossierModelClasses(); }
    ScriptedDialogServiceT dialogs;
    NewDossierDataT dossier;
    TGeschiedenisDlg dialog;

    void fillThree()
    {
        // Added oldest first, as the exchange adds them.
        addHistory(dossier.HistoryHK, MakeDate(3, 2, 2026) + 0.5, QStringLiteral("Aanvraag ontvangen"), 1, 1,
                   QStringLiteral("jan"), true);
        addHistory(dossier.HistoryHK, MakeDate(5, 2, 2026) + 0.25, QStringLiteral("Acceptant toegewezen"), 2, 1,
                   QStringLiteral("piet"), false);
        addHistory(dossier.HistoryHK, MakeDate(9, 2, 2026) + 0.75,
                   QStringLiteral("Offerte gereed\r\nZie de bijlage voor de voorwaarden."), 4, 3, QStringLiteral("piet"), true);
        dialog.fill(dossier.HistoryHK);
    }
    void select(std::initializer_list<int> someRows)
    {
        dialog.list()->clearSelection();
        for (int row : someRows)
            dialog.list()->topLevelItem(row)->setSelected(true);
    }
};

} // namespace

TEST_F(HistoryFixture, RowsShowNewestFirstWithStatusNamesAndSnapshotMark)
{
    fillThree();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Historie hypotheekberekening"));
    QTreeWidget *list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QStringList headers{"Datum", "TP acceptant", "HK acceptant", "TP Status", "HK Status", "Momentopname",
                              "Begeleidende informatie"};
    for (int i = 0; i < headers.size(); ++i)
        EXPECT_EQ(list->headerItem()->text(i), headers.at(i));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    const QTreeWidgetItem *newest = list->topLevelItem(0);
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colDatum), QStringLiteral("09-02-2026 18:00:00"));
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colTPAcceptant), QStringLiteral("tp-adviseur"));
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colHKAcceptant), QStringLiteral("piet"));
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colTPStatus), QStringLiteral("Offerte binnen"));
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colHKStatus), QStringLiteral("Offerte Gereed"));
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colSnapshot), QStringLiteral("Ja"));
    EXPECT_EQ(newest->text(TGeschiedenisDlg::colInfo), QStringLiteral("Offerte gereed"));
    EXPECT_EQ(list->topLevelItem(1)->text(TGeschiedenisDlg::colSnapshot), QStringLiteral("Nee"));
    EXPECT_EQ(list->topLevelItem(2)->text(TGeschiedenisDlg::colInfo), QStringLiteral("Aanvraag ontvangen"));
    dialog.setCalculation(QStringLiteral("de Vries"), QStringLiteral("Aankoop"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Historie  de Vries, Aankoop"));
}

TEST_F(HistoryFixture, DoubleClickShowsTheCompleteInformationOfOneRow)
{
    fillThree();
    select({0});
    emit dialog.list()->itemDoubleClicked(dialog.list()->topLevelItem(0), 0);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Begeleidende informatie betreffende \"piet\""));
    EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Offerte gereed\r\nZie de bijlage voor de voorwaarden."));
    // With two rows selected a double click shows nothing.
    select({0, 1});
    emit dialog.list()->itemDoubleClicked(dialog.list()->topLevelItem(0), 0);
    EXPECT_EQ(dialogs.count(), 1);
}

TEST_F(HistoryFixture, ShowDifferencesNeedsExactlyTwoSnapshotsAndGetsTheOlderFirst)
{
    NewDossierHistoryDataT *older = nullptr;
    NewDossierHistoryDataT *newer = nullptr;
    dialog.onShowDifferences = [&](NewDossierHistoryDataT &anOlder, NewDossierHistoryDataT &aNewer) {
        older = &anOlder;
        newer = &aNewer;
    };
    fillThree();
    QPushButton *button = dialog.btnVerschillen();
    EXPECT_FALSE(button->isEnabled()); // nothing selected
    select({0});
    EXPECT_FALSE(button->isEnabled());
    select({0, 1}); // row 1 carries no snapshot
    EXPECT_FALSE(button->isEnabled());
    select({0, 1, 2});
    EXPECT_FALSE(button->isEnabled());
    select({2, 0});
    ASSERT_TRUE(button->isEnabled());
    button->click();
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->Info.getValue(), QStringLiteral("Aanvraag ontvangen"));
    EXPECT_EQ(newer->HKStatus.getValue(), 4);
}

TEST_F(HistoryFixture, WithoutAComparisonTheButtonStaysDisabledAndTheDialogRunsThroughTheRunner)
{
    fillThree();
    select({0, 2});
    EXPECT_FALSE(dialog.btnVerschillen()->isEnabled());
    EXPECT_EQ(dialog.btnVerschillen()->toolTip(), TGeschiedenisDlg::kGeenVergelijking);
    ScopedFormRunnerT runner([](QDialog &aDialog) {
        const QString file = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
        if (!file.isEmpty()) {
            aDialog.show();
            EXPECT_TRUE(aDialog.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-historie.png"))));
        }
        static_cast<TGeschiedenisDlg &>(aDialog).btnOK()->click();
        return aDialog.result();
    });
    EXPECT_EQ(dialog.execute(), QDialog::Accepted);
    EXPECT_EQ(runner.shown().size(), 1);
}


// ---- lender selection -----------------------------------------------------------------------------

TEST(MaatschappijSelectie, RowsSortByTextAndTheCheckedOnesComeBack)
{
    TfrmMaatschappijSelectie dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Geldverstrekker Selectie"));
    dialog.addItem(QStringLiteral("Veldhoven Bank"), true, QStringLiteral("VB"));
    dialog.addItem(QStringLiteral("Kustlicht"), false, QStringLiteral("KL"));
    dialog.addItem(QStringLiteral("Oranjebank"), true, QStringLiteral("OB"));
    ASSERT_EQ(dialog.list()->count(), 3);
    EXPECT_EQ(dialog.list()->item(0)->text(), QStringLiteral("Kustlicht"));
    EXPECT_EQ(dialog.list()->item(2)->text(), QStringLiteral("Veldhoven Bank"));
    EXPECT_EQ(dialog.checkedKeys(), QStringList({QStringLiteral("OB"), QStringLiteral("VB")}));
    ScopedFormRunnerT runner([](QDialog &aDialog) {
        auto &selection = static_cast<TfrmMaatschappijSelectie &>(aDialog);
        selection.list()->item(0)->setCheckState(Qt::Checked);
        selection.btnAnnuleren()->click();
        return aDialog.result();
    });
    EXPECT_EQ(dialog.execute(), QDialog::Rejected);
    EXPECT_EQ(dialog.checkedKeys().size(), 3); // the caller ignores them after Annuleren
}

// ---- the non-life tab ------------------------------------------------------------------------------

TEST(BrowseSchadeTab, TheSixQuotationButtonsShowDisabledUntilTheServiceIsThere)
{
    TbrowseForm form;
    form.resize(1280, 800);
    form.show();
    QTabWidget *pages = form.pageController();
    int tab = -1;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->tabText(i) == QStringLiteral("Schade"))
            tab = i;
    ASSERT_GE(tab, 0);
    pages->setCurrentIndex(tab);
    QApplication::processEvents();
    const QList<QPushButton *> buttons = form.schadeButtons();
    ASSERT_EQ(buttons.size(), 6);
    const QStringList hints{"Autoverzekering tot 15.000 km", "Autoverzekering meer dan 15.000 km",
                            "Woonhuisverzekeringen (inboedel, glas, aansprakelijkheid, woonhuis)",
                            "Rechtsbijstandverzekering", "Doorlopende reisverzekering", "Veelgestelde vragen en antwoorden"};
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons.at(i)->text(), hints.at(i));
        EXPECT_FALSE(buttons.at(i)->isEnabled());
        EXPECT_EQ(buttons.at(i)->toolTip(), TbrowseForm::kSchadeNietIngesteld);
    }

    // Laid out: every control inside the tab, none on top of another.
    QWidget *page = pages->widget(tab);
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QPushButton *>(w) || qobject_cast<QLabel *>(w)))
            controls << w;
    ASSERT_GT(controls.size(), buttons.size());
    for (QWidget *w : controls) {
        const QRect place(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(place)) << w->objectName().toStdString();
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        for (QWidget *other : controls) {
            if (other != w && !w->isAncestorOf(other) && !other->isAncestorOf(w)) {
                EXPECT_FALSE(place.intersects(QRect(other->mapTo(page, QPoint(0, 0)), other->size())))
                    << w->objectName().toStdString() << " / " << other->objectName().toStdString();
            }
        }
    }

    const QString file = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(form.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-schade.png"))));
    }

    QStringList asked;
    form.setSchadeHandler([&](const QString &aKind) { asked << aKind; });
    for (QPushButton *button : buttons)
        EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(form.findChild<QLabel *>(QStringLiteral("lblSchadeNietBeschikbaar"))->isVisible());
    buttons.at(1)->click();
    EXPECT_EQ(asked, QStringList{buttons.at(1)->text()});
    form.hide();
}
