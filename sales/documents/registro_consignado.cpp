#include "sales/documents/registro_consignado.h"

#include <QMap>
#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {

QString CabecalhoDataConsignado(MudancaConsignado m) {
  switch (m) {
    case MudancaConsignado::InserirItem: return QStringLiteral("Não pode Inserir");
    case MudancaConsignado::ExcluirItem: return QStringLiteral("Não pode deletar");
    case MudancaConsignado::ExcluirMovimento: return QStringLiteral("Não pode Deletar");
    case MudancaConsignado::Editar: break;
  }
  return QStringLiteral("Não pode Editar");
}

// The stored quantity of a line back into both stocks.
void DevolverEstoqueLinhaConsignado(const QString& entSai, const QString& codMer, const QString& quantidade) {
  const Decimal q = Decimal::LerSimples(quantidade).value_or(Decimal(0));
  if (!BaixarEstoqueItem(codMer, entSai.trimmed() == QLatin1String("E"), q, true, true)) RecusarFalhaEstoqueItem();
}

void AvisarFalhaEstoqueConsignado(const std::exception& e) {
  ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                 QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
}

// The movement's state guards (concluded, taken by a settlement, exported)
// on its row as read now (locked with bloquear); r keeps the row.
RecusaConsignado GuardaEstadoConsignado(int codVenCon, bool bloquear, ResultadoPg& r) {
  const bool temExportou = ExisteColuna(QStringLiteral("vencon"), QStringLiteral("exportou"));
  r = ExecutarMeu(
      QStringLiteral("select coalesce(pen, 0), coalesce(acecon, 0), %1, dat, coalesce(entsai, '') from vencon "
                     "where cod = $1%2")
          .arg(temExportou ? QStringLiteral("coalesce(exportou, 0)") : QStringLiteral("0"),
               bloquear ? QStringLiteral(" for update") : QString()),
      {codVenCon});
  if (r.Linhas() == 0) return {};
  const QString naoAltera = QStringLiteral("Não pode Alterar");
  if (InteiroEm(r, 0, 0) == 0) return {naoAltera, QStringLiteral("Movimento já concluído")};
  if (InteiroEm(r, 0, 1) == 1)
    return {naoAltera, QStringLiteral(" Acerto de Consignado iniciado e este movimento esta em uso no acerto")};
  if (InteiroEm(r, 0, 2) == 1) return {naoAltera, QStringLiteral("Pedido já exportado")};
  return {};
}

// The movement locked first inside the deletion's transaction and its
// state guards taken again on it: concluded, taken by a settlement or
// exported at another workstation after the window read it refuses with the
// window's own text.  Its direction.
QString BloquearMovimentoConsignado(int codVenCon) {
  ResultadoPg r;
  const RecusaConsignado recusa = GuardaEstadoConsignado(codVenCon, true, r);
  if (!recusa.Vazia()) throw RecusaSobBloqueio{recusa.cabecalho, recusa.texto};
  return r.Linhas() > 0 ? TextoEm(r, 0, 4) : QString();
}

}  // namespace

void BloquearMovimentosDaParte(int codVenCon) {
  ExecutarMeu(QStringLiteral("select v.cod from vencon v join vencon m on m.cod = $1 "
                             "where v.cod = m.cod or (v.codcli = m.codcli and v.clifor = m.clifor and v.pen = 1) "
                             "order by v.cod for update of v"),
              {codVenCon});
}

QString TabelaParteConsignado(bool venCon) {
  return venCon ? QStringLiteral("cliente") : QStringLiteral("forneced");
}

RecusaConsignado GuardaMovimentoConsignado(int codVenCon, MudancaConsignado mudanca) {
  ResultadoPg r;
  const RecusaConsignado estado = GuardaEstadoConsignado(codVenCon, false, r);
  if (r.Linhas() == 0 || !estado.Vazia()) return estado;
  const QDate dat = r.Nulo(0, 3) ? QDate() : QDate::fromString(r.Texto(0, 3), Qt::ISODate);
  if (!OpcaoInstalacaoLigada(QStringLiteral("ConsignadoSemBloqueioData")) &&
      !ValidarDataMovimento(QStringLiteral("VenCon"), dat))
    return {CabecalhoDataConsignado(mudanca), QStringLiteral(" Caixa já concluído para este consignado")};
  return {};
}

bool ExisteMovimentoConsignado(int codCli, const QDate& dat, const QString& entSai, const QString& cliFor) {
  return InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from vencon where codcli = $1 and dat = $2 and "
                                              "entsai = $3 and clifor = $4"),
                               {codCli, dat, entSai, cliFor}),
                   0, 0) > 0;
}

int InserirMovimentoConsignado(const NovoMovimentoConsignado& m) {
  return InteiroEm(
      ExecutarMeu(QStringLiteral("insert into vencon (pen, dat, codcli, codven, codcat, entsai, clifor) "
                                 "values (1, $1, $2, $3, $4, $5, $6) returning cod"),
                  {m.Dat, m.CodCli, m.CodVen > 0 ? QVariant(m.CodVen) : QVariant(),
                   m.CodCat > 0 ? QVariant(m.CodCat) : QVariant(), m.EntSai.left(1), m.CliFor}),
      0, 0);
}

bool ExcluirItemConsignado(int codVenCon, int codLinha, const std::function<RecusaConsignado()>& decidir) {
  try {
    TransacaoGuarda transacao;
    BloquearMovimentosDaParte(codVenCon);
    const QString entSai = BloquearMovimentoConsignado(codVenCon);
    if (decidir)
      if (const RecusaConsignado recusa = decidir(); !recusa.Vazia())
        throw RecusaSobBloqueio{recusa.cabecalho, recusa.texto};
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select codmer, coalesce(qua, 0)::text from itevenco where cod = $1 and codvencon = $2 for update"),
        {codLinha, codVenCon});
    // Told once the transaction has rolled back.
    if (r.Linhas() == 0)
      throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
    DevolverEstoqueLinhaConsignado(entSai, TextoEm(r, 0, 0), r.Texto(0, 1));
    ExecutarMeu(QStringLiteral("delete from itevenco where cod = $1"), {codLinha});
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    AvisarFalhaEstoqueConsignado(e);
  }
  return false;
}

bool ExcluirMovimentoConsignado(int codVenCon, const std::vector<int>& linhas) {
  try {
    TransacaoGuarda transacao;
    const QString entSai = BloquearMovimentoConsignado(codVenCon);
    BloquearEstoqueDasLinhas(QStringLiteral("itevenco"), QStringLiteral("codvencon"), codVenCon, linhas);
    for (int cod : linhas) {
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("select codmer, coalesce(qua, 0)::text from itevenco where cod = $1 and codvencon = $2 "
                         "for update"),
          {cod, codVenCon});
      // A line deleted at another workstation meanwhile: nothing kept, told after the rollback.
      if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
      DevolverEstoqueLinhaConsignado(entSai, TextoEm(r, 0, 0), r.Texto(0, 1));
      ExecutarMeu(QStringLiteral("delete from itevenco where cod = $1"), {cod});
    }
    ExecutarMeu(QStringLiteral("delete from vencon where cod = $1"), {codVenCon});
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    AvisarFalhaEstoqueConsignado(e);
  }
  return false;
}

RecusaConsignado EstoqueInsuficienteConsignado(const std::vector<std::pair<int, Decimal>>& produtos, bool bloquear) {
  QList<int> codigos;
  for (const auto& [codMer, qua] : produtos) codigos << codMer;
  const auto ler = [&] {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select codmer, coalesce(estest, 0) from iteest "
                                                     "where codest = $1 and codmer = any($2::integer[])"),
                                      {CodEstoqueAtual, VetorPg(codigos)});
    QMap<int, Decimal> estoques;
    for (int l = 0; l < r.Linhas(); ++l) estoques.insert(InteiroEm(r, l, 0), DecimalEm(r, l, 1));
    return estoques;
  };
  // Which products have a row is read before the lock, which makes a
  // missing row at zero; the stock itself again under the lock.
  QMap<int, Decimal> estoques = ler();
  const QList<int> comLinha = estoques.keys();
  if (bloquear) {
    BloquearLinhasEstoque(codigos);
    estoques = ler();
  }
  for (const auto& [codMer, qua] : produtos) {
    if (!comLinha.contains(codMer)) continue;
    const Decimal estoque = estoques.value(codMer);
    if (estoque >= qua) continue;
    return {QStringLiteral("Estoque Insuficiente"),
            QStringLiteral("O estoque atual desse produto é: ") + FormatoNDecimal(estoque) +
                QStringLiteral(", não é possível fazer o consignado")};
  }
  return {};
}

int InserirLinhasConsignado(int codVenCon, const std::function<RecusaConsignado()>& decidir,
                            const std::function<int()>& inserir, RecusaConsignado& recusa) {
  recusa = {};
  if (UsarGBD) {
    // The database manager writes on its own connection: a lock held here
    // would only make it wait on this workstation.  The guards are read
    // again as they stand now instead.
    ResultadoPg r;
    recusa = GuardaEstadoConsignado(codVenCon, false, r);
    return recusa.Vazia() ? inserir() : 0;
  }
  try {
    TransacaoGuarda transacao;
    BloquearMovimentosDaParte(codVenCon);
    BloquearMovimentoConsignado(codVenCon);
    recusa = decidir();
    if (!recusa.Vazia()) return 0;   // rolled back as the guard leaves
    const int cod = inserir();
    if (!cod) return 0;   // rolled back; the text is in UltimaMensagemErro
    transacao.Confirmar();
    return cod;
  } catch (const RecusaSobBloqueio& r) {
    recusa = {r.titulo, r.texto};
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
  }
  return 0;
}
