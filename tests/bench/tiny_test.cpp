// The bench on the tiny test gauge, whose every pixel is known: the drawing
// rules exactly, and each broken variant or bad file caught with its message.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "bench_run.h"
#include "doctest/doctest.h"

using namespace bench_test;

namespace {

// The colours the tiny gauge's pixels are checked against: BLUE is the gauge's ground, RED and
// GREEN are the lamp's two images, WHITE is the needle and YELLOW is the outline that --areas
// draws around click areas.
constexpr Rgb BLUE = {0, 0, 200}, RED = {220, 30, 30}, GREEN = {30, 220, 30},
              WHITE = {255, 255, 255}, YELLOW = {255, 220, 0};

// Compares only the r, g and b fields, one by one.
bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Formats a colour as "r,g,b", so BLUE reads "0,0,200". It serves as the failure message beside
// each colour check.
std::string show(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," +
         std::to_string(c.b);
}

// The unbroken tiny module. The other tests pass a variant name to tiny_path to get a deliberately
// broken copy.
std::string tiny() { return tiny_path("gauge"); }

}  // namespace

// Variable 1 picks the lamp's image. The rows show rounding at one half (0.4 is red, 0.5 is
// green), and values below the first image fall to image 0 (-3 and nan). Values past the last
// image are held there (2 and 1e300 are green).
TEST_CASE("tiny render: icon image by value, black undrawn, 24-bit ground") {
  // The value is kept as text because it goes through the bench's own --set parsing. That is how
  // "nan" and "1e300" reach the gauge.
  struct Row {
    const char* value;
    Rgb lamp;
  } rows[] = {{"0", RED},     {"1", GREEN}, {"2", GREEN}, {"0.4", RED},
              {"0.5", GREEN}, {"-3", RED},  {"nan", RED}, {"1e300", GREEN}};
  for (const Row& row : rows) {
    std::string value = row.value;
    CAPTURE(value);
    // Each render starts fresh with only variable 1 set, so no value carries over from the row
    // before.
    Picture p = render(tiny(), {"1=" + value});
    CHECK_MESSAGE(same(p.at(10, 10), row.lamp), show(p.at(10, 10)));
    // (2, 2) lies inside the icon but is black in its image. Black is not drawn, so the ground's
    // BLUE shows through.
    CHECK_MESSAGE(same(p.at(2, 2), BLUE), show(p.at(2, 2)));  // icon's black
    // (35, 25) lies outside every element, so it must always show the ground whatever the lamp
    // does.
    CHECK_MESSAGE(same(p.at(35, 25), BLUE), show(p.at(35, 25)));
  }
}

// Variable 2 drives the needle through its table. In the rows, 5 lies halfway between up and
// right, so the needle points diagonally and covers (24, 11), four pixels right of and four above
// (20, 15). The value -40 is held at 0 and points up, 99 is held at 20 and points down, and nan
// and -inf behave like the low end.
TEST_CASE("tiny render: needle follows its table, held at the ends") {
  // Turning point (20, 15); table: up at 0, right at 10, down at 20.
  struct Row {
    const char* value;
    int x, y;          // a pixel the needle must cover
    int off_x, off_y;  // and one it must not
  } rows[] = {{"0", 20, 9, 26, 15},    {"10", 26, 15, 20, 9},
              {"20", 20, 21, 26, 15},  {"5", 24, 11, 20, 9},
              {"15", 24, 19, 26, 15},  {"-40", 20, 9, 20, 21},
              {"99", 20, 21, 20, 9},   {"nan", 20, 9, 20, 21},
              {"-inf", 20, 9, 20, 21}, {"inf", 20, 21, 20, 9}};
  for (const Row& row : rows) {
    std::string value = row.value;
    CAPTURE(value);
    // Only variable 2 is set, so the lamp stays at its default image while the needle moves.
    Picture p = render(tiny(), {"2=" + value});
    // The covered pixel must be needle white, and the other pixel must still show ground. This
    // catches a needle drawn at the wrong angle even when it happens to be white somewhere.
    CHECK_MESSAGE(same(p.at(row.x, row.y), WHITE), show(p.at(row.x, row.y)));
    CHECK_MESSAGE(same(p.at(row.off_x, row.off_y), BLUE),
                  show(p.at(row.off_x, row.off_y)));
  }
}

// With --night, everything is dimmed except elements whose rule sets the bright flag. The unlit
// lamp and the ground must both fall below half of their daytime channel: under 110 for the lamp's
// red and under 100 for the ground's blue.
TEST_CASE("tiny render: night darkens all but bright elements; areas") {
  Picture dark_lamp = render(tiny(), {"1=0"}, {"--night"});
  Rgb lamp = dark_lamp.at(10, 10), ground = dark_lamp.at(35, 25);
  CHECK_MESSAGE(lamp.r < RED.r / 2, show(lamp));
  CHECK_MESSAGE(ground.b < BLUE.b / 2, show(ground));
  // The lamp's rule sets the bright flag once lit.
  Picture lit = render(tiny(), {"1=1"}, {"--night"});
  // Once lit, the lamp is bright, so it keeps its full GREEN at night while the ground around it
  // stays dark.
  CHECK_MESSAGE(same(lit.at(10, 10), GREEN), show(lit.at(10, 10)));
  CHECK(lit.at(35, 25).b < BLUE.b / 2);

  // With --areas, the outline of each click area is drawn in yellow over the picture.
  Picture areas = render(tiny(), {}, {"--areas"});
  // These four points sit on the left, right, top and bottom edges of the area covering x 0 to 19
  // and y 0 to 9.
  for (auto [x, y] : {std::pair{0, 5}, {19, 5}, {10, 0}, {10, 9}})
    CHECK_MESSAGE(same(areas.at(x, y), YELLOW), x << "," << y);
  // (21, 5) is just right of that area, so only the ground may show there.
  CHECK(same(areas.at(21, 5), BLUE));
}

// The window is 200 by 100, and its size_mm values come out as pixels. gauge00 is given width 80,
// twice its natural width, so its height doubles too. gauge01 has no size, so it keeps its natural
// size. gauge02 names a module that does not exist.
TEST_CASE("tiny panel: placed, scaled in proportion, missing ones framed") {
  std::string cfg = work_dir() + "/tiny_panel.cfg";
  write_text(cfg,
             "[Window Titles]\nWindow00=Tiny\n\n[Window00]\nsize_mm=200,100\n"
             "background_color=10,20,30\nvisible=1\n"
             "gauge00=tiny_gauge!tiny_gauge, 10, 10, 80  // twice the size\n"
             "gauge01=tiny_gauge!tiny_gauge, 150, 0\n"
             "gauge02=not_built!not_built, 100, 60, 30, 20\n");
  std::string out = work_dir() + "/tiny_panel.png";
  // --set 1=1 lights the lamp, so each gauge's lamp region reads GREEN where it lands.
  Result result = run_bench(
      {"panel", cfg, "--modules", tiny_dir(), "--set", "1=1", "-o", out});
  INFO(result.output);
  REQUIRE(result.status == 0);
  CHECK(result.output.find("line 10: ") != std::string::npos);
  CHECK(result.output.find("not_built.gau not found; skipped") !=
        std::string::npos);
  Picture p = read_png(out);
  CHECK(p.width == 200);
  CHECK(p.height == 100);
  CHECK(same(p.at(5, 5), Rgb{10, 20, 30}));
  CHECK(same(p.at(30, 30), GREEN));  // the lamp at 2x: 20..39
  // The doubled gauge starts at (10, 10) and is 80 wide, and its height scales by the same factor
  // of 2. Its ground therefore ends at (89, 69), and (85, 65) is still inside it.
  CHECK(same(p.at(85, 65), BLUE));   // background to 89, 69
  // (95, 75) lies past the doubled gauge and left of the missing gauge's box, which starts at x =
  // 100. So only the window's background_color shows there.
  CHECK(same(p.at(95, 75), Rgb{10, 20, 30}));
  // The natural-size gauge at (150, 0) puts its lamp pixel (10, 10) at (160, 10).
  CHECK(same(p.at(160, 10), GREEN));  // natural size at 150, 0
}

// A 24-bit BMP file of w x h pixels, each column the colour `column` gives.
std::string bmp24(int w, int h, Rgb (*column)(int x)) {
  // Writes v as four bytes, least significant first, as the BMP headers store their fields.
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // Each BMP row is padded to a multiple of 4 bytes. A width of 2 gives 6 bytes, rounded up to 8,
  // and a width of 4 gives exactly 12.
  const int stride = (w * 3 + 3) & ~3;
  std::string pixels;
  // The height is positive, so the rows are read bottom row first. Here every row is the same,
  // because the colour depends only on the column.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = column(x);
      // BMP stores each pixel as blue, green, red.
      pixels += {char(c.b), char(c.g), char(c.r)};
    }
    pixels.append(size_t(stride - w * 3), '\0');
  }
  // Pixel data starts after the 14-byte file header and the 40-byte info header, at offset 54. The
  // fields that follow are: width, height, 1 plane, 24 bits, compression 0, the pixel byte count,
  // the two resolution fields, and 0 for colours used and important.
  return "BM" + u32(uint32_t(54 + pixels.size())) + u32(0) + u32(54) + u32(40) +
         u32(uint32_t(w)) + u32(uint32_t(h)) + u16(1) + u16(24) + u32(0) +
         u32(uint32_t(pixels.size())) + u32(2835) + u32(2835) + u32(0) +
         u32(0) + pixels;
}

TEST_CASE("tiny panel: the window's own bitmap under its gauges, stretched") {
  constexpr Rgb LEFT = {90, 10, 10}, RIGHT = {10, 90, 10};
  // Columns 0 and 1 are LEFT and columns 2 and 3 are RIGHT. Stretched to 80 pixels wide, x 0 to 39
  // is LEFT and x 40 to 79 is RIGHT.
  write_text(work_dir() + "/tiny_window.bmp",
             bmp24(4, 2, [](int x) { return x < 2 ? LEFT : RIGHT; }));
  // A uniform dark blue bitmap. If it were drawn instead of tiny_window.bmp, (5, 5) would read
  // 0,0,90 rather than LEFT.
  write_text(work_dir() + "/tiny_window_small.bmp", bmp24(2, 1, [](int) {
               return Rgb{0, 0, 90};
             }));
  const std::string cfg = work_dir() + "/tiny_window.cfg";
  const std::string out = work_dir() + "/tiny_window.png";
  // The window is 80 by 40, with the gauge placed at (50, 5) over whatever the file lines add.
  const std::string window =
      "[Window00]\nsize_mm=80,40\nbackground_color=10,20,30\n"
      "gauge00=tiny_gauge!tiny_gauge, 50, 5\n";
  // file_1024 wins over file, in either order, as on a wide screen.
  for (const char* files :
       {"file=tiny_window.bmp\n",
        "file=tiny_window_small.bmp\nfile_1024=tiny_window.bmp\n",
        "file_1024=tiny_window.bmp\nfile=tiny_window_small.bmp\n"}) {
    CAPTURE(files);
    // The config is rewritten on every pass, so each pass sees only its own file lines.
    write_text(cfg, window + files);
    Result result = run_bench(
        {"panel", cfg, "--modules", tiny_dir(), "--set", "1=1", "-o", out});
    INFO(result.output);
    REQUIRE(result.status == 0);
    Picture p = read_png(out);
    // 4 x 2 pixels stretched to 80 x 40: 20 x 20 each.
    CHECK_MESSAGE(same(p.at(5, 5), LEFT), show(p.at(5, 5)));
    // (34, 35) is near the bottom and still left of x = 40, so it lies in LEFT's stretched
    // columns.
    CHECK_MESSAGE(same(p.at(34, 35), LEFT), show(p.at(34, 35)));
    CHECK_MESSAGE(same(p.at(45, 35), RIGHT), show(p.at(45, 35)));
    // The gauge at (50, 5) puts its lit lamp pixel (10, 10) at (60, 15), drawn over the bitmap.
    CHECK_MESSAGE(same(p.at(60, 15), GREEN), show(p.at(60, 15)));  // gauge
  }
  // At night the window's bitmap darkens like the rest of the panel.
  write_text(cfg, window + "file=tiny_window.bmp\n");
  // No --set here, so the lamp is unlit. Only the dimming of the bitmap is checked.
  REQUIRE(
      run_bench({"panel", cfg, "--modules", tiny_dir(), "--night", "-o", out})
          .status == 0);
  // LEFT's red of 90 must fall below 45.
  CHECK(read_png(out).at(5, 5).r < LEFT.r / 2);

  // A missing bitmap: a warning naming the line, the colour instead; an
  // error when strict. A file that is no bitmap is always an error.
  write_text(cfg, window + "file=no_such.bmp\n");
  Result missing =
      run_bench({"panel", cfg, "--modules", tiny_dir(), "-o", out});
  CHECK(missing.status == 0);
  CHECK(missing.output.find("line 5: ") != std::string::npos);
  CHECK(missing.output.find("no_such.bmp not found; drawn on "
                            "background_color") != std::string::npos);
  CHECK(same(read_png(out).at(5, 5), Rgb{10, 20, 30}));
  // --strict turns the missing-bitmap warning into an error with status 2.
  CHECK(
      run_bench({"panel", cfg, "--modules", tiny_dir(), "--strict", "-o", out})
          .status == 2);
  write_text(work_dir() + "/not_a_bitmap.bmp", "hello");
  write_text(cfg, window + "file=not_a_bitmap.bmp\n");
  Result bad = run_bench({"panel", cfg, "--modules", tiny_dir(), "-o", out});
  // Unlike a missing bitmap, a file that exists but is not a BMP fails even without --strict.
  CHECK(bad.status == 2);
  CHECK(bad.output.find("not_a_bitmap.bmp is not a BMP file") !=
        std::string::npos);
}

TEST_CASE("tiny trace: the host's call order") {
  std::string script = work_dir() + "/tiny_trace.txt";
  // The script sets variable 1, runs one update, then clicks once inside the gauge's click area at
  // (5, 5) and once outside it at (30, 5) before the kill.
  write_text(script, "load " + tiny() +
                         "\nset 1 1\nupdate\nclick 5 5\nclick 30 5\nkill\n");
  Result result = run_bench({"run", script});
  INFO(result.output);
  REQUIRE(result.status == 0);
  // The expected lines must appear in this order, though other output may lie between them.
  const char* order[] = {"Linkage: module id 0x13, version 0x800",
                         "ImportTable: host service table written",
                         "service 4 pre-initialise",
                         "service 6 pre-update",
                         "element 2: variable 1 = 1",
                         "element 2: value rule -> 1, image flags 0x87",
                         "element 3: value rule -> 0",
                         "service 10 pre-draw",
                         "click 5,5: mouse entry 3",
                         "  trigger_key_event 0x11000 (69632), 0",
                         "click 30,5: no click area",
                         "service 12 pre-kill",
                         "unload"};
  size_t at = 0;
  for (const char* line : order) {
    CAPTURE(line);
    // Searching from the previous match forces the order. On a miss, `at` stays where it was, so
    // the lines after a missing one are still checked.
    size_t found = result.output.find(line, at);
    CHECK(found != std::string::npos);
    if (found != std::string::npos) at = found;
  }
  // A click outside every area must not send any event after the "click 30,5" line.
  CHECK(result.output.find("trigger_key_event",
                           result.output.find("click 30,5")) ==
        std::string::npos);
}

// Each broken variant must fail both validate and render with its own message. Most variants are
// bad input, with render status 2. The two that break the calling convention are faults in the
// module's routines, so render gives status 3.
TEST_CASE("bad input: broken modules are named with their fault") {
  struct Row {
    const char* variant;
    const char* message;
    // Defaults to 2, so only the rows that end in 3 need to give it.
    int render_status = 2;  // bad input; 3: the module's routine's fault
  } rows[] = {
      {"no_linkage", ": no exported Linkage record"},
      {"no_import_table", ": no exported ImportTable record"},
      {"wrong_id", ": Linkage: module id 0x14; the host loads module id 0x13"},
      {"wrong_version",
       ": Linkage: version 0x700; the host loads version 0x800"},
      {"null_chain", ": gauge record: the element list's root is null"},
      {"looping_chain", ": element 3: the chain loops back to element 1"},
      {"unterminated_children",
       ": element 1 (static image 0x100): child list has no terminator within "
       "32 entries"},
      {"rule_outside", "element 2 (icon 0x200): value rule at 0x"},
      {"action_outside",
       ": mouse entry 3: click action at 0x00001000 lies outside the module's "
       "code"},
      {"missing_bitmap", ": bitmap 0x500 has no resource"},
      {"bad_bitmap",
       ": bitmap 0x400: 32 bits per pixel; the host draws 8 and 24"},
      // Headers the loader or the bench would follow out of the image.
      {"bad_resource_address",
       ": resource directory at +0x50: entry 1: data at 0x7FFFFF00 (3640 "
       "bytes) lies outside the image"},
      {"unreadable_section",
       ": section 2 (.data) is marked unreadable; the host reads every "
       "section"},
      {"export_name_outside",
       ": export name 1 at 0x7FFFFF00 (1 bytes) lies outside the image"},
      {"import_directory_ffffffff", ": import directory at 0xFFFFFFFF ("},
      // A section laid over the one before (the message goes on: "does not
      // follow the one before").
      {"overlapping_sections", ": section 2 (.data) at 0x1000 ("},
      {"odd_file_alignment",
       ": PE header: section alignment 0x1000, file alignment 0x300"},
      // The host's calling convention: the callee pops its arguments.
      {"rule_ret",
       ": value rule of element 2 broke the host's calling convention: it "
       "returned with the stack 4 bytes short, its arguments left on it (the "
       "callee pops its arguments: ret 4)",
       3},
      {"service_ret",
       ": service routine with code 4 (pre-initialise) broke the host's "
       "calling convention: it returned with the stack 12 bytes short, its "
       "arguments left on it (the callee pops its arguments: ret 12)",
       3},
  };
  for (const Row& row : rows) {
    std::string variant = row.variant;
    CAPTURE(variant);
    std::string module = tiny_path(row.variant);
    // validate reports each finding and a summary, and exits 1 when any module is not clean.
    Result checked = run_bench({"validate", module});
    CHECK_MESSAGE(checked.output.find(row.message) != std::string::npos,
                  checked.output);
    CHECK(checked.output.find("0 of 1 module clean") != std::string::npos);
    CHECK(checked.status == 1);
    // Each finding names the module once, at the start of its line.
    std::istringstream lines(checked.output);
    // Searching from index 1 lets the module path start a line but fails any line that repeats it
    // later.
    for (std::string line; std::getline(lines, line);)
      CHECK_MESSAGE(line.find(module, 1) == std::string::npos, line);

    std::string out = work_dir() + "/broken_" + row.variant + ".png";
    // Removing the old output first means the check below proves this run wrote nothing.
    std::remove(out.c_str());  // a picture left by an earlier run
    Result drawn = run_bench({"render", module, "-o", out});
    CHECK_MESSAGE(drawn.output.find(row.message) != std::string::npos,
                  drawn.output);
    CHECK(drawn.status == row.render_status);
    // A failed render must leave neither the picture nor the ".partial" file behind.
    CHECK_FALSE(file_exists(out));
    CHECK_FALSE(file_exists(out + ".partial"));
  }
}

// --timeout is given before the command and bounds each module routine. A hang reports status 4
// from info, render and click, and validate counts it as not clean with status 1.
TEST_CASE("bad input: a module that hangs, exits or crashes only when lit") {
  std::string out = work_dir() + "/limits.png";
  DeleteFileA(out.c_str());
  std::string looping = tiny_path("looping_service");
  std::string hang =
      ": service routine with code 6 (pre-update) did not return within 1 s";
  // The tiny gauge is checked in the same run, so the summary shows it clean even though the
  // looping one is not.
  Result checked = run_bench({"--timeout", "1", "validate", looping, tiny()});
  INFO(checked.output);
  CHECK(checked.output.find(looping + hang) != std::string::npos);
  CHECK(checked.output.find("validate: 1 of 2 modules clean") !=
        std::string::npos);
  CHECK(checked.status == 1);
  for (auto args : {std::vector<std::string>{"info", looping},
                    {"render", looping, "-o", out},
                    {"click", looping, "5", "5"}}) {
    // The option is put in front of each command's arguments, matching the order used for validate
    // above.
    args.insert(args.begin(), {"--timeout", "1"});
    Result result = run_bench(args);
    CHECK_MESSAGE(result.output.find(looping + hang) != std::string::npos,
                  result.output);
    CHECK(result.status == 4);
  }
  CHECK_FALSE(file_exists(out));

  // Ends the checking process with status 0 and no verdict: not clean.
  std::string exiting = tiny_path("exiting_service");
  // This module ends the process with status 0 while in a service routine. That must still count
  // as not clean, because no verdict was given.
  Result silent = run_bench({"validate", exiting});
  CHECK_MESSAGE(
      silent.output.find(exiting + ": the check ended with status 0x0 and no "
                                   "verdict, while in service routine with "
                                   "code 6 (pre-update)") != std::string::npos,
      silent.output);
  CHECK(silent.output.find("validate: 0 of 1 module clean") !=
        std::string::npos);
  CHECK(silent.status == 1);

  // abort() in a module routine is that routine's crash.
  std::string aborting = tiny_path("aborting_rule");
  Result aborted = run_bench({"validate", aborting});
  CHECK_MESSAGE(
      aborted.output.find(aborting + ": value rule of element 2 called "
                                     "abort()") != std::string::npos,
      aborted.output);
  CHECK(aborted.status == 1);
  // The same abort during render is the module's own fault, so the status is 3.
  CHECK(run_bench({"render", aborting, "-o", out}).status == 3);

  // Fine with every variable at 0; crashes with the gate open and lamp lit.
  std::string lit = tiny_path("crash_when_lit");
  // With every variable at its default of 0 the crashing path is never taken, so render succeeds.
  Result dark = run_bench({"render", lit, "-o", work_dir() + "/dark.png"});
  CHECK(dark.status == 0);
  // validate must try variable settings beyond the defaults to find this crash, and its report
  // names the setting, "the gate open".
  Result lit_check = run_bench({"validate", lit});
  CHECK_MESSAGE(lit_check.output.find(
                    lit + ": crashed in value rule of element 2 (exception "
                          "0xC0000005 at tiny_crash_when_lit.gau+0x") !=
                    std::string::npos,
                lit_check.output);
  CHECK(lit_check.output.find("the gate open") != std::string::npos);
  CHECK(lit_check.status == 1);
  Result lit_render =
      run_bench({"render", lit, "--set", "364=1", "--set", "1=1", "-o", out});
  CHECK(lit_render.status == 3);
}

TEST_CASE("bad input: a crashing module is reported and stops nothing else") {
  std::string crashing = tiny_path("crashing_rule");
  // Checking the crashing module first and the tiny one second shows the crash does not stop the
  // modules after it.
  Result checked = run_bench({"validate", crashing, tiny()});
  INFO(checked.output);
  CHECK(checked.output.find(crashing + ": crashed in value rule of element 2 "
                                       "(exception 0xC0000005") !=
        std::string::npos);
  CHECK(checked.output.find(tiny() + ": clean") != std::string::npos);
  CHECK(checked.output.find("validate: 1 of 2 modules clean") !=
        std::string::npos);
  CHECK(checked.status == 1);

  std::string out = work_dir() + "/crashed.png";
  Result drawn = run_bench({"render", crashing, "-o", out});
  CHECK(drawn.output.find("crashed in value rule of element 2") !=
        std::string::npos);
  // The crash is the module's fault, so the status is 3, and no picture is written.
  CHECK(drawn.status == 3);
  CHECK_FALSE(file_exists(out));
}

TEST_CASE("bad input: files that are not 32-bit modules") {
  std::string good = read_bytes(tiny());
  REQUIRE(good.size() > 512);
  std::string wide = good;
  // In a DOS header, the 32-bit field at offset 0x3C holds the file offset of the PE header.
  size_t nt = *reinterpret_cast<const uint32_t*>(&good[0x3C]);
  // The machine field is 4 bytes past the PE signature's start. 0x8664, stored low byte first,
  // marks a 64-bit module.
  wide[nt + 4] = char(0x64), wide[nt + 5] = char(0x86);  // x64 machine
  // Each file fails before any gauge is read, with status 2. The truncated one keeps the PE
  // header's start but cuts it off 40 bytes in.
  struct Row {
    const char* name;
    std::string bytes;
    const char* message;
  } rows[] = {
      {"text.gau", "hello, gauge\n", ": not a module (no MZ header)"},
      {"empty.gau", "", ": not a module (no MZ header)"},
      {"truncated.gau", good.substr(0, nt + 40), ": not a module (truncated"},
      {"wide.gau", wide, ": not a 32-bit module (machine 0x8664"},
  };
  for (const Row& row : rows) {
    std::string name = row.name;
    CAPTURE(name);
    std::string path = work_dir() + "/" + row.name;
    write_text(path, row.bytes);
    Result result = run_bench({"info", path});
    CHECK_MESSAGE(result.output.find(path + row.message) != std::string::npos,
                  result.output);
    CHECK(result.status == 2);
  }
  // The bench's own executable has valid headers but is a program, so it is refused for a
  // different reason.
  Result program = run_bench({"info", bench_exe()});
  CHECK(program.output.find("not a module (a program, not a library)") !=
        std::string::npos);
  Result absent = run_bench({"info", work_dir() + "/absent.gau"});
  CHECK(absent.output.find("absent.gau: cannot open the file") !=
        std::string::npos);
  CHECK(absent.status == 2);
}

// Each row is a mistake in a command line, a script or a panel file. Each must give status 2 and
// its message, leave no picture, and keep the output short even when the offending word is
// thousands of characters long.
TEST_CASE("bad input: command lines, scripts and panel files") {
  std::string out = work_dir() + "/bad_input.png";
  std::string script = work_dir() + "/bad_script.txt";
  std::string cfg = work_dir() + "/bad_panel.cfg";
  std::string load = "load " + tiny() + "\n";
  std::string window = "[Window00]\nsize_mm=100,80\n";
  struct Row {
    std::vector<std::string> args;
    // When `file` is set, `text` is written to it before the run, so the script and panel rows can
    // reuse the same two paths.
    std::string file, text;  // written first when set
    std::string message;
  } rows[] = {
      {{"render", tiny(), "--set", "33x=1", "-o", out},
       "",
       "",
       "--set: variable id '33x' is not an unsigned 32-bit number"},
      {{"render", tiny(), "--set", "33=abc", "-o", out},
       "",
       "",
       "--set: value 'abc' is not a number"},
      {{"render", tiny(), "--set", "33", "-o", out},
       "",
       "",
       "--set: '33' is not ID=VALUE"},
      {{"render", tiny()}, "", "", "render: -o OUT.png is required"},
      {{"render", tiny(), "--systems", "systems.cfg", "-o", out},
       "",
       "",
       "render: --systems names click areas: give --areas"},
      {{"render", tiny(), "--bogus", "-o", out},
       "",
       "",
       "render: unknown option '--bogus'"},
      {{"click", tiny(), "10"}, "", "", "click: expected 3 arguments"},
      {{"click", tiny(), "1", "1", "--hold", "0"},
       "",
       "",
       "--hold: 0 is outside 1 to 10000"},
      {{"frob"}, "", "", "unknown command 'frob'"},
      {{"info", "/dev/zero"},
       "",
       "",
       "/dev/zero: larger than 16 MiB; a gauge module is far smaller"},
      {{"info", work_dir()}, "", "", ": a folder, not a module file"},
      {{"--sound", work_dir() + "/no_such_folder", "info", tiny()},
       "",
       "",
       "--sound: no folder '"},
      {{"--timeout", "0", "info", tiny()},
       "",
       "",
       "--timeout: '0' is not a number of seconds from 0.1 to 600"},
      {{"run", script},
       script,
       load + "update 2147483647\n",
       " line 2: update: 2147483647 is outside 1 to 10000"},
      {{"run", script},
       script,
       load + "click 1 1 99999\n",
       " line 2: hold: 99999 is outside 1 to 10000"},
      {{"run", script},
       script,
       load + "frob" + std::string(3000, 'x') + "\n",
       " line 2: unknown command 'frobxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' "
       "(3004 characters, cut short)"},
      {{"run", script},
       script,
       load + "load " + std::string(5000, 'x') + "\n",
       " line 2: longer than 4096 characters"},
      {{"panel", cfg, "--modules", work_dir(), "-o", out},
       cfg,
       window + "gauge00=folder!folder, 0, 0\n",
       "folder.gau is a folder, not a module file"},
      {{"run", script},
       script,
       load + "frobnicate\n",
       " line 2: unknown command 'frobnicate'"},
      {{"run", script},
       script,
       "# nothing loaded\nupdate\n",
       " line 2: 'update' before 'load'"},
      {{"run", script},
       script,
       load + "set 5 x\n",
       " line 2: value 'x' is not a number"},
      {{"run", script},
       script,
       load + "click 1\n",
       " line 2: 'click' takes 2 to 3 arguments"},
      {{"run", script},
       script,
       load + "render " + out + " sepia\n",
       " line 2: unknown render option 'sepia'"},
      {{"run", script}, script, load + load, " line 2: a gauge is loaded"},
      {{"panel", cfg, "-o", out},
       cfg,
       window + "gauge00=tiny_gauge, 10\n",
       " line 3: gauge00=MODULE!GAUGE, X, Y[, WIDTH[, HEIGHT]]"},
      {{"panel", cfg, "-o", out},
       cfg,
       "[Window00]\nsize_mm=100\n",
       " line 2: size_mm=WIDTH,HEIGHT"},
      {{"panel", cfg, "-o", out},
       cfg,
       "[Window Titles]\nWindow00=Tiny\n",
       ": no [WindowNN] section"},
      {{"panel", cfg, "--window", "Window05", "-o", out},
       cfg,
       window,
       ": no [Window05] section"},
      {{"panel", cfg, "-o", out},
       cfg,
       "[Window00]\nvisible=1\n",
       ": [Window00] has no size_mm line"},
      {{"panel", cfg, "-o", out},
       cfg,
       window + "nonsense line\n",
       " line 3: expected KEY=VALUE or [Section]"},
      {{"panel", cfg, "-o", out},
       cfg,
       window + "gauge00=a!a, x, 1\n",
       " line 3: x: 'x' is not a whole number"},
      {{"panel", cfg, "--modules", tiny_dir(), "-o", out},
       cfg,
       window + "gauge00=tiny_gauge!other, 0, 0\n",
       "holds the gauge 'tiny_gauge', not 'other'"},
      {{"panel", cfg, "--modules", tiny_dir(), "--strict", "-o", out},
       cfg,
       window + "gauge00=absent!absent, 0, 0\n",
       "absent.gau not found"},
  };
  std::remove(out.c_str());  // a picture left by an earlier run
  // A directory named folder.gau, so that the panel row naming folder!folder finds a folder where
  // a module is expected.
  CreateDirectoryA((work_dir() + "/folder.gau").c_str(), nullptr);
  for (const Row& row : rows) {
    CAPTURE(row.message);
    if (!row.file.empty()) write_text(row.file, row.text);
    Result result = run_bench(row.args);
    CHECK_MESSAGE(result.output.find(row.message) != std::string::npos,
                  result.output);
    CHECK(result.status == 2);
    // The 3000- and 5000-character rows would break this limit if the long word were echoed whole
    // rather than cut short.
    CHECK(result.output.size() < 2000);  // no word echoed whole
    CHECK_FALSE(file_exists(out));
  }
}
