#pragma once

#include <QString>
#include <memory>
#include <optional>

class RekenBibliotheekT;

// The loading and calling of a lender's own maximum-mortgage component (see
// MaximaalComponentAbi.h). The two components differ only in their names and
// texts, which are a row each (MaximaalComponentSoortT); the wrappers with
// their exchange records (TWUHmaximaal, TNNmaximaal) stand on this.
//
// Loading never changes the current folder. When the component cannot be
// used, its load message (laadMelding) says why, and the program's message
// shows it once per process and component: a pass over the lenders shows it
// once, whether the file is missing or does not load.
enum class MaximaalComponentSoortT { WestlandUtrecht, NationaleNederlanden };

class MaximaalComponentT
{
public:
    explicit MaximaalComponentT(MaximaalComponentSoortT aSoort);
    virtual ~MaximaalComponentT();
    MaximaalComponentT(const MaximaalComponentT &) = delete;
    MaximaalComponentT &operator=(const MaximaalComponentT &) = delete;

    MaximaalComponentSoortT soort() const { return fSoort; }
    // Program folder + "WU/" + the file name (the file found there, in
    // whatever letter case it has).
    const QString &DLLPad() const { return fPad; }
    bool geladen() const;
    // Why the component cannot be used; empty when it is loaded.
    const QString &laadMelding() const { return fLaadMelding; }

    // Calls the entry with the request (in Windows-1252) and a buffer of 4096
    // bytes. Nothing when the component is not loaded, answered false or its
    // answer did not fit; the reason goes to the log.
    std::optional<QString> roep(const QString &anInvoer);

    // The text of "Bereken" without a loaded component.
    QString nietGeladenMelding() const;

    // The load messages are shown again (tests).
    static void VergeetMeldingen();

private:
    MaximaalComponentSoortT fSoort;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fPad;
    QString fLaadMelding;
};

// The two components by the names their wrappers carry.
class TWUHclass : public MaximaalComponentT
{
public:
    TWUHclass() : MaximaalComponentT(MaximaalComponentSoortT::WestlandUtrecht) {}
};

class TNNmaxclass : public MaximaalComponentT
{
public:
    TNNmaxclass() : MaximaalComponentT(MaximaalComponentSoortT::NationaleNederlanden) {}
};
