#pragma once

#include <QObject>
#include <type_traits>

// Common base of everything that the system's own object lists, stacks and
// dictionaries hold. It only provides the virtual destructor, so that an
// owning container can free an item of any derived class.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject &) = default;
    TObject &operator=(const TObject &) = default;
    virtual ~TObject();
};

namespace tarvo_detail {
// Widgets (forms) are released by the event loop after the current event, so
// a form may release itself from one of its own handlers.
bool releaseDeferred(QObject *anObject);
} // namespace tarvo_detail

// Releases the object the variable holds and sets the variable to nullptr.
// A widget is released through deleteLater; any other object is deleted at
// once; nullptr is accepted. Every owning container frees through this.
template <typename T>
void ReleaseAndNil(T *&anObject)
{
    T *object = anObject;
    anObject = nullptr;
    if (object == nullptr)
        return;
    if constexpr (std::is_base_of_v<QObject, T>) {
        if (tarvo_detail::releaseDeferred(object))
            return;
    } else if constexpr (std::is_polymorphic_v<T>) {
        // An item may be a form that also derives from TObject.
        if (QObject *qobject = dynamic_cast<QObject *>(object);
            qobject != nullptr && tarvo_detail::releaseDeferred(qobject))
            return;
    }
    delete object;
}
