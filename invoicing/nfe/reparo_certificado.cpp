#include "invoicing/nfe/reparo_certificado.h"

#include "foundation/mensagem.h"
#include "invoicing/form/cadnotfis.h"

namespace {
ReparoCertificadoNota& ReparoInstalado() {
  static ReparoCertificadoNota reparo;
  return reparo;
}
}  // namespace

void InstalarReparoCertificadoNota(ReparoCertificadoNota reparo) { ReparoInstalado() = std::move(reparo); }

bool RepararCertificadoNota(FormNotaFiscal& f) {
  if (ExibirMensagem(QStringLiteral("Erro Criptografia 24"),
                     QStringLiteral("O Certificado precisa ser reinstalado.Deseja reinstalar o certificado agora?"), 1,
                     2) != 1)
    return false;
  if (!ReparoInstalado() || !ReparoInstalado()(f)) return false;
  ExibirMensagem(QStringLiteral("Certificado Instalado"),
                 QStringLiteral("O certficado foi reinstalado. A tela será fechada para efetivar as mudanças."), 4, 1);
  return true;
}
