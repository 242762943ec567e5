#include "ui/wizard/WizardPageController.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/ControlHelpers.h"
#include "ui/controls/VeldInBeeld.h"
#include "ui/wizard/ProductInfoBron.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <functional>

namespace {

// Turns the header picture into a link while it shows a product: a left
// click runs the handler. Owned by the picture, so it goes with the form.
class ProductLinkT : public QObject
{
public:
    ProductLinkT(QLabel *aPicture, std::function<void()> aClick) : QObject(aPicture), fClick(std::move(aClick))
    {
        aPicture->installEventFilter(this);
        aPicture->setCursor(Qt::PointingHandCursor);
    }

    ~ProductLinkT() override
    {
        if (auto *picture = qobject_cast<QLabel *>(parent()))
            picture->unsetCursor();
    }

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override
    {
        if (aWatched == parent() && anEvent->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(anEvent)->button() == Qt::LeftButton) {
            fClick();
            return true;
        }
        return QObject::eventFilter(aWatched, anEvent);
    }

private:
    std::function<void()> fClick;
};

// The picture file of a product inside the maker-layout folder. The name
// comes from the product database; one that reaches outside the folder
// (a path, "..") gives none.
QString productPicturePath(const QString &aFileName)
{
    const QString name = aFileName.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String("..") || name == QLatin1String("."))
        return QString();
    const QString folder = EnvironmentInstellingenObjectT::getInstance().getLayoutMaatschappijFolder();
    return QDir(folder).filePath(QStringLiteral("EX/") + name);
}

} // namespace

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
    // An empty field reads alike whichever check finds it.
    if (aRule == kVeldIngevuld)
        return VerplichtVeldMelding(aName);
    QString text = aRule;
    text.replace(QStringLiteral("%s"), aName);
    // An amount's limit reads as the amount fields write it ("€ 62.373");
    // any other limit, a year among them, keeps its plain digits.
    text.replace(QStringLiteral("€ %g"), FormatBedragAlsNodigCenten(aLimit, true));
    text.replace(QStringLiteral("%g"), FloatToText(aLimit));
    return text;
}

WizardPageControllerT::WizardPageControllerT() = default;

QString WizardPageControllerT::VeldLabel(const ControlAdapterT &anAdapter)
{
    return anAdapter.CaptionAdapter() ? anAdapter.CaptionAdapter()->GetCaption() : QString();
}

WizardPageControllerT::~WizardPageControllerT()
{
    // The form may outlive the page; its picture must not keep our link.
    delete fProductLink.data();
}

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

namespace {

// The adapters whose value the page's unchanged state holds.
bool isValueAdapter(const ControlAdapterT *anAdapter)
{
    return dynamic_cast<const StringControlAdapterT *>(anAdapter) || dynamic_cast<const FloatControlAdapterT *>(anAdapter)
        || dynamic_cast<const IntegerControlAdapterT *>(anAdapter)
        || dynamic_cast<const DateTimeControlAdapterT *>(anAdapter)
        || dynamic_cast<const BooleanControlAdapterT *>(anAdapter)
        || dynamic_cast<const EnumerationControlAdapterT *>(anAdapter);
}

} // namespace

void WizardPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    fModified = true;
    // A button, list or grid changes what no value shows: always a change.
    if (!isValueAdapter(anAdapter))
        fModifiedByPage = true;
}

QStringList WizardPageControllerT::ControlValues() const
{
    QStringList values;
    if (!fView)
        return values;
    const ViewPlaneT &plane = fView->Plane();
    for (int i = 0; i < plane.getControlCount(); ++i) {
        const ControlAdapterT *adapter = plane.getControls(i);
        QString value;
        if (const auto *a = dynamic_cast<const StringControlAdapterT *>(adapter))
            value = a->GetText();
        else if (const auto *a = dynamic_cast<const FloatControlAdapterT *>(adapter))
            value = QString::number(a->GetValue(), 'g', 17);
        else if (const auto *a = dynamic_cast<const IntegerControlAdapterT *>(adapter))
            value = QString::number(a->GetValue());
        else if (const auto *a = dynamic_cast<const DateTimeControlAdapterT *>(adapter))
            value = QString::number(a->GetValue(), 'g', 17);
        else if (const auto *a = dynamic_cast<const BooleanControlAdapterT *>(adapter))
            value = a->GetValue() ? QStringLiteral("1") : QStringLiteral("0");
        else if (const auto *a = dynamic_cast<const EnumerationControlAdapterT *>(adapter))
            value = QString::number(a->GetValue());
        else
            continue;
        values << QString::number(i) + QLatin1Char('=') + value;
    }
    return values;
}

void WizardPageControllerT::TakeShownValues()
{
    try {
        fShownValues = ControlValues();
    } catch (...) {
        fShownValues.clear(); // unreadable: every reported change counts
    }
}

bool WizardPageControllerT::Modified() const
{
    if (fModifiedByPage)
        return true;
    if (!fModified)
        return false;
    if (fShownValues.isEmpty())
        return true;
    try {
        return ControlValues() != fShownValues;
    } catch (...) {
        return true;
    }
}

void WizardPageControllerT::SetModified(bool aValue)
{
    if (aValue) {
        fModifiedByPage = true;
        return;
    }
    fModified = false;
    fModifiedByPage = false;
    TakeShownValues();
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
        ShowError(VerplichtVeldMelding(VeldLabel(*adapter), VeldVan(*adapter)), simple);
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
    SetModified(false);
}

void WizardPageControllerT::ShowError(const QString &aText, SimpleDataControlAdapterT *anAdapter)
{
    if (!fHost)
        return;
    fHost->ShowWarning(aText);
    if (!anAdapter)
        return;
    // The field the message names is the one that takes the focus; on a
    // long page it may lie scrolled off the screen, so it is brought into
    // sight and outlined. The page's controls stand in the wizard's window,
    // not in its form: the field is found as the focus that moved.
    QList<QPair<QWidget *, QPointer<QWidget>>> voor;
    for (QWidget *venster : QApplication::topLevelWidgets())
        voor.append(qMakePair(venster, QPointer<QWidget>(venster->focusWidget())));
    try {
        anAdapter->SetFocus();
    } catch (...) {
        // A control that cannot take the focus leaves it where it is.
    }
    QWidget *veld = nullptr;
    for (const auto &[venster, focus] : voor)
        if (venster->focusWidget() && venster->focusWidget() != focus)
            veld = venster->focusWidget();
    // Unmoved, the focus names the field only when the adviser was in it
    // (not on the button that asked to go on).
    if (!veld) {
        veld = QApplication::focusWidget();
        if (auto *knop = qobject_cast<QAbstractButton *>(veld); knop && !knop->isCheckable())
            veld = nullptr;
    }
    if (veld) {
        BrengVeldInBeeld(veld);
        OmlijnVeld(veld);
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

void WizardPageControllerT::ShowProductImage(const QString &aProductKey)
{
    fProductKey.clear();
    removeProductImage();
    if (aProductKey.isEmpty())
        return;
    fProductKey = aProductKey;
    const QString path = productPicturePath(GetProductBitmap(aProductKey));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QPixmap picture;
    if (!picture.load(path))
        return;
    auto *form = qobject_cast<TbaseForm *>(GetView().Plane().Form());
    if (!form)
        return;
    fPictureBefore = form->imgDisplay()->pixmap();
    form->setPicture(picture);
    // The address is looked up when the picture is clicked, as the product
    // information may change while the page is open.
    fProductLink = new ProductLinkT(form->imgDisplay(), [key = aProductKey] { OpenWebPage(GetProductURL(key)); });
}

void WizardPageControllerT::removeProductImage()
{
    if (!fProductLink)
        return;
    QObject *picture = fProductLink->parent();
    delete fProductLink.data();
    for (QObject *owner = picture; owner; owner = owner->parent()) {
        if (auto *form = qobject_cast<TbaseForm *>(owner)) {
            form->setPicture(fPictureBefore);
            break;
        }
    }
    fPictureBefore = QPixmap();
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
        return !empty || fails(VerplichtVeldMelding(aName), anAdapter);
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
    return (!anAdapter.IsEmpty() && !anAdapter.GetText().isEmpty()) || fails(VerplichtVeldMelding(aName), anAdapter);
}

bool WizardPageControllerT::CheckChoice(EnumerationControlAdapterT &anAdapter, const QString &aName,
                                        const QString &aRule)
{
    if (skipped(anAdapter) || aRule != WizardRules::kVeldIngevuld)
        return true;
    return (!anAdapter.IsEmpty() && anAdapter.GetValue() >= 0) || fails(VerplichtVeldMelding(aName), anAdapter);
}
