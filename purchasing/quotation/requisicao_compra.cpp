#include "purchasing/quotation/requisicao_compra.h"

#include <QVariant>
#include <exception>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/geral/transacao.h"
#include "foundation/internet/email.h"
#include "foundation/sessao/sessao.h"

namespace {
// The header under lock: -1 when gone, else its EnvReq.
int EnvReqBloqueadoRequisicao(int codCot) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(envreq, 0) from cot where cod = $1 for update"), {codCot});
  return r.Linhas() == 0 ? -1 : InteiroEm(r, 0, 0);
}

int InserirUmItemRequisicao(const EntradaItensRequisicao& e, const QuantidadeRequisicao& c) {
  TransacaoGuarda t;
  const int envReq = EnvReqBloqueadoRequisicao(e.CodCot);
  if (envReq < 0) throw std::runtime_error("Não há nenhuma requisição de compras lançada.");
  if (envReq == 1) throw std::runtime_error("Cotação já enviada. Faça nova Requisição");
  const int cod = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into itecot (codcot, codmer, qua, val, envcot, envreqcom, desite) "
                                 "values ($1, $2, $3, $4, 0, 0, $5) returning cod"),
                  {e.CodCot, c.CodMer, QVariant::fromValue(c.Qua), QVariant::fromValue(e.Val), e.DesIte}),
      0, 0);
  t.Confirmar();
  return cod;
}

}  // namespace

void InserirItensRequisicao(EntradaItensRequisicao& e) {
  for (const QuantidadeRequisicao& c : e.Colunas) {
    if (c.Qua <= Decimal()) continue;
    try {
      e.Inseridos.append(InserirUmItemRequisicao(e, c));
    } catch (const std::exception& erro) {
      e.Falha = TextoDaFalha(erro);
      return;
    }
  }
}

bool ExcluirRequisicao(int codCot, QString& erro) {
  try {
    TransacaoGuarda t;
    ExecutarMeu(QStringLiteral("select cod from cot where cod = $1 for update"), {codCot});
    ExecutarMeu(QStringLiteral("delete from itecot where codcot = $1"), {codCot});
    ExecutarMeu(QStringLiteral("delete from cot where cod = $1"), {codCot});
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
}

bool ExcluirItemRequisicao(int codItem, QString& erro) {
  try {
    TransacaoGuarda t;
    ExecutarMeu(QStringLiteral("delete from itecot where cod = $1"), {codItem});
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
}

QString CaixaPostalInstalacao() {
  return RegCli.Diverso.email.section(u'|', 0, 0).trimmed();
}

namespace {
// The announcement claimed on the locked header before the mail goes: of two
// workstations announcing at once only one sends.  False with the form's
// refusal when it was announced (or deleted) meanwhile.
bool ReservarAnuncioRequisicao(int codCot, QString& erro, QString* cabecalho) {
  TransacaoGuarda t;
  const int envReq = EnvReqBloqueadoRequisicao(codCot);
  if (envReq != 0) {
    erro = envReq < 0 ? QStringLiteral("Não há nenhuma requisição de compras lançada.")
                      : QStringLiteral("Requisição de compra já foi solicitada");
    if (cabecalho) *cabecalho = QStringLiteral("Não pode Enviar e mail");
    return false;
  }
  ExecutarMeu(QStringLiteral("update cot set envreq = 1 where cod = $1"), {codCot});
  t.Confirmar();
  return true;
}

// A send that failed gives the claim back, so the user can try again.
void DevolverAnuncioRequisicao(int codCot) {
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("update cot set envreq = 0 where cod = $1"), {codCot});
  t.Confirmar();
}

void EnviarAnuncioRequisicao(int codCot, const QString& remetente) {
  const ContaEmail conta = ContaDoUsuario();
  EnviarAnexoMessagemEmail({}, QStringLiteral("Requisição de Compra"), QStringLiteral("Cadastro de Nova Requisição de Compra"),
                           remetente, {CaixaPostalInstalacao()},
                           QStringLiteral("Cadastro de Nova Requisição de Compra. Código: ") + QString::number(codCot),
                           conta.porta, conta.servidor, conta.usuario, conta.senha);
}
}  // namespace

bool AnunciarRequisicao(int codCot, const QString& remetente, QString& erro, QString* cabecalho) {
  try {
    if (!ReservarAnuncioRequisicao(codCot, erro, cabecalho)) return false;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
  try {
    EnviarAnuncioRequisicao(codCot, remetente);
    return true;
  } catch (const EInternet&) {
    const TraducaoErro t = TraduzirErroCapturado(std::current_exception(), cabecalho ? *cabecalho : QString());
    erro = t.mensagem;
    if (cabecalho) *cabecalho = t.cabecalho;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
  }
  try {
    DevolverAnuncioRequisicao(codCot);
  } catch (const std::exception& e) {
    erro += QStringLiteral("||") + TextoDaFalha(e);
  }
  return false;
}
