// SPDX-License-Identifier: MIT
// The COM lifetime that the window's own IAccessible objects share: a
// reference count that starts at one for the maker, deletion at the last
// Release, and the three interfaces an IAccessible answers for (IUnknown,
// IDispatch, IAccessible). A subclass implements IDispatch and IAccessible.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace digitwin::win32 {

class AccessibleObject : public IAccessible {
  public:
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) final;
    ULONG STDMETHODCALLTYPE AddRef() final;
    ULONG STDMETHODCALLTYPE Release() final;

  protected:
    AccessibleObject() = default;
    // Only Release deletes an object, when its last reference goes.
    virtual ~AccessibleObject() = default;

  private:
    LONG references_ = 1;
};

}  // namespace digitwin::win32
