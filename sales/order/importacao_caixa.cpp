#include "sales/order/importacao_caixa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "business/quadro.h"
#include "business/requisicao_nota.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/leitura_importacao.h"
#include "sales/order/estorno_venda.h"
#include "sales/order/importacao_venda.h"
#include "sales/order/itens_venda.h"
#include "sales/order/registro_receber_aberto.h"

namespace {
const QString kTextoReceberCaixa = QStringLiteral("Conta a Receber já Existe.|Estorne a Conta");

// The code travels to the server's statements: a whole number only.
bool CodigoImportacaoCaixaValido(const QString& codigo) {
  static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
  if (inteiro.match(codigo).hasMatch()) return true;
  ExibirMensagem(QStringLiteral("Não pode importar a venda."), QStringLiteral("O código da venda deve ser um número inteiro."),
                 1, 1);
  return false;
}

int ReceberDaVendaLocal(int cod) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(conrec, 0) from pedsai where cod = $1"), {cod});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

// A local sale with a receivable is replaced only by a user who may reverse
// receivables, through a register that can; conferido tells that the
// receivable was there and the right asked.
bool PodeSubstituirVendaCaixa(int cod, const RegistroReceber* registro, bool& conferido) {
  conferido = ReceberDaVendaLocal(cod) != 0;
  if (!conferido) return true;
  if (!VerificarAcesso(QStringLiteral("CadRec")) ||
      !VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadRec"),
                          QStringLiteral("Não pode estornar conta a receber")))
    return false;
  if (registro) return true;
  ExibirMensagem(QStringLiteral("Erro ao Estornar Venda"), kTextoReceberCaixa, 1, 1);
  return false;
}

// Inside the import's transaction: the local sale of that code gone, its
// receivable first.  The sale is locked and its receivable read again: one
// made at another workstation while the server answered was never put to
// the user's right to reverse receivables, so it refuses the import.  The
// failure's text, empty when done.
QString RemoverVendaLocalCaixa(int cod, RegistroReceber* registro, bool receberConferido) {
  const ResultadoPg venda =
      ExecutarMeu(QStringLiteral("select coalesce(conrec, 0) from pedsai where cod = $1 for update"), {cod});
  if (venda.Linhas() == 0) return {};
  if (InteiroEm(venda, 0, 0) != 0 &&
      (!receberConferido || !registro || !ExcluirReceberesVenda(cod, *registro)))
    return kTextoReceberCaixa;
  UltimaMensagemErro.clear();
  if (!ExcluirVenda(cod, false)) return UltimaMensagemErro;
  return {};
}

QByteArray LerRespostaCaixa(const QString& pasta) {
  const QString caminho = ResolverCaminho(pasta + QStringLiteral("/Req.res"));
  QFile arquivo(caminho);
  QByteArray conteudo;
  if (arquivo.open(QIODevice::ReadOnly)) conteudo = arquivo.readAll();
  arquivo.close();
  QFile::remove(caminho);
  return conteudo;
}
}  // namespace

bool ImportarVendaCaixa(const QString& codigo, const PassosImportacaoCaixa& passos) {
  if (!CodigoImportacaoCaixaValido(codigo)) return false;
  const int cod = codigo.toInt();
  RegistroReceberAberto aberto;
  bool receberConferido = false;
  if (!PodeSubstituirVendaCaixa(cod, aberto.registro, receberConferido)) return false;
  const QString pasta = PastaImpressao;
  QDir().mkpath(ResolverCaminho(pasta));
  // An answer left behind is not the answer to this request.
  QFile::remove(ResolverCaminho(pasta + QStringLiteral("/Req.res")));
  if (!EscreverRequisicaoNota(pasta, codigo)) return false;
  if (passos.pedidoEscrito) passos.pedidoEscrito();
  if (!AguardarRespostaNota(pasta, 90)) {
    RetirarRequisicaoNota(pasta, codigo);
    AvisarServidorSemRespostaVenda();
    return false;
  }
  if (passos.respostaChegou) passos.respostaChegou();
  const QByteArray resposta = LerRespostaCaixa(pasta);
  if (AjustarChavesParaImportacao()) {
    if (passos.fecharFormulario) passos.fecharFormulario();
    return true;
  }
  OpcoesImportacaoVenda opcoes;
  opcoes.codigo = cod;
  opcoes.avisarSucesso = false;
  opcoes.antesDaVenda = [cod, &aberto, receberConferido] {
    return RemoverVendaLocalCaixa(cod, aberto.registro, receberConferido);
  };
  ImportarRespostaVendaLida(resposta, opcoes);
  return true;
}
