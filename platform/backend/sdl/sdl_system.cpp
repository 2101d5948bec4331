/*
 * Web addresses pass a check of their text alone before SDL gets them, and failures end in the log
 * or on stderr, since the callers get no result back. Both resolution getters query the desktop
 * mode anew on each call, so they follow a window moved to another monitor.
 */
#include "platform/backend/sdl/sdl_system.h"

#include <cstdio>

namespace dx {
namespace {

constexpr size_t kMaxUrlLength = 2048;

bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t n = SDL_strlen(prefix);
  return s.size() >= n && SDL_strncasecmp(s.c_str(), prefix, n) == 0;
}

}  // namespace

bool isWebAddress(const std::string& url) {
  if (url.size() > kMaxUrlLength) return false;
  size_t hostStart = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
  if (hostStart == 0 || hostStart >= url.size()) return false;
  char first = url[hostStart];
  if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;
  // Read as unsigned so that UTF-8 bytes above 127 pass; as negative chars they would count as
  // below 32.
  for (unsigned char c : url)
    if (c <= 32 || c == 127) return false;
  return true;
}

void SdlSystem::openURL(const std::string& url) {
  if (!isWebAddress(url)) {
    SDL_Log("Not opening \"%.200s\": only http and https addresses are opened", url.c_str());
    return;
  }
  // SDL hands the address to the desktop's opener as one argument; no shell sees it.
  if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("Cannot open %s: %s", url.c_str(), SDL_GetError());
}

void SdlSystem::showErrorBox(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

SDL_DisplayMode SdlSystem::displayMode() {
  SDL_DisplayMode mode{};
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  // SDL reports a failed lookup as a negative index; the first display stands in.
  if (display < 0) display = 0;
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) {
    // Report the window's own size at the default scale rather than a zero to divide by.
    SDL_Log("Cannot read the display resolution (%s); taking 1440 x 960", SDL_GetError());
    mode.w = 1440;
    mode.h = 960;
  }
  return mode;
}

int SdlSystem::screenResolutionX() { return displayMode().w; }
int SdlSystem::screenResolutionY() { return displayMode().h; }

}  // namespace dx
