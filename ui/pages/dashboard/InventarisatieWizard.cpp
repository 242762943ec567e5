#include "ui/pages/dashboard/InventarisatieWizard.h"

#include "ui/framework/advice/HypotheekWizardController.h"
#include "ui/framework/wizard/WizardView.h"

#include <QAction>
#include <QMenu>

namespace {

const QString kHDNMenu = QStringLiteral("&HDN");
constexpr int kHDNPaneel = 4;

class ProgrammaWizardT : public InventarisatieWizardT
{
public:
    explicit ProgrammaWizardT(HypotheekWizardControllerT &aWizard) : fWizard(aWizard) {}

    void ToonTab(int aTab, bool anAan) override
    {
        if (WizardViewT *view = fWizard.View())
            view->SetTabVisible(aTab, anAan && fWizard.Root().Situatie().HasTab(aTab));
    }
    void ZetTabCaption(int aTab, const QString &aCaption) override
    {
        if (WizardViewT *view = fWizard.View())
            view->SetTabCaption(aTab, aCaption);
    }
    void ZetHDN(bool anAan) override
    {
        fWizard.Dossier().SetHDNActief(anAan);
        WizardViewT *view = fWizard.View();
        if (!view)
            return;
        view->SetStatusPanel(kHDNPaneel, anAan ? HypotheekWizardControllerT::kHDNValidatieAan : QString());
        if (QMenu *menu = view->Menu(kHDNMenu))
            menu->menuAction()->setVisible(anAan);
    }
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
