#pragma once

// The widgets of a form built in code, by name: a page or a panel builder
// fills the map, pages and tests find a widget, or get it with its type
// checked.

#include <QString>

#include <map>

class QWidget;
struct QMetaObject;

class NamedWidgetsT
{
public:
    // The widget of that name; none when there is no such widget.
    QWidget *find(const QString &aName) const;
    // As find, but a missing or differently typed widget is a programming
    // error (the raised ETarvoError names it).
    template <class W> W *get(const QString &aName) const
    {
        return static_cast<W *>(require(aName, W::staticMetaObject));
    }

protected:
    QWidget *require(const QString &aName, const QMetaObject &aType) const;

    std::map<QString, QWidget *> fWidgets;
};
