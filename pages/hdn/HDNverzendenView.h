#pragma once

// The send page of the HDN process ("HDN.4"): above, the purchasing
// combination, the REAAL extranet and the intermediary-number groups; in
// the middle a scroll box with one panel per channel through which an
// application leaves the office; at the bottom "Doorgaan naar de volgende
// pagina". The controller (HDNVerzendenPage.h) only touches the page
// through the view's adapters and its show operations.
//
// The channel panels stand top-aligned in the scroll box and every show or
// hide moves its panel to the top, so the panel changed last stands first;
// the controller's order of calls makes the order on screen.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <array>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The channels of the scroll box other than the send group.
enum class HDNKanaalT
{
    WelkeFD,
    Elements,
    Assistent,
    OnlinePro,
    AssuPro,
    DAK,
    VUN,
    NationaleWaarborg,
    ToDo,
    Hoofdkantoor,
};
inline constexpr int kHDNKanalen = 10;

class TfrmHDNverzenden : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHDNverzenden(QWidget *aParent = nullptr);

    QWidget *control(const QString &aNaam) const;
    QScrollArea *ScrollBox1() const { return fScrollBox; }
    // The panels of the scroll box from top to bottom, visible ones only.
    QStringList ZichtbarePanelen() const;
    // Places the panel first in the scroll box.
    void NaarBoven(QWidget *aPaneel);

private:
    PageFormControlsT fBoven;
    QHash<QString, QWidget *> fControls;
    QScrollArea *fScrollBox = nullptr;
    QVBoxLayout *fKanalen = nullptr;
};

class HDNverzendenViewPlaneT : public ViewPlaneT
{
public:
    HDNverzendenViewPlaneT();
    TfrmHDNverzenden &Form() const { return *fForm; }

    // One channel's panel with its button and labels; a channel without an
    // already-sent text or a not-possible text has none.
    struct KanaalAdaptersT
    {
        ContainerControlAdapterT *paneel = nullptr;
        ActionControlAdapterT *knop = nullptr;
        CaptionControlAdapterT *verzonden = nullptr;
        CaptionControlAdapterT *onmogelijk = nullptr;
        QWidget *widget = nullptr; // the panel itself, for its place
    };

    ActionControlAdapterT *HDNAanmaken;
    ActionControlAdapterT *Backoffice;
    ActionControlAdapterT *TotalGiro;
    ActionControlAdapterT *HDNLevenAanmaken;
    ContainerControlAdapterT *Verzenden;
    CaptionControlAdapterT *NoSend;
    BooleanControlAdapterT *Doorgaan;
    BooleanControlAdapterT *InkComHDNAanvraag;
    StringControlAdapterT *InkComBedrijfsNaam;
    ContainerControlAdapterT *InkComGroep;
    BooleanControlAdapterT *OverruleTPnummer;
    StringControlAdapterT *OverruleTPnummerEdit;
    ContainerControlAdapterT *OverruleTPGroep;
    BooleanControlAdapterT *ExtranetMijnREAAL;
    ContainerControlAdapterT *ExtranetMijnREAALGroep;
    // The head office's extra parts: its error label and its list.
    CaptionControlAdapterT *HKFout;
    StringControlAdapterT *Hoofdkantoren;

    KanaalAdaptersT &Kanaal(HDNKanaalT aKanaal) { return fKanalen[size_t(aKanaal)]; }

    // The send group shows by aGroep; its four buttons by aKnoppen, and
    // "Verzenden is nu niet mogelijk." with its explanation exactly when the
    // buttons are hidden. The group is placed at the top.
    virtual void ShowSendGroup(bool aKnoppen, bool aGroep);
    virtual void ShowInkoopCombinatie(bool aZichtbaar);
    virtual void ShowOverruleTPNummer(bool aZichtbaar);
    virtual void ShowExtranetMijnREAAL(bool aZichtbaar);
    // The panel operation of every channel: shows or hides the panel and
    // places it at the top (Elements, Assistent and OnlinePro also their
    // button and label, which the caller sets again afterwards).
    virtual void ShowKanaal(HDNKanaalT aKanaal, bool aZichtbaar);
    // The head office's picture from that file; hidden without one. False
    // when the file is no picture.
    bool ShowHoofdkantoorLogo(const QString &aBestand);
    bool HoofdkantoorLogoZichtbaar() const;

private:
    TfrmHDNverzenden *fForm;
    std::array<KanaalAdaptersT, kHDNKanalen> fKanalen{};
};
