#pragma once

// The road a new adviser takes to a household on a fresh office: the
// dossier manager's "Nieuw dossier maken", the start page's boxes (the
// client profile ticked off), then every page with "Volgende" until the name
// page, which is closed. A test describes the household: who the persons
// are, the client's salary, and what it types on the pages of its own
// subject (the savings, the home and its mortgage). The dossier window of
// the household stands open afterwards.

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/persons/PersoonForm.h"
#include "pages/persons/PersoonPage.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/DossierWizards.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardController.h"

#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace dossier_aanmaken_walk {

// One person as the person page is filled in (through its adapters); an
// empty marital status is left as the page proposes it.
struct PersoonT
{
    QString achternaam;
    QString voorletters;
    int geslacht = 0;
    TDateTime geboortedatum = 0;
    QString sofinummer;
    int woningSituatie = 2;
    QString burgerlijkeStaat;
};

// E. Bakker, born 1 June 1990, living in the home she names.
inline PersoonT bakker(int aWoningSituatie)
{
    return {.achternaam = QStringLiteral("Bakker"),
            .voorletters = QStringLiteral("E."),
            .geslacht = 1,
            .geboortedatum = MakeDate(1, 6, 1990),
            .sofinummer = QStringLiteral("123456782"),
            .woningSituatie = aWoningSituatie,
            .burgerlijkeStaat = {}};
}

struct HuishoudenT
{
    // The start page's boxes ticked besides the client, by object name
    // ("chkbxPartner", "chkbxClientFinancien", "chkbxHuidigeSituatie").
    std::vector<const char *> vinkjes;
    PersoonT client;
    std::optional<PersoonT> partner;
    // The client's job, on the income pages the wizard asks.
    std::optional<inkomen_invoer::BaanT> baan;
    // What the household types on any other page before "Volgende".
    std::function<void(WizardPageControllerT &)> anderePagina;
};

// What the wizard did: the codes of the pages it showed, in order, and the
// start page's choices as they stood when it was left.
struct AanmakenT
{
    QStringList bezocht;
    DossierKeuzesT keuzes;
};

inline QString meldingen(const ProgramWizardTest &aTest) { return aTest.dialogs.texts().join(QLatin1Char('|')); }

inline TfrmDossier *dossierVenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *venster = qobject_cast<TfrmDossier *>(w); venster && venster->isVisible())
            return venster;
    return nullptr;
}

// The program's start for these walks: the browse window with one dossier,
// the dossier manager first.
inline void startOpDossiers(ProgramWizardTest &aTest)
{
    EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
    aTest.startMetDossier(QStringLiteral("Andere klant"), QStringLiteral("Pietersen"), [](NewDossierDataT &) {});
}

inline void vulPersoon(PersoonPageControllerT &aPagina, const PersoonT &aPersoon)
{
    PersoonViewPlaneT &p = aPagina.Plane();
    p.Achternaam->SetText(aPersoon.achternaam);
    p.Voorletters->SetText(aPersoon.voorletters);
    p.Geslacht->SetValue(aPersoon.geslacht);
    p.Geboortedatum->SetValue(aPersoon.geboortedatum);
    p.Sofinummer->SetText(aPersoon.sofinummer);
    p.WoningSituatie->SetValue(aPersoon.woningSituatie);
    if (!aPersoon.burgerlijkeStaat.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::kies(*p.Form().cmbxBurgerlijkeStaat, aPersoon.burgerlijkeStaat));
    }
}

// The walk; every question the wizard asks on the way is answered "Nee".
inline void maakDossier(ProgramWizardTest &aTest, const HuishoudenT &aHuishouden, AanmakenT &anUitkomst)
{
    QPointer<DossierAanmakenWizardControllerT> aanmaken;
    dossier_wizard_test::ModalScriptT script;
    int stappen = 0;
    std::function<void()> pagina;
    pagina = [&] {
        ASSERT_LT(++stappen, 40) << "the walk never reached the name page: "
                                 << anUitkomst.bezocht.join('|').toStdString() << ' ' << meldingen(aTest).toStdString();
        WizardPageControllerT *huidig = aanmaken->CurrentPage();
        anUitkomst.bezocht << (huidig ? huidig->GetView().Plane().getPageCode() : QStringLiteral("geen"));
        if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(huidig)) {
            const bool client = persoon->IsClient();
            ASSERT_TRUE(client || aHuishouden.partner) << "a partner's page for a household without one";
            ASSERT_NO_FATAL_FAILURE(vulPersoon(*persoon, client ? aHuishouden.client : *aHuishouden.partner));
        } else if (auto *spec = dynamic_cast<SpecBox1Box3PageControllerT *>(huidig); spec && aHuishouden.baan) {
            inkomen_invoer::specificeer(*spec, 0, {*aHuishouden.baan});
        } else if (auto *loon = dynamic_cast<InkomenGegevensPageControllerT *>(huidig); loon && aHuishouden.baan) {
            ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typBaan(*loon, 0, *aHuishouden.baan));
        } else if (dynamic_cast<DossierNaamPageControllerT *>(huidig)) {
            aanmaken->View()->CloseButton()->click();
            return;
        } else if (huidig && aHuishouden.anderePagina) {
            ASSERT_NO_FATAL_FAILURE(aHuishouden.anderePagina(*huidig));
        }
        aTest.dialogs.addAnswer(IDNO);
        aanmaken->View()->ForwardButton()->click();
        script.step(pagina);
    };
    script.step([&] {
        aanmaken = dynamic_cast<DossierAanmakenWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(aanmaken);
        script.setWizard(aanmaken);
        auto *start = dynamic_cast<DossierAanmakenPageControllerT *>(aanmaken->CurrentPage());
        ASSERT_NE(start, nullptr);
        std::vector<const char *> vinkjes{"chkbxKlantprofiel"};
        vinkjes.insert(vinkjes.end(), aHuishouden.vinkjes.begin(), aHuishouden.vinkjes.end());
        for (const char *vinkje : vinkjes) {
            auto *box = aanmaken->View()->findChild<QCheckBox *>(QString::fromLatin1(vinkje));
            ASSERT_NE(box, nullptr) << vinkje;
            box->click();
        }
        anUitkomst.keuzes = start->Keuzes();
        aanmaken->View()->ForwardButton()->click();
        script.step(pagina);
    });
    auto *nieuw = aTest.browse->form()->dossierPanel()->findChild<QPushButton *>(QStringLiteral("btnNewDossier"));
    ASSERT_NE(nieuw, nullptr);
    script.run([&] { nieuw->click(); });
}

// The household's first calculation, "Nieuwe hypotheekberekening" from its
// dossier window: the test's wizard stands on the calculation's first page.
inline void nieuweBerekening(ProgramWizardTest &aTest)
{
    TfrmDossier *venster = dossierVenster();
    ASSERT_NE(venster, nullptr) << meldingen(aTest).toStdString();
    aTest.dialogs.clear();
    venster->actie(QStringLiteral("Berekeningen|Nieuwe hypotheekberekening"))->trigger();
    aTest.wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
    ASSERT_TRUE(aTest.wizard) << meldingen(aTest).toStdString();
    aTest.run();
}

} // namespace dossier_aanmaken_walk
