#pragma once

namespace traseu {

// The program's backend modules: small shared objects of our own that hold everything that
// needs a large library (the window with SDL2, the SVG and PDF files with cairo), so that a run
// loads such a library only when it opens a window or writes such a file. A module named NAME
// is the file libtraseu_NAME.so and gives one table of C entry points, the object
// traseu_NAME_backend, whose first member is its version (an int).
//
// To add a backend (the almanac renderer with cairo and pango, say):
//   1. put what calls the library into src/<folder>/<name>_module.cpp: a table struct declared
//      in a header of the core (extern "C", plain pointers and numbers only, an int version
//      first), and `extern "C" const Table traseu_<name>_backend = {...};` filled there;
//   2. in CMakeLists.txt, traseu_backend(<name> <folder>/<name>_module.cpp <libraries>);
//   3. in the core, LoadBackend("<name>", version) when that output is asked for, and a
//      Failure (or a quiet fallback, as for the window) when it gives nullptr.

// Loads the module name (beside the running program, else in the installed module folder
// PREFIX/lib/traseu of a program in PREFIX/bin, else, for a program inside the build tree such
// as a test, in the build's module directory) and gives its table when its version is version;
// nullptr when the module or its libraries are missing or the version differs, with the reason in
// why (a text of at most a line). Loading again gives the same table: the dynamic loader keeps one
// copy.
const void* LoadBackend(const char* name, int version, const char*& why);

}  // namespace traseu
