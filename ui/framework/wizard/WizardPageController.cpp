#include "ui/framework/wizard/WizardPageController.h"

#include "core/base/Numbers.h"
#include "ui/framework/controls/ControlHelpers.h"

WizardPageViewT::WizardPageViewT(std::unique_ptr<ViewPlaneT> aPlane)
    : fPlane(std::move(aPlane))
{
}

WizardPageViewT::~WizardPageViewT() = default;

void WizardPageViewT::ShowIn(QWidget *aContainer)
{
    QWidget *panel = fPlane->BasePanel();
    SetRedrawSuspended(panel, true);
    try {
        fPlane->ShowIn(aContainer);
    } catch (...) {
        SetRedrawSuspended(panel, false);
        throw;
    }
    SetRedrawSuspended(panel, false);
}

void WizardPageViewT::Detach()
{
    QWidget *panel = fPlane->BasePanel();
    SetRedrawSuspended(panel, true);
    try {
        fPlane->TakeBack();
    } catch (...) {
        SetRedrawSuspended(panel, false);
        throw;
    }
    SetRedrawSuspended(panel, false);
}

void WizardPageViewT::SetRequiredCheck(bool anOn)
{
    fPlane->SetRequiredCheck(anOn);
}

QString WizardRules::Format(const QString &aRule, const QString &aName, double aLimit)
{
    QString text = aRule;
    text.replace(QStringLiteral("%s"), aName);
    text.replace(QStringLiteral("%g"), FloatToText(aLimit));
    return text;
}

WizardPageControllerT::WizardPageControllerT() = default;
WizardPageControllerT::~WizardPageControllerT() = default;

WizardPageViewT &WizardPageControllerT::GetView()
{
    if (!fView) {
        fView = CreateView();
        if (!fView)
            throw EASPControlAdapter(QStringLiteral("Unassigned view in WizardPageControllerT.GetView"));
        BindView();
    }
    return *fView;
}

void WizardPageControllerT::BindView()
{
    ViewPlaneT &plane = fView->Plane();
    // A page that set its own handlers keeps them.
    if (!plane.OnControlChange)
        plane.OnControlChange = [this](ControlAdapterT *anAdapter) { Changed(anAdapter); };
    if (!plane.OnControlExit)
        plane.OnControlExit = [this](ControlAdapterT *anAdapter) { ControlExit(anAdapter); };
}

void WizardPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    Q_UNUSED(anAdapter);
    fModified = true;
}

void WizardPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(anAdapter);
    if (!simple || simple->IsWellFormed())
        return;
    simple->SetFocus();
    ShowError(QStringLiteral("Het formaat is verkeerd."), simple);
}

bool WizardPageControllerT::Validate()
{
    if (!CheckPage())
        return false;
    if (!fHost || !fHost->GetRequiredCheck())
        return true;
    ViewPlaneT &plane = GetView().Plane();
    for (int i = 0; i < plane.getControlCount(); ++i) {
        ControlAdapterT *adapter = plane.getControls(i);
        auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(adapter);
        if (!simple || adapter->IsHighlighted() || !adapter->IsRequired() || !adapter->GetEnabled()
            || !adapter->GetVisible() || !simple->IsEmpty())
            continue;
        const QString message = adapter->CaptionAdapter()
            ? QStringLiteral("Het veld '") + adapter->CaptionAdapter()->GetCaption() + QStringLiteral("'")
                + QStringLiteral(" dient ingevuld te worden.")
            : QStringLiteral("Het veld waar de cursor zich in bevindt, dient ingevuld te worden.");
        ShowError(message, simple);
        return false;
    }
    return true;
}

void WizardPageControllerT::Activate()
{
    WizardPageViewT &view = GetView();
    view.SetRequiredCheck(fHost && fHost->GetRequiredCheck());
    ViewPlaneT &plane = view.Plane();
    // Re-applying the enabled state repaints the required fields.
    for (int i = 0; i < plane.getControlCount(); ++i) {
        ControlAdapterT *adapter = plane.getControls(i);
        adapter->SetEnabled(adapter->GetEnabled());
    }
    fModified = false;
}

void WizardPageControllerT::ShowError(const QString &aText, SimpleDataControlAdapterT *anAdapter)
{
    if (!fHost)
        return;
    fHost->ShowWarning(aText);
    if (!anAdapter)
        return;
    try {
        anAdapter->SetFocus();
    } catch (...) {
        // A control that cannot take the focus leaves it where it is.
    }
}

void WizardPageControllerT::BeginWait()
{
    if (fHost)
        fHost->BeginWait();
}

void WizardPageControllerT::EndWait()
{
    if (fHost)
        fHost->EndWait();
}

NavigatorT *WizardPageControllerT::GetNavigator() const
{
    return fHost ? fHost->GetNavigator() : nullptr;
}

bool WizardPageControllerT::fails(const QString &aText, SimpleDataControlAdapterT &anAdapter)
{
    ShowError(aText, &anAdapter);
    return false;
}

namespace {

bool skipped(const ControlAdapterT &anAdapter)
{
    return !anAdapter.GetEnabled() || anAdapter.IsReadOnly() || !anAdapter.GetVisible();
}

} // namespace

bool WizardPageControllerT::CheckFloat(FloatControlAdapterT &anAdapter, const QString &aName, double aLimit,
                                       const QString &aRule)
{
    using namespace WizardRules;
    if (skipped(anAdapter))
        return true;
    const bool empty = anAdapter.IsEmpty();
    const double value = anAdapter.GetValue();
    const QString message = Format(aRule, aName, aLimit);
    if (aRule == kGroterDanNul)
        return (!empty && value > 0) || fails(message, anAdapter);
    if (aRule == kGroterOfGelijkNul)
        return (!empty && value >= 0) || fails(message, anAdapter);
    if (aRule == kLeegOfGroterOfGelijkNul)
        return empty || value >= 0 || fails(message, anAdapter);
    if (aRule == kLeegOfGroterDanNul)
        return empty || value > 0 || fails(message, anAdapter);
    if (aRule == kTussen0En100)
        return (!empty && value >= 0 && value <= 100) || fails(message, anAdapter);
    if (aRule == kTenminste || aRule == kBedragTenminste)
        return (!empty && value >= aLimit) || fails(message, anAdapter);
    if (aRule == kDitVeldIngevuld || aRule == kVeldIngevuld)
        return !empty || fails(QStringLiteral("Het veld ") + aName + QStringLiteral(" mag niet leeg zijn."), anAdapter);
    if (aRule == kMaximaal || aRule == kBedragMaximaal)
        return (!empty && value <= aLimit) || fails(message, anAdapter);
    return true;
}

bool WizardPageControllerT::CheckInteger(IntegerControlAdapterT &anAdapter, const QString &aName, int aLimit,
                                         const QString &aRule)
{
    using namespace WizardRules;
    if (skipped(anAdapter))
        return true;
    const bool empty = anAdapter.IsEmpty();
    const int value = anAdapter.GetValue();
    const QString message = Format(aRule, aName, aLimit);
    if (aRule == kGroterDanNul)
        return (!empty && value > 0) || fails(message, anAdapter);
    if (aRule == kLeegOfGroterDanNul)
        return empty || value > 0 || fails(message, anAdapter);
    if (aRule == kGroterOfGelijkNul)
        return (!empty && value >= 0) || fails(message, anAdapter);
    if (aRule == kTenminste)
        return (!empty && value >= aLimit) || fails(message, anAdapter);
    if (aRule == kMaximaal)
        return (!empty && value <= aLimit) || fails(message, anAdapter);
    return true;
}

bool WizardPageControllerT::CheckText(StringControlAdapterT &anAdapter, const QString &aName, const QString &aRule)
{
    if (skipped(anAdapter) || aRule != WizardRules::kVeldIngevuld)
        return true;
    return (!anAdapter.IsEmpty() && !anAdapter.GetText().isEmpty())
        || fails(WizardRules::Format(aRule, aName), anAdapter);
}

bool WizardPageControllerT::CheckChoice(EnumerationControlAdapterT &anAdapter, const QString &aName,
                                        const QString &aRule)
{
    if (skipped(anAdapter) || aRule != WizardRules::kVeldIngevuld)
        return true;
    return (!anAdapter.IsEmpty() && anAdapter.GetValue() >= 0)
        || fails(WizardRules::Format(aRule, aName), anAdapter);
}
