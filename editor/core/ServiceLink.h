#pragma once
// ServiceLink: a pointer to a service found through an interface. When the service is an engine
// object, the link reads as null once that object has been destroyed, so a holder never calls
// into a dead editor root or input; other services are held as they are.
//
//   ServiceLink<IKuv> editor(IOC::Resolve<IKuv>());
//   if (IKuv* kuv = editor.Get()) kuv->Close();
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace fig::editor {

template <class T> class ServiceLink {
public:
    ServiceLink() = default;
    ServiceLink(T* service)
        : m_service(service), m_object(dynamic_cast<fig::Object*>(service)), m_isObject(bool(m_object)) {}

    T* Get() const { return m_isObject && !m_object ? nullptr : m_service; }

private:
    T* m_service = nullptr;
    Ref<fig::Object> m_object;
    bool m_isObject = false;
};

} // namespace fig::editor
