#include "finance/payables/exclusao_pagar.h"

#include "business/bloqueio_parcelas.h"
#include "business/contas_pagar_compra.h"
#include "business/estoque.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

struct PagarExclusao {
  int cod = 0, tipCodMov = 0, codMov = 0;
};

bool LerPagarExclusao(int cod, PagarExclusao& c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(tipcodmov, 0), coalesce(codmov, 0) from pagar where cod = $1"), {cod});
  if (r.Linhas() == 0) return false;
  c = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), InteiroEm(r, 0, 2)};
  return true;
}

bool CompraExclusaoPagar(const PagarExclusao& c) { return c.tipCodMov == 1 && c.codMov > 0; }

// The payables whose paid instalments forbid the deletion: the payable
// itself, and with one payable per company of a purchase every payable of
// that purchase.
QString FiltroPagasExclusao(const PagarExclusao& c) {
  if (CompraExclusaoPagar(c) && CodCatParPed)
    return QStringLiteral("codpag in (select cod from pagar where tipcodmov = 1 and codmov = $1)");
  return QStringLiteral("codpag = $1");
}

QVariantList ValoresPagasExclusao(const PagarExclusao& c) {
  return {CompraExclusaoPagar(c) && CodCatParPed ? c.codMov : c.cod};
}

bool RecusarExclusaoPagar(const PagarExclusao& c, bool perguntar) {
  if (!PermiteExcluir(QStringLiteral("cadpag"))) return true;
  const ResultadoPg pagas = ExecutarMeu(
      QStringLiteral("select count(*) from parpag where pag = 1 and ") + FiltroPagasExclusao(c), ValoresPagasExclusao(c));
  // Inside a caller's transaction (a purchase's reversal) the refusal is
  // told once that transaction has rolled back.
  if (InteiroEm(pagas, 0, 0) > 0)
    return !MostrarRecusaSobBloqueio({QStringLiteral("Não pode Excluir"), QStringLiteral("Existem parcelas já pagas")});
  return perguntar && ExibirMensagem(QStringLiteral("Exclusão"), QStringLiteral("Confirma Exclusão?"), 2, 2) != 1;
}

bool ConfirmarOrigemExclusao(const QString& titulo, const QString& texto) {
  return ExibirMensagem(titulo, texto + QStringLiteral("||Continuar?"), 2, 2) == 1;
}

void RegistrarExclusaoPagar(int cod) {
  RegistrarLogOperacao(QStringLiteral("Pagar"), QString::number(cod), QStringLiteral("Exclusão"), {}, {}, {});
}

// The allocation, the instalments (each logged), the log row and the header.
void ExcluirLinhasPagar(const PagarExclusao& c) {
  ExecutarMeu(QStringLiteral("delete from movplaco where codmov = $1 and tipmov = 2"), {c.cod});
  const ResultadoPg parcelas =
      ExecutarMeu(QStringLiteral("select cod from parpag where codpag = $1 order by cod"), {c.cod});
  for (int i = 0; i < parcelas.Linhas(); ++i) {
    const QString parcela = TextoEm(parcelas, i, 0);
    RegistrarLogOperacao(QStringLiteral("ParPag"), parcela, QStringLiteral("Exclusão"), {}, {}, {});
    ExecutarMeu(QStringLiteral("delete from dadcobpag where codparpag = $1"), {parcela.toLongLong()});
    ExecutarMeu(QStringLiteral("delete from parpagcc where codparpag = $1"), {parcela.toLongLong()});
  }
  ExecutarMeu(QStringLiteral("delete from parpag where codpag = $1"), {c.cod});
  RegistrarExclusaoPagar(c.cod);
  ExecutarMeu(QStringLiteral("delete from pagar where cod = $1"), {c.cod});
}

// What the origin leaves behind, inside the deletion's transaction.
void DesfazerOrigemLocal(const PagarExclusao& c) {
  if (CompraExclusaoPagar(c)) {
    if (!BaixarEstoque(false, true, c.codMov))
      throw RecusaSobBloqueio{QStringLiteral("Baixa cancelada"),
                              QStringLiteral("Erro ao baixar estoque.Mensagem:|") + UltimaMensagemErro};
  } else if (c.tipCodMov == 106) {
    // The real-estate commissions exist only where those modules were installed.
    if (ExisteTabela(QStringLiteral("ComImoParRec")))
      ExecutarMeu(QStringLiteral("delete from comimoparrec where codpag = $1"), {c.cod});
  } else if (c.tipCodMov == 200 && c.codMov > 0) {
    ExecutarMeu(QStringLiteral("update etapro set codpag = null where cod = $1"), {c.codMov});
  }
}

// The stock reversal must run inside this transaction, not as a request to
// the database manager: the mode is off for the deletion and restored after.
class GbdDesligadoExclusaoPagar {
public:
  GbdDesligadoExclusaoPagar() : salvo_(UsarGBD) { UsarGBD = false; }
  ~GbdDesligadoExclusaoPagar() { UsarGBD = salvo_; }

private:
  bool salvo_;
};

bool ExcluirPagarLocal(const PagarExclusao& c) {
  GbdDesligadoExclusaoPagar gbd;
  try {
    TransacaoProcedimento t;
    ExigirParcelasAbertas(LadoParcelas::Pagar, FiltroPagasExclusao(c), ValoresPagasExclusao(c),
                          QStringLiteral("Não pode Excluir"), QStringLiteral("Existem parcelas já pagas"));
    DesfazerOrigemLocal(c);
    ExcluirLinhasPagar(c);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const EDatabaseError&) {
  } catch (const tMeuErro&) {
  }
  AvisarAposTransacao(QStringLiteral("Não pode excluir"), QStringLiteral("Arquivo de Pagar em uso"));
  return false;
}

// The origins whose shared procedure deletes the payable itself; the log row
// follows only a deletion that happened.
bool ExcluirPorProcedimento(const PagarExclusao& c, const QString& titulo, const QString& texto,
                            bool (*procedimento)(const QString&), const QString& argumento) {
  if (!ConfirmarOrigemExclusao(titulo, texto)) return false;
  if (!procedimento(argumento)) return false;
  // The procedures leave the allocation of the payable they deleted.
  ExecutarMeu(QStringLiteral("delete from movplaco where codmov = $1 and tipmov = 2"), {c.cod});
  RegistrarExclusaoPagar(c.cod);
  return true;
}

}  // namespace

bool ExcluirContaPagar(int CodPag, bool Perguntar) {
  PagarExclusao c;
  if (!LerPagarExclusao(CodPag, c) || RecusarExclusaoPagar(c, Perguntar)) return false;
  const QString codigo = QString::number(c.cod);
  if ((c.tipCodMov == 3 || c.tipCodMov == 11) && c.codMov > 0)
    return ExcluirPorProcedimento(
        c, QStringLiteral("Excluindo Conta"),
        QStringLiteral("As vendas/parcelas relacionados voltarão ao estado de \"Comissão não Paga\""), EstornarComissao,
        QString::number(c.codMov));
  if (c.tipCodMov == 4)
    return ExcluirPorProcedimento(
        c, QStringLiteral("Excluindo Conta"),
        QStringLiteral("Os serviços relacionados voltarão ao estado de \"Comissão não Paga\""), EstornarMaoObra, codigo);
  if (c.tipCodMov == 12)
    return ExcluirPorProcedimento(
        c, QStringLiteral("Excluindo Conta."),
        QStringLiteral("As movimentações de produção de terceiros relacionadas voltarão ao estado de \"A Pagar\""),
        EstornarPagarTransferencia, codigo);
  if (c.tipCodMov == 106 &&
      !ConfirmarOrigemExclusao(
          QStringLiteral("Excluindo Conta"),
          QStringLiteral("As comissões/parcelas relacionados voltarão ao estado de \"Comissão não Liberada\"")))
    return false;
  // The deletion logs inside its transaction: a reason is asked first.
  const MotivoLogAntecipado motivoPagar(QStringLiteral("Pagar"), QStringLiteral("Exclusão"));
  const MotivoLogAntecipado motivoParcela(QStringLiteral("ParPag"), QStringLiteral("Exclusão"));
  return ExcluirPagarLocal(c);
}
