#include "core/base/CloneableStringList.h"
#include "core/base/MiscClasses.h"
#include "core/base/ObjectArray.h"
#include "core/base/StringArray.h"
#include "tests/core/base/QtPrinters.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// An item that writes its name into a shared log when it is destroyed.
class LoggedItem : public TObject
{
public:
    LoggedItem(QString aName, QStringList &aLog, int aValue = 0)
        : fName(std::move(aName)), fLog(aLog), fValue(aValue)
    {
    }
    ~LoggedItem() override { fLog << fName; }
    const QString &name() const { return fName; }
    int value() const { return fValue; }

private:
    QString fName;
    QStringList &fLog;
    int fValue;
};

QString names(const AbstractObjectArrayT &aList)
{
    QStringList result;
    for (int i = 0; i < aList.count(); ++i)
        result << aList.objectAs<LoggedItem>(i)->name();
    return result.join(u',');
}

} // namespace

TEST(ObjectArray, OwningListClearsLastToFirst)
{
    QStringList log;
    {
        DefaultObjectArrayT list(true);
        list.add(new LoggedItem(QStringLiteral("a"), log))
            .add(new LoggedItem(QStringLiteral("b"), log))
            .add(new LoggedItem(QStringLiteral("c"), log));
        list.clear();
        EXPECT_EQ(log, QStringList({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
        EXPECT_TRUE(list.isEmpty());
        log.clear();
        list.add(new LoggedItem(QStringLiteral("x"), log)).add(new LoggedItem(QStringLiteral("y"), log));
    }
    // The destructor frees as clear does.
    EXPECT_EQ(log, QStringList({QStringLiteral("y"), QStringLiteral("x")}));
}

TEST(ObjectArray, NonOwningListOnlyEmpties)
{
    QStringList log;
    LoggedItem a(QStringLiteral("a"), log);
    {
        DefaultObjectArrayT list(false);
        list.add(&a).add(&a);
        list.clear();
        EXPECT_EQ(list.count(), 0);
        list.add(&a);
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST(ObjectArray, DeleteRemoveInsertExchange)
{
    QStringList log;
    DefaultObjectArrayT list(true);
    auto *a = new LoggedItem(QStringLiteral("a"), log);
    auto *b = new LoggedItem(QStringLiteral("b"), log);
    auto *c = new LoggedItem(QStringLiteral("c"), log);
    list.add(a).add(c);
    list.insert(b, 1);
    EXPECT_EQ(names(list), QStringLiteral("a,b,c"));
    list.exchange(0, 2);
    EXPECT_EQ(names(list), QStringLiteral("c,b,a"));
    EXPECT_EQ(list.indexOf(a), 2);
    EXPECT_TRUE(list.contains(b));

    LoggedItem outsider(QStringLiteral("outsider"), log);
    list.remove(&outsider);
    EXPECT_EQ(names(list), QStringLiteral("c,b,a"));
    EXPECT_TRUE(log.isEmpty());

    list.remove(b);
    EXPECT_EQ(names(list), QStringLiteral("c,a"));
    EXPECT_EQ(log, QStringList({QStringLiteral("b")}));
    EXPECT_FALSE(list.contains(b));

    list.insert(new LoggedItem(QStringLiteral("d"), log), 2);
    EXPECT_EQ(names(list), QStringLiteral("c,a,d"));
}

TEST(ObjectArray, RemoveTakesOnlyTheFirstOccurrence)
{
    QStringList log;
    LoggedItem a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    DefaultObjectArrayT list(false);
    list.add(&a).add(&b).add(&a);
    list.remove(&a);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.getObjects(0), &b);
    EXPECT_EQ(list.getObjects(1), &a);
}

TEST(ObjectArray, PositionsOutsideTheListRaise)
{
    DefaultObjectArrayT list(false);
    IntegerT one(1);
    list.add(&one);
    const auto expectIndexError = [](const std::function<void()> &aCall, int anIndex) {
        try {
            aCall();
            ADD_FAILURE() << "no error for " << anIndex;
        } catch (const EListError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (%1)").arg(anIndex));
        }
    };
    expectIndexError([&] { list.getObjects(1); }, 1);
    expectIndexError([&] { list.getObjects(-1); }, -1);
    expectIndexError([&] { list.setObjects(5, &one); }, 5);
    expectIndexError([&] { list.deleteAt(1); }, 1);
    expectIndexError([&] { list.exchange(0, 3); }, 3);
    expectIndexError([&] { list.insert(&one, 2); }, 2);
    EXPECT_EQ(list.count(), 1);
}

TEST(ObjectArray, AddAllSharesReferences)
{
    IntegerT a(1), b(2);
    DefaultObjectArrayT source(false), target(false);
    source.add(&a).add(&b);
    target.addAll(source);
    ASSERT_EQ(target.count(), 2);
    EXPECT_EQ(target.getObjects(0), &a);
    EXPECT_EQ(target.getObjects(1), &b);
    DefaultObjectArrayT other(false);
    source.addAllTo(other);
    EXPECT_EQ(other.count(), 2);
    // Adding a list to itself doubles it once.
    source.addAll(source);
    EXPECT_EQ(source.count(), 4);
}

TEST(ObjectArray, AddAllRefusesDoubleOwnership)
{
    DefaultObjectArrayT owner1(true), owner2(true), viewer(false);
    owner1.add(new IntegerT(1));
    EXPECT_THROW(owner2.addAll(owner1), ETarvoError);
    EXPECT_TRUE(owner2.isEmpty());
    viewer.addAll(owner1);
    EXPECT_EQ(viewer.count(), 1);
    // Nothing is shared when the other owning list is empty.
    const std::unique_ptr<AbstractObjectArrayT> emptyOwner = owner1.createNew(true);
    EXPECT_TRUE(emptyOwner->ownsItems());
    EXPECT_NO_THROW(owner2.addAll(*emptyOwner));
}

TEST(ObjectArray, IteratorSeesItemsAddedMeanwhile)
{
    IntegerT a(1), b(2), c(3);
    DefaultObjectArrayT list(false);
    list.add(&a).add(&b);
    auto iterator = list.iterator();
    QList<int> seen;
    while (!iterator->isDone()) {
        auto *item = static_cast<IntegerT *>(iterator->current());
        seen << item->value();
        if (item == &b)
            list.add(&c);
        iterator->next();
    }
    EXPECT_EQ(seen, QList<int>({1, 2, 3}));
    EXPECT_EQ(iterator->current(), nullptr);
    iterator->next(); // past the end stays done
    EXPECT_TRUE(iterator->isDone());
    iterator->first();
    EXPECT_EQ(iterator->current(), &a);

    QList<TObject *> ranged;
    for (TObject *item : list)
        ranged << item;
    EXPECT_EQ(ranged, QList<TObject *>({&a, &b, &c}));
}

TEST(ObjectStack, PushPopOrder)
{
    IntegerT a(1), b(2), c(3);
    DefaultObjectStackT stack;
    stack.push(&a);
    stack.push(&b);
    EXPECT_EQ(stack.getObjects(0), &b);
    EXPECT_EQ(stack.getObjects(1), &a);
    stack.push(&c);
    EXPECT_EQ(stack.top(), &c);
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.pop(), &c);
    EXPECT_EQ(stack.pop(), &b);
    EXPECT_EQ(stack.pop(), &a);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_THROW(stack.getObjects(0), EListError);
}

TEST(ObjectStack, EmptyStackErrors)
{
    DefaultObjectStackT stack;
    try {
        stack.pop();
        FAIL();
    } catch (const StackUnderflowExceptionT &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Stack underflow occurred"));
    }
    EXPECT_EQ(stack.count(), 0);
    try {
        stack.top();
        FAIL();
    } catch (const EListError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (-1)"));
    }
}

TEST(ObjectStack, LeavesItsObjectsAlone)
{
    QStringList log;
    LoggedItem a(QStringLiteral("a"), log);
    {
        DefaultObjectStackT stack;
        stack.push(&a);
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST(ObjectArraySorter, StableAscending)
{
    QStringList log;
    DefaultObjectArrayT list(true);
    list.add(new LoggedItem(QStringLiteral("3"), log, 3))
        .add(new LoggedItem(QStringLiteral("1a"), log, 1))
        .add(new LoggedItem(QStringLiteral("2"), log, 2))
        .add(new LoggedItem(QStringLiteral("1b"), log, 1));
    int calls = 0;
    ObjectArraySorterT sorter([&calls](TObject *aFirst, TObject *aSecond) {
        ++calls;
        const int a = static_cast<LoggedItem *>(aFirst)->value();
        const int b = static_cast<LoggedItem *>(aSecond)->value();
        return a < b ? ComparisonResultT::Less : a == b ? ComparisonResultT::Equal : ComparisonResultT::Greater;
    });
    sorter.sort(list);
    EXPECT_EQ(names(list), QStringLiteral("1a,1b,2,3"));
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(log.isEmpty()); // sorting frees nothing

    // The same sorter on another list; 0 and 1 items: the comparison is not called.
    calls = 0;
    DefaultObjectArrayT empty(false), single(false);
    IntegerT one(1);
    single.add(&one);
    sorter.sort(empty);
    sorter.sort(single);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(single.getObjects(0), &one);
}

TEST(ObjectArraySorter, LongerListsStayStable)
{
    QStringList log;
    DefaultObjectArrayT list(true);
    const int values[] = {5, 3, 5, 1, 3, 0, 5, 2, 1, 4, 0, 3};
    for (int i = 0; i < int(std::size(values)); ++i)
        list.add(new LoggedItem(QString::number(i), log, values[i]));
    // Only the "greater" answer counts; "equal" and "less" leave the order.
    ObjectArraySorterT sorter([](TObject *aFirst, TObject *aSecond) {
        return static_cast<LoggedItem *>(aFirst)->value() > static_cast<LoggedItem *>(aSecond)->value()
                   ? ComparisonResultT::Greater
                   : ComparisonResultT::Equal;
    });
    sorter.sort(list);
    EXPECT_EQ(names(list), QStringLiteral("5,10,3,8,7,1,4,11,9,0,2,6"));
}

TEST(StringArray, LookupAndReplace)
{
    StringArrayT strings;
    strings.add(QStringLiteral("ABC"));
    strings.add(QStringLiteral("É"));
    strings.add(QStringLiteral("abc"));
    EXPECT_EQ(strings.getIndexForString(QStringLiteral("abc"), false), 0);
    EXPECT_EQ(strings.getIndexForString(QStringLiteral("abc"), true), 2);
    EXPECT_EQ(strings.getIndexForString(QStringLiteral("é"), false), -1);
    EXPECT_EQ(strings.getIndexForString(QStringLiteral("é"), true), -1);
    EXPECT_TRUE(strings.containsString(QStringLiteral("É"), true));
    EXPECT_FALSE(strings.containsString(QStringLiteral("x"), false));
    strings.setStrings(1, QStringLiteral("nieuw"));
    EXPECT_EQ(strings.getStrings(1), QStringLiteral("nieuw"));
    EXPECT_EQ(strings.count(), 3);
    EXPECT_THROW(strings.getStrings(3), EListError);
    EXPECT_THROW(strings.setStrings(-1, QString()), EListError);
}

TEST(MiscClasses, CounterAndBoxes)
{
    CounterT counter;
    EXPECT_TRUE(counter.isZero());
    counter.decrement();
    EXPECT_FALSE(counter.isZero());
    EXPECT_EQ(counter.value(), -1);
    counter.increment();
    EXPECT_TRUE(counter.isZero());
    EXPECT_EQ(IntegerT(7).value(), 7);
    EXPECT_EQ(StringT(QStringLiteral("x")).text(), QStringLiteral("x"));
}

TEST(CloneableStringList, CloneCopiesTexts)
{
    CloneableTStringList list{QStringLiteral("b"), QStringLiteral("a")};
    auto copy = list.clone();
    list[0] = QStringLiteral("changed");
    EXPECT_EQ(*copy, QStringList({QStringLiteral("b"), QStringLiteral("a")}));
}

TEST(ReleaseAndNil, NilAndPlainObjects)
{
    TObject *nothing = nullptr;
    ReleaseAndNil(nothing);
    EXPECT_EQ(nothing, nullptr);

    QStringList log;
    LoggedItem *item = new LoggedItem(QStringLiteral("a"), log);
    ReleaseAndNil(item);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(log, QStringList({QStringLiteral("a")}));

    // A non-widget QObject is deleted at once.
    QObject *object = new QObject;
    QPointer<QObject> watch(object);
    ReleaseAndNil(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(watch.isNull());
}
