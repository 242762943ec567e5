#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Screen scaling. Forms are designed at 96 dots per inch; on a screen with
// another applied resolution explicit sizes are scaled by applied / 96 and the
// larger image lists are chosen. Qt already scales layouts and point-sized
// fonts itself, so these routines only touch what Qt leaves alone: fixed
// geometry outside layouts, size limits, margins and pixel-sized fonts.
//
// A file "DefaultDPI.ini" in the working folder switches every scaling off; it
// is looked for on each call, so creating or removing it takes effect at once.

// The applied resolution, read once per process from the primary screen's
// logical resolution (96 without a screen).
int GetAppliedDPI();

// True when the applied resolution is not 96 and no "DefaultDPI.ini" exists.
bool IsDPIScalingActive();

// The value times applied / 96, rounded half to even; unchanged when scaling
// is off.
int ScaleToDPI(int aValue);

// Scales the widgets inside a form and, with anIncludeForm, the form's own
// size and font. Does nothing when scaling is off.
void ScaleFormToDPI(QWidget *aForm, bool anIncludeForm);

// Old designs name the face "MS Sans Serif"; it becomes "Tahoma". The style
// strategy (the font's quality) is set either way.
void FixFontFace(QFont &aFont, QFont::StyleStrategy aQuality = QFont::PreferDefault);

// FixFontFace on the form's font and on every widget inside it that carries a
// font of its own.
void FixFormFonts(QWidget *aForm, QFont::StyleStrategy aQuality = QFont::PreferDefault);

// Test and installation hooks. The folder searched for "DefaultDPI.ini" is the
// working folder unless set here (empty restores it); the applied resolution
// can be fixed (0 returns to the screen's value on next read).
void SetDefaultDPIMarkerFolder(const QString &aFolder);
void SetAppliedDPIOverride(int aDPI);
