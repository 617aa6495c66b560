#pragma once
// A simulated fiscal printer whose answers a test scripts: a text command
// refused with a code or answered with a reply line, the port refused, the
// state replies (acknowledge, error code), and one call failing at its n-th
// time.  Everything else is the simulated device's.
#include <QFile>
#include <map>
#include <memory>

#include "foundation/ini/caminho.h"
#include "platform/impressora_fiscal.h"

namespace {

class ImpressoraRoteiro : public ImpressoraFiscalSimulada {
public:
  static inline std::map<QString, int> recusas;       // command number → its error code
  static inline std::map<QString, QString> retornos;  // command number → reply line (SemArquivo: none)
  static inline const QString SemArquivo = QStringLiteral("<sem arquivo>");
  static inline int porta = 1;
  static inline int ack = 6, erro = 0;
  static inline int serie = 1;                        // NumeroSerie's result
  static inline QString falhaChamada;                  // this call fails...
  static inline int falhaNa = 0;                       // ...at its n-th time
  static inline int falhaResultado = 0;                // with this result
  static inline std::map<QString, int> chamadas;

  static void Limpar() {
    recusas.clear();
    retornos.clear();
    porta = 1;
    ack = 6;
    erro = 0;
    serie = 1;
    falhaChamada.clear();
    falhaNa = falhaResultado = 0;
    chamadas.clear();
  }
  static void Instalar() {
    Limpar();
    DefinirFabricaImpressoraFiscal([](const QString& p) { return std::make_unique<ImpressoraRoteiro>(p); });
  }

  using ImpressoraFiscalSimulada::ImpressoraFiscalSimulada;

  int AbrirPorta(const QString& p) override { return porta == 1 ? ImpressoraFiscalSimulada::AbrirPorta(p) : porta; }
  int EnviarComando(const QString& comando) override {
    const QString numero = comando.mid(1, 2);
    if (Falha(QStringLiteral("Comando") + numero)) return falhaResultado;
    if (recusas.count(numero)) return recusas[numero];
    if (retornos.count(numero)) {
      QFile f(ResolverCaminho(QString::fromLatin1(ArquivoRetornoTexto)));
      f.remove();
      if (retornos[numero] != SemArquivo && f.open(QIODevice::WriteOnly)) f.write(retornos[numero].toLatin1() + "\r\n");
      return 0;
    }
    return ImpressoraFiscalSimulada::EnviarComando(comando);
  }
  int RetornoImpressora(int& a, int& st1, int& st2) override {
    a = ack;
    st1 = st2 = 0;
    return 1;
  }
  int RetornoImpressoraEstendido(int& a, int& st1, int& st2, int& e) override {
    e = erro;
    return RetornoImpressora(a, st1, st2);
  }
  int NumeroSerie(QString& s) override {
    const int r = ImpressoraFiscalSimulada::NumeroSerie(s);
    return serie == 1 ? r : serie;
  }
  int VenderItem(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                 const QString& f, const QString& g, const QString& h, const QString& i) override {
    return Falha(QStringLiteral("VenderItem")) ? falhaResultado : ImpressoraFiscalSimulada::VenderItem(a, b, c, d, e, f, g, h, i);
  }
  int CancelarCupom() override {
    return Falha(QStringLiteral("CancelarCupom")) ? falhaResultado : ImpressoraFiscalSimulada::CancelarCupom();
  }
  int AbrirComprovanteVinculado(const QString& a, const QString& b, const QString& c) override {
    return Falha(QStringLiteral("AbrirComprovanteVinculado")) ? falhaResultado
                                                               : ImpressoraFiscalSimulada::AbrirComprovanteVinculado(a, b, c);
  }
  int UsarComprovanteVinculado(const QString& t) override {
    return Falha(QStringLiteral("UsarComprovanteVinculado")) ? falhaResultado
                                                              : ImpressoraFiscalSimulada::UsarComprovanteVinculado(t);
  }
  int FecharComprovanteVinculado() override {
    return Falha(QStringLiteral("FecharComprovanteVinculado")) ? falhaResultado
                                                                : ImpressoraFiscalSimulada::FecharComprovanteVinculado();
  }
  int VerificarEstadoImpressora(int& a, int& st1, int& st2) override {
    return Falha(QStringLiteral("VerificarEstadoImpressora")) ? falhaResultado
                                                               : ImpressoraFiscalSimulada::VerificarEstadoImpressora(a, st1, st2);
  }
  int HabilitarRetornoEstendido(const QString& a) override {
    return Falha(QStringLiteral("HabilitarRetornoEstendido")) ? falhaResultado
                                                               : ImpressoraFiscalSimulada::HabilitarRetornoEstendido(a);
  }

private:
  static bool Falha(const QString& nome) {
    const int n = ++chamadas[nome];
    return nome == falhaChamada && n == falhaNa;
  }
};

// The journal of the simulated device on port.
inline QString DiarioRoteiro(const QString& porta) {
  QFile f(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario(porta)));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace
