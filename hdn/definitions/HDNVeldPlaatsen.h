#pragma once

// Where the adviser types what an element of an HDN message carries: the
// program's own field and page, by the element's name. The findings of the
// message's walk and of its schema check name the element in HDN's terms;
// with this place they also say what to fill in and where.

#include <QString>

// "vul "Ingangsdatum" van leningdeel 1 in op tab "Onderpand", pagina
// "Huidige koopwoning- en hypotheekgegevens" (groep "Gegevens huidige
// leningdelen")" for an element (the last name of a path is enough); empty
// for an element whose place the table does not know.
QString HDNWaarInTeVullen(const QString &anElement);

// aBevinding with the place of the first of someElementen the table knows
// (": vul ... in op ..." before the closing full stop); unchanged when it
// knows none.
QString HDNMetPlaats(const QString &aBevinding, const QStringList &someElementen);
