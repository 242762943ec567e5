#pragma once

// The attention points (Ka.1) and the disclaimer texts (Ka.2) of the older
// client profile that the advice documents print. Both pages are children
// of the construction, which always passes them over, so an adviser working
// through the construction leaves the dossier's values as they are; entered
// directly they edit the profile's fields.

#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>

class KlantProfielDataT;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;

// The text broken into lines of at most aBreedte characters, after a space,
// comma, hyphen or full stop (a space at a break is dropped); a word longer
// than a line stays whole.
QString KlantProfielTekstOmbreken(const QString &aTekst, int aBreedte = 100);

inline constexpr int kAandachtsPunten = 8;

class TfrmKlantProfielAandachtsPunten : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmKlantProfielAandachtsPunten(QWidget *aParent = nullptr);
    // chkDisclaimerAandacht1..8 and their information buttons.
    std::array<QCheckBox *, kAandachtsPunten> chkDisclaimerAandacht{};
    std::array<QPushButton *, kAandachtsPunten> btnInfo{};
};

class KlantProfielAandachtsPuntenViewPlaneT : public ViewPlaneT
{
public:
    KlantProfielAandachtsPuntenViewPlaneT();
    TfrmKlantProfielAandachtsPunten &Form() const { return *fForm; }
    std::array<BooleanControlAdapterT *, kAandachtsPunten> chkDisclaimerAandacht{};
    std::array<ActionControlAdapterT *, kAandachtsPunten> btnInfo{};

private:
    TfrmKlantProfielAandachtsPunten *fForm;
};

class KlantProfielAandachtsPuntenPageControllerT
    : public PlanePageControllerT<KlantProfielAandachtsPuntenViewPlaneT>
{
public:
    KlantProfielAandachtsPuntenPageControllerT();

    // The caption and the explanation of point n (1..8).
    static QString Kop(int aPunt);
    static QString Uitleg(int aPunt);

    void LoadData(KlantProfielDataT *aProfiel);
    void StoreData();
    // What the information button of point n shows (wrapped).
    void ToonUitleg(int aPunt);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    void transfer(bool aNaarVeld);
    KlantProfielDataT *fProfiel = nullptr;
};

class TfrmKlantProfielDisclaimer : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmKlantProfielDisclaimer(QWidget *aParent = nullptr);
    TRadioGroup *rgpAlgemeen;
    QPlainTextEdit *MemoAlgemeen;
    TRadioGroup *rgpArbeidsOng;
    QPlainTextEdit *memoArbeidsOng;
    QCheckBox *chkAfdrukkenVrijeTxt;
    QPlainTextEdit *memoVrijeTxt;
};

class KlantProfielDisclaimerViewPlaneT : public ViewPlaneT
{
public:
    KlantProfielDisclaimerViewPlaneT();
    TfrmKlantProfielDisclaimer &Form() const { return *fForm; }
    EnumerationControlAdapterT *rgpAlgemeen = nullptr;
    StringControlAdapterT *MemoAlgemeen = nullptr;
    EnumerationControlAdapterT *rgpArbeidsOng = nullptr;
    StringControlAdapterT *memoArbeidsOng = nullptr;
    BooleanControlAdapterT *chkAfdrukkenVrijeTxt = nullptr;
    StringControlAdapterT *memoVrijeTxt = nullptr;

private:
    TfrmKlantProfielDisclaimer *fForm;
};

class KlantProfielDisclaimerPageControllerT : public PlanePageControllerT<KlantProfielDisclaimerViewPlaneT>
{
public:
    KlantProfielDisclaimerPageControllerT();

    void LoadData(KlantProfielDataT *aProfiel);
    void StoreData();
    void Activate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void AfterChange() override;

private:
    // A memo only with "Afdrukken, met aanvulling" (the free text: with
    // "Afdrukken").
    void pasMemosAan();
    void transfer(bool aNaarVeld);
    KlantProfielDataT *fProfiel = nullptr;
};
