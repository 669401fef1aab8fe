// SPDX-License-Identifier: MIT
// The handler that std::terminate calls in the statically linked digitcon.
//
// The C++ runtime's own default writes the type of an uncaught exception to
// standard error, and links a symbol demangler for it: some 45 KB more of
// program that every start maps, for a message digitcon never needs. Every
// exception of the game is caught and reported on standard output, and
// digitcon writes nothing to standard error; should one escape all the same,
// the program ends at abort, as the runtime's handler does after its
// message. Defining the runtime's handler here keeps its default, and with
// it the demangler, out of the link.
#include <cstdlib>
#include <exception>

#if defined(__GLIBCXX__)
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the runtime's names
namespace __cxxabiv1 {
// The runtime's own variable, which std::set_terminate sets; only its first
// value is chosen here.
std::terminate_handler __terminate_handler = std::abort;
}  // namespace __cxxabiv1
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
#endif
