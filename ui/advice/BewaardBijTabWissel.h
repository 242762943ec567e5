#pragma once

// Marks a page of the advice wizard whose step keeps what it shows however
// the page is left: a change of tab stores it as "Volgende" does (checked
// first, saved after) and asks nothing, for nothing typed on it is lost.
// A page without the mark is not stored by a change of tab, which then
// asks before the adviser's input goes.
class BewaardBijTabWisselT
{
public:
    virtual ~BewaardBijTabWisselT() = default;
};
