#include "pages/dashboard/InventarisatieWizard.h"

#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/WizardView.h"

#include <QSet>

namespace {

class ProgrammaWizardT : public InventarisatieWizardT
{
public:
    explicit ProgrammaWizardT(HypotheekWizardControllerT &aWizard) : fWizard(aWizard) {}

    // The dashboard switches the tabs of the parts of the advice; the other
    // tabs it may only show where the dossier's mode shows them too, so that
    // a calculation opened on its own keeps its own set of tabs.
    void ToonTab(int aTab, bool anAan) override
    {
        WizardViewT *view = fWizard.View();
        if (!view)
            return;
        static const QSet<int> schakelbaar = {tabKlantProfiel, tabDoelsparen,    tabLijfrente,
                                              tabBesparen,     tabEDR,           tabHDN,
                                              tabNTS,          tabPreResultaten, tabOrientatie};
        if (anAan && !schakelbaar.contains(aTab)) {
            TabsForModeInputT invoer;
            invoer.mode = fWizard.Dossier().DossierMode();
            if (!TabsForDossierMode(invoer).visible.contains(aTab))
                return;
        }
        view->SetTabVisible(aTab, anAan && fWizard.Root().Situatie().HasTab(aTab));
    }
    void ZetTabCaption(int aTab, const QString &aCaption) override
    {
        if (WizardViewT *view = fWizard.View())
            view->SetTabCaption(aTab, aCaption);
    }
    void ZetHDN(bool anAan) override { fWizard.ApplyHDNTile(anAan); }
    void ZetVerplichtCheck(bool anAan) override { fWizard.SetRequiredCheck(anAan); }
    // The advice wizard captions its window itself, by the dossier's mode
    // ("[Financieel advies: ...]" after the dossier's name); the dashboard's
    // shorter caption would drop the name.
    void ZetCaption(const QString &) override {}
    void VernieuwTabCaptions() override { fWizard.UpdateHypotheekTab(); }
    bool Bevestig(const QString &aVraag) override { return fWizard.Confirm(aVraag); }

private:
    HypotheekWizardControllerT &fWizard;
};

} // namespace

std::unique_ptr<InventarisatieWizardT> InventarisatieWizardVan(HypotheekWizardControllerT &aWizard)
{
    return std::make_unique<ProgrammaWizardT>(aWizard);
}
