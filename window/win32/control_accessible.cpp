// SPDX-License-Identifier: MIT
#include "control_accessible.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <utility>

#include "accessible_object.h"
#include "handles.h"
#include "late_libraries.h"

namespace digitwin::win32 {

namespace {

// The system's accessible object of a control with some texts replaced.
class TextsOverride final : public AccessibleObject {
  public:
    // The system object is moved in, while the texts are copied: a client may still hold this
    // wrapper after the control has gone and AnswerObject has deleted the control's own set at
    // WM_NCDESTROY.
    TextsOverride(ComPtr<IAccessible> system, const AccessibleTexts& texts)
        : system_(std::move(system)), texts_(texts) {}

    // The four IDispatch methods hand the call on with its arguments and return code unchanged, so
    // the wrapper needs no type information of its own.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return system_->Invoke(member, id, locale, flags, parameters, result, exception,
                               argumentError);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return system_->get_accChildCount(count);
    }
    // A child object comes back as the system made it, without a wrapper, since the texts are for
    // the control itself and not for its parts.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return system_->get_accChild(child, object);
    }
    // With the name "Row", a request for CHILDID_SELF gets "Row" and S_OK, and one for child 1
    // goes to the system. An empty name or a failed allocation takes the system's path too, so the
    // caller gets that object's own return code.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Replaced(child, texts_.name, name) ? S_OK : system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system_->get_accValue(child, value);
    }
    // The same choice as for the name, made separately for each text: a control given only a name
    // keeps the system's description and shortcut.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Replaced(child, texts_.description, description)
                   ? S_OK
                   : system_->get_accDescription(child, description);
    }
    // Role and state stay the system's, so changes such as a control being disabled or focused
    // need no tracking here.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return system_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Replaced(child, texts_.shortcut, shortcut)
                   ? S_OK
                   : system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system_->accDoDefaultAction(child);
    }
    // A name set this way reaches the system's object only; while texts_.name is not empty,
    // get_accName goes on answering with that for the control itself.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

  private:
    // Private, so the object can't be made on the stack or deleted through this type; it lives on
    // the heap and ends through the base's Release and virtual destructor.
    ~TextsOverride() override = default;

    // The control itself with a text of ours: the answer is that text.
    static bool Replaced(const VARIANT& child, const std::wstring& text, BSTR* to) {
        // The type is tested before lVal is read, because that member of the union has a meaning
        // only under VT_I4. An empty text means no replacement, not an empty answer.
        if (text.empty() || child.vt != VT_I4 || child.lVal != CHILDID_SELF) {
            return false;
        }
        // An override is made only once the accessibility DLLs are loaded.
        *to = AccessibilityLibraries()->sysAllocStringLen(text.data(),
                                                          static_cast<UINT>(text.size()));
        // A null string means the allocation failed. Returning false then sends the caller on to
        // the system's object with the same out pointer. A string that was made belongs to the
        // client, which frees it.
        return *to != nullptr;
    }

    // Held as long as the wrapper lives, since nearly every call ends here.
    ComPtr<IAccessible> system_;
    AccessibleTexts texts_;
};

// Window procedure of the subclass that SetAccessibleTexts installs; data is the pointer to the
// heap copy of the texts. It answers one kind of WM_GETOBJECT itself, frees the texts at the
// window's end, and passes on whatever it has not answered.
LRESULT CALLBACK AnswerObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR data) {
    auto* const texts = reinterpret_cast<AccessibleTexts*>(data);
    // Object IDs are negative 32-bit values (OBJID_CLIENT is -4), and in a 64-bit lParam the upper
    // half may be zero, so only the low 32 bits are compared. The libraries are asked for only
    // when the request matches, not on every message.
    const AccessibilityFunctions* const late =
        message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT
            ? AccessibilityLibraries()
            : nullptr;
    // Without the accessibility DLLs the system answers alone.
    if (late != nullptr) {
        ComPtr<IAccessible> system;
        if (SUCCEEDED(late->createStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                      system.ReceiveAny()))) {
            // The new object starts with a count of one, which answer holds and gives up on
            // return. LresultFromObject takes the reference the client needs, so the object
            // outlives this call only if a client uses it.
            const ComPtr<TextsOverride> answer(new TextsOverride(std::move(system), *texts));
            return late->lresultFromObject(IID_IAccessible, wParam, answer.Get());
        }
    }
    // The last message a window receives. The subclass goes before the texts, so no later call can
    // arrive with a freed pointer; the message itself is still passed on below, where texts is no
    // longer used.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, AnswerObject, 0);
        delete texts;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void SetAccessibleTexts(HWND control, AccessibleTexts texts) {
    // The control frees the texts when it goes (WM_NCDESTROY); without the
    // subclass they are the caller's to free, and the system's texts stay.
    auto owned = std::make_unique<AccessibleTexts>(std::move(texts));
    // The subclass keeps a bare pointer, which is why the texts were moved to the heap: their
    // address must hold after this function returns. Procedure and ID 0 together identify the
    // subclass, and its removal in AnswerObject has to name the same pair.
    if (SetWindowSubclass(control, AnswerObject, 0, reinterpret_cast<DWORD_PTR>(owned.get())) !=
        FALSE) {
        static_cast<void>(owned.release());
    }
}

}  // namespace digitwin::win32
