#pragma once

#include "core/base/BaseObject.h"

#include <QString>

// Boxed values that can be held in the object lists and dictionaries.

class IntegerT : public TObject
{
public:
    explicit IntegerT(int aValue = 0) : fValue(aValue) {}
    int value() const { return fValue; }
    void setValue(int aValue) { fValue = aValue; }

private:
    int fValue;
};

// One text; also the item class of StringArrayT.
class StringT : public TObject
{
public:
    explicit StringT(QString aText = QString()) : fText(std::move(aText)) {}
    const QString &text() const { return fText; }
    void setText(const QString &aText) { fText = aText; }

private:
    QString fText;
};

// An integer that starts at 0 and may go below it.
class CounterT : public TObject
{
public:
    void increment() { ++fValue; }
    void decrement() { --fValue; }
    bool isZero() const { return fValue == 0; }
    int value() const { return fValue; }

private:
    int fValue = 0;
};
