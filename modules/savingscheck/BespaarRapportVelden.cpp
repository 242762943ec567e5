#include "modules/savingscheck/BespaarRapportVelden.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/BespaarRapport.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"
#include "ui/view/ViewFramework.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>
#include <stdexcept>

bool IsLeegeWaarde(const QVariant &aWaarde)
{
    return !aWaarde.isValid() || aWaarde.isNull() || aWaarde.toString().isEmpty();
}

namespace {

// The value as a whole number; false when it is none.
bool alsGeheel(const QVariant &aWaarde, int &aGeheel)
{
    double getal = 0;
    if (!BespaarRapportXML::AlsGetal(aWaarde.toString(), getal) || std::fabs(getal) > 2.0e9 ||
        getal != std::trunc(getal))
        return false;
    aGeheel = int(getal);
    return true;
}

template <class W> W *zoek(QWidget &aForm, const char *aNaam)
{
    const QString naam = QString::fromLatin1(aNaam ? aNaam : "");
    auto *w = aForm.objectName() == naam ? qobject_cast<W *>(&aForm) : aForm.findChild<W *>(naam);
    if (!w)
        throw std::logic_error("savings-report page: no control " + naam.toStdString());
    return w;
}

// Sets a radio button without the exclusivity that keeps one of a pair
// checked: both may end up unchecked. Qt emits toggled, so the page's rule
// on the pair runs as on a click.
void zetRadio(QRadioButton &aKnop, bool aAan)
{
    if (aKnop.isChecked() == aAan)
        return;
    const bool exclusief = aKnop.autoExclusive();
    aKnop.setAutoExclusive(false);
    aKnop.setChecked(aAan);
    aKnop.setAutoExclusive(exclusief);
}

class RadioPaarBindingT : public BespaarBindingT
{
public:
    RadioPaarBindingT(int anElement, QRadioButton *aEerste, QRadioButton *aTweede)
        : BespaarBindingT(anElement), fEerste(aEerste), fTweede(aTweede)
    {
    }
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QVariant &waarde = aRapport.Value(fElement);
        if (IsLeegeWaarde(waarde))
            return;
        int code = 0;
        alsGeheel(waarde, code);
        // A value that is no answer checks neither, whatever the pair
        // showed before.
        if (code == 1) {
            zetRadio(*fTweede, false);
            zetRadio(*fEerste, true);
        } else if (code == 2) {
            zetRadio(*fEerste, false);
            zetRadio(*fTweede, true);
        } else {
            Ontwerp();
        }
    }
    void Schrijf(BespaarRapportXML &aRapport) const override
    {
        aRapport.SetValue(fElement, fEerste->isChecked() ? 1 : fTweede->isChecked() ? 2 : 0);
    }
    void Ontwerp() override
    {
        zetRadio(*fEerste, false);
        zetRadio(*fTweede, false);
    }

private:
    QRadioButton *fEerste;
    QRadioButton *fTweede;
};

class VinkBindingT : public BespaarBindingT
{
public:
    VinkBindingT(int anElement, QCheckBox *aVink, BooleanControlAdapterT *anAdapter)
        : BespaarBindingT(anElement), fVink(aVink), fAdapter(anAdapter)
    {
    }
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QVariant &waarde = aRapport.Value(fElement);
        if (IsLeegeWaarde(waarde))
            return;
        int vlag = 0;
        zet(alsGeheel(waarde, vlag) && vlag == 1);
    }
    void Schrijf(BespaarRapportXML &aRapport) const override { aRapport.SetValue(fElement, fVink->isChecked() ? 1 : 0); }
    void Ontwerp() override { zet(false); }

private:
    void zet(bool aAan)
    {
        if (fAdapter)
            fAdapter->SetValue(aAan);
        else
            fVink->setChecked(aAan);
    }
    QCheckBox *fVink;
    BooleanControlAdapterT *fAdapter;
};

class KeuzeBindingT : public BespaarBindingT
{
public:
    KeuzeBindingT(int anElement, QComboBox *aLijst, int aRecordLijst) : BespaarBindingT(anElement), fLijst(aLijst)
    {
        // The record's list replaces the designed items, so the stored
        // index and the printed text stay aligned.
        if (aRecordLijst > 0) {
            fLijst->clear();
            fLijst->addItems(BespaarRapportXML::Lijst(aRecordLijst));
        }
        fLijst->setCurrentIndex(-1);
    }
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QVariant &waarde = aRapport.Value(fElement);
        if (IsLeegeWaarde(waarde))
            return;
        int index = -1;
        if (!alsGeheel(waarde, index) || index < 0 || index >= fLijst->count())
            index = -1;
        fLijst->setCurrentIndex(index);
    }
    void Schrijf(BespaarRapportXML &aRapport) const override { aRapport.SetValue(fElement, fLijst->currentIndex()); }
    void Ontwerp() override { fLijst->setCurrentIndex(-1); }

private:
    QComboBox *fLijst;
};

class BedragBindingT : public BespaarBindingT
{
public:
    BedragBindingT(int anElement, FloatControlAdapterT *anEdit) : BespaarBindingT(anElement), fEdit(anEdit) {}
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QVariant &waarde = aRapport.Value(fElement);
        double bedrag = 0;
        if (IsLeegeWaarde(waarde) || !BespaarRapportXML::AlsGetal(waarde.toString(), bedrag))
            return;
        fEdit->SetValue(bedrag);
    }
    void Schrijf(BespaarRapportXML &aRapport) const override
    {
        aRapport.SetValue(fElement, fEdit->IsEmpty() ? QVariant(QString()) : QVariant(fEdit->GetValue()));
    }
    void Ontwerp() override { fEdit->Clear(); }

private:
    FloatControlAdapterT *fEdit;
};

class GeheelBindingT : public BespaarBindingT
{
public:
    GeheelBindingT(int anElement, TNumericEditEx *anEdit, bool alsTekst)
        : BespaarBindingT(anElement), fEdit(anEdit), fAlsTekst(alsTekst)
    {
    }
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QVariant &waarde = aRapport.Value(fElement);
        double getal = 0;
        if (IsLeegeWaarde(waarde) || !BespaarRapportXML::AlsGetal(waarde.toString(), getal) ||
            std::fabs(getal) > 2.0e9)
            return;
        fEdit->setValue(std::trunc(getal));
    }
    void Schrijf(BespaarRapportXML &aRapport) const override
    {
        if (fAlsTekst) {
            aRapport.SetValue(fElement, fEdit->text());
            return;
        }
        const std::optional<double> waarde = (fEdit->postEditValue(), fEdit->EditValue());
        aRapport.SetValue(fElement, waarde ? QVariant(*waarde) : QVariant(QString()));
    }
    void Ontwerp() override
    {
        fEdit->setEditValue(std::nullopt);
        fEdit->clear();
    }

private:
    TNumericEditEx *fEdit;
    bool fAlsTekst;
};

class TekstBindingT : public BespaarBindingT
{
public:
    TekstBindingT(int anElement, QLineEdit *aRegel, QPlainTextEdit *aMemo)
        : BespaarBindingT(anElement), fRegel(aRegel), fMemo(aMemo)
    {
    }
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QString tekst = aRapport.getText(fElement);
        if (fRegel)
            fRegel->setText(tekst);
        else
            fMemo->setPlainText(tekst);
    }
    void Schrijf(BespaarRapportXML &aRapport) const override
    {
        aRapport.SetValue(fElement, fRegel ? fRegel->text() : fMemo->toPlainText());
    }
    void Ontwerp() override
    {
        if (fRegel)
            fRegel->clear();
        else
            fMemo->clear();
    }

private:
    QLineEdit *fRegel;
    QPlainTextEdit *fMemo;
};

class DatumBindingT : public BespaarBindingT
{
public:
    DatumBindingT(int anElement, TDateEdit *anEdit) : BespaarBindingT(anElement), fEdit(anEdit) {}
    void Vul(const BespaarRapportXML &aRapport) override
    {
        const QDate datum = BespaarRapportXML::AlsDatum(aRapport.getText(fElement));
        if (datum.isValid())
            fEdit->setDatum(DateFromQDate(datum));
    }
    void Schrijf(BespaarRapportXML &aRapport) const override
    {
        fEdit->FinishDatum();
        aRapport.SetValue(fElement, fEdit->IsNull() ? QString()
                                                    : BespaarRapportXML::DatumTekst(QDateFromDate(fEdit->Datum())));
    }
    void Ontwerp() override { fEdit->setIsNull(true); }

private:
    TDateEdit *fEdit;
};

} // namespace

std::unique_ptr<BespaarBindingT> MaakBespaarBinding(const BespaarVeldT &aVeld, QWidget &aForm, ViewPlaneT &aView)
{
    using S = BespaarVeldSoortT;
    switch (aVeld.soort) {
    case S::RadioPaar:
        return std::make_unique<RadioPaarBindingT>(aVeld.element, zoek<QRadioButton>(aForm, aVeld.control),
                                                   zoek<QRadioButton>(aForm, aVeld.tweede));
    case S::Vink:
        return std::make_unique<VinkBindingT>(aVeld.element, zoek<QCheckBox>(aForm, aVeld.control), nullptr);
    case S::VinkAdapter: {
        QCheckBox *vink = zoek<QCheckBox>(aForm, aVeld.control);
        BooleanControlAdapterT *adapter = aView.AddBoolean(vink);
        adapter->Name = vink->objectName();
        return std::make_unique<VinkBindingT>(aVeld.element, vink, adapter);
    }
    case S::Keuze:
        return std::make_unique<KeuzeBindingT>(aVeld.element, zoek<QComboBox>(aForm, aVeld.control), aVeld.lijst);
    case S::Bedrag: {
        FloatControlAdapterT *adapter = aView.AddFloat(zoek<TEuroControlEx>(aForm, aVeld.control));
        adapter->Name = QString::fromLatin1(aVeld.control);
        return std::make_unique<BedragBindingT>(aVeld.element, adapter);
    }
    case S::GeheelTekst:
    case S::GeheelGetal:
        return std::make_unique<GeheelBindingT>(aVeld.element, zoek<TNumericEditEx>(aForm, aVeld.control),
                                                aVeld.soort == S::GeheelTekst);
    case S::Tekst: {
        const QString naam = QString::fromLatin1(aVeld.control);
        if (auto *memo = aForm.findChild<QPlainTextEdit *>(naam))
            return std::make_unique<TekstBindingT>(aVeld.element, nullptr, memo);
        return std::make_unique<TekstBindingT>(aVeld.element, zoek<QLineEdit>(aForm, aVeld.control), nullptr);
    }
    case S::Datum:
        return std::make_unique<DatumBindingT>(aVeld.element, zoek<TDateEdit>(aForm, aVeld.control));
    }
    throw std::logic_error("savings-report page: unknown kind of control");
}

bool PasPremieStempelToe(BespaarRapportXML &aRapport, const BespaarStempelT &aStempel, const QVariant &anAmount)
{
    const bool leeg = IsLeegeWaarde(anAmount);
    const double bedrag = leeg ? 0.0 : anAmount.toDouble();
    if (!leeg && !(aStempel.vanafNul ? bedrag >= 0 : bedrag > 0))
        return false;
    const QString vandaag = BespaarRapportXML::DatumTekst(QDateFromDate(Today()));
    const QVariant &opgeslagen = aRapport.Value(aStempel.element);
    if (!IsLeegeWaarde(opgeslagen)) {
        // Compared in the pinned form, so a held amount in another
        // workstation's number form is no change.
        double was = 0;
        const QString wasTekst = BespaarRapportXML::AlsGetal(opgeslagen.toString(), was)
                                     ? BespaarRapportXML::NaarTekst(was)
                                     : opgeslagen.toString();
        const QString nuTekst = leeg ? QString() : BespaarRapportXML::NaarTekst(bedrag);
        if (nuTekst == wasTekst)
            return false;
        aRapport.SetValue(aStempel.gewijzigd, vandaag);
        return true;
    }
    if (leeg || !IsLeegeWaarde(aRapport.Value(aStempel.eerste)))
        return false;
    aRapport.SetValue(aStempel.eerste, vandaag);
    return true;
}
