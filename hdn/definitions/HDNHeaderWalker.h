#pragma once

// The walker of the Header entity, which also serves the top-level
// TussenPersoon: every field to the Header resolver, then the sub-entities
// by name. Sending date and time, the return boxes, the relocated goods and
// the intermediary are walked; the free text lines only with header texts
// of the message's kind; the papers-by-post box, the provisional offer date,
// the expected sale, the dissolution date, the current mortgage's applicant,
// the discount scheme and a second intermediary are left out; a sub-entity
// of another name stays as loaded.

#include "hdn/definitions/HDNWandeling.h"

// The resolver kind of the Header's fields.
inline const QString kHDNHeaderResolver = QStringLiteral("Header");

void WalkHeader(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
