#pragma once

// Binds a situation page's amount controls to the amounts of its financing
// sheet by name: what the adviser types goes into the sheet when a control
// is left, and after every recalculation the sheet's values and defaults go
// back into the controls (a control whose default the adviser overrode
// shows the reset button with the default as its hint).

#include <QString>

#include <vector>

class FinancieringsBladT;
class FloatControlAdapterT;
class ControlAdapterT;

class BladKoppelingT
{
public:
    void koppel(const QString &aNaam, FloatControlAdapterT *anAdapter);

    // The amount of the control, when it is one of the sheet's; false
    // otherwise.
    bool vanControl(FinancieringsBladT &aBlad, const ControlAdapterT *anAdapter) const;
    // Every control into the sheet.
    void vanControls(FinancieringsBladT &aBlad) const;
    // The sheet into every control.
    void naarControls(const FinancieringsBladT &aBlad);

    // While the sheet is written into the controls: the page ignores the
    // exits this raises.
    bool bezig() const { return fBezig; }
    FloatControlAdapterT *adapter(const QString &aNaam) const;

private:
    struct KoppelT
    {
        QString naam;
        FloatControlAdapterT *adapter;
    };
    std::vector<KoppelT> fKoppels;
    bool fBezig = false;
};
