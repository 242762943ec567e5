#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

class DataClassT;

// The order in which a tree reader asks for the classes of a tree: every
// class after each class that can hold it, so the rows of a class are asked
// for once per tree, whatever the depths it sits at. Classes that hold each
// other (a class with items of its own class) share one place and are asked
// for once per round of that cycle.
//
// The order only decides how many statements a read sends, never what it
// reads: each container is still read whole by one statement.
class BDEReadOrderT
{
public:
    // The classes the containers of an object of a class hold.
    using HeldClassesT = std::function<std::vector<const DataClassT *>(const DataClassT &)>;

    // The classes reachable from aRoot through aHeld.
    BDEReadOrderT(const DataClassT &aRoot, const HeldClassesT &aHeld);

    // Lower is read first; a class the root cannot reach comes after all.
    int placeOf(const DataClassT &aClass) const;

private:
    std::unordered_map<const DataClassT *, int> fPlaces;
};
