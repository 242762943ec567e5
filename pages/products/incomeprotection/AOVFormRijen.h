#pragma once

// What the forms of the income-protection pages build their rows from.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"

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

// A button of the form ("Bereken", ...) below its panel's other rows.
inline QPushButton *AOVFormKnop(TbaseForm &aForm, const QString &aNaam, const QString &aTekst)
{
    auto *knop = new QPushButton(aTekst, &aForm);
    knop->setObjectName(aNaam);
    if (auto *stapel = qobject_cast<QVBoxLayout *>(aForm.referentiePanel()->layout()))
        stapel->insertWidget(stapel->count() - 1, knop, 0, Qt::AlignLeft);
    return knop;
}
