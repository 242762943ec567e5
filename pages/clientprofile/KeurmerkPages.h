#pragma once

// The quality-mark motivation at the end of the construction: Km.1 (the
// advised amount, the capital build-up, the construction) and Km.3 (the
// lender or insurer, the fixed-rate period), free texts kept in the memo
// object of the dossier's older client profile. The texts are stored with
// HTML entities (line breaks as carriage return and line feed) and decoded
// on loading. The two pages differ only in their rows (KeurmerkMemoTabel);
// the process saves the dossier after each page.

#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <vector>

class DataStringFieldT;
class HuidigeSituatieFieldT;
class KlantProfielMemoDataT;
class QGroupBox;
class QPlainTextEdit;

// One memo of a page.
struct KeurmerkMemoT
{
    const char *groep;   // group box name
    const char *kop;     // group caption
    const char *memo;    // memo name
    const char *veld;    // field of KlantProfielMemoDataT
    const char *melding; // when left empty
};
// The rows of Km.1 (aDeel 1) or Km.3 (aDeel 3), in validation order.
const std::vector<KeurmerkMemoT> &KeurmerkMemoTabel(int aDeel);
// What is missing and where to type it: the row's message, then the box by
// its caption.
QString KeurmerkMelding(const KeurmerkMemoT &aMemo);

// The memo text as stored, and back.
QString KeurmerkEscape(const QString &aTekst);
QString KeurmerkUnescape(const QString &aOpgeslagen);

// The memo object of the dossier's older client profile.
KlantProfielMemoDataT *KeurmerkMemo(HuidigeSituatieFieldT *aHuidigeSituatie);

class TfrmKeurmerk : public TbaseForm
{
    Q_OBJECT
public:
    TfrmKeurmerk(int aDeel, QWidget *aParent = nullptr);
    std::vector<QGroupBox *> groepen;
    std::vector<QPlainTextEdit *> memos;
};

class TfrmKeurmerkDeel1 : public TfrmKeurmerk
{
    Q_OBJECT
public:
    explicit TfrmKeurmerkDeel1(QWidget *aParent = nullptr) : TfrmKeurmerk(1, aParent) {}
};

class TfrmKeurmerkDeel3 : public TfrmKeurmerk
{
    Q_OBJECT
public:
    explicit TfrmKeurmerkDeel3(QWidget *aParent = nullptr) : TfrmKeurmerk(3, aParent) {}
};

class KeurmerkViewPlaneT : public ViewPlaneT
{
public:
    explicit KeurmerkViewPlaneT(int aDeel);
    TfrmKeurmerk &Form() const { return *fForm; }
    std::vector<StringControlAdapterT *> memos;

private:
    TfrmKeurmerk *fForm;
};

template <int N> class KeurmerkViewPlaneOfT : public KeurmerkViewPlaneT
{
public:
    KeurmerkViewPlaneOfT() : KeurmerkViewPlaneT(N) {}
};
using KeurmerkDeel1ViewPlaneT = KeurmerkViewPlaneOfT<1>;
using KeurmerkDeel3ViewPlaneT = KeurmerkViewPlaneOfT<3>;

class KeurmerkPageControllerT : public PlanePageControllerT<KeurmerkViewPlaneT>
{
public:
    explicit KeurmerkPageControllerT(int aDeel);

    int Deel() const { return fDeel; }
    // aVerplicht: the memos are enabled and required (in the current-
    // situation mode only with KFDMotivatie); otherwise validation passes.
    void LoadData(KlantProfielMemoDataT *aMemo, bool aVerplicht = true);
    void StoreData();
    void Activate() override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    DataStringFieldT *veld(size_t aRij) const;

    int fDeel;
    KlantProfielMemoDataT *fMemo = nullptr;
    bool fVerplicht = true;
};

template <int N> class KeurmerkPageOfT : public KeurmerkPageControllerT
{
public:
    KeurmerkPageOfT() : KeurmerkPageControllerT(N) {}
};
using KeurmerkDeel1PageControllerT = KeurmerkPageOfT<1>;
using KeurmerkDeel3PageControllerT = KeurmerkPageOfT<3>;

// Km.1 then Km.3, neither skipped; each page loaded when entered, stored
// when left, and then the dossier saved (aBewaar; the program's asks the
// advice wizard).
class KeurmerkProcessControllerT : public SerialProcessControllerT
{
public:
    using BewaarT = std::function<void(KeurmerkProcessControllerT &)>;
    explicit KeurmerkProcessControllerT(BewaarT aBewaar = {});

    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, bool aHuidigeSituatieModus);
    void ClearData();

    KeurmerkPageControllerT &Deel1() const { return *fDeel1; }
    KeurmerkPageControllerT &Deel3() const { return *fDeel3; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    bool verplicht() const;

    BewaarT fBewaar;
    KeurmerkPageControllerT *fDeel1;
    KeurmerkPageControllerT *fDeel3;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fHuidigeSituatieModus = false;
};
