#pragma once

// What the savings-report pages share (house, home insurances, car,
// motorcycle, energy and telecom, create). Every answer of these pages lives
// in the savings report (model/BespaarRapport.h), not in model fields:
// entering a page makes a fresh record from the dossier's savings-report
// text and fills the controls from it; leaving writes the controls back and
// gives the new text, which the savings process stores in the dossier.
//
// A page declares its controls in one field table (BespaarRapportVelden.h);
// its view binds them, the base fills and writes them in table order. The
// base also keeps the premium date stamps, puts licence plates in upper
// case, colours the questions a check box makes required and shows the
// header "Bespaar Rapport" with the page's subtitle.

#include "modules/savingscheck/BesparenProcess.h"
#include "modules/savingscheck/BespaarRapportVelden.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <stdexcept>
#include <span>
#include <vector>

class BespaarRapportXML;
class NewDossierDataT;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TDateEdit;
class TEuroControlEx;
class TNumericEditEx;
class TPanel;

// The form of a savings-report page, with the helpers that build its rows:
// a caption in the first column and the control(s) beside it.
class TfrmBespaarRapport : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBespaarRapport(QWidget *aParent = nullptr);

protected:
    // A framed group stacked on the content panel, its rows in a grid.
    QGroupBox *groep(const QString &aNaam, const QString &aTitel);
    // The grid the next rows go into (a group's, or a column of one).
    void naar(QGridLayout *aGrid) { fGrid = aGrid; }
    QGridLayout *grid() const { return fGrid; }
    QLabel *label(const QString &aNaam, const QString &aTekst);

    // Each adds one row under the caption (a caption label named aLabel
    // when given) and returns the control.
    QComboBox *keuze(const QString &aTekst, const QString &aNaam, const QString &aLabel = {});
    // Amounts: decimals 2 for "€ ,0.00", 0 for "€ ,0".
    TEuroControlEx *bedrag(const QString &aTekst, const QString &aNaam, int aDecimalen, const QString &aLabel = {});
    TNumericEditEx *geheel(const QString &aTekst, const QString &aNaam, int aCijfers, const QString &aLabel = {});
    QLineEdit *tekst(const QString &aTekst, const QString &aNaam, int aMaxLengte, const QString &aLabel = {});
    QPlainTextEdit *memo(const QString &aTekst, const QString &aNaam, const QString &aLabel = {});
    QCheckBox *vink(const QString &aTekst, const QString &aNaam);
    // A date edit that can stay empty.
    TDateEdit *datum(const QString &aTekst, const QString &aNaam, const QString &aLabel = {});
    // Two radio buttons in a panel of their own (aPaneel, or "pnl" + the
    // first button's name without its "rb" and "Ja").
    struct PaarT
    {
        TPanel *paneel;
        QRadioButton *eerste;
        QRadioButton *tweede;
        QLabel *label;
    };
    PaarT paar(const QString &aTekst, const QString &aEerste, const QString &aTweede, const QString &aLabel = {},
               const QString &aPaneel = {}, const QString &aEersteTekst = QStringLiteral("Ja"),
               const QString &aTweedeTekst = QStringLiteral("Nee"));
    // An information button beside the last row.
    QPushButton *info(const QString &aNaam);

    // A plain line of text across the row.
    QLabel *regel(const QString &aNaam, const QString &aTekst);

private:
    QLabel *rij(const QString &aTekst, const QString &aLabel);
    QGridLayout *fGrid = nullptr;
    int fRij = 0;
};

// The view of a savings-report page: binds the page's field table over its
// form; amount edits and check boxes with adapters are registered with the
// view on the way.
class BespaarRapportViewPlaneT : public ViewPlaneT
{
public:
    BespaarRapportViewPlaneT(TfrmBespaarRapport *aForm, const QString &aPaginaCode);

    const std::vector<std::unique_ptr<BespaarBindingT>> &Bindingen() const { return fBindingen; }
    // The amount adapter of a bound amount edit; null for any other name.
    FloatControlAdapterT *Bedrag(const QString &aNaam) const;
    // The adapter registered for a control by name; null when none is.
    ControlAdapterT *Adapter(const QString &aNaam) const;
    // The text adapters of the licence-plate edits (upper case on leaving).
    const std::vector<StringControlAdapterT *> &Kentekens() const { return fKentekens; }

    // A control of the form by name (std::logic_error when missing or of
    // another class). Found in the names taken when the view was built:
    // while the page is shown its panel is no child of the form.
    template <class W> W *Control(const QString &aNaam) const
    {
        auto *w = qobject_cast<W *>(widget(aNaam));
        if (!w)
            throw std::logic_error("savings-report page: no control " + aNaam.toStdString());
        return w;
    }

protected:
    // Binds the table's rows, in order.
    void Bind(std::span<const BespaarVeldT> aVelden);
    StringControlAdapterT *AddKenteken(QWidget *anEdit);

private:
    QWidget *widget(const QString &aNaam) const;

    std::map<QString, QPointer<QWidget>> fWidgets;
    std::vector<std::unique_ptr<BespaarBindingT>> fBindingen;
    std::vector<StringControlAdapterT *> fKentekens;
};

// A check box that switches a group of questions on and off. Ticked, the
// questions are enabled and take the required-answer colour; unticked, their
// answers are cleared, the colour goes and they are disabled.
struct BespaarSchakelaarT
{
    const char *vink;
    std::vector<const char *> panelen; // panels of radio pairs: their buttons unchecked
    std::vector<const char *> edits;   // edits, lists and memos: emptied
    std::vector<const char *> labels;  // enabled with the questions
    bool kleurKnoppen = false;         // the radio buttons take the colour too
};

// The base of the six page controllers.
class BespaarRapportPageControllerT : public WizardPageControllerT, public BesparenPaginaT
{
public:
    // The subtitle shown under "Bespaar Rapport"; the page's premium stamps.
    BespaarRapportPageControllerT(QString aSubtitel, std::span<const BespaarStempelT> aStempels);
    ~BespaarRapportPageControllerT() override;

    // Binds the page to the dossier and the savings-report text and fills
    // it: the controls back to their designed state, the groups by their
    // flags, then every control from its value in table order.
    void SetData(NewDossierDataT *aDossier, const QString &aRapport, bool aPartner);
    // Writes every control into its value and gives the new text; the
    // record is freed unless aKeep.
    QString GetData(bool aKeep = false);

    void Laad(const BesparenPaginaDataT &aData) override;
    QString Bewaar() override { return GetData(false); }

    // The framework's activation and the header.
    void Activate() override;
    // The format check, then the premium rule and the licence plates.
    void ControlExit(ControlAdapterT *anAdapter) override;

    // The record while the page is current (null once it was left).
    BespaarRapportXML *Rapport() const { return fRapport.get(); }
    bool HeeftPartner() const { return fPartner; }
    NewDossierDataT *Dossier() const { return fDossier; }
    BespaarRapportViewPlaneT &RapportPlane() { return static_cast<BespaarRapportViewPlaneT &>(GetView().Plane()); }

    static const QString kTitel; // "Bespaar Rapport"

protected:
    // Shows or hides the page's groups by the record's group flags.
    virtual void ToonGroepen(const BespaarRapportXML &aRapport) { Q_UNUSED(aRapport); }
    // A failed check: the message in the wizard's warning box and the focus
    // on the control, when one is named.
    void Melding(const QString &aTekst, QWidget *aFocus = nullptr);
    // A question a check box governs: enabled and in the required-answer
    // colour, or disabled in the colour of its surroundings.
    static void ZetVerplicht(QWidget *aControl, bool aVerplicht);
    // Applies a switch by the state of its check box.
    void VolgSchakelaar(const BespaarSchakelaarT &aSchakelaar);
    static QColor VerplichtKleur();

private:
    BespaarRapportXML &rapport();

    QString fSubtitel;
    std::span<const BespaarStempelT> fStempels;
    // The text the page was given or last wrote.
    QString fTekst;
    std::unique_ptr<BespaarRapportXML> fRapport;
    NewDossierDataT *fDossier = nullptr;
    bool fPartner = false;
};
