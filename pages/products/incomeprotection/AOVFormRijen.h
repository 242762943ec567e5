#pragma once

// What the forms of the income-protection pages build their rows from.

#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// A check box with its own caption, in a row without a label.
inline PageControlSpecT AOVVinkje(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}

// The help under "AO fiscaal aftrekken", as a form's label of that name.
inline void AOVFiscaalAftrekkenHulp(const PageFormControlsT &aControls)
{
    auto *hulp = aControls.get<QLabel>(QStringLiteral("lblFiscaalAftrekkenHulp"));
    hulp->setText(QStringLiteral(
        "(De uitkering wordt dan gezien als inkomen box 1 en is dus onderhevig aan inkomstenbelasting)"));
    hulp->setWordWrap(true);
    hulp->setFixedWidth(420);
}

// A button of the form ("Bereken", ...) below its panel's other rows, as a
// default-size button of the form's reference panel.
inline QPushButton *AOVFormKnop(TbaseForm &aForm, const QString &aNaam, const QString &aTekst,
                                QWidget *aOuder = nullptr)
{
    auto *knop = new QPushButton(aTekst, aOuder ? aOuder : &aForm);
    knop->setObjectName(aNaam);
    if (auto *stapel = qobject_cast<QVBoxLayout *>(aForm.referentiePanel()->layout()))
        stapel->insertWidget(stapel->count() - 1, knop, 0, Qt::AlignLeft);
    return knop;
}

// "Bereken" under the results: its object name is "btnBereken".
inline QPushButton *AOVBerekenKnop(TbaseForm &aForm, QWidget *aOuder)
{
    return AOVFormKnop(aForm, QStringLiteral("btnBereken"), QStringLiteral("Bereken"), aOuder);
}

// Binds a built form's controls, by name, to the adapters of a view plane,
// each with its row's caption.
class AOVPlaneBinderT
{
public:
    AOVPlaneBinderT(ViewPlaneT &aPlane, const PageFormControlsT &aControls) : fPlane(aPlane), fC(aControls) {}

    template <class A> void keuze(const QString &aNaam, A *&anAdapter)
    {
        anAdapter = fPlane.AddControl(
            EnumerationControlAdapterDecoratorT::make<A>(fC.get<QWidget>(aNaam), fC.label(aNaam), nullptr));
        anAdapter->Name = aNaam;
    }
    StringControlAdapterT *tekst(const QString &aNaam) { return fPlane.AddString(fC.get<QWidget>(aNaam), fC.label(aNaam)); }
    FloatControlAdapterT *bedrag(const QString &aNaam) { return fPlane.AddFloat(fC.get<QWidget>(aNaam), fC.label(aNaam)); }
    IntegerControlAdapterT *geheel(const QString &aNaam)
    {
        return fPlane.AddInteger(fC.get<QWidget>(aNaam), fC.label(aNaam));
    }
    BooleanControlAdapterT *vinkje(const QString &aNaam)
    {
        return fPlane.AddBoolean(fC.get<QWidget>(aNaam), fC.label(aNaam));
    }
    CaptionControlAdapterT *label(const QString &aNaam)
    {
        return fPlane.AddCaption(fC.get<QWidget>(aNaam), fC.label(aNaam));
    }
    // The caption of a value's row on its own.
    CaptionControlAdapterT *rijLabel(const QString &aNaam) { return fPlane.AddCaption(fC.label(aNaam)); }
    ContainerControlAdapterT *groep(const QString &aNaam) { return fPlane.AddContainer(fC.group(aNaam)); }
    ActionControlAdapterT *knop(QWidget *aKnop) { return fPlane.AddAction(aKnop); }

private:
    ViewPlaneT &fPlane;
    const PageFormControlsT &fC;
};

