#include "foundation/internet/rede.h"

#include "foundation/costura.h"
#include "foundation/internet/servidor.h"
#include "foundation/relogio.h"

namespace {
constexpr int kPortaSntp = 123;
constexpr int kEsperaSntpMs = 500;

class SemRede : public ServicosRede {
public:
  bool Conectado() override { return false; }
  bool HoraSntp(const QString&, int, int, QDateTime&) override { return false; }
};

SemRede semRede;
Costura<ServicosRede> costuraRede(semRede);
}  // namespace

ServicosRede& ServicosRedeAtuais() { return costuraRede.Atual(); }

ServicosRede* InstalarServicosRede(ServicosRede* s) { return costuraRede.Instalar(s); }

bool ConectadoInternet() { return ServicosRedeAtuais().Conectado(); }

QDateTime DataHoraInternet(const QString& servidor) {
  if (!ConectadoInternet()) return Relogio::Agora();
  const EnderecoServidor s = SepararServidor(servidor, kPortaSntp);
  QDateTime hora;
  if (!ServicosRedeAtuais().HoraSntp(s.host, s.porta, kEsperaSntpMs, hora)) return Relogio::Agora();
  return hora.toLocalTime();
}
