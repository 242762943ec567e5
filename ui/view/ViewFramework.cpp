#include "ui/view/ViewFramework.h"

#include <QLayout>

#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/ScreenScaling.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QColor panelColour()
{
    return QColor(0xE3, 0xF1, 0xFE);
}

} // namespace

ViewPlaneT::ViewPlaneT(QWidget *aForm, bool anOwnsForm, QString aPageCode)
    : fForm(aForm)
    , fOwnsForm(anOwnsForm)
    , fPageCode(std::move(aPageCode))
{
    if (aForm)
        fBasePanel = aForm->findChild<QWidget *>(QStringLiteral("basePanel"));
    restyle();
    ClearEdits();
    if (auto *form = qobject_cast<TbaseForm *>(aForm); form && anOwnsForm) {
        TitleCaption = AddCaption(form->titleLabel());
        DescriptionCaption = AddCaption(form->descriptionLabel());
        HeaderContainer = AddControl(ContainerControlAdapterT::make(form->pnlHeader(), nullptr, nullptr));
        ReferenceContainer = AddControl(ContainerControlAdapterT::make(form->referentiePanel(), nullptr, nullptr));
        form->lblFrmNummer()->setText(fPageCode);
        TitleCaption->SetCaption(QString());
        DescriptionCaption->SetCaption(QString());
    }
    if (aForm && IsDPIScalingActive())
        ScaleFormToDPI(aForm, false);
}

ViewPlaneT::~ViewPlaneT()
{
    // Adapters go before the form whose controls they refer to.
    fAdapters.clear();
    if (fOwnsForm && fForm)
        fForm->deleteLater();
}

void ViewPlaneT::restyle()
{
    if (!fForm)
        return;
    QColor content = QColor(240, 240, 240);
    if (auto *form = qobject_cast<TbaseForm *>(fForm.data()))
        content = form->GetSkinContentColor();
    for (TPanel *panel : fForm->findChildren<TPanel *>()) {
        panel->setAutoFillBackground(true);
        PaintControlBackground(panel, panelColour());
    }
    for (QPlainTextEdit *memo : fForm->findChildren<QPlainTextEdit *>())
        if (memo->isReadOnly())
            PaintControlBackground(memo, content);
}

void ViewPlaneT::ClearEdits()
{
    if (!fForm)
        return;
    for (QLineEdit *edit : fForm->findChildren<QLineEdit *>())
        if (edit->metaObject() == &QLineEdit::staticMetaObject && !qobject_cast<QComboBox *>(edit->parentWidget()))
            edit->clear();
}

void ViewPlaneT::addControl(std::unique_ptr<ControlAdapterT> anAdapter)
{
    if (!anAdapter)
        throw EASPControlAdapter(QStringLiteral("Unassigned adapter in ViewPlaneT.AddControl"));
    if (auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(anAdapter.get())) {
        // The relays look the view's events up at the moment of the event.
        simple->OnExit = [this](ControlAdapterT *aSender) {
            if (OnControlExit)
                OnControlExit(aSender);
        };
        simple->OnChange = [this](ControlAdapterT *aSender) {
            if (OnControlChange)
                OnControlChange(aSender);
        };
        simple->OnEnter = [this](ControlAdapterT *aSender) {
            if (OnControlEnter)
                OnControlEnter(aSender);
        };
    }
    anAdapter->PageCode = fPageCode;
    fAdapters.push_back(std::move(anAdapter));
}

ControlAdapterT *ViewPlaneT::getControls(int anIndex) const
{
    if (anIndex < 0 || anIndex >= int(fAdapters.size()))
        throw EListError(anIndex);
    return fAdapters[anIndex].get();
}

StringControlAdapterT *ViewPlaneT::AddString(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(StringControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

IntegerControlAdapterT *ViewPlaneT::AddInteger(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(IntegerControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

FloatControlAdapterT *ViewPlaneT::AddFloat(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(FloatControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

DateTimeControlAdapterT *ViewPlaneT::AddDateTime(QWidget *aControl, bool aWithDate, bool aWithTime,
                                                 QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(DateTimeControlAdapterT::make(aControl, aWithDate, aWithTime, aLabel, aSecondLabel));
}

DateTimeControlAdapterT *ViewPlaneT::AddDate(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddDateTime(aControl, true, false, aLabel, aSecondLabel);
}

BooleanControlAdapterT *ViewPlaneT::AddBoolean(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(BooleanControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

CaptionControlAdapterT *ViewPlaneT::AddCaption(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    if (!aControl)
        throw EASPControlAdapter(QStringLiteral("Unassigned control in ViewPlaneT.AddCaption"));
    return AddControl(CaptionControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

ListControlAdapterT *ViewPlaneT::AddList(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(ListControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

ActionControlAdapterT *ViewPlaneT::AddAction(QObject *aButtonOrAction)
{
    return AddControl(ActionControlAdapterT::make(aButtonOrAction));
}

ContainerControlAdapterT *ViewPlaneT::AddContainer(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
{
    return AddControl(ContainerControlAdapterT::make(aControl, aLabel, aSecondLabel));
}

void ViewPlaneT::ClearAll()
{
    for (auto &adapter : fAdapters)
        if (auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(adapter.get()))
            simple->Clear();
}

void ViewPlaneT::DisableAll()
{
    for (auto &adapter : fAdapters)
        adapter->SetEnabled(false);
}

void ViewPlaneT::EnableAll()
{
    for (auto &adapter : fAdapters)
        adapter->SetEnabled(true);
}

void ViewPlaneT::SetRequiredCheck(bool aFlag)
{
    fRequiredCheck = aFlag;
    for (auto &adapter : fAdapters)
        adapter->SetRequiredCheck(aFlag);
}

QWidget *ViewPlaneT::BasePanel() const
{
    if (!fForm)
        return nullptr;
    return fBasePanel ? fBasePanel.data() : fForm.data();
}

void ViewPlaneT::SetPanelVisible(bool aFlag)
{
    if (QWidget *panel = BasePanel())
        panel->setVisible(aFlag);
}

void ViewPlaneT::ShowIn(QWidget *aHost)
{
    QWidget *panel = BasePanel();
    if (!panel || !aHost)
        return;
    panel->setParent(aHost, Qt::Widget);
    // A host with a layout (the wizard's tab sheets) keeps the page filling
    // it when the window is resized; a bare host gets the page at its origin.
    if (QLayout *layout = aHost->layout()) {
        layout->addWidget(panel);
    } else {
        panel->move(0, 0);
        panel->resize(aHost->size());
    }
    panel->show();
    // The host's layout is placed again at once: while one page follows
    // another both stand in it for a moment, and a layout left to its next
    // round would keep the new page in the lower half of the sheet.
    if (QLayout *layout = aHost->layout())
        layout->activate();
    fShownIn = aHost;
}

void ViewPlaneT::TakeBack()
{
    QWidget *panel = BasePanel();
    if (!panel || !fShownIn)
        return;
    QWidget *host = fShownIn;
    if (panel == fForm)
        panel->setParent(nullptr, Qt::Window);
    else
        panel->setParent(fForm);
    panel->hide();
    if (QLayout *layout = host->layout())
        layout->activate();
    fShownIn = nullptr;
}
