/*
 * Runs a Win32 window that shows a Driver's frames and passes it the mouse, the keys and the
 * clock. run_window fits a scale to the screen's work area and creates the window with the Window
 * record as its creation parameter; window_procedure finds that record again and routes each
 * message to Window::message. A timer ticks the driver's clock, repeats held presses and redraws.
 * redraw converts the frame to a BGRA buffer, and paint stretches that buffer, the status line and
 * any due tooltip into an off-screen bitmap, then copies it to the screen in one step. Mouse
 * positions arrive in client pixels and reach the driver as panel pixels, divided by the scale.
 */
#include "bench/live_window.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

namespace live {
namespace {

constexpr int STATUS_HEIGHT = 20;
constexpr UINT_PTR FRAME_TIMER = 1;
constexpr DWORD TOOLTIP_DELAY_MS = 400;
// A stall of 2 s between timer messages reaches the driver as 0.25 s.
constexpr double LONGEST_TICK = 0.25;  // after a stall, time does not leap
constexpr DWORD STYLE =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct Window {
  Driver& driver;
  int width, height;  // the panel's pixels
  // Never above 1: the panel is shrunk to fit but never enlarged.
  double scale = 1;   // screen pixels per panel pixel
  HWND hwnd = nullptr;
  bench::Image frame{};
  std::vector<uint32_t> bgra{};  // the frame as the DIB wants it
  DWORD last_tick = 0;
  bool held = false;
  int held_x = 0, held_y = 0;  // panel pixels
  bool inside = false;
  int mouse_x = 0, mouse_y = 0;  // client pixels
  // When the pointer last moved; the tooltip waits TOOLTIP_DELAY_MS from here.
  DWORD still_since = 0;
  Pointer pointer{};
  // The tooltip already reported through note, so that each tooltip is reported once per resting
  // place.
  std::string tooltip_shown{};
  int status = 0;  // the exit status once the window closes

  // Truncates: at scale 0.5, client pixel 101 becomes panel pixel 202.
  int panel_x(int client_x) const { return int(client_x / scale); }
  int panel_y(int client_y) const { return int(client_y / scale); }
  // Rounds, so a 1000-pixel panel at scale 0.6667 takes 667 screen pixels.
  int view_width() const { return int(width * scale + 0.5); }
  int view_height() const { return int(height * scale + 0.5); }

  void redraw() {
    frame = driver.frame();
    bgra.resize(frame.pixels.size());
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
      const bench::Rgba& p = frame.pixels[i];
      // Alpha is dropped and the top byte stays zero, as a 32-bit BI_RGB DIB expects.
      bgra[i] = uint32_t(p.b) | uint32_t(p.g) << 8 | uint32_t(p.r) << 16;
    }
    // Only marks the window for painting, without erasing; paint() draws it later from bgra.
    InvalidateRect(hwnd, nullptr, FALSE);
  }

  void tick() {
    DWORD now = GetTickCount();
    // The unsigned subtraction still gives the right gap when GetTickCount wraps around.
    double seconds = std::min(LONGEST_TICK, (now - last_tick) / 1000.0);
    last_tick = now;
    driver.tick(seconds);
    // The host calls a repeating area's action again while the button is
    // held down over it.
    if (held && driver.point(held_x, held_y).repeats)
      driver.press(held_x, held_y);
    redraw();
  }

  bool tooltip_due() const {
    // Checked only when painting, which each timer tick causes, so a tooltip appears on the first
    // tick after the delay has passed.
    return inside && pointer.over_gauge && !pointer.tooltip.empty() && !held &&
           GetTickCount() - still_since >= TOOLTIP_DELAY_MS;
  }

  // Everything is drawn into a memory bitmap first and copied in one step, which is also why
  // WM_ERASEBKGND skips erasing.
  void paint(HDC target) {
    RECT client;
    GetClientRect(hwnd, &client);
    HDC dc = CreateCompatibleDC(target);
    HBITMAP bitmap =
        CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = frame.width;
    info.bmiHeader.biHeight = -frame.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // HALFTONE averages source pixels when shrinking; at scale 1 a plain copy is enough.
    SetStretchBltMode(dc, scale < 1 ? HALFTONE : COLORONCOLOR);
    StretchDIBits(dc, 0, 0, view_width(), view_height(), 0, 0, frame.width,
                  frame.height, bgra.data(), &info, DIB_RGB_COLORS, SRCCOPY);

    RECT status = {0, view_height(), client.right, client.bottom};
    HBRUSH status_brush = CreateSolidBrush(RGB(24, 24, 28));
    FillRect(dc, &status, status_brush);
    DeleteObject(status_brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(220, 220, 210));
    std::string line = driver.status();
    TextOutA(dc, 4, view_height() + 3, line.c_str(), int(line.size()));

    if (tooltip_due()) {
      const std::string& text = pointer.tooltip;
      SIZE size;
      GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
      int x = std::min<int>(mouse_x + 12, client.right - size.cx - 8);
      int y = mouse_y + 20;
      // A tooltip that would run into the status line is placed above the pointer instead.
      if (y + size.cy + 4 > view_height()) y = mouse_y - size.cy - 8;
      RECT box = {x, y, x + size.cx + 8, y + size.cy + 4};
      HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 225));
      FillRect(dc, &box, yellow);
      DeleteObject(yellow);
      FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      SetTextColor(dc, RGB(0, 0, 0));
      TextOutA(dc, x + 4, y + 2, text.c_str(), int(text.size()));
      if (tooltip_shown != text) {
        tooltip_shown = text;
        driver.note("tooltip \"" + text + "\"");
      }
    }

    BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // The original objects are selected back before deleting, because GDI will not delete a bitmap
    // still selected into a DC.
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  void moved(int x, int y) {
    if (!inside) {
      // Leave tracking ends with each WM_MOUSELEAVE, so it is asked for again on the first move
      // after re-entering.
      TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hwnd, 0};
      TrackMouseEvent(&track);
      inside = true;
    }
    if (x != mouse_x || y != mouse_y) {
      still_since = GetTickCount();
      tooltip_shown.clear();
    }
    mouse_x = x;
    mouse_y = y;
    pointer =
        y < view_height() ? driver.point(panel_x(x), panel_y(y)) : Pointer{};
  }

  // The host's cursor codes as Windows shows them: 5 over a control that
  // takes a click, 1 over one that needs a finer aim.
  HCURSOR cursor() const {
    switch (pointer.cursor) {
      case 5:
        return LoadCursor(nullptr, IDC_HAND);
      case 1:
        return LoadCursor(nullptr, IDC_CROSS);
      default:
        return LoadCursor(nullptr, IDC_ARROW);
    }
  }

  LRESULT message(UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
      case WM_TIMER:
        tick();
        return 0;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
      }
      case WM_ERASEBKGND:
        return 1;
      case WM_MOUSEMOVE:
        // The casts to short keep negative coordinates, which arrive while the mouse is captured
        // outside the window.
        moved(short(LOWORD(lparam)), short(HIWORD(lparam)));
        return 0;
      case WM_MOUSELEAVE:
        inside = false;
        pointer = Pointer{};
        return 0;
      case WM_SETCURSOR:
        if (LOWORD(lparam) == HTCLIENT) {
          SetCursor(cursor());
          return TRUE;
        }
        break;
      case WM_LBUTTONDOWN: {
        int x = short(LOWORD(lparam)), y = short(HIWORD(lparam));
        moved(x, y);
        // A click on the status line takes no press and no capture.
        if (y >= view_height()) return 0;
        // Capture keeps the button's release coming to this window even if it happens outside.
        SetCapture(hwnd);
        held = true;
        held_x = panel_x(x);
        held_y = panel_y(y);
        driver.press(held_x, held_y);
        redraw();
        return 0;
      }
      case WM_LBUTTONUP:
        if (held) ReleaseCapture();
        held = false;
        return 0;
      case WM_CAPTURECHANGED:  // the button's release may never come
        held = false;
        return 0;
      case WM_KEYDOWN:
        if (lparam & (1 << 30)) return 0;  // a held key's repeats: one press
        // Windows' key codes for letters and digits equal their upper-case ASCII characters.
        if ((wparam >= 'A' && wparam <= 'Z') ||
            (wparam >= '0' && wparam <= '9')) {
          driver.key(char(wparam));
          redraw();
          return 0;
        }
        if (wparam == VK_ESCAPE) {
          DestroyWindow(hwnd);
          return 0;
        }
        break;
      case WM_DESTROY:
        KillTimer(hwnd, FRAME_TIMER);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
};

LRESULT CALLBACK window_procedure(HWND hwnd, UINT msg, WPARAM wparam,
                                  LPARAM lparam) {
  // WM_NCCREATE comes before CreateWindowA returns; the record's hwnd is set only afterwards, so
  // earlier messages get the default handling.
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* window =
      reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (window == nullptr || window->hwnd == nullptr)
    return DefWindowProcA(hwnd, msg, wparam, lparam);
  // No exception may cross Windows' own frames: report it and close.
  try {
    return window->message(msg, wparam, lparam);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    window->status = 2;
    DestroyWindow(hwnd);
    return 0;
  }
}

}  // namespace

int run_window(Driver& driver, const std::string& title, int width,
               int height) {
  Window window{.driver = driver, .width = width, .height = height};
  // Shrink to fit the screen's work area, frame and status line included.
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // Adjusting a 100x100 rectangle gives the frame's extra width and height, which are taken off
  // the work area.
  RECT border = {0, 0, 100, 100};
  AdjustWindowRect(&border, STYLE, FALSE);
  int room_x = (work.right - work.left) - (border.right - border.left - 100);
  int room_y = (work.bottom - work.top) - (border.bottom - border.top - 100) -
               STATUS_HEIGHT;
  // A 2000x1200 panel with 1900x1000 room gives min(1, 0.95, 0.833), so the scale is 0.833.
  window.scale =
      std::min({1.0, double(room_x) / width, double(room_y) / height});

  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA type{};
  type.lpfnWndProc = window_procedure;
  type.hInstance = instance;
  type.hCursor = LoadCursor(nullptr, IDC_ARROW);
  type.lpszClassName = "BenchLivePanel";
  RegisterClassA(&type);

  RECT size = {0, 0, window.view_width(), window.view_height() + STATUS_HEIGHT};
  AdjustWindowRect(&size, STYLE, FALSE);
  HWND hwnd =
      CreateWindowA(type.lpszClassName, title.c_str(), STYLE, work.left,
                    work.top, size.right - size.left, size.bottom - size.top,
                    nullptr, nullptr, instance, &window);
  if (hwnd == nullptr) {
    std::fprintf(stderr, "bench: cannot open a window (error %lu)\n",
                 GetLastError());
    return 2;
  }
  window.hwnd = hwnd;
  // Set here, so the first tick measures from when the window opened.
  window.last_tick = GetTickCount();
  window.redraw();
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  SetTimer(hwnd, FRAME_TIMER, FRAME_MILLISECONDS, nullptr);

  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  char where[160];
  std::snprintf(where, sizeof where,
                "window: panel %dx%d at screen %ld,%ld, scale %.3f "
                "(work area %ldx%ld)",
                width, height, origin.x, origin.y, window.scale,
                work.right - work.left, work.bottom - work.top);
  driver.note(where);

  MSG msg;
  // The loop ends on WM_QUIT, which WM_DESTROY posts, and also when GetMessageA reports an error
  // by returning -1.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // 0 unless a message handler threw, which sets 2.
  return window.status;
}

}  // namespace live
