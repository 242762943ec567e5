#pragma once

// The adviser sets up an outside party as a new office does: from the
// browse window's "I&nstellingen|&Kantoor" into the office settings, on
// each field's tab, the text typed key by key, OK. The walks use it where
// a party's address is the only thing the test must give (its stand-in
// runs on a free port). The adviser is logged in as the administrator the
// installation made ("Admin"), who alone sees the menu item.

#include "shell/browse/BrowseForm.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kantoor_walk {

struct InvoerT
{
    QLineEdit *TfrmKantoorInstellingen::*veld;
    QString tekst;
};

using KeuzeT = QRadioButton *TfrmKantoorInstellingen::*;

// Shows the tab that holds aVeld.
inline void naarTabVan(TfrmKantoorInstellingen &aForm, QWidget *aVeld)
{
    for (int i = 0; i < aForm.pageControl->count(); ++i)
        if (aForm.pageControl->widget(i)->isAncestorOf(aVeld))
            aForm.pageControl->setCurrentIndex(i);
    QCoreApplication::processEvents();
    EXPECT_TRUE(aVeld->isVisible() && aVeld->isEnabled()) << aVeld->objectName().toStdString();
}

// True when the dialog opened from the menu and stored what was typed and
// the choices clicked.
inline bool typInKantoorInstellingen(TbrowseForm &aBrowse, const std::vector<InvoerT> &someInvoer,
                                     const std::vector<KeuzeT> &someKeuzes = {})
{
    QAction *item = aBrowse.action(QStringLiteral("I&nstellingen"), QStringLiteral("&Kantoor"));
    EXPECT_NE(item, nullptr);
    if (!item || !item->isVisible() || !item->isEnabled()) {
        ADD_FAILURE() << "the office settings are not on the menu";
        return false;
    }
    bool opgeslagen = false;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto *form = qobject_cast<TfrmKantoorInstellingen *>(&aForm);
        if (!form)
            return aForm.result();
        form->show();
        for (const InvoerT &invoer : someInvoer) {
            QLineEdit *veld = form->*invoer.veld;
            naarTabVan(*form, veld);
            veld->setFocus();
            veld->selectAll();
            QTest::keyClick(veld, Qt::Key_Delete);
            QTest::keyClicks(veld, invoer.tekst);
        }
        for (KeuzeT keuze : someKeuzes) {
            QRadioButton *knop = form->*keuze;
            naarTabVan(*form, knop);
            QTest::mouseClick(knop, Qt::LeftButton, {}, QPoint(4, knop->height() / 2));
            EXPECT_TRUE(knop->isChecked()) << knop->objectName().toStdString();
        }
        // The last tab typed on, as a picture beside TARVO_PAGES_SCREENSHOT.
        if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
            const QString tab = form->pageControl->tabText(form->pageControl->currentIndex()).replace(' ', '-');
            EXPECT_TRUE(form->grab().save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-kantoor-") + tab + QStringLiteral(".png"))));
        }
        form->btnOK->click();
        opgeslagen = form->result() == QDialog::Accepted;
        return form->result();
    });
    item->trigger();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmKantoorInstellingen")});
    return opgeslagen;
}

} // namespace kantoor_walk
