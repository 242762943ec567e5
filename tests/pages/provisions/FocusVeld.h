#pragma once

// The page field that holds the focus: the widget itself, or for a
// composed control (the date edit) the named control around its inner edit.

#include <QString>
#include <QWidget>

namespace voorzieningen_test {

inline QString veldMetFocus(const QWidget *aFocus)
{
    for (const QWidget *w = aFocus; w; w = w->parentWidget()) {
        const QString naam = w->objectName();
        if (naam.startsWith(QStringLiteral("edt")) || naam.startsWith(QStringLiteral("cmb")) ||
            naam.startsWith(QStringLiteral("chk")))
            return naam;
    }
    return QString();
}

} // namespace voorzieningen_test
