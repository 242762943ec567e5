#pragma once

// The fixture of the page tests: the advice wizard as the program opens it,
// on a real dossier in a SQLite dossier database of its own, with the
// program's inventory steps on their tabs (a stand-in for the dossier tab,
// whose main page belongs to the shell), the program's own message dialog
// scripted and the clock fixed. A page test sets up the dossier, opens the
// wizard, walks to its page and acts as the adviser would: choosing entries,
// typing amounts, ticking boxes, pressing forward and back.

#include "tests/ui/advice/AdviceTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "pages/inventory/InventarisatieStappen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/advice/AdviceDossierModel.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace page_test {

// Stands in for the dossier's main page on the first tab: the test chooses
// the part of the dossier (its mode) before it goes forward.
class DossierStapT : public WizardPageControllerT, public AdviceMainPageT
{
protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, "NDM.0"));
    }
};

class PageWizardT
{
public:
    // The clock stands on the date; the dossier is new and saved.
    explicit PageWizardT(TDateTime aVandaag = MakeDate(14, 6, 2024) + 0.4) : fKlok(aVandaag) {}
    ~PageWizardT() { close(); }
    PageWizardT(const PageWizardT &) = delete;
    PageWizardT &operator=(const PageWizardT &) = delete;

    NewDossierDataT &dossier() const { return fStore.dossier(); }
    HuidigeSituatieDataT &hs() const { return dossier().HuidigeSituatie.getHuidigeSituatie(); }
    advice_test::DossierStoreT &store() { return fStore; }

    // Opens the advice wizard on the dossier for the mode, as the main page
    // does when the adviser picks a node: the mode, and the dossier's
    // stand-in calculation as the current one.
    void open(int aMode)
    {
        close();
        dossier().setDossierMode(std::uint8_t(aMode));
        dossier().setHuidigeBerekening(&dossier().getTijdelijkAdvies());
        auto situatie = std::make_unique<HuidigeSituatieProcessControllerT>();
        situatie->AddTab(tabInventarisatie, std::make_unique<DossierStapT>());
        AddInventarisatieStappen(*situatie);
        if (extraStappen)
            extraStappen(*situatie);
        AdviceServicesT services;
        services.save = [this] {
            ++saves;
            fStore.storage->save();
        };
        services.now = [] { return Now(); };
        services.userName = [] { return QStringLiteral("adviseur"); };
        fAdvice = std::make_unique<NewDossierAdviceT>(dossier());
        wizard =
            std::make_unique<HypotheekWizardControllerT>(*fAdvice, services, std::move(situatie));
        wizard->SetStorage(fStore.storage.get());
        wizard->SetLayoutFolder(fLayout.path());
        wizard->CreateView();
        run();
        dialogs.clear(); // the test folder has no logo
        saves = 0;
    }
    // Opens the wizard and goes forward from the dossier tab.
    void openAndEnter(int aMode)
    {
        open(aMode);
        forward();
    }
    // Opens the wizard and picks a step's tab, as the adviser does, past
    // whatever steps stand before it.
    void openOnTab(int aMode, int aTab)
    {
        open(aMode);
        wizard->SelectTabPage(aTab);
        run();
    }
    void close()
    {
        wizard.reset();
        fAdvice.reset();
    }
    // The dossier as it is stored now, read into the wizard's place: what a
    // later opening of the calculation sees.
    void reread()
    {
        close();
        fStore.reopen();
        ASSERT_TRUE(fStore.storage);
    }

    void run()
    {
        for (int guard = 0; wizard->PendingCommands() > 0 && guard < 1000; ++guard)
            QCoreApplication::processEvents();
        ASSERT_EQ(wizard->PendingCommands(), 0);
    }
    void forward()
    {
        wizard->PostAction(waForward);
        run();
    }
    void back()
    {
        wizard->PostAction(waBack);
        run();
    }
    template <class P> P *page() const { return dynamic_cast<P *>(wizard->CurrentPage()); }
    // The widget that has (or gets, when the window is active) the focus.
    QWidget *focus() const { return wizard->View()->focusWidget(); }
    // Going forward past the last step that exists asks whether the analysis
    // may be closed: the first question after the page was left.
    bool leftTheLastStep() const { return dialogs.texts().value(0) == kAfsluiten; }
    // The step on the tab was left: the wizard went on to a later tab, or
    // there was none and the analysis asked to be closed.
    bool leftTheStepOn(int aTab) const
    {
        return leftTheLastStep() || wizard->View()->GetSelectedTab() != aTab;
    }
    static inline const QString kAfsluiten =
        QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?");

    // The adviser's hand: each change goes the way a change on the screen
    // goes, through the adapter's change event to the page.
    static void choose(StringControlAdapterT &aList, const QString &aText)
    {
        const int at = aList.GetItems().indexOf(aText);
        ASSERT_GE(at, 0) << aText.toStdString() << " is not offered";
        aList.SetItemIndex(at);
        dynamic_cast<SimpleDataControlAdapterT &>(aList).DoChange();
    }
    static void choose(StringControlAdapterT &aList, int aYear)
    {
        choose(aList, QString::number(aYear));
    }
    static void type(FloatControlAdapterT &anAmount, double aValue)
    {
        anAmount.SetValue(aValue);
        anAmount.DoChange();
    }
    static void type(StringControlAdapterT &aText, const QString &aValue)
    {
        aText.SetText(aValue);
        aText.DoChange();
    }
    static void tick(BooleanControlAdapterT &aBox, bool aValue)
    {
        aBox.SetValue(aValue);
        aBox.DoChange();
    }

    ScriptedDialogServiceT dialogs;
    // Steps of other libraries a test places beside the inventory's.
    std::function<void(HuidigeSituatieProcessControllerT &)> extraStappen;
    std::unique_ptr<HypotheekWizardControllerT> wizard;
    int saves = 0;

private:
    ScopedClockOverrideT fKlok;
    advice_test::DossierStoreT fStore;
    QTemporaryDir fLayout;
    std::unique_ptr<NewDossierAdviceT> fAdvice;
};

// The texts of a list's entries.
inline QStringList entries(const StringControlAdapterT &aList)
{
    return aList.GetItems();
}

// The years a year list offers, without the empty entry.
inline QList<int> years(const StringControlAdapterT &aList)
{
    QList<int> result;
    for (const QString &entry : aList.GetItems())
        if (!entry.isEmpty())
            result << entry.toInt();
    return result;
}

} // namespace page_test
