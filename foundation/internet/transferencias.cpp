#include "foundation/internet/transferencias.h"

#include "foundation/costura.h"
#include "foundation/erros.h"

namespace {
const QString kSemTransferencias = QStringLiteral("nenhum serviço de internet instalado");

class SemTransferencias : public TransferenciasInternet {
public:
  RespostaHttp Http(const PedidoHttp&, const std::function<bool(const QByteArray&)>&) override {
    RespostaHttp r;
    r.erro = kSemTransferencias;
    return r;
  }
  bool EnviarFtp(const ContaFtp&, const QString&, const QString&, QString& erro) override {
    erro = kSemTransferencias;
    return false;
  }
  bool ReceberFtp(const ContaFtp&, const QString&, const QString&, QString& erro) override {
    erro = kSemTransferencias;
    return false;
  }
  bool ExcluirFtp(const ContaFtp&, const QString&, QString& erro) override {
    erro = kSemTransferencias;
    return false;
  }
  void EnviarEmail(const MensagemEmail&, const ContaEmail&, SegurancaEmail, const OuvinteEmail&) override {
    throw EInternet(EInternet::Tipo::SemConexao, kSemTransferencias);
  }
  std::unique_ptr<CaixaPostal> AbrirCaixaPostal(const ContaEmail&, const OuvinteEmail&) override {
    throw EInternet(EInternet::Tipo::SemConexao, kSemTransferencias);
  }
};

SemTransferencias semTransferencias;
Costura<TransferenciasInternet> costuraTransferencias(semTransferencias);
}  // namespace

TransferenciasInternet& TransferenciasAtuais() { return costuraTransferencias.Atual(); }

TransferenciasInternet* InstalarTransferencias(TransferenciasInternet* t) { return costuraTransferencias.Instalar(t); }
