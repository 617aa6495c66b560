#include "foundation/relogio.h"

#include <QThread>

namespace {
std::function<QDateTime()>& fonteAgora() {
  static std::function<QDateTime()> f;
  return f;
}
std::function<void(int)>& fonteDormir() {
  static std::function<void(int)> f;
  return f;
}
}  // namespace

namespace Relogio {
QDateTime Agora() { return fonteAgora() ? fonteAgora()() : QDateTime::currentDateTime(); }
QDate Hoje() { return Agora().date(); }
void Dormir(int ms) {
  if (fonteDormir())
    fonteDormir()(ms);
  else
    QThread::msleep(static_cast<unsigned long>(ms));
}
void DefinirAgora(std::function<QDateTime()> agora) { fonteAgora() = std::move(agora); }
void DefinirDormir(std::function<void(int)> dormir) { fonteDormir() = std::move(dormir); }
}  // namespace Relogio
