#pragma once

#include "core/base/BaseObject.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Small dictionaries with linear, first-match lookup in insertion order.
// Positions outside 0..count-1 raise EListError. Text keys compare without
// regard to case, folding only a..z (so "é" and "É" are different keys).

// One entry: the key is never owned; the value is when ownsValue is set.
class ObjectDictionaryItemT : public TObject
{
public:
    ObjectDictionaryItemT(const TObject *aKey, bool anOwnsValue) : fKey(aKey), fOwnsValue(anOwnsValue) {}
    ~ObjectDictionaryItemT() override;
    ObjectDictionaryItemT(const ObjectDictionaryItemT &) = delete;
    ObjectDictionaryItemT &operator=(const ObjectDictionaryItemT &) = delete;

    const TObject *key() const { return fKey; }
    TObject *value() const { return fValue; }
    bool ownsValue() const { return fOwnsValue; }
    // Stores a new value; an owned previous value is released first (storing
    // the value the entry already holds changes nothing).
    void setValue(TObject *aValue);

private:
    const TObject *fKey;
    TObject *fValue = nullptr;
    bool fOwnsValue;
};

// Values by key object; keys compare by identity, so two distinct keys of
// equal content are two entries.
class ObjectDictionaryT : public TObject
{
public:
    explicit ObjectDictionaryT(bool anOwnsValues = false) : fOwnsValues(anOwnsValues) {}
    // Entries go last first, as in the object lists.
    ~ObjectDictionaryT() override;
    ObjectDictionaryT(const ObjectDictionaryT &) = delete;
    ObjectDictionaryT &operator=(const ObjectDictionaryT &) = delete;

    bool ownsValues() const { return fOwnsValues; }
    // nullptr when the key is absent.
    TObject *getValueForKey(const TObject *aKey) const;
    void setValueForKey(const TObject *aKey, TObject *aValue);
    bool hasKey(const TObject *aKey) const;
    int getCount() const { return int(fItems.size()); }
    const TObject *getKeys(int anIndex) const;
    TObject *getValues(int anIndex) const;

private:
    ObjectDictionaryItemT *find(const TObject *aKey) const;
    const ObjectDictionaryItemT &item(int anIndex) const;

    bool fOwnsValues;
    std::vector<std::unique_ptr<ObjectDictionaryItemT>> fItems;
};

struct StringDictionaryItemT
{
    QString key;
    QString value;
};

// Texts by text key.
class StringDictionaryT : public TObject
{
public:
    // Empty text when the key is absent.
    QString getValueForKey(const QString &aKey) const;
    // Overwrites the first entry with that key or appends one at the end
    // (the entry keeps the key as first stored).
    void setValueForKey(const QString &aKey, const QString &aValue);
    bool hasKey(const QString &aKey) const;
    const StringDictionaryItemT &getItems(int anIndex) const;
    QString getKeys(int anIndex) const { return getItems(anIndex).key; }
    QString getValues(int anIndex) const { return getItems(anIndex).value; }
    int getCount() const { return int(fItems.size()); }
    // Lines "name=value"; lines without a name are skipped; when a name occurs
    // on several lines (compared as keys are) its first line's value wins.
    void loadFromStrings(const QStringList &aLines);

private:
    const StringDictionaryItemT *find(const QString &aKey) const;

    std::vector<StringDictionaryItemT> fItems;
};

struct DocGenDictionaryItemT
{
    QString key;
    QString value;
    bool isDocGenProcessed = false;
};

// Document-variable names with their values and whether document generation
// has handled them yet.
class DocGenDictionaryT : public TObject
{
public:
    // Empty text when the key is absent.
    QString getValueForKey(const QString &aKey) const;
    // A new entry starts as not processed; an existing one keeps its flag.
    void setValueForKey(const QString &aKey, const QString &aValue);
    // True for a key never stored.
    bool getisDocGenProcessedForKey(const QString &aKey) const;
    // An absent key is appended with an empty value.
    void setisDocGenProcessedForKey(const QString &aKey, bool aProcessed);
    const DocGenDictionaryItemT &getItems(int anIndex) const;
    int getCount() const { return int(fItems.size()); }

private:
    DocGenDictionaryItemT *find(const QString &aKey);
    const DocGenDictionaryItemT *find(const QString &aKey) const;

    std::vector<DocGenDictionaryItemT> fItems;
};
