#pragma once

namespace brisquel {

// Some tests mount a small file system of their own or shape a link in a network namespace of their own, which needs
// the rights of an administrator over mounts and networks. Where the tests run without them, the process takes them
// over namespaces of its own: it enters a user namespace in which it is root, and a mount namespace owned by it, so
// that what it mounts is seen by it alone. Files keep their owner outside. Does nothing where the rights are there,
// and leaves the process as it was where the kernel allows no user namespace.
void TakeRightsOverNamespaces();

}  // namespace brisquel
