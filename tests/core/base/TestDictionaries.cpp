#include "core/base/Dictionaries.h"
#include "core/base/Exceptions.h"
#include "core/base/MiscClasses.h"
#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class LoggedValue : public TObject
{
public:
    LoggedValue(QString aName, QStringList &aLog) : fName(std::move(aName)), fLog(aLog) {}
    ~LoggedValue() override { fLog << fName; }

private:
    QString fName;
    QStringList &fLog;
};

} // namespace

TEST(StringDictionary, KeysIgnoreAsciiCaseOnly)
{
    StringDictionaryT dictionary;
    dictionary.setValueForKey(QStringLiteral("Naam"), QStringLiteral("Jansen"));
    EXPECT_EQ(dictionary.getValueForKey(QStringLiteral("NAAM")), QStringLiteral("Jansen"));
    dictionary.setValueForKey(QStringLiteral("naam"), QStringLiteral("de Vries"));
    EXPECT_EQ(dictionary.getCount(), 1);
    EXPECT_EQ(dictionary.getKeys(0), QStringLiteral("Naam"));
    EXPECT_EQ(dictionary.getValues(0), QStringLiteral("de Vries"));
    EXPECT_EQ(dictionary.getValueForKey(QStringLiteral("Adres")), QString());
    EXPECT_FALSE(dictionary.hasKey(QStringLiteral("Adres")));

    dictionary.setValueForKey(QStringLiteral("é"), QStringLiteral("klein"));
    dictionary.setValueForKey(QStringLiteral("É"), QStringLiteral("groot"));
    EXPECT_EQ(dictionary.getCount(), 3);
    EXPECT_EQ(dictionary.getValueForKey(QStringLiteral("é")), QStringLiteral("klein"));
    EXPECT_EQ(dictionary.getItems(2).key, QStringLiteral("É"));
    EXPECT_THROW(dictionary.getItems(3), EListError);
    EXPECT_THROW(dictionary.getKeys(-1), EListError);
}

TEST(StringDictionary, LoadFromStrings)
{
    StringDictionaryT dictionary;
    dictionary.loadFromStrings({QStringLiteral("a=1"), QStringLiteral("=leeg"), QStringLiteral("geen teken"),
                                QStringLiteral("b=2=3"), QStringLiteral("A=overschreven"), QStringLiteral("c="),
                                QStringLiteral("b=later")});
    ASSERT_EQ(dictionary.getCount(), 3);
    EXPECT_EQ(dictionary.getKeys(0), QStringLiteral("a"));
    EXPECT_EQ(dictionary.getValues(0), QStringLiteral("1")); // first line of the name wins
    EXPECT_EQ(dictionary.getKeys(1), QStringLiteral("b"));
    EXPECT_EQ(dictionary.getValues(1), QStringLiteral("2=3"));
    EXPECT_EQ(dictionary.getKeys(2), QStringLiteral("c"));
    EXPECT_EQ(dictionary.getValues(2), QString());
}

TEST(DocGenDictionary, ProcessedFlag)
{
    DocGenDictionaryT dictionary;
    EXPECT_TRUE(dictionary.getisDocGenProcessedForKey(QStringLiteral("Klant")));
    dictionary.setValueForKey(QStringLiteral("Klant"), QStringLiteral("Jansen"));
    EXPECT_FALSE(dictionary.getisDocGenProcessedForKey(QStringLiteral("KLANT")));
    dictionary.setisDocGenProcessedForKey(QStringLiteral("klant"), true);
    // Overwriting the value keeps the flag.
    dictionary.setValueForKey(QStringLiteral("Klant"), QStringLiteral("de Vries"));
    EXPECT_TRUE(dictionary.getisDocGenProcessedForKey(QStringLiteral("Klant")));
    EXPECT_EQ(dictionary.getValueForKey(QStringLiteral("KLANT")), QStringLiteral("de Vries"));
    // Setting the flag of an absent key appends an entry with an empty value.
    dictionary.setisDocGenProcessedForKey(QStringLiteral("Partner"), false);
    ASSERT_EQ(dictionary.getCount(), 2);
    EXPECT_EQ(dictionary.getItems(1).key, QStringLiteral("Partner"));
    EXPECT_EQ(dictionary.getItems(1).value, QString());
    EXPECT_FALSE(dictionary.getItems(1).isDocGenProcessed);
    EXPECT_EQ(dictionary.getValueForKey(QStringLiteral("Onbekend")), QString());
    EXPECT_THROW(dictionary.getItems(2), EListError);
}

TEST(ObjectDictionary, KeysByIdentity)
{
    IntegerT key1(5), key2(5);
    StringT value1(QStringLiteral("een")), value2(QStringLiteral("twee"));
    ObjectDictionaryT dictionary(false);
    dictionary.setValueForKey(&key1, &value1);
    dictionary.setValueForKey(&key2, &value2);
    EXPECT_EQ(dictionary.getCount(), 2);
    EXPECT_EQ(dictionary.getValueForKey(&key1), &value1);
    EXPECT_EQ(dictionary.getValueForKey(&key2), &value2);
    EXPECT_EQ(dictionary.getKeys(1), &key2);
    EXPECT_EQ(dictionary.getValues(0), &value1);
    IntegerT absent(5);
    EXPECT_EQ(dictionary.getValueForKey(&absent), nullptr);
    EXPECT_FALSE(dictionary.hasKey(&absent));
    EXPECT_THROW(dictionary.getValues(2), EListError);
}

TEST(ObjectDictionary, OwnedValuesAreReleased)
{
    QStringList log;
    IntegerT key1(1), key2(2);
    {
        ObjectDictionaryT dictionary(true);
        dictionary.setValueForKey(&key1, new LoggedValue(QStringLiteral("eerste"), log));
        dictionary.setValueForKey(&key1, new LoggedValue(QStringLiteral("tweede"), log));
        EXPECT_EQ(log, QStringList({QStringLiteral("eerste")}));
        // Storing the value the entry already holds keeps it alive.
        dictionary.setValueForKey(&key1, dictionary.getValueForKey(&key1));
        EXPECT_EQ(log.size(), 1);
        dictionary.setValueForKey(&key2, new LoggedValue(QStringLiteral("derde"), log));
        dictionary.setValueForKey(&key2, nullptr);
        EXPECT_EQ(log.size(), 2);
        dictionary.setValueForKey(&key2, new LoggedValue(QStringLiteral("vierde"), log));
    }
    EXPECT_EQ(log, QStringList({QStringLiteral("eerste"), QStringLiteral("derde"), QStringLiteral("vierde"),
                                QStringLiteral("tweede")}));
}

TEST(ObjectDictionary, NotOwningLeavesValues)
{
    QStringList log;
    IntegerT key(1);
    LoggedValue value(QStringLiteral("v"), log);
    {
        ObjectDictionaryT dictionary(false);
        dictionary.setValueForKey(&key, &value);
        dictionary.setValueForKey(&key, nullptr);
        dictionary.setValueForKey(&key, &value);
    }
    EXPECT_TRUE(log.isEmpty());
}
