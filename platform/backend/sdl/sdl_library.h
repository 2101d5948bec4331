// The SDL add-on libraries that only a window needs (sound, image files) are opened when the
// window first needs them rather than with the program: a run without a window loads none of
// them, nor the codec and synthesiser libraries they bring along, which would otherwise cost
// every headless start (a test, a replay) more than loading the whole game's content.
#pragma once

#include <string>

namespace dx {

class AddOnLibrary {
 public:
  // Opens the library by its name for the dynamic loader, once.
  explicit AddOnLibrary(const char* soname);
  AddOnLibrary(const AddOnLibrary&) = delete;
  AddOnLibrary& operator=(const AddOnLibrary&) = delete;

  // Sets `out` to the library's function of that name; a missing one makes the library
  // unusable, and why() names it.
  template <class F>
  void bind(const char* name, F& out) {
    out = reinterpret_cast<F>(symbol(name));
  }
  bool usable() const { return why_.empty(); }
  const std::string& why() const { return why_; }

 private:
  void* symbol(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string why_;  // empty while usable
};

// The table of an add-on library's functions, bound by `bindAll(library, table)` on the first
// call; null, with the reason in *error, when the library or one of them is missing.
template <class Table, class BindAll>
const Table* loadAddOn(const char* soname, BindAll bindAll, std::string* error) {
  static AddOnLibrary library(soname);
  static Table table;
  static const bool usable = (bindAll(library, table), library.usable());
  if (!usable && error) *error = library.why();
  return usable ? &table : nullptr;
}

}  // namespace dx
