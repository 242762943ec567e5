#pragma once

// The required-field check of the pages that mark their main input by
// highlighting it: the first highlighted field that is enabled, visible and
// empty, in the order the view registered its fields, with the message
// that names it by its label ("Het veld '<label>' dient ingevuld te
// worden."), or points at the cursor when the field has no label text.

#include <QString>

#include <optional>

class SimpleDataControlAdapterT;
class ViewPlaneT;

struct LeegVerplichtVeldT
{
    SimpleDataControlAdapterT *veld = nullptr;
    QString melding;
};

std::optional<LeegVerplichtVeldT> EersteLeegVerplichtVeld(ViewPlaneT &aPlane);
