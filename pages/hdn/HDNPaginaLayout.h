#pragma once

// The HDN person pages show the client's groups and the partner's side by
// side, each column framed as "Cliënt" and "Partner".

#include <QStringList>

class PageFormControlsT;
class TbaseForm;

// Moves the named groups of a built form into the frames "Cliënt"
// (grpbxClient) and "Partner" (grpbxPartner), placed side by side where the
// first of them stood.
void HDNPersoonKolommen(TbaseForm &aForm, const PageFormControlsT &aControls, const QStringList &aClientGroepen,
                        const QStringList &aPartnerGroepen);
