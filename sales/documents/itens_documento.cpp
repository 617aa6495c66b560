#include "sales/documents/itens_documento.h"

#include <algorithm>
#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "sales/documents/membro_documento.h"

namespace {

QVariant ValorItemDoc(const Decimal& d) { return QVariant::fromValue(d); }

// The delivered quantity of a line as SQL: 0 for members without one.
QString EntregueSqlItemDoc(const MembroDocumento& m) {
  return m.Entregue.isEmpty() ? QStringLiteral("0") : QStringLiteral("coalesce(") + m.Entregue + QStringLiteral(", 0)");
}

// A line's quantity x value as the member's header keeps it.
Decimal TotalLinhaDoc(const MembroDocumento& m, const Decimal& total) {
  return m.CasasValor == 2 ? ArredondarValor(total) : total.Arredondar(m.CasasValor);
}

void MoverValorCabecalho(const MembroDocumento& m, int codDoc, const Decimal& delta) {
  ExecutarMeu(QStringLiteral("update %1 set %2 = coalesce(%2, 0) + $2 where cod = $1").arg(m.Cabecalho, m.Valor),
              {codDoc, ValorItemDoc(delta)});
}

// The line of the same product and unit value (compared at six decimals, as
// the value typed is), or 0.
int LinhaRepetida(const MembroDocumento& m, int codDoc, const ItemDocumento& item) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from %1 where %2 = $1 and codmer = $2 and codmer between 1 and 247000000 "
                     "and round(coalesce(val, 0)::numeric, 6) = round($3::numeric, 6) order by cod limit 1")
          .arg(m.Itens, m.Ligacao),
      {codDoc, item.CodMer, ValorItemDoc(item.Val)});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

int GravarLinhaNova(const MembroDocumento& m, int codDoc, const ItemDocumento& item) {
  QString campos = QStringLiteral("%1, codmer, %2, val, valcus, obs").arg(m.Ligacao, m.Quantidade);
  QString valores = QStringLiteral("$1, $2, $3, $4, $5, $6");
  QVariantList parametros{codDoc, item.CodMer, ValorItemDoc(item.Quantidade), ValorItemDoc(item.Val),
                          ValorItemDoc(item.ValCus), item.Obs};
  if (!m.Entregue.isEmpty()) {
    campos += QStringLiteral(", ") + m.Entregue;
    valores += QStringLiteral(", 0");
  }
  if (m.Lote) {
    campos += QStringLiteral(", numlot");
    valores += QStringLiteral(", $7");
    parametros << item.NumLot;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into %1 (%2) values (%3) returning cod").arg(m.Itens, campos, valores), parametros);
  return InteiroEm(r, 0, 0);
}

// Writes one item of a pass; answers its line.
int GravarItemDocumento(const MembroDocumento& m, int codDoc, const ItemDocumento& item, bool somar) {
  const int repetida = somar ? LinhaRepetida(m, codDoc, item) : 0;
  int linha = repetida;
  if (repetida) {
    ExecutarMeu(QStringLiteral("update %1 set %2 = coalesce(%2, 0) + $2, val = $3, valcus = $4, obs = $5 "
                               "where cod = $1")
                    .arg(m.Itens, m.Quantidade),
                {repetida, ValorItemDoc(item.Quantidade), ValorItemDoc(item.Val), ValorItemDoc(item.ValCus),
                 item.Obs});
  } else {
    linha = GravarLinhaNova(m, codDoc, item);
  }
  MoverValorCabecalho(m, codDoc, TotalLinhaDoc(m, item.Quantidade * item.Val));
  return linha;
}

struct LinhaLidaDoc {
  bool achada = false;
  Decimal quantidade, entregue, val;
  int codItePed = 0;
};

LinhaLidaDoc LerLinhaDocumento(const MembroDocumento& m, int codDoc, int codItem) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(%1, 0), %2, coalesce(val, 0), %5 from %3 "
                     "where cod = $1 and %4 = $2")
          .arg(m.Quantidade, EntregueSqlItemDoc(m), m.Itens, m.Ligacao,
               m.LinhasAcessorio ? QStringLiteral("coalesce(coditeped, 0)") : QStringLiteral("0")),
      {codItem, codDoc});
  if (r.Linhas() == 0) return {};
  return {true, DecimalEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2), InteiroEm(r, 0, 3)};
}

// A main line (-1) takes its accessory lines with it.
void ApagarLinhaComAcessorios(const MembroDocumento& m, int codItem, int codItePed) {
  ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(m.Itens), {codItem});
  if (codItePed == -1)
    ExecutarMeu(QStringLiteral("delete from %1 where coditeped = $1").arg(m.Itens), {codItem});
}

// The header locked before its items change, the member's closing column
// read again on it: an order sent to production at another workstation
// while the item dialog was open keeps its items (told after the rollback).
void TravarItensDocumento(const MembroDocumento& m, int codDoc) {
  if (m.ItensFechados.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(%2, 0) from %1 where cod = $1 for update").arg(m.Cabecalho, m.ItensFechados),
      {codDoc});
  if (r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1) throw RecusaSobBloqueio{m.TituloItensFechados, m.TextoItensFechados};
}

}  // namespace

Decimal ValorAbertoItem(const Decimal& quantidade, const Decimal& entregue, const Decimal& valor) {
  const Decimal pendente = quantidade - entregue;
  return pendente > Decimal() ? pendente * valor : Decimal();
}

bool TemIndiceDocumentoMercadoria(const MembroDocumento& m) {
  Tabela t;
  t.SetTableName(m.Itens);
  const QString procurado = m.Ligacao + QStringLiteral(";codmer");
  for (const auto& i : t.IndexDefs())
    if (i.Fields.toLower().startsWith(procurado)) return true;
  return false;
}

int InserirItensDocumento(const MembroDocumento& m, int codDoc, const std::vector<ItemDocumento>& itens, bool Somar) {
  // The missing index is told before the items' transaction opens: no row
  // stays locked while the notice waits.
  const bool querSomar =
      Somar && std::any_of(itens.begin(), itens.end(), [](const ItemDocumento& i) { return i.Obs.isEmpty(); });
  const bool podeSomar = querSomar && TemIndiceDocumentoMercadoria(m);
  if (querSomar && !podeSomar)
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Está habilitado para somar itens repetidos, porém foi detectado que o índice "
                                  "CodPedCodMer está faltando no banco de dados. Atualize novamente o sistema."),
                   4, 1);
  int ultima = 0;
  try {
    TransacaoGuarda transacao;
    TravarItensDocumento(m, codDoc);
    for (const ItemDocumento& item : itens)
      ultima = GravarItemDocumento(m, codDoc, item, podeSomar && item.Obs.isEmpty());
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return 0;
  }
  return ultima;
}

bool AlterarItemDocumento(const MembroDocumento& m, int codDoc, int codItem, const ItemDocumento& item,
                          const Decimal& totalAnterior) {
  try {
    TransacaoGuarda transacao;
    TravarItensDocumento(m, codDoc);
    const LinhaLidaDoc antes = LerLinhaDocumento(m, codDoc, codItem);
    if (!antes.achada) throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente, QStringLiteral("Item não encontrado"));
    ExecutarMeu(QStringLiteral("update %1 set %2 = $2, val = $3, obs = $4 where cod = $1").arg(m.Itens, m.Quantidade),
                {codItem, ValorItemDoc(item.Quantidade), ValorItemDoc(item.Val), item.Obs});
    const Decimal aberto = TotalLinhaDoc(m, (item.Quantidade - antes.entregue) * item.Val);
    MoverValorCabecalho(m, codDoc, aberto - totalAnterior);
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception&) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir"), 1, 1);
    return false;
  }
  return true;
}

bool ExcluirItemDocumento(const MembroDocumento& m, int codDoc, int codItem) {
  try {
    TransacaoGuarda transacao;
    TravarItensDocumento(m, codDoc);
    const LinhaLidaDoc l = LerLinhaDocumento(m, codDoc, codItem);
    if (!l.achada) throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente, QStringLiteral("Item não encontrado"));
    MoverValorCabecalho(m, codDoc, -TotalLinhaDoc(m, (l.quantidade - l.entregue) * l.val));
    ApagarLinhaComAcessorios(m, codItem, l.codItePed);
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  return true;
}

bool ExcluirDocumento(const MembroDocumento& m, int codDoc, const std::vector<int>& codItens) {
  const MotivoLogAntecipado motivo(m.TabelaLog, QStringLiteral("Exclusão"));
  try {
    TransacaoGuarda transacao;
    for (int cod : codItens) {
      const LinhaLidaDoc l = LerLinhaDocumento(m, codDoc, cod);
      // Told once the transaction has rolled back.
      if (!l.achada) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
      ApagarLinhaComAcessorios(m, cod, l.codItePed);
    }
    if (!m.TabelaLog.isEmpty()) RegistrarLogOperacao(m.TabelaLog, QString::number(codDoc), QStringLiteral("Exclusão"), {}, {}, {});
    ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(m.Cabecalho), {codDoc});
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  return true;
}
