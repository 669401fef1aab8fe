// SPDX-License-Identifier: MIT
// The DLLs of Windows that the window needs only after its first drawing,
// loaded when first needed instead of imported: an imported DLL is loaded,
// with all it imports in turn, before the program's first line runs, and so
// delays the window's first drawing. Which functions come late, and when:
//
//   comdlg32  GetOpenFileNameW                when a puzzle is first opened
//   ole32     CoInitializeEx, CoUninitialize  with either set (COM on the
//             CoCreateInstance                window's thread, for the file
//                                             dialog's shell parts and the
//                                             accessibility services)
//   oleaut32  SysAllocString(Len), SysFreeString   on the first WM_GETOBJECT
//   oleacc    CreateStdAccessibleObject,           or the first announcement
//             LresultFromObject, AccessibleObjectFromWindow
//
// Each set is loaded once, by the window's thread, from the system folder,
// and stays loaded until the program ends (a screen reader may hold our
// objects until then); COM, once started, ends when the program does. A set
// that cannot be loaded is nullptr: the caller goes without it.
#pragma once

#include <windows.h>

#include <commdlg.h>
#include <oleacc.h>

namespace digitwin::win32 {

struct FileDialogFunctions {
    BOOL(WINAPI* getOpenFileName)(OPENFILENAMEW* dialog);
};

// The file dialog, COM started; nullptr when comdlg32 cannot be loaded.
const FileDialogFunctions* FileDialogLibrary();

struct AccessibilityFunctions {
    HRESULT(WINAPI* createStdAccessibleObject)(HWND window, LONG object, REFIID id, void** out);
    LRESULT(WINAPI* lresultFromObject)(REFIID id, WPARAM wParam, LPUNKNOWN object);
    HRESULT(WINAPI* accessibleObjectFromWindow)(HWND window, DWORD object, REFIID id, void** out);
    HRESULT(WINAPI* coCreateInstance)
    (REFCLSID type, LPUNKNOWN outer, DWORD context, REFIID id, void** out);
    BSTR(WINAPI* sysAllocString)(const OLECHAR* text);
    BSTR(WINAPI* sysAllocStringLen)(const OLECHAR* text, UINT length);
    void(WINAPI* sysFreeString)(BSTR text);
};

// What a screen reader's objects need, COM started; nullptr when one of
// ole32, oleaut32 and oleacc cannot be loaded.
const AccessibilityFunctions* AccessibilityLibraries();

}  // namespace digitwin::win32
