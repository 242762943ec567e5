#pragma once

// The controller of one wizard page: owns the page's view (made on first
// use), records that the page was modified, checks the format of a control
// when it is left, validates the page before it is left going forward, and
// offers the field checks with their fixed Dutch rule messages.
//
// The rule text a page passes to a check selects the check itself: a text
// that matches none of the fixed rules performs no check.

#include "ui/view/ViewFramework.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class NavigatorT;

// What a page needs of the wizard it is shown in.
class WizardPageHostT
{
public:
    virtual ~WizardPageHostT() = default;
    // The own message box, caption "Tarvo", warning icon, OK.
    virtual void ShowWarning(const QString &aText) = 0;
    // The wizard's required-field check.
    virtual bool GetRequiredCheck() const = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    virtual NavigatorT *GetNavigator() const { return nullptr; }
};

// Hands a page's view plane to the wizard window; owns the plane.
class WizardPageViewT
{
public:
    explicit WizardPageViewT(std::unique_ptr<ViewPlaneT> aPlane);
    virtual ~WizardPageViewT();
    ViewPlaneT &Plane() const { return *fPlane; }
    void ShowIn(QWidget *aContainer);
    void Detach();
    void SetRequiredCheck(bool anOn);

private:
    std::unique_ptr<ViewPlaneT> fPlane;
};

// The fixed rule messages of the field checks.
namespace WizardRules {
inline const QString kGroterDanNul = QStringLiteral("Het veld [%s] moet groter dan nul zijn.");
inline const QString kGroterOfGelijkNul = QStringLiteral("Het veld [%s] dient groter of gelijk aan nul te zijn.");
inline const QString kLeegOfGroterOfGelijkNul =
    QStringLiteral("Het veld [%s] dient leeg dan wel groter of gelijk aan nul te zijn.");
inline const QString kLeegOfGroterDanNul = QStringLiteral("Het veld [%s] dient leeg dan wel groter dan nul te zijn.");
inline const QString kTussen0En100 = QStringLiteral("Het veld [%s] moet tenminste liggen tussen 0 en 100.");
inline const QString kTenminste = QStringLiteral("Het veld [%s] moet tenminste %g zijn.");
inline const QString kBedragTenminste = QStringLiteral("Het bedrag in veld [%s] moet tenminste € %g zijn.");
inline const QString kDitVeldIngevuld = QStringLiteral("Dit veld dient ingevuld te worden.");
inline const QString kVeldIngevuld = QStringLiteral("Het veld [%s] dient ingevuld te worden.");
inline const QString kMaximaal = QStringLiteral("Het veld [%s] mag maximaal %g zijn.");
inline const QString kBedragMaximaal = QStringLiteral("Het bedrag in veld [%s] mag maximaal € %g zijn.");
// The rule with the name (and limit, as the program writes numbers) filled in;
// an empty required field, whichever of the two filled-in rules a check names,
// gets the one message of VerplichtVeld.h.
QString Format(const QString &aRule, const QString &aName, double aLimit = 0);
} // namespace WizardRules

class WizardPageControllerT
{
public:
    WizardPageControllerT();
    virtual ~WizardPageControllerT();
    WizardPageControllerT(const WizardPageControllerT &) = delete;
    WizardPageControllerT &operator=(const WizardPageControllerT &) = delete;

    // The page's view; created and bound once, on first use.
    WizardPageViewT &GetView();
    bool HasView() const { return fView != nullptr; }

    virtual void Changed(ControlAdapterT *anAdapter);
    virtual void ControlExit(ControlAdapterT *anAdapter);
    // The check before the page is left going forward.
    virtual bool Validate();
    virtual bool CheckPage() { return true; }
    // Whose field a control is on a page with a column per person ("de
    // cliënt", "de partner"); empty where the label names the field alone.
    // The required-field message names the person with it.
    virtual QString VeldVan(const ControlAdapterT &) { return {}; }
    // The label a control is named by in a message: its own label's text;
    // a page whose second column shares the first column's labels names
    // that column's controls by them.
    virtual QString VeldLabel(const ControlAdapterT &anAdapter);
    virtual bool CanLeave() { return true; }
    // Each time the page is shown.
    virtual void Activate();

    // True when the page says so itself (SetModified(true)), or when a
    // control reported a change and its value now differs from the one it
    // showed when the page was last shown, loaded or stored. A page only
    // looked at is not modified, whatever its controls reported while they
    // were filled or left.
    bool Modified() const;
    // False also takes the values shown now as the page's unchanged state.
    void SetModified(bool aValue);
    // The product whose picture the page header shows; empty without one.
    const QString &ProductKey() const { return fProductKey; }
    bool EnteredForward() const { return fEnteredForward; }
    void SetEnteredForward(bool aValue) { fEnteredForward = aValue; }
    WizardPageHostT *Host() const { return fHost; }
    // Set by the process that holds the page.
    void SetHost(WizardPageHostT *aHost) { fHost = aHost; }

    // Each passes, or shows the rule's message (focus to the control) and
    // gives false. A disabled, read-only or hidden control passes.
    bool CheckFloat(FloatControlAdapterT &anAdapter, const QString &aName, double aLimit, const QString &aRule);
    bool CheckInteger(IntegerControlAdapterT &anAdapter, const QString &aName, int aLimit, const QString &aRule);
    bool CheckText(StringControlAdapterT &anAdapter, const QString &aName, const QString &aRule);
    bool CheckChoice(EnumerationControlAdapterT &anAdapter, const QString &aName, const QString &aRule);

protected:
    virtual std::unique_ptr<WizardPageViewT> CreateView() = 0;
    virtual void BindView();
    // Shown as a warning through the wizard, then the focus goes to the
    // adapter's control. A page outside a wizard shows nothing.
    void ShowError(const QString &aText, SimpleDataControlAdapterT *anAdapter);
    void ShowErrorText(const QString &aText) { ShowError(aText, nullptr); }
    void BeginWait();
    void EndWait();
    NavigatorT *GetNavigator() const;
    // Shows the product's picture (file "EX/<name>" of the maker-layout
    // folder, the name from the product information) in the header of the
    // page form; a click on it opens the product's web page. An empty key,
    // an unknown product or a missing file shows no product picture; a
    // failing product lookup counts as unknown.
    void ShowProductImage(const QString &aProductKey);

private:
    bool fails(const QString &aText, SimpleDataControlAdapterT &anAdapter);
    // Puts back the header picture a product picture replaced.
    void removeProductImage();

    WizardPageHostT *fHost = nullptr;
    bool fModified = false;          // a control reported a change
    bool fModifiedByPage = false;    // the page itself said so
    QStringList fShownValues;        // the controls' values in the unchanged state
    QStringList ControlValues() const;
    void TakeShownValues();
    QString fProductKey;
    std::unique_ptr<WizardPageViewT> fView;
    bool fEnteredForward = true;
    // The click handler on the header picture while a product picture is
    // shown, and the picture it replaced.
    QPointer<QObject> fProductLink;
    QPixmap fPictureBefore;
};
