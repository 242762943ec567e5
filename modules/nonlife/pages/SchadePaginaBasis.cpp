#include "modules/nonlife/pages/SchadePaginaBasis.h"

#include "ui/adapters/AdapterValueTransfer.h"

void SchadeNaarControls(const SchadeKoppelingenT &someKoppelingen)
{
    for (const SchadeKoppelingT &k : someKoppelingen)
        TransferAdapterValue(*k.control, *k.veld, TransferDirectionT::FieldToControl);
}

void SchadeNaarVelden(const SchadeKoppelingenT &someKoppelingen)
{
    for (const SchadeKoppelingT &k : someKoppelingen)
        TransferAdapterValue(*k.control, *k.veld, TransferDirectionT::ControlToField);
}

PageControlSpecT SchadeVink(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}

PageControlSpecT SchadeBedrag(const QString &aNaam, int aDecimalen, bool aVanafNul)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam, 120};
    spec.decimals = aDecimalen;
    spec.startsAtZero = aVanafNul;
    return spec;
}
