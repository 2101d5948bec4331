/*
 * Opens a shared library at run time and looks up its functions, keeping the first failure in
 * why_, whose emptiness is what usable() tests.
 */
#include "platform/backend/sdl/sdl_library.h"

#include <dlfcn.h>

namespace dx {

AddOnLibrary::AddOnLibrary(const char* soname) : soname_(soname) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* e = dlerror();
  why_ = e ? e : soname_ + " cannot be opened";
}

void* AddOnLibrary::symbol(const char* name) {
  void* f = handle_ ? dlsym(handle_, name) : nullptr;
  if (!f && why_.empty()) why_ = soname_ + " lacks " + name;
  return f;
}

}  // namespace dx
