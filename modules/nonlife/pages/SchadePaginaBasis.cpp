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
