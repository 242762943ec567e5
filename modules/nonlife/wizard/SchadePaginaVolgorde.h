#pragma once

// The fixed order of the non-life wizard's children and the rules that
// skip them. The rules read only the calculation's flags, so the order a
// calculation walks can be decided (and tested) without any page.

#include <array>

class SchadeDataT;

// The fifteen places of the page process, in the order they are walked.
enum class SchadeSlotT : int {
    Client,            // person page of the client
    Partner,           // person page of the partner
    Onderpand,         // SC.10 property data
    Dekkingen,         // SC.12 choice of covers
    WhsWaardeMeter,    // SC.3 rebuild-value meter
    WhsWaardeMeterEx,  // SC.2 extended rebuild-value meter
    WoonhuisGoudse,    // SC.1 home cover
    InbWaardeMeter,    // SC.5 contents-value meter
    InboedelGoudse,    // SC.6 contents cover
    AvpGoudse,         // SC.11 liability cover
    Elders,            // SC.7 existing cover elsewhere
    SamenvattingGoudse,// SC.8 summary
    Unigarant,         // SC.5 package
    UnigarantEx,       // SC.4 questions and sending
    Documenten,        // the report process
};

inline constexpr int kAantalSchadeSlots = 15;

// Every slot in walking order.
const std::array<SchadeSlotT, kAantalSchadeSlots> &SchadeSlots();

// The page code the slot shows ("SC.10"; empty for the person pages and the
// report process).
const char *SchadeSlotCode(SchadeSlotT aSlot);

// Whether the process passes the slot by for this calculation.
bool SlaSchadeSlotOver(SchadeSlotT aSlot, const SchadeDataT &aSchade);
