#pragma once

#include <QStringList>
#include <memory>

// A string list that can copy itself.
class CloneableTStringList : public QStringList
{
public:
    using QStringList::QStringList;
    CloneableTStringList() = default;
    explicit CloneableTStringList(const QStringList &aLines) : QStringList(aLines) {}

    // A new list with the same texts in the same order, owned by the caller.
    std::unique_ptr<CloneableTStringList> clone() const
    {
        return std::make_unique<CloneableTStringList>(static_cast<const QStringList &>(*this));
    }
};
