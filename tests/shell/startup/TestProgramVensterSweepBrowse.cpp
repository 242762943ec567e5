// The browse window and the tools its menus open, at the two screens
// advisers have (a laptop of 1366 × 768 and 1600 × 1000): each opens wholly
// on the laptop's screen, where the suite runs, none asks more room than the
// screen has, and laid out there none cuts off a label, a
// column header or a cell, shows an amount without its thousands point or
// an English word of the sweep's list. The browse window on each of its tabs
// (the list of calculations, the intermediary's overview, the dossier and the
// non-life information tab "Schade"); the rate windows of "Rentes", the
// comparers of "Vergelijker", every tool of "Hulpberekeningen", the
// solar-panel tool of "Besparen" and the head-office choice of
// "Instellingen", each on every tab it has.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class ProgramBrowseSweepLaptop : public ProgramWizardTest
{
protected:
    ProgramBrowseSweepLaptop() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Dorpsstraat 21"), QStringLiteral("Pietersen"),
                        [](NewDossierDataT &dossier) {
                            AnalyseAlgemeenDataT &h =
                                dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
                            h.ClientGegevens.Achternaam.setValue(QStringLiteral("Pietersen"));
                            h.ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
                            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
                            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
                            item.Omschrijving.setValue(QStringLiteral("Aankoop Dorpsstraat"));
                            item.Ingangsdatum.setValue(MakeDate(1, 2, 2027));
                            item.ArrangementId.setValue(QStringLiteral("KL"));
                        });
    }

    // The windows shown now that the program opened on its own.
    static QSet<QWidget *> getoondeVensters()
    {
        QSet<QWidget *> vensters;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu *>(w))
                vensters.insert(w);
        return vensters;
    }

    // The menu's item chosen: the window it opens swept, modal or not, on
    // every tab; a window it left open closed. Returns how many were swept.
    int veegItem(const QString &aMenu, const QString &anItem)
    {
        QAction *actie = browse->form()->action(aMenu, anItem);
        EXPECT_NE(actie, nullptr) << anItem.toStdString();
        if (!actie)
            return 0;
        const QString naam = QString(aMenu + QStringLiteral(" - ") + anItem).remove(u'&');
        int geveegd = 0;
        const QSet<QWidget *> voor = getoondeVensters();
        {
            ScopedFormRunnerT runner([&](QDialog &aVenster) {
                aVenster.show();
                QApplication::processEvents();
                // Named with the window too: a tool's calculation may show
                // its results in a window of their own.
                const QString venster = naam + QStringLiteral(" (") + aVenster.objectName() + QLatin1Char(')');
                page_layout::expectVensterPastOpElkeTab(aVenster, venster);
                // And with what its calculation shows, every empty amount
                // typed as € 45.000.
                for (TQDWCustomNumEdit *bedrag : aVenster.findChildren<TQDWCustomNumEdit *>())
                    if (bedrag->isVisible() && bedrag->isEnabled() && !bedrag->isReadOnly() && bedrag->ShowCurrency() &&
                        !bedrag->EditValue()) {
                        bedrag->setEditValue(45000.0);
                        emit bedrag->editingFinished();
                    }
                for (QPushButton *knop : aVenster.findChildren<QPushButton *>())
                    if (knop->isVisible() && knop->isEnabled() &&
                        QString(knop->text()).remove(u'&').startsWith(QStringLiteral("Bereken"))) {
                        knop->click();
                        QApplication::processEvents();
                        page_layout::expectVensterPastOpBeide(aVenster, venster + QStringLiteral(" na ") +
                                                                              QString(knop->text()).remove(u'&'));
                        break;
                    }
                ++geveegd;
                aVenster.hide();
                return int(QDialog::Rejected);
            });
            actie->trigger();
            run();
        }
        for (QWidget *venster : getoondeVensters() - voor) {
            page_layout::expectVensterPastOpElkeTab(*venster, naam);
            ++geveegd;
            venster->close();
        }
        QApplication::processEvents();
        return geveegd;
    }

    DesktopOpenRecorderT fBureaublad;
    page_layout::LaptopVenstersT fLaptop;
};

TEST_F(ProgramBrowseSweepLaptop, TheBrowseWindowFitsBothScreensOnEveryTab)
{
    TbrowseForm &form = *browse->form();
    QTabWidget &tabs = *form.pageController();
    ASSERT_GE(tabs.count(), 4);
    QStringList bezocht;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (!tabs.isTabVisible(tab))
            continue;
        tabs.setCurrentIndex(tab);
        QApplication::processEvents();
        bezocht << tabs.tabText(tab);
        // The lists' cells are left out, their headers not: their columns
        // are the adviser's own (stored widths, "Kolommen instellen"), 150 px
        // to begin with, where a long description ends in "…".
        page_layout::expectVensterPastOpBeide(form, QStringLiteral("Browse - ") + QString(tabs.tabText(tab)).remove(u'&'),
                                              false);
    }
    EXPECT_TRUE(bezocht.contains(QStringLiteral("Schade"))) << bezocht.join(u'|').toStdString();
    EXPECT_TRUE(bezocht.contains(QStringLiteral("Dossier"))) << bezocht.join(u'|').toStdString();
}

// The rate windows, the comparers, the solar-panel tool and the choice of
// head offices.
TEST_F(ProgramBrowseSweepLaptop, TheRateWindowsAndComparersFitBothScreens)
{
    const std::pair<QString, QString> items[] = {
        {QStringLiteral("&Rentes"), QStringLiteral("Bekijk rentetarieven")},
        {QStringLiteral("&Rentes"), QStringLiteral("Bekijk aangekondigde rentewijzigingen")},
        {QStringLiteral("&Rentes"), QStringLiteral("Vergelijk rentetarieven")},
        {QStringLiteral("&Rentes"), QStringLiteral("Rentehistorie")},
        {QStringLiteral("Vergelijker"), QStringLiteral("Premievergelijker")},
        {QStringLiteral("Vergelijker"), QStringLiteral("Maandlasten")},
        {QStringLiteral("Besparen"), QStringLiteral("Bespaartool zonnepanelen")},
        {QStringLiteral("I&nstellingen"), QStringLiteral("Hoofdkantoren")},
    };
    for (const auto &[menu, item] : items)
        EXPECT_GE(veegItem(menu, item), 1) << item.toStdString() << ": " << dialogs.texts().join(u'|').toStdString();
}

// Every tool of "Hulpberekeningen".
TEST_F(ProgramBrowseSweepLaptop, TheToolsOfTheCalculationsMenuFitBothScreens)
{
    const QString hulp = QStringLiteral("H&ulpberekeningen");
    QMenu *menu = nullptr;
    for (QAction *actie : browse->form()->menuBar()->actions())
        if (actie->text() == hulp)
            menu = actie->menu();
    ASSERT_NE(menu, nullptr);
    int items = 0;
    for (QAction *actie : menu->actions()) {
        if (actie->isSeparator() || !actie->isVisible() || !actie->isEnabled())
            continue;
        ++items;
        dialogs.clear();
        EXPECT_GE(veegItem(hulp, actie->text()), 1)
            << actie->text().toStdString() << ": " << dialogs.texts().join(u'|').toStdString();
    }
    EXPECT_GE(items, 15);
}

} // namespace
