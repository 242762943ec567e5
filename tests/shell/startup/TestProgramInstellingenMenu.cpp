// In the running program the settings menu reaches every settings dialog:
// "&Grondslagen", "&Functionaliteit", "&Makelaar", "&Notaris",
// "&Inkoopcombinaties" and "Instellingen &website" (against a local settings
// service started here).

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Registry.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/office/InstellingFunctionaliteit.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "shell/office/KlantProfielVragenDialogen.h"
#include "shell/office/WebsiteInstellingen.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/shell/office/PorlaTestServer.h"
#include "tests/shell/startup/KantoorProgrammaTestSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kInstellingenMenu = QStringLiteral("I&nstellingen");

// A product-scope setting set for one test and put back when it ends: the
// tests after it in the same program read the same settings store.
class ScopedInstellingT
{
public:
    ScopedInstellingT(const QString &aNaam, const QString &aWaarde)
        : fNaam(aNaam)
        , fVorige(register_().readString(aNaam))
    {
        register_().writeString(aNaam, aWaarde);
    }
    ~ScopedInstellingT()
    {
        if (fVorige)
            register_().writeString(fNaam, *fVorige);
        else
            register_().deleteValue(fNaam);
    }

private:
    static RegistryT &register_() { return EnvironmentInstellingenObjectT::getInstance().getRegistry(true, true); }
    QString fNaam;
    std::optional<QString> fVorige;
};

} // namespace

TEST(ProgramInstellingenMenu, EachSettingsDialogOpensFromItsMenuItem)
{
    ScriptedDialogServiceT dialogs;
    porlatest::PorlaTestServerT porla;
    porla.antwoorden[QStringLiteral("isLockedBy")] = QStringLiteral("false");
    porla.antwoorden[QStringLiteral("readInstellingenXML")] = QStringLiteral("<Dravelin><Versie>1</Versie></Dravelin>");
    const ScopedInstellingT adres(PorlaWebservice::kAdresInstelling, porla.adres());
    const ScopedInstellingT klantcode(QStringLiteral("Klantcode"), QStringLiteral("K-7"));

    DefaultStartupServicesT services;
    DossierBrowseControllerT *controller = openKantoorProgramma(services, QStringLiteral("Beheer"), true);
    ASSERT_NE(controller, nullptr);
    const struct {
        const char *item;
        const char *form;
    } items[] = {
        {"&Grondslagen", "TfrmHypInstellingen"},
        {"&Functionaliteit", "TfrmInstellingFunctionaliteit"},
        {"&Makelaar", "TMakelaar"},
        {"&Notaris", "TNotaris"},
        {"&Inkoopcombinaties", "TInkoopCombinatie"},
        {"Instellingen &website", "TfrmKantoorInstellingen"},
    };
    for (const auto &i : items) {
        SCOPED_TRACE(i.item);
        QAction *item = controller->form()->action(kInstellingenMenu, QString::fromUtf8(i.item));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        ASSERT_TRUE(item->isEnabled());
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            // As the adviser sees it: every group holds its controls.
            aForm.show();
            if (auto *tabs = aForm.findChild<QTabWidget *>()) {
                for (int t = 0; t < tabs->count(); ++t) {
                    if (!tabs->isTabVisible(t))
                        continue;
                    tabs->setCurrentIndex(t);
                    QCoreApplication::processEvents();
                    page_layout::expectTidy(tabs->currentWidget()->findChildren<QGroupBox *>());
                }
            } else {
                QCoreApplication::processEvents();
                page_layout::expectTidy(aForm.findChildren<QGroupBox *>());
            }
            aForm.reject();
            return aForm.result();
        });
        item->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QString::fromLatin1(i.form)});
    }
    // The website settings were fetched with the lock and, cancelled, released.
    EXPECT_EQ(porla.operaties(), (QStringList{QStringLiteral("isLockedBy"), QStringLiteral("readInstellingenXML"),
                                              QStringLiteral("unlockInstellingen")}))
        << porla.operaties().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(porla.aanroepen.value(0).argumenten.value(QStringLiteral("aLicentieCode")), QStringLiteral("K-7"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    sluitKantoorProgramma();
}

TEST(ProgramInstellingenMenu, TheClientProfileQuestionsOpenWithTheShippedDemonstrationQuestions)
{
    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    DossierBrowseControllerT *controller = openKantoorProgramma(services, QStringLiteral("Beheer"), true);
    ASSERT_NE(controller, nullptr);
    QAction *item = controller->form()->action(kInstellingenMenu, QStringLiteral("Klantprofiel - Vragen definities..."));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    ASSERT_TRUE(item->isEnabled());
    QStringList vragen;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *lijst = qobject_cast<TfrmKlantProfMainVragen *>(&aForm)) {
            aForm.show();
            QCoreApplication::processEvents();
            for (int r = 0; r < lijst->lvVragen->topLevelItemCount(); ++r)
                vragen << lijst->lvVragen->topLevelItem(r)->text(1) + QLatin1Char('|') +
                              lijst->lvVragen->topLevelItem(r)->text(2);
            const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
            if (!file.isEmpty()) {
                EXPECT_TRUE(aForm.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-vragen.png"))));
            }
            // A demonstration question opened as the adviser does.
            lijst->lvVragen->setCurrentItem(lijst->lvVragen->topLevelItem(1));
            lijst->btnWijzig->click();
        } else if (auto *vraag = qobject_cast<TfrmKlantProfEditVraag *>(&aForm)) {
            aForm.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(vraag->lvAntwoorden->topLevelItemCount(), 3);
            const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
            if (!file.isEmpty()) {
                EXPECT_TRUE(aForm.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-vraag.png"))));
            }
        }
        aForm.reject();
        return aForm.result();
    });
    item->trigger();
    EXPECT_EQ(runner.shown(), (QStringList{QStringLiteral("frmKlantProfMainVragen"), QStringLiteral("frmKlantProfEditVraag")}));
    ASSERT_EQ(vragen.size(), 4) << vragen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(vragen[0], QStringLiteral("Algemeen|Hoe wilt u bij voorkeur door ons geïnformeerd worden?"));
    EXPECT_EQ(vragen[1], QStringLiteral("Doelstellingen|Wat is het belangrijkste doel van uw financiering?"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    sluitKantoorProgramma();
}

TEST(ProgramInstellingenMenu, WithoutRightsTheOfficeItemsHideButTheCombinationsStay)
{
    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    DossierBrowseControllerT *controller = openKantoorProgramma(services, QStringLiteral("Medewerker"), false);
    ASSERT_NE(controller, nullptr);
    for (const char *verborgen : {"&Makelaar", "&Notaris"}) {
        QAction *item = controller->form()->action(kInstellingenMenu, QString::fromLatin1(verborgen));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isVisible()) << verborgen;
    }
    QAction *combinaties = controller->form()->action(kInstellingenMenu, QStringLiteral("&Inkoopcombinaties"));
    ASSERT_NE(combinaties, nullptr);
    EXPECT_TRUE(combinaties->isVisible());
    // The functionality settings open, without their tabs.
    QAction *functionaliteit = controller->form()->action(kInstellingenMenu, QStringLiteral("&Functionaliteit"));
    ASSERT_NE(functionaliteit, nullptr);
    bool tabsZichtbaar = true;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *f = qobject_cast<TfrmInstellingFunctionaliteit *>(&aForm))
            tabsZichtbaar = f->pageControl->isTabVisible(0);
        aForm.reject();
        return aForm.result();
    });
    functionaliteit->trigger();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmInstellingFunctionaliteit")});
    EXPECT_FALSE(tabsZichtbaar);
    sluitKantoorProgramma();
}
