#pragma once

#include "core/base/BaseObject.h"
#include "core/base/Exceptions.h"

#include <functional>
#include <memory>
#include <vector>

class AbstractObjectArrayIteratorT;

// Ordered list of object references, owning its items or not. An owning list
// frees an item (through ReleaseAndNil) when it is taken out of the list, on
// clear and on destruction. Lookups are linear from position 0, first match
// wins; identity is the object's address. Positions outside 0..count-1 raise
// EListError ("List index out of bounds (%d)").
class AbstractObjectArrayT : public TObject
{
public:
    explicit AbstractObjectArrayT(bool anOwnsItems) : fOwnsItems(anOwnsItems) {}
    AbstractObjectArrayT(const AbstractObjectArrayT &) = delete;
    AbstractObjectArrayT &operator=(const AbstractObjectArrayT &) = delete;

    bool ownsItems() const { return fOwnsItems; }

    virtual int count() const = 0;
    virtual TObject *getObjects(int anIndex) const = 0;
    // Replaces the reference; the previous item is not freed.
    virtual void setObjects(int anIndex, TObject *anObject) = 0;
    virtual bool isEmpty() const { return count() < 1; }
    // A new empty list of the same class (the classic virtual constructor).
    virtual std::unique_ptr<AbstractObjectArrayT> createNew(bool anOwnsItems) const = 0;
    // Appends; answers the list itself so calls can be chained.
    virtual AbstractObjectArrayT &add(TObject *anObject) = 0;
    // Inserts before the position (0..count).
    virtual void insert(TObject *anObject, int anIndex) = 0;
    // Takes the item out ("delete"); an owning list frees it.
    virtual void deleteAt(int anIndex) = 0;
    virtual void exchange(int anIndex1, int anIndex2) = 0;
    virtual int indexOf(const TObject *anObject) const;
    virtual bool contains(const TObject *anObject) const { return indexOf(anObject) != -1; }
    // Appends the references of the other list in its order (not copies).
    // Two lists that both own their items cannot share them: that raises.
    virtual void addAll(const AbstractObjectArrayT &aList);
    virtual void addAllTo(AbstractObjectArrayT &aList) const { aList.addAll(*this); }
    // Deletes from the last item to the first.
    virtual void clear();
    // A new iterator on the first item; the caller owns it.
    virtual std::unique_ptr<AbstractObjectArrayIteratorT> iterator() const;

    // Deletes the first position holding the object; nothing when absent.
    void remove(const TObject *anObject);

    // Range-for over the items by position (for (TObject *item : list)); like
    // the classic iterator it reads count afresh at every step.
    class PositionIterator
    {
    public:
        PositionIterator(const AbstractObjectArrayT *aList, int aPosition) : fList(aList), fPosition(aPosition) {}
        TObject *operator*() const { return fList->getObjects(fPosition); }
        PositionIterator &operator++()
        {
            ++fPosition;
            return *this;
        }
        bool operator!=(const PositionIterator &) const { return fPosition < fList->count(); }

    private:
        const AbstractObjectArrayT *fList;
        int fPosition;
    };
    PositionIterator begin() const { return PositionIterator(this, 0); }
    PositionIterator end() const { return PositionIterator(this, 0); }

    // The item at the position as a T (nullptr when it is no T).
    template <typename T>
    T *objectAs(int anIndex) const
    {
        return dynamic_cast<T *>(getObjects(anIndex));
    }

private:
    bool fOwnsItems;
};

// The one list implementation, over a growable array.
class DefaultObjectArrayT : public AbstractObjectArrayT
{
public:
    explicit DefaultObjectArrayT(bool anOwnsItems = false) : AbstractObjectArrayT(anOwnsItems) {}
    ~DefaultObjectArrayT() override;

    static std::unique_ptr<AbstractObjectArrayT> createInstance(bool anOwnsItems);

    int count() const override { return int(fItems.size()); }
    TObject *getObjects(int anIndex) const override;
    void setObjects(int anIndex, TObject *anObject) override;
    std::unique_ptr<AbstractObjectArrayT> createNew(bool anOwnsItems) const override;
    AbstractObjectArrayT &add(TObject *anObject) override;
    void insert(TObject *anObject, int anIndex) override;
    void deleteAt(int anIndex) override;
    void exchange(int anIndex1, int anIndex2) override;

private:
    void checkIndex(int anIndex) const;

    std::vector<TObject *> fItems;
};

// Creates an empty list of a chosen class: how stacks and text lists are told
// which list class to use.
using ObjectArrayFactoryT = std::function<std::unique_ptr<AbstractObjectArrayT>(bool anOwnsItems)>;

// Forward iterator. isDone is evaluated against the list's current count, so
// items appended meanwhile are reached.
class AbstractObjectArrayIteratorT : public TObject
{
public:
    virtual bool isDone() const = 0;
    // The item at the position, nullptr when done.
    virtual TObject *current() const = 0;
    virtual void next() = 0;
    virtual void first() = 0;
};

class DefaultObjectArrayIteratorT : public AbstractObjectArrayIteratorT
{
public:
    explicit DefaultObjectArrayIteratorT(const AbstractObjectArrayT &aList) : fList(aList) {}

    bool isDone() const override { return fPosition >= fList.count(); }
    TObject *current() const override { return isDone() ? nullptr : fList.getObjects(fPosition); }
    void next() override
    {
        if (!isDone())
            ++fPosition;
    }
    void first() override { fPosition = 0; }

private:
    const AbstractObjectArrayT &fList;
    int fPosition = 0;
};

// Popping an empty stack.
class StackUnderflowExceptionT : public ETarvoError
{
public:
    StackUnderflowExceptionT() : ETarvoError(QStringLiteral("Stack underflow occurred")) {}
};

// A stack kept in a list that never owns its items: destroying the stack
// leaves the objects on it alone.
class AbstractObjectStackT : public TObject
{
public:
    explicit AbstractObjectStackT(const ObjectArrayFactoryT &aListFactory);
    AbstractObjectStackT(const AbstractObjectStackT &) = delete;
    AbstractObjectStackT &operator=(const AbstractObjectStackT &) = delete;

    void push(TObject *anObject);
    // Raises StackUnderflowExceptionT on an empty stack (left unchanged).
    TObject *pop();
    // Raises EListError(-1) on an empty stack.
    TObject *top() const;
    int count() const { return fList->count(); }
    bool isEmpty() const { return count() < 1; }
    // Counted from the top: 0 is the top, count-1 the bottom.
    TObject *getObjects(int anIndex) const;

private:
    std::unique_ptr<AbstractObjectArrayT> fList;
};

class DefaultObjectStackT : public AbstractObjectStackT
{
public:
    DefaultObjectStackT() : AbstractObjectStackT(&DefaultObjectArrayT::createInstance) {}
};

// Result of a sorter's comparison, in the classic numbering.
enum class ComparisonResultT { Less = 0, Equal = 1, Greater = 2 };

// Stable ascending sort of an object list by a three-valued comparison. The
// comparison is called with the earlier item first; only "greater" moves an
// item behind another, so equal items keep their order. A list of 0 or 1
// items is not touched and the comparison not called.
class ObjectArraySorterT : public TObject
{
public:
    using ComparisonT = std::function<ComparisonResultT(TObject *aFirst, TObject *aSecond)>;

    explicit ObjectArraySorterT(ComparisonT aComparison) : fComparison(std::move(aComparison)) {}

    void sort(AbstractObjectArrayT &aList);

private:
    ComparisonT fComparison;
};
