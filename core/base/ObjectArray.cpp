#include "core/base/ObjectArray.h"

// ---- AbstractObjectArrayT -------------------------------------------------------

int AbstractObjectArrayT::indexOf(const TObject *anObject) const
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        if (getObjects(i) == anObject)
            return i;
    return -1;
}

void AbstractObjectArrayT::addAll(const AbstractObjectArrayT &aList)
{
    // Items owned by two lists would be freed twice.
    if (ownsItems() && aList.ownsItems() && !aList.isEmpty())
        throw ETarvoError(
            QStringLiteral("Objecten kunnen niet aan twee lijsten tegelijk toebehoren"));
    // Counted once, so adding a list to itself doubles it instead of looping.
    const int n = aList.count();
    for (int i = 0; i < n; ++i)
        add(aList.getObjects(i));
}

void AbstractObjectArrayT::clear()
{
    // Counted afresh each time: an item's destructor may take others out.
    while (count() > 0)
        deleteAt(count() - 1);
}

std::unique_ptr<AbstractObjectArrayIteratorT> AbstractObjectArrayT::iterator() const
{
    return std::make_unique<DefaultObjectArrayIteratorT>(*this);
}

void AbstractObjectArrayT::remove(const TObject *anObject)
{
    const int index = indexOf(anObject);
    if (index != -1)
        deleteAt(index);
}

// ---- DefaultObjectArrayT --------------------------------------------------------

DefaultObjectArrayT::~DefaultObjectArrayT()
{
    clear();
}

std::unique_ptr<AbstractObjectArrayT> DefaultObjectArrayT::createInstance(bool anOwnsItems)
{
    return std::make_unique<DefaultObjectArrayT>(anOwnsItems);
}

void DefaultObjectArrayT::checkIndex(int anIndex) const
{
    if (anIndex < 0 || anIndex >= count())
        throw EListError(anIndex);
}

TObject *DefaultObjectArrayT::getObjects(int anIndex) const
{
    checkIndex(anIndex);
    return fItems[size_t(anIndex)];
}

void DefaultObjectArrayT::setObjects(int anIndex, TObject *anObject)
{
    checkIndex(anIndex);
    fItems[size_t(anIndex)] = anObject;
}

std::unique_ptr<AbstractObjectArrayT> DefaultObjectArrayT::createNew(bool anOwnsItems) const
{
    return createInstance(anOwnsItems);
}

AbstractObjectArrayT &DefaultObjectArrayT::add(TObject *anObject)
{
    fItems.push_back(anObject);
    return *this;
}

void DefaultObjectArrayT::insert(TObject *anObject, int anIndex)
{
    if (anIndex < 0 || anIndex > count())
        throw EListError(anIndex);
    fItems.insert(fItems.begin() + anIndex, anObject);
}

void DefaultObjectArrayT::deleteAt(int anIndex)
{
    checkIndex(anIndex);
    TObject *item = fItems[size_t(anIndex)];
    // Out of the list first: the item's destructor may look at the list.
    fItems.erase(fItems.begin() + anIndex);
    if (ownsItems())
        ReleaseAndNil(item);
}

void DefaultObjectArrayT::exchange(int anIndex1, int anIndex2)
{
    checkIndex(anIndex1);
    checkIndex(anIndex2);
    std::swap(fItems[size_t(anIndex1)], fItems[size_t(anIndex2)]);
}

// ---- AbstractObjectStackT -------------------------------------------------------

AbstractObjectStackT::AbstractObjectStackT(const ObjectArrayFactoryT &aListFactory)
    : fList(aListFactory(false))
{
}

void AbstractObjectStackT::push(TObject *anObject)
{
    fList->add(anObject);
}

TObject *AbstractObjectStackT::pop()
{
    if (fList->count() < 1)
        throw StackUnderflowExceptionT();
    const int last = fList->count() - 1;
    TObject *object = fList->getObjects(last);
    fList->deleteAt(last);
    return object;
}

TObject *AbstractObjectStackT::top() const
{
    return fList->getObjects(fList->count() - 1);
}

TObject *AbstractObjectStackT::getObjects(int anIndex) const
{
    if (anIndex < 0 || anIndex >= count())
        throw EListError(anIndex);
    return fList->getObjects(count() - 1 - anIndex);
}

// ---- ObjectArraySorterT ---------------------------------------------------------

void ObjectArraySorterT::sort(AbstractObjectArrayT &aList)
{
    const int n = aList.count();
    if (n < 2)
        return;
    std::vector<TObject *> items;
    items.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        items.push_back(aList.getObjects(i));

    // Bottom-up merge sort. An item of the right run goes first only when the
    // left one compares greater: the same test as neighbour exchange, so the
    // order (and its stability) is that of the classic exchange sort, but in
    // n log n comparisons and sure to end even with an inconsistent comparison.
    std::vector<TObject *> buffer(items.size());
    for (size_t width = 1; width < items.size(); width *= 2) {
        for (size_t left = 0; left < items.size(); left += 2 * width) {
            const size_t middle = std::min(left + width, items.size());
            const size_t right = std::min(left + 2 * width, items.size());
            size_t i = left;
            size_t j = middle;
            size_t out = left;
            while (i < middle && j < right) {
                if (fComparison(items[i], items[j]) == ComparisonResultT::Greater)
                    buffer[out++] = items[j++];
                else
                    buffer[out++] = items[i++];
            }
            while (i < middle)
                buffer[out++] = items[i++];
            while (j < right)
                buffer[out++] = items[j++];
        }
        items.swap(buffer);
    }
    for (int i = 0; i < n; ++i)
        if (aList.getObjects(i) != items[size_t(i)])
            aList.setObjects(i, items[size_t(i)]);
}
