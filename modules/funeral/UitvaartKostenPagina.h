#pragma once

// What the two funeral cost pages share: the grid of their choices, placed
// in the order of the funeral type, the adapters of those choices, and the
// flag that tells UV.32 that UV.31 changed the funeral type. The flag
// belongs to one page process, so a wizard's and a nested funeral process
// do not disturb each other.

#include "modules/funeral/UitvaartKostenRegels.h"
#include "modules/funeral/UitvaartPagina.h"

#include <array>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;
class SimpleDataControlAdapterT;
class UitvaartDataT;
class ViewPlaneT;

// Set by UV.31 when the type shown differs from the stored one; UV.32
// clears its choices once on entering and resets it.
struct UitvaartTypeWisselT
{
    bool gewijzigd = false;
};

// The labels and controls of a page's choices on a two-column grid.
class UitvaartKeuzeRasterT
{
public:
    // Builds a label and a control ("cmb" + name, "edt" for the number of
    // following cars) for each choice, as children of aOuder.
    UitvaartKeuzeRasterT(QWidget &aOuder, const std::vector<UitvaartKeuzeT> &someKeuzes);

    QGridLayout *grid() const { return fGrid; }
    QLabel *label(UitvaartKeuzeT aKeuze) const { return fLabels[size_t(aKeuze)]; }
    QWidget *control(UitvaartKeuzeT aKeuze) const { return fControls[size_t(aKeuze)]; }
    const std::vector<UitvaartKeuzeT> &keuzes() const { return fKeuzes; }

    // Takes every choice off the grid and puts the given ones back in
    // their order (UitvaartRasterPlek); the others stay off.
    void plaats(const std::vector<UitvaartKeuzeT> &aVolgorde);

private:
    QGridLayout *fGrid;
    std::vector<UitvaartKeuzeT> fKeuzes;
    std::array<QLabel *, kAantalUitvaartKeuzes> fLabels{};
    std::array<QWidget *, kAantalUitvaartKeuzes> fControls{};
};

// The adapters of a grid's choices, registered with a view.
class UitvaartKeuzeAdaptersT
{
public:
    void maak(ViewPlaneT &aPlane, const UitvaartKeuzeRasterT &aRaster);

    SimpleDataControlAdapterT *operator[](UitvaartKeuzeT aKeuze) const { return fAdapters[size_t(aKeuze)]; }
    const std::vector<UitvaartKeuzeT> &keuzes() const { return fKeuzes; }
    bool bevat(const ControlAdapterT *anAdapter) const;

    // The chosen value; 0 for an empty control.
    int waarde(UitvaartKeuzeT aKeuze) const;
    void zet(UitvaartKeuzeT aKeuze, int aWaarde);
    // Shown and enabled, label with control.
    void zicht(UitvaartKeuzeT aKeuze, UitvaartZichtT aZicht);
    // Fields into controls and back.
    void laad(UitvaartDataT &aBerekening) const;
    void bewaar(UitvaartDataT &aBerekening) const;

private:
    std::vector<UitvaartKeuzeT> fKeuzes;
    std::array<SimpleDataControlAdapterT *, kAantalUitvaartKeuzes> fAdapters{};
};

class UitvaartKostenPaginaT : public UitvaartPaginaT
{
public:
    // The process's flag; a page alone keeps one of its own.
    void SetTypeWissel(UitvaartTypeWisselT *aWissel) { fWissel = aWissel ? aWissel : &fEigenWissel; }
    UitvaartTypeWisselT &TypeWissel() const { return *fWissel; }

protected:
    UitvaartDataT &berekening() const;

private:
    UitvaartTypeWisselT fEigenWissel;
    UitvaartTypeWisselT *fWissel = &fEigenWissel;
};
