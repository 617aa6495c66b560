#pragma once
// The program's clock and sleep.  Everything that waits or stamps a time asks
// here, so tests can move time without waiting.
#include <QDateTime>
#include <functional>

namespace Relogio {
QDateTime Agora();
QDate Hoje();
void Dormir(int milissegundos);

// Test seams: replace the clock or the sleep; an empty function restores
// the real one.
void DefinirAgora(std::function<QDateTime()> agora);
void DefinirDormir(std::function<void(int)> dormir);
}  // namespace Relogio
