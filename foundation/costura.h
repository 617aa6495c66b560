#pragma once
// A replaceable implementation of a platform service (the print system, the
// archive library, the internet transfers...).  Foundation declares the
// interface and keeps one Costura of it; start-up installs the platform's
// implementation, tests install their own.  With nothing installed the
// "empty" implementation answers (no printers, no transfers).  Installation
// happens before any worker thread starts; reads may come from any thread.
#include <atomic>

template <class Interface>
class Costura {
public:
  explicit Costura(Interface& vazia) : vazia_(vazia), atual_(&vazia) {}
  Costura(const Costura&) = delete;
  Costura& operator=(const Costura&) = delete;

  Interface& Atual() const { return *atual_.load(); }
  // Installs nova (not owned) and returns the previous one; nullptr puts the
  // empty implementation back (and is what "nothing was installed" returns).
  Interface* Instalar(Interface* nova) {
    Interface* anterior = atual_.exchange(nova ? nova : &vazia_);
    return anterior == &vazia_ ? nullptr : anterior;
  }

private:
  Interface& vazia_;
  std::atomic<Interface*> atual_;
};
