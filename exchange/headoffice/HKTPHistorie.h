#pragma once

// The history of the exchange between a head office (HK) and its
// intermediaries (TP). Every status change of an application is written as
// one history item on the side that made it, with the moment, the statuses
// and acceptants of that moment and, when asked, a snapshot of the
// calculation. The browse list shows the last message of each side from the
// dossier's own fields, which are kept here as well.

#include "core/base/Types.h"

#include <QString>

#include <functional>
#include <optional>

class BaseHistoryDataT;
class HKTPDataT;

// What an entry does with the "last message" the browse list shows.
enum HKTPMeldingT : int
{
    // No message: on the intermediary side the head office's last message is
    // cleared.
    hmGeenMelding = 0,
    // The info text is the side's last message.
    hmMelding = 1,
    // The last-message fields stay as they are.
    hmOngemoeid = 2,
};

// The common part of the head-office and intermediary handlers.
class HKTPHandlerT
{
public:
    // The prompt of the accompanying-information dialog: left as it is, it
    // means "no message".
    static inline const QString kBegeleidendeInformatie =
        QStringLiteral("<Type hier de begeleidende informatie>");

    // Writes the store; raises on failure.
    using OpslaanT = std::function<void()>;
    // Asks the adviser the accompanying information of an action (the
    // window's caption), starting from aPrompt; none when he cancelled.
    using InformatieVraagT = std::function<std::optional<QString>(const QString &anAction, const QString &aPrompt)>;

    explicit HKTPHandlerT(InformatieVraagT aVraag = {}) : fVraag(std::move(aVraag)) {}
    virtual ~HKTPHandlerT() = default;

    // The accompanying information of anAction, asked with the prompt
    // kBegeleidendeInformatie; none when cancelled or when this handler has
    // nobody to ask.
    std::optional<QString> AskHistory(const QString &anAction) const;

    // A new item at the end of the side's history list (HistoryHK or
    // HistoryTP). Raises when the calculation keeps no history.
    static BaseHistoryDataT &NewHistoryItem(HKTPDataT &aDossier, bool aHoofdkantoor);

    // Adds one history item: aInfo at aDatum with the side's statuses and
    // acceptants; aMelding decides the browse list's last message. With
    // aSnapshot a mortgage calculation's current situation and first
    // calculation are copied into the item (a non-life item gets none).
    // Saving is the caller's: the store is written through aOpslaan when one
    // is given (after the item is complete), else the caller saves.
    void AddHistory(HKTPDataT &aDossier, const QString &aInfo, int aMelding, TDateTime aDatum,
                    bool aHoofdkantoor, bool aSnapshot, const OpslaanT &aOpslaan = {}) const;

private:
    InformatieVraagT fVraag;
};
