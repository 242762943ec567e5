#include "pages/support/NamedWidgets.h"

#include "core/base/Exceptions.h"

#include <QMetaObject>
#include <QWidget>

QWidget *NamedWidgetsT::find(const QString &aName) const
{
    const auto it = fWidgets.find(aName);
    return it == fWidgets.end() ? nullptr : it->second;
}

QWidget *NamedWidgetsT::require(const QString &aName, const QMetaObject &aType) const
{
    QWidget *widget = find(aName);
    if (!widget || !aType.cast(widget))
        throw ETarvoError(QStringLiteral("Het formulier heeft geen %1 \"%2\".")
                              .arg(QString::fromLatin1(aType.className()), aName));
    return widget;
}
