#pragma once

#include <QString>
#include <optional>

// The busy guard of a family: what a family's modules share (a library
// handle loaded afresh for each calculation, a set of exchange areas, a
// client of a service) is used by one calculation at a time. A second
// calculation of the same family that starts while the first runs (from
// another thread, or from an event handled while the first waits) is refused
// with BezigTekst instead of running into the first one's state.
class BezigSlotT
{
public:
    // Takes the family's guard; nothing when a calculation of the family is
    // running.
    static std::optional<BezigSlotT> neem(const QString &aFamilie);
    static bool bezig(const QString &aFamilie);

    BezigSlotT(BezigSlotT &&anOther) noexcept;
    BezigSlotT &operator=(BezigSlotT &&) = delete;
    BezigSlotT(const BezigSlotT &) = delete;
    BezigSlotT &operator=(const BezigSlotT &) = delete;
    ~BezigSlotT();

private:
    explicit BezigSlotT(QString aFamilie);
    QString fFamilie;
};
