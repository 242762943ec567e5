#pragma once

// The required-field check of the pages that mark their main input by
// highlighting it: the first highlighted field that is enabled, visible and
// empty, in the order the view registered its fields, with the one
// required-field message (VerplichtVeld.h) that names it by its label or
// points at the cursor when the field has no label text.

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
