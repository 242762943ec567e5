#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

// One opened library file with its entries by name.
class GeopendeBibliotheekT
{
public:
    virtual ~GeopendeBibliotheekT() = default;
    // The entry of that name, or nothing.
    virtual void *ingang(const char *aNaam) = 0;
};

// Opens library files. The program's opener loads shared libraries from disk;
// a test puts an opener of in-process fakes in its place
// (ScopedBibliotheekOpenerT), so a module runs its whole bridge against a
// component that lives in the test.
class BibliotheekOpenerT
{
public:
    virtual ~BibliotheekOpenerT() = default;
    // The opened file, or nothing with the system's reason.
    virtual std::unique_ptr<GeopendeBibliotheekT> open(const QString &aPad, QString &aReden) = 0;
};

// The opener in use: the program's unless replaced.
BibliotheekOpenerT &GetBibliotheekOpener();
// Replaces the opener (nullptr restores the program's); returns the one that
// was in use. The caller keeps ownership.
BibliotheekOpenerT *SetBibliotheekOpener(BibliotheekOpenerT *anOpener);

class ScopedBibliotheekOpenerT
{
public:
    explicit ScopedBibliotheekOpenerT(BibliotheekOpenerT &anOpener);
    ~ScopedBibliotheekOpenerT();
    ScopedBibliotheekOpenerT(const ScopedBibliotheekOpenerT &) = delete;
    ScopedBibliotheekOpenerT &operator=(const ScopedBibliotheekOpenerT &) = delete;

private:
    BibliotheekOpenerT *fPrevious;
};

// An outside component that comes as a library: loaded from a path with the
// entries its module needs, all of them or none.
//
// How long it stays loaded is the module's choice, as each component's
// description gives it: a member of the module object for "once per
// instance" (check geladen() before loading again, or geprobeerd() when a
// failed load is not tried again), a shared object unloaded and loaded again
// at every calculation for "afresh per calculation", a function-level static
// for "once per program run". Loading never changes the process's current
// folder; a component finds its own files by its own location.
class RekenBibliotheekT
{
public:
    RekenBibliotheekT();
    ~RekenBibliotheekT();
    RekenBibliotheekT(const RekenBibliotheekT &) = delete;
    RekenBibliotheekT &operator=(const RekenBibliotheekT &) = delete;

    // Loads the file and looks up every entry. True when the file opened and
    // each entry was found; otherwise nothing stays loaded and reden() says
    // why ("niet gevonden" for an empty path or a missing file, the system's
    // reason, or the first missing entry).
    bool laad(const QString &aPad, std::initializer_list<const char *> anIngangen);
    // Releases the library; its entries may no longer be called.
    void ontlaad();

    bool geladen() const { return fBibliotheek != nullptr; }
    // A load was tried since construction (successful or not).
    bool geprobeerd() const { return fGeprobeerd; }
    // The entry found by laad, or nothing. Every lookup counts as a call
    // into a component on this thread (aanroepenOpDezeDraad).
    void *ingang(const char *aNaam) const;
    template <class F>
    F functie(const char *aNaam) const
    {
        return reinterpret_cast<F>(ingang(aNaam));
    }

    const QString &pad() const { return fPad; }
    // Why the last load failed; empty after a successful one.
    const QString &reden() const { return fReden; }
    // The missing entry of the last load, or empty.
    const QString &ontbrekendeIngang() const { return fOntbrekend; }

    // The entries looked up for a call on the calling thread, of any
    // library, since the thread started. A module compares it around a
    // calculation to know whether the calculation went through a component,
    // whoever holds the library and however long it stays loaded.
    static unsigned long long aanroepenOpDezeDraad();

private:
    std::unique_ptr<GeopendeBibliotheekT> fBibliotheek;
    std::map<std::string, void *> fIngangen;
    QString fPad;
    QString fReden;
    QString fOntbrekend;
    bool fGeprobeerd = false;
};
