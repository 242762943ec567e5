// The create-dossier wizard at the two screens advisers have (a laptop of
// 1366 × 768, where it runs and where the wizard opens wholly on the screen
// on every page, and 1600 × 1000): with every choice of its start page ticked
// (the client and the partner with their finances, the current situation),
// for a client with a child, every page it brings asks no more room than the
// screen has and, laid out there, cuts off no label, column header or cell,
// shows no amount without its thousands point and no English word of the
// sweep's list.

#include "tests/ui/advice/DossierWizardTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelOnderpand.h"
#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"
#include "shell/dossier/DossierWizards.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/VensterSweepInvoer.h"

#include <QCheckBox>
#include <QPushButton>

#include <typeinfo>

using namespace dossier_wizard_test;

namespace {

class DossierAanmakenSweepLaptop : public ::testing::Test
{
protected:
    DossierAanmakenSweepLaptop() : fStorage(fDossiers.nieuw())
    {
        DossierDataT &d = PersoonsDossiersT::dossier(*fStorage);
        AnalyseAlgemeenDataT &alg = d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen();
        PersoonsGegevensFieldT &client = alg.ClientGegevens;
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.Voornaam.setValue(QStringLiteral("J."));
        client.Geslacht.setValue(0);
        client.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        client.Sofinummer.setValue(QStringLiteral("111222333"));
        client.Straat.setValue(QStringLiteral("Dorpsstraat"));
        client.Huisnummer.setValue(QStringLiteral("12"));
        client.Postcode.setValue(QStringLiteral("3511 AB"));
        client.Plaats.setValue(QStringLiteral("Utrecht"));
        client.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        client.HOKinderAantal.setValue(1);
        KindDataT &kind = alg.KinderenGegevens.addNew();
        kind.Roepnaam.setValue(QStringLiteral("Sanne"));
        kind.Achternaam.setValue(QStringLiteral("Jansen"));
        kind.Voorletters.setValue(QStringLiteral("S."));
        kind.GeboorteDatum.setValue(MakeDate(7, 7, 2015));
        d.HuidigWoonSituID.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
        // The partner the adviser adds, known by name already.
        d.addPartner();
        PersoonsGegevensFieldT &partner =
            d.personenID.getItems(1).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        partner.Achternaam.setValue(QStringLiteral("Visser"));
        partner.Voornaam.setValue(QStringLiteral("A."));
        partner.Geslacht.setValue(1);
        partner.GeboorteDatum.setValue(MakeDate(3, 3, 1987));
        // The wizard on its own: the questionnaire a program's start-up may
        // have installed in this process is not part of this walk.
        SetKlantProfielProcesMaker({});
        fWizard = new DossierAanmakenWizardControllerT(*fStorage);
        fWizard->SetLayoutFolder(fDossiers.layoutMap());
    }
    ~DossierAanmakenSweepLaptop() override
    {
        for (int i = 0; i < 20 && fWizard; ++i)
            QCoreApplication::processEvents();
        delete fWizard.data();
    }

    QString pagina() const
    {
        WizardPageControllerT *page = fWizard->CurrentPage();
        const QString code = page ? page->GetView().Plane().getPageCode() : QString();
        return code.isEmpty() && page ? QString::fromLatin1(typeid(*page).name()) : code;
    }
    void vink(const char *aVinkje, bool anAan) const
    {
        auto *box = fWizard->View()->findChild<QCheckBox *>(QString::fromLatin1(aVinkje));
        ASSERT_NE(box, nullptr) << aVinkje;
        if (box->isChecked() != anAan)
            box->click();
        EXPECT_EQ(box->isChecked(), anAan) << aVinkje;
    }
    // The page shown swept, then forward; the last page closes the wizard.
    void veegEnVerder(ModalScriptT &aScript)
    {
        const QString waar = QString::number(fBezocht.size() + 1) + QStringLiteral(" ") + pagina();
        page_layout::expectVensterPastOpBeide(*fWizard->View()->window(), QStringLiteral("Nieuw dossier ") + waar);
        const WizardPageControllerT *voor = fWizard->CurrentPage();
        if (!fBezocht.isEmpty() && voor == fVorige) {
            ADD_FAILURE() << "forward stays on " << waar.toStdString() << ": "
                          << fDialogs.texts().join(u'|').toStdString();
            fDialogs.addAnswer(IDYES);
            fWizard->View()->close();
            return;
        }
        fBezocht << pagina();
        fVorige = voor;
        // What the page will not go on without; the client rents, as the
        // dossier says, and so does the partner.
        venster_sweep::vulWatDePaginaVraagt(fWizard->CurrentPage(), 2);
        // One savings account counted, so that its page is swept as well,
        // typed as the page asks it.
        if (auto *aantallen = dynamic_cast<HSBestaandVermogenGegevensPageControllerT *>(fWizard->CurrentPage())) {
            aantallen->Plane().Aantal(0).SetValueByName(QStringLiteral("1"));
            aantallen->Plane().Aantal(0).DoChange();
        } else if (auto *tegoeden = dynamic_cast<BestaandVermogenPageControllerT *>(fWizard->CurrentPage())) {
            BestaandVermogenPolisViewPlaneT &p = tegoeden->Plane();
            p.getVermogenSoort(0).SetValueByName(QStringLiteral("Spaartegoed"));
            p.getVermogenSoort(0).DoChange();
            p.getOmschrijving(0).SetText(QStringLiteral("Spaarrekening"));
            p.getOmschrijving(0).DoChange();
            p.getEigenaar(0).SetValueByName(QStringLiteral("Beiden"));
            p.getEigenaar(0).DoChange();
            p.getHuidigeWaarde(0).SetValue(12500.0);
            p.getHuidigeWaarde(0).DoChange();
            p.getRendement(0).SetValue(0.5);
            p.getRendement(0).DoChange();
        }
        if (!fWizard->View()->ForwardButton()->isEnabled() || fBezocht.size() > 40) {
            fDialogs.addAnswer(IDYES);
            fWizard->View()->CloseButton()->click();
            return;
        }
        fWizard->PostAction(waForward);
        aScript.step([this, &aScript] { veegEnVerder(aScript); });
    }

    // Before the wizard's window is made.
    page_layout::LaptopVenstersT fLaptop;
    ScopedClockOverrideT fKlok{MakeDate(14, 6, 2024) + 0.4};
    PersoonsDossiersT fDossiers;
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    QPointer<DossierAanmakenWizardControllerT> fWizard;
    ScriptedDialogServiceT fDialogs;
    QStringList fBezocht;
    const WizardPageControllerT *fVorige = nullptr;
};

TEST_F(DossierAanmakenSweepLaptop, EveryPageOfTheWizardWithEveryChoiceFitsBothScreens)
{
    ModalScriptT script(fWizard);
    script.step([&] {
        vink("chkbxKlantprofiel", false);
        vink("chkbxPartner", true);
        vink("chkbxPartnerFinancien", true);
        vink("chkbxClientFinancien", true);
        vink("chkbxHuidigeSituatie", true);
        veegEnVerder(script);
    });
    script.run([&] { fWizard->ShowWizard(); });
    // The start, both persons, the child, the incomes, the housing and the name.
    EXPECT_GE(fBezocht.size(), 7) << fBezocht.join(u',').toStdString();
    EXPECT_TRUE(fBezocht.contains(QStringLiteral("DosEnd.1")) || fBezocht.size() > 7) << fBezocht.join(u',').toStdString();
    // The household's assets, once, with the savings page of the account counted.
    EXPECT_EQ(fBezocht.count(QStringLiteral("BV.0")), 1) << fBezocht.join(u',').toStdString();
    EXPECT_EQ(fBezocht.count(QStringLiteral("BV.2")), 1) << fBezocht.join(u',').toStdString();
}

} // namespace
