#pragma once

#include "ui/controls/ScreenScaling.h"

#include <QTemporaryDir>

// Fixes the applied resolution and points the "DefaultDPI.ini" lookup at an
// empty temporary folder for one test; both are restored afterwards.
class ScopedScreenT
{
public:
    explicit ScopedScreenT(int aDPI)
    {
        SetAppliedDPIOverride(aDPI);
        SetDefaultDPIMarkerFolder(fFolder.path());
    }
    ~ScopedScreenT()
    {
        SetAppliedDPIOverride(0);
        SetDefaultDPIMarkerFolder(QString());
    }
    ScopedScreenT(const ScopedScreenT &) = delete;
    ScopedScreenT &operator=(const ScopedScreenT &) = delete;

    QString folder() const { return fFolder.path(); }

private:
    QTemporaryDir fFolder;
};
