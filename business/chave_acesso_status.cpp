// The status query of the NF-e service and the seam of its status service.
#include <exception>

#include "business/chave_acesso.h"
#include "foundation/costura.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
constexpr int kServicoEmOperacao = 107;

class SemServicoStatusNFe : public ServicoStatusNFe {
public:
  StatusServicoNFe Consultar(const QString&, const QString&, const QString&, const QString&,
                             const QString&) override {
    return {};
  }
};

SemServicoStatusNFe semServicoStatusNFe;
Costura<ServicoStatusNFe> costuraStatusNFe(semServicoStatusNFe);
bool statusNFeInstalado = false;

struct PedidoStatusNFe {
  QString serie, forma, uf, ambiente;
};

// The settings of the current company's NF-e file; the stored emission form
// and environment are item numbers, the codes are one more.
PedidoStatusNFe LerPedidoStatusNFe() {
  // No company file chosen: the defaults (an empty path would name a folder).
  const TIni ini(Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe);
  PedidoStatusNFe p;
  p.serie = ini.ReadString(QStringLiteral("Certificado"), QStringLiteral("NumSerie"));
  p.forma = QString::number(ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("FormaEmissao"), 0) + 1);
  p.uf = ini.ReadString(QStringLiteral("WebService"), QStringLiteral("UF"), QStringLiteral("SP"));
  p.ambiente = QString::number(ini.ReadInteger(QStringLiteral("WebService"), QStringLiteral("Ambiente"), 0) + 1);
  return p;
}

StatusServicoNFe ConsultarServicoStatusNFe(const PedidoStatusNFe& p) {
  try {
    return costuraStatusNFe.Atual().Consultar(ResolverCaminho(QStringLiteral("\\Nfe\\Schemas")), p.serie, p.forma,
                                              p.uf, p.ambiente);
  } catch (const std::exception&) {
    return {};   // the call's failure is not the user's business here: the status stays empty
  }
}

void MostrarStatusNFe(const StatusServicoNFe& status) {
  const QString titulo = QStringLiteral("Status da WebService");
  if (status.cStat == kServicoEmOperacao) {
    ExibirMensagem(titulo, QStringLiteral("Sistema on-line"), 4, 1);
    return;
  }
  {
    TIni ini(QStringLiteral("\\ini\\tnfe.ini"));
    ini.WriteString(QStringLiteral("geral"), QStringLiteral("codigo"), QString::number(status.cStat));
    ini.WriteString(QStringLiteral("geral"), QStringLiteral("msg"), status.xMotivo);
  }
  ExibirMensagem(titulo, QStringLiteral("Sistema off-line|Motivo: ") + status.xMotivo, 1, 1);
}
}  // namespace

ServicoStatusNFe* InstalarServicoStatusNFe(ServicoStatusNFe* s) {
  statusNFeInstalado = s != nullptr;
  return costuraStatusNFe.Instalar(s);
}

bool ServicoStatusNFeInstalado() { return statusNFeInstalado; }

void ConsultarStatusServicoNFe(const QString& numeroSerie, const QString& formaEmissao, const QString& uf,
                               const QString& ambiente) {
  if (!ServicoStatusNFeInstalado()) return;
  const bool silencioso = numeroSerie.isEmpty();
  const PedidoStatusNFe pedido = silencioso ? LerPedidoStatusNFe() : PedidoStatusNFe{numeroSerie, formaEmissao, uf, ambiente};
  const StatusServicoNFe status = ConsultarServicoStatusNFe(pedido);
  if (!silencioso) MostrarStatusNFe(status);
}
