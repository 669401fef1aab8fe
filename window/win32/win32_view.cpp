// SPDX-License-Identifier: MIT
// The window, its controls, its layout and the messages it handles; the
// answers to the form's calls are in view_calls.cpp.
#include "win32_view.h"

#include <string_view>
#include <utility>
#include <vector>

#include "control_accessible.h"
#include "control_ids.h"
#include "fonts.h"
#include "key_rules.h"
#include "pictures.h"
#include "string_grid.h"
#include "wide_text.h"
#include "window_layout.h"

namespace digitwin::win32 {

namespace {

constexpr SIZE ClientSize{layout::ClientSize.width, layout::ClientSize.height};
constexpr DWORD WindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD WindowExStyle = WS_EX_APPWINDOW;
constexpr UINT_PTR SeparatorTimer = 1;
constexpr UINT SeparatorInterval = layout::TimerIntervalMs;
constexpr int ButtonPictureMargin = 4;
// The icon in every program's resources (cmake/program_resources.rc.in).
constexpr WORD ProgramIconId = 1;

// Each control's ID: the first control's, then one more a row, in the
// order of the form's rows.
constexpr int IdOfRow(std::size_t row) {
    return IdLabel5 + static_cast<int>(row);
}
constexpr int IdOf(std::string_view name) {
    return IdOfRow(layout::IndexOf(name));
}
static_assert(IdOf("Label5") == IdLabel5 && IdOf("StGr1") == IdStGr1 &&
              IdOf("Label1") == IdLabel1 && IdOf("Label2") == IdLabel2 && IdOf("edtI") == IdEdtI &&
              IdOf("udI") == IdUdI && IdOf("Label3") == IdLabel3 && IdOf("edtJ") == IdEdtJ &&
              IdOf("udJ") == IdUdJ && IdOf("Label4") == IdLabel4 && IdOf("edtK") == IdEdtK &&
              IdOf("udK") == IdUdK && IdOf("bbMakeChoice") == IdBbMakeChoice &&
              IdOf("bbCancel") == IdBbCancel && IdOf("sbHelp") == IdSbHelp &&
              IdOf("sbAuto") == IdSbAuto && IdOfRow(layout::ControlCount) == IdAnnouncement);

// The command of each menu item.
constexpr std::pair<std::string_view, int> MenuCommands[] = {
    {"N2", IdN2}, {"N4", IdN4}, {"N6", IdN6}, {"N7", IdN7}};
constexpr int MenuCommandOf(std::string_view name) {
    for (const auto& [item, id] : MenuCommands) {
        if (item == name) {
            return id;
        }
    }
    return 0;
}

// The labels' texts, which must fit their boxes at every density.
std::vector<BoxedText> LabelBoxes() {
    std::vector<BoxedText> boxes;
    for (const layout::ControlRow& row : layout::Controls) {
        if (row.kind == layout::ControlKind::Label) {
            boxes.push_back(BoxedText{Widen(row.text), row.place.width});
        }
    }
    return boxes;
}

Picture PictureOf(layout::ButtonPicture picture) {
    switch (picture) {
        case layout::ButtonPicture::Cross:
            return Picture::Cross;
        case layout::ButtonPicture::LightBulb:
            return Picture::LightBulb;
        case layout::ButtonPicture::Computer:
            return Picture::Computer;
        case layout::ButtonPicture::CheckMark:
        case layout::ButtonPicture::None:
            break;
    }
    return Picture::CheckMark;
}

// The flat button's tooltip and the description a screen reader gives.
std::wstring TipOf(const layout::ControlRow& row) {
    return Widen(row.text) + L" (" + Widen(row.key) + L")";
}
std::wstring KeyDescriptionOf(const layout::ControlRow& row) {
    return L"клавиша " + Widen(row.key);
}

// If the query fails, the zeroed structure yields an empty rectangle at the origin.
// GetMonitorInfoW needs cbSize set beforehand.
RECT WorkArea(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

// Adding the area's own left and top matters on monitors that do not start at 0: an area from
// -1920 to 0 and a width of 700 give -1920 + (1920 - 700) / 2 = -1310. A size larger than the area
// gives a point outside its top left corner.
POINT CentredIn(const RECT& area, SIZE size) {
    return POINT{area.left + (area.right - area.left - size.cx) / 2,
                 area.top + (area.bottom - area.top - size.cy) / 2};
}

// The menu bar with its menus; empty when the system could not make one of
// them or of their items.
UniqueMenu CreateMenuBar() {
    UniqueMenu bar(CreateMenu());
    if (!bar) {
        return UniqueMenu();
    }
    UniqueMenu menu;
    const layout::MenuRow* menuRow = nullptr;
    // The menu made last goes onto the bar, which owns it from then on.
    const auto attach = [&] {
        if (menuRow == nullptr) {
            return true;
        }
        if (AppendMenuW(bar.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menu.Get()),
                        Widen(menuRow->text).c_str()) == FALSE) {
            return false;
        }
        static_cast<void>(menu.Release());
        return true;
    };
    for (const layout::MenuRow& row : layout::Menu) {
        bool appended = true;
        switch (row.kind) {
            case layout::MenuKind::Menu:
                appended = attach();
                menu.Reset(CreatePopupMenu());
                menuRow = &row;
                appended = appended && static_cast<bool>(menu);
                break;
            case layout::MenuKind::Item:
                appended = AppendMenuW(menu.Get(), MF_STRING,
                                       static_cast<UINT_PTR>(MenuCommandOf(row.name)),
                                       Widen(row.text).c_str()) != FALSE;
                break;
            case layout::MenuKind::Separator:
                appended = AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr) != FALSE;
                break;
        }
        if (!appended) {
            return UniqueMenu();
        }
    }
    return attach() ? std::move(bar) : UniqueMenu();
}

// For a child window, CreateWindowExW takes the control's ID in its menu parameter.
HMENU MenuId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// A WM_SYSCOMMAND that opens the menu bar, by a key or the mouse.
bool IsMenuCommand(WPARAM command) {
    const WPARAM kind = command & 0xFFF0;
    return kind == SC_KEYMENU || kind == SC_MOUSEMENU;
}

bool IsButton(HWND window) {
    // A longer class name is cut to 15 characters and so cannot equal the button class. With a
    // null window the buffer stays empty and the answer is false, which lets callers pass
    // GetFocus() directly.
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return CompareStringOrdinal(className, -1, WC_BUTTONW, -1, TRUE) == CSTR_EQUAL;
}

// The icon of the program's resources at the size of the metrics widthMetric
// and heightMetric; the system's generic one in a program without it, such
// as a test. Both are shared (LR_SHARED): the system owns them, and nothing
// destroys them.
HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    const int width = GetSystemMetrics(widthMetric);
    const int height = GetSystemMetrics(heightMetric);
    auto* icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ProgramIconId),
                                               IMAGE_ICON, width, height, LR_SHARED));
    return icon != nullptr ? icon
                           : static_cast<HICON>(LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON,
                                                           width, height, LR_SHARED));
}

}  // namespace

Win32View::Win32View(HINSTANCE instance) : instance_(instance) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                  ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    // The program's own icon for the title bar and the taskbar, each size
    // loaded as it is: without a small one, the class would be given a copy
    // of the large icon made smaller, which costs more.
    windowClass.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
    windowClass.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = MainWindowClass;
    // A second view in the same process (as in the tests) finds the classes
    // there already.
    registered_ = StringGrid::Register(instance) && (RegisterClassExW(&windowClass) != 0 ||
                                                     GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
}

Win32View::~Win32View() {
    // The controls go before the fonts and pictures they were given.
    if (window_ != nullptr && IsWindow(window_) != FALSE) {
        DestroyWindow(window_);
    }
}

bool Win32View::Create(ViewEvents& events) {
    events_ = &events;
    if (!registered_) {
        return false;
    }
    // Made with its menu, at its size for the system's DPI and centred on the
    // primary monitor, so that nothing needs to be moved again where its
    // monitor has that DPI; WM_CREATE lays it out once for the DPI it has.
    UniqueMenu menu = CreateMenuBar();
    if (!menu) {
        return false;
    }
    const DpiScale scale = SystemDpiScale();
    const RECT frame = WindowRectForClient(SIZE{scale(ClientSize.cx), scale(ClientSize.cy)},
                                           WindowStyle, WindowExStyle, true, scale);
    const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    const POINT at =
        CentredIn(WorkArea(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)), size);
    const HWND made =
        CreateWindowExW(WindowExStyle, MainWindowClass, Widen(layout::Caption).c_str(), WindowStyle,
                        at.x, at.y, size.cx, size.cy, nullptr, menu.Get(), instance_, this);
    // The window's menu is destroyed with it, also with a window that was
    // made and then failed in WM_CREATE.
    if (made == nullptr && IsMenu(menu.Get()) != FALSE) {
        return false;
    }
    static_cast<void>(menu.Release());
    if (made == nullptr) {
        return false;
    }
    SendMessageW(made, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    events_->FormCreate();
    return true;
}

void Win32View::Show(int showCommand) {
    // Only the first call centres the window; later ones leave it where the user has moved it.
    if (!centred_) {
        // Moved only where WM_CREATE changed its size or its monitor is not
        // the primary one.
        centred_ = true;
        RECT frame{};
        GetWindowRect(window_, &frame);
        const POINT at = CentredIn(WorkArea(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY)),
                                   SIZE{frame.right - frame.left, frame.bottom - frame.top});
        if (at.x != frame.left || at.y != frame.top) {
            SetWindowPos(window_, nullptr, at.x, at.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    FocusGrid();
}

int Win32View::Run() {
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop. After WM_QUIT,
    // wParam is the code given to PostQuitMessage, here 0.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateKey(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void Win32View::FocusGrid() {
    // SetFocus on the window that has the focus already sends no WM_SETFOCUS, so the grid is told
    // directly.
    if (GetFocus() == grid_->Handle()) {
        grid_->NotifyFocus();  // said again, as when the focus arrives
    } else {
        SetFocus(grid_->Handle());
    }
}

HFONT Win32View::FontOf(int id) const {
    return id == IdStGr1 ? gridFont_.Get() : controlFont_.Get();
}

bool Win32View::CreateFonts() {
    UniqueFont control = CreateFittingFont(ControlFontHeight, scale_, LabelBoxes());
    UniqueFont grid = CreateWindowFont(GridFontHeight, scale_);
    if (!control || !grid) {
        return false;
    }
    controlFont_ = std::move(control);
    gridFont_ = std::move(grid);
    return true;
}

bool Win32View::CreateControls() {
    // In the order of the form's rows, which is the order of the IDs and the
    // tab order, and puts each label just before the control it names, as
    // screen readers look for it. Each is made in its place at the window's
    // DPI, with its font, while the window is hidden: nothing is laid out or
    // drawn twice. Any control the system refuses makes the whole window
    // fail: a window without one of them could not be played.
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        if (CreateControl(layout::Controls[i], IdOfRow(i)) == nullptr) {
            return false;
        }
    }
    return true;
}

HWND Win32View::CreateControl(const layout::ControlRow& row, int id) {
    const DWORD tabStop = row.tabStop != 0 ? WS_TABSTOP : 0;
    switch (row.kind) {
        case layout::ControlKind::Label:
            return MakeChild(row, id, 0, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
        case layout::ControlKind::Grid: {
            const HWND grid = MakeChild(row, id, 0, StringGridClass, tabStop | WS_BORDER);
            grid_ = StringGrid::Of(grid);
            return grid_ != nullptr ? grid : nullptr;
        }
        case layout::ControlKind::ValueEdit: {
            const HWND edit = MakeChild(row, id, WS_EX_CLIENTEDGE, WC_EDITW,
                                        tabStop | ES_READONLY | ES_AUTOHSCROLL);
            if (edit == nullptr) {
                return nullptr;
            }
            // Named by its label.
            SetAccessibleTexts(edit, {Widen(layout::SpokenNameOf(row)), {}, {}});
            return edit;
        }
        case layout::ControlKind::UpDown:
            return CreateUpDown(row, id);
        case layout::ControlKind::Button:
            return MakeChild(
                row, id, 0, WC_BUTTONW,
                tabStop | WS_DISABLED | (row.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
        case layout::ControlKind::SpeedButton:
            return CreateSpeedButton(row, id);
    }
    return nullptr;
}

HWND Win32View::MakeChild(const layout::ControlRow& row, int id, DWORD exStyle,
                          const wchar_t* className, DWORD style) {
    const layout::Place& place = row.place;
    const HWND control =
        CreateWindowExW(exStyle, className, Widen(row.text).c_str(), WS_CHILD | WS_VISIBLE | style,
                        scale_(place.left), scale_(place.top), scale_(place.width),
                        scale_(place.height), window_, MenuId(id), instance_, nullptr);
    if (control != nullptr) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(id)), FALSE);
    }
    return control;
}

HWND Win32View::CreateUpDown(const layout::ControlRow& row, int id) {
    // Not aligned to the edit, which would shrink it: placed beside it.
    const HWND upDown =
        MakeChild(row, id, 0, UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS);
    if (upDown == nullptr) {
        return nullptr;
    }
    // A common controls library may make an up-down at a width of its
    // own (the arrows' usual one, which does not scale) whatever width
    // it is asked for; Windows' does not, and then this changes nothing.
    SetWindowPos(upDown, nullptr, 0, 0, scale_(row.place.width), scale_(row.place.height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(IdOf(row.partner))), 0);
    const layout::UpDownRange& range = layout::UpDownValues;
    SendMessageW(upDown, UDM_SETRANGE32, range.minimum, range.maximum);
    SendMessageW(upDown, UDM_SETPOS32, 0, range.start);
    // Named by its edit's label too, which it is not just after.
    SetAccessibleTexts(upDown, {Widen(layout::SpokenNameOf(row)), {}, {}});
    return upDown;
}

HWND Win32View::CreateSpeedButton(const layout::ControlRow& row, int id) {
    const layout::Place& place = row.place;
    SpeedButton& button = id == IdSbHelp ? sbHelp_ : sbAuto_;
    if (button.Create(window_, id, Widen(row.text).c_str(), PictureOf(row.picture),
                      RECT{scale_(place.left), scale_(place.top), scale_(place.left + place.width),
                           scale_(place.top + place.height)},
                      scale_) == nullptr) {
        return nullptr;
    }
    SendMessageW(button.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(id)), FALSE);
    // Its key, for a screen reader (and in its tooltip, see CreateTips).
    SetAccessibleTexts(button.Handle(), {{}, Widen(row.key), KeyDescriptionOf(row)});
    return button.Handle();
}

bool Win32View::BuildWindow() {
    scale_ = ScaleOfWindow(window_);
    if (!CreateFonts() || !CreateControls()) {
        grid_ = nullptr;  // goes with the window
        return false;
    }
    SetButtonPictures();
    FitClientArea();
    announcer_ = std::make_unique<Announcer>(window_, IdAnnouncement);
    // The separators come with the timer's first tick: without it the
    // board would never show its boxes.
    return SetTimer(window_, SeparatorTimer, SeparatorInterval, nullptr) != 0;
}

void Win32View::CreateTips() {
    // The flat buttons' keys in their tooltips.
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, window_, nullptr,
                            instance_, nullptr);
    if (tips_ == nullptr) {
        return;
    }
    const auto keyOf = [&](const SpeedButton& button, const layout::ControlRow& row) {
        std::wstring tip = TipOf(row);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(button.Handle());
        tool.hinst = instance_;
        tool.lpszText = tip.data();
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    keyOf(sbHelp_, layout::RowOf("sbHelp"));
    keyOf(sbAuto_, layout::RowOf("sbAuto"));
}

void Win32View::SetButtonPictures() {
    const auto setPictures = [&](UniqueImageList& list, Picture picture, int id) {
        UniqueImageList made = CreateButtonPictureList(picture, scale_);
        const int margin = scale_(ButtonPictureMargin);
        BUTTON_IMAGELIST pictures{made.Get(), RECT{margin, margin, margin, margin},
                                  BUTTON_IMAGELIST_ALIGN_LEFT};
        SendMessageW(Control(id), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&pictures));
        list = std::move(made);  // the button shows the new list: the old one can go
    };
    setPictures(okPictures_, Picture::CheckMark, IdBbMakeChoice);
    setPictures(abortPictures_, Picture::Cross, IdBbCancel);
}

void Win32View::FitClientArea() {
    // The client area below the menu bar: sized by the frame the system
    // computes, then corrected by what it really is (a menu bar can take
    // another height than the system's metric says).
    const SIZE client{scale_(ClientSize.cx), scale_(ClientSize.cy)};
    RECT actual{};
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    GetClientRect(window_, &actual);
    if (actual.right == client.cx && actual.bottom == client.cy) {
        return;
    }
    RECT frame = WindowRectForClient(client, WindowStyle, WindowExStyle, true, scale_);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(window_, &actual);
    // Example at 96 dpi: if the client area comes out as 687 by 380 because the menu bar took 19
    // pixels more, taller is 399 - 380 = 19 and the frame grows by that much. A negative
    // difference shrinks it.
    const int wider = client.cx - actual.right;
    const int taller = client.cy - actual.bottom;
    if (wider != 0 || taller != 0) {
        GetWindowRect(window_, &frame);
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left + wider,
                     frame.bottom - frame.top + taller, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Win32View::ApplyScale(DpiScale scale) {
    scale_ = scale;
    // The old fonts live until every control has the new ones.
    UniqueFont oldControlFont = std::move(controlFont_);
    UniqueFont oldGridFont = std::move(gridFont_);
    if (!CreateFonts()) {
        // The texts keep their size rather than lose their font.
        controlFont_ = std::move(oldControlFont);
        gridFont_ = std::move(oldGridFont);
    }
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        const int id = IdOfRow(i);
        const layout::Place& place = layout::Controls[i].place;
        const HWND control = Control(id);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(id)), TRUE);
        MoveWindow(control, scale(place.left), scale(place.top), scale(place.width),
                   scale(place.height), TRUE);
    }
    grid_->SetScale(scale);
    sbHelp_.SetScale(scale);
    sbAuto_.SetScale(scale);
    SetButtonPictures();
    FitClientArea();
}

void Win32View::Command(int id, int notification) {
    // While a load runs, nothing starts another handler.
    if (busy_ || events_ == nullptr) {
        return;
    }
    const bool menu = notification == 0 || notification == 1;
    switch (id) {
        case IdN2:
            if (menu) {
                events_->N2Click();
            }
            break;
        case IdN4:
            if (menu) {
                events_->N4Click();
            }
            break;
        case IdN6:
            if (menu) {
                events_->N6Click();
            }
            break;
        case IdN7:
            if (menu) {
                events_->N7Click();
            }
            break;
        case IdBbMakeChoice:
            if (notification == BN_CLICKED) {
                events_->bbMakeChoiceClick();
            }
            break;
        case IdSbHelp:
            if (notification == BN_CLICKED) {
                events_->sbHelpClick();
            }
            break;
        case IdSbAuto:
            if (notification == BN_CLICKED) {
                events_->sbAutoClick();
            }
            break;
        default:
            break;
    }
}

std::optional<Key> Win32View::KeyOf(const MSG& message) const {
    Key key;
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.control = GetKeyState(VK_CONTROL) < 0;
    key.alt = GetKeyState(VK_MENU) < 0;
    key.repeated = (message.lParam & (1L << 30)) != 0;
    switch (message.message) {
        case WM_KEYDOWN:
            switch (message.wParam) {
                case VK_RETURN:
                    key.code = KeyCode::Enter;
                    return key;
                case VK_F2:
                    key.code = KeyCode::F2;
                    return key;
                case VK_F3:
                    key.code = KeyCode::F3;
                    return key;
                case VK_F5:
                    key.code = KeyCode::F5;
                    return key;
                default:
                    return std::nullopt;
            }
        case WM_SYSKEYDOWN:
            // F10 comes as a system key, the key of the menu bar.
            if (message.wParam != VK_F10) {
                return std::nullopt;
            }
            key.code = KeyCode::F10;
            return key;
        case WM_CHAR:
        case WM_SYSCHAR:
            key.code = KeyCode::Character;
            key.character = static_cast<char32_t>(message.wParam);
            // The Alt of a system character is in its context bit.
            key.alt = message.message == WM_SYSCHAR && (message.lParam & (1L << 29)) != 0;
            return key;
        default:
            return std::nullopt;
    }
}

FocusAt Win32View::FocusNow() const {
    const HWND focus = GetFocus();
    if (grid_ != nullptr && focus == grid_->Handle()) {
        return FocusAt::Grid;
    }
    if (focus == Control(IdBbMakeChoice)) {
        return FocusAt::DefaultButton;
    }
    return IsButton(focus) ? FocusAt::OtherButton : FocusAt::Elsewhere;
}

bool Win32View::TranslateKey(const MSG& message) {
    if (window_ == nullptr ||
        (message.hwnd != window_ && IsChild(window_, message.hwnd) == FALSE)) {
        return false;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) {
            return false;
        }
        const HWND next =
            GetNextDlgTabItem(window_, GetFocus(), GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
        if (next != nullptr) {
            SetFocus(next);
        }
        return true;
    }
    if (const std::optional<Key> key = KeyOf(message)) {
        const KeyDecision decision = DecideKey(*key, FocusNow());
        switch (decision.command) {
            case KeyCommand::None:
                break;
            case KeyCommand::Ignore:
                return true;
            case KeyCommand::PressDefaultButton:
                if (IsWindowEnabled(Control(IdBbMakeChoice)) != FALSE) {
                    Command(IdBbMakeChoice, BN_CLICKED);
                }
                return true;
            case KeyCommand::PressButton:
                SendMessageW(Control(IdOf(decision.control)), BM_CLICK, 0, 0);
                return true;
            case KeyCommand::RepeatAnnouncement:
                events_->RepeatAnnouncement();
                return true;
            case KeyCommand::OpenMenu:
                OpenMenu(decision.menu);
                return true;
            case KeyCommand::TypeOnGrid:
                events_->StGr1KeyPress(grid_->SelectedRow(), grid_->SelectedColumn(),
                                       decision.typed);
                return true;
        }
    }
    // The characters of the keys handled above would only make an edit beep.
    if (message.message == WM_CHAR && (message.wParam == L'\r' || message.wParam == L'\t')) {
        return !IsButton(GetFocus());
    }
    return false;
}

void Win32View::OpenMenu(std::size_t menu) const {
    // As the menu's Alt letter opens it: shown, with its first item
    // selected, where F10 alone would only select the menu bar.
    std::size_t place = 0;
    for (const layout::MenuRow& row : layout::Menu) {
        if (row.kind != layout::MenuKind::Menu) {
            continue;
        }
        if (place++ == menu) {
            const std::wstring letter = Widen(row.letter);
            PostMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, letter.front());
            return;
        }
    }
}

LRESULT Win32View::MenuCharacter(wchar_t character, HMENU menu) const {
    // The menu's place on the menu bar, or the menu bar itself.
    const HMENU bar = GetMenu(window_);
    std::size_t place = NoMenu;
    for (int index = 0; index < GetMenuItemCount(bar) && menu != bar; ++index) {
        if (GetSubMenu(bar, index) == menu) {
            place = static_cast<std::size_t>(index);
        }
    }
    const std::size_t entry = MenuEntryOfLetter(place, character);
    return entry == NoEntry ? MAKELRESULT(0, MNC_IGNORE)
                            : MAKELRESULT(static_cast<WORD>(entry), MNC_EXECUTE);
}

LRESULT CALLBACK Win32View::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The first message that carries the creation parameters. window_ is set here because
    // CreateWindowExW has not returned yet while WM_CREATE already needs the handle.
    if (message == WM_NCCREATE) {
        auto* const self =
            static_cast<Win32View*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* const self = reinterpret_cast<Win32View*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent before WM_NCCREATE find no object and get the default treatment.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT Win32View::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    std::optional<LRESULT> answer;
    switch (message) {
        case WM_CREATE:
            // -1 makes CreateWindowExW fail, and Create with it.
            built_ = BuildWindow();
            return built_ ? 0 : -1;
        case WM_DPICHANGED:
            MoveToNewDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_TIMER:
            if (wParam == SeparatorTimer && events_ != nullptr) {
                events_->Timer1Timer();
            }
            return 0;
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_DRAWITEM:
            answer = DrawFlatButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            break;
        case WM_GETICON:
            return IconOf(wParam, lParam);
        case WM_CTLCOLORSTATIC:
            answer = EditColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            break;
        case WM_MENUCHAR:
            if ((HIWORD(wParam) & MF_SYSMENU) == 0) {
                return MenuCharacter(static_cast<wchar_t>(LOWORD(wParam)),
                                     reinterpret_cast<HMENU>(lParam));
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                RememberFocus();
            } else {
                RestoreFocus();
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        case WM_SETCURSOR:
            answer = SetCursorOver();
            break;
        case WM_SYSCOMMAND:
            // While a load runs the window can be moved, minimized and
            // closed, but its menus stay shut.
            if (busy_ && IsMenuCommand(wParam)) {
                return 0;
            }
            break;
        case WM_CHANGEUISTATE:
            answer = KeepFocusFramesShown(wParam);
            break;
        case WM_CLOSE:
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            Closed();
            return 0;
        default:
            break;
    }
    return answer ? *answer : DefWindowProcW(window_, message, wParam, lParam);
}

void Win32View::Closed() {
    closed_ = true;
    KillTimer(window_, SeparatorTimer);
    // A window that failed to be made ends no event loop: the program
    // still has to say why it did not start.
    if (built_) {
        PostQuitMessage(0);
    }
}

void Win32View::MoveToNewDpi(UINT dpi, const RECT& suggested) {
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyScale(DpiScale{dpi});
}

std::optional<LRESULT> Win32View::DrawFlatButton(const DRAWITEMSTRUCT& item) const {
    for (const SpeedButton* button : {&sbHelp_, &sbAuto_}) {
        if (item.hwndItem == button->Handle()) {
            button->Draw(item);
            return TRUE;
        }
    }
    return std::nullopt;
}

std::optional<LRESULT> Win32View::EditColours(HDC dc, HWND control) const {
    // The read-only edits keep the window colour of an edit.
    const int id = GetDlgCtrlID(control);
    if (id != IdEdtI && id != IdEdtJ && id != IdEdtK) {
        return std::nullopt;
    }
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

LRESULT Win32View::IconOf(WPARAM size, LPARAM dpi) const {
    // The class's icons are the window's own, which is what a taskbar or
    // another program asks the window for. They are answered here, not
    // given with WM_SETICON: Wine's X driver takes each WM_SETICON as a new
    // icon and converts both sizes for the X server again, some 1 ms a
    // call before the window is shown, when it has converted the class's
    // already with the window. An icon given later is the one answered.
    const LRESULT given = DefWindowProcW(window_, WM_GETICON, size, dpi);
    if (given != 0) {
        return given;
    }
    return static_cast<LRESULT>(
        GetClassLongPtrW(window_, size == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
}

void Win32View::RememberFocus() {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus) != FALSE) {
        lastFocus_ = focus;
    }
}

void Win32View::RestoreFocus() {
    if (grid_ == nullptr) {
        return;
    }
    const bool valid = lastFocus_ != nullptr && IsChild(window_, lastFocus_) != FALSE &&
                       IsWindowEnabled(lastFocus_) != FALSE;
    SetFocus(valid ? lastFocus_ : grid_->Handle());
}

std::optional<LRESULT> Win32View::SetCursorOver() {
    // The tooltips come with the mouse: the first time it moves over the
    // window (before the control under it sees the move).
    if (!tipsTried_) {
        tipsTried_ = true;
        CreateTips();  // without them the buttons still tell their keys to a screen reader
    }
    if (busy_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return std::nullopt;
}

std::optional<LRESULT> Win32View::KeepFocusFramesShown(WPARAM& wParam) {
    // The focus frames stay shown: the system would hide them until a key
    // is pressed, so the grid focused by a load or a button clicked would
    // show no focus. Any other part of the change goes on to the system.
    if (LOWORD(wParam) != UIS_SET || (HIWORD(wParam) & UISF_HIDEFOCUS) == 0) {
        return std::nullopt;
    }
    const WORD others = HIWORD(wParam) & ~UISF_HIDEFOCUS;
    if (others == 0) {
        return 0;
    }
    wParam = MAKEWPARAM(UIS_SET, others);
    return std::nullopt;
}

}  // namespace digitwin::win32
