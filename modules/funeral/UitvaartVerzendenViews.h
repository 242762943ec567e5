#pragma once

// Page UVZ.1, sending the application: one group per insurer that takes
// applications over the internet (NorthWest above, Caelesta below), each
// with its send button, the text that the application went out already and
// the text that it cannot go out yet (the two overlap; the page shows at
// most one), and the tick "Doorgaan naar de volgende pagina". The page's
// controller shows the group of the policy's insurer and hooks its send
// handler to both buttons.

#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class ActionControlAdapterT;
class BooleanControlAdapterT;
class CaptionControlAdapterT;
class ContainerControlAdapterT;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace UitvaartVerzendenTeksten {
// The group's title: " Aanvraag versturen naar " and the insurer.
inline const QString kGroep = QStringLiteral(" Aanvraag versturen naar ");
inline const QString kVerstuur = QStringLiteral("Verstuur !");
inline const QString kDoorgaan = QStringLiteral("Doorgaan naar de volgende pagina");
inline const QString kInternet = QStringLiteral("Voor versturen is toegang tot het internet benodigd !");
inline const QString kOnmogelijk = QStringLiteral(
    "Ga naar het begin van deze aanvraag (Gegevens Cliënt) en doorloop de hele aanvraag en vul alle ontbrekende "
    "gegevens in.");
// The sent text of an insurer ("NorthWest", "Caelesta").
QString VerstuurdTekst(const QString &aVerzekeraar);
} // namespace UitvaartVerzendenTeksten

class TfrmUitvaartVerzenden : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaartVerzenden(QWidget *aParent = nullptr);

    // One insurer's group and what it holds.
    struct GroepT
    {
        QGroupBox *pnl = nullptr;
        QPushButton *btnVerstuur = nullptr;
        QLabel *lblVerstuurd = nullptr;
        QLabel *lblVersturenOnmogelijk = nullptr;
        QLabel *imgLogo = nullptr;
        QLabel *lblInternet = nullptr;
    };
    GroepT NorthWest;
    GroepT Caelesta;
    QCheckBox *chkbxDoorgaan;

    // The group's place at the top of the page.
    static constexpr int kBoven = 8;

private:
    GroepT maakGroep(QWidget *aOuder, const QString &aNaam, const QString &aVerzekeraar, int aTop);
};

class UitvaartVerzendenViewPlaneT : public ViewPlaneT
{
public:
    UitvaartVerzendenViewPlaneT();
    TfrmUitvaartVerzenden &getForm() const { return *fForm; }

    BooleanControlAdapterT *chkbxDoorgaan;
    ContainerControlAdapterT *pnlVerzendenNW;
    ActionControlAdapterT *btnVerstuurNW;
    CaptionControlAdapterT *lblVerstuurdNW;
    CaptionControlAdapterT *lblVersturenNWOnmogelijk;
    // "Voor versturen is toegang tot het internet benodigd !", only while
    // there is a send to make.
    CaptionControlAdapterT *lblInternetNW;
    ContainerControlAdapterT *pnlVerzendenCaelesta;
    ActionControlAdapterT *btnVerstuurCaelesta;
    CaptionControlAdapterT *lblVerstuurdCaelesta;
    CaptionControlAdapterT *lblVersturenCaelestaOnmogelijk;

    // Shows or hides the insurer's group; a shown group moves to the top.
    void setNorthWestVisible(bool aVisible);
    void setCaelestaVisible(bool aVisible);

private:
    void toon(ContainerControlAdapterT &aGroep, QWidget &aPaneel, bool aVisible);

    TfrmUitvaartVerzenden *fForm;
};
