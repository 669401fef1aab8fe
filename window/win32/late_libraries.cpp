// SPDX-License-Identifier: MIT
#include "late_libraries.h"

#include <objbase.h>

#include <optional>
#include <string>

namespace digitwin::win32 {

namespace {

// A DLL of the system folder by its full path: a copy of the same name
// beside the program or in the current folder is never taken.
HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    const std::wstring path = std::wstring(folder, length) + L'\\' + name;
    return LoadLibraryW(path.c_str());
}

// Sets function to the named export of module; false when there is none.
template <typename Function>
bool Find(HMODULE module, const char* name, Function& function) {
    function =
        module == nullptr
            ? nullptr
            : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

// COM on the thread that first asks for it, the window's, until the program
// ends: the destructor runs at the exit, on that same thread.
class ComApartment {
  public:
    ComApartment() {
        const HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
        HRESULT(WINAPI * initialize)(void*, DWORD) = nullptr;
        if (Find(ole32, "CoInitializeEx", initialize) &&
            Find(ole32, "CoUninitialize", uninitialize_) &&
            Find(ole32, "CoCreateInstance", createInstance_)) {
            started_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (started_) {
            uninitialize_();
        }
    }

    // nullptr when ole32 cannot be loaded.
    decltype(AccessibilityFunctions::coCreateInstance) CreateInstance() const {
        return createInstance_;
    }

  private:
    void(WINAPI* uninitialize_)() = nullptr;
    decltype(AccessibilityFunctions::coCreateInstance) createInstance_ = nullptr;
    bool started_ = false;
};

const ComApartment& Com() {
    static const ComApartment com;
    return com;
}

std::optional<FileDialogFunctions> LoadFileDialog() {
    Com();
    FileDialogFunctions functions{};
    if (!Find(LoadSystemLibrary(L"comdlg32.dll"), "GetOpenFileNameW", functions.getOpenFileName)) {
        return std::nullopt;
    }
    return functions;
}

std::optional<AccessibilityFunctions> LoadAccessibility() {
    AccessibilityFunctions functions{};
    functions.coCreateInstance = Com().CreateInstance();
    const HMODULE oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
    const HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
    if (functions.coCreateInstance == nullptr ||
        !Find(oleaut32, "SysAllocString", functions.sysAllocString) ||
        !Find(oleaut32, "SysAllocStringLen", functions.sysAllocStringLen) ||
        !Find(oleaut32, "SysFreeString", functions.sysFreeString) ||
        !Find(oleacc, "CreateStdAccessibleObject", functions.createStdAccessibleObject) ||
        !Find(oleacc, "LresultFromObject", functions.lresultFromObject) ||
        !Find(oleacc, "AccessibleObjectFromWindow", functions.accessibleObjectFromWindow)) {
        return std::nullopt;
    }
    return functions;
}

}  // namespace

const FileDialogFunctions* FileDialogLibrary() {
    static const std::optional<FileDialogFunctions> loaded = LoadFileDialog();
    return loaded ? &*loaded : nullptr;
}

const AccessibilityFunctions* AccessibilityLibraries() {
    static const std::optional<AccessibilityFunctions> loaded = LoadAccessibility();
    return loaded ? &*loaded : nullptr;
}

}  // namespace digitwin::win32
