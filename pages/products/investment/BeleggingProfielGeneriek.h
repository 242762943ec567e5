#pragma once

// The investor-profile questionnaire of a provider (BPG.1): the questions of
// the product database's definition for a profile code on up to four pages
// of seven, the chosen answers read from and written into the object the
// questionnaire is bound to (an investment account, a mixed insurance or a
// calculation item) together with the profile the answers score. The
// provider processes run it as their first child; the mixed-insurance
// process runs it for the products that ask for a profile.

#include "core/base/Exceptions.h"
#include "pages/support/PlanePageController.h"
#include "products/records/BeleggingsProfiel.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class DataObjectT;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A questionnaire bound to an object it cannot read or write.
class BeleggingProfielGeneriekE : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

inline constexpr int kBeleggingProfielVragenPerPagina = 7;
inline constexpr int kBeleggingProfielPaginas = 4;

class TfrmBeleggingsProfielGeneriek : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBeleggingsProfielGeneriek(QWidget *aParent = nullptr);

    // One question slot: its panel, group box, extra-text label and answers.
    struct VraagVakT
    {
        QFrame *panel = nullptr;
        QGroupBox *groep = nullptr;
        QLabel *label = nullptr;
        QComboBox *combo = nullptr;
    };
    const VraagVakT &vak(int aSlot) const { return fVakken[size_t(aSlot)]; }

    QGroupBox *grAlgemeneTekst;
    QLabel *lblAlgemeneTekst;
    QFrame *PanelAEGONfondsvraag;
    QPushButton *btnInfo;

    // Moves the fund panel directly below a slot's panel.
    void PlaatsFondsPanelOnder(int aSlot);

private:
    std::array<VraagVakT, kBeleggingProfielVragenPerPagina> fVakken;
    QVBoxLayout *fStapel;
};

class BeleggingProfielGeneriekViewPlaneT : public ViewPlaneT
{
public:
    BeleggingProfielGeneriekViewPlaneT();
    TfrmBeleggingsProfielGeneriek &getForm() const { return *fForm; }

    // By slot 0..6.
    ContainerControlAdapterT *getPanelVoorVraag(int aSlot) const { return fPanels[size_t(aSlot)]; }
    ContainerControlAdapterT *getGroupVoorBoxVraag(int aSlot) const { return fGroepen[size_t(aSlot)]; }
    CaptionControlAdapterT *getLabelVoorVraag(int aSlot) const { return fLabels[size_t(aSlot)]; }
    StringControlAdapterT *getComboVoorBoxVraag(int aSlot) const { return fCombos[size_t(aSlot)]; }
    // Shows the fund panel below the slot's panel.
    void PlaatsFondsPanel(int aSlot) { fForm->PlaatsFondsPanelOnder(aSlot); }

    CaptionControlAdapterT *AlgemeneTekst;
    ContainerControlAdapterT *FondsPanel;
    ActionControlAdapterT *btnInfo;

private:
    TfrmBeleggingsProfielGeneriek *fForm;
    std::array<ContainerControlAdapterT *, kBeleggingProfielVragenPerPagina> fPanels{};
    std::array<ContainerControlAdapterT *, kBeleggingProfielVragenPerPagina> fGroepen{};
    std::array<CaptionControlAdapterT *, kBeleggingProfielVragenPerPagina> fLabels{};
    std::array<StringControlAdapterT *, kBeleggingProfielVragenPerPagina> fCombos{};
};

// One page of the questionnaire: questions 7 × (n − 1) + 1 up to 7 × n.
class BeleggingProfielGeneriekPageControllerT : public PlanePageControllerT<BeleggingProfielGeneriekViewPlaneT>
{
public:
    static const QString kInfoTekst;

    explicit BeleggingProfielGeneriekPageControllerT(int aPaginaNummer);

    int PaginaNummer() const { return fPaginaNummer; }
    // Binds the page to the definition and to an account, mixed insurance or
    // calculation item, and shows the answers the object holds. Another
    // object raises BeleggingProfielGeneriekE.
    void display(const QString &aProfielCode, BeleggingsProfielDataT *aDefinitie, DataObjectT *anObject);
    // The page's answers and the profile they score into the object.
    void store(DataObjectT *anObject);

    // The framework's activation, then the questionnaire's header texts.
    void Activate() override;
    bool Validate() override;
    // The "Info" button.
    void ToonInfo();

    // The first and last question (0-based, last excluded) of the page.
    int EersteVraag() const;
    int EindVraag() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void DoDisplay();

private:
    BeleggingsProfielVraagDataT *vraag(int aSlot) const;
    // Slot combos into the chosen answers of the page's questions.
    void neemKeuzesOver();
    QString antwoordenVanObject() const;
    bool isInfoObject() const;
    void toonKoppen();

    int fPaginaNummer;
    QString fProfielCode;
    BeleggingsProfielDataT *fDefinitie = nullptr;
    DataObjectT *fObject = nullptr;
};

// Loads the definition of a profile code; the product database's by default.
using BeleggingProfielLaderT = std::function<bool(const QString &aProfielCode, BeleggingsProfielDataT &aDefinitie)>;

class BeleggingProfielGeneriekProcessControllerT : public SerialProcessControllerT
{
public:
    explicit BeleggingProfielGeneriekProcessControllerT(BeleggingProfielLaderT aLader = {});
    ~BeleggingProfielGeneriekProcessControllerT() override;

    // Binds the object and loads the definition of the profile code.
    void SetData(const QString &aProfielCode, DataObjectT *anObject);
    // Forgets the object and the definition.
    void ClearData(DataObjectT *anObject);

    BeleggingProfielGeneriekPageControllerT &Pagina(int anIndex) const { return *fPaginas[size_t(anIndex)]; }
    const BeleggingsProfielDataT *Definitie() const { return fDefinitie.get(); }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielLaderT fLader;
    std::vector<BeleggingProfielGeneriekPageControllerT *> fPaginas;
    QString fProfielCode;
    DataObjectT *fObject = nullptr;
    std::unique_ptr<BeleggingsProfielDataT> fDefinitie;
};
